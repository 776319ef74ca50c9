#pragma once

#include "engine/base/result.h"

#include <string>

namespace zev::devserver
{
struct PlayerScope;
struct RequestContext;

/// The sample player `name` (made as a neighbour is) has challenged the player's arena defence and won: a lost
/// defence in the player's fight records, not yet struck back. Each call adds one more.
[[nodiscard]] Result<std::string> RecordArenaAttack(RequestContext& context, const PlayerScope& player,
                                                    const std::string& name);
/// The sample player `name` has beaten the player's king defence with his three formations (one general each): a
/// lost defence in the player's king records, to win back. Each call adds one more.
[[nodiscard]] Result<std::string> RecordKingDefenceLost(RequestContext& context, const PlayerScope& player,
                                                        const std::string& name);
} // namespace zev::devserver
