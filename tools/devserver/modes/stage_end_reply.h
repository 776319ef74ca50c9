#pragma once

#include "devserver/server/player_scope.h"
#include "protocol/messages/battle.h"

#include <cstdint>

namespace zev::devserver
{
/// The end of a stage's battle as the stage modes answer it: the win, the silver won, the generals' kills and the
/// player's record after it.
[[nodiscard]] Ref<ZevBattleEndRespExt> EndReply(const PlayerScope& p, bool won, int32_t silver,
                                                const List<Ref<KillWuJiangItem>>& kills);
} // namespace zev::devserver
