#pragma once

#include "devserver/server/devserver_fwd.h"
#include "devserver/setup/game_setup.h"
#include "engine/base/result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zev
{
struct ConditionalRewardResp;
struct ZevConditionGiftReq;
} // namespace zev

namespace zev::devserver
{
/// Offers the tomorrow gift's options to the server's claim and main data (none offered: no gift).
void OfferTomorrowGift(FeatureServices& services, TomorrowGiftOptions options);

/// "getConditionalReward" for the tomorrow gift's item (the condition packs' handler hands on every other item):
/// pays its gold once its delay has run out; before that, or taken, no success and nothing paid (table
/// player_tomorrow_gifts).
[[nodiscard]] ReplyOf<ConditionalRewardResp> ClaimTomorrowGift(ZevConditionGiftReq& request, RequestContext& context);

/// {"tomorrowGiftDue": true}: the player's tomorrow gift (started now when he had none) is due at `now` (ms), as the
/// day after its offer; a gift taken stays taken. The text says what was done.
[[nodiscard]] Result<std::string> MakeTomorrowGiftDue(Database& database, int64_t accountId, const std::string& zone,
                                                      int64_t now);

/// The gift with the delay left at `now` (ms), among the main data's condition gifts; none without options.
[[nodiscard]] Result<void> AddTomorrowGiftMainData(const TomorrowGiftOptions* options, Database& database,
                                                   int64_t accountId, const std::string& zone, ZevMainPBRespExt& ext,
                                                   int64_t now);
} // namespace zev::devserver
