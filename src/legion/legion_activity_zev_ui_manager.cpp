/*
 * Shows the legion's activities as tiles and turns a click on a tile into the window it leads to.
 * Showing takes two records from the parameters, loads the activities and hands their textures
 * over for caching, with ShowActivities as the step that then fills the list. The list reports
 * clicks to OnActivityZevClick, which picks one of three handlers by status and id. Those handlers
 * work with the records stored by the last show.
 */
#include "legion/legion_activity_zev_ui_manager.h"

#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "legion/legion_activity_openers.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_activity.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/legion_war.h"
#include "ui/zev_loading.h"

#include <string>
#include <vector>

namespace zev
{
using LegionActivityWindow = LegionActivityZevUIManager;
using namespace legion;

void LegionActivityWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    activityList = Ensure<ZevLegionActivityList>(ObjectAt(gameObject(), 0));
    if (ZevLegionActivityList* list = activityList.Get())
        list->SetOnDetailZevClick(Weak(*this, &LegionActivityWindow::OnActivityZevClick));
}

void LegionActivityWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    // Both parameters are optional; a missing one clears its field, so no record stays behind from
    // an earlier show.
    legionInfo = count > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
    selfInfo = count > 1 ? pars[1].AsShared<ZevSelfInfo>() : nullptr;
    activities = ZevLegionActivities();
    std::vector<std::string> assets;
    for (const char* asset :
         {"ui_item_legionmember", "ui_item_legiontech", "ui_item_legionapply", "ui_item_legionActivity"})
        ZevAddAsset(assets, Text(asset));
    // Empty entries are skipped here but stay in the list handed to UpdateList.
    for (const Ref<ZevLegionActivity>& activity : activities)
        if (activity)
            ZevAddAsset(assets, activity->Texture);
    kit::CacheThenBind(*this, std::move(assets), &LegionActivityWindow::ShowActivities, std::move(onFinished));
}

void LegionActivityWindow::ShowActivities()
{
    if (ZevLegionActivityList* list = activityList.Get())
        list->UpdateList(activities, 0, true);
}

void LegionActivityWindow::ZevDoAfterEnable()
{
    // The shadow is a shared instance, so its click action must not reach a window that is gone;
    // WhileAlive guards the captured this.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void LegionActivityWindow::OnActivityZevClick(const Ref<ZevLegionActivity>& activity)
{
    // Status is tested before id: id 2 with status 0 opens the hunt, with status 1 the war. An
    // open tile with an id other than 1, 2 or 3 does nothing.
    if (!activity)
        return;
    // A closed tile leads to the hunt whatever it stands for.
    if (activity->activityStatus < 1 || activity->activityID == 3)
        OnLegionHuntingZevClick(Variant(Self()));
    else if (activity->activityID == 2)
        OnLegionPVPZevClick(Variant(Self()));
    else if (activity->activityID == 1)
        OnLegionPVEZevClick(Variant(Self()));
}

void LegionActivityWindow::OnLegionPVEZevClick(const Variant&)
{
    // Passes the fields themselves, not local copies, because the opener reads them again when its
    // reply comes.
    OpenLegionBoss(*this, legionInfo, selfInfo);
}

void LegionActivityWindow::OnLegionPVPZevClick(const Variant&)
{
    OpenLegionWar(*this, legionInfo, selfInfo);
}

void LegionActivityWindow::OnLegionHuntingZevClick(const Variant&)
{
    Pars pars = Pars::New();
    // Without a legion record the hunt opens with id 0.
    pars.Add(Variant(static_cast<int64_t>(legionInfo ? legionInfo->id : 0)));
    ZevShowWindowWithOthersHide(Self(), Text("ui_win_LuaUILegionHunting"), pars, true, nullptr);
}

void LegionActivityWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

ZEV_REGISTER_TYPE(LegionActivityZevUIManager)
    .Base<UIManager>()
    .Handler("OnLegionPVEZevClick", &LegionActivityZevUIManager::OnLegionPVEZevClick)
    .Handler("OnLegionPVPZevClick", &LegionActivityZevUIManager::OnLegionPVPZevClick)
    .Handler("OnLegionHuntingZevClick", &LegionActivityZevUIManager::OnLegionHuntingZevClick)
    .Handler("OnCloseBtnZevClick", &LegionActivityZevUIManager::OnCloseBtnZevClick);
} // namespace zev
