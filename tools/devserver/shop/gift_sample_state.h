#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
/// Whether NAME is a card of {"cards": [NAME, ...]}: "month" or "lifetime".
[[nodiscard]] bool IsSampleCardName(std::string_view name);

/// {"cards": [NAME, ...]}: each card bought as a credited recharge buys it on the server day of `nowMs` (a month
/// card's days added, its gift pack offered until it is taken), so that its gift buttons show.
[[nodiscard]] Result<std::string> BuySampleCards(Database& database, int64_t accountId, const std::string& zone,
                                                 const std::vector<std::string>& names, int64_t nowMs);

/// Whether NAME is an offer of {"offers": [NAME, ...]}: "huodong" (the main city's once-a-start activity popup),
/// "buyGift" (the daily buy gift's button), "leiJiLogin" (the accumulated-login gifts' button), "eatWatermelon" (the
/// free power claimed by its mini-game).
[[nodiscard]] bool IsSampleOfferName(std::string_view name);

/// {"offers": [NAME, ...]}: the main data flags those offers from now on, in place of the ones set before; []
/// flags none again. Kept as the player's claims of kind "devSample", so that no table of the game's own changes.
[[nodiscard]] Result<std::string> SetSampleOffers(Database& database, int64_t accountId, const std::string& zone,
                                                  const std::vector<std::string>& names);

/// Flags in the main data the offers a sample state set (nothing when none was set).
[[nodiscard]] Result<void> AddSampleOffersMainData(Database& database, int64_t accountId, const std::string& zone,
                                                   const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
