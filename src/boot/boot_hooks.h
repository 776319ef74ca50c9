#pragma once

namespace zev
{
/// Fills the hooks the boot layer answers for the layers below it: the level, skill-show and unit files read
/// through the resource layer's table loader, and the update view's review flag from the SDK bridge. Main
/// thread only.
void InstallBootHooks();
} // namespace zev
