/*
 * Shows a reward table from rows and grades handed in as window parameters. The parameters are
 * stored in fields first, then the row template is requested from the object cache, and its
 * callback fills the list and lets the base class finish showing. The list component is resolved
 * once at init and kept as a handle, which is checked before each use.
 */
#include "modes/pvp/melee/melee_pvp_rank_reward_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/zev_loading.h"

#include <array>
#include <functional>
#include <string>

namespace zev
{
using modekit::ListParam;

void MeleePvpRankRewardZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    rewardList = pvp::Ensure<ZevMeleePvpRewardList>(pvp::ObjectAt(gameObject(), 0));
}

void MeleePvpRankRewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ranks = ListParam<Ref<ZevMeleePvpRewardItem>>(pars, 0);
    // Missing grades fall back to 0, so a caller passing only the rows gets grade 0 and maxGrade
    // 0.
    grade = pars.Count() > 1 ? pars[1].AsInt() : 0;
    maxGrade = pars.Count() > 2 ? pars[2].AsInt() : 0;
    // The callback may run after this function has returned, so it captures pars and onFinished by
    // value and is wrapped to run only while the window is alive.
    auto loaded = WhileAlive(*this,
                             [this, pars, onFinished]
                             {
                                 ZevLoadValue();
                                 UIManager::ZevDoInitShow(pars, onFinished);
                             });
    // Without a cache the same callback runs at once, so the window still opens and onFinished is
    // still passed on.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_meleepvprankreward"});
    else
        loaded();
}

void MeleePvpRankRewardZevUIManager::ZevLoadValue()
{
    ZevMeleePvpRewardList* list = rewardList.Get();
    if (!list)
        return;
    // Both grades are set before UpdateList, so rows built by that call can already read the
    // values of this show.
    list->ZevMaxGrade = maxGrade;
    list->ZevGrade = grade;
    list->UpdateList(ranks, 0, false);
}

void MeleePvpRankRewardZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevMeleePvpRewardList* list = rewardList.Get())
        list->Reposition();
}

void MeleePvpRankRewardZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &MeleePvpRankRewardZevUIManager::OnCloseBtnZevClick);
}

void MeleePvpRankRewardZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(MeleePvpRankRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &MeleePvpRankRewardZevUIManager::OnCloseBtnZevClick);
} // namespace zev
