#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace zev
{
class Engine;

/// Enters the start window's current zone as a player would: ticks the agreement when it is not ticked, presses
/// enter-game and waits for the zone login and the window it leads to; prints the zone, its server and that
/// window. With a window manager the window really opens; without one (a boot without its game scene set-up) its
/// name is only taken. Steps the engine at most maxFrames; nothing, with the reason on `err`, on a failure.
/// Main thread.
[[nodiscard]] std::optional<std::string> EnterZoneThroughStartWindow(Engine& engine, int maxFrames, std::FILE* out,
                                                                     std::FILE* err);

/// Names the new role in the open naming window: takes the name it proposes (another random one while the server
/// says a name is taken, a last one made of `fallback`), confirms it and waits for the home window; prints the
/// name and the window. The role's name, or nothing with the reason on `err`. Main thread.
[[nodiscard]] std::optional<std::string> NameRoleThroughNamingWindow(Engine& engine, const std::string& fallback,
                                                                     int maxFrames, std::FILE* out, std::FILE* err);

/// Prints what the main city screen shows once its show has settled (panel, bars, popups), each line after
/// "zev: main city: "; nothing when the screen is not open. Main thread.
void ReportMainCity(Engine& engine, int maxFrames, std::FILE* out);
} // namespace zev
