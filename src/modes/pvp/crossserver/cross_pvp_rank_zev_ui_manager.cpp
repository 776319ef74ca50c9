/*
 * Shows the ranking rows handed over by the opener in a popup list. The rows are kept first and
 * the base class goes on with its show; the list is filled when the row asset is cached, so the
 * show does not wait for the rows. Without an object cache the list is filled at once.
 */
#include "modes/pvp/crossserver/cross_pvp_rank_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{
void CrossPvpRankZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    rankList = pvp::Ensure<ZevCrossPvpRankList>(pvp::ObjectAt(gameObject(), 0));
}

void CrossPvpRankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const auto rows = pars.Count() > 0 ? pars[0].AsShared<List<Ref<ZevCrossRank>>>() : nullptr;
    // A missing or null parameter becomes an empty list, so UpdateList is not handed a null one.
    players = rows && !rows->IsNull() ? *rows : List<Ref<ZevCrossRank>>::New();
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
    // The cache may answer after the window is closed; the guard then drops the call instead of
    // using a dead window.
    auto loaded = WhileAlive(*this,
                             [this]
                             {
                                 ZevCrossPvpRankList* list = rankList.Get();
                                 if (!list)
                                     return;
                                 list->UpdateList(players, 0, false);
                                 // The layout is done here because the rows can arrive after the
                                 // show above.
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

ZEV_REGISTER_TYPE(CrossPvpRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CrossPvpRankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
