#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;

/// {"platformPays": true}: from now on the payment platform confirms each order of the player as soon as the client
/// hands it over (when the server signs it for the platform), as a player who pays on the platform's screen;
/// {"platformPays": false}: not again. The client's next order check credits the order (gold and VIP points), as
/// any paid order. Kept as the player's claim of kind "devSample", so that no table of the game's own changes.
[[nodiscard]] Result<std::string> SetSamplePlatformPays(Database& database, int64_t accountId,
                                                        const std::string& zone, bool on);
/// Whether a sample state has the platform confirm the player's orders.
[[nodiscard]] Result<bool> SamplePlatformPays(Database& database, int64_t accountId, const std::string& zone);
} // namespace zev::devserver
