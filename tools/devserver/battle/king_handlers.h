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

/// The king mode: three formations without a general in two of them, best-of-three battles against stand-in
/// opponents, three battles a day (more bought for gold), a rank that rises by one with each series won. The
/// formations, the rank and the battles used live in the server's database per account and zone.
void RegisterKingHandlers(HandlerTable& table);
/// The main data's king record: the stored formations and state.
[[nodiscard]] Result<void> AddKingMainData(Database& database, int64_t accountId, const std::string& zone,
                                           const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
