// The scripts of the special levels: dialogues that stop time, forced main-skill releases and waves on cue.
#include "battle/level/level_behaviour.h"
#include "battle/level/prologue_level.h"
#include "battle/level/special_levels_early.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/physics/character_controller.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle.h"

#include <string>

namespace zev
{
namespace
{
constexpr int32_t kAniStand = 7;
constexpr int32_t kAniBow = 100; // bound at level 4's battle start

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

Routine LevelFourWinScene(LevelBehaviour& level, Handle<Soldier> heroH, Handle<Soldier> companionH)
{
    if (Soldier* c = companionH.Get())
    {
        c->StopAll();
        c->Play(Soldier::Ani_prepare);
    }
    co_await WaitSeconds(1.5f);
    Soldier* hero = heroH.Get();
    Soldier* companion = companionH.Get();
    if (!hero || !companion)
        co_return;
    hero->StopAll();
    for (Soldier* s : {hero, companion})
        if (CharacterController* controller = s->cc.Get())
            controller->SetEnabled(false);
    hero->Play(kAniStand);
    companion->Play(Soldier::Ani_run);
    if (FXManager* fx = FXManager::instance())
        fx->HaltAll();
    const Vector3 from = companion->transform().position();
    const Vector3 at = hero->transform().position();
    const Vector3 to{at.x, at.y, at.z + 3};
    companion->transform().SetRotation(Quaternion::LookRotation({0, 0, to.z >= from.z ? 1.0f : -1.0f}));
    hero->transform().SetRotation(Quaternion::LookRotation({0, 0, 1}));
    auto move = [companionH, from, to](float t)
    {
        if (Soldier* c = companionH.Get())
        {
            const Vector3 p = from + (to - from) * t;
            c->transform().SetPosition(p);
            c->pos = {p.x, p.z};
        }
    };
    RoutineHandle moving =
        ScriptStep(level, LocalUtils::Utils::TimeLerp01((to - from).magnitude() * 0.25f, false, move, false));
    co_await moving;
    hero = heroH.Get();
    companion = companionH.Get();
    if (!hero || !companion)
        co_return;
    const Vector3 look = hero->transform().position() - companion->transform().position();
    if (look.x != 0 || look.z != 0)
        companion->transform().SetRotation(Quaternion::LookRotation({look.x, 0, look.z}));
    auto stand = [companionH]
    {
        if (Soldier* c = companionH.Get())
            c->Play(kAniStand);
    };
    companion->PlayAnimationOnce(kAniBow, {}, {}, stand);
    co_await WaitSeconds(1);
    Routine line = level.DebuteInBattle("PVE_01_01_OVER", "", false);
    co_await line;
}

void LevelBehaviour::StartSpecDeamon()
{
    specDeamon.Stop();
    specScript.Stop();
    specBossStarted = false;
    specEndStarted = false;
    // A named start also stops the steps of an earlier script.
    specDeamon = StartRoutine(std::string(SpecScriptName), DoSpecDeamon());
}

Routine LevelBehaviour::DoSpecDeamon()
{
    bool opened = false;
    LevelTwoScript levelTwo;
    while (leveling)
    {
        switch (specId)
        {
        case 3:
        {
            RoutineHandle step = ScriptStep(*this, LevelThree(*this, opened));
            co_await step;
        }
        break;
        case 5:
        {
            RoutineHandle step = ScriptStep(*this, DoPrologueScript(*this));
            co_await step;
        }
        break;
        case 1:
            LevelOneFrame(*this);
            break;
        case 2:
        {
            RoutineHandle step = ScriptStep(*this, LevelTwoStep(*this, levelTwo));
            co_await step;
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
