/*
 * Exercises battle units on a test level and compares the order of their skill ticks with the
 * engine's own update order. The fixture tests make units with MakeUnit, set fields directly, call
 * the life, clips and buffs functions, and then read the state back; those about time also run
 * engine frames. Many of them reuse one unit through several steps, so the order of the statements
 * is part of what is checked. The roll_order tests build engines of their own, play one script of
 * steps on plain behaviours and on units, and expect equal walks.
 */
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/level/level_testing.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_clips.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_hooks.h"
#include "core/anim/frame_timing.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/transform_changes.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Adds nothing to LevelTest; it gives these tests a suite name of their own while the level, the
// engine and MakeUnit come from the base.
class SoldierTest : public testing::LevelTest
{
};

TEST_F(SoldierTest, SpeedReadsClampAndStoreWhileAttackSpeedReadsOnlyClamp)
{
    struct Case
    {
        float speed, readSpeed, storedSpeed;
        float atk, readAtk;
    };
    // A speed of 9.5 reads as 8 and -1 reads as 0, and the field then holds the clamped value. A
    // factor of 3 reads as 2 and 0.2 as 0.5, while its field keeps 3 and 0.2. The last row lies
    // inside both ranges and passes unchanged.
    const Case cases[] = {{9.5f, 8, 8, 3, 2}, {-1, 0, 0, 0.2f, 0.5f}, {3, 3, 3, 1.25f, 1.25f}};
    Soldier& unit = MakeUnit(CampType::Red, 100);
    for (const Case& c : cases)
    {
        unit.SetSpeed(c.speed);
        unit.SetAtkSpeedFactor(c.atk);
        EXPECT_EQ(unit.speed(), c.readSpeed);
        // The field is looked at after speed() has been called, so a clamped value written back by
        // the read is covered.
        EXPECT_EQ(unit._speed, c.storedSpeed);
        EXPECT_EQ(unit.atkSpeedFactor(), c.readAtk);
        EXPECT_EQ(unit._atkSpeedFactor, c.atk); // never stored back
    }
}

TEST_F(SoldierTest, LifeReadingsFollowTheFightData)
{
    Soldier& unit = MakeUnit(CampType::Red, 500);
    EXPECT_EQ(unit.TotalLife(), 500); // no total: the life itself
    unit.fightData->totalLife = 800;
    EXPECT_EQ(unit.TotalLife(), 800);
    unit.SetLife(250);
    // The rate is 250 / 500, measured against the life the unit was made with; against the total
    // of 800 it would be 0.3125.
    EXPECT_FLOAT_EQ(unit.leftHpRate(), 0.5f);
    unit.SetLife(0);
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_FALSE(Soldier::Alive(&unit));
    // From here on the unit has no fight data: the readings must fall back to 0 and the setter
    // must do nothing, without touching the null reference.
    unit.SetFightData(nullptr);
    EXPECT_EQ(unit.Hp(), 0);
    EXPECT_EQ(unit.Star(), 0);
    EXPECT_EQ(unit.breakLevel(), 0);
    unit.SetBreakLevel(3); // ignored without fight data
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_FALSE(Soldier::Alive(nullptr));
}

TEST_F(SoldierTest, DefencePositionNeedsBothCoordinatesWithinATenth)
{
    Soldier& unit = MakeUnit(CampType::Red, 1, {1.0f, 2.0f});
    // Each axis is judged by its own absolute distance from (1, 2). The first row is off by 0.05
    // and 0.09 and passes. In the second, 1.1f - 1.0f comes out slightly above 0.1 and fails on x
    // alone. The third matches x exactly but is 0.15 off on y. The last shows that a distance to
    // the lower side counts the same way.
    const std::pair<Vector2, bool> cases[] = {
        {{1.05f, 2.09f}, true}, {{1.1f, 2.0f}, false}, {{1.0f, 1.85f}, false}, {{0.95f, 2.0f}, true}};
    for (const auto& [defPos, inPos] : cases)
    {
        unit.defPos = defPos;
        EXPECT_EQ(unit.IsInDefPos(), inPos) << defPos.x << "," << defPos.y;
    }
}

