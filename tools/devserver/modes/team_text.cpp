/*
 * Turns teams of generals' names into the text a mode stores and back, and checks teams a client
 * sends before they are used. CheckedTeams gives the same nested lists that EncodeTeams takes, so
 * its result can be stored directly. Names must hold no comma or newline, since nothing is
 * escaped.
 */
#include "devserver/modes/team_text.h"

#include "devserver/server/player_scope.h"
#include "protocol/messages/shared_records.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

namespace zev::devserver
{
std::string EncodeTeams(const TeamNames& teams)
{
    std::string text;
    for (const auto& team : teams)
    {
        // The comma goes before each name but the first: {{"a","b"},{}} becomes "a,b", a newline
        // and an empty line.
        for (std::size_t i = 0; i < team.size(); ++i)
            text += (i ? "," : "") + team[i];
        text += "\n";
    }
    return text;
}

TeamNames DecodeTeams(const std::string& text)
{
    TeamNames teams;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> names;
        std::istringstream parts(line);
        // An empty name before a comma keeps its place, but a text's last comma adds none: ",a"
        // gives two names, "a," one.
        for (std::string name; std::getline(parts, name, ',');)
            names.push_back(name);
        teams.push_back(std::move(names));
    }
    return teams;
}

std::optional<TeamNames> CheckedTeams(const PlayerScope& p, const List<Ref<ZevFormation>>& sent, std::size_t count,
                                      bool named)
{
    if (sent.IsNull() || sent.Count() != count)
        return std::nullopt;
    TeamNames teams;
    std::set<std::string> placed;
    for (const auto& formation : sent)
    {
        if (!formation || (named && formation->name.IsNullOrEmpty()))
            return std::nullopt;
        std::vector<std::string> names;
        for (const Text& name : formation->wuJiangs)
        {
            names.push_back(name.str());
            // An empty name is an empty place: it stays in the list, so positions hold, and skips
            // the checks below.
            if (name.IsNullOrEmpty())
                continue;
            const bool owned =
                std::ranges::any_of(p.state.generals, [&](const GeneralRecord& g) { return g.name == name.str(); });
            // The set spans all teams, so a failed insert means the general already stands in this
            // team or an earlier one.
            if (!owned || !placed.insert(name.str()).second)
                return std::nullopt;
        }
        // Also true for a list without names, so a team with no places is refused too.
        if (std::ranges::all_of(names, [](const std::string& n) { return n.empty(); }))
            return std::nullopt;
        teams.push_back(std::move(names));
    }
    return teams;
}
} // namespace zev::devserver
