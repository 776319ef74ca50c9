#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
/// The highest chat type a sample state sets; 0 is the sample's own (no chat window).
inline constexpr int32_t MaxSampleChatType = 6;

/// {"chatType": N}: the player's main data carries chat type N from now on (0: the sample's again). Kept as the
/// player's claim of kind "devSample", so that no table of the game's own changes.
[[nodiscard]] Result<std::string> SetSampleChatType(Database& database, int64_t accountId, const std::string& zone,
                                                    int32_t chatType);

/// The highest pay type a sample state sets; 0 is the sample's own (the platform's payment).
inline constexpr int32_t MaxSamplePayType = 4;

/// {"payType": N}: the player's main data carries pay type N from now on (0: the sample's again), kept as the chat
/// type is.
[[nodiscard]] Result<std::string> SetSamplePayType(Database& database, int64_t accountId, const std::string& zone,
                                                   int32_t payType);

/// {"reviewPay": true}: the player's main data carries the review payment flag from now on ({"reviewPay": false}: not
/// again), kept as the chat type is; the client then runs in review mode.
[[nodiscard]] Result<std::string> SetSampleReviewPay(Database& database, int64_t accountId, const std::string& zone,
                                                     bool on);

/// The highest level below which a sample state has a lost battle show recharge (the role's level cap).
inline constexpr int32_t MaxSampleRechargeOnLoss = 100;

/// {"rechargeOnLoss": LEVEL}: the main data's rules show recharge after a battle lost below LEVEL from now on, and the
/// first-recharge gift is taken, as its own claim would take it (a later claim is refused as a repeat).
[[nodiscard]] Result<std::string> SetSampleRechargeOnLoss(Database& database, int64_t accountId,
                                                          const std::string& zone, int32_t level);

/// Puts the chat type, the pay type and the review payment flag a sample state set into the main data (nothing when
/// none was set), the level of the recharge after a lost battle and the first-recharge gift as taken once its claim is
/// stored, marks sworn the details of the generals whose stored relation is sworn, and adds the generals' preview and
/// bond of a sample state.
[[nodiscard]] Result<void> AddSampleStateMainData(Database& database, int64_t accountId, const std::string& zone,
                                                  const PlayerState& state, ZevMainPBRespExt& ext);
/// A courtship under way shows its favour and the day's gifts in the general's detail, as his own detail does.
[[nodiscard]] Result<void> AddCourtshipMainData(Database& database, int64_t accountId, const std::string& zone,
                                                const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);
} // namespace zev::devserver
