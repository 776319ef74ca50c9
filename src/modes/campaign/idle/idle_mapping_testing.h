#pragma once

// Test-only: the asset mapping of the campaign windows' tests with the templates of these windows added (a
// mapping loaded replaces the one before, so the fixtures load the whole of it).

#include <initializer_list>
#include <string>

namespace zev::testing
{
inline std::string IdleTestMapping(std::initializer_list<const char*> idle, std::initializer_list<const char*> windows = {})
{
    std::string mapping;
    for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
        mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
    mapping += "ui_win_BattleTemp,Sources/Product/UI/TestWindows/ui_win_BattleTemp.prefab\r\n";
    for (const char* name : {"ui_win_pve", "ui_item_pvedaguan", "ui_item_drop", "ui_win_saodang"})
        mapping += std::string(name) + ",Sources/Product/UI/Campaign/" + name + ".prefab\r\n";
    for (const char* name : {"ui_win_battleend_itemContent", "ui_win_battleend_pvewujiangContent"})
        mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
    for (const char* name : {"atlas_general", "atlas_head"})
        mapping += std::string(name) + ",Sources/Product/UI/Atlas/itemdisplay/" + name + ".prefab\r\n";
    for (const char* name : {"ui_item_star", "ui_item_smallstar"})
        mapping += std::string(name) + ",Sources/Product/UI/ItemDisplay/" + name + ".prefab\r\n";
    for (const char* name : idle)
        mapping += std::string(name) + ",Sources/Product/UI/Idle/" + name + ".prefab\r\n";
    for (const char* name : windows)
        mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
    return mapping;
}
} // namespace zev::testing
