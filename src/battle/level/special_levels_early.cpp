// Special levels 1 and 2: the boss after the first win show and the prologue's end; level 2's dialogues, forced
// releases and the companion who walks in in slow motion. A unit the script needs may be missing from the data:
// the steps that need it are logged and skipped, and the phases go on.
#include "battle/level/special_levels_early.h"

#include "battle/ai/soldier_states.h"
#include "battle/combat/soldier_dead.h"
#include "battle/flock/flock.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/special_levels.h"
#include "battle/level/victory_show.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "core/anim/frame_timing.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "protocol/messages/battle.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Plays the scripts of levels 1 and 2, both steered by level.specPhase. In level 1, LevelOneFrame
// feeds the waves each frame, and OnLevelOneDeath starts the boss entrance in phase 0 or the
// ending in phase 1. In level 2, LevelTwoStep picks the body for the current phase; the bodies
// show lines, force releases and move the phase on from 0 to 5. Flags in LevelTwoScript keep
// one-time parts from repeating. Loops over units that act on them mostly run on a copy of the
// list, and handles are looked up again after a wait.
constexpr int32_t kAniParry = 5;
constexpr float kCompanionIntensity = 3.3333333f;
constexpr float kCompanionWalkSeconds = 2.3333333f;
// The gap in y between the foremost player general and the nearest enemy general must be below
// this for the fronts to count as met.
constexpr float kFrontsMeet = 3;

void Warn(const std::string& what)
{
    Debuger::Log("special level: " + what, LogLevel::Warning);
}

// Gives a loop its own list. The level's list may change while the loop acts on units or is
// suspended, which would invalidate iterators into it.
std::vector<Handle<Soldier>> Copy(const std::vector<Handle<Soldier>>& list)
{
    return list;
}

/// Full charge and a release for every boss unit among the active enemies, in list order.
Routine ReleaseEnemyBosses(LevelBehaviour& level, float pause)
{
    // Units that vanish during a pause come back as null and are skipped; units added meanwhile
    // are not visited.
    for (const Handle<Soldier>& h : Copy(level.activeEnemy))
    {
        Soldier* s = h.Get();
        if (!s || !s->IsBoss())
            continue;
        skills::SetMainQ(*s, 100);
        skills::TryReleaseMainSkill(*s);
        // With 0 every boss releases in the same frame. With 0.1 three bosses take 0.3 s, because
        // the wait follows the last one too.
        if (pause > 0)
            co_await WaitSeconds(pause);
    }
}

Routine Dialogue(LevelBehaviour& level, const char* key)
{
    // The true makes the line hold time still while it is open; level 1's lines pass false and
    // leave it running.
    Routine shown = level.DebuteInBattle(key, "", true);
    co_await shown;
}

// Phase 0: the opening, then the first enemy group's waves; once they are spent the other group comes at once.
Routine LevelTwoPhaseZero(LevelBehaviour& level, LevelTwoScript& script)
{
    // The opening line takes up the whole first step, so the waves begin only on a later frame.
    if (!script.opened)
    {
        script.opened = true;
        Routine opening = Dialogue(level, "PVE_01_07_1");
        co_await opening;
        co_return;
    }
    LevelBehaviour::Flocks& flocks = level.enemyFlock;
    if (flocks.size() < 2 && !script.fewFlocksLogged)
    {
        script.fewFlocksLogged = true;
        Warn("level 2 expects two enemy groups, it has " + std::to_string(flocks.size()));
    }
    // With fewer groups the one left plays the waves.
    const std::size_t waves = flocks.size() >= 2 ? 1 : 0;
    // A true result means the group has more to send, so the phase stays 0 and the next frame asks
    // again. With one group, index 0 plays the waves; with none, the test fails and phase 1 comes
    // at once.
    if (flocks.size() > waves && flocks[waves]->PlaceSoldier(true))
        co_return;
    level.specPhase = 1;
    // Group 0 gets this single call and its result is ignored, since the list is emptied next.
    if (flocks.size() >= 2)
        flocks[0]->PlaceSoldier(true);
    flocks.clear();
}

