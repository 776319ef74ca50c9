// The prologue's level script: per phase it creates, shows, moves and animates the units; the battle camera's
// prologue script plays the views and dialogues and moves the phase on between the blocks.
#include "battle/level/prologue_level.h"

#include "battle/level/level_behaviour.h"
#include "battle/level/prologue_cast.h"
#include "battle/level/prologue_script.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using namespace prologue;

constexpr float PhaseOneZ = -2; // the phase-2 block waits until zhaoyun is beyond it

/// The generals of both sides that end the prologue together.
constexpr std::array<Role, 10> Finale = {ZhaoYun,  WeiYan,    GuoJia,     SiMaYi,       DianWei,
                                         CaiWenJi, XiaHouDun, ZhuGeLiang, HuangYueYing, JiangWei};
constexpr std::array<Role, 5> EnemyGenerals = {GuoJia, SiMaYi, DianWei, CaiWenJi, XiaHouDun};

// Place sets a facing of its own, so the turns of 20 and -45 degrees must come after it or they
// would be overwritten.
void PhaseNineteen(Prologue& p)
{
    if (Soldier* zhaoyun = p.cast.Need(ZhaoYun))
    {
        life::Place(*zhaoyun, 0.52f, 52.85f, Ahead);
        zhaoyun->transform().SetLocalEulerAngles({0, 20, 0});
    }
    if (Soldier* weiyan = p.cast.Need(WeiYan))
    {
        life::Place(*weiyan, 2.21f, 52.77f, Ahead);
        weiyan->transform().SetLocalEulerAngles({0, -45, 0});
    }
}

// Shows the five enemy generals, starts their entrance clips and slides them into place for two
// seconds. The routine ends with the slide, and DoPrologueScript looks at the next phase only
// after that.
Routine PhaseTen(Shared p)
{
    for (Role role : EnemyGenerals)
        if (Soldier* unit = p->cast.Need(role))
        {
            Show(*unit, true);
            // DianWei and CaiWenJi have their own clip 122 to go on with; the other three fall
            // back to standing.
            PlayOnceThenPlay(*unit, 121, role == DianWei || role == CaiWenJi ? 122 : AniStand);
        }
    Shake(30, 1);
    EffectAt("fx_xuzhang_chuansongmen1", {3.52f, 0, 69.5f});
    Routine moves = MoveTogether(p,
                                 {{SiMaYi, {3.19f, 67.65f}, {3.209f, 64.683f}},
                                  {GuoJia, {1.77f, 68.12f}, {1.898f, 65.422f}},
                                  {DianWei, {5.8f, 68.03f}, {6.157f, 65.957f}},
                                  {CaiWenJi, {4.53f, 67.83f}, {4.565f, 65.088f}},
                                  {XiaHouDun, {0.38f, 68.89f}, {0.461f, 66.41f}}},
                                 Back, 2);
    co_await moves;
}

// Ids 123 and 124 are bound for these two roles alone, so adding a role here also needs clips in
// ClipsOf.
void PhaseSeventeen(Prologue& p)
{
    for (Role role : {ZhaoYun, WeiYan})
        if (Soldier* unit = p.cast.Need(role))
            PlayOnceThenPlay(*unit, 123, 124);
    p.level.updateSpecPhase(10); // the phase-10 block has run and does not repeat
}

// Runs in every frame that ends its pass in phase 11, unlike the blocks, which run once. Repeating
// the placement holds both units on their spots even if something else moves them in between.
void PinPhaseEleven(Prologue& p)
{
    Place(p.cast, {{WeiYan, {5.07f, 51.68f}}, {ZhaoYun, {-0.68f, 52.2f}}}, Ahead);
}

// Stop comes before the clip so that routines and moves left from earlier phases no longer act on
// the unit while it plays.
void PhaseTwelve(Prologue& p)
{
    for (Role role : {ZhaoYun, WeiYan})
        if (Soldier* unit = p.cast.Need(role))
        {
            Stop(*unit);
            PlayOnceThenPlay(*unit, 140, AniStand);
        }
}

