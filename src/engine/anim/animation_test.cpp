#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ClipEventProbe : public Behaviour
{
public:
    inline static std::vector<std::string> heard;
    void OnHit(const Variant& v) { heard.push_back("hit:" + (v.IsNull() ? std::string("-") : v.AsString())); }
    void OnStep() { heard.push_back("step"); }
};
} // namespace
ZEV_REGISTER_TYPE_AS(ClipEventProbe, "test.ClipEventProbe")
    .Handler("OnHit", &ClipEventProbe::OnHit)
    .Handler("OnStep", &ClipEventProbe::OnStep);

namespace
{
std::shared_ptr<AnimationClip> Clip(float length, WrapMode mode, std::vector<AnimationEvent> events = {})
{
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->wrapMode = mode;
    clip->events = std::move(events);
    return clip;
}

class AnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClipEventProbe::heard.clear();
        object.AddComponent<ClipEventProbe>();
    }

    // Steps of 0.1 s keep the arithmetic readable; the rule does not depend on the step.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engine.Step(0.1f);
    }

    Engine engine;
    GameObject& object = engine.CreateObject("unit");
    Animation& animation = object.AddComponent<Animation>();
};

TEST_F(AnimationTest, PlayStopsTheOthersAndKeepsTheTimeOfAStateAlreadyPlaying)
{
    AnimationState& idle = animation.AddClip(Clip(1.0f, WrapMode::Loop), "idle");
    AnimationState& run = animation.AddClip(Clip(1.0f, WrapMode::Loop), "run");
    ASSERT_TRUE(animation.Play("idle"));
    Step(3);
    EXPECT_NEAR(idle.time, 0.3f, 1e-5f);
    ASSERT_TRUE(animation.Play("idle"));
    EXPECT_NEAR(idle.time, 0.3f, 1e-5f);
    ASSERT_TRUE(animation.Play("run"));
    EXPECT_FALSE(idle.enabled);
    EXPECT_EQ(idle.time, 0.0f);
    EXPECT_TRUE(run.enabled);
    EXPECT_EQ(run.weight, 1.0f);
    EXPECT_FALSE(animation.Play("nothing"));
}

TEST_F(AnimationTest, StatesWrapByTheirMode)
{
    struct Case
    {
        WrapMode mode;
        bool enabledAfter;
        float timeAfter;
    };
    const Case cases[] = {
        {WrapMode::Once, false, 0.0f},
        {WrapMode::ClampForever, true, 1.5f},
        {WrapMode::Loop, true, 1.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(WrapModeName(c.mode)));
        AnimationState& state = animation.AddClip(Clip(1.0f, c.mode), "clip");
        animation.Play("clip");
        Step(15);
        EXPECT_EQ(state.enabled, c.enabledAfter);
        EXPECT_NEAR(state.time, c.timeAfter, 1e-4f);
        animation.Stop();
    }
}

TEST_F(AnimationTest, ClampForeverPassesNormalisedTimeOneAndTheGameRewindsIt)
{
    AnimationState& state = animation.AddClip(Clip(0.5f, WrapMode::ClampForever), "attack");
    animation.Play("attack");
    Step(6);
    EXPECT_GT(state.normalizedTime(), 1.0f);
    state.time = 0.0f;
    EXPECT_EQ(state.normalizedTime(), 0.0f);
}

TEST_F(AnimationTest, TheComponentsModeServesClipsWithTheDefaultMode)
{
    animation.wrapMode = WrapMode::Loop;
    EXPECT_EQ(animation.AddClip(Clip(1.0f, WrapMode::Default), "a").wrapMode, WrapMode::Loop);
    EXPECT_EQ(animation.AddClip(Clip(1.0f, WrapMode::Once), "b").wrapMode, WrapMode::Once);
}

TEST_F(AnimationTest, LoopEventsFireOncePerCycleAndAnEventAtZeroOnTheFirstUpdate)
{
    animation.AddClip(Clip(0.5f, WrapMode::Loop, {{0.0f, "OnStep", ""}, {0.25f, "OnHit", "a"}}), "walk");
    animation.Play("walk");
    Step(1); // 0 .. 0.1: the start event
    EXPECT_EQ(ClipEventProbe::heard, (std::vector<std::string>{"step"}));
    Step(9); // .. 1.0: hits at 0.25 and 0.75, steps at 0.5 and 1.0
    EXPECT_EQ(ClipEventProbe::heard, (std::vector<std::string>{"step", "hit:a", "step", "hit:a", "step"}));
}

TEST_F(AnimationTest, AOnceClipFiresItsEventsUpToItsEndThenStops)
{
    animation.AddClip(Clip(0.3f, WrapMode::Once, {{0.3f, "OnHit", ""}, {0.9f, "OnStep", ""}}), "hit");
    animation.Play("hit");
    Step(5);
    // An event past the clip's end fires at the end.
    EXPECT_EQ(ClipEventProbe::heard, (std::vector<std::string>{"hit:-", "step"}));
    EXPECT_FALSE(animation.IsPlaying("hit"));
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsLinearlyAndStopsTheFadedState)
{
    AnimationState& idle = animation.AddClip(Clip(1.0f, WrapMode::Loop), "idle");
    AnimationState& attack = animation.AddClip(Clip(1.0f, WrapMode::Loop), "attack");
    animation.Play("idle");
    Step(2);
    ASSERT_TRUE(animation.CrossFade("attack", 0.2f));
    EXPECT_EQ(attack.time, 0.0f);
    Step(1);
    EXPECT_NEAR(attack.weight, 0.5f, 1e-5f);
    EXPECT_NEAR(idle.weight, 0.5f, 1e-5f);
    EXPECT_TRUE(animation.IsPlaying("idle")); // fading out still plays
    Step(1);
    EXPECT_EQ(attack.weight, 1.0f);
    EXPECT_FALSE(idle.enabled);
    EXPECT_EQ(idle.time, 0.0f);
}

TEST_F(AnimationTest, AMissingClipIsLoggedOnceAndHasLengthZero)
{
    LogCapture log;
    AnimationState& state = animation.AddClip(nullptr, "gone");
    animation.AddClip(nullptr, "gone");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(state.length(), 0.0f);
    EXPECT_EQ(state.normalizedTime(), 0.0f);
}

TEST_F(AnimationTest, TimeRunsOnScaledTimeAndNotWhileTheComponentIsDisabled)
{
    AnimationState& state = animation.AddClip(Clip(10.0f, WrapMode::Loop), "idle");
    state.speed = 0.5f;
    animation.Play("idle");
    engine.clock().SetTimeScale(2.0f);
    Step(1);
    EXPECT_NEAR(state.time, 0.1f, 1e-5f);
    animation.SetEnabled(false);
    Step(1);
    EXPECT_NEAR(state.time, 0.1f, 1e-5f);
}
} // namespace
} // namespace zev
