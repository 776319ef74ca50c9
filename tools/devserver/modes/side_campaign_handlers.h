#pragma once

#include "devserver/server/devserver_fwd.h"
#include "devserver/setup/game_setup.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev::devserver
{
/// The stamina that one fight or sweep of a biography stage costs.
inline constexpr int32_t BiographyStagePower = 6;

/// The item that pays for an activity PVE attempt once the shared attempts are used.
inline constexpr const char* ActivityTicket = "item_activitypve_ticket";

/// Biographies and activity PVE stages (three stages per general, each opened by the one before, three attempts a
/// day, one more bought for gold) and the general PVE battle end (exploration: explore_handlers.h). The attempts
/// and passes live in the server's database per account and zone. The activity features three generals; its
/// stages also need the player's level and one of the attempts all stages share, or a ticket once those are
/// used; `leaveMs` is the time left it reports.
/// The activity PVE's option, for tests: its time left, in milliseconds, as "ActivityPveDetail" reports it.
struct ActivityPveOptions
{
    int64_t leaveMs = DefaultActivityLeaveMs;
};

void RegisterSideCampaignHandlers(HandlerTable& table, int64_t leaveMs = DefaultActivityLeaveMs);
/// "ActivityPveBattle": the stage's checks, then the level folder's first level.
void RegisterActivityPveStartHandler(HandlerTable& table, std::filesystem::path levelFolder);

/// The main data's biographies: one per general the player owns, with the stages as the database keeps them, the
/// rule record's biography unlock level, and the weekly activity PVE open.
[[nodiscard]] Result<void> AddBiographyMainData(Database& database, int64_t accountId, const std::string& zone,
                                                const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
