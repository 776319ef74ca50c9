/*
 * Groups the rows of the dialogue table by dialogue key and hands out each group in order of its
 * line number. InitDialog has to run before the other methods find anything, since they read only
 * what it stored in contents. The keys double as the names of the player's seen flags.
 */
#include "ui/dialog/dialog_manager.h"

#include "core/debuger.h"
#include "core/parse.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"

#include <algorithm>

namespace zev
{
namespace
{
// Compares the cell as text, so an empty cell or "01" ends as self.
ZevDialogType SideOf(const Text& zhenying)
{
    if (zhenying == "1")
        return ZevDialogType::enemy;
    if (zhenying == "2")
        return ZevDialogType::Me;
    if (zhenying == "3")
        return ZevDialogType::NoPerson;
    return ZevDialogType::self;
}
} // namespace

void DialogManager::InitDialog()
{
    // Emptied before the table is looked up, so a missing table leaves no dialogues instead of the
    // previous ones.
    contents.clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(GuanQiaDialogTbl));
    if (!table)
        return;
    const List<Text> rows = table->GetCol(Text(DialogID));
    for (size_t r = 0; r < rows.Count(); ++r)
    {
        const Text& row = rows[r];
        const Text subId = table->Get(row, Text(DialogSubID));
        int32_t id = 0;
        if (!TryParseInt32(subId, id))
        {
            // One bad cell costs its own line, not the whole table.
            Debuger::Log(Text("guanqiadialog: row " + row.str() + " has subid \"" + subId.str() +
                              "\", not a decimal integer; skipped"),
                         LogLevel::Error);
            continue;
        }
        const Text key = table->Get(row, Text(DialogGuanQia));
        // The first row of a key starts its list; rows of one key need not be adjacent.
        contents[key.str()].Add(MakeRef<ZevTalkItem>(id, SideOf(table->Get(row, Text(DialogZhenYing))),
                                                     table->Get(row, Text(DialogWuJiang)),
                                                     table->Get(row, Text(DialogContent))));
    }
    for (auto& [key, lines] : contents)
    {
        // Stable, so lines with equal numbers keep the table's order.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Ref<ZevTalkItem>& a, const Ref<ZevTalkItem>& b) { return a->ZevID() < b->ZevID(); });
    }
}

List<Ref<ZevTalkItem>> DialogManager::CheckDebateContent(const Text& key) const
{
    auto out = List<Ref<ZevTalkItem>>::New();
    // Unlike operator[], find adds no empty entry that keys() would then report.
    const auto at = contents.find(key.str());
    if (at != contents.end())
        for (size_t i = 0; i < at->second.Count(); ++i)
            out.Add(at->second[i]);
    return out;
}

List<Text> DialogManager::keys() const
{
    auto out = List<Text>::New();
    for (const auto& [key, lines] : contents)
        out.Add(Text(key));
    return out;
}

void DialogManager::clearDebateStatus()
{
    // Covers the loaded keys only; a flag whose key is not in contents stays.
    for (const auto& [key, lines] : contents)
        LocalPlayerData::DeleteKey(key);
    LocalPlayerData::SaveToDisk();
}
} // namespace zev
