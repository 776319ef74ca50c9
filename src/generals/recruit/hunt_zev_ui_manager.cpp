/*
 * Lets the player into the horse or soul hunt once the level and stage allow it. ZevInitOther
 * takes the player, the system info and the current stage, and each button passes its own unlock
 * values from there to OpenHunt, which opens the window or shows a toast. The stage is read only
 * at init, so later progress counts after the next init.
 */
#include "generals/recruit/hunt_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

namespace zev
{
void huntZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    // The effect is optional: without a container or a first entry fx stays as it was.
    if (auto* effects = gameObject().GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        if (UI3DFX* first = effects->ui3dFx.front().Get())
            fx = Handle<Component>(*first);
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    info = facade->ZevPlayerInfo();
    sysInfo = facade->ZevSysInfo();
    levelId = facade->CurrentLevelId();
}

void huntZevUIManager::ZevDoEnable()
{
    UIManager::ZevDoEnable();
    PlayFxOnce(fx.Get());
    MainSceneHooks::showMainScene(false);
}

void huntZevUIManager::OpenHunt(int32_t unlockLevel, int32_t unlockStage, const char* windowName, const char* toastKey)
{
    // Both limits are inclusive and both must be met: with level 20 and stage 5 required, level 25
    // at stage 4 is refused. A missing player is refused as well.
    if (info && info->Level >= unlockLevel && levelId >= unlockStage)
    {
        ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text(windowName), Pars::New(), false, nullptr);
        return;
    }
    // The toast names the level alone, also when the stage is what is missing.
    kit::ToastText(kit::LocFormat(toastKey, unlockLevel));
}

void huntZevUIManager::OnHorseBtnZevClick(const Variant&)
{
    // Without the system info there are no limits to check, so the click does nothing.
    if (sysInfo)
        OpenHunt(sysInfo->unlockHorseLevel, sysInfo->unlockHorseLevelId, "ui_win_hunthorse", "hunthorseUnlock");
}

void huntZevUIManager::OnSoulBtnZevClick(const Variant&)
{
    if (sysInfo)
        OpenHunt(sysInfo->unlockFightSoulLevel, sysInfo->unlockFightSoulLevelId, "ui_win_huntsoul", "huntsoulUnlock");
}

void huntZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // ZevDoEnable hid the main scene; it is shown again in the return callback.
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  []
                  {
                      MainSceneHooks::showMainScene(true);
                  });
}

ZEV_REGISTER_TYPE(huntZevUIManager)
    .Base<UIManager>()
    .Handler("OnHorseBtnZevClick", &huntZevUIManager::OnHorseBtnZevClick)
    .Handler("OnSoulBtnZevClick", &huntZevUIManager::OnSoulBtnZevClick)
    .Handler("OnCloseBtnZevClick", &huntZevUIManager::OnCloseBtnZevClick);
} // namespace zev
