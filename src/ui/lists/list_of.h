#pragma once

#include "engine/game_object.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
/// The row's cell, added the first time the row is shown and reused after.
template <class Cell> Cell& CellOf(GameObject& row)
{
    if (Cell* cell = row.GetComponent<Cell>())
        return *cell;
    return row.AddComponent<Cell>();
}

/// A list whose rows all carry one cell class: it creates the cell and hands each shown value to PrepareCell and
/// BindCell, so a list class holds only its template name and what its cells show. Base is the list kind over T
/// (ZevListBase, ZevSelectListBase, ZevCheckedListBase or ZevScrollList); Cell derives from the row class Base
/// expects. Order of one bind: PrepareCell, the row class's own bind (through Base), BindCell.
template <class T, class Cell, class Base = ZevListBase<T>> class ListOf : public Base
{
public:
    Component& EnsureItem(GameObject& row) override { return CellOf<Cell>(row); }

    void ZevBindValue(const T& value, GameObject& row) override
    {
        if (Cell* cell = row.GetComponent<Cell>())
            PrepareCell(value, *cell);
        Base::ZevBindValue(value, row);
        if (Cell* cell = row.GetComponent<Cell>())
            BindCell(value, *cell);
    }

protected:
    /// What the list hands its cell before the row class shows the value (settings the row's own bind reads).
    virtual void PrepareCell(const T& value, Cell& cell)
    {
        (void)value;
        (void)cell;
    }
    /// What a list shows on its cell beyond what the row class binds itself.
    virtual void BindCell(const T& value, Cell& cell)
    {
        (void)value;
        (void)cell;
    }
};
} // namespace zev
