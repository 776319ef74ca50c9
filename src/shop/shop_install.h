#pragma once

namespace zev
{
/// Fills the hooks the shop answers for the layers below: the purchase windows opened by name from the
/// current window, and the SDK bridge's purchase route. The program calls it once under its Engine.
void InstallShopHooks();
} // namespace zev
