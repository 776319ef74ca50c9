/*
 * Drives a select list of integers through simulated clicks and direct calls, then compares the
 * stored selection, the row marks, the box states and the reported values. Most tests start from a
 * filled list of five rows, in which row k holds the value k. The fixture collects what the check
 * handler reports, so a test can also show that nothing was reported.
 */
#include "ui/lists/lists_testing.h"
#include "ui/lists/zev_select_list_base.h"

namespace zev::testing
{
namespace
{
using SelectInts = TestSelectList<int32_t>;

class SelectListTest : public ListsTest
{
protected:
    // Takes an index into the list's row objects, not a value; the two agree only while the list
    // stands at its start.
    static TestSelectRow<int32_t>& Row(const SelectInts& list, size_t k)
    {
        return *list.items[k]->GetComponent<TestSelectRow<int32_t>>();
    }
    void ClickBox(const SelectInts& list, size_t k)
    {
        Row(list, k).onChecked->OnClick();
        engine.Step(0.2f);
    }
    // Reads the marks from the rows rather than from the stored selection, so a test can catch the
    // two drifting apart.
    static std::vector<bool> Checks(const SelectInts& list)
    {
        std::vector<bool> marks;
        for (size_t k = 0; k < list.items.size(); ++k)
            marks.push_back(Row(list, k).ZevChecked());
        return marks;
    }
    static std::vector<bool> Enabled(const SelectInts& list)
    {
        std::vector<bool> enabled;
        for (size_t k = 0; k < list.items.size(); ++k)
            enabled.push_back(Row(list, k).ZevEnableChecked());
        return enabled;
    }

    // Mode, limit and handler are set before UpdateList; that call empties the selection but
    // leaves these settings alone.
    SelectInts& Filled(bool multiply, int32_t maxCount)
    {
        auto& list = MakeList<SelectInts>("ui_list_test_v");
        list.SetIsMultiply(multiply);
        list.SetMaxCount(maxCount);
        list.SetOnCheckZevClick([this](int32_t v) { checks.push_back(v); });
        list.UpdateList(Numbers(5), 0, false);
        return list;
    }

    // Values passed to the check handler, in click order, deselections included.
    std::vector<int32_t> checks;
};

TEST_F(SelectListTest, MultipleModeStopsAtTheLimitAndDisablesTheUncheckedBoxes)
{
    auto& list = Filled(true, 3);
    ClickBox(list, 0);
    ClickBox(list, 2);
    EXPECT_TRUE(list.EnableChecked());
    ClickBox(list, 4);
    EXPECT_FALSE(list.EnableChecked());
    // Three values meet the limit of 3, so only the boxes of the selected rows 0, 2 and 4 stay
    // enabled, which lets the user deselect them.
    EXPECT_EQ(Enabled(list), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(list.CheckedValue(), (std::vector<int32_t>{0, 2, 4}));
    ClickBox(list, 1); // over the limit: nothing, no action
    EXPECT_EQ(Checks(list), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(checks, (std::vector<int32_t>{0, 2, 4}));
    ClickBox(list, 2); // deselecting enables every box again
    EXPECT_EQ(list.CheckedValue(), (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(Enabled(list), (std::vector<bool>(5, true)));
    // Deselecting reports too, so 2 appears a second time, while the refused click on row 1 left
    // no entry.
    EXPECT_EQ(checks, (std::vector<int32_t>{0, 2, 4, 2}));
}

TEST_F(SelectListTest, MaxCountOneIsSingleModeAndASecondClickClearsTheSelection)
{
    // A limit of 1 makes IsMultipleMode false whatever the flag says, so both passes must behave
    // the same.
    for (const bool multiply : {true, false})
    {
        SCOPED_TRACE(multiply);
        auto& list = Filled(multiply, 1);
        ClickBox(list, 1);
        ClickBox(list, 3);
        EXPECT_EQ(Checks(list), (std::vector<bool>{false, false, false, true, false}));
        EXPECT_EQ(list.CheckedValue(), (std::vector<int32_t>{3}));
        ClickBox(list, 3);
        EXPECT_TRUE(list.CheckedValue().empty());
        EXPECT_EQ(Checks(list), (std::vector<bool>(5, false)));
        checks.clear();
    }
}

// The first two calls fill the limit of 2. The third finds 2 >= 2 and returns before it touches a
// mark or the vector.
TEST_F(SelectListTest, SettingFromCodeOverTheLimitLogsAndChangesNothing)
{
    auto& list = Filled(true, 2);
    list.SetChecked(1);
    list.SetChecked(3);
    LogCapture log;
    list.SetChecked(4);
    EXPECT_TRUE(log.Contains(LogType::Error, "selectCount > maxCount"));
    EXPECT_EQ(list.CheckedValue(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Checks(list), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_TRUE(checks.empty()); // code does not report
}

TEST_F(SelectListTest, SettingFromCodeInSingleModeReplacesTheSelection)
{
    // Here single mode comes from the flag being off, not from the limit, which is 0.
    auto& list = Filled(false, 0);
    list.SetChecked(1);
    list.SetChecked(2);
    EXPECT_EQ(list.CheckedValue(), (std::vector<int32_t>{2}));
    EXPECT_EQ(Checks(list), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(SelectListTest, NoLimitSelectsEverything)
{
    auto& list = Filled(true, 0);
    for (size_t k = 0; k < 5; ++k)
        ClickBox(list, k);
    EXPECT_EQ(list.CheckedValue().size(), 5u);
    // Five values are not below a limit of 0, so this holds only because a limit under 1 counts as
    // none.
    EXPECT_TRUE(list.EnableChecked());
}

TEST_F(SelectListTest, UpdateListClearsTheSelection)
{
    auto& list = Filled(true, 3);
    ClickBox(list, 0);
    ClickBox(list, 1);
    // The third selection reaches the limit and turns EnableChecked off, so the check after
    // UpdateList proves that it was reset.
    ClickBox(list, 2);
    list.UpdateList(Numbers(5), 0, false);
    EXPECT_TRUE(list.CheckedValue().empty());
    EXPECT_TRUE(list.EnableChecked());
    EXPECT_EQ(Checks(list), (std::vector<bool>(5, false)));
}

TEST_F(SelectListTest, ABodyClickReportsTheRowsValue)
{
    auto& list = Filled(true, 3);
    std::vector<int32_t> items;
    list.SetOnItemZevClick([&items](int32_t v) { items.push_back(v); });
    Row(list, 3).OnClick->OnClick();
    EXPECT_EQ(items, (std::vector<int32_t>{3}));
    // A body click goes through DoOnClick, which leaves the selection alone.
    EXPECT_TRUE(list.CheckedValue().empty());
}

TEST_F(SelectListTest, ASelectedValueStaysMarkedWhenItsRowIsRecycled)
{
    auto& list = MakeList<SelectInts>("ui_list_test_v");
    list.SetIsMultiply(true);
    list.UpdateList(Numbers(100), 0, false);
    ClickBox(list, 1);
    // Scrolling far away and back makes the list rebind its rows, so the mark must be restored
    // from the stored selection.
    DragForward(list, 1500);
    DragBack(list, 1600);
    // Confirms that this row holds value 1 again, without which the mark checked next would prove
    // nothing.
    EXPECT_EQ(Row(list, 1).ZevValue(), 1);
    EXPECT_TRUE(Row(list, 1).ZevChecked());
    EXPECT_FALSE(Row(list, 2).ZevChecked());
}
} // namespace
} // namespace zev::testing
