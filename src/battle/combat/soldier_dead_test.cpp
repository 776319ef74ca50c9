/*
 * Checks what a battle hears and sees when units without death clips fall, when the fox companion
 * refills instead of dying, and when units win or lose. The fixture records the death, vanish and
 * blood messages in the order they arrive, and the tests step the battle and then search that
 * record. Most cases bring life to zero and let the unit's own states react, while the fox cases
 * also start Dead by hand.
 */
#include "battle/ai/ai_testing.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/combat/soldier_dead.h"
#include "battle/level/unit_states.h"
#include "battle/units/battle_events.h"
#include "battle/units/routine_ids.h"
#include "core/msg_center.h"
#include "core/msg_def.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
using R = RoutineId_Soldier;

class SoldierDeadTest : public testing::MarchTest
{
protected:
    void SetUp() override
    {
        MarchTest::SetUp();
        level->gaming = true;
        // One handler serves the three messages; id is captured by value so that each recorded
        // event keeps the message it came from.
        for (int32_t id : {MsgDef::Notify_SoldierDead, MsgDef::Notify_SoldierVanish, MsgDef::Notify_DecreaseBlood})
            bus->Subscribe(id, MsgAction::Bind(token, &events,
                                               [this, id](const Variant& v) {
                                                   events.push_back({id, v});
                                               }));
    }

    // Counts only messages whose whole payload is the unit's handle. Blood messages carry a list
    // instead, so they have to be read from events directly.
    [[nodiscard]] int Count(int32_t id, const Soldier& unit) const
    {
        int n = 0;
        for (const auto& [msgId, v] : events)
            if (msgId == id && v.kind() == Variant::Kind::Handle && v.AsHandle<Soldier>().Get() == &unit)
                ++n;
        return n;
    }

    struct Event
    {
        int32_t id;
        Variant payload;
    };
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<Event> events;
};

TEST_F(SoldierDeadTest, AUnitWithoutADeathClipStillDiesSinksAndVanishes)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    Step(2);
    unit.SetLife(0);
    Step(3);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierDead, unit), 1);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierVanish, unit), 1);
    EXPECT_NEAR(unit.transform().position().y, -0.8f, 1e-4f);
    EXPECT_EQ(unit.GetState(R::Dead), CoroutineBehaviour::State::Ended);
    // The further steps show that an ended death does not send its vanish message a second time.
    Step(5);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierVanish, unit), 1);
}

TEST_F(SoldierDeadTest, AGateThatFallsTellsTheLevelButNeverVanishes)
{
    Soldier& gate = Walker(CampType::Black, {0, 5}, 16);
    frame::Begin(gate);
    Step(2);
    gate.SetLife(0);
    Step(10);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierDead, gate), 1);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierVanish, gate), 0);
    EXPECT_NEAR(gate.transform().position().y, 0, 1e-4f);
}

TEST_F(SoldierDeadTest, AFallWithNoDeathClipIsToldToTheWatchersWithNoCry)
{
    std::vector<UnitDied> seen;
    BattleWatchers::listeners.push_back(
        [&seen](const BattleEvent& e)
        {
            if (const auto* died = std::get_if<UnitDied>(&e))
                seen.push_back(*died);
        });
    Soldier& unit = Walker(CampType::Red, {0, 0});
    Soldier& gate = Walker(CampType::Black, {0, 5}, 16);
    for (Soldier* s : {&unit, &gate})
    {
        // Both units report to the same list, so it is emptied first to make the size check below
        // count one unit's death only.
        seen.clear();
        frame::Begin(*s);
        Step(2);
        s->SetLife(0);
        Step(10);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].unit.Get(), s);
        EXPECT_EQ(seen[0].clip, -1);
    }
}

