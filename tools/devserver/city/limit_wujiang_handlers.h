#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
/// The limited-general event's rules on the development server.
namespace LimitRules
{
inline constexpr const char* Featured = "wujiang_lvbu";  // the general the event features
inline constexpr const char* Token = "summon_limithero"; // pays one ten-draw instead of gold
constexpr int32_t OneGold = 280;
constexpr int32_t TenGold = 2500;
constexpr int32_t PointsPerDraw = 10;
constexpr int32_t FeaturedEvery = 10; // every tenth draw brings the featured general (his souls once owned)
constexpr int32_t SoulsWhenOwned = 10;
constexpr int32_t SilverPerDraw = 1000; // the other draws
inline constexpr int32_t Boxes[] = {100, 300, 600, 900, 1200, 1500};
constexpr int32_t SilverPerBoxPoint = 10; // a box holds its threshold times this in silver
constexpr int64_t FreeEveryMs = 24LL * 3600 * 1000;
} // namespace LimitRules

/// The limited-general event, kept per account and zone: "InitLimitWuJiang" answers the event state
/// (points, the six boxes, the ranking of the player alone, prices and the free one-draw's countdown);
/// "StartLimitWuJiang" draws once (free once a day, else gold) or ten times (a held token, else gold),
/// adding points; "RewardLimitWuJiang" opens a reached box once. Refusals answer success false and change
/// nothing. The week and the free draw's day run on the request's clock.
void RegisterLimitWuJiangHandlers(HandlerTable& table);

/// The main data's weekly activities: the limited-general event (activity 1) runs every week.
[[nodiscard]] Result<void> AddLimitWuJiangMainData(Database& db, int64_t accountId, const std::string& zone,
                                                   const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
