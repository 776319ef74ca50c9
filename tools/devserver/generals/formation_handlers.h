#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
/// "ChangeFormation" stores the player's main formation (his own generals only, at most five; the strategist
/// skills and the boss as sent) and answers it.
void RegisterFormationHandlers(HandlerTable& table);

/// Puts the stored main formation of the player, when he has one, into his main data reply.
[[nodiscard]] Result<void> ApplyStoredFormation(Database& database, int64_t accountId, const std::string& zone,
                                                ZevMainPBRespExt& ext);
} // namespace zev::devserver
