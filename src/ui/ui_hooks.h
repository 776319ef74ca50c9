#pragma once

namespace zev
{
/// Fills the hooks the shared windows of the window framework answer for the game data below them: the
/// toast of the pre-action checks, and the item display's clean-up and drop titles. Each hook finds its
/// window when called. Main thread only.
void InstallUiHooks();
} // namespace zev
