// The scripts of the special levels: dialogues that stop time, forced main-skill releases and waves on cue.
#include "battle/level/level_behaviour.h"
#include "battle/level/prologue_level.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/time.h"
#include "protocol/messages/battle.h"

#include <string>

namespace zev
{
namespace
{
Soldier* PlayerAt(const LevelBehaviour& level, std::size_t index)
{
    return index < level.player.size() ? level.player[index].Get() : nullptr;
}

// Level 3: guided releases of player units 1 and 0. A missing unit keeps the level in its phase.
Routine LevelThree(LevelBehaviour& level, bool& opened)
{
    if (level.specPhase == 0 && !opened)
    {
        opened = true;
        co_await WaitSeconds(1);
        Routine dialogue = level.DebuteInBattle("PVE_01_S_1", "", true);
        co_await dialogue;
        level.specPhase = 1;
        co_return;
    }
    const std::size_t index = level.specPhase == 1 ? 1 : level.specPhase == 2 ? 0 : 99;
    if (index == 99)
        co_return;
    Soldier* unit = PlayerAt(level, index);
    if (!unit || !unit->IsMainSkillReady())
        co_return;
    const Handle<Soldier> kept(*unit);
    Routine dialogue = level.DebuteInBattle(index == 1 ? "PVE_01_S_2" : "PVE_01_S_3", "", true);
    co_await dialogue;
    if (Soldier* released = kept.Get())
        released->TryReleaseMainSkill();
    level.specPhase = index == 1 ? 2 : 3;
}
} // namespace

void LevelBehaviour::StartSpecDeamon()
{
    specDeamon.Stop();
    specDeamon = StartRoutine("DoSpecDeamon", DoSpecDeamon());
}

Routine LevelBehaviour::DoSpecDeamon()
{
    bool opened = false;
    bool missingLogged = false;
    while (leveling)
    {
        switch (specId)
        {
        case 3:
        {
            Routine step = LevelThree(*this, opened);
            co_await step;
        }
        break;
        case 5:
        {
            Routine prologue = DoPrologueScript(*this);
            co_await prologue;
        }
        break;
        case 1:
        case 2:
            if (!missingLogged)
            {
                missingLogged = true;
                Debuger::Log("special level " + std::to_string(specId) + ": no script; it runs as a plain battle",
                             LogLevel::Warning);
            }
            break;
        default:
            ProduceSoldier(enemyFlock, true);
            break;
        }
        co_await NextFrame();
    }
}

void LevelBehaviour::releaseMainSkill()
{
    if (specId == 5 && specPhase == 7)
        specPhase = 8;
}

void LevelBehaviour::StartPrologueLevel()
{
    if (const Ref<LevelInfo> level = LoadLevelFromPB("spec5"))
        StartLocalLevel(level);
}
} // namespace zev
