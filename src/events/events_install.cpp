#include "events/events_install.h"

#include "boot/scene_hooks.h"
#include "events/carnival/carnival_rows.h"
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