TEST_F(SoldierTest, TheComboPlaysAttackSixteenFourthAndWraps)
{
    Soldier& unit = MakeUnit(CampType::Red, 1);
    struct Case
    {
        int32_t total, id, aniId, nextId;
        bool wrapped;
    };
    // Only attack id 3 maps to animation 16; other ids play the animation of their own number.
    // With a total of 4, id 3 plays 16 and wraps to 0, while id 1 plays 1 and moves on to 2. With
    // a total of 2, id 1 is already the last attack, so it plays 1 and wraps.
    const Case cases[] = {{4, 3, 16, 0, true}, {2, 1, 1, 0, true}, {4, 1, 1, 2, false}, {1, 0, 0, 0, true}};
    for (const Case& c : cases)
    {
        unit.totalAtkCnt = c.total;
        unit.attackId = c.id;
        int32_t aniId = -1;
        EXPECT_EQ(clips::GetMeleeAttackAni(unit, aniId), c.wrapped);
        EXPECT_EQ(aniId, c.aniId);
        EXPECT_EQ(unit.attackId, c.nextId);
        // The melee call has advanced the id, so it is put back before the ranged variant is asked
        // the same question.
        unit.attackId = c.id;
        EXPECT_EQ(clips::GetRangeAttackAniId(unit), c.aniId);
        EXPECT_EQ(unit.attackId, c.nextId);
    }
    // The way back from animation to attack id: 16 becomes 3 and other numbers, such as 2, stay as
    // they are.
    EXPECT_EQ(Soldier::ToAtkId(16), 3);
    EXPECT_EQ(Soldier::ToAtkId(2), 2);
}

TEST_F(SoldierTest, ReScaleChangesBodyMeasuresExceptOnAGate)
{
    // Flag 16 makes the unit a gate. Both kinds take the new transform scale, but the gate's
    // radius, range and height must stay as set.
    for (const int32_t flag : {0, 16})
    {
        Soldier& unit = MakeUnit(CampType::Red, 1, {}, flag);
        unit.atkRange = 2;
        unit.midHeight = 1;
        unit.SetBodyRadius(0.5f);
        // With false as the last argument only the radius follows the scale, from 0.5 to 1.0;
        // range and height stay.
        life::ReScale(unit, {2, 1, 2}, false);
        EXPECT_EQ(unit.transform().localScale(), (Vector3{2, 1, 2}));
        EXPECT_EQ(unit.localScale, (Vector3{2, 1, 2}));
        EXPECT_EQ(unit.atkRange, 2);
        EXPECT_EQ(unit.midHeight, 1);
        EXPECT_EQ(unit.bodyRadius, flag == 16 ? 0.5f : 1.0f);
        // With true, range goes from 2 to 4 and height from 1 to 2. The scale has three different
        // components so that the factor of 2 cannot be mistaken for the 3 of x or the 1 of z.
        life::ReScale(unit, {3, 2, 1}, true);
        EXPECT_EQ(unit.atkRange, flag == 16 ? 2.0f : 4.0f);
        EXPECT_EQ(unit.midHeight, flag == 16 ? 1.0f : 2.0f);
        // The height is taken as given, not multiplied: it goes from 2 to 1.5.
        life::Resize(unit, 3, 0.25f, 1.5f);
        EXPECT_EQ(unit.midHeight, flag == 16 ? 1.0f : 1.5f);
    }
}

TEST_F(SoldierTest, PlaceSetsTheGroundPoseAndVelocityButNeverMovesASceneModel)
{
    Soldier& unit = MakeUnit(CampType::Black, 1);
    unit.SetSpeed(10);
    life::Place(unit, 2, 5, {0, -1});
    EXPECT_EQ(unit.Pos(), (Vector2{2, 5}));
    EXPECT_EQ(unit.laneX, 2);
    // The ground's second coordinate becomes the world's z, and y is 0.
    EXPECT_EQ(unit.transform().position(), (Vector3{2, 0, 5}));
    EXPECT_EQ(unit.Vel(), (Vector2{0, -8})); // speed clamped while placing
    Soldier& gate = MakeUnit(CampType::Black, 1, {7, 7}, 16);
    // The gate was made at (7, 7) and must ignore the new position (1, 1).
    life::Place(gate, 1, 1, {0, 1});
    EXPECT_EQ(gate.Pos(), (Vector2{7, 7}));
}

