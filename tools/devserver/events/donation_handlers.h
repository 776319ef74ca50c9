#pragma once

#include <cstdint>

namespace zev
{
struct ZevRankResp;
} // namespace zev

namespace zev::devserver
{
class HandlerTable;
struct HandlerReply;
template <class T> struct ReplyOf;
struct RequestContext;

/// The donation events of each zone (the straw boat, the snowman, the army), on tables donation_totals (the zone's
/// common total per event) and donation_donors (each player's own): the init ("arrowByGrasShipInit",
/// "SnowManInit", "allOfTheArmedForcesInit", replacing the main city's fixed answers), the donation
/// ("arrowByGrasShipDonate", "BuildSnowMan", "allOfTheArmedForcesDonate": every held donatable item leaves the
/// stock and adds its points) and the box claim ("arrowByGrasShipActivityReward", "RewardSnowMan",
/// "allOfTheArmedForcesActivityReward": each of the four boxes once per player, table player_claims). The player
/// is always the session's, never a name the request carries. With `running` false the events are over: the init
/// says so and donations and claims answer status 1.
void RegisterDonationHandlers(HandlerTable& table, bool running);

/// The ladder rank types of the events' donors.
inline constexpr int32_t CaoChuanJieJianRankType = 13;
inline constexpr int32_t DaYanSanJunRankType = 14;
inline constexpr int32_t SnowmanRankType = 15;
[[nodiscard]] bool IsDonationRankType(int32_t rankType);
/// "LoadLadder" of a donation event: the zone's donors by their totals, at most `count` of them.
[[nodiscard]] ReplyOf<ZevRankResp> DonationLadder(int32_t rankType, int32_t count, RequestContext& context);
} // namespace zev::devserver
