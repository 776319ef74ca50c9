/*
 * Drives Animation components through a real Engine in fixed frame steps and checks the clip
 * states' time, weight and enabled flag, along with the events that reach a probe component. The
 * fixture supplies one object with the probe and an Animation; a test adds clips built in code,
 * plays them, steps the engine and reads the AnimationState references that AddClip returned. The
 * probe writes to a static list shared by all the tests and emptied before each one. The last test
 * makes two objects of its own and compares times as exact floats, where the others mostly allow a
 * tolerance.
 */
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
    // A null argument is recorded as "-", so a call that carries no value still leaves a line and
    // can be told from a call that never came.
    void OnHit(const Variant& v) { heard.push_back("hit:" + (v.IsNull() ? std::string("-") : v.AsString())); }
    void OnStep() { heard.push_back("step"); }
};
} // namespace
// Clip events name their handler by string, so these names must match the ones in the tests' event
// lists.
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
        // The list is static and outlives the fixture, so a previous test's lines would otherwise
        // show up in this one.
        ClipEventProbe::heard.clear();
        object.AddComponent<ClipEventProbe>();
    }

    // Steps of 0.1 s keep the arithmetic readable; the rule does not depend on the step.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engine.Step(0.1f);
    }

    // Declaration order matters: the object and the component are references obtained from the
    // engine, which must be constructed before them.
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
    EXPECT_NEAR(idle.time(), 0.3f, 1e-5f);
    ASSERT_TRUE(animation.Play("idle"));
    EXPECT_NEAR(idle.time(), 0.3f, 1e-5f);
    ASSERT_TRUE(animation.Play("run"));
    EXPECT_FALSE(idle.enabled());
    // An exact comparison is right here, because being stopped by another Play rewinds the state
    // instead of leaving it at 0.3.
    EXPECT_EQ(idle.time(), 0.0f);
    EXPECT_TRUE(run.enabled());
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
    // Fifteen steps of 0.1 s take a 1 s clip to 1.5 s. Once has ended and rewound by then; the
    // other two keep counting past the length, so time() is not wrapped into the clip.
    const Case cases[] = {
        {WrapMode::Once, false, 0.0f},
        {WrapMode::ClampForever, true, 1.5f},
        {WrapMode::Loop, true, 1.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(WrapModeName(c.mode)));
        // The same name is added again in each pass, so the reference is taken anew and not kept
        // across passes.
        AnimationState& state = animation.AddClip(Clip(1.0f, c.mode), "clip");
        animation.Play("clip");
        Step(15);
        EXPECT_EQ(state.enabled(), c.enabledAfter);
        EXPECT_NEAR(state.time(), c.timeAfter, 1e-4f);
        animation.Stop();
    }
}

TEST_F(AnimationTest, ClampForeverPassesNormalisedTimeOneAndTheGameRewindsIt)
{
    AnimationState& state = animation.AddClip(Clip(0.5f, WrapMode::ClampForever), "attack");
    animation.Play("attack");
    // 0.6 s over a 0.5 s clip gives a normalised time of about 1.2.
    Step(6);
    EXPECT_GT(state.normalizedTime(), 1.0f);
    state.SetTime(0.0f);
    EXPECT_EQ(state.normalizedTime(), 0.0f);
}

TEST_F(AnimationTest, TheComponentsModeServesClipsWithTheDefaultMode)
{
    // The component's mode only fills in for Default; a clip that names its own mode keeps it.
    animation.wrapMode = WrapMode::Loop;
    EXPECT_EQ(animation.AddClip(Clip(1.0f, WrapMode::Default), "a").wrapMode(), WrapMode::Loop);
    EXPECT_EQ(animation.AddClip(Clip(1.0f, WrapMode::Once), "b").wrapMode(), WrapMode::Once);
}

TEST_F(AnimationTest, LoopEventsFireOncePerCycleAndAnEventAtZeroOnTheFirstUpdate)
{
    animation.AddClip(Clip(0.5f, WrapMode::Loop, {{0.0f, "OnStep", ""}, {0.25f, "OnHit", "a"}}), "walk");
    animation.Play("walk");
    Step(1); // 0 .. 0.1: the start event
    EXPECT_EQ(ClipEventProbe::heard, (std::vector<std::string>{"step"}));
    Step(9); // .. 1.0: hits at 0.25 and 0.75, steps at 0.5 and 1.0
    // The event at zero belongs to the start of each cycle, so the wraps at 0.5 and 1.0 fire it
    // again: three steps and two hits over the first second.
    EXPECT_EQ(ClipEventProbe::heard, (std::vector<std::string>{"step", "hit:a", "step", "hit:a", "step"}));
}

TEST_F(AnimationTest, AOnceClipFiresItsEventsUpToItsEndThenStops)
{
    animation.AddClip(Clip(0.3f, WrapMode::Once, {{0.3f, "OnHit", ""}, {0.9f, "OnStep", ""}}), "hit");
    animation.Play("hit");
    // Five steps run 0.2 s past the end, so an event fired twice would show as an extra line.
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
    // Gives idle a time other than zero, without which the rewind checked at the end would prove
    // nothing.
    Step(2);
    ASSERT_TRUE(animation.CrossFade("attack", 0.2f));
    EXPECT_EQ(attack.time(), 0.0f);
    Step(1);
    // One 0.1 s step is half of the 0.2 s fade, so both weights meet at 0.5.
    EXPECT_NEAR(attack.weight, 0.5f, 1e-5f);
    EXPECT_NEAR(idle.weight, 0.5f, 1e-5f);
    EXPECT_TRUE(animation.IsPlaying("idle")); // fading out still plays
    Step(1);
    EXPECT_EQ(attack.weight, 1.0f);
    EXPECT_FALSE(idle.enabled());
    EXPECT_EQ(idle.time(), 0.0f);
}

