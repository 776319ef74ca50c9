/*
 * Drives a recycling list that keeps one checked value, then reads the outcome from the rows' mark
 * objects and from a vector of reported values. Filled builds a vertical list of 0, 1, 2 and so on
 * whose detail action appends to the vector the test passes in. ClickDetail plays a click on a
 * row, and Marked turns the active marks back into row texts. The check belongs to a value and not
 * to a row, so the cases scroll, refill and remove values to see where the mark ends up.
 */
#include "ui/lists/lists_testing.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev::testing
{
namespace
{
using CheckedInts = TestCheckedList<int32_t>;

class CheckedListTest : public ListsTest
{
protected:
    /// The values of the rows whose check mark shows, in display order.
    template <class L> static std::vector<std::string> Marked(const L& list)
    {
        std::vector<std::string> marked;
        // Shown gives one text per row in the order of items, so k names the same row in both.
        const std::vector<std::string> shown = Shown(list);
        for (size_t k = 0; k < list.items.size(); ++k)
            if (list.items[k]->template GetComponent<ObjectListContainer>()->pars[0]->activeSelf())
                marked.push_back(shown[k]);
        return marked;
    }
    void ClickDetail(const Handle<GameObject>& row)
    {
        row->GetComponent<OnClickContainer>()->onClickWrappers[0]->OnClick();
        // The wrapper ignores a click that follows the last one too closely. Without this pause a
        // second click on the same row would be swallowed and prove nothing.
        engine.Step(0.2f);
    }

    CheckedInts& Filled(int32_t values, std::vector<int32_t>& reported)
    {
        auto& list = MakeList<CheckedInts>("ui_list_test_v");
        // The action holds a reference to the caller's vector, so the vector must still exist at
        // any later click or check on this list.
        list.SetOnDetailZevClick([&reported](int32_t v) { reported.push_back(v); });
        list.UpdateList(Numbers(values), 0, false);
        list.Reposition();
        return list;
    }
};

TEST_F(CheckedListTest, AListOfNumbersStartsWithZeroChecked)
{
    std::vector<int32_t> reported;
    auto& list = Filled(5, reported);
    // The checked value starts as 0, the default of int32_t, which here equals the first row's
    // value. The mark therefore shows without a report.
    EXPECT_EQ(list.ZevCheckedValue(), 0);
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(CheckedListTest, ClickingAnotherRowMovesTheMarkAndReportsOnceAndTheCheckedRowDoesNothing)
{
    std::vector<int32_t> reported;
    auto& list = Filled(5, reported);
    ClickDetail(list.items[0]);
    EXPECT_TRUE(reported.empty());
    ClickDetail(list.items[3]);
    EXPECT_EQ(reported, (std::vector<int32_t>{3}));
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"3"}));
    ClickDetail(list.items[3]);
    EXPECT_EQ(reported, (std::vector<int32_t>{3}));
    // The button keeps its own action and checks nothing.
    int32_t buttons = 0;
    list.SetOnBtnZevClick([&buttons](int32_t) { ++buttons; });
    list.items[1]->GetComponent<OnClickContainer>()->onClickWrappers[1]->OnClick();
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(list.ZevCheckedValue(), 3);
}

TEST_F(CheckedListTest, AForcedRowReportsItsValueAgain)
{
    std::vector<int32_t> reported;
    auto& list = Filled(5, reported);
    ClickDetail(list.items[2]);
    // Row 2 is checked already, so a plain click on it would stay silent. With the flag set, the
    // first click, the forced click and the forced set give three reports of 2.
    list.items[2]->GetComponent<TestCheckedRow<int32_t>>()->forcedCheck = true;
    ClickDetail(list.items[2]);
    list.SetZevCheckedValue(2);
    EXPECT_EQ(reported, (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(CheckedListTest, ARowWithoutAMarkReportsEveryClick)
{
    std::vector<int32_t> reported;
    auto& list = Filled(3, reported);
    for (const Handle<GameObject>& row : list.items)
        row->GetComponent<TestCheckedRow<int32_t>>()->checkObj = {};
    // Without a mark object a row reads as unchecked even after a click, so the second click
    // counts as a new check.
    ClickDetail(list.items[1]);
    ClickDetail(list.items[1]);
    EXPECT_EQ(reported, (std::vector<int32_t>{1, 1}));
}

TEST_F(CheckedListTest, CheckingAValueFarDownRebuildsTheRowsAroundIt)
{
    std::vector<int32_t> reported;
    auto& list = Filled(100, reported);
    list.SetZevCheckedValue(80);
    // The list opens two rows before the value asked for: 80 - 2 = 78.
    EXPECT_EQ(list.startIndex, 78);
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"80"}));
    EXPECT_TRUE(list.ZevIsVisible(80));
    EXPECT_EQ(reported, (std::vector<int32_t>{80}));
}

TEST_F(CheckedListTest, CheckingAValueOnScreenDoesNotMoveTheList)
{
    std::vector<int32_t> reported;
    auto& list = Filled(100, reported);
    const std::vector<Handle<GameObject>> rows = list.items;
    list.SetZevCheckedValue(4);
    // A refill reuses rows in place, so equal handles alone would not show that the list stood
    // still. A rebuild around 4 would start at 4 - 2 = 2, which is why startIndex is compared too.
    EXPECT_EQ(list.items, rows);
    EXPECT_EQ(list.startIndex, 0);
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"4"}));
}

