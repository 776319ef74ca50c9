#pragma once

#include "core/ref.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct ZevAlwaysAttackInfo;
}

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerState;

/// Always-attack and pass-the-gates, the modes whose generals carry their state from battle to battle.
/// Always-attack: five chapters, two runs a day; a run starts with its first battle, its team's health losses
/// and deaths carry over, and it ends with a loss, a fallen team, the last chapter or a restart; sweeps and
/// charges reach the best chapter at once. Pass-the-gates: a normal track of stages 1 to 10 and a hard one of
/// 1001 to 1010 (open once normal stage 6 is reached), each with its fallen generals, reset on request; one
/// daily reward. The runs and tracks live in the server's database per account and zone.
void RegisterRunModeHandlers(HandlerTable& table);
/// The always-attack record of the stored run, as the cache refresh carries it.
[[nodiscard]] Result<Ref<ZevAlwaysAttackInfo>> StoredAlwaysAttackInfo(Database& database, int64_t accountId,
                                                                      const std::string& zone,
                                                                      const PlayerState& state);
/// "GuoGuanBattle": the track's current stage only, answered with a level of the folder.
void RegisterGuoGuanStartHandler(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