TEST_F(AnimationTest, AMissingClipIsLoggedOnceAndHasLengthZero)
{
    LogCapture log;
    AnimationState& state = animation.AddClip(nullptr, "gone");
    animation.AddClip(nullptr, "gone");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(state.length(), 0.0f);
    // With a length of zero there is nothing to divide by; the normalised time is expected to be
    // plain zero, not NaN.
    EXPECT_EQ(state.normalizedTime(), 0.0f);
}

TEST_F(AnimationTest, TimeRunsOnScaledTimeAndNotWhileTheComponentIsDisabled)
{
    AnimationState& state = animation.AddClip(Clip(10.0f, WrapMode::Loop), "idle");
    state.SetSpeed(0.5f);
    animation.Play("idle");
    engine.clock().SetTimeScale(2.0f);
    Step(1);
    // 0.1 s of frame time × time scale 2 × speed 0.5 gives 0.1 s.
    EXPECT_NEAR(state.time(), 0.1f, 1e-5f);
    animation.SetEnabled(false);
    Step(1);
    EXPECT_NEAR(state.time(), 0.1f, 1e-5f);
}

// A loop whose time alone moves takes its frames' steps when read: whenever it is read, across speed changes, a
// varying step, its object or component switched off and on, a cross-fade and more frames than the kept list
// holds, it reads the very float the frame-by-frame sum gives, and one read every frame reads the same as one
// read once at the end.
TEST_F(AnimationTest, ALoopReadLateReadsTheSameFloatAsTheSumOfItsFrames)
{
    struct Unit
    {
        GameObject* object = nullptr;
        Animation* animation = nullptr;
        AnimationState* idle = nullptr;
        float expected = 0.0f; // the frames' sum, as each frame adds its step
    };
    const auto make = [this]
    {
        Unit u;
        u.object = &engine.CreateObject("u");
        u.animation = &u.object->AddComponent<Animation>();
        u.idle = &u.animation->AddClip(Clip(1.0f, WrapMode::Loop), "idle");
        // Not played in the long run below; it is there for the cross-fade at the end.
        u.animation->AddClip(Clip(1.0f, WrapMode::Loop), "walk");
        u.animation->Play("idle");
        return u;
    };
    Unit everyFrame = make();
    Unit atTheEnd = make();
    // Apart from 0.5 these have no exact binary form, so adding the frames in another grouping
    // could round to a different float.
    const float speeds[] = {0.5f, 1.0f / 3.0f, 0.7f, 1.3f};
    bool advancing = true;
    for (int frame = 0; frame < 9000; ++frame)
    {
        // A speed change must not touch the frames before it: those count at the old speed even if
        // nobody has read the time since.
        if (frame % 997 == 0)
            for (Unit* u : {&everyFrame, &atTheEnd})
                u->idle->SetSpeed(speeds[(frame / 997) % 4]);
        // The scale becomes 1.7 at frames 700, 3700 and 6700 and returns to 1 at 2200, 5200 and
        // 8200, so one change falls inside a pause and one on the frame that begins a pause.
        if (frame % 1500 == 700)
            engine.clock().SetTimeScale(frame % 3000 == 700 ? 1.7f : 1.0f);
        if (frame == 2000 || frame == 5200)
        {
            everyFrame.object->SetActive(false);
            atTheEnd.object->SetActive(false);
            advancing = false;
        }
        if (frame == 2300)
        {
            everyFrame.object->SetActive(true);
            atTheEnd.object->SetActive(true);
            advancing = true;
        }
        // The object comes back while its component goes off, so the clip stays stopped from 5200
        // to 5289 through two different causes.
        if (frame == 5200 + 40)
        {
            everyFrame.object->SetActive(true);
            atTheEnd.object->SetActive(true);
            everyFrame.animation->SetEnabled(false);
            atTheEnd.animation->SetEnabled(false);
        }
        if (frame == 5200 + 90)
        {
            everyFrame.animation->SetEnabled(true);
            atTheEnd.animation->SetEnabled(true);
            advancing = true;
        }
        engine.Step(1.0f / 60.0f);
        // Read after the step so that it is this frame's scaled delta, and narrowed to float
        // before multiplying, since a double product could round differently.
        const auto step = static_cast<float>(engine.clock().deltaTime());
        for (Unit* u : {&everyFrame, &atTheEnd})
            if (advancing)
                u->expected += step * u->idle->speed();
        // Reads only the first unit; the other one's time must stay unread until the loop ends, or
        // the comparison of late and regular reading is lost.
        ASSERT_EQ(everyFrame.idle->time(), everyFrame.expected) << "frame " << frame;
    }
    EXPECT_EQ(atTheEnd.idle->time(), atTheEnd.expected);
    EXPECT_EQ(atTheEnd.expected, everyFrame.expected);

    // A fade in and out is stepped by the frames again, then the loop that stays reads late once more.
    ASSERT_TRUE(atTheEnd.animation->CrossFade("walk", 0.5f));
    float expected = atTheEnd.idle->time();
    for (int frame = 0; frame < 200; ++frame)
    {
        // Ten frames are about 0.17 s of the 0.5 s fade, so idle is still playing when it is
        // called back and keeps its time instead of being rewound.
        if (frame == 10)
        {
            ASSERT_TRUE(atTheEnd.animation->CrossFade("idle", 0.5f));
        }
        engine.Step(1.0f / 60.0f);
        expected += static_cast<float>(engine.clock().deltaTime()) * atTheEnd.idle->speed();
    }
    EXPECT_FALSE(atTheEnd.animation->IsPlaying("walk"));
    EXPECT_EQ(atTheEnd.idle->time(), expected);
}
} // namespace
} // namespace zev
