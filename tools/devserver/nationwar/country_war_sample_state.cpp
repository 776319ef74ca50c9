/*
 * Stores a one-hour personal event for the player, then holds his main war team in it. Either
 * step's error is returned at once, so the success text means both went through.
 */
#include "devserver/nationwar/country_war_sample_state.h"

#include "devserver/nationwar/nation_war_handlers.h"

namespace zev::devserver
{
namespace
{
constexpr int32_t SampleEventId = 1;
constexpr int32_t SampleEventFrom = 1;
constexpr int32_t SampleEventTo = 2;
// One hour: an event set at 5'000'000 runs until 8'600'000.
constexpr int64_t SampleEventMs = 3'600'000;
constexpr const char* MainTeam = "0";
} // namespace

Result<std::string> SetSampleWarEncounter(Database& db, int64_t accountId, const std::string& zone, int64_t nowMs)
{
    if (auto set = SetCountryWarPersonEvent(db, accountId, zone, SampleEventId, SampleEventFrom, SampleEventTo, nowMs,
                                            SampleEventMs);
        !set)
        return set.error();
    if (auto held = HoldCountryWarTeam(db, accountId, zone, MainTeam); !held)
        return held.error();
    return std::string("bandits hold the war team \"0\" for an hour");
}
} // namespace zev::devserver
