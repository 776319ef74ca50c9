#include "boot/boot_hooks.h"

#include "boot/gen_sdk_helper.h"
#include "core/global_delegate.h"
#include "gamedata/tables/localization_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "resources/resource_manager.h"
#include "resources/update/update_ui_manager.h"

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
        const GenSDKHelper* bridge = GenSDKHelper::instance();
        return bridge && bridge->bInAudit();
    };
    LocalizationHooks::testMode = []
    {
        const GenSDKHelper* bridge = GenSDKHelper::instance();
        return bridge && bridge->IsTest();
    };
}
} // namespace zev
