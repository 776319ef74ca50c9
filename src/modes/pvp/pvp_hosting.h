#pragma once

#include "core/text.h"

#include <functional>
#include <string>

namespace zev
{
class UIManager;

/// What the cross-server and melee windows share around the automatic fight series the facade runs for them.
namespace pvp
{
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
