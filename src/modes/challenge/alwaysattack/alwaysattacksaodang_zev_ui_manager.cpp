/*
 * Fills a popup from a reply that the caller passes in, without asking the server itself.
 * ZevDoInitShow first keeps the reply and the owned names in fields, then hands the fill over as a
 * continuation of the row caching, which is why InitValue works from stored state. Showing the
 * window lays out both lists and starts a delayed coroutine that reads the same two fields.
 * Deactivating stops that coroutine by the name it was started under.
 */
#include "modes/challenge/alwaysattack/alwaysattacksaodang_zev_ui_manager.h"

#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "generals/cards/zev_destiny_helper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
using namespace challenge;

namespace
{
constexpr const char* DestinyRoutine = "ShowUnlockedDestinies";
} // namespace

void alwaysattacksaodangZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    resetTopWindow = true;
    const GameObject& root = gameObject();
    itemList = Ensure<ZevBattleEndItemList>(At(root, &ObjectListContainer::pars, 0));
    wujiangList = Ensure<ZevBattleEndPVEWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    silver = At(root, &UILabelContainer::labels, 0);
}

void alwaysattacksaodangZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Null or short parameters are accepted: with a count of 1 the reply is read, and the owned
    // names come from an empty Variant.
    const size_t count = pars ? pars.Count() : 0;
    resp = count > 0 ? pars[0].AsShared<ZevAlwaysAttackSaoDangResp>() : nullptr;
    allWuJiangNames = TextsOf(count > 1 ? pars[1] : Variant());
    auto loaded = WhileAliveThen(
        *this, [this] { InitValue(resp); }, onFinished);
    modekit::CacheSweepRows(Group, std::move(loaded));
}

void alwaysattacksaodangZevUIManager::InitValue(const Ref<ZevAlwaysAttackSaoDangResp>& reply)
{
    // A missing reply shows an empty result rather than the last one.
    if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
    {
        list->UpdateList(reply ? reply->wuJiangs : List<Ref<ZevBattleEndWuJiang>>::New(), 0, false);
        list->ZevplayFx();
    }
    // A reply with 250 silver reads "+250", a missing one "+0".
    SetText(silver, "+" + std::to_string(reply ? reply->silver : 0));
    if (ZevBattleEndItemList* list = itemList.Get())
        list->UpdateList(reply ? reply->rewardItems : List<Ref<BattleDropItem>>::New(), 0, false);
}

void alwaysattacksaodangZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
        list->Reposition();
    if (ZevBattleEndItemList* list = itemList.Get())
        list->Reposition();
    // The coroutine gets a handle instead of `this`, because the window may be destroyed while it
    // waits.
    StartRoutine(DestinyRoutine, ShowUnlockedDestinies(Handle<alwaysattacksaodangZevUIManager>(*this)));
}

void alwaysattacksaodangZevUIManager::ZevDeActive()
{
    UIManager::ZevDeActive();
    StopRoutine(std::string_view(DestinyRoutine));
}

void alwaysattacksaodangZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &alwaysattacksaodangZevUIManager::OnCloseZevClick);
}

// Null rewards give an empty list, and a null `owned` makes each general in the rewards count as
// new. With rewards wujiang_a, item_b, wujiang_c and wujiang_a owned, the result is wujiang_c
// alone. Names are compared with `owned` only, so a new general that is rewarded twice is listed
// twice.
List<Text> alwaysattacksaodangZevUIManager::NewWuJiangs(const List<Ref<BattleDropItem>>& rewards,
                                                        const List<Text>& owned)
{
    auto names = List<Text>::New();
    if (!rewards)
        return names;
    for (const auto& item : rewards)
    {
        if (!item || !item->name.view().starts_with("wujiang_"))
            continue;
        const bool had =
            owned && std::any_of(owned.begin(), owned.end(), [&item](const Text& name) { return name == item->name; });
        if (!had)
            names.Add(item->name);
    }
    return names;
}

Routine alwaysattacksaodangZevUIManager::ShowUnlockedDestinies(Handle<alwaysattacksaodangZevUIManager> self)
{
    co_await WaitSeconds(1);
    // The handle must be tested again after the wait, before any field is read through it.
    if (!self)
        co_return;
    // Without a reply, NewWuJiangs gets a default-constructed list and returns no names.
    ZevDestinyHelper::ZevShowUnlockedDestines(
        NewWuJiangs(self->resp ? self->resp->rewardItems : List<Ref<BattleDropItem>>(), self->allWuJiangNames));
}

void alwaysattacksaodangZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void alwaysattacksaodangZevUIManager::OnsureZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(alwaysattacksaodangZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &alwaysattacksaodangZevUIManager::OnCloseZevClick)
    .Handler("OnsureZevClick", &alwaysattacksaodangZevUIManager::OnsureZevClick);
} // namespace zev
