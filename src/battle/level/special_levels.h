#pragma once

#include "engine/routine.h"

namespace zev
{
class BattleCamera;
class LevelBehaviour;

/// The scripted special levels 1 to 5 on the driver: their openings at the battle start, the script routine
/// that runs beside the fight while the level is loaded, and level 1's boss entrance and end. Owned by the
/// driver and lives as long as it; main thread only.
class SpecialLevels final
{
public:
    explicit SpecialLevels(LevelBehaviour& level) : level(level) {}

    /// The opening of levels 1, 4 and 5 at the battle window's start action, which starts the fight when it
    /// ends; false (nothing done) for any other level.
    bool OpenBattle(BattleCamera* cam);
    /// Level 5's fight starts with its enemies halted and hidden.
    void OnFightStarted();
    /// Starts the script of a level with a special id, after stopping a previous one.
    void StartSpecDeamon();
    Routine DoSpecDeamon();
    /// The battle HUD's main-skill tap: the prologue's phase 7 moves to 8; otherwise nothing.
    void releaseMainSkill();
    /// Plays the first level of the local level file "spec5".
    void StartPrologueLevel();
    /// Level 1's routines, started once each by the death handling (special_levels_early.cpp).
    void OnLevelOneDeath();
    /// The win show, the player's generals lined up, then the boss and its line.
    Routine DoWaitBossZhangJiao();
    /// The boss wins, its last line, then message 126.
    Routine OnPrologueEnd();

    /// The running script of a special level; stopped when the battle state is cleared.
    RoutineHandle specDeamon;
    RoutineHandle specScript;
    bool specBossStarted = false;
    bool specEndStarted = false;

private:
    LevelBehaviour& level;
};
} // namespace zev
