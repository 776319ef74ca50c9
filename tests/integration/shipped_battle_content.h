#pragma once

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
} // namespace zev::testing