TEST_F(CheckedListTest, TheCheckFollowsItsValueAcrossScrollingAndRefills)
{
    std::vector<int32_t> reported;
    auto& list = Filled(100, reported);
    list.SetZevCheckedValue(2);
    // Fifteen cells of 100 take value 2 out of the window. Its row now shows a later value, and
    // the mark must not travel with the row.
    DragForward(list, 1500);
    EXPECT_TRUE(Marked(list).empty());
    DragBack(list, 1600);
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"2"}));
    // Values 1 to 10 put 2 on the second row instead of the third, so a mark kept by position
    // would fail here.
    list.UpdateList(Numbers(10, 1), 0, false);
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"2"}));
    list.UpdateList(Numbers(10, 50), 0, false);
    EXPECT_TRUE(Marked(list).empty());
    EXPECT_EQ(list.ZevCheckedValue(), 2);
}

TEST_F(CheckedListTest, RemovingTheCheckedValueMovesTheCheckToItsNeighbour)
{
    struct Case
    {
        std::vector<int32_t> values;
        int32_t removed;
        int32_t checked;
    };
    // The check goes to the following value, or to the preceding one when the last value is
    // removed.
    const Case cases[] = {
        {{1, 2, 3}, 2, 3},
        {{1, 2, 3}, 3, 2},
        {{1, 2, 3}, 1, 2},
        {{7}, 7, 7}, // the only value: the check stays where it was
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.removed);
        std::vector<int32_t> reported;
        auto& list = MakeList<CheckedInts>("ui_list_test_v");
        list.SetOnDetailZevClick([&reported](int32_t v) { reported.push_back(v); });
        list.UpdateList(List<int32_t>(c.values), 0, false);
        list.SetZevCheckedValue(c.removed);
        // Setting the check has reported the value itself; only reports caused by Remove are to
        // count.
        reported.clear();
        list.Remove(c.removed);
        EXPECT_EQ(list.ZevCheckedValue(), c.checked);
        EXPECT_TRUE(reported.empty());
        if (c.values.size() > 1)
        {
            EXPECT_EQ(Marked(list), (std::vector<std::string>{std::to_string(c.checked)}));
        }
    }
}

TEST_F(CheckedListTest, AValueOutsideTheDataIsCheckedWithoutAMark)
{
    std::vector<int32_t> reported;
    auto& list = Filled(100, reported);
    // Scrolled away first, so that a startIndex of 0 afterwards shows that the list really moved.
    DragForward(list, 1500);
    list.SetZevCheckedValue(1000);
    EXPECT_EQ(list.startIndex, 0); // position 0 brought into view
    EXPECT_TRUE(Marked(list).empty());
    EXPECT_EQ(reported, (std::vector<int32_t>{1000}));
}

TEST_F(CheckedListTest, RecordsAreCheckedByIdentity)
{
    auto& list = MakeList<TestCheckedList<HeroRef>>("ui_list_test_v");
    std::vector<HeroRef> reported;
    list.SetOnDetailZevClick([&reported](HeroRef v) { reported.push_back(v); });
    const HeroRef a = MakeRef<Hero>(Hero{1, Text("a")});
    const HeroRef b = MakeRef<Hero>(Hero{2, Text("b")});
    list.UpdateList(List<HeroRef>{a, b}, 0, false);
    EXPECT_TRUE(Marked(list).empty()); // nothing equals the initial null
    list.SetZevCheckedValue(b);
    EXPECT_EQ(Marked(list), (std::vector<std::string>{"b"}));
    list.UpdateList(List<HeroRef>{a, MakeRef<Hero>(*b)}, 0, false);
    EXPECT_TRUE(Marked(list).empty()); // an equal copy is another record
    list.SetZevCheckedValue(HeroRef());
    EXPECT_EQ(reported.size(), 1u); // a null check is not reported
}

TEST_F(CheckedListTest, AStandAloneRowTakesItsPartsWhenItWakes)
{
    GameObject* row = cache->CreateObject("ui_item_test");
    ASSERT_NE(row, nullptr);
    // No list binds this row: the component has to find its click wrapper and its mark from the
    // row's own containers.
    auto& item = row->AddComponent<ZevCheckedMyGridListItem<int32_t>>();
    EXPECT_EQ(item.onDetailZevClick, row->GetComponent<OnClickContainer>()->onClickWrappers[0]);
    EXPECT_FALSE(item.Checked());
    item.SetChecked(true);
    EXPECT_TRUE(item.Checked());
    EXPECT_TRUE(row->transform().Find("checkBox/check")->gameObject().activeSelf());
    item.SetValue(5);
    EXPECT_EQ(item.Value(), 5);

    GameObject& bare = engine.CreateObject("bare");
    auto& lone = bare.AddComponent<ZevCheckedMyGridListItem<int32_t>>();
    lone.SetChecked(true); // no mark: nothing to set
    EXPECT_FALSE(lone.Checked());
}
} // namespace
} // namespace zev::testing
