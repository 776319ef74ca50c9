// The scripts of the special levels: dialogues that stop time, forced main-skill releases and waves on cue.
#include "battle/level/special_levels.h"

#include "battle/level/level_behaviour.h"
#include "battle/level/prologue_level.h"
#include "battle/level/special_levels_early.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/global_delegate.h"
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
// Runs the scripted levels: OpenBattle plays the opening that leads to the fight, and
// StartSpecDeamon starts one routine, DoSpecDeamon, which runs a step chosen by level.specId each
// frame while level.leveling holds. level.specPhase is the shared state: steps read it to see what
// is due and write it to move on, and releaseMainSkill changes it from outside. Steps that wait
// are started through ScriptStep under the script's name, so stopping that name ends them too.
// Units are kept as handles across a co_await and looked up again afterwards.
constexpr int32_t kAniStand = 7;
constexpr int32_t kAniBow = 100; // bound at level 4's battle start

// Null both for an index past the end and for a handle whose unit is gone, so callers need only
// one check.
Soldier* PlayerAt(const LevelBehaviour& level, std::size_t index)
{
    return index < level.player.size() ? level.player[index].Get() : nullptr;
}

// Level 3: guided releases of player units 1 and 0. A missing unit keeps the level in its phase.
Routine LevelThree(LevelBehaviour& level, bool& opened)
{
    // opened belongs to DoSpecDeamon, so the opening line shows once per run of the script. Phase
    // 1 is set only after the line has ended.
    if (level.specPhase == 0 && !opened)
    {
        opened = true;
        co_await WaitSeconds(1);
        Routine dialogue = level.DebuteInBattle("PVE_01_S_1", "", true);
        co_await dialogue;
        level.specPhase = 1;
        co_return;
    }
    // Phase 1 waits for unit 1 and phase 2 for unit 0. Other phases give 99 and end the step at
    // once, so the script has nothing left to do in phase 3.
    const std::size_t index = level.specPhase == 1 ? 1 : level.specPhase == 2 ? 0 : 99;
    if (index == 99)
        co_return;
    Soldier* unit = PlayerAt(level, index);
    // While the skill is not ready the step just returns, and DoSpecDeamon asks again on the next
    // frame.
    if (!unit || !skills::IsMainSkillReady(*unit))
        co_return;
    const Handle<Soldier> kept(*unit);
    Routine dialogue = level.DebuteInBattle(index == 1 ? "PVE_01_S_2" : "PVE_01_S_3", "", true);
    co_await dialogue;
    // The unit may be lost while the line is open. The phase below advances even then, or when the
    // release does not happen, so the line is not shown a second time.
    if (Soldier* released = kept.Get())
        skills::TryReleaseMainSkill(*released);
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
    // Either unit may have gone during the pause; without both the scene ends here, with no bow
    // and no line.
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
    // The end point is fixed now, 3 units up z from the hero, and does not follow the hero later.
    const Vector3 from = companion->transform().position();
    const Vector3 at = hero->transform().position();
    const Vector3 to{at.x, at.y, at.z + 3};
    // The companion faces along z toward the end point: from z 10 with the hero at z 4, the end is
    // z 7 and she faces -1. Equal z counts as +1, so the direction is never zero.
    companion->transform().SetRotation(Quaternion::LookRotation({0, 0, to.z >= from.z ? 1.0f : -1.0f}));
    hero->transform().SetRotation(Quaternion::LookRotation({0, 0, 1}));
    auto move = [companionH, from, to](float t)
    {
        if (Soldier* c = companionH.Get())
        {
            const Vector3 p = from + (to - from) * t;
            c->MoveTo({p.x, p.z}, p);
        }
    };
    // The run takes a quarter second per unit of distance, so 8 units take 2 s.
    RoutineHandle moving =
        ScriptStep(level, LocalUtils::Utils::TimeLerp01((to - from).magnitude() * 0.25f, false, move, false));
    co_await moving;
    hero = heroH.Get();
    companion = companionH.Get();
    if (!hero || !companion)
        co_return;
    const Vector3 look = hero->transform().position() - companion->transform().position();
    // On the same spot there is no direction to look in, so she keeps her rotation. Height is left
    // out to keep her upright.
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

bool SpecialLevels::OpenBattle(BattleCamera* cam)
{
    if (level.specId == 5)
    {
        if (cam)
            cam->Open(false);
        // The fight starts at once here, with or without a camera; in level 4 the camera's opening
        // starts it.
        level.DoStartBattle();
        return true;
    }
    if (level.specId == 4)
    {
        Soldier* wangyi = nullptr;
        // The search runs from the back, so the last listed match is taken.
        for (auto it = level.player.rbegin(); it != level.player.rend() && !wangyi; ++it)
            if (Soldier* s = it->Get(); s && s->gameObject().name.find("wangyi") != std::string::npos)
                wangyi = s;
        if (wangyi)
        {
            // The number must stay equal to kAniBow, which LevelFourWinScene plays.
            wangyi->BindAni(100, "job10_bow1", 0.15f);
            for (const Handle<Soldier>& h : level.activeEnemy)
                if (Soldier* e = h.Get())
                {
                    const Vector3 d = wangyi->transform().position() - e->transform().position();
                    if (Vector3(d.x, 0, d.z).sqrMagnitude() > 0)
                        e->transform().SetRotation(Quaternion::LookRotation({d.x, 0, d.z}));
                }
        }
        // The camera's opening starts the fight; without a camera nothing would.
        if (cam)
            cam->Open(false);
        else
            level.DoStartBattle();
        return true;
    }
    if (level.specId == 1)
    {
        if (cam)
            cam->Open(true);
        // The dialogue calls finished when it ends, which may be after the driver is gone, so it
        // holds a handle and fetches the camera anew.
        const Handle<LevelBehaviour> self(level);
        auto finished = [self]
        {
            if (LevelBehaviour* driver = self.Get())
                driver->DoStartBattle();
            if (BattleCamera* c = BattleCamera::instance())
                c->SetCamSeqWait(false);
        };
        GlobalDelegate::debate(Text("PVE_PROLOGUE_BEGIN"), {}, finished, Text(), true);
        return true;
    }
    return false;
}

void SpecialLevels::OnFightStarted()
{
    if (level.specId == 5)
        for (const Handle<Soldier>& h : level.activeEnemy)
            if (Soldier* e = h.Get())
            {
                e->HaltAndClearAllRoutines();
                e->StopAllCoroutines();
                if (CharacterController* controller = e->cc.Get())
                    controller->SetEnabled(false);
                e->gameObject().SetActive(false);
            }
}

void SpecialLevels::StartSpecDeamon()
{
    // Clearing both flags lets level 1's boss entrance and ending each start once in the new run.
    specDeamon.Stop();
    specScript.Stop();
    specBossStarted = false;
    specEndStarted = false;
    // A named start also stops the steps of an earlier script.
    specDeamon = level.StartRoutine(std::string(SpecScriptName), DoSpecDeamon());
}

Routine SpecialLevels::DoSpecDeamon()
{
    // The steps take these two by reference, so no step may outlive this routine; the shared name
    // sees to that. A restarted script begins with fresh ones.
    bool opened = false;
    LevelTwoScript levelTwo;
    while (level.leveling)
    {
        switch (level.specId)
        {
        case 3:
        {
            RoutineHandle step = ScriptStep(level, LevelThree(level, opened));
            co_await step;
        }
        break;
        case 5:
        {
            RoutineHandle step = ScriptStep(level, DoPrologueScript(level));
            co_await step;
        }
        break;
        case 1:
            LevelOneFrame(level);
            break;
        case 2:
        {
            RoutineHandle step = ScriptStep(level, LevelTwoStep(level, levelTwo));
            co_await step;
        }
        break;
        // Level 4 and ids without a script only have their enemy groups produce units.
        default:
            level.ProduceSoldier(level.enemyFlock, true);
            break;
        }
        // Waiting here even after a step that returned at once keeps the loop from spinning within
        // one frame.
        co_await NextFrame();
    }
}

void SpecialLevels::releaseMainSkill()
{
    // A second tap finds phase 8 and changes nothing.
    if (level.specId == 5 && level.specPhase == 7)
        level.specPhase = 8;
}

void SpecialLevels::StartPrologueLevel()
{
    if (const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB("spec5"))
        level.StartLocalLevel(info);
}
} // namespace zev
