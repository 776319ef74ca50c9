#include "battle/stage/fx_manager.h"
#include "battle/units/battle_test_fixture.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class FXManagerTest : public testing::BattleStageTest
{
protected:
    GameObject& unit = engine.CreateObject("unit");
};

TEST_F(FXManagerTest, AnEffectPlaysUnderItsParentUntilItsParticlesAreGoneThenGoesBackToTheCache)
{
    unit.transform().SetPosition({3, 0, 4});
    size_t systems = 0;
    bool startedInactive = false;
    int32_t finished = 0;
    auto onStart = [&](GameObject& instance, const std::vector<ParticleSystem*>& found)
    {
        systems = found.size();
        startedInactive = !instance.activeSelf();
    };
    GameObject* instance = fx->PlayLocal("fx_hit", &unit.transform(), onStart, nullptr, [&] { ++finished; });
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(systems, 2u);
    EXPECT_TRUE(startedInactive);
    EXPECT_TRUE(instance->activeInHierarchy());
    EXPECT_EQ(instance->transform().parent(), &unit.transform());
    EXPECT_EQ(instance->transform().localPosition(), Vector3::zero());
    Step(29); // alive while its time is below 1 s
    EXPECT_EQ(finished, 0);
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(cache->PoolCount("fx_hit"), 1);
    EXPECT_EQ(fx->PlayingCount(), 0);
}

TEST_F(FXManagerTest, AHaltTestEndsTheEffectAtItsNextCheck)
{
    bool halt = false;
    int32_t finished = 0;
    fx->PlayLocal(
        "fx_aura", &unit.transform(), [&] { return halt; }, [&] { ++finished; });
    Step(40);
    EXPECT_EQ(finished, 0); // a loop plays on
    halt = true;
    Step(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(FXManagerTest, AnEffectWithoutParticlesEndsAtItsFirstCheck)
{
    int32_t finished = 0;
    fx->PlayWorld("fx_still", {1, 2, 3}, nullptr, [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    Step(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(FXManagerTest, AWorldEffectStandsAtItsPositionWithoutParent)
{
    GameObject* instance = fx->PlayWorld("fx_aura", {1, 2, 3}, nullptr, nullptr);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), nullptr);
    EXPECT_EQ(instance->transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(FXManagerTest, AnUnknownEffectIsLoggedAndGivesNone)
{
    LogCapture log;
    EXPECT_EQ(fx->PlayLocal("fx_none", &unit.transform(), nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no fx with name fx_none"));
}

TEST_F(FXManagerTest, NoPreemptLeavesTheRunningEffectAlone)
{
    int32_t finished = 0;
    fx->PlayLocalNoPreempt("fx_aura", &unit.transform(), nullptr, [&] { ++finished; });
    fx->PlayLocalNoPreempt("fx_aura", &unit.transform(), nullptr, [&] { finished += 10; });
    Step(1);
    EXPECT_EQ(fx->PlayingCount(), 1);
    int32_t children = 0;
    for (Transform* child : unit.transform().children())
        children += child->gameObject().IsPendingDestroy() ? 0 : 1;
    EXPECT_EQ(children, 1);
}

TEST_F(FXManagerTest, HaltAllFreesEveryPlayingEffectWithoutFinishing)
{
    int32_t finished = 0;
    GameObject* a = fx->PlayLocal("fx_aura", &unit.transform(), nullptr, [&] { ++finished; });
    GameObject* b = fx->PlayWorld("fx_hit", {0, 0, 0}, nullptr, [&] { ++finished; });
    ASSERT_TRUE(a && b);
    fx->HaltAll();
    Step(40);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(fx->PlayingCount(), 0);
    EXPECT_EQ(fx->RunningRoutineCount(), 0);
}
} // namespace
} // namespace zev