TEST_F(SoldierTest, ReviveTakesANewIdAndResetsEveryStatistic)
{
    Soldier& unit = MakeUnit(CampType::Red, 1);
    WarriorData wd;
    wd.data->life = 900;
    // One skill definition gives the first revival something to load, which the reload count below
    // relies on.
    wd.skill.Add(MakeRef<SkillData>());
    unit.totalDam = 10;
    unit.normalDam = 5;
    unit.totaltreatment = 7;
    unit.killCnt = 2;
    unit.started = true;
    life::Revive(unit, wd);
    const int32_t first = unit.SoldierID();
    // The id handed to the revived unit is the newest one issued, so the next revival must get
    // exactly one more.
    EXPECT_EQ(first, Soldier::LastSoldierId());
    EXPECT_EQ(unit.TotalDam() + unit.NormalDam() + unit.TotalTreatment() + unit.KillCnt(), 0);
    EXPECT_FALSE(unit.started);
    EXPECT_EQ(unit.Hp(), 900);
    // The references must differ: were they one object, lowering the current life would also lower
    // the original values.
    EXPECT_NE(unit.fightData, unit.oriFightData); // two separate copies
    EXPECT_EQ(unit.skills->reloads, 1);
    unit.SetLife(0);
    // Revived from the same data, the unit gets a new id and full life again, but its skills are
    // not loaded a second time.
    life::Revive(unit, wd);
    EXPECT_EQ(unit.SoldierID(), first + 1);
    EXPECT_EQ(unit.Hp(), 900);
    EXPECT_EQ(unit.skills->reloads, 1); // its own skills stay
}

TEST_F(SoldierTest, TheStateResetSwitchesTheBodyOffAndRevivalSwitchesOnlyTheColliderBackOn)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    auto& controller = unit.gameObject().AddComponent<CharacterController>();
    auto& body = unit.gameObject().AddComponent<CapsuleCollider>();
    // Sets the scale that the state reset has to return to. The direct write to the transform
    // below leaves this remembered scale alone.
    life::ReScale(unit, {2, 2, 2}, false);
    unit.transform().SetLocalScale({5, 5, 5}); // a look that changed the scale
    unit.lockCnt = 3;
    unit.round = 9;
    life::ClearState(unit);
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(controller.enabled());
    EXPECT_EQ(unit.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(unit.lockCnt + unit.round, 0);
    EXPECT_EQ(unit.buff->terminations, 1);
    EXPECT_EQ(unit.skills->clears, 1);
    EXPECT_EQ(unit.Hp(), 100); // life and statistics stay
    WarriorData wd;
    wd.data->life = 50;
    // Revival follows the reset on purpose: both components are off at this point, so the checks
    // show which of them revival itself turns on.
    life::Revive(unit, wd);
    EXPECT_TRUE(body.enabled());
    EXPECT_FALSE(controller.enabled());
}

