/*
 * Checks the names of sample generals and adds those the player lacks to his state, then saves it
 * and says which were added.
 */
#include "devserver/devstate/generals_sample_state.h"

#include "devserver/server/player_scope.h"
#include "devserver/store/player_store.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr std::string_view GeneralPrefix = "wujiang_";
constexpr std::size_t MaxGeneralNameBytes = 64;
// What a granted general brings besides its level: the sample server's ordinary starting general.
constexpr int32_t SampleStar = 2;
constexpr int32_t SampleFight = 2500;
} // namespace

bool IsSampleGeneralName(const std::string& name)
{
    // The prefix is 8 bytes long, so a name has 9 to 64 bytes and the bare prefix is refused.
    return name.size() > GeneralPrefix.size() && name.size() <= MaxGeneralNameBytes && name.starts_with(GeneralPrefix);
}

Result<std::string> GrantSampleGenerals(RequestContext& context, PlayerScope& player,
                                        const std::vector<std::string>& names)
{
    // Worked out before anything is added: generals of levels 12 and 30 give 30, and a player with
    // none gives 1.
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
    // The save runs even when no name was new; the reply then reads "granted 0 generals" with no
    // list.
    if (auto saved = player.Save(context); !saved)
        return saved.error();
    std::string said = "granted " + std::to_string(granted.size()) + " generals";
    for (std::size_t i = 0; i < granted.size(); ++i)
        said += (i == 0 ? ": " : ", ") + granted[i];
    return said;
}
} // namespace zev::devserver
