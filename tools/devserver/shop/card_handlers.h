#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
/// The paid cards and the growth fund on table player_cards, kept by the server day of the request's clock (days
/// counted in UTC). A paid recharge item of gift type 1 grants a month card (30 days more), type 5 the lifetime
/// card, each offering its gift pack (a card bought again while its pack is offered buys the pack); type 2 marks
/// the growth fund bought; the order checks answer the new states. "InitMonthCard", "GetMonthCard" (once a server
/// day while days are left), "InitLifeTimeCard" and "GetLifeTimeCard" (once a server day once bought) answer the
/// stored states, "GetMonthCardGift" and "GetLifeTimeCardGift" grant a bought pack once (its gold and the stock it
/// holds; refused with success false otherwise), and "RewardGrowthFund" pays a level's gold once from a bought
/// fund at the player's level.
void RegisterCardHandlers(HandlerTable& table);

/// Grants what a paid recharge item of that gift type grants (1 a month card, 5 the lifetime card, 2 the growth fund)
/// on the server day of `nowMs`, as a credited order does; other gift types grant nothing.
[[nodiscard]] Result<void> GrantPaidCard(Database& db, int64_t accountId, const std::string& zone, int32_t giftType,
                                         int64_t nowMs);

/// The day number of a clock reading in milliseconds.
[[nodiscard]] int64_t ServerDayOf(int64_t ms);

/// The main data's part of the cards on the server day of `nowMs` (as above): the card states, the recharge
/// rows, the fund and the VIP gifts and level gifts as the player took them. All of them or, when one cannot be
/// read, none.
[[nodiscard]] Result<void> AddCardMainData(Database& db, int64_t accountId, const std::string& zone, int64_t nowMs,
                                           ZevMainPBRespExt& ext);
} // namespace zev::devserver
