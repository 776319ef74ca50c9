#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zev::devserver
{
/// The escort on four stored slots per player (the fourth needs VIP 5) and the stored convoy choices (each
/// type at grades 0 to 2, for 2, 4 and 8 hours).
namespace escort
{
inline constexpr int32_t Slots = 4;
inline constexpr int32_t LockedSlotVip = 5;
inline constexpr int32_t MaxRobPower = 5;
inline constexpr int64_t RobPowerMs = 30 * 60 * 1000;
inline constexpr int64_t HourMs = 3600 * 1000;
inline constexpr int32_t SearchMoney = 1000;

/// The gold and goods a convoy of that type and grade brings.
[[nodiscard]] int32_t RewardGold(int32_t grade);
[[nodiscard]] int32_t RewardVal(int32_t type, int32_t grade);
} // namespace escort

/// The escort: "LoadHuBaoResp", "StartHuSong", "GetHuBaoReward", "HuBaoSearch", "HuBaoBattleEnd" and
/// "GetRobRecords":
/// a convoy starts on an idle, unlocked slot with owned generals that no convoy on the road or waiting carries,
/// arrives on the request's clock and pays its gold and goods once. Robbing
/// power regains a point every 30 minutes up to 5.
/// A search finds another player's convoy on the road (or the asked player's) for 1,000 silver and shows what a
/// robbery would take: a fifth of what the convoy still carries. A won robbery moves it to the robber; every
/// attempt becomes a record of the robbed player, revenged once he robs that robber back.
void RegisterEscortHandlers(HandlerTable& table);

/// "HuBaoBattle": the arena level ("level_pvp.json" of the folder) against a convoy on the road, for a point of
/// robbing power; refused without one or without such a convoy.
void RegisterEscortBattleHandler(HandlerTable& table, std::filesystem::path levelFolder);

/// A convoy of the first stored choice, guarded by `guard`, sent out at `now` (ms) by the account on its first idle
/// slot, as a sample state sends one for the player to find; refused when no slot is idle or no choice is stored.
[[nodiscard]] Result<void> SendSampleConvoy(Database& database, int64_t accountId, const std::string& zone,
                                            const std::string& guard, int64_t now);

/// The main data's escort state and convoy choices, from the stored slots and choices, at `now` (ms).
[[nodiscard]] Result<void> AddEscortMainData(Database& database, int64_t accountId, const std::string& zone,
                                             const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);
} // namespace zev::devserver
