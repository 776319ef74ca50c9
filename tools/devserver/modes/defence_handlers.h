#pragma once

#include <cstdint>
#include <filesystem>

namespace zev::devserver
{
class HandlerTable;

/// The city defence: three defenders per account and zone, raised with silver by 1, 10 or 100 levels at prices
/// growing with the level; idle silver for the time since the last collection (double on the first of a program
/// run); the defence battle ("level_def.json" of the level folder), whose win advances the stage and pays silver;
/// a ranking of the zone by stage. Levels, stage and collection time live in the server's database; the idle time
/// runs on the request's clock.
void RegisterDefenceHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
