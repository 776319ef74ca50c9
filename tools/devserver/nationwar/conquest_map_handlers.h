#pragma once

#include "core/ref.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevStateFull;
}

namespace zev::devserver
{
/// The conquest map: thirteen states of four cities, each city guarded by four barriers.
inline constexpr int32_t ConquestStates = 13;
inline constexpr int32_t ConquestCitiesPerState = 4;
inline constexpr int32_t ConquestBarriersPerCity = 4;
inline constexpr int32_t ConquestFightsPerDay = 10;
/// A state's next level takes its level × this much boom.
inline constexpr int32_t ConquestBoomPerLevel = 100;

/// A city's id is 10 × its state + its place (1 to 4); a barrier's is 10 × its city + its place.
[[nodiscard]] constexpr int32_t ConquestCityId(int32_t state, int32_t place)
{
    return state * 10 + place;
}
[[nodiscard]] constexpr int32_t ConquestBarrierId(int32_t city, int32_t place)
{
    return city * 10 + place;
}

/// "reqZlzyConfig" (replacing the escort helper's two-state sample), "reqZlzySummaryInfo" and
/// "reqZlzyCityBarriers", from each player's passes, state levels, boom, revenue and governors (tables
/// conquest_passes, conquest_states, conquest_governors). State 1 is open from the start; each later state opens
/// once every barrier of the states before it is passed. Difficulty 1, ten fights a day.
void RegisterConquestMapHandlers(HandlerTable& table);

/// A state's progress as "reqZlzySummaryInfo" lists it (the other conquest answers reply with it).
[[nodiscard]] Result<Ref<ZevStateFull>> ConquestStateFull(Database& database, int64_t accountId,
                                                          const std::string& zone, int32_t state);
/// How many states are open to the player.
[[nodiscard]] Result<int32_t> ConquestOpenStates(Database& database, int64_t accountId, const std::string& zone);

/// Marks every barrier of states 1 to `throughState` passed for the player (tests and tours start further on).
[[nodiscard]] Result<void> PassConquestBarriers(Database& database, int64_t accountId, const std::string& zone,
                                                int32_t throughState);
} // namespace zev::devserver
