/*
 * Checks the recycling list's window over its data: how many rows exist, which values they show,
 * where they sit and when a line moves to the other end. The cases fill a list, usually call
 * Reposition, then drag the view and compare the result with ExpectConsistent or with worked
 * numbers. Single-line templates have cells of 100 in a view of 530, which makes 5.3 lines; the
 * multi-line ones put 4 values on a line and show 2.5 lines. Later cases cover removal, pooling,
 * missing parts and the timed slide-in.
 */
#include "ui/lists/lists_testing.h"
#include "ui/lists/zev_scroll_list.h"

#include <cmath>
#include <random>

namespace zev::testing
{
namespace
{
using IntList = TestList<int32_t>;

/// The row's place along the scroll axis in cells, forward positive, and across it.
struct Place
{
    float along = 0;
    float across = 0;
};

Place PlaceOf(const ScrollListCore& list, const GameObject& row)
{
    const Vector3 p = row.transform().localPosition();
    const ui::Grid& g = *list.grid;
    if (list.ScrollsHorizontally())
        return {p.x / g.cellWidth, p.y / g.cellHeight};
    return {-p.y / g.cellHeight, p.x / g.cellWidth};
}

class ScrollListTest : public ListsTest
{
protected:
    /// The list's structure against its data: the rows are the first `count` children after a
    /// rebuild, the window of values lies in range, row k shows value startIndex + k, and every
    /// row sits on the line and place of its value.
    void ExpectConsistent(const IntList& list, bool afterRebuild, bool checkPlaces = true)
    {
        const auto length = static_cast<int32_t>(list.dataValues.Count());
        // A failed ASSERT leaves only this helper and the calling test goes on. It is needed here
        // because the loops below index items by count.
        ASSERT_EQ(static_cast<int32_t>(list.items.size()), list.count);
        EXPECT_GE(list.startIndex, 0);
        EXPECT_LE(list.startIndex + list.count, length);
        const Transform& holder = list.grid->transform();
        // Child order is compared after a rebuild only. Recycling moves a row to the other end of
        // items, and the tests make no claim about its place among the children then.
        if (afterRebuild)
        {
            ASSERT_EQ(holder.childCount(), list.count);
            for (int32_t k = 0; k < list.count; ++k)
                EXPECT_EQ(holder.GetChild(k), &list.items[k]->transform()) << k;
        }
        const int32_t cap = list.LineCapacity();
        std::optional<float> offset;
        for (int32_t k = 0; k < list.count; ++k)
        {
            const int32_t index = list.startIndex + k;
            const int32_t value = list.dataValues[static_cast<size_t>(index)];
            EXPECT_EQ(Shown(list)[k], std::to_string(value)) << k;
            if (!checkPlaces)
                continue;
            const Place place = PlaceOf(list, *list.items[k]);
            const int32_t row = index / cap;
            const float line = place.along - static_cast<float>(row);
            if (!offset)
                offset = line;
            EXPECT_FLOAT_EQ(line, *offset) << "row " << k << " index " << index;
            if (list.IsMultiLine())
            {
                // Lines are centred on the axis: for 4 values the places are -1.5, -0.5, 0.5 and
                // 1.5. A vertical arrangement fills from the top down, so the sign turns around.
                const float centre = list.grid->arrangement == ui::Arrangement::Vertical
                                         ? -(static_cast<float>(index % cap) - (cap - 1) / 2.0f)
                                         : static_cast<float>(index % cap) - (cap - 1) / 2.0f;
                EXPECT_FLOAT_EQ(place.across, centre) << "row " << k;
            }
        }
    }
};

TEST_F(ScrollListTest, SingleLineListCountsLinesUpAndKeepsTwoSpareRows)
{
    for (const char* name : {"ui_list_test_v", "ui_list_test_h"})
    {
        SCOPED_TRACE(name);
        auto& list = MakeList<IntList>(name);
        list.UpdateList(Numbers(100), 0, false);
        list.Reposition();
        // A view of 5.3 cells touches 6 lines, and two spare ones make 8 rows.
        EXPECT_EQ(list.cnt, 6);
        EXPECT_EQ(list.normalCnt, 6);
        EXPECT_EQ(list.count, 8);
        EXPECT_EQ(Shown(list), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
        EXPECT_TRUE(list.dragEnable);
        // A hundred values are far longer than the view, so dragging must stay possible.
        EXPECT_FALSE(View(list).noDragWhenFits);
        ExpectConsistent(list, true);
    }
}

TEST_F(ScrollListTest, OpeningAtAnIndexHidesTwoRowsAndShowsTheValueAtTheTop)
{
    for (const char* name : {"ui_list_test_v", "ui_list_test_h"})
    {
        SCOPED_TRACE(name);
        auto& list = MakeList<IntList>(name);
        list.UpdateList(Numbers(100), 50, false);
        list.Reposition();
        EXPECT_EQ(Shown(list), (std::vector<std::string>{"48", "49", "50", "51", "52", "53", "54", "55"}));
        EXPECT_FALSE(list.items[0]->activeSelf());
        EXPECT_FALSE(list.items[1]->activeSelf());
        EXPECT_TRUE(list.items[2]->activeSelf());
        EXPECT_FLOAT_EQ(PlaceOf(list, *list.items[2]).along, 0);
        EXPECT_EQ(list.hideCount, 2);
        ExpectConsistent(list, true);
    }
}

TEST_F(ScrollListTest, SingleLineRecyclesWhenTheSecondRowLeavesTheView)
{
    for (const char* name : {"ui_list_test_v", "ui_list_test_h"})
    {
        SCOPED_TRACE(name);
        auto& list = MakeList<IntList>(name);
        list.UpdateList(Numbers(100), 0, false);
        list.Reposition();
        const Handle<GameObject> first = list.items[0];
        DragForward(list, 190);
        EXPECT_EQ(list.startIndex, 0);
        DragForward(list, 10);
        EXPECT_EQ(list.startIndex, 1);
        EXPECT_EQ(list.items.back(), first);
        EXPECT_FLOAT_EQ(PlaceOf(list, *first).along, 8);
        EXPECT_EQ(Shown(list).back(), "8");
        ExpectConsistent(list, false);
    }
}

TEST_F(ScrollListTest, MultiLineRecyclesALineWhenTheSecondLineLeaves)
{
    for (const char* name : {"ui_list_test_rows", "ui_list_test_columns"})
    {
        SCOPED_TRACE(name);
        auto& list = MakeList<IntList>(name);
        list.UpdateList(Numbers(40), 0, false);
        list.Reposition();
        // The view shows 2.5 lines, so 3 are counted: 3 × 4 = 12 values on screen, and (3 + 2) × 4
        // = 20 rows with the spare lines.
        EXPECT_EQ(list.cnt, 3);
        EXPECT_EQ(list.normalCnt, 12);
        EXPECT_EQ(list.count, 20);
        ExpectConsistent(list, true);
        // A copy, because recycling reorders items itself.
        std::vector<Handle<GameObject>> firstLine(list.items.begin(), list.items.begin() + 4);
        DragForward(list, 100);
        // startShow follows the first line in view, startIndex the first line that has rows. After
        // one line only startShow moves; after two, startShow is 8 and startIndex 4, so one line
        // stays in reserve behind the view.
        EXPECT_EQ(list.startShow, 4);
        EXPECT_EQ(list.startIndex, 0);
        DragForward(list, 100);
        EXPECT_EQ(list.startShow, 8);
        EXPECT_EQ(list.startIndex, 4);
        const std::vector<Handle<GameObject>> lastLine(list.items.end() - 4, list.items.end());
        EXPECT_EQ(lastLine, firstLine);
        for (const Handle<GameObject>& row : lastLine)
            EXPECT_FLOAT_EQ(PlaceOf(list, *row).along, 5);
        const std::vector<std::string> shown = Shown(list);
        EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()),
                  (std::vector<std::string>{"20", "21", "22", "23"}));
        ExpectConsistent(list, false);
    }
}

TEST_F(ScrollListTest, WhenEveryValueHasARowALateIndexOpensOnTheLastScreen)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(7), 3, false);
    list.Reposition();
    EXPECT_EQ(list.count, 7);
    // Seven values need fewer than the 8 rows allowed, so all of them get one. Six lines fill the
    // screen, so the last screen starts at 7 - 6 = 1 and the requested index 3 is pulled back to
    // it. Value 0 waits hidden above.
    EXPECT_EQ(list.startShow, 1);
    EXPECT_EQ(list.hideCount, 1);
    EXPECT_FALSE(list.items[0]->activeSelf());
    EXPECT_FLOAT_EQ(PlaceOf(list, *list.items[1]).along, 0);
    ExpectConsistent(list, true);
    // The smallest real drag is enough to bring the hidden row back.
    DragBack(list, 1);
    EXPECT_TRUE(list.items[0]->activeSelf());
    EXPECT_EQ(list.hideCount, 0);
    DragForward(list, 300);
    EXPECT_EQ(list.startIndex, 0); // every value has a row: nothing recycles
}

