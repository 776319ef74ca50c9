#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevMainPBRespExt;
}

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerState;

/// The timed events on the player's stored state: the look-for and hunt-soul gifts (one step reached, one
/// not), the call-out, online and role-creation gifts and free power, each taken once, and cai-shen and
/// ju-bao-pen, a ladder of three draws each paying its gold and winning its own, recorded one by one (table
/// player_claims); the roulette and the dice board on
/// table player_boards, drawn from fixed tables with a generator seeded by the player and his throws (the
/// roulette's free spin and cell renewal follow the days of `clock`, in ms; the system clock when empty); and the
/// gift codes of table gift_codes, each paying its gold once and then answering status 3.
/// The timed gifts (look-for, hunt-soul, pay, pay-day, daily-pay, cai-shen, ju-bao-pen) run in the week of
/// `giftClock` (ms; the system clock when empty).
void RegisterEventHandlers(HandlerTable& table, std::function<int64_t()> clock = {},
                           std::function<int64_t()> giftClock = {});

/// The event states of the main data, with what the player took of them.
[[nodiscard]] Result<void> AddEventMainData(Database& database, int64_t accountId, const std::string& zone,
                                            const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
