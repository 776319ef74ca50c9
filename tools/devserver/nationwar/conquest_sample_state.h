#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;

/// {"conquered": N}: every barrier of the conquest's states 1 to N passed for the player, so that those states are
/// fully conquered. The text says what was done.
[[nodiscard]] Result<std::string> SetSampleConquered(Database& db, int64_t accountId, const std::string& zone,
                                                     int32_t throughState);

/// {"conquestEarned": N}: states 1 to N conquered as "conquered" does, each having earned, at its level 1, the boom of
/// its next level and `ConquestSampleRevenue` of revenue to collect. The text says what was done.
inline constexpr int32_t ConquestSampleRevenue = 500;
[[nodiscard]] Result<std::string> SetSampleConquestEarned(Database& db, int64_t accountId, const std::string& zone,
                                                          int32_t throughState);
} // namespace zev::devserver
