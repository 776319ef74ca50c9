/*
 * Checks that a ListOf list gives each row one cell, keeps it through recycling, and binds in a
 * fixed order. The list and its cell both write to the cell's event log: the list from PrepareCell
 * and BindCell, the cell from its own bind. Comparing the whole log therefore checks order, values
 * and number of binds together. The same recorder runs over several list kinds by swapping the row
 * class and list base.
 */
#include "ui/lists/list_of.h"
#include "ui/lists/lists_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
/// A row class Row<T> that records, in order, what it bound and what the list bound on top of it.
template <class T, template <class> class Row> class RecordingCell : public Row<T>
{
public:
    // Never cleared, so a recycled row shows its earlier binds followed by the new ones.
    std::vector<std::string> events;
    int32_t awakes = 0;

    void Awake() override
    {
        ++awakes;
        Row<T>::Awake();
    }
    void ZevDoBindValue(const T& value) override
    {
        // The row class binds first, so the entry is written only after the value has been shown.
        Row<T>::ZevDoBindValue(value);
        events.push_back("row " + Show(value));
    }
};

// Row and Base have to be chosen as a pair, because each list kind expects its own row class; the
// defaults belong to ZevListBase.
template <class T, template <class> class Row = TestRow, class Base = ZevListBase<T>>
class RecordingList final : public ListOf<T, RecordingCell<T, Row>, Base>
{
public:
    using Cell = RecordingCell<T, Row>;
    bool addEmpty = false;
    // When unset, the fill value is a default-made T.
    std::function<T()> makeEmpty;

    Text TemplateName() const override { return Text("ui_item_test"); }
    bool AddEmptyIfNotFull() const override { return addEmpty; }
    T CreateEmptyItem() override { return makeEmpty ? makeEmpty() : T{}; }

protected:
    void PrepareCell(const T& value, Cell& cell) override { cell.events.push_back("prepare " + Show(value)); }
    // What the row's label shows at this moment tells whether the row class bound first.
    void BindCell(const T& value, Cell& cell) override
    {
        const ui::Label* label = ValueLabel(cell.gameObject());
        cell.events.push_back("cell " + Show(value) + " over " + (label ? label->text() : "?"));
    }
};

using IntCellList = RecordingList<int32_t>;

template <class L> typename L::Cell& OnlyCellOf(const Handle<GameObject>& row)
{
    // Fetches all cells of the type rather than the first, so that a second one added by mistake
    // is noticed.
    const std::vector<typename L::Cell*> cells = row->GetComponents<typename L::Cell>();
    EXPECT_EQ(cells.size(), 1U) << "on " << row->name;
    return *cells.front();
}

class ListOfTest : public ListsTest
{
protected:
    /// The events of the first row after one fill with 7, 8, 9.
    template <class L> std::vector<std::string> EventsOfAFirstRow()
    {
        auto& list = MakeList<L>("ui_list_test_v");
        list.UpdateList(List<int32_t>{7, 8, 9}, 0, false);
        return OnlyCellOf<L>(list.items[0]).events;
    }
};

TEST_F(ListOfTest, TheCellIsCreatedOncePerRowAndReusedWhenTheRowIsRecycled)
{
    auto& list = MakeList<IntCellList>("ui_list_test_v");
    list.UpdateList(Numbers(100, 500), 0, false);
    const Handle<GameObject> first = list.items[0];
    const IntCellList::Cell* cell = &OnlyCellOf<IntCellList>(first);

    // Dragging far enough moves the first row from index 0 to the back at index 8, so it goes from
    // value 500 to 508.
    DragForward(list, 200);
    ASSERT_EQ(list.items.back(), first);
    EXPECT_EQ(cell->events, (std::vector<std::string>{"prepare 500", "row 500", "cell 500 over 500", "prepare 508",
                                                      "row 508", "cell 508 over 508"}));

    list.UpdateList(Numbers(100, 500), 0, false);
    for (const Handle<GameObject>& row : list.items)
    {
        SCOPED_TRACE(row->name);
        // Awake runs once per component, so a count of 1 after the refill shows that no bind
        // created a new cell.
        EXPECT_EQ(OnlyCellOf<IntCellList>(row).awakes, 1);
    }
    EXPECT_EQ(&OnlyCellOf<IntCellList>(first), cell);
}

TEST_F(ListOfTest, EachListKindPreparesTheCellThenBindsTheRowThenTheCell)
{
    const std::vector<std::string> want = {"prepare 7", "row 7", "cell 7 over 7"};
    EXPECT_EQ(EventsOfAFirstRow<IntCellList>(), want) << "click list";
    // The extra parentheses keep the macro from splitting its arguments at the template's commas.
    EXPECT_EQ((EventsOfAFirstRow<RecordingList<int32_t, TestCheckedRow, ZevCheckedListBase<int32_t>>>()), want)
        << "checked list";
    EXPECT_EQ((EventsOfAFirstRow<RecordingList<int32_t, TestSelectRow, ZevSelectListBase<int32_t>>>()), want)
        << "select list";
}

TEST_F(ListOfTest, AnEmptyFillRowGetsTheListsEmptyValueOnBothBinds)
{
    using HeroCellList = RecordingList<HeroRef>;
    auto& list = MakeList<HeroCellList>("ui_list_test_v");
    list.addEmpty = true;
    list.makeEmpty = [] { return HeroRef(); };
    // One real value leaves the remaining rows to the empty fill.
    list.UpdateList(List<HeroRef>{MakeRef<Hero>(Hero{1, Text("Guan")})}, 0, false);

    // Without at least one fill row the loop below would check nothing.
    ASSERT_GE(list.items.size(), 2U);
    EXPECT_EQ(OnlyCellOf<HeroCellList>(list.items[0]).events,
              (std::vector<std::string>{"prepare Guan", "row Guan", "cell Guan over Guan"}));
    for (size_t k = 1; k < list.items.size(); ++k)
    {
        SCOPED_TRACE(k);
        const HeroCellList::Cell& fill = OnlyCellOf<HeroCellList>(list.items[k]);
        EXPECT_EQ(fill.events, (std::vector<std::string>{"prepare -", "row -", "cell - over -"}));
        EXPECT_EQ(fill.ZevValue(), nullptr);
    }
}
} // namespace
} // namespace zev::testing
