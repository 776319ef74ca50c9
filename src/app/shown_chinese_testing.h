#pragma once

// The session sweep's rule for an English run: a text it shows holds no Chinese, unless the Chinese comes from a
// sample table column below that has no English yet, or the text is listed with its reason.

#include "app/fault_lines_testing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// Whether the code point is a Chinese character: a CJK ideograph. The full-width brackets and commas that English
/// formats borrow ("【Normal】") are not.
inline bool IsChineseCodePoint(uint32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}

/// The runs of Chinese characters in the UTF-8 text, each as long as it goes, in order. A broken sequence is no
/// Chinese and ends a run.
inline std::vector<std::string_view> ChineseRuns(std::string_view text)
{
    std::vector<std::string_view> runs;
    std::size_t start = std::string_view::npos;
    for (std::size_t at = 0; at < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        bool whole = at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i)
        {
            const auto next = static_cast<unsigned char>(text[at + i]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        const bool chinese = whole && length > 1 && IsChineseCodePoint(code);
        if (chinese && start == std::string_view::npos)
            start = at;
        if (!chinese && start != std::string_view::npos)
        {
            runs.push_back(text.substr(start, at - start));
            start = std::string_view::npos;
        }
        at += whole ? length : 1;
    }
    if (start != std::string_view::npos)
        runs.push_back(text.substr(start));
    return runs;
}

inline bool HoldsChinese(std::string_view text)
{
    return !ChineseRuns(text).empty();
}

/// Whether the run shows its texts in English: its first connect names "en" and leaves test mode, which loads the
/// audit language whatever is named, off. A sweep run starts from an empty data folder: no saved language wins.
inline bool IsEnglishRun(std::string_view output)
{
    constexpr std::string_view switches = "zev: server switches: ";
    const std::size_t at = output.find(switches);
    if (at == std::string_view::npos)
        return false;
    const std::string_view line = output.substr(at, output.find('\n', at) - at);
    return line.find("test mode off") != std::string_view::npos &&
           line.find("default language \"en\"") != std::string_view::npos;
}

/// A shipped file whose Chinese is one text for every language: the named columns of a sample table (res/tables/*.csv),
/// or every text of any other file.
struct ChineseSource
{
    const char* file;    ///< from the source root
    const char* columns; ///< of a table, separated by spaces; empty for a file that is not a table
    const char* reason;
};

inline constexpr const char* NoEnglishYet =
    "sample table content written in Chinese only; its English is still to come";
inline constexpr const char* TemplateInChinese = "a template's own label texts, written in Chinese only";

// The one list of what an English run may show Chinese from. An entry whose Chinese no English run shows any more
// fails the sweep. The columns keyed to table "location" (the actors' names, the skills' titles, the biographies',
// the items', gifts', horses', equipment's, strategist skills', destinies', carts', legion techs' and goal tasks'
// names, the campaign's and the challenge modes' chapters and stages and their locks, the rules' and rankings'
// titles, the reward centre's tabs, the conquest's and the country war's places …) are not here: their Chinese in an
// English run is a fault.
inline constexpr ChineseSource ListedChineseSources[] = {
    {"res/tables/horseTalent.csv", "format kind talentName", NoEnglishYet},
    {"res/packs/ui_idle/ui_win_guaji.json", "", TemplateInChinese},
};

/// Chinese that the program writes itself around a number, the same in every language.
inline constexpr ListedRawText ListedChineseWords[] = {
    {"消耗", "the idle and city-defence rows' price prefix, the program's own word before a short number"},
    {"名", "the city defence's place suffix, the program's own word after the player's rank"},
    {"第", "the idle and city-defence stage labels' prefix, the program's own word before the stage number"},
    {"关", "the idle and city-defence stage labels' suffix, the program's own word after the stage number"},
    {"活动关卡", "the development server's own name for an event level, sent as the level's data"},
};

/// A CSV table's records, each its cells: commas split them, line breaks end a record, and double quotes hold
/// commas, line breaks and doubled quotes.
inline std::vector<std::vector<std::string>> CsvRecords(std::string_view text)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        if (quoted && c == '"' && at + 1 < text.size() && text[at + 1] == '"')
            cells.back() += text[++at];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else if (c == '\n' && !quoted)
        {
            records.push_back(std::move(cells));
            cells.assign(1, std::string());
        }
        else if (c != '\r' || quoted)
            cells.back() += c;
    }
    if (cells.size() > 1 || !cells.front().empty())
        records.push_back(std::move(cells));
    return records;
}

