#pragma once

#include "core/list.h"
#include "core/text.h"

#include <functional>
#include <optional>
#include <vector>

namespace zev
{
class UIManager;

/// The teams an optimise sends, read when the player confirms; none when the window has nothing to send then.
using OptimizeTeams = std::function<std::optional<std::vector<List<Text>>>()>;

/// The optimise step of the formation windows: refused with "LockOptimize" below the unlock level; else the
/// "optimize_tips" alert, whose confirm has the facade optimise the teams and then runs `done`. The alert's
/// answer does nothing once `window` is gone.
void ConfirmOptimize(UIManager& window, OptimizeTeams teams, std::function<void()> done);
} // namespace zev
