#include "events/donation/donaterank_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/donation/donation_core.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
namespace
{
using Window = donaterankZevUIManager;

// Cell i shows reward i while there is one; the rest, and all of them without a list, are hidden.
void BindCells(const std::array<Handle<ZevPayGiftItemRewardProp>, 3>& cells, const List<Ref<ZevRewardItem>>& rewards)
{
    for (size_t i = 0; i < cells.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = cells[i].Get())
        {
            const bool shown = rewards && i < rewards.Count();
            cell->gameObject().SetActive(shown);
            if (shown)
                cell->ZevBindValue(rewards[i], true);
        }
}

const char* MedalOf(int32_t place)
{
    switch (place)
    {
    case 1:
        return "ui_paihangbang_one";
    case 2:
        return "ui_paihangbang_two";
    default:
        return "ui_paihangbang_three";
    }
}
} // namespace

void donateItemProp::Awake()
{
    GameObject& root = gameObject();
    background = services::SpriteAt(root, 0);
    head = services::SpriteAt(root, 1);
    rank = services::LabelAt(root, 0);
    name = services::LabelAt(root, 1);
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = events::RewardCellOn(services::ObjectAt(root, i));
    headObj = services::ObjectAt(root, 4);
    onDetailZevClick = events::ClickAt(root, 0);
}

void donateItemProp::ZevDoBindValue(const Ref<KuafuRank>& val)
{
    if (!val)
        return;
    BindCells(items, val->rankRewards);
    if (val->minRank != val->maxRank)
    {
        events::Show(headObj, false);
        events::Show(background, false);
        events::Show(rank, true);
        events::SetText(rank, std::to_string(val->minRank) + "-" + std::to_string(val->maxRank));
        events::SetText(name, events::Localized("DonateRankReward"));
        return;
    }
    const bool medal = val->minRank <= 3;
    events::Show(background, medal);
    events::Show(rank, !medal);
    if (medal)
        events::SetSprite(background, MedalOf(val->minRank), false);
    else
        events::SetText(rank, std::to_string(val->minRank));
    if (val->nickname.IsNullOrEmpty())
    {
        events::SetText(name, events::Localized("NoRank"));
        events::Show(headObj, false);
        return;
    }
    if (ui::Label* l = name.Get())
    {
        l->SetMarkup(false); // a player's name, never colour markup
        l->SetText(val->nickname.str());
    }
    events::Show(headObj, true);
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), val->head, true);
}

Component& donateRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<donateItemProp>())
        return *item;
    return row.AddComponent<donateItemProp>();
}

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    if (GameObject* o = services::ObjectAt(root, 0).Get())
        rankList = Handle<donateRankList>(o->GetComponent<donateRankList>() ? *o->GetComponent<donateRankList>()
                                                                            : o->AddComponent<donateRankList>());
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = events::RewardCellOn(services::ObjectAt(root, i + 1));
    myRank = services::LabelAt(root, 0);
    myHead = services::SpriteAt(root, 0);
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t n = pars ? pars.Count() : 0;
    const auto shared = n > 0 ? pars[0].AsShared<List<Ref<KuafuRank>>>() : nullptr;
    players = shared && *shared ? *shared : List<Ref<KuafuRank>>::New();
    myRanking = n > 1 ? pars[1].AsInt() : 0;
    const auto rewards = n > 2 ? pars[2].AsShared<List<Ref<ZevRewardItem>>>() : nullptr;
    personalRankRewards = rewards ? *rewards : List<Ref<ZevRewardItem>>();

    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (facade && facade->ZevPlayerInfo())
        ZevAtlasHelper::ZevBindDropSprite(myHead.Get(), facade->ZevPlayerInfo()->headTexture, true);
    events::SetText(myRank, myRanking < 1 ? events::Localized("CantGetOnRank").str() : std::to_string(myRanking));
    BindCells(items, personalRankRewards);

    auto bind = WhileAlive(*this,
                           [this, onFinished = std::move(onFinished)]
                           {
                               if (donateRankList* list = rankList.Get())
                                   list->UpdateList(players, 0, false);
                               if (onFinished)
                                   onFinished();
                           });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(bind), {"ui_item_donaterank"});
    else
        bind();
}

void Window::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    if (donateRankList* list = rankList.Get())
        list->Reposition();
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(donateItemProp);
ZEV_REGISTER_TYPE(donateRankList);
ZEV_REGISTER_TYPE(donaterankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &donaterankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