/// The Chinese runs of the source, read from below the root; empty when it has none or is missing.
inline std::set<std::string> ChineseRunsOf(const ChineseSource& source, const std::filesystem::path& root)
{
    std::set<std::string> runs;
    std::ifstream file(root / source.file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (*source.columns == '\0')
    {
        for (const std::string_view run : ChineseRuns(text))
            runs.emplace(run);
        return runs;
    }
    const std::vector<std::vector<std::string>> records = CsvRecords(text);
    if (records.empty())
        return runs;
    const std::vector<std::string>& header = records.front();
    std::vector<std::size_t> wanted;
    std::istringstream names{std::string(source.columns)};
    for (std::string name; names >> name;)
        if (const auto at = std::find(header.begin(), header.end(), name); at != header.end())
            wanted.push_back(static_cast<std::size_t>(at - header.begin()));
    for (std::size_t r = 1; r < records.size(); ++r)
        for (const std::size_t column : wanted)
            if (column < records[r].size())
                for (const std::string_view run : ChineseRuns(records[r][column]))
                    runs.emplace(run);
    return runs;
}

/// The pieces of the run, longest first from its start, each one of the known runs; empty when it does not split so.
/// A shown text may join two cells' Chinese ("刺史" and "二阶"), or put a cell's around a number.
inline std::vector<std::string> SplitIntoKnownRuns(std::string_view run, const std::set<std::string>& known)
{
    // reach[i]: where the last piece ending at i starts, or npos while no split reaches i.
    std::vector<std::size_t> reach(run.size() + 1, std::string_view::npos);
    reach[0] = 0;
    for (std::size_t end = 1; end <= run.size(); ++end)
        for (std::size_t start = 0; start < end && reach[end] == std::string_view::npos; ++start)
            if (reach[start] != std::string_view::npos && known.contains(std::string(run.substr(start, end - start))))
                reach[end] = start;
    std::vector<std::string> pieces;
    if (reach[run.size()] == std::string_view::npos)
        return pieces;
    for (std::size_t end = run.size(); end > 0; end = reach[end])
        pieces.emplace(pieces.begin(), run.substr(reach[end], end - reach[end]));
    return pieces;
}

/// The listed sources' Chinese runs and the listed words: what an English run may show.
inline std::set<std::string> KnownChineseRuns(const std::filesystem::path& root)
{
    std::set<std::string> known;
    for (const ChineseSource& source : ListedChineseSources)
        known.merge(ChineseRunsOf(source, root));
    for (const ListedRawText& word : ListedChineseWords)
        known.emplace(word.text);
    return known;
}

/// The lines of an English run's output whose shown texts hold Chinese that the known runs do not make up, one a
/// line; empty when there are none.
inline std::string UnlistedChinese(const std::string& output, const std::set<std::string>& known)
{
    std::string unlisted;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        const std::vector<std::string_view> shown = ShownTexts(line);
        const bool unknown = std::any_of(shown.begin(), shown.end(),
                                         [&](std::string_view text)
                                         {
                                             const std::vector<std::string_view> runs = ChineseRuns(text);
                                             return std::any_of(runs.begin(), runs.end(),
                                                                [&](std::string_view run)
                                                                { return SplitIntoKnownRuns(run, known).empty(); });
                                         });
        if (unknown)
            unlisted += line + "\n";
    }
    return unlisted;
}

/// The entries of both lists that none of the shown texts (every English run's output together) draws on, one a line.
inline std::string StaleChinese(const std::string& output, const std::filesystem::path& root)
{
    const std::set<std::string> known = KnownChineseRuns(root);
    std::set<std::string> pieces;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        for (const std::string_view text : ShownTexts(line))
            for (const std::string_view run : ChineseRuns(text))
                for (std::string& piece : SplitIntoKnownRuns(run, known))
                    pieces.insert(std::move(piece));
    const auto drawnOn = [&](const std::set<std::string>& runs)
    { return std::any_of(runs.begin(), runs.end(), [&](const std::string& run) { return pieces.contains(run); }); };
    std::string stale;
    for (const ChineseSource& source : ListedChineseSources)
        if (!drawnOn(ChineseRunsOf(source, root)))
            stale += std::string(source.file) + " " + source.columns + " (" + source.reason + ")\n";
    for (const ListedRawText& word : ListedChineseWords)
        if (!pieces.contains(word.text))
            stale += std::string(word.text) + " (" + word.reason + ")\n";
    return stale;
}
} // namespace zev::testing
