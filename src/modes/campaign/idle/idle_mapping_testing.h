#pragma once

// Test-only: the asset mapping of the campaign windows' tests with the templates of these windows added (a
// mapping loaded replaces the one before, so the fixtures load the whole of it).

#include "modes/mode_part_testing.h"

#include <initializer_list>
#include <string>

namespace zev::testing
{
inline std::string IdleTestMapping(std::initializer_list<const char*> idle,
                                   std::initializer_list<const char*> windows = {})
{
    std::string mapping;
    for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
        mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
    mapping += "ui_win_BattleTemp,Sources/Product/UI/TestWindows/ui_win_BattleTemp.prefab\r\n";
    AddMapping(mapping, "Campaign", {"ui_win_pve", "ui_item_pvedaguan", "ui_item_drop", "ui_win_saodang"});
    AddMapping(mapping, "Windows", {"ui_win_battleend_itemContent", "ui_win_battleend_pvewujiangContent"});
    AddMapping(mapping, "Atlas/itemdisplay", {"atlas_general", "atlas_head"});
    AddMapping(mapping, "ItemDisplay", {"ui_item_star", "ui_item_smallstar"});
    AddMapping(mapping, "Idle", idle);
    AddMapping(mapping, "Windows", windows);
    return mapping;
}
} // namespace zev::testing
