#pragma once

// The program tests' one rule for what a run prints: every warning or error line is a fault unless the list below
// names it with its reason (the tour, the main road, the simulated levels).

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// The runs a listed line may show in.
enum FaultRoad : unsigned
{
    TourRoad = 1u << 0,     ///< zev --session res/sessions/tour.json
    MainRoad = 1u << 1,     ///< zev to the main city
    SimulateRoad = 1u << 2, ///< zev simulate, over every shipped level
};

/// A warning or error a run may show: the line holds the fragment ("empty hook Registry.name" names only that hook).
struct ListedFault
{
    const char* fragment;
    unsigned roads;
    const char* reason; ///< content that cannot ship here, or why the program is right to warn
};

// The one list. An entry that its roads no longer show is stale and fails the tests that run them. Emptied, it keeps
// one entry {"", 0, ""}, which names nothing.
inline constexpr ListedFault ListedFaults[] = {
    {"", 0, ""},
};

/// Whether the line tells of a fault: a warning or an error, the engine's or the program's own.
inline bool IsFaultLine(std::string_view line)
{
    for (const std::string_view start : {"warning:", "error:", "zev: warning:", "zev: error:"})
        if (line.starts_with(start))
            return true;
    return line.find("empty hook ") != std::string_view::npos;
}

/// Whether an entry for the road names the line.
inline bool IsListed(std::string_view line, FaultRoad road)
{
    const auto names = [line](const ListedFault& listed)
    {
        const std::string_view fragment = listed.fragment;
        constexpr std::string_view hook = "empty hook ";
        if (const auto at = line.find(hook); at != std::string_view::npos)
        {
            // Only that hook's own name, so that a listed hook does not let another pass.
            std::string_view name = line.substr(at + hook.size());
            name = name.substr(0, name.find_first_of(" :;,()\"'"));
            return fragment.starts_with(hook) && fragment.substr(hook.size()) == name;
        }
        return !fragment.empty() && line.find(fragment) != std::string_view::npos;
    };
    return std::any_of(std::begin(ListedFaults), std::end(ListedFaults),
                       [&](const ListedFault& listed) { return (listed.roads & road) != 0 && names(listed); });
}

/// The fault lines of the output that no entry for the road names, one a line; empty when there are none.
inline std::string UnlistedFaults(const std::string& output, FaultRoad road)
{
    std::string unlisted;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (IsFaultLine(line) && !IsListed(line, road))
            unlisted += line + "\n";
    return unlisted;
}

/// The entries for the road that the output (every run of that road together) no longer shows, one a line.
inline std::string StaleFaults(const std::string& output, FaultRoad road)
{
    std::string stale;
    for (const ListedFault& listed : ListedFaults)
        if ((listed.roads & road) != 0 && output.find(listed.fragment) == std::string::npos)
            stale += std::string(listed.fragment) + " (" + listed.reason + ")\n";
    return stale;
}
/// Whether a shown text is a text key the language files do not resolve: one word of ASCII letters, digits and
/// underscores that holds an underscore or starts in lower case ("bindStatus_0", "saodanglingnotenough"). A player's
/// text is words, or a name in upper case; an item count ("x20") is "x" and its number.
inline bool IsRawTextKey(std::string_view text)
{
    const auto keyChar = [](char c)
    { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !std::all_of(text.begin(), text.end(), keyChar))
        return false;
    if (text.size() > 1 && text.front() == 'x' && std::all_of(text.begin() + 1, text.end(), digit))
        return false;
    return text.find('_') != std::string_view::npos || (text.front() >= 'a' && text.front() <= 'z');
}

/// A shown text that reads as a key and is right to show.
struct ListedRawText
{
    const char* text;
    const char* reason;
};

// The one list of key-shaped texts a session may show. An entry no session shows any more fails the sweep that
// plays them all.
inline constexpr ListedRawText ListedRawTexts[] = {
    {"day", "the English text of \"day\", the unit the countdowns put after a number of days"},
};

inline bool IsListedRawText(std::string_view text)
{
    return std::any_of(std::begin(ListedRawTexts), std::end(ListedRawTexts),
                       [text](const ListedRawText& listed) { return text == listed.text; });
}

/// The texts one line of the output shows: a toast's ("zev: toast: TEXT"), an alert's title and content
/// ("zev: alert: TITLE: CONTENT") and a label's that a show step prints ("zev: session:   PATH label \"TEXT\"").
inline std::vector<std::string_view> ShownTexts(std::string_view line)
{
    std::vector<std::string_view> shown;
    if (line.starts_with("zev: toast: "))
        shown.push_back(line.substr(12));
    else if (line.starts_with("zev: alert: "))
    {
        const std::string_view rest = line.substr(12);
        const std::size_t colon = rest.find(": ");
        shown.push_back(rest.substr(0, colon));
        if (colon != std::string_view::npos)
            shown.push_back(rest.substr(colon + 2));
    }
    else if (line.starts_with("zev: session:   "))
    {
        // The kinds follow the path: "label", or "label+button" and the like, then the quoted text.
        for (std::size_t at = line.find(" label"); at != std::string_view::npos; at = line.find(" label", at + 1))
        {
            std::size_t quote = at + 6;
            while (quote < line.size() && line[quote] != ' ')
                ++quote;
            if (quote + 1 >= line.size() || line[quote + 1] != '"')
                continue;
            const std::size_t end = line.find('"', quote + 2);
            if (end != std::string_view::npos)
                shown.push_back(line.substr(quote + 2, end - quote - 2));
            break;
        }
    }
    // A text of several lines shows each of them: a key on a line of its own is as raw as a key alone.
    constexpr std::string_view lineBreak = "\\x0a";
    std::vector<std::string_view> lines;
    for (std::string_view text : shown)
    {
        for (std::size_t at = text.find(lineBreak); at != std::string_view::npos; at = text.find(lineBreak))
        {
            lines.push_back(text.substr(0, at));
            text.remove_prefix(at + lineBreak.size());
        }
        lines.push_back(text);
    }
    return lines;
}

/// The lines of the output whose shown texts hold a raw text key that the list above does not name, one a line;
/// empty when there are none.
inline std::string RawTextKeys(const std::string& output)
{
    std::string raw;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        const std::vector<std::string_view> shown = ShownTexts(line);
        if (std::any_of(shown.begin(), shown.end(),
                        [](std::string_view text) { return IsRawTextKey(text) && !IsListedRawText(text); }))
            raw += line + "\n";
    }
    return raw;
}

/// The entries of the raw texts' list that no line of the output shows, one a line.
inline std::string StaleRawTexts(const std::string& output)
{
    std::string stale;
    for (const ListedRawText& listed : ListedRawTexts)
    {
        bool shown = false;
        std::istringstream lines(output);
        for (std::string line; !shown && std::getline(lines, line);)
            for (const std::string_view text : ShownTexts(line))
                shown = shown || text == listed.text;
        if (!shown)
            stale += std::string(listed.text) + " (" + listed.reason + ")\n";
    }
    return stale;
}
} // namespace zev::testing