TEST_F(SoldierTest, ClearStateOfTheLastSlowUnitEndsSlowMotionHighlightAndCloseup)
{
    GameObject& camObject = engine.CreateObject("BattleCam");
    camObject.AddComponent<Camera>();
    BattleCamera& cam = camObject.AddComponent<BattleCamera>();
    Soldier& slow = MakeUnit(CampType::Red, 100, {0, 3});
    Soldier& other = MakeUnit(CampType::Red, 100, {1, 3});
    // The other unit comes first: clearing it must leave slow motion, highlight and close-up
    // running for the slow one. The second round clears the slow unit and expects all of them to
    // end.
    for (Soldier* cleared : {&other, &slow})
    {
        level->SetLastSlow(&slow);
        level->SkillSlow().SlowOne();
        // The slow unit is highlighted again in the second round while still highlighted from the
        // first, yet one clearing must bring the count to 0.
        level->SkillHighlight().Enable(&slow, LevelHighlight::Type::Release);
        cam.StartCloseup(Handle<Behaviour>(slow), 0.2f);
        engine.RunFrames(15);
        // The close-up has to have arrived before the unit is cleared; otherwise the return
        // checked below would start from a half-finished move.
        ASSERT_TRUE(cam.lookAt.IsDone());
        cleared->atkState = Soldier::AttackState::Attacking;
        cleared->started = true;
        life::ClearState(*cleared);
        // Stopping the attack and the started flag concerns whichever unit is cleared, last slow
        // one or not.
        EXPECT_EQ(cleared->atkState, Soldier::AttackState::Stopped);
        EXPECT_FALSE(cleared->started);
        const bool last = cleared == &slow;
        EXPECT_EQ(level->LastSlow().Get(), last ? nullptr : &slow);
        EXPECT_EQ(level->SkillSlow().IsRunning(), !last);
        EXPECT_EQ(Time::timeScale(), last ? 1.0f : LevelBehaviour::SLOW_SCALE);
        EXPECT_EQ(level->SkillHighlight().Count(), last ? 0 : 1);
        engine.RunFrames(10); // the close-up returns over 0.1 s
        EXPECT_EQ(cam.closeupTarget.Get(), last ? nullptr : &slow);
    }
}

TEST_F(SoldierTest, TheSkillTickRunsEverySecondFrameOnRealTimeWhateverTheTimeScale)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    unit.started = true;
    // At a scale of 0.02 a timer on scaled game time would come due about fifty times more rarely,
    // so the same pattern at both scales shows that it runs on real time.
    for (const float scale : {1.0f, 0.02f})
    {
        LocalUtils::ApplyTimeScale(scale);
        std::string ticks;
        for (int32_t frame = 0; frame < 8; ++frame)
        {
            // The height serves as the probe: the unit is lifted to 1 before each frame, and a
            // tick puts it back on the ground, so y == 0 afterwards means that the tick ran.
            unit.MoveBody({0, 1, 0});
            engine.RunFrames(1);
            ticks += unit.transform().position().y == 0 ? 'x' : '.';
        }
        EXPECT_EQ(ticks.size(), 8u);
        // Either phase is accepted, since the timer may come due on the first frame or on the
        // second; what counts is the strict alternation.
        EXPECT_TRUE(ticks == "x.x.x.x." || ticks == ".x.x.x.x") << scale << ": " << ticks;
    }
    unit.SetLife(0); // the dead never tick
    unit.MoveBody({0, 1, 0});
    // Three frames are more than the tick's two-frame interval, so a living unit would have been
    // grounded by now.
    engine.RunFrames(3);
    EXPECT_EQ(unit.transform().position().y, 1);
}

TEST_F(SoldierTest, ASkillTickHeldBackByItsGatesComesAtTheFirstFrameTheyOpenAgain)
{
    // Its timer falls due while the unit is not started: a timer spent behind a shut gate would make the tick wait.
    Soldier& unit = MakeUnit(CampType::Red, 100);
    unit.started = true;
    // Lifts the unit, runs one frame and tells whether the tick grounded it again.
    const auto ticks = [&]
    {
        unit.MoveBody({0, 1, 0});
        engine.RunFrames(1);
        return unit.transform().position().y == 0;
    };
    int32_t frames = 0;
    // Runs frames until the first tick, which fixes the phase for the rounds below. Without any
    // tick the count reaches 4 and the assertion stops the test.
    while (!ticks() && ++frames < 4)
    {
    }
    ASSERT_LT(frames, 4);
    for (int32_t round = 0; round < 2; ++round)
    {
        // This frame directly follows a tick, so none is due. The next one would be due in the
        // first shut frame and must be held over.
        EXPECT_FALSE(ticks()) << round; // every second frame
        unit.started = false;
        for (int32_t shut = 0; shut < 3; ++shut)
            EXPECT_FALSE(ticks()) << round << ", shut frame " << shut;
        unit.started = true;
        // Opening the gate brings the held tick in that very frame. It also leaves the next round
        // at the same phase, just after a tick.
        EXPECT_TRUE(ticks()) << round;
    }
}

