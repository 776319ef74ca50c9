/*
 * Supplies the clock, scene switch, countdown message and state checks that hosted fight series
 * share. The series' state lives in the facade's PlayerFields, so these functions keep nothing
 * between calls.
 */
#include "modes/pvp/pvp_hosting.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/mode_kit.h"
#include "modes/pvp/pvp_widgets.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_manager.h"

#include <cmath>

namespace zev
{
double pvp::RealNow()
{
    return CurrentTimeSource().realtimeSinceStartupAsDouble();
}

int64_t pvp::WholeSeconds(double& noted, double now)
{
    // The 1e-9 stops rounding error from costing a second when the difference falls just short of
    // a whole number. With noted 10.0 and now 12.7 the result is 2 and noted becomes 12.0, so the
    // 0.7 counts next time. Under one second, or with now behind noted, the result is 0 and noted
    // stays.
    const auto elapsed = static_cast<int64_t>(std::floor(now - noted + 1e-9));
    if (elapsed <= 0)
        return 0;
    noted += static_cast<double>(elapsed);
    return elapsed;
}

void pvp::ShowSeasonScene(const Text& scene)
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(scene, Vector3{0, 0, 0}, Vector3{0, 0, 0}, LightmapTime::Day);
}

void pvp::ShowHostCountdown(int32_t second)
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_HostShowCountdown, Variant(VariantList{Variant(second)}));
}

void pvp::CountHostedFight()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    facade->CountHostedFight();
}

bool pvp::InHostingFight()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->PlayerFields().InHostingFight;
}

bool pvp::CurrentIs(const std::string& name)
{
    const UIManager* current = CurrentUIWindow();
    return current && current->gameObject().name == name;
}

bool pvp::HostingSummaryDue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    // A series without a single fight has no summary, even when stopped. After 3 fights it is due
    // once HostingFightCount reaches 0 or StopHostingFight is set.
    if (facade->PlayerFields().HostingHadFightCount < 1)
        return false;
    return facade->PlayerFields().HostingFightCount <= 0 || facade->PlayerFields().StopHostingFight;
}

void pvp::ShowHostingTips(UIManager& window, const Text& text, const std::function<void()>& stop)
{
    if (text.IsNullOrEmpty())
    {
        stop();
        return;
    }
    window.ZevShowWarning(kit::Loc("tip"), text, kit::Loc("sure"), stop, false);
}
} // namespace zev
