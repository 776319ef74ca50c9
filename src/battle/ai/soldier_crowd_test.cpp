#include "battle/ai/ai_testing.h"
#include "battle/ai/soldier_crowd.h"
#include "battle/ai/soldier_states.h"
#include "battle/level/unit_states.h"
#include "battle/units/routine_ids.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using R = RoutineId_Soldier;

class SoldierCrowdTest : public testing::MarchTest
{
protected:
    void SetUp() override
    {
        MarchTest::SetUp();
        level->roadLength = 1000;
        level->originYOffset = 10;
    }
    /// An idle 70 kg unit at the origin, thrown up two frames after it began.
    Soldier& ThrownIdler()
    {
        Soldier& unit = Walker(CampType::Red, {0, 0});
        unit.mass = 70;
        unit.mode = Soldier::FightMode::Alarm;
        frame::Begin(unit);
        Step(2);
        ai::FloatUp(unit, 1400, 0.1f, 700);
        return unit;
    }
};

TEST_F(SoldierCrowdTest, AFloatUpPeaksNearATenthAndLandsOnItsTwelfthFrame)
{
    Soldier& unit = ThrownIdler();
    float peak = 0;
    int32_t frames = 0;
    for (; frames < 30; ++frames)
    {
        Step();
        peak = std::max(peak, unit.transform().position().y);
        if (Running(unit) != R::FloatUp)
            break;
        EXPECT_FALSE(unit.cc.Get()->isActiveAndEnabled()) << frames;
    }
    EXPECT_EQ(frames, 11); // the twelfth step lands and ends the child; the idle state runs again
    EXPECT_NEAR(peak, 0.1f, 0.02f);
    EXPECT_EQ(unit.transform().position().y, 0);
    EXPECT_TRUE(unit.cc.Get()->isActiveAndEnabled());
    EXPECT_EQ(Running(unit), R::Idle);
}

TEST_F(SoldierCrowdTest, ASecondFloatUpRestartsTheForceFromTheCurrentHeight)
{
    Soldier& unit = ThrownIdler();
    Step(6);
    const float height = unit.transform().position().y;
    ASSERT_GT(height, 0);
    ai::FloatUp(unit, 1400, 0.1f, 700);
    Step();
    EXPECT_GT(unit.transform().position().y, height); // pushed up again, not from the ground
    int32_t frames = 0;
    while (Running(unit) == R::FloatUp && frames < 40)
    {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 6);
    EXPECT_EQ(Running(unit), R::Idle);
}

TEST_F(SoldierCrowdTest, APushBackEasesOutAndStopsWithoutAFinalStep)
{
    Soldier& unit = Walker(CampType::Red, {0, 0});
    unit.StartCoroutine(ai::DoPushback(unit, {0, 1}, 3, 0.3f, false));
    EXPECT_TRUE(unit.isForcing);
    for (int32_t i = 0; i < 3; ++i)
        engine.Step(0.05f);
    EXPECT_NEAR(unit.Pos().y, 2.625f, 1e-4f);
    for (int32_t i = 0; i < 3; ++i)
        engine.Step(0.05f);
    EXPECT_FALSE(unit.isForcing);
    const float t = 0.25f / 0.3f;
    EXPECT_NEAR(unit.Pos().y, 3 * (1 - (1 - t) * (1 - t) * (1 - t)), 1e-4f);
}

TEST_F(SoldierCrowdTest, APushBackThroughTheControllerSlidesAlongTheRoadsSideWall)
{
    Soldier& unit = Walker(CampType::Red, {5, 0});
    const Vector2 dir = Vector2(1, 1).normalized();
    unit.StartCoroutine(ai::DoPushback(unit, dir, 4, 0.3f, true));
    Step(12);
    EXPECT_FALSE(unit.isForcing);
    EXPECT_NEAR(unit.Pos().x, 6, 1e-4f);
    EXPECT_GT(unit.Pos().y, 2.5f);
}