TEST_F(SoldierTest, TheSkillTickGroundsALiftedUnitAndLeavesOneOnTheGroundUnmoved)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    unit.started = true;
    unit.tCheckSkill.emplace(0.0f); // ready at every call
    detail::TransformChanges::Keep();
    // Whether the tick entered the unit among the moved transforms.
    const auto tickMoves = [&]
    {
        (void)unit.transform().position(); // its world pose read: a write now goes stale again
        // Takes and drops the changes recorded so far, including the MoveBody before the call, so
        // that the second Take sees only what the tick itself writes.
        std::vector<const Transform*> changes;
        (void)detail::TransformChanges::Take(changes);
        changes.clear();
        life::SkillTick(unit);
        const bool complete = detail::TransformChanges::Take(changes);
        // An incomplete list cannot rule out a move, so it counts as one; the checks that expect
        // no move then fail rather than pass by accident.
        return !complete || std::find(changes.begin(), changes.end(), &unit.transform()) != changes.end();
    };
    // Without a parent the local and the world position are the same, which the sign check at the
    // end depends on.
    ASSERT_EQ(unit.transform().parent(), nullptr);
    unit.MoveBody({3, 1, 4});
    EXPECT_TRUE(tickMoves());
    EXPECT_EQ(unit.transform().position(), Vector3(3, 0, 4));
    EXPECT_FALSE(tickMoves());
    EXPECT_EQ(unit.transform().position(), Vector3(3, 0, 4));
    // -0.0f == 0.0f is true, so comparing values alone would find the unit grounded and skip the
    // write; only the sign bit shows the difference.
    unit.MoveBody({3, -0.0f, 4}); // the ground's zero is written with its sign
    EXPECT_TRUE(tickMoves());
    EXPECT_FALSE(std::signbit(unit.transform().localPosition().y));
}

TEST_F(SoldierTest, ControlPredicatesOfAUnitWithoutBuffs)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    EXPECT_FALSE(buffs::IsStunned(unit));
    EXPECT_TRUE(skills::CanBeInterrupted(unit));
    EXPECT_TRUE(buffs::CanPlayNormalHitAni(unit));
    for (const auto state : {Soldier::HitBySkillState::Push, Soldier::HitBySkillState::Bounce})
    {
        unit.hitBySkillState = state;
        EXPECT_TRUE(buffs::IsStunned(unit));
        EXPECT_TRUE(buffs::CanNotMove(unit));
        EXPECT_FALSE(buffs::CanPlayNormalHitAni(unit));
    }
    // Back to Normal first: the Bounce left by the loop would by itself hold and stun the unit and
    // hide what the hit animation does.
    unit.hitBySkillState = Soldier::HitBySkillState::Normal;
    unit.hitByAtkAning = true;
    EXPECT_TRUE(buffs::CanNotMove(unit));
    EXPECT_FALSE(buffs::IsStunned(unit)); // reeling holds the unit, it does not stun it
    EXPECT_TRUE(MakeUnit(CampType::Red, 1, {}, 512).IsTherion());
    EXPECT_FALSE(buffs::CanBeLocked(MakeUnit(CampType::Red, 1, {}, 512)));
    EXPECT_TRUE(MakeUnit(CampType::Red, 1, {}, 1).IsWujiang());
    EXPECT_FALSE(MakeUnit(CampType::Red, 1, {}, 1 | 16).IsWujiang()); // a gate boss is an object
}

