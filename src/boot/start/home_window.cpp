/*
 * Picks the window a role enters the game with from the build's switches and the zone name, and
 * passes it on through a hook.
 */
#include "boot/start/home_window.h"

#include "boot/gen_sdk_helper.h"
#include "boot/start/zone_hooks.h"
#include "core/settings.h"

namespace zev
{
bool IsConfiguredHome(const Text& zoneDbName)
{
    // Without a helper instance the answer is false, which leads to the main city.
    const GenSDKHelper* bridge = GenSDKHelper::instance();
    return bridge && bridge->IsTest() && bridge->sdkHideSubmit() &&
           zoneDbName.view().find('-') != std::string_view::npos;
}

HomeWindow HomeWindowFor(const Text& zoneDbName)
{
    if (IsConfiguredHome(zoneDbName))
        return {Text(Settings::GetString("mainWindow", "ui_win_main")), Settings::GetBool("mainWindowBefore3d", false)};
    return {Text("ui_win_main"), false};
}

void GoHome(const HomeWindow& home)
{
    ZoneHooks::resetMain(home.name, home.before3D);
}
} // namespace zev
