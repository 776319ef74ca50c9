/*
 * Drives a real SkeletonPlayer through SkeletonReplay, stepping the engine by hand. The fixture
 * gives the player data with four short animations, so each test can predict the frame in which a
 * play completes. The tests then compare track state, callback counts and the number of handlers
 * left on the player, which must fall back to zero once callbacks have run.
 */
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/effects/skeleton_replay.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev
{
namespace
{
class SkeletonReplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto data = std::make_shared<SkeletonData>();
        data->name = "joylog";
        data->animations = {{"animation", 1.0f}, {"play", 0.5f}, {"loop", 1.0f}, {"loop2", 1.0f}};
        GameObject& object = engine.CreateObject("joylog");
        // The object stays inactive until data and animation name are set, so the player wakes
        // with both in place.
        object.SetActive(false);
        player = &object.AddComponent<SkeletonPlayer>();
        player->skeletonData = data;
        player->animationName = "animation";
        object.SetActive(true);
        replay = &SkeletonReplay::For(*player);
    }

    // Steps of 0.25 s keep the sums exact in float.
    void StepSeconds(float seconds)
    {
        // A length that is no multiple of 0.25 is rounded up: 0.6 would give three steps.
        for (float t = 0; t < seconds; t += 0.25f)
            engine.Step(0.25f);
    }

    Engine engine;
    SkeletonPlayer* player = nullptr;
    SkeletonReplay* replay = nullptr;
};

TEST_F(SkeletonReplayTest, ARestartBeginsAgainFromTheSetupPoseAndTheFirstFrame)
{
    StepSeconds(0.5f);
    ASSERT_EQ(player->Current(0)->trackTime, 0.5f);
    EXPECT_FALSE(player->atSetupPose());
    // The count is taken before the replay, so that exactly one reset can be put down to it.
    const int32_t resets = player->setupPoseResets();
    replay->playAnimation(false);
    EXPECT_TRUE(player->atSetupPose());
    EXPECT_EQ(player->setupPoseResets(), resets + 1);
    ASSERT_NE(player->Current(0), nullptr);
    EXPECT_EQ(player->Current(0)->animationName, "animation");
    EXPECT_EQ(player->Current(0)->trackTime, 0.0f);
    EXPECT_FALSE(player->Current(0)->loop);

    replay->playAnimation(true, "loop"); // a new name becomes the current one
    EXPECT_EQ(player->animationName, "loop");
    EXPECT_TRUE(player->Current(0)->loop);
    StepSeconds(0.5f);
    replay->playAnimation(true, "loop"); // the same name restarts too
    EXPECT_EQ(player->Current(0)->trackTime, 0.0f);
}

TEST_F(SkeletonReplayTest, ALaterPlayMovesTheNameEveryPendingCallbackWaitsFor)
{
    int32_t first = 0;
    int32_t second = 0;
    replay->playAnimation(false, "play", [&] { ++first; });
    StepSeconds(0.25f);
    // This play sets completeAnimName to "loop2", so the first callback now waits for that name as
    // well. At 0.75 s of its 1.0 s nothing has fired; the next step completes it and runs both.
    replay->playAnimation(false, "loop2", [&] { ++second; });
    StepSeconds(0.75f);
    EXPECT_EQ(first, 0); // "play" was cleared before it completed
    StepSeconds(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(player->HandlerCount(), 0u);
}

TEST_F(SkeletonReplayTest, ALoopingPlayOrAnUnnamedOneRegistersNoCallback)
{
    int32_t called = 0;
    replay->playAnimation(true, "loop", [&] { ++called; });
    // The empty name replays the current animation, by now "loop", without looping. It completes
    // well within the 3 s, yet calls nothing because no name was given.
    replay->playAnimation(false, "", [&] { ++called; });
    EXPECT_EQ(player->HandlerCount(), 0u);
    StepSeconds(3.0f);
    EXPECT_EQ(called, 0);
}

TEST_F(SkeletonReplayTest, AnotherTracksAnimationOfThatNameAlsoCompletesIt)
{
    int32_t called = 0;
    replay->playAnimation(false, "loop", [&] { ++called; });
    // Clearing the tracks removes the play on track 0, so the one completion of "loop" comes from
    // track 2.
    player->ClearTracks();
    player->Play(2, "loop", false);
    StepSeconds(1.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(SkeletonReplayTest, ReplaysLeaveNoHandlersBehind)
{
    int32_t called = 0;
    for (int32_t i = 0; i < 100; ++i)
    {
        replay->playAnimation(false, "play", [&] { ++called; });
        // "play" lasts exactly 0.5 s, so each round completes before the next begins. A handler
        // left behind would fire again in later rounds and push the count above 100.
        StepSeconds(0.5f);
    }
    EXPECT_EQ(called, 100);
    EXPECT_EQ(player->HandlerCount(), 0u);
}

TEST_F(SkeletonReplayTest, ReloadRebuildsTheSkeletonFromSwappedData)
{
    auto other = std::make_shared<SkeletonData>();
    other->name = "event";
    other->animations = {{"loop", 2.0f}};
    other->atlases = {"event_atlas"};
    player->skeletonData = other;
    replay->reload();
    ASSERT_TRUE(player->valid());
    EXPECT_EQ(player->loadedAtlases(), std::vector<std::string>{"event_atlas"});
    EXPECT_EQ(player->Current(0), nullptr); // "animation" is not in the new data
    replay->playAnimation(true, "loop");
    // Both data sets have a "loop"; the length of 2.0 instead of 1.0 shows that the new one is
    // used.
    EXPECT_EQ(player->Current(0)->duration, 2.0f);

    player->skeletonData = nullptr; // without data only the re-initialisation runs
    replay->reload();
    EXPECT_FALSE(player->valid());
}
} // namespace
} // namespace zev
