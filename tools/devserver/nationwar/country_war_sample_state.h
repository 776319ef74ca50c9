#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;

/// {"warEncounter": true}: the player's personal event (bandits on the road between the first two war cities) for
/// an hour from `nowMs`, holding his main war team in its encounter. The text says what was done.
[[nodiscard]] Result<std::string> SetSampleWarEncounter(Database& db, int64_t accountId, const std::string& zone,
                                                        int64_t nowMs);
} // namespace zev::devserver
