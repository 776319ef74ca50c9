#pragma once

#include "core/text.h"

namespace zev
{
class PlayerState;
struct CountryWarCountry;
struct CountryWarReport;
struct ZevHuBaoItem;

// Readings of war records that need what only the game data has: localized texts and the player's record.

/// `CountryWarCountry::CountryName`: the localized "CountryWar_Country" + `countryId`; `countryName` is not used.
[[nodiscard]] Text CountryName(const CountryWarCountry& country);

/// `CountryWarReport::AlliedCountryName`: the localized "CountryWar_Country" + `alliedCountry`.
[[nodiscard]] Text AlliedCountryName(const CountryWarReport& report);

/// `ZevHuBaoItem::IsLocked`: the player's VIP level is below the slot's; without a player record every slot that
/// asks for a VIP level is locked.
[[nodiscard]] bool IsLocked(const ZevHuBaoItem& item, const PlayerState& state);
} // namespace zev