TEST_F(ScrollListTest, AnEmptyListHasNoRowsAndNeedsNoDrag)
{
    auto& list = MakeList<IntList>("ui_list_test_rows");
    // Filled first, so that the empty refill has rows to give up.
    list.UpdateList(Numbers(30), 0, false);
    list.UpdateList(List<int32_t>::New(), 0, false);
    list.Reposition();
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.grid->transform().childCount(), 0);
    EXPECT_TRUE(View(list).noDragWhenFits);
    DragForward(list, 50); // harmless
}

TEST_F(ScrollListTest, DragsStopRecyclingAtBothEndsOneStepPerMove)
{
    for (const char* name : {"ui_list_test_v", "ui_list_test_h", "ui_list_test_rows", "ui_list_test_columns"})
    {
        SCOPED_TRACE(name);
        auto& list = MakeList<IntList>(name);
        list.UpdateList(Numbers(42), 0, false);
        list.Reposition();
        // A jump past several rows still recycles one step only.
        DragForward(list, 700, 700);
        EXPECT_EQ(list.startShow, list.LineCapacity());
        EXPECT_EQ(list.startIndex, 0);
        DragBack(list, 700, 700);
        // The content of 42 values ends 4200 (single line) or 1100 (lines of 4) past the view's
        // start edge; the view is 530 or 250 long. Dragged to the end and a little past it:
        const float end = list.IsMultiLine() ? 1100 - 250 : 4200 - 530;
        // Small overshoots at both ends check that the window stops at the data's limits:
        // startIndex + count may reach 42 but not pass it, and startIndex may not fall below 0.
        DragForward(list, end + 40);
        EXPECT_EQ(list.startIndex + list.count, 42);
        ExpectConsistent(list, false);
        // The way back is 40 longer than the way there, which takes the view past its start.
        DragBack(list, end + 80);
        EXPECT_EQ(list.startIndex, 0);
        ExpectConsistent(list, false);
    }
}

