#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;
class HandlerTable;

/// The nation war's entrance on the war store: "CountryWarSituation" (three countries with alliance and
/// protection, who holds each city, the latest log lines, the top player of each ranking type among the zone's
/// players, the phase countdowns, yesterday's report when asked, the final result once the war is over, and the
/// day's remaining likes with the players praised today), "CountryWarLike" (three likes a day; status 0 once per
/// praised player a day, 1 without likes left, 2 for a second praise, 3 for an unknown player) and
/// "CountryWarRank" (the zone's players of one country by ranking type, with the caller's own rank and value). Ranking
/// types: 1 level, 2 cities taken, 3 fight power; every entry's second value is the praise the player received. Times
/// run on the request's clock; a zone without stored phases has its war and fight open.
void RegisterWarSituationHandlers(HandlerTable& table);

/// The phase times of a zone's war, as absolute milliseconds on the server's clock.
struct CountryWarPhases
{
    int64_t startMs = 0;
    int64_t endMs = 0;
    int64_t fightStartMs = 0;
    int64_t fightEndMs = 0;
};

/// Test hook: the zone's war runs on these phase times.
[[nodiscard]] Result<void> SetCountryWarPhases(Database& db, const std::string& zone, const CountryWarPhases& phases);

inline constexpr int32_t CountryWarLikesPerDay = 3;
} // namespace zev::devserver
