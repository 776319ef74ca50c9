#pragma once

#include "core/text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UIManager;

/// What the cross-server and melee windows share: the automatic fight series the facade runs for them, the
/// real-time clock their countdowns read and their own 3D scene.
namespace pvp
{
/// Seconds of real time since the program started.
[[nodiscard]] double RealNow();
/// The whole seconds from `noted` to `now`, taken off: `noted` moves on by them and keeps the fraction.
[[nodiscard]] int64_t WholeSeconds(double& noted, double now);
/// The main city's scene hides and the window's own shows, by day.
void ShowSeasonScene(const Text& scene);

/// A series runs.
[[nodiscard]] bool InHostingFight();
/// The window manager's current window is the one named `name`.
[[nodiscard]] bool CurrentIs(const std::string& name);
/// The series has fought and is over (out of fights, or told to stop): its summary is due.
[[nodiscard]] bool HostingSummaryDue();
/// A refusal during a series: the warning whose button calls `stop`; an empty text calls it at once.
void ShowHostingTips(UIManager& window, const Text& text, const std::function<void()>& stop);
} // namespace pvp
} // namespace zev
