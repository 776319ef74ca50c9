#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev
{
struct FightSoulItem;
} // namespace zev

namespace zev::devserver
{
namespace souls
{
inline constexpr int32_t MaxLevel = 10;
/// The bag's room at every VIP level: experience stacks are not counted.
inline constexpr int32_t Capacity = 50;
/// The player levels that open positions 0 to 4.
inline constexpr int32_t UnlockLevels[5] = {1, 10, 20, 30, 40};
} // namespace souls

/// The fight-soul requests on the player's bag and his generals' five positions, kept in the server's database:
/// "EquipFightSoul" (a swap puts the worn soul back), "UnloadFightSoul" (refused with a full bag),
/// "EatFightSoul", "EatFightSoulExp", "autoEatFightSoulExp", "EquipFightSoulOne" and "UnloadFightSoulOne".
/// A general wears at most one soul of each type. A new player's bag holds experience stacks and a soul of each
/// element.
void RegisterFightSoulHandlers(HandlerTable& table);
/// The main data's fight-soul part: the stored bag, the level cap, the unlock levels and the bag's room.
[[nodiscard]] Result<void> AddFightSoulMainData(Database& database, int64_t accountId, const std::string& zone,
                                                const PlayerState& state, ZevMainPBRespExt& ext);
/// How many souls the player's bag holds against its room (worn souls and experience stacks not counted).
[[nodiscard]] Result<int32_t> CountFightSouls(Database& database, int64_t accountId, const std::string& zone);
/// Souls gained (a hunt, a reward) put into the player's bag: `count` experience pieces join the stack of their
/// star; other souls come one by one at level 1. The bag's records of what changed, as a reply lists them.
[[nodiscard]] Result<List<Ref<FightSoulItem>>> AddFightSoulsToBag(Database& database, int64_t accountId,
                                                                  const std::string& zone, int32_t type, int32_t star,
                                                                  int32_t subType, int32_t count);
} // namespace zev::devserver
