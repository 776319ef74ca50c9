#pragma once

#include "core/ref.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct ZevZlzyFightLimit;
}

namespace zev::devserver
{
class Database;
class HandlerTable;

/// What a bought batch of conquest fights gives and costs, and how many batches a player may buy.
inline constexpr int32_t ConquestFightsPerPurchase = 5;
inline constexpr int32_t ConquestFightPurchaseGold = 50;
inline constexpr int32_t ConquestFightPurchases = 2;

/// The player's conquest fight allowance as stored (table conquest_fights): the daily fights plus the bought
/// ones, less those fought.
[[nodiscard]] Result<Ref<ZevZlzyFightLimit>> ConquestFightLimit(Database& database, int64_t accountId,
                                                                const std::string& zone);

/// "buyFightTimes" (five fights for the gold of `ConquestFightPurchaseGold`, at most twice; refused with 930
/// beyond and 928 without the gold) and the barrier battle start "reqZlzyBattleBegin": a barrier of an open
/// state, a fight spent, the level `level_1_1.json` of the folder (refused with 930 without a fight left).
void RegisterConquestBarrierHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
