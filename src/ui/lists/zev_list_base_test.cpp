/*
 * Checks how a list routes clicks from its rows to its two actions, and how captions and values
 * are bound again. Click fires a row's wrapper and then lets game time pass, and the actions
 * record what arrives. Most cases turn on rows being reused: after a drag or a trip through the
 * pool, a click has to carry the value shown now and reach the list that bound the row last. The
 * rest count binds or read label texts to see which rows an update touched.
 */
#include "gamedata/tables/localization.h"
#include "ui/lists/lists_testing.h"
#include "ui/lists/zev_list_base.h"

namespace zev::testing
{
namespace
{
using IntList = TestList<int32_t>;

class ListBaseTest : public ListsTest
{
protected:
    /// The click wrapper of a row's part: 0 the detail area, 1 the button.
    static OnClickWrapper& Wrapper(const Handle<GameObject>& row, size_t part)
    {
        // The index is not checked, so the row template must carry both wrappers, in this order.
        return *row->GetComponent<OnClickContainer>()->onClickWrappers[part];
    }
    /// A click as the player makes it, then time enough for the wrapper's debounce.
    void Click(const Handle<GameObject>& row, size_t part)
    {
        Wrapper(row, part).OnClick();
        engine.Step(0.2f);
    }
    static const std::string& Caption(const Handle<GameObject>& row)
    {
        return row->GetComponent<UILabelContainer>()->labels[1]->text();
    }
};

TEST_F(ListBaseTest, ARecycledRowReportsTheValueItShowsNow)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    std::vector<int32_t> details;
    std::vector<int32_t> buttons;
    list.SetOnDetailZevClick([&details](int32_t v) { details.push_back(v); });
    list.SetOnBtnZevClick([&buttons](int32_t v) { buttons.push_back(v); });
    // The values 500 to 599 differ from their positions, so a click that reported an index instead
    // of a value would show up. The first eight rows hold 500 to 507.
    list.UpdateList(Numbers(100, 500), 0, false);
    const Handle<GameObject> first = list.items[0];
    Click(first, 0);
    DragForward(list, 200);
    // After two cells of 100 the first row has gone to the end and shows 508. If it had not been
    // recycled, the clicks below would not test anything.
    ASSERT_EQ(list.items.back(), first);
    Click(first, 0);
    Click(first, 1);
    EXPECT_EQ(details, (std::vector<int32_t>{500, 508}));
    EXPECT_EQ(buttons, (std::vector<int32_t>{508}));
}

TEST_F(ListBaseTest, ARowThatRefusesClicksIgnoresThem)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    int32_t details = 0;
    int32_t buttons = 0;
    list.SetOnDetailZevClick([&details](int32_t) { ++details; });
    list.SetOnBtnZevClick([&buttons](int32_t) { ++buttons; });
    list.UpdateList(Numbers(3), 0, false);
    auto* row = list.items[1]->GetComponent<TestRow<int32_t>>();
    row->canClickDetail = false;
    // Both flags are read at the time of the click, and each guards one part: the refused detail
    // area leaves the button working until canClickBtn is cleared as well.
    Click(list.items[1], 0);
    Click(list.items[1], 1);
    row->canClickBtn = false;
    Click(list.items[1], 1);
    EXPECT_EQ(details, 0);
    EXPECT_EQ(buttons, 1);
}

TEST_F(ListBaseTest, ClicksWithoutActionsOrOutsideARowDoNothing)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(3), 0, false);
    Click(list.items[0], 0); // no action set
    int32_t details = 0;
    list.SetOnDetailZevClick([&details](int32_t) { ++details; });
    // The list's own object lies above the rows, and the search for a row component goes upwards
    // only, so it finds none. The empty handle below stops even earlier, at the null object.
    list.OnDetailZevClickEvent(Handle<GameObject>(list.gameObject()));
    list.OnDetailZevClickEvent({});
    EXPECT_EQ(details, 0);
}

