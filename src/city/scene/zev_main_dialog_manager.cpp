/*
 * Groups the rows of a dialogue table by speaker, then picks a speaker or a line at random while
 * avoiding the previous pick. Both choices share one draw, which is told what counts as a repeat.
 * The text-only and voice-only getters each draw anew and replace the remembered line, so a
 * matching text and voice come from a single CheckContent call.
 */
#include "city/scene/zev_main_dialog_manager.h"

#include "core/anim/time_source.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"

namespace zev
{
namespace
{
// Uniform among the entries that differ from the last (by `same`), or among all when none differs.
template <class T, class Same> const T& Draw(const std::vector<T>& entries, Same same)
{
    // The pointers refer into entries, which must be non-empty and outlive the returned reference.
    // Range excludes its upper bound: with three entries and one repeat, fresh has size 2 and the
    // index is 0 or 1.
    std::vector<const T*> fresh;
    for (const T& entry : entries)
        if (!same(entry))
            fresh.push_back(&entry);
    if (fresh.empty())
        return entries[static_cast<std::size_t>(CurrentGeneralRandom().Range(0, static_cast<int32_t>(entries.size())))];
    return *fresh[static_cast<std::size_t>(CurrentGeneralRandom().Range(0, static_cast<int32_t>(fresh.size())))];
}

// Null and empty count as the same name.
bool SameName(const Text& a, const Text& b)
{
    return a.IsNullOrEmpty() ? b.IsNullOrEmpty() : a == b;
}
} // namespace

void ZevMainDialogManager::AfterCreate()
{
    // Calling this again rebuilds the lines but keeps the last speaker and line. Without the table
    // or its id column, contents stays empty.
    hasSayHello = false;
    contents.clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("dialog"));
    if (!table)
        return;
    const List<Text> ids = table->GetCol(Text("id"));
    if (!ids)
        return;
    for (const Text& id : ids)
    {
        const Text speaker = table->Get(id, Text("wujiang"));
        contents[speaker].push_back(ZevSayContent{table->Get(id, Text("content")), table->Get(id, Text("dubbing"))});
    }
}

Text ZevMainDialogManager::CheckSayWuJiang(const std::vector<Text>& wuJiangs)
{
    if (wuJiangs.empty())
        return Text("");
    const Text last = lastWuJiang;
    // A single name is returned without a draw, so it may repeat.
    lastWuJiang = wuJiangs.size() > 1 ? Draw(wuJiangs, [&last](const Text& name) { return SameName(name, last); })
                                      : wuJiangs.front();
    return lastWuJiang;
}

std::optional<ZevSayContent> ZevMainDialogManager::CheckContent(const Text& wuJiangName)
{
    auto found = contents.find(wuJiangName);
    if (found == contents.end() || found->second.empty())
        found = contents.find(Localization::Localize(Text("default")));
    if (found == contents.end() || found->second.empty())
    {
        // With the last line forgotten, the next successful draw excludes nothing.
        lastContent.reset();
        return std::nullopt;
    }
    const std::vector<ZevSayContent>& lines = found->second;
    const std::optional<ZevSayContent> last = lastContent;
    // Only the text decides what a repeat is, so two rows with equal content and different dubbing
    // count as one. The remembered line is shared by all speakers.
    lastContent =
        Draw(lines, [&last](const ZevSayContent& line) { return last && SameName(line.content, last->content); });
    return lastContent;
}

Text ZevMainDialogManager::CheckSayContent(const Text& wuJiangName)
{
    const std::optional<ZevSayContent> line = CheckContent(wuJiangName);
    return line ? line->content : Text("");
}

Text ZevMainDialogManager::CheckDubbing(const Text& wuJiangName)
{
    const std::optional<ZevSayContent> line = CheckContent(wuJiangName);
    return line ? line->dubbing : Text("");
}
} // namespace zev
