// The script-driven checked list over the sample bag window's list and reward rows.
#include "engine/transform.h"
#include "scripting/list_for_lua.h"
#include "scripting/lua_objects.h"
#include "scripting/script_widgets_testing.h"

namespace zev
{
namespace
{
using Client::Library::ListItemForLua;
using Client::Library::ListUIForLua;
using Strings = std::vector<std::string>;

// Puts the list and its rows from the bag window under test from both sides: `list` here and the
// script global `list` are the same object, and the script global `items` holds the three tables
// bound to the rows.
class ListForLuaTest : public testing::ScriptWidgetsTest
{
protected:
    void SetUp() override
    {
        ScriptWidgetsTest::SetUp();
        Host();
        GameObject* window = cache->CreateObject("ui_win_bag", true, nullptr);
        ASSERT_NE(window, nullptr);
        list = window->transform().Find("list")->gameObject().GetComponent<ListUIForLua>();
        ASSERT_NE(list, nullptr);
        list->SetPrefabName("ui_item_reward");
        lua_State* L = Host().state();
        lua::PushObject(L, list);
        lua_setglobal(L, "list");
        // Each script chunk returns 0, so comparing the result with "0" also catches a chunk that
        // raised.
        ASSERT_EQ(Eval("items = {{itemId = 'a', count = 1}, {itemId = 'b', count = 2}, {itemId = 'c', count = 3}} "
                       "list:InitUpdateList(items, 0) return 0"),
                  "0");
        // Collected once the list is filled, so rows[i] shows items[i + 1]: the vector counts from
        // 0, the Lua table from 1.
        for (const Handle<GameObject>& row : list->ZevItems())
            rows.push_back(row->GetComponent<ListItemForLua>());
        // The tests index rows[0] to rows[2] unchecked. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_EQ(rows.size(), 3u);
    }

    std::function<void()> Note(std::string what)
    {
        return [this, what] { done.push_back(what); };
    }

    /// The checked value's item id, as the scripts see it.
    std::string Checked() { return Eval("local v = list.CurCheckCheckedValue return v and v.itemId or 'none'"); }

    ListUIForLua* list = nullptr;
    std::vector<ListItemForLua*> rows;
    Strings done;
};

TEST_F(ListForLuaTest, ActionsByRowAndByNumberStayWithinEachRowsList)
{
    // Lists of three, two and no actions make one number valid for some rows and out of range for
    // others.
    rows[0]->actionListForLua = {Note("a0"), Note("a1"), Note("a2")};
    rows[1]->actionListForLua = {Note("b0"), Note("b1")};
    rows[2]->actionListForLua = {};

    list->DoAction(2);
    EXPECT_EQ(done, (Strings{"a2"}));
    done.clear();
    // The numbers form the outer loop and the rows the inner one: 2 gives a2, 0 gives a0 then b0,
    // and 5 is in no row's list.
    list->DoActions({2, 0, 5});
    EXPECT_EQ(done, (Strings{"a2", "a0", "b0"}));
    done.clear();
    list->DoActionForItem(1, 1);
    list->DoActionForItem(1, 2);  // past the row's list
    list->DoActionForItem(3, 0);  // past the rows
    list->DoActionForItem(-1, 0); // before them
    list->DoAction(-1);
    EXPECT_EQ(done, (Strings{"b1"}));
}

TEST_F(ListForLuaTest, TheCheckedValueIsSetByScriptsOrByARowsPositionAndNothingOutsideTheRows)
{
    ASSERT_EQ(Eval("list.CurCheckCheckedValue = items[3] return 0"), "0");
    EXPECT_EQ(Checked(), "c");
    list->SetChecked(1);
    EXPECT_EQ(Checked(), "b");
    EXPECT_TRUE(rows[1]->ZevChecked());
    EXPECT_FALSE(rows[2]->ZevChecked());
    // With three rows, 3 is the first position past the end; both values leave "b" checked instead
    // of clearing or clamping it.
    for (const int32_t outside : {3, -1})
    {
        list->SetChecked(outside);
        EXPECT_EQ(Checked(), "b") << outside;
    }
}

TEST_F(ListForLuaTest, ARowsButtonAndDetailReachTheScriptWithTheRowsOwnValue)
{
    // Lua compares tables by identity, so 'same' proves that the row hands back the script's own
    // table and not a copy.
    ASSERT_EQ(Eval("bought = {} detailed = {} "
                   "list.btnClick = function(v) table.insert(bought, v.itemId) end "
                   "list.detailClick = function(v) table.insert(detailed, v == items[1] and 'same' or 'other') end "
                   "return 0"),
              "0");
    rows[2]->onBtnZevClick->OnClick();
    rows[0]->onDetailZevClick->OnClick();
    EXPECT_EQ(Eval("return table.concat(bought, ',')"), "c");
    EXPECT_EQ(Eval("return table.concat(detailed, ',')"), "same");
    EXPECT_EQ(Checked(), "a");

    rows[2]->CanClickBtn = false;
    engine.Step(0.2f);
    rows[2]->onBtnZevClick->OnClick();
    // A click that got through would have made this "c,c".
    EXPECT_EQ(Eval("return table.concat(bought, ',')"), "c");
}

TEST_F(ListForLuaTest, UpdateValueRebindsTheRowOfTheSameScriptTable)
{
    const auto* labels = rows[1]->gameObject().GetComponent<UILabelContainer>();
    // The script changes the bound table in place, then passes that same table to find the row.
    ASSERT_EQ(Eval("items[2].count = 9 list:UpdateValue(items[2]) return 0"), "0");
    EXPECT_EQ(labels->labels[1]->text(), "x9");
    ASSERT_EQ(Eval("list:UpdateValue({itemId = 'b', count = 5}) return 0"), "0"); // another table: no row
    // "x5" here would mean that rows are matched by itemId and not by table.
    EXPECT_EQ(labels->labels[1]->text(), "x9");
}
} // namespace
} // namespace zev
