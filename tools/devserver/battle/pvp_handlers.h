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

/// The arena and the rankings. Every player of a zone holds one arena rank, given at the bottom on his first
/// visit; the ranks no player holds are held by stand-in opponents ("bot_" and the rank). Five fights a day, more
/// bought for gold; a won fight against a better rank swaps the two ranks and sends a rank mail. Ranks, fights,
/// the defence formation and the fight records live in the server's database per account and zone.
void RegisterPvpHandlers(HandlerTable& table);
/// The main data's arena record from the stored entry (a first sync gives the player his rank).
[[nodiscard]] Result<void> AddArenaMainData(Database& database, int64_t accountId, const std::string& zone,
                                            const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
