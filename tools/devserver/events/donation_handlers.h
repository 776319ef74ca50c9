#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;
struct HandlerReply;
struct RequestContext;

/// The straw-boat donation event of each zone, on tables donation_totals (the zone's common total) and
/// donation_donors (each player's own): "arrowByGrasShipInit", "arrowByGrasShipDonate" (every held donatable item
/// leaves the stock and adds its points), "arrowByGrasShipActivityReward" (each of the four boxes once per player,
/// table player_claims). The player is always the session's, never a name the request carries. With `running`
/// false the event is over: the init says so and donations and claims answer status 1.
void RegisterDonationHandlers(HandlerTable& table, bool running);

/// The ladder rank type of the straw-boat event's donors.
inline constexpr int32_t CaoChuanJieJianRankType = 13;
/// "LoadLadder" of a donation event: the zone's donors by their totals, at most `count` of them.
[[nodiscard]] HandlerReply DonationLadder(int32_t rankType, int32_t count, RequestContext& context);
} // namespace zev::devserver
