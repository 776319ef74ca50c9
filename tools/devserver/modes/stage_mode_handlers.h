#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev::devserver
{
/// Qunxiong and hengsao: two chapters of three stages each, five fights a day per chapter, a stage opened by
/// passing the one before. A qunxiong stage is passed by a won battle and swept once passed; a hengsao stage
/// keeps the player's best kill count, which ranks the zone's players per stage, and is swept once fought. The
/// attempts, passes and kill counts live in the server's database per account and zone.
/// A chapter opens with the last stage of the one before passed; a stage's drops hold an id with a bracket.
/// "startHengSao" and "startQunXiong" answer the mode's level of the level folder ("level_endless.json",
/// "level_1_1.json").
void RegisterStageModeHandlers(HandlerTable& table, std::filesystem::path levelFolder = {});
/// The main data's hengsao and qunxiong parts from the stored attempts and stages.
[[nodiscard]] Result<void> AddStageModeMainData(Database& database, int64_t accountId, const std::string& zone,
                                                const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
