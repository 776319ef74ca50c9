#pragma once

#include <filesystem>
#include <string>

// Test-only: what the program has beside the windows when a battle is fought on its real screens.

namespace zev
{
class Engine;
}

namespace zev::testing
{
/// The shipped configuration (with the loopback's login address), the graphics level, and the sample table root
/// with the shipped tables read through the object cache. A configuration that cannot be read fails the test.
void UseShippedTables();
/// The shipped tables, then the battle's start-up objects, camera and effects.
void UseShippedBattleContent(Engine& engine);
/// Undoes the table sources of UseShippedTables.
void DropShippedBattleContent();
/// The folder, holding the shipped first level with its general played by the named one: the shipped level
/// fields a general of its own, whom no line-up names. A level that cannot be read or written fails the test.
std::filesystem::path LevelFolderLedBy(const std::filesystem::path& folder, const std::string& general);
/// The folder, holding the shipped first level with its enemies made a hundred times as strong and as hardy, so that
/// a fight on it is lost on the program's own road. A level that cannot be read or written fails the test.
std::filesystem::path LevelFolderLostToStrongerEnemies(const std::filesystem::path& folder);
} // namespace zev::testing