// Phase 1: a line once only generals are left; when the fronts meet, the enemy generals release at once.
Routine LevelTwoPhaseOne(LevelBehaviour& level, LevelTwoScript& script)
{
    // Every active enemy is a general when both counts agree, for example 2 listed and 2 generals.
    if (!script.generalsOnlyShown &&
        static_cast<int32_t>(level.activeEnemy.size()) == level.GetActiveEnemyBossCnt(CampType::Red))
    {
        script.generalsOnlyShown = true;
        Routine shown = Dialogue(level, "PVE_01_07_2");
        co_await shown;
        // The phase may have changed while the line was open, and the rest belongs to phase 1
        // only.
        if (level.specPhase != 1)
            co_return;
    }
    Vector2 enemyMin, enemyMax, playerMin, playerMax;
    // If either side has no living general, the step tries again next frame. An enemy at y 2.5 and
    // a player general at y 0 have met; a gap of exactly 3 is still too wide.
    if (!level.GetMaxMinOfLiveWujiangEnemies(enemyMin, enemyMax) ||
        !level.GetMaxMinOfLiveWujiangPlayers(playerMin, playerMax) || std::abs(enemyMin.y - playerMax.y) >= kFrontsMeet)
        co_return;
    Routine met = Dialogue(level, "PVE_01_07_3");
    co_await met;
    RoutineHandle released = ScriptStep(level, ReleaseEnemyBosses(level, 0.1f));
    co_await released;
    // Here the player's generals lose their charge; in phase 3 it is the units that are not
    // generals.
    for (const Handle<Soldier>& h : Copy(level.player))
        if (Soldier* s = h.Get(); s && s->IsWujiang())
            skills::LoseHeart(*s);
    level.specPhase = 2;
}

Routine LevelTwoPhaseTwo(LevelBehaviour& level)
{
    // This phase runs on timing alone: 3 s, the line, 2 s, the releases. It moves on even when no
    // boss is left to release.
    co_await WaitSeconds(3);
    Routine shown = Dialogue(level, "PVE_01_07_4");
    co_await shown;
    co_await WaitSeconds(2);
    RoutineHandle released = ScriptStep(level, ReleaseEnemyBosses(level, 0));
    co_await released;
    level.specPhase = 3;
}

/// The player's warrior named with part, made a unit; null (logged) when the player has none.
Soldier* CreatePlayerWarrior(LevelBehaviour& level, const std::string& part)
{
    // The name is matched by part, so "sunshangxiang" finds "wujiang_sunshangxiang". The first
    // match decides: if no unit can be made of it, later entries are not tried.
    for (int32_t i = 0; i < static_cast<int32_t>(level.playerData.Count()); ++i)
        if (const Ref<WarriorData>& wd = level.playerData[i];
            wd && wd->warriorName.str().find(part) != std::string::npos)
        {
            Soldier* s = FlockBase::CreateSoldier(CampType::Red, *wd, Soldier::FightMode::Positive);
            if (!s)
                Warn("no unit could be made of " + wd->warriorName.str());
            return s;
        }
    Warn("no player warrior named with " + part);
    return nullptr;
}

// Phase 3: the companion walks in while time nearly stands, then joins with a full main skill.
Routine LevelTwoPhaseThree(LevelBehaviour& level, LevelTwoScript& script)
{
    co_await WaitSeconds(0.1f);
    Soldier* her = CreatePlayerWarrior(level, "sunshangxiang");
    if (!her)
    {
        // The phase still moves on, so the script does not stall. Time has not been slowed yet, so
        // nothing needs restoring.
        level.specPhase = 4;
        co_return;
    }
    const Handle<Soldier> kept(*her);
    script.companion = kept;
    looks::SetLocalIntensity(*her, kCompanionIntensity);
    Vector2 min, max;
    // These places serve when no player general is alive.
    Vector2 start{2, -5}, target{2, -3};
    if (level.GetMaxMinOfLiveWujiangPlayers(min, max))
    {
        // She starts 5 behind the rearmost general and stops 3 short of the foremost: generals at
        // y 0 and 4 give a walk from -5 to 1.
        start = {2, min.y - 5};
        target = {2, max.y - 3};
    }
    else
        Warn("level 2: no living player general to bring the companion to");
    her->gameObject().SetActive(true);
    life::Place(*her, start.x, start.y, {0, 1});
    for (const Handle<Soldier>& h : Copy(level.player))
        if (Soldier* s = h.Get(); s && !s->IsWujiang())
            skills::LoseHeart(*s);
    level.SetLastSlow(her);
    // Time is slowed before the line opens, so that it returns to the slow scale, not to full
    // speed, when the line closes.
    LocalUtils::ApplyTimeScale(LevelBehaviour::SLOW_SCALE);
    Routine shown = Dialogue(level, "PVE_01_07_5");
    co_await shown;
    // The factor offsets the slow time: at scale 0.02 it is 50. It needs a scale above zero, so
    // the line that stopped time must have closed first.
    if (Soldier* s = kept.Get())
        s->PlayAnimationOnce(kAniParry, {}, {}, {}, true, 1 / Time::timeScale());
    auto walk = [kept, start, target](float t)
    {
        if (Soldier* s = kept.Get())
        {
            const Vector2 p = start + (target - start) * t;
            life::Place(*s, p.x, p.y, {0, 1});
        }
    };
    // The true makes the walk count real time. In game time at scale 0.02 it would last about 117
    // s instead of 2.33 s.
    RoutineHandle walking = ScriptStep(level, LocalUtils::Utils::TimeLerp01(kCompanionWalkSeconds, true, walk, false));
    co_await walking;
    Soldier* joined = kept.Get();
    if (joined)
    {
        level.StartSoldier(*joined);
        skills::SetMainQ(*joined, 100);
    }
    // This runs even if she vanished during the walk, or the level would stay in slow motion.
    LocalUtils::ApplyTimeScale(1);
    if (joined)
    {
        skills::TryReleaseMainSkill(*joined);
        // She must go to the end of the list, because phase 4 acts only if she is the last player
        // unit.
        level.player.emplace_back(*joined);
    }
    level.specPhase = 4;
}

