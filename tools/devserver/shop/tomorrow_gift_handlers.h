#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zev
{
struct ZevMainPBRespExt;
}

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerState;

/// The tomorrow gift: a gift that is no condition gift, claimable once its delay has run on the server's clock
/// (ms; the system clock when empty) from the player's first main data. Without a delay there is none.
struct TomorrowGiftOptions
{
    std::optional<int64_t> delayMs;
    std::function<int64_t()> clock;
};

/// "getConditionalReward" for the tomorrow gift's item: pays its gold once its delay has run out; before that,
/// or taken, no success and nothing paid (table player_tomorrow_gifts).
void RegisterTomorrowGiftHandlers(HandlerTable& table, TomorrowGiftOptions options);

/// The gift with the delay left, among the main data's condition gifts.
[[nodiscard]] Result<void> AddTomorrowGiftMainData(Database& database, int64_t accountId, const std::string& zone,
                                                   const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
