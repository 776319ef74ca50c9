/*
 * Reads single table cells as plain strings and attaches click actions, turning missing tables,
 * rows and cells into empty strings so that callers need no checks of their own. SkillCell adds a
 * logged row check in front of Cell.
 */
#include "generals/cards/skill_cells.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev::skill_cells
{
std::string Cell(const char* table, const Text& row, const char* column)
{
    Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    if (!t || row.IsNullOrEmpty())
        return {};
    const Text cell = t->Get(row, Text(column));
    return cell.IsNull() ? std::string() : cell.str();
}

std::string SkillCell(const Text& resName, const char* column)
{
    Ref<IResTable> t = ResTableContainer::GetTable(Text("skill"));
    // Checked here because Cell returns an empty string silently; the log tells a missing skill
    // from an empty cell.
    if (!t || resName.IsNullOrEmpty() || !t->HasKey(resName))
    {
        LogWarning("skill page: no skill row for " + (resName.IsNull() ? std::string("<none>") : resName.str()));
        return {};
    }
    return Cell("skill", resName, column);
}

void BindClick(const Handle<OnClickWrapper>& click, std::function<void()> action)
{
    // An empty handle is skipped; otherwise the new action replaces the earlier one.
    if (OnClickWrapper* c = click.Get())
        c->onClick = [action = std::move(action)](Handle<GameObject>)
        {
            if (action)
                action();
        };
}
} // namespace zev::skill_cells