TEST_F(SoldierCrowdTest, AJammedUnitThatDoesNotMoveAsAPlayerStandsUntilTwoUnitsOfSpaceOpen)
{
    // A column ahead: the cast skips the camp-mate it touches, as every cast skips what it starts in, and meets
    // the one behind it.
    Soldier& mate = Walker(CampType::Red, {0, 1});
    Soldier& second = Walker(CampType::Red, {0, 2.1f});
    Soldier& unit = Walker(CampType::Red, {0, 0});
    frame::Begin(unit);
    for (int32_t i = 0; i < 30 && Running(unit) != R::Crowd; ++i)
        Step();
    ASSERT_EQ(Running(unit), R::Crowd);
    const Vector2 stood = unit.Pos();
    Step(20);
    EXPECT_EQ(Running(unit), R::Crowd);
    EXPECT_EQ(unit.Pos(), stood);
    mate.MoveBody({0, 0, 2.5f}); // 1.4 free ahead: still blocked
    second.MoveBody({0, 0, 3.6f});
    Step(3);
    EXPECT_EQ(Running(unit), R::Crowd);
    mate.MoveBody({0, 0, 3.5f});
    second.MoveBody({0, 0, 4.6f});
    Step(3);
    EXPECT_EQ(Running(unit), R::Move);
    EXPECT_EQ(unit.StateOfMove(), Soldier::MoveState::Forward);
}

TEST_F(SoldierCrowdTest, AJamEndsOnceTheMateThatBlockedItStopsBlockingWhereItStands)
{
    // Jammed behind the same pair as above, one case after another further down the road; the blocker then stops
    // blocking without moving, where a jam that took its last frames' answer again would stand on.
    struct Case
    {
        const char* what;
        void (*change)(Engine& engine, Soldier& blocker);
    };
    const Case cases[] = {
        {"its controller off", [](Engine&, Soldier& blocker) { blocker.cc.Get()->SetEnabled(false); }},
        {"its body inactive", [](Engine&, Soldier& blocker) { blocker.gameObject().SetActive(false); }},
        {"its body destroyed", [](Engine& engine, Soldier& blocker) { engine.world().Destroy(blocker.gameObject()); }},
        {"its controller raised off its body", [](Engine&, Soldier& blocker) { blocker.cc.Get()->center = {0, 5, 0}; }},
    };
    float z = 0;
    for (const Case& c : cases)
    {
        z += 100;
        Soldier& mate = Walker(CampType::Red, {0, z + 1});
        Soldier& blocker = Walker(CampType::Red, {0, z + 2.1f});
        Soldier& unit = Walker(CampType::Red, {0, z});
        const Handle<Soldier> placed[] = {Handle<Soldier>(mate), Handle<Soldier>(blocker), Handle<Soldier>(unit)};
        frame::Begin(unit);
        for (int32_t i = 0; i < 30 && Running(unit) != R::Crowd; ++i)
            Step();
        Step(20);
        ASSERT_EQ(Running(unit), R::Crowd) << c.what;
        c.change(engine, blocker);
        Step(2); // a destroyed body leaves at the end of its frame
        EXPECT_EQ(Running(unit), R::Move) << c.what;
        for (const Handle<Soldier>& done : placed)
            if (Soldier* s = done.Get())
                engine.world().Destroy(s->gameObject());
        Step();
    }
}

TEST_F(SoldierCrowdTest, AJammedPlayerUnitDetoursSidewaysAndTurnsPassiveAfterItsFifthReversal)
{
    // A wall of camp-mates across the road, too wide to pass within a few steps.
    for (float x = -6; x <= 6; x += 1)
        for (float y : {1.0f, 2.1f})
            Walker(CampType::Red, {x, y});
    Soldier& unit = Walker(CampType::Red, {0.05f, 0}, 256);
    frame::Begin(unit);
    for (int32_t i = 0; i < 30 && Running(unit) != R::Crowd; ++i)
        Step();
    ASSERT_EQ(Running(unit), R::Crowd);
    float maxAside = 0;
    int32_t stillFrames = 0;
    Vector2 last = unit.Pos();
    for (int32_t i = 0; i < 400; ++i)
    {
        Step();
        maxAside = std::max(maxAside, std::fabs(unit.Pos().x - 0.05f));
        stillFrames = unit.Pos() == last ? stillFrames + 1 : 0;
        last = unit.Pos();
        if (stillFrames >= 8)
            break;
    }
    EXPECT_GT(maxAside, 0.5f); // it walked along the jam
    EXPECT_GE(stillFrames, 8); // and then stood, waiting for its next attempt
    EXPECT_EQ(Running(unit), R::Crowd);
}
} // namespace
} // namespace zev
