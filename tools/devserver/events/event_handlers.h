#pragma once

#include "devserver/server/devserver_fwd.h"
#include "devserver/setup/game_setup.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
class FeatureServices;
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
/// The gift chains' waits are offered to the server's other parts (the main data) among its services.
void RegisterEventHandlers(HandlerTable& table, FeatureServices& services, GiftChainOptions chains = {});

/// The event states of the main data at `now` (ms), with what the player took of them; the chains as the server's
/// events offered them (null: none).
[[nodiscard]] Result<void> AddEventMainData(const GiftChainOptions* chains, Database& database, int64_t accountId,
                                            const std::string& zone, const PlayerState& state, ZevMainPBRespExt& ext,
                                            int64_t now);

/// The player's next new-role gift due at `now` (ms), its chain started when it was not; what was done, or why not
/// (the server's events offer no such gift, or every one was taken).
[[nodiscard]] Result<std::string> MakeCreateRoleGiftDue(RequestContext& context, int64_t accountId,
                                                        const std::string& zone);
} // namespace zev::devserver