TEST_F(ScrollListTest, TenThousandValuesKeepAScreenfulOfRows)
{
    auto& list = MakeList<IntList>("ui_list_test_rows");
    list.UpdateList(Numbers(10000), 0, false);
    list.Reposition();
    // The number of rows depends on the view and not on the data: 4 × (3 + 2) = 20 for ten
    // thousand values.
    EXPECT_EQ(list.count, 4 * (list.cnt + 2));
    DragForward(list, 3000);
    EXPECT_EQ(list.grid->transform().childCount(), 20);
    ExpectConsistent(list, false);
}

TEST_F(ScrollListTest, RandomFillsAndDragsKeepTheRowsConsistent)
{
    // The fixed seed keeps the generator's sequence the same from run to run. The distributions
    // may still map it to different numbers under another standard library.
    std::mt19937 random(20261227);
    const char* names[] = {"ui_list_test_v", "ui_list_test_h", "ui_list_test_rows", "ui_list_test_columns"};
    for (const char* name : names)
    {
        auto& list = MakeList<IntList>(name);
        for (int round = 0; round < 25; ++round)
        {
            const int32_t length = std::uniform_int_distribution<int32_t>(0, 120)(random);
            // The range goes 5 beyond both ends, so indices that have to be clamped turn up as
            // well. With a length of 0 the list must cope with them too.
            const int32_t index = std::uniform_int_distribution<int32_t>(-5, length + 5)(random);
            SCOPED_TRACE(std::string(name) + " L " + std::to_string(length) + " index " + std::to_string(index));
            list.UpdateList(Numbers(length), index, false);
            // Checked before Reposition as well: a fill on its own has to leave the rows on the
            // right lines.
            ExpectConsistent(list, true);
            // A multi-line list that opens on its last screen with a partial first line is laid
            // out again from its first active row: its rows no longer sit on their values' lines.
            const bool relaid = list.IsMultiLine() && list.count >= length && list.hideCount % list.LineCapacity() != 0;
            list.Reposition();
            ExpectConsistent(list, true, !relaid);
            for (int drag = 0; drag < 6; ++drag)
            {
                // The drags move in steps of 7, far below a line of 100. One move recycles one
                // step at most, so larger jumps could leave the window behind the view.
                const float distance = std::uniform_real_distribution<float>(0, 900)(random);
                if (random() % 2)
                    DragForward(list, distance, 7);
                else
                    DragBack(list, distance, 7);
                ExpectConsistent(list, false, !relaid);
            }
        }
    }
}