TEST_F(SoldierTest, TheDamagePayloadIsUnitKindAndAmount)
{
    Soldier& unit = MakeUnit(CampType::Black, 100);
    const Variant payload = life::DecreaseBloodPayload(unit, Soldier::HitDamType::Crit, 42);
    const VariantList& list = payload.AsList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].AsHandle<Soldier>().Get(), &unit);
    // The kind of damage travels as its plain number, here 2 for Crit, so renumbering the enum
    // changes what receivers read.
    EXPECT_EQ(list[1].AsInt(), 2);
    EXPECT_EQ(list[2].kind(), Variant::Kind::Int);
    EXPECT_EQ(list[2].AsInt(), 42);
}
// Its own names: the tests of a folder are compiled together in batches.
namespace roll_order
{
// The skill tick's walk over the roll of woken units against the engine's own update walk: the same scenario of units
// made, switched off and on, disabled, destroyed and made during frames is played once on behaviours that the engine
// updates and once on units that the roll ticks, and each frame must reach the same units in the same order.
enum class When
{
    Before, // before the frame's Step
    Inbox,  // in the frame's inbox phase, ahead of its Start phase
    Turn,   // at the turn of the named unit, in the frame's walk
    Late,   // in the frame's late-update phase
};
enum class Act
{
    Make,     // a new unit
    MakeOff,  // a new unit switched off at once, as the pool's pre-made ones are
    Off,      // its object inactive (the pool's recycling)
    On,       // active again (the pool's revival)
    Disable,  // the component disabled
    Enable,   // and enabled again
    Kill,     // destroyed at once
    Destroy,  // destroyed at the frame's end
};
struct Step
{
    int32_t frame;
    When when;
    // Left empty for every other phase: Run compares it exactly, so a name given outside
    // When::Turn would keep the step from running.
    std::string at; // the unit whose turn it is, for When::Turn
    Act act;
    std::string who;
};

// One of the two worlds: how a unit is made and which component is its stepping part.
struct Side
{
    virtual ~Side() = default;
    // Adds the stepping part to the object and returns it; Player switches, disables and destroys
    // the unit through this reference.
    virtual Behaviour& Make(GameObject& object) = 0;
};

class Probe final : public Behaviour
{
public:
    // Has to be set before the first Update, since calling an empty std::function throws.
    std::function<void(Probe&)> onUpdate;
    void Update() override { onUpdate(*this); }
};

// Plays the steps on one side and gives each frame's walk as "a b c".
class Player
{
public:
    // Keeps references only, so engine, side and steps must outlive the player.
    Player(Engine& engine, Side& side, const std::vector<Step>& steps) : engine(engine), side(side), steps(steps) {}

    // Called at the unit's turn by either side's walk.
    void Turn(const std::string& name)
    {
        // The name is recorded before the steps of this turn run, so a unit that switches itself
        // off still appears in the frame's walk.
        walk += (walk.empty() ? "" : " ") + name;
        Run(When::Turn, name);
    }

    std::vector<std::string> Play(int32_t frames)
    {
        // The hooks stay on the engine and capture this player, so Play is meant to be called once
        // per engine; a second call would run inbox and late steps twice.
        engine.AddFrameHook(Phase::Inbox, [this] { Run(When::Inbox, {}); });
        engine.AddFrameHook(Phase::LateUpdate, [this] { Run(When::Late, {}); });
        std::vector<std::string> out;
        // Counts in the member, not in a local, because Run reads it from within the hooks and
        // turns.
        for (frame = 0; frame < frames; ++frame)
        {
            Run(When::Before, {});
            walk.clear();
            // A step of two tick intervals makes every unit's timer due in each frame, so the roll
            // can be compared with an Update that runs every frame.
            engine.Step(Soldier::SkillTickSeconds * 2);
            // Frame 0 with units a and b gives "0: a b"; a frame that reaches nobody ends in a
            // blank, which the final count looks for.
            out.push_back(std::to_string(frame) + ": " + walk);
        }
        return out;
    }

    // Entries are not removed on Kill or Destroy, so a script must not name a destroyed unit again
    // unless it makes a new one under that name.
    std::map<std::string, Behaviour*> parts;

private:
    void Run(When when, const std::string& at)
    {
        // Steps of the same moment run in the order listed, but the phase decides between moments:
        // a Before step runs ahead of a Turn step of the same frame even when listed after it. A
        // Turn step whose unit gets no turn in that frame never runs.
        for (const Step& s : steps)
            if (s.frame == frame && s.when == when && s.at == at)
                Do(s.act, s.who);
    }

