#pragma once

#include <filesystem>

namespace zev::devserver
{
class HandlerTable;

/// The chat overlay's side of the friends: "chatInitInfo" (the caller's profile, legion, block list and
/// friends, and the lowest VIP level that may speak in the world and VIP channels), "FriendDetail" (the
/// profile of any stored player of the caller's zone, with his generals), "SingleApply" (an application
/// row; 0 once stored, 1 when the target is unknown, 2 to oneself) and "FriendBattle" (the duel level from
/// the level folder's "level_pvp.json"; 923 for an unknown player). Registered after the legion's handlers:
/// its "FriendDetail" answers the legion's members too.
void RegisterFriendHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
