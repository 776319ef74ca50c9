#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace zev
{
class Engine;
class RequestLog;

/// Enters the start window's current zone as a player would: ticks the agreement when it is not ticked, presses
/// enter-game and waits for the zone login and the window it leads to; prints the zone, its server and that
/// window. With a window manager the window really opens; without one (a boot without its game scene set-up) its
/// name is only noted, by the binding NoteZoneWindows made. Steps the engine at most maxFrames; nothing, with the reason on `err`, on a failure (a
/// refusal by its request's code, read from `requests`, which also says the side requests that failed). Main
/// thread.
[[nodiscard]] std::optional<std::string> EnterZoneThroughStartWindow(Engine& engine, RequestLog& requests,
                                                                     int maxFrames, std::FILE* out, std::FILE* err);

/// For a road without a window manager: binds the zone's window hooks to note the window they would open, which
/// EnterZoneThroughStartWindow then reads. Under the Engine of that road (its hooks end with it). Main thread.
void NoteZoneWindows();

/// Passes the open prologue as a player who skips it: once the prologue window has come to rest, presses its skip
/// button and waits for the naming window it leads to; prints both. False, with the reason on `err`, when the naming
/// window does not open within maxFrames. Main thread.
[[nodiscard]] bool SkipPrologueToNamingWindow(Engine& engine, int maxFrames, std::FILE* out, std::FILE* err);

/// Names the new role in the open naming window: takes the name it proposes (another random one while the server
/// says a name is taken, a last one made of `fallback`), confirms it and waits for the home window; prints the
/// name and the window. Only the naming's own answer refuses a name: a side request that fails meanwhile (the
/// opening main city's) is said and confirmed, as a player would. The role's name, or nothing with the reason on
/// `err`. Main thread.
[[nodiscard]] std::optional<std::string> NameRoleThroughNamingWindow(Engine& engine, RequestLog& requests,
                                                                     const std::string& fallback, int maxFrames,
                                                                     std::FILE* out, std::FILE* err);

/// Prints what the main city screen shows once its show has settled (panel, bars, popups), each line after
/// "zev: main city: " and escaped, after the side requests that failed; nothing when the screen is not open. Main
/// thread.
void ReportMainCity(Engine& engine, RequestLog& requests, int maxFrames, std::FILE* out);
} // namespace zev
