#pragma once

namespace zev
{
class Engine;

/// The battle screen's reading of the pointer: in each frame's input phase, a finger held on a living unit's
/// body in the battle camera's view becomes that frame's tap command for the level. Registered once per Engine
/// by the program's composition; `zev simulate` has no pointer and reads none.
void ReadBattleTaps(Engine& engine);
} // namespace zev
