/*
 * Connects the hooks declared by lower layers to the city's objects and to the SDK bridge.
 * InstallCityHooks fills the general ones and ends with InstallCitySceneHooks, which can also be
 * called alone for the scene and top bar hooks. The lambdas capture nothing and look up their
 * owner through instance() or kit::Facade() at each call, so installation may come before those
 * objects exist.
 */
#include "city/city_install.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "boot/scene_hooks.h"
#include "boot/start/login_hooks.h"
#include "boot/start/zone_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/global_delegate.h"
#include "core/script_facade_hooks.h"
#include "gamedata/state/state_hooks.h"
#include "ui/window_hooks.h"

namespace zev
{
void InstallCityHooks()
{
    ScriptFacadeHooks::topWindowContent = []() -> Component* { return ZevTopWindowContent::instance(); };
    ScriptFacadeHooks::mainSceneLoader = []() -> Component* { return ZevMainSceneLoader::instance(); };
    LoginHooks::initTopWindow = []
    {
        if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
            bar->Init();
    };
    // Every window shows and hides the received-items popup through these two.
    CityHooks::showReceivedItems = ShowReceivedItemPopup;
    CityHooks::hideReceivedItems = HideReceivedItemPopup;
    BindUI3DFXWindowEffects();
    // Without a bridge the answer is false, as if payments did not go through the platform.
    CityHooks::isPlatformSubmit = []
    {
        const GenSDKHelper* bridge = GenSDKHelper::instance();
        return bridge && bridge->IsPlatformSubmit();
    };
    StateHooks::setSdkOpenPayment = [](bool isOpenPayment)
    {
        // With no bridge the new value is dropped, not kept for a later one.
        if (GenSDKHelper* bridge = GenSDKHelper::instance())
            bridge->isOpenPayment = isOpenPayment;
    };
    StateHooks::serverName = []
    {
        const ZevHttpWrapper* facade = kit::Facade();
        // A missing facade yields a default Text, so callers must accept a name that is not there.
        return facade ? facade->ZevServerName() : Text();
    };
    SceneHooks::hideMainBackground = []
    {
        if (ZevMainBackground* backdrop = ZevMainBackground::instance())
            backdrop->DoDeactive();
    };
    // The main city's class-wide state answers the logout reset, the zone entry and the model refresh.
    mainZevUIManager::RegisterHooks();
    InstallCitySceneHooks();
}

void InstallCitySceneHooks()
{
    MainSceneHooks::showMainScene = [](bool show)
    {
        if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
            loader->ShowScene(show);
    };
    MainSceneHooks::clearMainScene = []
    {
        if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
            loader->clear();
    };
    // Does the same as SceneHooks::hideMainBackground above; the two hooks serve different
    // callers, so a change to one usually belongs in both.
    MainSceneHooks::deactivateMainBackground = []
    {
        if (ZevMainBackground* backdrop = ZevMainBackground::instance())
            backdrop->DoDeactive();
    };
    // Tells whether the bar exists, not whether it is showing.
    WindowHooks::hasTopWindow = [] { return ZevTopWindowContent::instance() != nullptr; };
    WindowHooks::HideTopWindow = []
    {
        if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
            bar->Hide();
    };
    WindowHooks::BindValue = []
    {
        if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
            bar->BindValue();
    };
}
} // namespace zev
