#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace zev::devserver
{
class HandlerTable;

/// The cross-server mode on one development server: three named teams of the player's own generals, five
/// challenges that come back one an hour, more bought for 10 gold, a cooldown of 600 s after each match (ended for
/// 20 gold), a season score with its official title, opponents from the other players of the mode or stand-ins of
/// zone "2" whose last teams are hidden by their rank, three-team matches on the folder's arena level
/// ("level_pvp.json"), fight records for both players with revenge on a lost defence, the reward tiers, a
/// last-season podium of three sample generals and the worship of each place once a day. The state lives in the
/// server's database per account and zone. It answers "getWorshipReward" and "InitCrossPVPFightRecord" for the
/// arena too. Its times are the request's clock.
/// The cross-server fight's option, for tests: the general fights of the opponents picked for a player, in
/// percent of their stored fights, by pick number.
struct CrossPvpOptions
{
    std::vector<int32_t> oppFightPercents;
};

/// The requests of the mode, with this server's option: the general fights of the opponents that "selectCrossPvpOpp"
/// picks for a player, in percent of their stored fights, by pick number (1 first; a pick past the list, or an empty
/// list, is left as stored).
void RegisterCrossPvpHandlers(HandlerTable& table, CrossPvpOptions options = {}, std::filesystem::path levelFolder = {});
} // namespace zev::devserver
