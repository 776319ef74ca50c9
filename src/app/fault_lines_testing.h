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
/// text is words, or a name in upper case.
inline bool IsRawTextKey(std::string_view text)
{
    const auto keyChar = [](char c)
    { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    if (text.empty() || !std::all_of(text.begin(), text.end(), keyChar))
        return false;
    return text.find('_') != std::string_view::npos || (text.front() >= 'a' && text.front() <= 'z');
}

/// The toast and alert lines of the output ("zev: toast: TEXT", "zev: alert: TITLE: CONTENT") whose title or text is
/// a raw text key, one a line; empty when there are none.
inline std::string RawTextKeys(const std::string& output)
{
    std::string raw;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string_view> shown;
        const std::string_view view = line;
        if (view.starts_with("zev: toast: "))
            shown.push_back(view.substr(12));
        else if (view.starts_with("zev: alert: "))
        {
            const std::string_view rest = view.substr(12);
            const std::size_t colon = rest.find(": ");
            shown.push_back(rest.substr(0, colon));
            if (colon != std::string_view::npos)
                shown.push_back(rest.substr(colon + 2));
        }
        if (std::any_of(shown.begin(), shown.end(), IsRawTextKey))
            raw += line + "\n";
    }
    return raw;
}
} // namespace zev::testing
