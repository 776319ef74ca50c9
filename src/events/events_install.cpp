/*
 * Sets the scene hook that resets the carnival's class-wide state, so that nothing held there
 * outlasts the call to clearEvents.
 */
#include "events/events_install.h"

#include "boot/scene_hooks.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/carnival/jianianhua_ui_base.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"

namespace zev
{
void InstallEventsHooks()
{
    SceneHooks::clearEvents = []
    {
        JiaNianHuaState::Clear();
        JiaNianHuaData::current = {};
        jianianhuaZevUIManager::jianianhuaList = {};
    };
}
} // namespace zev
