#pragma once

// The add-generals debug window "ui_win_testadd": only the data it holds; its behaviour is its base's.

#include "city/frame/base_zev_ui_manager.h"
#include "core/text.h"
#include "generals/cards/wujiang_detail_extras.h"
#include "ui/lists/zev_list_base.h"

#include <array>
#include <functional>
#include <vector>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// One row of the "testAdd" table: its "ID", "URL" and "Title".
struct TestAddItem
{
    int32_t id = 0;
    Text str;
    Text title;
};

class TestAddList final : public ZevListBase<TestAddItem>
{
};

class testaddZevUIManager final : public BaseZevUIManager
{
public:
    static constexpr const char* testTable = "testAdd";
    static constexpr const char* testTable_id = "ID";
    static constexpr const char* testTable_url = "URL";
    static constexpr const char* testTable_title = "Title";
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
    [[nodiscard]] Text ZevgroupName() override { return Text("AddTest"); }
};
} // namespace zev