TEST_F(SoldierDeadTest, TheFoxBesideALivingSummonerRefillsInsteadOfDying)
{
    Soldier& summoner = Walker(CampType::Red, {0, 0});
    summoner.gameObject().name = "wujiang_huangyueying";
    // The goal further down is worked out once, so the summoner must stay where it is while the
    // fox flies to it.
    summoner.moveState = Soldier::MoveState::NotInMove;
    Soldier& fox = Walker(CampType::Red, {3, 4});
    fox.gameObject().name = "zhaohuan_huangyueying2_huli";
    // 1003 does not divide evenly by five, which makes the last refill step differ from the
    // others.
    fox.oriFightData->life = 1003;
    frame::Begin(fox);
    Step(2);
    fox.SetLife(0);
    fox.Run(R::Dead, {});
    Step(1);
    // The place beside the summoner is 1.5 behind it and 1 to its right, both seen from the camp's
    // marching direction.
    const Vector2 goal =
        summoner.Pos() - LevelBehaviour::GetForward(CampType::Red) * 1.5f + LevelBehaviour::GetRight(CampType::Red);
    Step(9);
    EXPECT_GT((fox.Pos() - goal).magnitude(), 1.0f); // half way
    Step(10);                                      // 0.6 s of flight after the hand-overs
    EXPECT_NEAR((fox.Pos() - goal).magnitude(), 0, 1e-3f);
    EXPECT_TRUE(fox.IsAlive());
    ASSERT_TRUE(fox.buff);
    EXPECT_TRUE(fox.buff->IsEnabled(14));
    Step(30 * 5 + 10); // five refill steps a second apart, then the last second
    EXPECT_EQ(Count(MsgDef::Notify_SoldierDead, fox), 0);
    EXPECT_EQ(fox.Hp(), 1003);
    std::vector<int32_t> steps;
    // The list holds the unit first and the amount third. A refill is sent as a negative loss, so
    // the sign is turned to get the life gained.
    for (const auto& [id, v] : events)
        if (id == MsgDef::Notify_DecreaseBlood && v.AsList()[0].AsHandle<Soldier>().Get() == &fox)
            steps.push_back(-v.AsList()[2].AsInt());
    // Four steps of 200 and one of 202 make 1002, one less than the final 1003; that last point is
    // not part of the reported steps.
    EXPECT_EQ(steps, (std::vector<int32_t>{200, 200, 200, 200, 202}));
    EXPECT_FALSE(fox.buff->IsEnabled(14));
    EXPECT_EQ(Running(fox), R::Idle); // no enemy is left
}

TEST_F(SoldierDeadTest, TheFoxDiesWhenItsSummonerDiesDuringTheRefill)
{
    Soldier& summoner = Walker(CampType::Red, {0, 0});
    summoner.gameObject().name = "wujiang_huangyueying";
    Soldier& fox = Walker(CampType::Red, {1, 1});
    fox.gameObject().name = "zhaohuan_huangyueying2_huli";
    frame::Begin(fox);
    Step(2);
    fox.SetLife(0);
    fox.Run(R::Dead, {});
    // Forty steps outlast the flight, which the test above sees finished after twenty, so the
    // summoner dies while the refill is under way.
    Step(40);
    EXPECT_TRUE(fox.IsAlive());
    summoner.SetLife(0);
    Step(5);
    EXPECT_FALSE(fox.IsAlive());
    EXPECT_EQ(Count(MsgDef::Notify_SoldierDead, fox), 1);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierVanish, fox), 1);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SoldierDeadTest, AWinnerWaitsForItsSkillAndThenHasNoStateLeft)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    Step(2);
    // The flag is set by hand, so the win is held back for as long as the test wants.
    unit.isSkilling = true;
    combat::Win(unit, false, true);
    Step(3);
    EXPECT_NE(testing::MarchTest::Running(unit), 0); // still marching while the skill runs
    unit.isSkilling = false;
    Step(2);
    EXPECT_EQ(testing::MarchTest::Running(unit), 0);
    EXPECT_TRUE(unit.routines().empty());
}

TEST_F(SoldierDeadTest, OnlyALivingLoserStopsWhereItStands)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    Step(2);
    combat::Lose(unit);
    Step(2);
    EXPECT_EQ(testing::MarchTest::Running(unit), 0);
    Soldier& dead = Walker(CampType::Red, {2, 0});
    frame::Begin(dead);
    Step(1);
    dead.SetLife(0);
    // Lose comes after life reached zero but before any step has run the death. Stopping the
    // unit's states here would cancel the death, and the message counted below would not be sent.
    combat::Lose(dead);
    Step(3);
    EXPECT_EQ(Count(MsgDef::Notify_SoldierDead, dead), 1); // its death goes on
}
} // namespace
} // namespace zev
