#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev::devserver
{
class Database;
class HandlerTable;

/// The chat overlay's side of the friends: "chatInitInfo" (the caller's profile, legion, block list and
/// friends, and the lowest VIP level that may speak in the world and VIP channels), "FriendDetail" (the
/// profile of any stored player of the caller's zone, with his generals), "SingleApply" (an application
/// row; 0 once stored, 1 when the target is unknown, 2 to oneself) and "FriendBattle" (the duel level from
/// the level folder's "level_pvp.json", each side fielding its team's generals that the level holds a warrior for;
/// 923 for an unknown player); its "FriendDetail" answers the legion's members too.
/// The friend list itself: "CheckFriends" (the friends in the order they were made, the cap, waiting
/// applications), the power gifts "SingleGain", "GainAll", "SingleReward" and "RewardAll" (a friend may be given
/// power once a day of the request's clock; the gift waits until collected),
/// "DeleteFriend", the candidates "RefreshFriend", "SearchFriend" (by nickname or player id; status 3 for
/// nobody, 2 for oneself), "MultApply", and the answers "CheckApplies", "SingleAgree", "AgreeAll" and
/// "RefuseOnce" (one applicant named, or all of them for an empty message); an accepted application makes both
/// accounts friends.
void RegisterFriendHandlers(HandlerTable& table, std::filesystem::path levelFolder);

/// Makes the players `a` and `b` (player ids) of the zone friends, as an accepted application does; false, with
/// nothing stored, when either list is full.
[[nodiscard]] Result<bool> MakeFriendship(Database& database, const std::string& zone, const std::string& a,
                                          const std::string& b, int64_t now);

/// Stores an application of the player `from` to `to` (player ids) of the zone, as "SingleApply" does; one kept
/// already is left as it is.
[[nodiscard]] Result<void> StoreFriendApplication(Database& database, const std::string& zone, const std::string& from,
                                                  const std::string& to);
} // namespace zev::devserver
