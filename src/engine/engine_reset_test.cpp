#include "engine/engine.h"
#include "engine/per_engine.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
TEST(EngineResetTest, AResetThatRegistersAnotherRunsBothNewestFirst)
{
    std::vector<std::string> order;
    {
        Engine engine;
        engine.AddStaticReset([&] { order.push_back("first"); });
        engine.AddStaticReset(
            [&]
            {
                order.push_back("second");
                Engine::RegisterStaticReset([&] { order.push_back("late"); });
            });
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "late", "first"}));
}
} // namespace zev

namespace zev
{
namespace
{
// A registry of one static hook, as the layers above keep them.
struct ProbeHooks
{
    inline static std::function<int()> value;

    static std::shared_ptr<void> Save() { return std::make_shared<std::function<int()>>(value); }
    static void Put(std::shared_ptr<void> saved)
    {
        value = saved ? *static_cast<std::function<int()>*>(saved.get()) : std::function<int()>();
    }
};
const bool probeRegistered = Engine::RegisterHookRegistry(&ProbeHooks::Save, &ProbeHooks::Put);

struct NotAStdException
{
};
} // namespace

TEST(EngineResetTest, CurrentNeverPointsAtAnEngineThatEndedWhateverTheOrder)
{
    for (const bool olderEndsFirst : {false, true})
    {
        SCOPED_TRACE(olderEndsFirst ? "older ends first" : "newer ends first");
        auto older = std::make_unique<Engine>();
        auto newer = std::make_unique<Engine>();
        EXPECT_EQ(Engine::Current(), newer.get());
        if (olderEndsFirst)
        {
            older.reset();
            EXPECT_EQ(Engine::Current(), newer.get());
            newer.reset();
        }
        else
        {
            newer.reset();
            EXPECT_EQ(Engine::Current(), older.get());
            older.reset();
        }
        EXPECT_EQ(Engine::Current(), nullptr);
    }
}

TEST(EngineResetTest, ASecondEngineSeesNoneOfTheHooksTheFirstFilled)
{
    ASSERT_TRUE(probeRegistered);
    {
        Engine first;
        ProbeHooks::value = [] { return 1; };
    }
    EXPECT_FALSE(ProbeHooks::value);
    Engine second;
    EXPECT_FALSE(ProbeHooks::value);
}

TEST(EngineResetTest, HooksFilledUnderANestedEngineEndWithIt)
{
    Engine outer;
    ProbeHooks::value = [] { return 2; };
    {
        Engine inner; // runs on the hooks it finds
        ASSERT_TRUE(ProbeHooks::value);
        EXPECT_EQ(ProbeHooks::value(), 2);
        ProbeHooks::value = [] { return 3; };
    }
    ASSERT_TRUE(ProbeHooks::value);
    EXPECT_EQ(ProbeHooks::value(), 2);
    ProbeHooks::value = {};
}

TEST(EngineResetTest, AnOlderEngineEndingFirstLeavesTheNewerOnesHooksAndTheStartStateReturns)
{
    ProbeHooks::value = [] { return 7; }; // filled before any Engine
    auto older = std::make_unique<Engine>();
    ProbeHooks::value = [] { return 1; };
    auto newer = std::make_unique<Engine>();
    ProbeHooks::value = [] { return 2; };
    older.reset();
    ASSERT_TRUE(ProbeHooks::value);
    EXPECT_EQ(ProbeHooks::value(), 2);
    newer.reset();
    ASSERT_TRUE(ProbeHooks::value);
    EXPECT_EQ(ProbeHooks::value(), 7);
    ProbeHooks::value = {};
}

TEST(EngineResetTest, HooksOfPhasesThatRunNoHooksAreRefused)
{
    Engine engine;
    int calls = 0;
    EXPECT_EQ(engine.AddFrameHook(Phase::Clock, [&] { ++calls; }), 0);
    EXPECT_EQ(engine.AddFrameHook(Phase::Start, [&] { ++calls; }), 0);
    EXPECT_NE(engine.AddFrameHook(Phase::Inbox, [&] { ++calls; }), 0);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(calls, 1);
}

// The systems of a phase run in their written order, not in the order each was first used.
TEST(EngineResetTest, HooksOfAPhaseRunByRankThenInTheOrderAdded)
{
    Engine engine;
    std::vector<std::string> order;
    const auto add = [&](int32_t rank, std::string name)
    { return engine.AddFrameHook(Phase::EngineSystems, rank, [&order, name] { order.push_back(name); }); };
    add(HookRank::Audio, "audio");
    add(HookRank::Particles, "particles");
    const int32_t removed = add(HookRank::Animation, "removed");
    add(HookRank::Animation, "animation");
    engine.AddFrameHook(Phase::EngineSystems, [&] { order.push_back("unranked"); });
    add(HookRank::SkeletalTracks, "skeleton");
    add(HookRank::Animation, "animation 2");
    engine.RemoveFrameHook(removed);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(order, (std::vector<std::string>{"unranked", "animation", "animation 2", "skeleton", "particles",
                                               "audio"}));
}

TEST(EngineResetTest, AHookAddedOrRemovedByAHookCountsFromTheNextFrameAndTheWalkKeepsItsList)
{
    Engine engine;
    std::vector<std::string> order;
    int32_t later = 0;
    engine.AddFrameHook(Phase::Update, 0,
                        [&]
                        {
                            order.push_back("first");
                            if (later == 0)
                                return;
                            engine.RemoveFrameHook(later);
                            later = 0;
                            engine.AddFrameHook(Phase::Update, 1, [&] { order.push_back("added"); });
                        });
    later = engine.AddFrameHook(Phase::Update, 2, [&] { order.push_back("later"); });
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "later"}));
    order.clear();
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST(EngineResetTest, AHookThrowingAnyTypeEndsThatCallOnlyAndTheNextStepRuns)
{
    Engine engine;
    std::vector<std::string> order;
    engine.AddFrameHook(Phase::Update,
                        [&]
                        {
                            order.push_back("int");
                            throw 42;
                        });
    engine.AddFrameHook(Phase::Update,
                        [&]
                        {
                            order.push_back("struct");
                            throw NotAStdException{};
                        });
    engine.AddFrameHook(Phase::Update,
                        [&]
                        {
                            order.push_back("std");
                            throw std::runtime_error("broken");
                        });
    engine.AddFrameHook(Phase::LateUpdate, [&] { order.push_back("late"); });
    engine.Step(Engine::DefaultStep);
    engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(engine.IsStepping());
    EXPECT_EQ(order, (std::vector<std::string>{"int", "struct", "std", "late", "int", "struct", "std", "late"}));
    EXPECT_EQ(engine.clock().frameCount(), 2);
}
} // namespace zev

namespace zev
{
TEST(EngineResetTest, ATieHoldsOncePerEngineAndItsResetRunsWhenThatEngineEnds)
{
    static detail::EngineTie tie; // class-wide, as its users keep it
    int resets = 0;
    EXPECT_FALSE(tie.Tie([&] { ++resets; })) << "no Engine";
    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        {
            Engine engine;
            EXPECT_TRUE(tie.Tie([&] { ++resets; }));
            EXPECT_FALSE(tie.Tie([&] { resets += 100; }));
            EXPECT_EQ(resets, round - 1);
        }
        EXPECT_EQ(resets, round);
    }
}
} // namespace zev
