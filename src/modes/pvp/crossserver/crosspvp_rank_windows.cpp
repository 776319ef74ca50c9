/*
 * Fills two list windows, the season ranking and the reward tiers, from lists handed over as
 * window parameters. Each window stores its list, has its row template cached through ObjectCache
 * and passes the rows to its list component from the completion callback, or at once when there is
 * no cache. EnsureItem finds or adds the row's component, which writes one record into labels,
 * sprites and slots. The reward side also carries the player's own title from window to list to
 * row, and it has to reach the row before the record does.
 */
#include "modes/pvp/crossserver/crosspvp_rank_windows.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/crossserver/crosspvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_list.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using pvp::At;

// ---- Ranking ----

void ZevCrossPvpRankItem::Awake()
{
    // Parts are found by their index in the row's containers, so the order there is a contract
    // with the template: label 0 takes the rank, 1 the title (despite the name playerName), 2 the
    // zoned name.
    GameObject& o = gameObject();
    background = At(o, &UISpriteContainer::sprites, 0);
    rank = pvp::LabelAt(o, 0);
    playerName = pvp::LabelAt(o, 1);
    valLabel = pvp::LabelAt(o, 2);
    fenge = pvp::ObjectAt(o, 0);
}

void ZevCrossPvpRankItem::ZevDoBindValue(const Ref<ZevCrossRank>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Rank 3 gives the sprite ui_paihangbang_xiao3 and hides the number; rank 4 gives the text 4
    // and hides the medal. Both are set on each bind, so a reused row keeps nothing of the other
    // kind.
    const bool medal = val->rank < 4;
    pvp::SetActive(background, medal);
    pvp::SetActive(rank, !medal);
    if (medal)
        ZevAtlasHelper::ZevBindSprite(background.Get(), Text(pvp::Atlas),
                                      Text("ui_paihangbang_xiao" + std::to_string(val->rank)), true);
    else
        pvp::SetText(rank, std::to_string(val->rank));
    pvp::SetText(playerName, val->official.str());
    pvp::SetText(valLabel, crosspvp::ZonedName(val->zoneNum, val->nickName));
    pvp::SetActive(fenge, val->rank % 2 == 0);
}

Component& ZevCrossPvpRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevCrossPvpRankItem>())
        return *item;
    return row.AddComponent<ZevCrossPvpRankItem>();
}

void CrossPvpRankZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    rankList = pvp::Ensure<ZevCrossPvpRankList>(pvp::ObjectAt(gameObject(), 0));
}

void CrossPvpRankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // No parameter, one without a list and a null list all end as an empty ranking.
    const auto rows = pars.Count() > 0 ? pars[0].AsShared<List<Ref<ZevCrossRank>>>() : nullptr;
    players = rows && !rows->IsNull() ? *rows : List<Ref<ZevCrossRank>>::New();
    // The base runs at once here, so onFinished does not wait for the row template; the reward
    // window does it the other way round.
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
    // The loading may end after the window is gone; WhileAlive guards the captured this.
    auto loaded = WhileAlive(*this,
                             [this]
                             {
                                 ZevCrossPvpRankList* list = rankList.Get();
                                 if (!list)
                                     return;
                                 list->UpdateList(players, 0, false);
                                 list->Reposition();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_crosspvprank"});
    else
        loaded();
}

void CrossPvpRankZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &CrossPvpRankZevUIManager::OnCloseBtnZevClick);
}

void CrossPvpRankZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// ---- Reward tiers ----

void ZevCrossPvpRankRewardProp::Awake()
{
    GameObject& o = gameObject();
    official = pvp::LabelAt(o, 0);
    score = pvp::LabelAt(o, 1);
    for (size_t i = 0; i < SlotCount; ++i)
        items[i] = pvp::Ensure<ZevRankRewardItemProp>(pvp::ObjectAt(o, i));
    myOfficialHint = pvp::ObjectAt(o, SlotCount);
}

