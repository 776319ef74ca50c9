#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
class Database;

/// {"carnival": [TYPE, ...]}: the player's carnival lists, in place of the sample's own activities, one activity of
/// each type named (`CarnivalFor`); [] lists the sample's own again. Kept as the player's claims of kind "devSample"
/// (as the sample state's other numbers are), so that no table of the game's own changes.
[[nodiscard]] Result<std::string> SetSampleCarnival(Database& database, int64_t accountId, const std::string& zone,
                                                    const std::vector<int32_t>& types);

/// The activity types a sample state chose for the player's carnival; none when it lists the sample's own.
[[nodiscard]] Result<std::vector<int32_t>> SampleCarnivalTypes(Database& database, int64_t accountId,
                                                               const std::string& zone);
} // namespace zev::devserver
