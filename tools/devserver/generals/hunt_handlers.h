#pragma once

#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
/// The gold hunts. "DoHuntHorse" and "DoHuntSoul" act on the player's stored state: a one-hunt is free once a
/// day (the first one at once), otherwise each hunt costs gold (type 2 when short); the results come from fixed
/// pools in turn, counted per player, so a test knows what the next hunt brings. Horse hunts store fodder,
/// horses and horse pieces in the player's stock; soul hunts keep the souls they found and refuse (type 3) a hunt
/// whose souls would pass the bag's capacity (experience souls do not count). The free hunt's day runs on the
/// request's clock.
void RegisterHuntHandlers(HandlerTable& table);

/// The main data's hunt states from the store (prices, next best, free countdowns from `nowMs`, the request's
/// time). The souls found join the fight-soul bag, which the fight-soul part of the main data sends.
[[nodiscard]] Result<void> AddHuntMainData(Database& db, int64_t accountId, const std::string& zone,
                                           const PlayerState& state, ZevMainPBRespExt& ext, int64_t nowMs);

namespace HuntRules
{
constexpr int32_t HorseMoney = 30; // the prices of the main data
constexpr int32_t HorseTenMoney = 270;
constexpr int32_t SoulMoney = 20;
constexpr int32_t SoulTenMoney = 180;
constexpr int64_t FreeEveryMs = 24LL * 3600 * 1000;
constexpr int32_t BestEvery = 10;                 // every tenth hunt is a best one
constexpr int32_t SoulCapacity = souls::Capacity; // the fight-soul bag's room
constexpr int32_t HorseSoulNeed = 30;
constexpr int Success = 1;
constexpr int NoMoney = 2;
constexpr int Full = 3;
// Each naming form: fodder, a horse, a horse's pieces.
inline constexpr const char* HorsePool[] = {"forage_1", "horse_green", "horsesoul_red", "forage_1", "horse_blue"};
// With an experience soul and ids with and without a sub-type.
inline constexpr const char* SoulPool[] = {"fightsoul_1_2", "fightsoul_3_5_2", "fightsoul_6_1", "fightsoul_2_3",
                                           "fightsoul_7_6_1"};
} // namespace HuntRules
} // namespace zev::devserver
