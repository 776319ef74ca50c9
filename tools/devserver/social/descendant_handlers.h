#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev::devserver
{
class Database;
class HandlerTable;
class ServerDoor;

/// The descendants of the calling player (social/descendant_state.h keeps them): "initChildInfo", "setChildName"
/// (a named newborn grows up in `growMs`), "ApprenticWujiang" (within the master's slots),
/// "MentoringDisciple" (a married apprentice), "TrainChild" (the book's price and a training count; stage 3 at
/// full progress), "BuyTrainTimes", "BuyChildPosCount" and "BuyMentorPos" (priced by the rule record's purchase
/// rows), "PublishMarriageInfo", "revokeChildInfo", "SearchMarriageObject", "SearchSpecificObject" and
/// "GetMarriage" (across accounts: both children reach stage 4, each the other's partner).
void RegisterDescendantHandlers(HandlerTable& table, int64_t growMs);

/// Test hook: a trained child (stage 3) of that sex and quality, offered for marriage for the longest time, for
/// the player of that account in his current zone; its id.
[[nodiscard]] Result<std::string> OfferTrainedChild(Database& db, int64_t accountId, int32_t sex, int32_t quality,
                                                    int64_t nowMs);

/// The marriage offers a test puts on the running server (which must be started).
class DescendantOffers final
{
public:
    explicit DescendantOffers(ServerDoor& door) : door(door) {}
    /// Gives the player of that account (made when new) in his current zone a trained descendant of that sex and
    /// quality, offered for marriage; its id.
    [[nodiscard]] Result<std::string> Offer(std::string_view account, int32_t sex, int32_t quality);

private:
    ServerDoor& door;
};
} // namespace zev::devserver
