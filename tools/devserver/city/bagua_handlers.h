#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerScope;

/// The ba-gua board: nine slots per account and zone (the centre is type 8) with levels and experience, raised with
/// the potions of the stock (the trigrams' potion for types 0-7, the centre's for 8); a trigram may not rise more
/// than the margin above the centre, no slot above the maximum. Statuses: 1 the slot rose, 0 experience only,
/// 2 at the maximum, 3 above the margin, 4 no potion of its kind. A board the zone has not seen starts with ten
/// potions of each kind.
void RegisterBaGuaHandlers(HandlerTable& table);

/// The most potions of each kind a sample state gives at once.
inline constexpr int32_t MaxSampleTrigramPotions = 99;
/// {"trigramPotions": N}: N more potions of each kind in the player's stock, the board opened first (with its
/// starting potions), so that the bag the main data brings holds them all.
[[nodiscard]] Result<std::string> GiveSampleTrigramPotions(Database& database, const PlayerScope& player,
                                                           int32_t count);
} // namespace zev::devserver