TEST_F(ScrollListTest, RepositionAfterAFillFromTheStartMovesNoRow)
{
    for (const char* name : {"ui_list_test_v", "ui_list_test_h", "ui_list_test_rows", "ui_list_test_columns"})
    {
        SCOPED_TRACE(name);
        auto& list = MakeList<IntList>(name);
        // Eighteen values give the multi-line lists a row for each value, while the single-line
        // ones keep 8 rows, so both situations are covered.
        list.UpdateList(Numbers(18), 0, false);
        std::vector<Vector3> placed;
        for (const Handle<GameObject>& row : list.items)
            placed.push_back(row->transform().localPosition());
        const Vector3 content = View(list).transform().localPosition();
        list.Reposition();
        for (size_t k = 0; k < placed.size(); ++k)
            EXPECT_EQ(list.items[k]->transform().localPosition(), placed[k]) << k;
        EXPECT_EQ(View(list).transform().localPosition(), content);
    }
}

TEST_F(ScrollListTest, RefillingAScrolledListAtAnIndexKeepsItsHiddenRowsUntilTheNextDrag)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), 0, false);
    list.Reposition();
    // The content is now far from its start, so the Reposition after the refill has to move it.
    // That move must not be taken for a drag, or the two hidden rows would appear at once.
    DragForward(list, 2000);
    list.UpdateList(Numbers(100), 30, false);
    list.Reposition(); // returns the content to its start: not a drag
    EXPECT_EQ(list.startIndex, 28);
    EXPECT_EQ(list.hideCount, 2);
    EXPECT_FALSE(list.items[0]->activeSelf());
    EXPECT_FLOAT_EQ(PlaceOf(list, *list.items[2]).along, 0);
    ExpectConsistent(list, true);
    DragForward(list, 1);
    EXPECT_EQ(list.hideCount, 0);
    EXPECT_TRUE(list.items[0]->activeSelf());
}

TEST_F(ScrollListTest, EmptyFillCompletesTheScreenInTheCallersList)
{
    struct Case
    {
        int32_t values;
        size_t after;
    };
    // The view's 2.5 lines round to 2 here, so a fill aims at 2 × 4 = 8 values. 3 values get 5
    // more; 9 are past the target and only complete their line, 9 % 4 = 1, with 3 more; 8 need
    // none; 13 get 3.
    for (const Case c : {Case{3, 8}, Case{9, 12}, Case{8, 8}, Case{13, 16}})
    {
        SCOPED_TRACE(c.values);
        auto& list = MakeList<TestList<HeroRef>>("ui_list_test_rows");
        list.addEmpty = true;
        int32_t made = 0;
        // Counting the calls shows that exactly the missing values are made, and none for the list
        // of 8.
        list.makeEmpty = [&made]
        {
            ++made;
            return MakeRef<Hero>(Hero{-1, Text("empty")});
        };
        List<HeroRef> heroes = List<HeroRef>::New();
        for (int32_t i = 0; i < c.values; ++i)
            heroes.Add(MakeRef<Hero>(Hero{i, Text("h" + std::to_string(i))}));
        list.UpdateList(heroes, 0, false);
        EXPECT_EQ(heroes.Count(), c.after); // the caller's own list grew
        EXPECT_EQ(list.dataValues.Count(), c.after);
        EXPECT_FALSE(list.dataValues.SameAs(heroes)); // the list shows a copy
        EXPECT_EQ(made, static_cast<int32_t>(c.after) - c.values);
        EXPECT_EQ(Shown(list).back(), c.after > static_cast<size_t>(c.values) ? "empty" : Show(heroes[c.after - 1]));
    }
}