Routine PhaseThirteen(Shared p)
{
    EffectAt("fx_xuzhang_guangzhu01", {0.68f, 0, 49.05f});
    // The light effect gets a second to itself before the three units appear in it.
    co_await WaitSeconds(1);
    for (const auto& [role, part] : {std::pair{ZhuGeLiang, "zhugeliang"}, std::pair{HuangYueYing, "huangyueying"},
                                     std::pair{JiangWei, "jiangwei"}})
        if (Soldier* unit = Create(*p, role, part))
        {
            // The clips have to be bound before 150 is requested; otherwise PlayOnceThenPlay would
            // log a warning and go straight to standing.
            unit->visionRange = ScriptVision;
            BindClips(*unit, role);
            AddPlayer(p->level, *unit);
            PlayOnceThenPlay(*unit, 150, AniStand);
        }
    // Not waited for: this move takes 0.2 seconds and runs beside the 1.33 second move of the
    // other two.
    if (Soldier* jiangwei = p->cast.Need(JiangWei))
        StartMoveOver(*jiangwei, {3.77f, 49.19f}, {3.77f, 49.742f}, Ahead, 0.2f);
    Routine moves = MoveTogether(
        p, {{ZhuGeLiang, {2.22f, 49.2f}, {2.208f, 51.17f}}, {HuangYueYing, {0.78f, 49.75f}, {0.727f, 51.587f}}}, Ahead,
        1.3333334f);
    co_await moves;
    // The enemy generals jump to their new places only once the arrivals have finished moving.
    Place(p->cast,
          {{SiMaYi, {3.19f, 66.86f}},
           {GuoJia, {0.29f, 66.15f}},
           {DianWei, {5.8f, 69.53f}},
           {CaiWenJi, {6.61f, 67.04f}},
           {XiaHouDun, {0.38f, 69.37f}}},
          Back);
}

// Sets all five positions at once, without a slide, and returns without waiting for simayi's clip.
void PhaseFourteen(Prologue& p)
{
    if (Soldier* simayi = p.cast.Need(SiMaYi))
        PlayOnceThenPlay(*simayi, 160, AniStand);
    Place(p.cast,
          {{ZhuGeLiang, {2.22f, 57.86f}},
           {HuangYueYing, {0.74f, 56.17f}},
           {JiangWei, {4.16f, 56.11f}},
           {ZhaoYun, {-0.29f, 54.19f}},
           {WeiYan, {5.68f, 54.75f}}},
          Ahead);
}

/// All ten play their closing clip once; each counts when its clip ends, and a missing one counts at once.
void PlayFinale(const Shared& p)
{
    // The callbacks are stored with the units and may outlast the script. A weak pointer keeps
    // them from holding the shared state alive, and a late one simply counts nothing.
    const std::weak_ptr<Prologue> weak = p;
    for (Role role : Finale)
    {
        Soldier* unit = p->cast.Need(role);
        // Called directly for a missing role, and by PlayOnceThen when a clip ends or cannot be
        // played. With two roles missing, the count starts at 2 and the other eight clips bring it
        // to 10.
        auto count = [weak]
        {
            if (const Shared alive = weak.lock())
                ++alive->finalClips;
        };
        if (unit)
            PlayOnceThen(*unit, 180, std::move(count));
        else
            count();
    }
}

// Chains the ending: everything is stopped, zhugeliang plays 170, its end starts the ten closing
// clips, and their count releases the move to phase 16.
Routine PhaseFifteen(Shared p)
{
    p->level.ClearFX();
    for (Role role : Finale)
        if (Soldier* unit = p->cast.Need(role))
            Stop(*unit);
    const std::weak_ptr<Prologue> weak = p;
    auto finale = [weak]
    {
        if (const Shared alive = weak.lock())
            PlayFinale(alive);
    };
    // Without zhugeliang there is no clip to wait for, so the closing clips start right away;
    // otherwise the count could never rise.
    if (Soldier* zhugeliang = p->cast.Need(ZhuGeLiang))
        PlayOnceThen(*zhugeliang, 170, std::move(finale));
    else
        finale();
    // Counting goes on during this second, so clips that end early are already included when the
    // wait below begins.
    co_await WaitSeconds(1);
    EffectAt("fx_scene_by_fire_xz", {3.6f, 0, 41.3f});
    // More than 9 means all ten entries of Finale. The number is not tied to the array, so adding
    // or removing a role there means changing it here too.
    auto allCounted = [p] { return p->finalClips > 9; };
    co_await WaitUntil(allCounted);
    p->level.updateSpecPhase(16);
}

