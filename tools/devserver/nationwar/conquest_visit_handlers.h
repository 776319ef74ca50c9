#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;
class HandlerTable;

/// The conquest visits of each player (tables conquest_visits and conquest_random_events).
/// Gold visits: ConquestGoldVisits a day at ConquestGoldVisitPrice gold, each granting a general the player lacks
/// (from a small pool) and fight souls. The patrol: idle (0) → under way (1) for 24 hours from one state to the
/// next for ConquestPatrolSilver silver → over (2) once its end has passed on the clock → collected (idle again,
/// starting from the state it reached). Two token kinds shorten it by 5 and 10 hours; gold ends it at once at
/// 200 gold a day left (never under 10). Random events: three a round, chests and questions at fixed places; a round
/// lasts ConquestEventRoundMs, a resolved event leaves the list until the next round.
inline constexpr int32_t ConquestGoldVisits = 5;
inline constexpr int32_t ConquestGoldVisitPrice = 100;
inline constexpr int32_t ConquestPatrolSilver = 5000;
inline constexpr int64_t ConquestPatrolMs = int64_t{24} * 3600 * 1000;
inline constexpr int64_t ConquestEventRoundMs = int64_t{10} * 60 * 1000;
inline constexpr const char* ConquestSmallToken = "xunfangling_5";
inline constexpr const char* ConquestLargeToken = "xunfangling_10";

/// "ZlzyPatrolAreaConfig", "ZlzyTianZiLookFor", "ZlzyLingDiLookForBegin", "ZlzyLingDiSpeed", "ZlzyLingDiLookForEnd",
/// "ZlzyRandomEvent", "ZlzyRandomEventtRewards" and "ZlzyRandomEventtQuestion" on the stored visits; they replace
/// the fixed answers registered before, on the request's clock.
void RegisterConquestVisitHandlers(HandlerTable& table);

/// Test and tool support: the player's patrol under way ends `leftMs` after `now`.
[[nodiscard]] Result<void> SetConquestPatrolLeft(Database& database, int64_t accountId, const std::string& zone,
                                                 int64_t now, int64_t leftMs);
} // namespace zev::devserver
