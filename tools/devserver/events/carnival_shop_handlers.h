#pragma once

#include "devserver/events/carnival_handlers.h"
#include "engine/base/result.h"

#include <memory>
#include <vector>

namespace zev
{
struct RightData;
}

namespace zev::devserver
{
class HandlerTable;
struct PlayerScope;
struct RequestContext;

/// The right-side records of the shop activities: the purchases' offers (types 14 to 17), the exchanges' rows (types
/// 11 and 13) and the bulletin's text (type 22), with the player's purchases from table player_claims.
[[nodiscard]] Result<void> AddCarnivalShopRecords(RequestContext& context, const PlayerScope& player,
                                                  const CarnivalActivity& activity, RightData& right);

/// "GetPlayerLimitTimeGift" (14), "GetPlayerLimitTimeDailyGift" (15), "GetLimitTimeZoneGift" (16) and
/// "GetLimitTimeZoneAccGift" (17) buy an offer and "GetDuiHuanGift" (11) and "GetAccDuiHuanGift" (13) exchange a
/// row: each once, for its gold (not
/// enough gold: no success, nothing taken), paying its silver into the stored player.
void RegisterCarnivalShopHandlers(HandlerTable& table, std::shared_ptr<const std::vector<CarnivalActivity>> activities);
} // namespace zev::devserver
