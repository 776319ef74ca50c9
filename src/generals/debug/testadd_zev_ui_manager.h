/*
 * Declares a UI manager that keeps its widget handles, the current general, the test entries and
 * an update callback next to a fixed array of general keys, which the constructor fills.
 */
#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/text.h"
#include "generals/cards/wu_jiang_name_list.h"
#include "generals/cards/zev_wu_jiang_name_item.h"
#include "generals/debug/test_add_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <functional>
#include <vector>

namespace zev
{
class testaddZevUIManager final : public BaseZevUIManager
{
public:
    static constexpr const char* testTable = "testAdd";
    static constexpr const char* testTable_id = "ID";
    static constexpr const char* testTable_url = "URL";
    static constexpr const char* testTable_title = "Title";
    // Sizes names at compile time; the constructor's list has exactly this many entries, so both
    // change together.
    static constexpr size_t NameCount = 64;

    Handle<ui::Label> title, skipStep, skipLevel, skipLevelId;
    Handle<GameObject> wuJiangPanel;
    Handle<WuJiangNameList> nameList;
    WuJiangName current;
    std::vector<WuJiangName> wuJiangNames;
    Handle<TestAddList> BtnsList;
    std::vector<TestAddItem> testInfos;
    std::function<void()> onUpdatePlayer;
    /// The generals the window offers, in its order.
    std::array<Text, NameCount> names;

    testaddZevUIManager();
    // Returns a fixed text, so the group does not depend on the instance's state.
    [[nodiscard]] Text ZevgroupName() override { return Text("AddTest"); }
};
} // namespace zev
