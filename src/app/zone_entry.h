#pragma once

#include <cstdio>

namespace zev
{
class Engine;

/// Enters the start window's current zone as a player would: ticks the agreement when it is not ticked, presses
/// enter-game and waits for the zone login; prints the zone, its server and the window it leads to. Steps the
/// engine at most maxFrames; false with the reason on `err`. Main thread.
[[nodiscard]] bool EnterZoneThroughStartWindow(Engine& engine, int maxFrames, std::FILE* out, std::FILE* err);
} // namespace zev
