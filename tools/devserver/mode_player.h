#pragma once

#include "core/ref.h"
#include "devserver/player_store.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
struct ZevPlayerInfo;
} // namespace zev

namespace zev::devserver
{
class Database;
struct HandlerReply;
struct RequestContext;

/// The calling player of a challenge-mode or PVP request, with his stored state.
struct ModePlayer
{
    int64_t accountId = 0;
    std::string zone;
    PlayerState state;
};

/// The caller's stored state (a player the zone has not seen starts with the starter generals), after creating the
/// mode's tables from `schema`.
[[nodiscard]] Result<ModePlayer> LoadModePlayer(RequestContext& context, const char* schema);
[[nodiscard]] Result<void> SaveModePlayer(Database& db, const ModePlayer& p);
/// The player record a reply carries.
[[nodiscard]] Ref<ZevPlayerInfo> ModePlayerRecord(const ModePlayer& p);
/// Logs what went wrong and answers the generic server error.
[[nodiscard]] HandlerReply ModeFailure(std::string_view request, std::string_view what);
} // namespace zev::devserver
