#pragma once

#include "devserver/server/player_scope.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev::devserver
{
class Database;

/// Whether the player took (kind, key) already, in table player_claims.
[[nodiscard]] Result<bool> EventClaimed(Database& database, const PlayerScope& player, std::string_view kind,
                                        const std::string& key);
[[nodiscard]] Result<bool> EventClaimed(Database& database, int64_t accountId, const std::string& zone,
                                        std::string_view kind, const std::string& key);
/// Takes (kind, key) for the player: true the first time, false once taken.
[[nodiscard]] Result<bool> TakeEventClaim(Database& database, const PlayerScope& player, std::string_view kind,
                                          const std::string& key);
} // namespace zev::devserver
