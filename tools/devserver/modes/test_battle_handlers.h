#pragma once

#include <filesystem>

namespace zev::devserver
{
class HandlerTable;

/// The battle test window's requests: "TestPVPVBattle" (two of the player's formations) and "TestPVEBattle"
/// (one formation against his generals with tuning coefficients) answer the level of the level folder's
/// "level_pvp.json". Every general named must be one the player owns; any other is refused with 923.
void RegisterTestBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
