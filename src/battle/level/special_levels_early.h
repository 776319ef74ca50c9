#pragma once

// The scripts of special levels 1 and 2, and level 4's closing scene, as steps of the special-level routine
// (SpecialLevels, special_levels.h).

#include "engine/base/handle.h"
#include "engine/routine.h"

#include <string_view>

namespace zev
{
class LevelBehaviour;
class Soldier;

/// What level 2's script has done so far; lives as long as the routine.
struct LevelTwoScript
{
    bool opened = false;
    bool generalsOnlyShown = false;
    bool phaseTwoRun = false;
    bool phaseThreeRun = false;
    bool phaseFourRun = false;
    bool fewFlocksLogged = false;
    Handle<Soldier> companion;
};

/// The name of the script routine and of every routine it waits for: stopping the name stops them all, where
/// an awaited routine would outlive a stopped parent.
inline constexpr std::string_view SpecScriptName = "DoSpecDeamon";
/// Starts body beside the script under its name; the script waits for the handle.
RoutineHandle ScriptStep(LevelBehaviour& level, Routine body);

/// Level 4's closing scene of the victory show: the companion runs to the hero, bows and speaks her line.
Routine LevelFourWinScene(LevelBehaviour& level, Handle<Soldier> hero, Handle<Soldier> companion);

/// Level 1 in phase 0: the second enemy group places its next units; once it has nothing left it is dropped.
void LevelOneFrame(LevelBehaviour& level);
/// One frame of level 2's script by its phase; a dialogue or a pause suspends it.
Routine LevelTwoStep(LevelBehaviour& level, LevelTwoScript& script);
} // namespace zev
