#pragma once

#include "engine/routine.h"

namespace zev
{
class LevelBehaviour;

/// The level's side of the prologue (special level 5): per frame it acts on the special phase, which the battle
/// camera's prologue script and the main-skill tap move on; it ends with message 126, once. Runs while the level
/// is loaded. A unit the script looks for and does not find is logged once and every step that needs it is
/// skipped, so the phases still reach their end. Main thread only.
Routine DoPrologueScript(LevelBehaviour& level);

/// Fills the level's and its camera's entries of PrologueHooks (the prologue window's battle step, its skip, and
/// the battle camera it opens and closes).
void BindPrologueHooks(LevelBehaviour& level);
} // namespace zev
