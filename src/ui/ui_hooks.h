#pragma once

namespace zev
{
/// Fills the hooks the shared windows of the window framework answer for the game data below them: the
/// toast of the pre-action checks, and the item display's clean-up and drop titles. Each hook finds its
/// window when called. Main thread only.
void InstallUiHooks();

/// Fills the hooks every window calls as it is tapped, shown or ended: the float hint and the go-to pointer
/// hidden, the HUD texts cleared, the interface sound played, a key's localized text. Each finds its view, the
/// audio or the texts when called and does nothing where there is none. Part of InstallUiHooks; a test that runs
/// windows without the program calls it to take the same road. Main thread only.
void InstallWindowViewHooks();
} // namespace zev
