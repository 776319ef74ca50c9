#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
struct ZevMainPBRespExt;
}

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerState;

/// The new-role and online gifts: each a chain of gifts, the first due its wait after the player's first main data,
/// each later one its wait after the one before was taken, on the request's clock. The online wait runs whether
/// the player is online or not.
struct GiftChainOptions
{
    std::vector<int64_t> createRoleWaitsMs{10LL * 60 * 1000, 30LL * 60 * 1000, 60LL * 60 * 1000};
    std::vector<int64_t> onlineWaitsMs{5LL * 60 * 1000, 15LL * 60 * 1000, 30LL * 60 * 1000};
};

/// The timed events on the player's stored state: the look-for and hunt-soul gifts (one step reached, one
/// not), the call-out gift and free power, each taken once, and cai-shen and ju-bao-pen, a ladder of three draws
/// each paying its gold and winning its own, recorded one by one (table player_claims); the new-role and online
/// chains of `chains` (table player_gift_chains); the spend-gold gift, whose steps unlock with the gold spent on
/// the request's day (table player_spend_days) and are taken once a day; the roulette and the dice board on
/// table player_boards, drawn from fixed tables with a generator seeded by the player and his throws (the
/// roulette's free spin and cell renewal follow the request's days); and the
/// gift codes of table gift_codes, each paying its gold once and then answering status 3.
/// The timed gifts (look-for, hunt-soul, pay, pay-day, daily-pay, spend-gold, cai-shen, ju-bao-pen) run in the
/// request's week.
void RegisterEventHandlers(HandlerTable& table, GiftChainOptions chains = {});

/// The event states of the main data at `now` (ms), with what the player took of them.
[[nodiscard]] Result<void> AddEventMainData(Database& database, int64_t accountId, const std::string& zone,
                                            const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);
} // namespace zev::devserver
