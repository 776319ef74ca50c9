#pragma once

#include "devserver/server/next_replies.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
struct ZevLoadTimeResp;
}

namespace zev::devserver
{
class HandlerTable;
struct PlayerState;

/// The time record of a player at a moment (milliseconds since the epoch): the daily refresh at the next
/// midnight, UTC.
[[nodiscard]] Ref<ZevLoadTimeResp> BuildTimeRecord(const PlayerState& state, const std::string& playerId,
                                                   int64_t nowMs);

/// "updataCache", "syncSysInfo" and "loadTime", from the player's stored state and the request's clock.
void RegisterFacadeHandlers(HandlerTable& table);
} // namespace zev::devserver
