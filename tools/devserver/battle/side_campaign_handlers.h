#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevMainPBRespExt;
}

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerState;

/// The stamina that one fight or sweep of a biography stage costs.
inline constexpr int32_t BiographyStagePower = 6;

/// Biographies and activity PVE stages (three stages per general, each opened by the one before, three attempts a
/// day, one more bought for gold) and the general PVE battle end (exploration: explore_handlers.h). The attempts
/// and passes live in the server's database per account and zone.
void RegisterSideCampaignHandlers(HandlerTable& table);

/// The main data's biographies: one per general the player owns, with the stages as the database keeps them, and
/// the rule record's biography unlock level.
[[nodiscard]] Result<void> AddBiographyMainData(Database& database, int64_t accountId, const std::string& zone,
                                                const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
