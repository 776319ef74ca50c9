#pragma once

namespace zev
{
/// Fills the hooks the boot layer answers for the layers below it: the level, skill-show and unit files read
/// through the resource layer's table loader, and the update view's review flag from the SDK bridge. Main
/// thread only.
void InstallBootHooks();

/// Of those, the ones entering a zone opens windows by: the role window over the start window and the new home
/// window, both through the window manager (for a test that walks that road without the rest).
void InstallZoneWindowHooks();
} // namespace zev