TEST_F(ScrollListTest, EmptyFillOfNullRecordsMatchesNoValue)
{
    auto& list = MakeList<TestList<HeroRef>>("ui_list_test_v");
    list.addEmpty = true;
    List<HeroRef> heroes{MakeRef<Hero>(Hero{1, Text("a")})};
    list.UpdateList(heroes, 0, false);
    ASSERT_EQ(heroes.Count(), 5u); // 5.3 rows round to 5
    // Remove rebuilds through the array form of UpdateList, which adds no empty values. The count
    // of 5 afterwards therefore means that nothing was taken out, and not that the gaps were
    // filled again.
    list.Remove(HeroRef());
    EXPECT_EQ(list.dataValues.Count(), 5u); // a null equals nothing, not even a null
    EXPECT_EQ(Shown(list)[1], "-");
}

TEST_F(ScrollListTest, RemoveTakesEveryEqualValueAndKeepsTheViewInRange)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(List<int32_t>{1, 2, 2, 3, 2}, 0, false);
    list.Remove(2);
    EXPECT_EQ(*list.dataValues, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"1", "3"}));

    list.UpdateList(Numbers(20), 0, false);
    // Set by hand, because opening at 19 would be pulled back to the last screen. With 19 values
    // left, a startShow of 19 points past the end, and Remove lowers it to 18 before the rebuild.
    list.startShow = 19;
    list.Remove(19);
    EXPECT_EQ(list.dataValues.Count(), 19u);
    EXPECT_EQ(list.startIndex + list.count, 19); // shown from one value earlier, at the end
    ExpectConsistent(list, true);
}

TEST_F(ScrollListTest, AddAppendsAndRebuildsAroundTheIndex)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(20), 0, false);
    // Index 19 lies within the last screen of 21 values, so the window reaches the end and the new
    // value has a row.
    list.Add(99, 19);
    EXPECT_EQ(list.dataValues.Count(), 21u);
    EXPECT_EQ(Shown(list).back(), "99");
    ExpectConsistent(list, true);
}

TEST_F(ScrollListTest, RemoveAndAddBeforeTheFirstFillDoNothing)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.Remove(1);
    list.Add(1, 0);
    // The data is still null and not merely empty, which is what both calls test before they do
    // anything.
    EXPECT_TRUE(list.dataValues.IsNull());
    EXPECT_TRUE(list.items.empty());
}

TEST_F(ScrollListTest, RefillsReuseRowsInPlaceAndPoolTheSurplus)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), 0, false);
    // Copied before the refill, to follow the same instances afterwards: 3 stay in place and 8 - 3
    // = 5 go to the pool.
    const std::vector<Handle<GameObject>> rows = list.items;
    list.UpdateList(Numbers(3, 10), 0, false);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"10", "11", "12"}));
    EXPECT_EQ(std::vector<Handle<GameObject>>(rows.begin(), rows.begin() + 3), list.items);
    EXPECT_EQ(cache->PoolCount("ui_item_test"), 5);
    // A pooled row must leave the grid, or it would still count among the children that are laid
    // out.
    for (size_t k = 3; k < rows.size(); ++k)
    {
        EXPECT_EQ(rows[k]->transform().parent(), nullptr);
        EXPECT_FALSE(rows[k]->activeSelf());
    }
    // The next fill takes pooled rows back before making new ones.
    list.UpdateList(Numbers(100), 0, false);
    EXPECT_EQ(cache->PoolCount("ui_item_test"), 0);
    ExpectConsistent(list, true);
}

TEST_F(ScrollListTest, FetchValueReportsWhatARowShowsNow)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), 0, false);
    const Handle<GameObject> first = list.items[0];
    EXPECT_EQ(list.FetchValue(first), 0);
    DragForward(list, 200);
    // The row is now the last of 8 and the window starts at 1, so it shows 1 + 7 = 8.
    EXPECT_EQ(list.FetchValue(first), 8);
    // An object that is no row gives the default value. For numbers that is 0, the same as a real
    // value, so the result alone does not tell the two apart.
    EXPECT_EQ(list.FetchValue(Handle<GameObject>(list.gameObject())), 0);
    EXPECT_EQ(list.FetchValue({}), 0);
}