Routine LevelTwoPhaseFour(LevelBehaviour& level, LevelTwoScript& script)
{
    co_await WaitSeconds(1.5f);
    Routine shown = Dialogue(level, "PVE_01_07_6");
    co_await shown;
    RoutineHandle released = ScriptStep(level, ReleaseEnemyBosses(level, 0));
    co_await released;
    co_await WaitSeconds(0.6f);
    // The companion; without her the last player unit would be somebody else.
    Soldier* her = script.companion.Get();
    if (her && !level.player.empty() && level.player.back().Get() == her)
    {
        skills::SetMainQ(*her, 100);
        skills::TryReleaseMainSkill(*her);
    }
    level.specPhase = 5;
}
} // namespace

RoutineHandle ScriptStep(LevelBehaviour& level, Routine body)
{
    // Starting alongside leaves the routines already running under this name alone. A plain named
    // start would stop the script that is waiting for this step.
    return level.StartRoutineAlongside(std::string(SpecScriptName), std::move(body));
}

void LevelOneFrame(LevelBehaviour& level)
{
    LevelBehaviour::Flocks& flocks = level.enemyFlock;
    // Exactly two groups means the waves are still coming. Once group 1 is dropped the size is 1,
    // which OnLevelOneDeath takes as the sign that they are spent.
    if (level.specPhase != 0 || flocks.size() != 2)
        return;
    if (!flocks[1]->PlaceSoldier(true))
        flocks.erase(flocks.begin() + 1);
}

Routine LevelTwoStep(LevelBehaviour& level, LevelTwoScript& script)
{
    // The bodies of phases 0 and 1 run again each frame until they change the phase. Those of
    // phases 2 to 4 run straight through once, and their flags are set before the start.
    switch (level.specPhase)
    {
    case 0:
    {
        RoutineHandle step = ScriptStep(level, LevelTwoPhaseZero(level, script));
        co_await step;
    }
    break;
    case 1:
    {
        RoutineHandle step = ScriptStep(level, LevelTwoPhaseOne(level, script));
        co_await step;
    }
    break;
    case 2:
        if (!script.phaseTwoRun)
        {
            script.phaseTwoRun = true;
            RoutineHandle step = ScriptStep(level, LevelTwoPhaseTwo(level));
            co_await step;
        }
        break;
    case 3:
        if (!script.phaseThreeRun)
        {
            script.phaseThreeRun = true;
            RoutineHandle step = ScriptStep(level, LevelTwoPhaseThree(level, script));
            co_await step;
        }
        break;
    case 4:
        if (!script.phaseFourRun)
        {
            script.phaseFourRun = true;
            RoutineHandle step = ScriptStep(level, LevelTwoPhaseFour(level, script));
            co_await step;
        }
        break;
    default:
        break;
    }
}

void SpecialLevels::OnLevelOneDeath()
{
    // In phase 0 the loss of all player generals ends nothing. The flag keeps later deaths from
    // starting the ending again.
    if (level.specPhase == 1 && level.playerBossCnt <= 0 && !specEndStarted)
    {
        specEndStarted = true;
        specScript = level.StartRoutineAlongside(std::string(SpecScriptName), OnPrologueEnd());
    }
    else if (level.specPhase == 0 && level.activeEnemy.empty() && level.enemyFlock.size() == 1 && !specBossStarted)
    {
        // An empty field alone is not enough: while the wave group is still listed the size is 2
        // and more units may come. The one group left is the boss's.
        specBossStarted = true;
        specScript = level.StartRoutineAlongside(std::string(SpecScriptName), DoWaitBossZhangJiao());
    }
}

