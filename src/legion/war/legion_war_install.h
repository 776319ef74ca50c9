#pragma once

namespace zev
{
/// Fills the hooks the guild war answers for the battle screens: the war window's refresh after a guild-war
/// battle and the target selection's reload. The program calls it once under its Engine.
void InstallLegionWarHooks();
} // namespace zev
