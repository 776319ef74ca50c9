/*
 * Keeps one process-wide list of forbidden words and tests or masks text against it. Both checks
 * get the list through dirtyWords, which fills it from the table on first use, and walk it from
 * the last word to the first. ResetStatics drops the list, so a reference returned by dirtyWords
 * must not be kept across it.
 */
#include "gamedata/tables/zev_word_filter.h"

#include "core/static_reset.h"
#include "engine/base/utf16.h"
#include "gamedata/tables/res_table_container.h"

#include <optional>
#include <string>

namespace zev
{
namespace
{
std::optional<std::vector<Text>>& Words()
{
    static std::optional<std::vector<Text>> words;
    return words;
}

StaticReset& Statics()
{
    static StaticReset statics{&ZevWordFilter::ResetStatics};
    return statics;
}
} // namespace

const std::vector<Text>& ZevWordFilter::dirtyWords()
{
    auto& words = Words();
    if (!words)
    {
        // The list exists before the table is looked up, so a missing table is asked for once and
        // then stays an empty list until ResetStatics.
        words.emplace();
        Statics().Arm();
        // A missing table leaves the list empty; the container has logged it.
        if (const auto table = ResTableContainer::GetTable(Text(tblName)))
            for (const Text& cell : table->GetCol(Text(colName)))
                if (!cell.IsNullOrEmpty())
                    words->push_back(cell);
    }
    return *words;
}

void ZevWordFilter::ResetStatics()
{
    Words().reset();
}

bool ZevWordFilter::IsValid(const Text& word)
{
    const std::string_view text = word.view();
    const auto& words = dirtyWords();
    for (auto it = words.rbegin(); it != words.rend(); ++it)
        if (text.find(it->view()) != std::string_view::npos)
            return false;
    return text.find(',') == std::string_view::npos;
}

Text ZevWordFilter::FilterInvalid(const Text& word)
{
    if (word.IsNull())
        return word;
    std::string text = word.str();
    const auto& words = dirtyWords();
    for (auto it = words.rbegin(); it != words.rend(); ++it)
    {
        const std::string_view w = it->view();
        std::size_t at = text.find(w);
        if (at == std::string::npos)
            continue;
        // UTF-8 is self-synchronising, so a byte match is always a match of whole characters.
        const std::string mask(Utf16Length(w), '*');
        std::string out;
        out.reserve(text.size());
        std::size_t from = 0;
        // Matches are taken left to right without overlap. dirtyWords leaves out empty cells; an
        // empty word would match without moving from, and this loop would not end.
        for (; at != std::string::npos; at = text.find(w, from))
        {
            out.append(text, from, at - from);
            out += mask;
            from = at + w.size();
        }
        out.append(text, from);
        text = std::move(out);
    }
    return Text(std::move(text));
}
} // namespace zev
