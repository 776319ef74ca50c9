#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
/// The scrolling notices (table server_notices, kind "scroll") added within the last `windowMs` before
/// `nowMs`, oldest first; none when the table cannot be read (logged).
[[nodiscard]] std::vector<std::string> RecentScrollNotices(Database& database, int64_t nowMs, int64_t windowMs);

/// The player services: "getPlayerLevelUp" (the stored level, no extra reward), "getCenterNotice" (the
/// centre notices of table server_notices), "changeNickName" (the first rename free, later ones RenamePrice
/// gold; status 1 for a name another role holds, 2 for too little gold), "chooseChatHead" (an owned general's
/// head), "repassword" (the session's account only: the old digest must match, the new one is kept as the
/// login keeps it) and "playerFeedback" (filed under the session's player, whatever the request names).
void RegisterServicesHandlers(HandlerTable& table);

/// Puts the price of the player's next rename into the main data's player record.
[[nodiscard]] Result<void> AddServicesMainData(Database& database, int64_t accountId, const std::string& zone,
                                               const PlayerState& state, ZevMainPBRespExt& ext);

/// Gold of a rename after the first.
inline constexpr int32_t RenamePrice = 100;
} // namespace zev::devserver
