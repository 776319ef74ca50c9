/*
 * Assigns function hooks through which other layers reach the table loader, the SDK bridge and the
 * window manager. The hooks for the bridge and the windows look up their singleton when they are
 * called, so installing them does not need either object to exist yet. InstallBootHooks also runs
 * InstallZoneWindowHooks, which can be called alone as well.
 */
#include "boot/boot_hooks.h"

#include "boot/gen_sdk_helper.h"
#include "boot/start/zone_hooks.h"
#include "boot/zev_battle_loading.h"
#include "core/global_delegate.h"
#include "gamedata/tables/localization_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "resources/resource_manager.h"
#include "resources/update/update_ui_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
void InstallBootHooks()
{
    GlobalDelegate::loadFirstBattle = [](const Text& name, bool decode)
    { return ResourceManager::LoadResTable<PBLevelInfo>(name.view(), decode); };
    GlobalDelegate::loadShowSkillLevel = [](const Text& name, bool decode)
    { return ResourceManager::LoadResTable<LevelInfo>(name.view(), decode); };
    GlobalDelegate::loadWarriorDataDict = [](const Text& name, bool decode)
    { return ResourceManager::LoadResTable<WarriorDataDict>(name.view(), decode); };
    UpdateUIManager::bInAudit = []
    {
        // The bridge is looked up on every call; while there is none the answer is false, so the
        // game counts as not in audit.
        const GenSDKHelper* bridge = GenSDKHelper::instance();
        return bridge && bridge->bInAudit();
    };
    LocalizationHooks::testMode = []
    {
        const GenSDKHelper* bridge = GenSDKHelper::instance();
        return bridge && bridge->IsTest();
    };
    InstallZoneWindowHooks();
    InstallBattleLoadingHooks();
}

void InstallZoneWindowHooks()
{
    // The role window opens over the start window; the home window replaces the whole stack.
    ZoneHooks::openWindow = [](const Text& window, const std::vector<Text>& pars)
    {
        UIController* windows = UIController::instance();
        // Without a window manager the request is dropped, not kept for later.
        if (!windows)
            return;
        auto list = UIManager::Pars::New();
        // An empty vector still gives an empty list, not a null one.
        for (const Text& p : pars)
            list.Add(Variant(p.str()));
        windows->ShowWindowWithOthersHide(Handle<GameObject>(), window, list, true, nullptr);
    };
    ZoneHooks::resetMain = [](const Text& window, bool before3D)
    {
        if (UIController* windows = UIController::instance())
            windows->ResetMain(window, before3D, nullptr);
    };
}
} // namespace zev