TEST_F(ScrollListTest, IsVisibleCountsInactivePartsAndActivatesTheRow)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), 50, false);
    const Handle<GameObject> hidden = list.items[1]; // just above the view
    EXPECT_FALSE(list.IsVisible(hidden));
    // The query has a side effect: it switches the row on even when the answer is false.
    EXPECT_TRUE(hidden->activeSelf());
    // The row and one of its parts are both off, yet the row's place is in the view, and that is
    // what counts.
    list.items[2]->SetActive(false);
    list.items[2]->transform().Find("detail")->gameObject().SetActive(false);
    EXPECT_TRUE(list.IsVisible(list.items[2]));
    list.UpdateList(Numbers(100), 0, false);
    // Row 5 covers 500 to 600 of a view that ends at 530; row 6 starts at 600.
    EXPECT_TRUE(list.IsVisible(list.items[5]));  // partly in the view
    EXPECT_FALSE(list.IsVisible(list.items[6])); // below it
}

TEST_F(ScrollListTest, RowTemplateNamePassesThroughTheNameMap)
{
    struct AuditList : IntList
    {
        Text TemplateName() const override { return Text("ui_item_review"); }
    };
    // The hook renames the template before the row is made, so the row carries the mapped name and
    // not the one that TemplateName returns.
    UIController::checkWindowHook = [](const Text& name)
    { return name == "ui_item_review" ? Text("ui_item_test") : name; };
    auto& list = MakeList<AuditList>("ui_list_test_v");
    list.UpdateList(Numbers(3), 0, false);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0]->name, "ui_item_test");
}

TEST_F(ScrollListTest, RowsTakeTheGridsLayerAndCarryTheRowComponent)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(3), 0, false);
    for (const Handle<GameObject>& row : list.items)
    {
        EXPECT_EQ(row->layer(), 5);
        // A nested part is checked too, since setting the layer on the row's root alone would
        // leave its children behind.
        EXPECT_EQ(row->transform().Find("button/caption")->gameObject().layer(), 5);
        EXPECT_NE(row->GetComponent<TestRow<int32_t>>(), nullptr);
        EXPECT_EQ(row->transform().parent(), &list.grid->transform());
    }
}

TEST_F(ScrollListTest, AListWithoutItsPartsLogsOnceAndStaysHarmless)
{
    struct Case
    {
        const char* what;
        std::function<void(GameObject&)> strip;
    };
    const Case cases[] = {
        {"no grid", [](GameObject& o) { o.world().DestroyImmediate(*o.GetComponentInChildren<ui::Grid>(true)); }},
        {"no scroll view",
         [](GameObject& o) { o.world().DestroyImmediate(*o.GetComponentInChildren<ui::ScrollView>(true)); }},
        {"no panel",
         [](GameObject& o)
         {
             o.world().DestroyImmediate(*o.GetComponentInChildren<ui::ScrollView>(true));
             o.world().DestroyImmediate(*o.GetComponentInChildren<ui::Panel>(true));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameObject* object = cache->CreateObject("ui_list_test_v");
        ASSERT_NE(object, nullptr);
        // The part goes before the list component is added, so the first UpdateList already
        // searches in vain.
        c.strip(*object);
        auto& list = object->AddComponent<IntList>();
        // Capturing starts after the setup, so only messages from the list's own calls are
        // counted.
        LogCapture log;
        list.UpdateList(Numbers(30), 0, false);
        list.UpdateList(Numbers(30), 5, false);
        // The fills store their values even without a grid. Remove and Add therefore get past
        // their null check and run a rebuild as well, which must not add a second error.
        list.Remove(3);
        list.Add(7, 0);
        list.Reposition();
        list.OnDrag();
        EXPECT_TRUE(list.items.empty());
        EXPECT_EQ(list.FetchValue({}), 0);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, "ui_list_test_v"));
    }
}

TEST_F(ScrollListTest, OutOfRangeIndicesOpenAtTheEnds)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), -5, false);
    EXPECT_EQ(list.startIndex, 0);
    EXPECT_EQ(Shown(list).front(), "0");
    // The list form raises a negative index to 0 itself, while this form passes -5 on, so the
    // shared core has to deal with it.
    list.UpdateList(Numbers(100).ToVector(), -5, false); // the array form too
    EXPECT_EQ(list.startIndex, 0);
    list.UpdateList(Numbers(100), 250, false);
    // Index 250 opens on the last 6 values, 94 to 99, with 92 and 93 hidden above them: 92 + 8 =
    // 100.
    EXPECT_EQ(list.startIndex + list.count, 100);
    EXPECT_FLOAT_EQ(PlaceOf(list, *list.items[2]).along, 0);
    EXPECT_EQ(Shown(list)[2], "94"); // the last screenful
    ExpectConsistent(list, true);
}

