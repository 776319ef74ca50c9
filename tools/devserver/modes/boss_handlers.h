#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev::devserver
{
/// The xianren, demon-king and limit-boss modes: always open here, three fights a day each, the damage of every
/// fight added to the player's total, which ranks the zone's players; silver for the damage dealt; attack and
/// life buffs bought for gold up to their limit; the xianren stages swept by level once the player's level
/// unlocks them. Attempts, damage and buffs live in the server's database per account, zone and mode.
void RegisterBossHandlers(HandlerTable& table);
/// The boss battles' starts "startXianRen" and "startMoWang": refused with code 930 without an attempt left or
/// outside the fight window, else the boss level of the folder's "level_worldboss.json"; "startLimitBoss" the same
/// outside an open slot, with the folder's "level_limitboss.json".
void RegisterBossStartHandlers(HandlerTable& table, std::filesystem::path levelFolder);
/// The main data's xianren, demon-king and limit-boss records and the two rank-reward tables from the stored state.
[[nodiscard]] Result<void> AddBossMainData(Database& database, int64_t accountId, const std::string& zone,
                                           const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
