#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// The player services: "getPlayerLevelUp" (the stored level, no extra reward), "getCenterNotice" (the
/// centre notices of table server_notices), "changeNickName" (the first rename free, later ones RenamePrice
/// gold; status 1 for a name another role holds, 2 for too little gold), "chooseChatHead" (an owned general's
/// head), "repassword" (the session's account only: the old digest must match, the new one is kept as the
/// login keeps it) and "playerFeedback" (filed under the session's player, whatever the request names).
void RegisterServicesHandlers(HandlerTable& table);

/// Gold of a rename after the first.
inline constexpr int32_t RenamePrice = 100;
} // namespace zev::devserver
