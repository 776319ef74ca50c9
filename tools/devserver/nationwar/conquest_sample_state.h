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
} // namespace zev::devserver