// Tells the rest of the game that the prologue is over. Without a message bus nothing is sent.
void PhaseSixteen(Prologue&)
{
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Broadcast(MsgDef::Notify_PrologueEnd);
}

// Holds the shared state by value, so the reference s stays valid across every wait. Blocks that
// wait receive the shared pointer for the same reason; those that finish at once take a plain
// reference.
Routine RunPhase(Shared p, int32_t phase)
{
    Prologue& s = *p;
    switch (phase)
    {
    case 0:
        PhaseZero(s);
        break;
    case 1:
        PhaseOne(s);
        break;
    case 2:
        co_await PhaseTwo(p);
        break;
    case 4:
        PhaseFour(s);
        break;
    case 18:
        if (Soldier* weiyan = s.cast.Need(WeiYan))
            weiyan->Play(102, false, true);
        break;
    case 5:
        co_await PhaseFive(p);
        break;
    case 7:
        co_await PhaseSeven(p);
        break;
    case 8:
        co_await PhaseEight(p);
        break;
    case 19:
        PhaseNineteen(s);
        break;
    case 10:
        co_await PhaseTen(p);
        break;
    case 17:
        PhaseSeventeen(s);
        break;
    case 11:
        if (Soldier* simayi = s.cast.Need(SiMaYi))
            PlayOnceThenPlay(*simayi, 131, AniStand);
        break;
    case 12:
        PhaseTwelve(s);
        break;
    case 13:
        co_await PhaseThirteen(p);
        break;
    case 14:
        PhaseFourteen(s);
        break;
    case 15:
        co_await PhaseFifteen(p);
        break;
    case 16:
        PhaseSixteen(s);
        break;
    default: // 3, 6 and 9 belong to the camera alone
        break;
    }
}

/// Whether the phase's block may run this frame.
bool Due(Prologue& p, int32_t phase)
{
    // A phase's block runs once per script, even if the phase number returns to it later, as phase
    // 17 does with 10.
    if (p.ran.contains(phase))
        return false;
    if (phase != 2)
        return true;
    const Soldier* zhaoyun = p.cast.Need(ZhaoYun);
    // The y of the ground position is compared with a z value: at -3 the block keeps waiting, at
    // -1.9 it runs. A missing zhaoyun counts as past the line, so the script does not wait for a
    // unit that is not there.
    return !zhaoyun || zhaoyun->Pos().y > PhaseOneZ;
}
} // namespace

Routine DoPrologueScript(LevelBehaviour& level)
{
    const Shared p = std::make_shared<Prologue>(level);
    // Checked only between blocks, so a block in progress is not cut off by this flag. The level
    // is held by reference and must outlive the routine.
    while (level.leveling)
    {
        const int32_t phase = level.SpecPhase();
        if (Due(*p, phase))
        {
            p->ran.insert(phase);
            Routine block = RunPhase(p, phase);
            // No other block starts meanwhile. A phase that is both entered and left during this
            // wait is not noticed, and its block does not run for that visit.
            co_await block;
        }
        // Reads the phase again, because the block or the camera may have moved it on since the
        // value above was taken.
        if (level.SpecPhase() == 11)
            PinPhaseEleven(*p);
        // Gives up the frame; without this the loop would spin inside a single frame once the
        // current block has run.
        co_await NextFrame();
    }
}

void BindPrologueHooks(LevelBehaviour& level)
{
    // The hooks are stored outside the level and may be called after it is gone, so they hold a
    // handle and do nothing when it is empty.
    const Handle<LevelBehaviour> self(level);
    LevelSurroundings::BindPrologue(
        [self]
        {
            if (LevelBehaviour* driver = self.Get())
                driver->special.StartPrologueLevel();
        },
        [self]
        {
            // Stops all routines of the driver, not just the prologue script.
            if (LevelBehaviour* driver = self.Get())
                driver->StopAllRoutines();
        });
}
} // namespace zev