TEST_F(ListBaseTest, AButtonTitleIsLocalizedOnEveryBindAndEmptyKeepsTheCaptions)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(3), 0, false);
    EXPECT_EQ(Caption(list.items[0]), "Row");

    GameObject& holder = engine.CreateObject("_Localization");
    auto& localization = holder.AddComponent<Localization>();
    // The source answers with the same bytes for whatever name it is asked, so the language name
    // has no influence on the result.
    Localization::SetLanguageSource(
        [](std::string_view) -> std::optional<std::vector<uint8_t>>
        {
            const std::string text = "take = Take\n";
            return std::vector<uint8_t>(text.begin(), text.end());
        });
    localization.LoadLanguage(Text("en"));
    list.SetZevBtnTitle(Text("take"));
    list.UpdateList(Numbers(3), 0, false);
    EXPECT_EQ(Caption(list.items[2]), "Take");
    list.SetZevBtnTitle(Text("missing_key"));
    // Setting a title changes no row by itself. Only the row of value 1 is bound again, so row 0
    // keeps "Take", while row 1 shows the key because it has no translation.
    list.ZevUpdateValue(1);
    EXPECT_EQ(Caption(list.items[1]), "missing_key");
    EXPECT_EQ(Caption(list.items[0]), "Take");
    // The source is static and would otherwise stay in place for the tests that run after this
    // one.
    Localization::SetLanguageSource({});
}

TEST_F(ListBaseTest, UpdateValueRebindsTheFirstMatchingRowOnly)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(List<int32_t>{4, 7, 7, 9}, 0, false);
    auto binds = [&list](size_t k) { return list.items[k]->GetComponent<TestRow<int32_t>>()->binds; };
    // The fill has bound the rows already, so the counters are compared with these starting values
    // and not with zero.
    const int32_t before[] = {binds(0), binds(1), binds(2), binds(3)};
    list.ZevUpdateValue(7);
    EXPECT_EQ(binds(1), before[1] + 1);
    EXPECT_EQ(binds(2), before[2]);
    EXPECT_EQ(list.ZevFindObjOfVal(7), list.items[1]);
    list.ZevUpdateValue(42); // not on a row
    EXPECT_EQ(binds(0), before[0]);
    EXPECT_EQ(binds(3), before[3]);
    EXPECT_FALSE(list.ZevFindObjOfVal(42));
}

TEST_F(ListBaseTest, UpdateValueOfAnOffScreenValueWaitsForItsBind)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), 0, false);
    const std::vector<std::string> before = Shown(list);
    list.ZevUpdateValue(50);
    // Value 50 has no row among 0 to 7, so nothing is bound; the new value would be seen once
    // scrolling binds it.
    EXPECT_EQ(Shown(list), before);
    EXPECT_FALSE(list.ZevIsVisible(50));
    EXPECT_TRUE(list.ZevIsVisible(3));
    EXPECT_FALSE(list.ZevIsVisible(7)); // a row, but below the view
}

TEST_F(ListBaseTest, RefreshShowsEveryRowAgain)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(3), 0, false);
    for (const Handle<GameObject>& row : list.items)
        ValueLabel(*row)->SetText("stale");
    list.ZevRefresh();
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(ListBaseTest, ARowReportsToTheListThatBoundItLast)
{
    auto& first = MakeList<IntList>("ui_list_test_v");
    int32_t firstClicks = 0;
    first.SetOnDetailZevClick([&firstClicks](int32_t) { ++firstClicks; });
    first.UpdateList(Numbers(2), 0, false);
    const Handle<GameObject> row = first.items[0];
    first.UpdateList(List<int32_t>::New(), 0, false); // the rows go back to the pool

    auto& second = MakeList<IntList>("ui_list_test_h");
    int32_t secondClicks = 0;
    second.SetOnDetailZevClick([&secondClicks](int32_t) { ++secondClicks; });
    second.UpdateList(Numbers(2), 0, false);
    // Both lists use the same row template and so share a pool. The wrapper still points at the
    // first list until the second one binds the row and replaces the callback.
    ASSERT_EQ(second.items[0], row); // the pool hands out the last recycled first
    Click(row, 0);
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 1);
}
} // namespace
} // namespace zev::testing
