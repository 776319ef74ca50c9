#pragma once

namespace zev
{
/// Fills the buffs' unit hooks that the marching states own (a taunt's seek and its end, a pull's controller move,
/// the curve teleport's heading). Hooks already filled are kept. Called when a level wakes.
void BindMarchingBuffHooks();
} // namespace zev
