#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct ZevSysInfo;
} // namespace zev

namespace zev::devserver
{
/// The arena and the rankings. Every player of a zone holds one arena rank, given at the bottom on his first
/// visit; the ranks no player holds are held by stand-in opponents ("bot_" and the rank). Five fights a day, more
/// bought for gold; a won fight against a better rank swaps the two ranks and sends a rank mail. Ranks, fights,
/// the defence formation and the fight records live in the server's database per account and zone.
void RegisterPvpHandlers(HandlerTable& table);
/// "PVPBattle": the arena level (the folder's "level_pvp.json") for an opponent of the ladder, 930 without a
/// fight left and 923 for an unknown opponent or a pending cooldown; each fight starts a cooldown of 600 s, which
/// "PVPResetCD" ends for its price. The cooldown runs on the request's clock.
void RegisterPvpBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder);
/// The main data's arena record from the stored entry (a first sync gives the player his rank), its cooldown
/// counted from `nowMs`, the request's time.
[[nodiscard]] Result<void> AddArenaMainData(Database& database, int64_t accountId, const std::string& zone,
                                            const PlayerState& state, ZevMainPBRespExt& ext, int64_t nowMs);
/// The player's arena rank, given at the bottom of the ladder on the first ask (as his first visit gives it).
[[nodiscard]] Result<int32_t> ArenaRankOf(Database& database, int64_t accountId, const std::string& zone);
/// Spends `spent` of the day's five arena fights (none bought back), as that many fights would: the sample state
/// "arenaFightsSpent". Says what it set.
[[nodiscard]] Result<std::string> SpendArenaFights(Database& database, int64_t accountId, const std::string& zone,
                                                   int32_t spent);
/// The day's arena fights before any is bought.
inline constexpr int32_t ArenaDailyFights = 5;
/// The rule record's settings of the cross-server and melee automatic fight series: the level that shows them, how
/// much stronger than the player an opponent may be before a series refreshes it, and how long a refreshed one
/// is looked at first.
void AddFightSeriesRules(ZevSysInfo& rules);
} // namespace zev::devserver
