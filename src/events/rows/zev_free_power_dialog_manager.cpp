/*
 * Groups the dialog table's lines under keys of general and time, and picks one at random on
 * request. The table is read on first use and again on each Reload.
 */
#include "events/rows/zev_free_power_dialog_manager.h"

#include "core/ref.h"
#include "engine/base/random.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_container.h"

namespace zev
{
using namespace events;

ZevFreePowerDialogManager& ZevFreePowerDialogManager::instance()
{
    static ZevFreePowerDialogManager manager;
    return manager;
}

void ZevFreePowerDialogManager::Reload()
{
    // Cleared before the table is fetched, so a missing table leaves no lines rather than old
    // ones.
    contents.clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("freePowerDialog"));
    if (!table)
        return;
    for (const Text& id : table->GetCol(Text("id")))
    {
        // General 关羽 at time 1 gives "关羽_1"; rows with the same key collect as alternatives.
        const std::string key = table->Get(id, Text("wujiang")).str() + "_" + table->Get(id, Text("time")).str();
        contents[key].push_back(table->Get(id, Text("content")));
    }
}

Text ZevFreePowerDialogManager::CheckSayContent(const Text& wuJiangName, int32_t day) const
{
    const std::string suffix = "_" + std::to_string(day);
    auto lines = contents.find(wuJiangName.str() + suffix);
    // Default lines are used only when the general has none for this key; the two sets are never
    // mixed.
    if (lines == contents.end() || lines->second.empty())
        lines = contents.find(Localized("default").str() + suffix);
    if (lines == contents.end() || lines->second.empty())
        return Text("");
    const auto& candidates = lines->second;
    return candidates[static_cast<std::size_t>(Random::Global().Range(0, static_cast<int32_t>(candidates.size())))];
}
} // namespace zev
