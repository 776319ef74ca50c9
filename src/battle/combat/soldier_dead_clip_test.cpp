/*
 * Runs the Dead state on units that have real death clips and checks how the killer's parameters
 * shape the death. A test starts the death through Dying, lets frames pass, then reads the unit's
 * position, its playing clip and the vanish messages the fixture counts. Sinking starts only after
 * the clip, so the frame counts depend on the clip's length.
 */
#include "battle/level/unit_states.h"
#include "battle/units/battle_events.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_binding_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/transform.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
using R = RoutineId_Soldier;
using DieType = Soldier::DieType;

/// Bound units whose death clips ("dieFront", "dieBack") are the fixture's 1 s clip, played at half speed.
class SoldierDeadClipTest : public testing::SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        // A fatal failure in the base set-up only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        level->roadMaxX = 6;
        level->roadLength = 1000;
        level->originYOffset = 10;
        bus->Subscribe(MsgDef::Notify_SoldierVanish,
                       MsgAction::Bind(token, &vanished, [this](const Variant&) { ++vanished; }));
    }

    /// A dying unit at the origin facing +z, its death started as its killer chose.
    Soldier& Dying(const CoroutineBehaviour::Param& how)
    {
        Soldier& unit = Bind(Data("caocao"), CampType::Red);
        life::Place(unit, 0, 0, {0, 1});
        frame::Begin(unit);
        engine.RunFrames(1);
        unit.SetLife(0);
        // StopAll has to come before RunImmediate; the other way round it would stop the death
        // just started.
        unit.StopAll();
        unit.RunImmediate(R::Dead, how);
        return unit;
    }

    std::shared_ptr<int> token = std::make_shared<int>(0);
    int vanished = 0;
};

TEST_F(SoldierDeadClipTest, APushDeathSlidesItsDistanceWhileTheFrontDeathPlaysThenSinksAndVanishes)
{
    Soldier& unit =
        Dying({Variant(static_cast<int32_t>(DieType::Push)), Variant(Vector2{1, 0}), Variant(3.0f), Variant(0.3f)});
    engine.RunFrames(12);
    EXPECT_TRUE(unit.IsPlaying(8));
    EXPECT_GT(unit.Pos().x, 2.5f); // eased out: most of the way after 0.3 s
    EXPECT_LE(unit.Pos().x, 3.0f + 1e-4f);
    EXPECT_NEAR(unit.transform().position().y, 0, 1e-4f); // not sinking while the clip plays
    EXPECT_EQ(vanished, 0);
    // A 1 s clip at half speed takes 2 s, which is 60 frames at 30 a second. Eight steps of 0.1
    // then bring the unit down to -0.8, and two frames are slack.
    engine.RunFrames(60 + 8 + 2); // the clip's 2 s, then eight sinking steps
    EXPECT_EQ(vanished, 1);
    EXPECT_NEAR(unit.transform().position().y, -0.8f, 1e-3f);
}

TEST_F(SoldierDeadClipTest, ABlowAwayDeathFacesAwayFromTheBlowAndPlaysTheBackDeath)
{
    Soldier& unit = Dying({Variant(static_cast<int32_t>(DieType::BlowAway)), Variant(Vector2{0, -1})});
    engine.RunFrames(2);
    EXPECT_TRUE(unit.IsPlaying(9));
    // The blow points along (0, -1), so the expected facing is its opposite, +z.
    const Vector3 facing = unit.transform().forward();
    EXPECT_NEAR(facing.x, 0, 1e-4f);
    EXPECT_NEAR(facing.z, 1, 1e-4f); // looks against the blow's direction
    EXPECT_EQ(vanished, 0);
    engine.RunFrames(60 + 8 + 2);
    EXPECT_EQ(vanished, 1);
}
TEST_F(SoldierDeadClipTest, TheWatchersHearOfTheDeathOnceWithTheClipWhoseCryPlays)
{
    struct Case
    {
        DieType how;
        int32_t clip;
    };
    for (const Case c : {Case{DieType::Push, 8}, Case{DieType::BlowAway, 9}})
    {
        SCOPED_TRACE(static_cast<int>(c.how));
        std::vector<UnitDied> seen;
        // Assigning a single listener replaces the one from the previous pass, which refers to a
        // list that no longer exists.
        BattleWatchers::listeners.assign(
            1, [&seen](const BattleEvent& e)
            {
                if (const auto* died = std::get_if<UnitDied>(&e))
                    seen.push_back(*died);
            });
        Soldier& unit = Dying({Variant(static_cast<int32_t>(c.how)), Variant(Vector2{1, 0}), Variant(3.0f)});
        engine.RunFrames(60 + 8 + 2);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].unit.Get(), &unit);
        EXPECT_EQ(seen[0].clip, c.clip);
    }
}
} // namespace
} // namespace zev
