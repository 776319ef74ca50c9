/*
 * Checks the player's level against the unlock level and, if it suffices, asks for confirmation
 * before the facade is told to optimise.
 */
#include "generals/formation/formation_optimize.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_manager.h"

#include <utility>

namespace zev
{
void ConfirmOptimize(UIManager& window, OptimizeTeams teams, std::function<void()> done)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    // Without system info the unlock level is 0, and even a missing player's level of 0 then
    // passes.
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unLockOptimize : 0;
    if (level < unlock)
    {
        kit::ToastText(Text(kit::LocFormat("LockOptimize", FormatArg(unlock))));
        return;
    }
    auto confirmed = [teams = std::move(teams), done = std::move(done)]
    {
        ZevHttpWrapper* http = kit::Facade();
        ZEV_FAIL_NULL(http);
        // An empty `teams` must not be called, as std::function would throw; it counts as nothing
        // to send, and `done` then does not run.
        std::optional<std::vector<List<Text>>> sent = teams ? teams() : std::nullopt;
        if (sent)
            http->ZevOptimizeFormation(*sent, done, {});
    };
    window.ZevShowAlertView(Text(kit::Loc("tip")), Text(kit::Loc("optimize_tips")), Text(kit::Loc("cancel")), {},
                            Text(kit::Loc("sure")), WhileAlive(window, std::move(confirmed)), false);
}
} // namespace zev