void ZevCrossPvpRankRewardProp::ZevDoBindValue(const Ref<ZevCrossPvpRewardItem>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    pvp::SetText(official, val->official.str());
    // A negative minScore leaves the condition empty, whatever the rank. Otherwise rank 0 with
    // minScore 1200 shows the score text for 1200, and rank 3 shows the rank text for 3.
    if (val->minScore < 0)
        pvp::SetText(score, "");
    else if (val->rank < 1)
        pvp::SetText(score, pvp::LocFormat("crossPvpScore", {FormatArg(val->minScore)}).str());
    else
        pvp::SetText(score, pvp::LocFormat("CrossPVP_rankReward", {FormatArg(val->rank)}).str());
    // Runs over the slots, not the drops: with two drops, slots 2 and 3 are bound to null instead
    // of keeping an earlier record's rewards. A fifth drop is not shown, and a null drop leaves
    // its own slot without a reward and does not move the others.
    for (size_t i = 0; i < SlotCount; ++i)
    {
        Ref<ZevRewardItem> reward;
        if (i < val->dropItems.Count() && val->dropItems[i])
        {
            reward = MakeRef<ZevRewardItem>();
            reward->itemName = val->dropItems[i]->name;
            reward->count = val->dropItems[i]->count;
        }
        if (ZevRankRewardItemProp* slot = items[i].Get())
            slot->ZevBindValue(reward);
    }
    pvp::SetActive(myOfficialHint, val->official == myOfficial);
}

Component& ZevCrossPvpRewardList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevCrossPvpRankRewardProp>())
        return *item;
    return row.AddComponent<ZevCrossPvpRankRewardProp>();
}

void ZevCrossPvpRewardList::ZevBindValue(const Ref<ZevCrossPvpRewardItem>& val, GameObject& row)
{
    // The title goes in first because the bind compares it with the tier's; set afterwards, the
    // mark would follow the previous title. The cast holds since EnsureItem returns this type on
    // both paths.
    static_cast<ZevCrossPvpRankRewardProp&>(EnsureItem(row)).SetMyOfficial(myOfficial);
    ZevListBase<Ref<ZevCrossPvpRewardItem>>::ZevBindValue(val, row);
}

void CrossPvpRankRewardZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    rewardList = pvp::Ensure<ZevCrossPvpRewardList>(pvp::ObjectAt(gameObject(), 0));
}

int32_t CrossPvpRankRewardZevUIManager::StartIndex(const List<Ref<ZevCrossPvpRewardItem>>& tiers, const Text& official)
{
    // Null tiers are skipped but keep their index. Without a match the result is 0, the same as
    // for a match in the first tier, so the list starts at the top.
    for (size_t i = 0; i < tiers.Count(); ++i)
        if (tiers[i] && tiers[i]->official == official)
            return static_cast<int32_t>(i);
    return 0;
}

void CrossPvpRankRewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const auto tiers = pars.Count() > 0 ? pars[0].AsShared<List<Ref<ZevCrossPvpRewardItem>>>() : nullptr;
    ranks = tiers && !tiers->IsNull() ? *tiers : List<Ref<ZevCrossPvpRewardItem>>::New();
    myOfficial = Text(pars.Count() > 1 ? pars[1].AsString() : std::string());
    // The callback may run after this call has returned, so it holds its own copies of pars and
    // onFinished. The base init, and with it onFinished, comes after the rows are loaded.
    auto loaded = WhileAlive(*this,
                             [this, pars, onFinished]
                             {
                                 LoadValue();
                                 UIManager::ZevDoInitShow(pars, onFinished);
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_crosspvprankreward"});
    else
        loaded();
}

void CrossPvpRankRewardZevUIManager::LoadValue()
{
    ZevCrossPvpRewardList* list = rewardList.Get();
    if (!list)
        return;
    list->SetMyOfficial(myOfficial);
    list->UpdateList(ranks, StartIndex(ranks, myOfficial), false);
}

void CrossPvpRankRewardZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevCrossPvpRewardList* list = rewardList.Get())
        list->Reposition();
}

void CrossPvpRankRewardZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &CrossPvpRankRewardZevUIManager::OnCloseBtnZevClick);
}

void CrossPvpRankRewardZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    // Without an object as sender, the window's own object is used to go back.
    const Handle<GameObject> pressed = sender.AsHandle<GameObject>();
    ZevReturnBack(pressed ? pressed : Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevCrossPvpRankItem);
ZEV_REGISTER_TYPE(ZevCrossPvpRankList);
ZEV_REGISTER_TYPE(ZevCrossPvpRankRewardProp);
ZEV_REGISTER_TYPE(ZevCrossPvpRewardList);
ZEV_REGISTER_TYPE(CrossPvpRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CrossPvpRankZevUIManager::OnCloseBtnZevClick);
ZEV_REGISTER_TYPE(CrossPvpRankRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CrossPvpRankRewardZevUIManager::OnCloseBtnZevClick);
} // namespace zev
