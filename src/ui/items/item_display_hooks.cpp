/*
 * Fills hooks declared elsewhere with item display functions, so that their callers need not
 * include these helpers.
 */
#include "ui/items/item_display_hooks.h"

#include "gamedata/tables/mode_tables.h"
#include "resources/atlas_manager.h"
#include "resources/memory_hooks.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"

namespace zev
{
void InstallItemDisplayHooks()
{
    MemoryHooks::clearAtlas = []
    {
        // Looked up at each call, so a release without an atlas manager does nothing.
        if (AtlasManager* manager = AtlasManager::instance())
            manager->clear();
    };
    MemoryHooks::clearStarResource = [] { ZevStarHelper::ZevClearResource(); };
    ZevExploreEventTbl::SetDropTitle([](const Text& wuJiang) { return ZevDropHelper::ZevDropTitle(wuJiang); });
}
} // namespace zev