TEST_F(ScrollListTest, RefillsInstallTheMoveHandlerOnce)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(100), 0, false);
    list.UpdateList(Numbers(100), 0, false);
    // A second subscription would run the move handler twice for one movement of the content.
    EXPECT_EQ(list.grid->panel()->onContentMoved.Count(), 1u);
}

TEST_F(ScrollListTest, SlideInStartsRowsApartOnGameTimeAndEndsInPlace)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(4), 0, true);
    ASSERT_EQ(list.items.size(), 4u);
    // Recycling is off while rows are still sliding, and comes back once the last one has arrived.
    EXPECT_FALSE(list.dragEnable);
    auto activeRows = [&list]
    {
        int32_t n = 0;
        for (const Handle<GameObject>& row : list.items)
            n += row->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(activeRows(), 1);
    // Only the engine's steps advance the slide-in. The second row is still off after 0.1 seconds
    // and on after 0.2.
    engine.Step(0.1f);
    EXPECT_EQ(activeRows(), 1);
    engine.Step(0.1f);
    EXPECT_EQ(activeRows(), 2);
    // Two more seconds are enough for all four rows to finish.
    for (int i = 0; i < 40; ++i)
        engine.Step(0.05f);
    EXPECT_EQ(activeRows(), 4);
    EXPECT_TRUE(list.dragEnable);
    for (size_t k = 0; k < list.items.size(); ++k)
    {
        EXPECT_FLOAT_EQ(PlaceOf(list, *list.items[k]).along, static_cast<float>(k));
        EXPECT_EQ(list.items[k]->transform().localScale(), Vector3::one());
    }
    // A second slide-in destroys the rows first, so the fresh ones slide again.
    const Handle<GameObject> old = list.items[0];
    list.UpdateList(Numbers(4), 0, true);
    EXPECT_FALSE(list.dragEnable);
    EXPECT_NE(list.items[0], old);
}

TEST_F(ScrollListTest, RepositionDuringTheSlideInKeepsTheViewAtTheLaidOutStart)
{
    // A window repositions its list right after a fill that slides in, while the first row lies a screen below
    // its slot: the view's start is where the laid-out rows begin, or the rows end out of the view.
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(4), 0, false);
    list.Reposition();
    // A fill without a slide gives the reference position that the sliding one has to match, both
    // at once and after it ends.
    const Vector3 start = View(list).transform().localPosition();
    list.UpdateList(Numbers(4), 0, true);
    ASSERT_FALSE(list.items.empty());
    list.Reposition();
    EXPECT_EQ(View(list).transform().localPosition(), start);
    // Three seconds let the slide finish, so the final places of the rows can be compared as well.
    for (int i = 0; i < 60; ++i)
        engine.Step(0.05f);
    EXPECT_EQ(View(list).transform().localPosition(), start);
    for (size_t k = 0; k < list.items.size(); ++k)
        EXPECT_FLOAT_EQ(PlaceOf(list, *list.items[k]).along, static_cast<float>(k)) << k;
}

TEST_F(ScrollListTest, DisablingTheListDuringTheSlideInLeavesTheRestHiddenAndRecyclingOn)
{
    auto& list = MakeList<IntList>("ui_list_test_v");
    list.UpdateList(Numbers(8), 0, true);
    // Two steps of 0.1 bring in the second row, so the list is disabled with rows 0 and 1 active
    // and the others waiting.
    engine.Step(0.1f);
    engine.Step(0.1f);
    list.SetEnabled(false);
    for (int i = 0; i < 20; ++i)
        engine.Step(0.05f);
    // Recycling must come back even though the slide never finished, or the list would stay
    // without it once enabled again.
    EXPECT_TRUE(list.dragEnable);
    EXPECT_TRUE(list.items[0]->activeSelf());
    EXPECT_TRUE(list.items[1]->activeSelf());
    for (size_t k = 2; k < list.items.size(); ++k)
        EXPECT_FALSE(list.items[k]->activeSelf()) << k;
}
} // namespace
} // namespace zev::testing
