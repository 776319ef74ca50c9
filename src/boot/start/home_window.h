#pragma once

#include "core/text.h"

namespace zev
{
/// The window a role enters the game with, and its before-3D switch.
struct HomeWindow
{
    Text name;
    bool before3D = false;
};

/// A test build that hides payments, on a test zone (a database name holding "-").
[[nodiscard]] bool IsConfiguredHome(const Text& zoneDbName);

/// The main city ("ui_win_main", switch off), except in a test build that hides payments on a test zone (a
/// database name holding "-"): the configured "mainWindow" with "mainWindowBefore3d".
[[nodiscard]] HomeWindow HomeWindowFor(const Text& zoneDbName);

/// Makes the window the window manager's new home, replacing the whole stack (through ZoneHooks::resetMain,
/// which the boot binds to the window manager).
void GoHome(const HomeWindow& home);
} // namespace zev
