#pragma once

#include <cstdint>

/// The top bar's checks that the stage windows ask before they spend: power for a fight, gold for a purchase.
/// Without a top bar (a window opened on its own) nothing is refused.
namespace zev::stages
{
[[nodiscard]] bool CheckPower(int32_t needPower);
[[nodiscard]] bool CheckGold(int32_t needGold);
/// The top bar shows the player's new resources.
void UpdateTopBar();
} // namespace zev::stages