    void Do(Act act, const std::string& who)
    {
        // Making comes first because the name has no entry yet; the lookup below throws for an
        // unknown one.
        if (act == Act::Make || act == Act::MakeOff)
        {
            GameObject& object = engine.CreateObject(who);
            parts[who] = &side.Make(object);
            // Switched off only after the part was added to the active object, so the unit has
            // been enabled once and has its place in the order.
            if (act == Act::MakeOff)
                object.SetActive(false);
            return;
        }
        Behaviour& part = *parts.at(who);
        switch (act)
        {
        case Act::Off:
            part.gameObject().SetActive(false);
            break;
        case Act::On:
            part.gameObject().SetActive(true);
            break;
        case Act::Disable:
            part.SetEnabled(false);
            break;
        case Act::Enable:
            part.SetEnabled(true);
            break;
        case Act::Kill:
            engine.world().DestroyImmediate(part.gameObject());
            break;
        case Act::Destroy:
            engine.world().Destroy(part.gameObject());
            break;
        default:
            break;
        }
    }

    Engine& engine;
    Side& side;
    const std::vector<Step>& steps;
    std::string walk;
    int32_t frame = 0;
};

// The engine's own walk: a behaviour that overrides Update.
std::vector<std::string> EngineWalk(const std::vector<Step>& steps, int32_t frames)
{
    Engine engine;
    struct ProbeSide final : Side
    {
        Player* player = nullptr;
        Behaviour& Make(GameObject& object) override
        {
            Probe& probe = object.AddComponent<Probe>();
            probe.onUpdate = [this](Probe& p) { player->Turn(p.name()); };
            return probe;
        }
    } side;
    Player player(engine, side, steps);
    // Side and player refer to each other, so this link is closed after both exist and before
    // Play, whose updates go through it.
    side.player = &player;
    return player.Play(frames);
}

// The roll's walk: started, living units whose skill tick reports the turn.
std::vector<std::string> RollWalk(const std::vector<Step>& steps, int32_t frames)
{
    Engine engine;
    struct UnitSide final : Side
    {
        Behaviour& Make(GameObject& object) override
        {
            Soldier& unit = binding::Add(object);
            // Started, with fight data and with life above 0: a unit that is not started or is
            // dead gets no skill tick and would be missing from the walk.
            unit.started = true;
            unit.SetFightData(MakeRef<FightData>());
            unit.SetLife(100);
            return unit;
        }
    } side;
    Player player(engine, side, steps);
    // Both hooks must be set before Play, which makes and ticks the units. The first leaves units
    // without parts; the second replaces the real tick by a report of the turn.
    UnitLifeHooks::makeParts = [](Soldier&) {};
    UnitLifeHooks::skillTick = [&player](Soldier& unit) { player.Turn(unit.name()); };
    return player.Play(frames);
}

struct Case
{
    const char* what;
    std::vector<Step> steps;
    int32_t frames;
};

TEST(UnitRollTest, TheSkillTicksReachTheUnitsTheEngineWouldUpdateInItsOrder)
{
    using W = When;
    using A = Act;
    // In the first scenario c is made ahead of frame 1's Start phase and can walk in that frame,
    // while d, made after the walk, waits for frame 2. The second keeps switching pooled units on
    // and off, and the third changes units both ahead of and behind the one whose turn it is.
    const Case cases[] = {
        {"made between frames, in the inbox and late: from the first Start on, in the order made",
         {{0, W::Before, "", A::Make, "a"},
          {0, W::Before, "", A::Make, "b"},
          {1, W::Inbox, "", A::Make, "c"},
          {1, W::Late, "", A::Make, "d"},
          {2, W::Turn, "a", A::Make, "e"},
          {2, W::Before, "", A::Make, "f"}},
         5},
        {"the pool's units: made off, revived late and recycled keep the place of their first enabling",
         {{0, W::Before, "", A::Make, "a"},
          {0, W::Before, "", A::MakeOff, "p"},
          {0, W::Before, "", A::Make, "b"},
          {0, W::Before, "", A::MakeOff, "q"},
          {1, W::Turn, "a", A::On, "q"},
          {1, W::Turn, "b", A::Make, "c"},
          {2, W::Before, "", A::On, "p"},
          {3, W::Turn, "p", A::Off, "b"},
          {3, W::Turn, "c", A::On, "b"},
          {4, W::Turn, "a", A::Off, "c"},
          {4, W::Turn, "q", A::On, "c"},
          {5, W::Turn, "c", A::Off, "c"},
          {6, W::Before, "", A::On, "c"},
          {6, W::Before, "", A::Off, "b"},
          {7, W::Turn, "a", A::On, "b"}},
         9},
        {"switched off, disabled and destroyed within the walk, ahead of their turn and behind it",
         {{0, W::Before, "", A::Make, "a"},
          {0, W::Before, "", A::Make, "b"},
          {0, W::Before, "", A::Make, "c"},
          {0, W::Before, "", A::Make, "d"},
          {0, W::Before, "", A::Make, "e"},
          {0, W::Before, "", A::Make, "f"},
          {1, W::Turn, "b", A::Off, "d"},
          {1, W::Turn, "c", A::On, "d"},
          {1, W::Turn, "c", A::Disable, "a"},
          {2, W::Turn, "b", A::Disable, "e"},
          {2, W::Turn, "d", A::Enable, "a"},
          {3, W::Turn, "b", A::Enable, "e"},
          {3, W::Turn, "b", A::Destroy, "f"},
          {4, W::Turn, "a", A::Kill, "c"},
          {4, W::Turn, "d", A::Kill, "b"},
          {5, W::Late, "", A::Kill, "a"},
          {6, W::Turn, "d", A::Off, "e"},
          {6, W::Turn, "d", A::Make, "g"}},
         8},
    };
    for (const Case& c : cases)
    {
        // The engine's walk is the reference, not a hand-written list; each side plays the script
        // on a fresh engine, so no units carry over.
        const std::vector<std::string> engineWalk = EngineWalk(c.steps, c.frames);
        EXPECT_EQ(RollWalk(c.steps, c.frames), engineWalk) << c.what;
        // The scenario reaches somebody in most frames: empty walks on both sides would prove nothing.
        EXPECT_GE(std::count_if(engineWalk.begin(), engineWalk.end(), [](const std::string& f) { return f.back() != ' '; }),
                  c.frames - 2)
            << c.what;
    }
}

TEST(UnitRollTest, AUnitGivesUpItsSeatAsItIsFreedAndIdleFramesPassOnlyWhileNoUnitTakesSteps)
{
    Engine engine;
    UnitLifeHooks::makeParts = [](Soldier&) {};
    Soldier& a = binding::Add(engine.CreateObject("a"));
    Soldier& b = binding::Add(engine.CreateObject("b"));
    Soldier& c = binding::Add(engine.CreateObject("c"));
    life::Wake(b); // a second waking keeps the first seat
    EXPECT_EQ(life::RollOf(engine), (std::vector<Soldier*>{&a, &b, &c}));
    // The seat must be gone at once, before any further frame, or the roll would hold a pointer to
    // a freed unit.
    engine.world().DestroyImmediate(b.gameObject());
    EXPECT_EQ(life::RollOf(engine), (std::vector<Soldier*>{&a, &c}));

    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(engine.SkipIdleFrames(3, {}), 0); // a unit that takes steps is due every frame, as its Update was
    // One unit is stopped through its object and the other through its component; either way it
    // takes no steps, so all 3 idle frames may pass.
    a.gameObject().SetActive(false);
    c.SetEnabled(false);
    EXPECT_EQ(engine.SkipIdleFrames(3, {}), 3);
}
} // namespace roll_order
} // namespace
} // namespace zev
