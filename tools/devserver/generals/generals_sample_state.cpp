/*
 * Changes a player's generals for a sample state: grants them, marks them sworn or courting, and
 * sets relation levels and kill points. The grant edits player.state and stores it with Save; the
 * relation setters write through SaveSworn one general at a time, and the kill points go through
 * Growth. The setters other than the grant work on generals the player already owns, so a grant in
 * the same request has to run before them. Each returns a sentence on what it did, or an error.
 */
#include "devserver/generals/generals_sample_state.h"

#include "devserver/gamedata/sworn_state.h"
#include "devserver/generals/growth_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/player_store.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr std::string_view SampleGeneralPrefix = "wujiang_";
constexpr std::size_t MaxGeneralNameBytes = 64;
// What a granted general brings besides its level: the sample server's ordinary starting general.
constexpr int32_t SampleStar = 2;
constexpr int32_t SampleFight = 2500;
} // namespace

bool IsSampleGeneralName(const std::string& name)
{
    // The prefix alone is no name: "wujiang_" has 8 bytes and is refused, "wujiang_x" with 9
    // passes, and 64 bytes is the most.
    return name.size() > SampleGeneralPrefix.size() && name.size() <= MaxGeneralNameBytes && name.starts_with(SampleGeneralPrefix);
}

Result<std::string> GrantSampleGenerals(RequestContext& context, PlayerScope& player,
                                        const std::vector<std::string>& names)
{
    // Starts at 1 for a player who has no generals yet; with generals at levels 5 and 12 the new
    // ones come at 12.
    int32_t level = 1;
    for (const GeneralRecord& general : player.state.generals)
        level = std::max(level, general.level);
    std::vector<std::string> granted;
    for (const std::string& name : names)
        if (!player.Find(name))
        {
            player.state.generals.push_back({name, level, SampleStar, 0, 1, SampleFight});
            granted.push_back(name);
        }
    if (auto saved = player.Save(context); !saved)
        return saved.error();
    std::string said = "granted " + std::to_string(granted.size()) + " generals";
    for (std::size_t i = 0; i < granted.size(); ++i)
        said += (i == 0 ? ": " : ", ") + granted[i];
    return said;
}

Result<std::string> MarkSampleSworn(RequestContext& context, PlayerScope& player, const std::vector<std::string>& names)
{
    // The names are checked in a pass of their own, before the first save, so that an unknown last
    // name leaves the earlier ones unmarked.
    for (const std::string& name : names)
        if (!player.Find(name))
            return MakeError("the player has no general " + name);
    for (const std::string& name : names)
    {
        auto row = LoadSworn(context.database, player, name, context.now);
        if (!row)
            return row.error();
        row->sworn = true;
        if (auto saved = SaveSworn(context.database, player, *row); !saved)
            return saved.error();
    }
    std::string said = "marked " + std::to_string(names.size()) + " generals sworn";
    for (std::size_t i = 0; i < names.size(); ++i)
        said += (i == 0 ? ": " : ", ") + names[i];
    return said;
}

Result<std::string> MarkSampleCourting(RequestContext& context, PlayerScope& player,
                                       const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (!player.Find(name))
            return MakeError("the player has no general " + name);
    for (const std::string& name : names)
    {
        // Built afresh instead of loaded, so that no level or experience of an earlier relation is
        // carried into the courtship.
        SwornRow row;
        row.general = name;
        row.sworn = false;
        if (auto saved = SaveSworn(context.database, player, row); !saved)
            return saved.error();
    }
    std::string said = "courting " + std::to_string(names.size()) + " generals";
    for (std::size_t i = 0; i < names.size(); ++i)
        said += (i == 0 ? ": " : ", ") + names[i];
    return said;
}

Result<std::string> SetSampleSwornLevel(RequestContext& context, PlayerScope& player, int32_t level)
{
    if (level < 1 || level > sworn_rules::MaxLevel)
        return MakeError("no relation level " + std::to_string(level));
    std::vector<std::string> raised;
    for (const GeneralRecord& general : player.state.generals)
    {
        auto sworn = StoredSworn(context.database, player, general.name);
        if (!sworn)
            return sworn.error();
        // Here sworn itself tells whether the read worked and *sworn whether the general is sworn;
        // the others are passed over.
        if (!*sworn)
            continue;
        auto row = LoadSworn(context.database, player, general.name, context.now);
        if (!row)
            return row.error();
        row->level = level;
        // Experience gathered at the old level would otherwise count towards the one after the new
        // level.
        row->exp = 0;
        if (auto saved = SaveSworn(context.database, player, *row); !saved)
            return saved.error();
        raised.push_back(general.name);
    }
    if (raised.empty())
        return MakeError("the player has no sworn general");
    std::string said = "at relation level " + std::to_string(level);
    for (std::size_t i = 0; i < raised.size(); ++i)
        said += (i == 0 ? ": " : ", ") + raised[i];
    return said;
}

Result<std::string> SetSampleKillPoints(RequestContext& context, PlayerScope& player, int32_t points)
{
    if (points < 0 || points > MaxSampleKillPoints)
        return MakeError("no kill points " + std::to_string(points));
    auto growth = Growth::Of(player, context);
    if (!growth)
        return growth.error();
    for (const GeneralRecord& general : player.state.generals)
    {
        // Select picks the general that Set and Save then act on, as the key carries no name; each
        // general has to be saved before the next is selected.
        if (auto selected = growth->Select(context.database, general.name); !selected)
            return selected.error();
        growth->Set(GrowthRules::KillPointsKey, points);
        if (auto saved = growth->Save(context); !saved)
            return saved.error();
    }
    return std::to_string(points) + " kill points for each of " + std::to_string(player.state.generals.size()) +
           " generals";
}
} // namespace zev::devserver
