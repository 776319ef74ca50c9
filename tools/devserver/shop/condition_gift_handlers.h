#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
/// One condition pack of the development server, with its tiers; each tier is bought as the recharge product of
/// its trade id (see PayProducts) and then claimed once with "getConditionalReward" and its item id.
inline constexpr const char* ConditionPackId = "cg_growth";
inline constexpr int64_t ConditionPackMs = 2LL * 24 * 3600 * 1000;

/// "getConditionalReward": a paid tier's rewards (gold and items in the player's stock), once; a tier not paid or
/// claimed already answers success false. Every reply carries the packs as they stand.
void RegisterConditionGiftHandlers(HandlerTable& table);

/// The packs go into the main data, their tiers' states read from table player_claims.
[[nodiscard]] Result<void> AddConditionGiftMainData(Database& database, int64_t accountId, const std::string& zone,
                                                    const PlayerState& state, ZevMainPBRespExt& ext);

/// The order check credited a product: when it is a tier's trade id, the tier becomes claimable.
[[nodiscard]] Result<void> MarkConditionTierPaid(Database& database, int64_t accountId, const std::string& zone,
                                                 int32_t productId);
} // namespace zev::devserver
