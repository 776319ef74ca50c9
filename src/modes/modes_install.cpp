/*
 * Points three hooks at pveZevUIManager, so that the scene, battle end and script code can reach
 * the campaign without naming it.
 */
#include "modes/modes_install.h"

#include "battle/view/end/battle_end_hooks.h"
#include "boot/scene_hooks.h"
#include "core/script_facade_hooks.h"
#include "modes/campaign/pve_zev_ui_manager.h"

namespace zev
{
void InstallModes()
{
    SceneHooks::clearCampaignStage = [] { pveZevUIManager::ZevClearStage(); };
    BattleEndHooks::BackXiaoGuan = [] { pveZevUIManager::BackXiaoGuan(); };
    // Read at each call, so the caller gets the chapter selected then, not at install time.
    ScriptFacadeHooks::currentSelectDaGuan = [] { return pveZevUIManager::currentDaGuan; };
}
} // namespace zev