Routine SpecialLevels::DoWaitBossZhangJiao()
{
    {
        // The block keeps fx alive until the show it runs has ended.
        GameOverFX fx;
        RoutineHandle show = level.StartRoutine(fx.DoGameOverShowWin());
        co_await show;
    }
    // Units that are gone count as finished, and so does an empty list, so the wait cannot hang on
    // a lost unit.
    auto skillsOver = [this]
    {
        for (const Handle<Soldier>& h : level.player)
            if (const Soldier* s = h.Get(); s && skills::IsMainSkillRunning(*s))
                return false;
        return true;
    };
    co_await WaitUntil(skillsOver);
    if (BattleCamera* cam = BattleCamera::instance())
        cam->StopSpecialEffect();
    level.highlight.Clear();
    FXManager* fx = FXManager::instance();
    if (fx)
        fx->HaltAll();
    LevelSurroundings::ClearHudTexts();
    struct Spot
    {
        std::size_t index;
        Vector2 pos;
    };
    // Unit 1 stands in the middle of the front row at y 41 with units 0 and 2 beside it; units 3
    // and 4 stand behind at y 38.
    static constexpr Spot spots[] = {{1, {0, 41}}, {0, {-3, 41}}, {2, {3, 41}}, {3, {-1.25f, 38}}, {4, {1.25f, 38}}};
    for (const Spot& spot : spots)
    {
        if (spot.index >= level.player.size() || !level.player[spot.index].Get())
        {
            Warn("level 1 has no player unit " + std::to_string(spot.index) + " to place");
            continue;
        }
        life::Place(*level.player[spot.index].Get(), spot.pos.x, spot.pos.y, {0, 1});
    }
    for (const Handle<Soldier>& h : Copy(level.player))
        if (Soldier* s = h.Get())
        {
            // Sight stays at 1 during the boss's entrance. The last loop sets 12 for every unit,
            // whatever it had before.
            s->visionRange = 1;
            ai::Prepare(*s);
        }
    // From here on LevelOneFrame does nothing, and the death of the last player general leads to
    // the ending.
    level.specPhase = 1;
    if (fx)
        fx->PlayWorld("fx_scene_dlzd_JY2_nlq", Vector3{0, 0, 0}, nullptr, nullptr);
    co_await WaitSeconds(1.5f);

    LevelSurroundings::PlayEnemySound("sound_baozha");
    // The boss group is placed with false, unlike the waves; StartSoldier follows by hand after
    // the entrance.
    if (!level.enemyFlock.empty())
        level.enemyFlock[0]->PlaceSoldier(false);
    Handle<Soldier> boss;
    if (!level.activeEnemy.empty())
        boss = level.activeEnemy.front();
    if (Soldier* b = boss.Get())
    {
        if (Animation* ani = b->animation())
            ani->cullingType = AnimationCullingType::AlwaysAnimate;
        // The boss spends one frame far off the field while its pose begins. AlwaysAnimate keeps
        // the pose running although no camera sees it there.
        life::Place(*b, 100000, 100000, {0, 1});
        b->Play(kAniParry, false, true);
    }
    else
        Warn("level 1 has no boss to bring in");
    co_await NextFrame();
    if (Soldier* b = boss.Get())
        life::Place(*b, 0, 53, {0, -1});
    co_await WaitSeconds(3.5f);
    // The boss may have gone during the entrance, so the handle is checked once more before it
    // starts to fight.
    if (Soldier* b = boss.Get())
        level.StartSoldier(*b);
    Routine war = level.DebuteInBattle("PVE_PROLOGUE_WAR", "", false);
    co_await war;
    for (const Handle<Soldier>& h : Copy(level.player))
        if (Soldier* s = h.Get())
        {
            s->visionRange = 12;
            ai::Forward(*s);
        }
}

Routine SpecialLevels::OnPrologueEnd()
{
    // Only enemies with "boss" in their object name play the victory.
    for (const Handle<Soldier>& h : Copy(level.activeEnemy))
        if (Soldier* s = h.Get(); s && s->gameObject().name.find("boss") != std::string::npos)
            combat::Win(*s, false, true);
    co_await WaitSeconds(1.5f);
    Routine end = level.DebuteInBattle("PVE_PROLOGUE_END", "", false);
    co_await end;
    // Sent only after the closing line has ended, so listeners do not cut it off.
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Broadcast(MsgDef::Notify_PrologueEnd, Variant());
}
} // namespace zev
