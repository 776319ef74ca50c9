#pragma once

namespace zev
{
/// Points the unit hooks that the model code below the battle calls (UnitDelegate: weapons, plane shadows, the
/// special-effect names) at the stage's decorators. The effect player calls it when it wakes at start-up.
namespace StageHooks
{
void Fill();
} // namespace StageHooks
} // namespace zev
