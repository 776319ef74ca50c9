/*
 * Shows a donation ranking: the list of bands and the player's own place, head and rewards.
 * ZevInitOther must run first, since it finds the widgets that the later steps fill. ZevDoInitShow
 * then unpacks the parameters, binds the own line at once and fills the list after its row
 * template is cached, reporting completion last. ZevDoAfterEnable connects the background click to
 * the same handler that closes the window.
 */
#include "events/donation/donaterank_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/donation/donate_rank_list.h"
#include "events/donation/donate_rank_steps.h"
#include "events/donation/donation_core.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using namespace events;

namespace
{
using DonaterankWindow = donaterankZevUIManager;
} // namespace

void DonaterankWindow::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    // A list component already on the object is reused, so a second one is not added beside it.
    if (GameObject* o = services::ObjectAt(root, 0).Get())
        rankList = Handle<donateRankList>(o->GetComponent<donateRankList>() ? *o->GetComponent<donateRankList>()
                                                                            : o->AddComponent<donateRankList>());
    // Object 0 holds the list, so cell i sits on object i + 1: cells 0 to 2 use objects 1 to 3.
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = events::RewardCellOn(services::ObjectAt(root, i + 1));
    myRank = services::LabelAt(root, 0);
    myHead = services::SpriteAt(root, 0);
}

void DonaterankWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Each parameter is read only if the count reaches it, so a short or null list falls back to
    // no players, place 0 and no rewards.
    const size_t n = pars ? pars.Count() : 0;
    const auto shared = n > 0 ? pars[0].AsShared<List<Ref<KuafuRank>>>() : nullptr;
    // A missing or null list becomes an empty one, so UpdateList gets a real list in either case.
    players = shared && *shared ? *shared : List<Ref<KuafuRank>>::New();
    myRanking = n > 1 ? pars[1].AsInt() : 0;
    const auto rewards = n > 2 ? pars[2].AsShared<List<Ref<ZevRewardItem>>>() : nullptr;
    // Stays null without rewards; BindCells then hides all three cells.
    personalRankRewards = rewards ? *rewards : List<Ref<ZevRewardItem>>();

    const ZevHttpWrapper* facade = kit::Facade();
    if (facade && facade->ZevPlayerInfo())
        ZevAtlasHelper::ZevBindDropSprite(myHead.Get(), facade->ZevPlayerInfo()->headTexture, true);
    SetText(myRank, myRanking < 1 ? events::Localized("CantGetOnRank").str() : std::to_string(myRanking));
    BindCells(items, personalRankRewards);

    // The callback uses this and may run some frames later, hence the WhileAlive wrapper. The rows
    // are filled before onFinished, so whoever waits for it finds the list populated.
    auto bind = WhileAlive(*this,
                           [this, onFinished = std::move(onFinished)]
                           {
                               if (donateRankList* list = rankList.Get())
                                   list->UpdateList(players, 0, false);
                               if (onFinished)
                                   onFinished();
                           });
    // The cached name must equal donateRankList::TemplateName. Without a cache the callback runs
    // immediately, so the opening still completes.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(bind), {"ui_item_donaterank"});
    else
        bind();
}

void DonaterankWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    if (donateRankList* list = rankList.Get())
        list->Reposition();
}

void DonaterankWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The handler's name is a plain string that the compiler does not check against the method, so a
// rename has to change both.
ZEV_REGISTER_TYPE(donaterankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &donaterankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
