/*
 * Steps a real engine frame by frame and checks where the tweens have put their object. The
 * expected numbers rest on a default step of 1/30 second and on the first Update not moving, so a
 * tween of k frames reaches its end on frame k + 1. Each test gets its own engine and box from the
 * fixture.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev::ui
{
namespace
{
class TweenTest : public ::testing::Test
{
protected:
    Engine engine;
    // Must be declared after the engine, since members are initialised in order and this one is
    // created by it.
    GameObject& box = engine.CreateObject("box");

    // The x position after each of n frames.
    std::vector<float> Run(int n)
    {
        std::vector<float> xs;
        for (int i = 0; i < n; ++i)
        {
            engine.Step(Engine::DefaultStep);
            xs.push_back(box.transform().localPosition().x);
        }
        return xs;
    }
};
} // namespace

TEST_F(TweenTest, FirstUpdateFixesTheStartSoFrameOneDoesNotMove)
{
    // 0.5 s is 15 steps, one unit each, so the end is due on frame 16. The 17th frame leaves room
    // for rounding in the summed factor.
    auto& tween = TweenPosition::Start(box, 0.5f, {15, 0, 0});
    int finished = 0;
    Tween* seen = nullptr;
    auto done = [&]
    {
        ++finished;
        seen = Tween::current;
    };
    tween.onFinished.Add(Delegate<void()>::FromFunction(done));
    const auto xs = Run(17);
    EXPECT_FLOAT_EQ(xs[0], 0); // frame 1
    EXPECT_FLOAT_EQ(xs[1], 1); // frame 2: 1/15 of the way
    EXPECT_NEAR(xs[7], 7, 1e-4);
    EXPECT_FLOAT_EQ(xs[16], 15);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen, &tween);
    EXPECT_EQ(Tween::current, nullptr);
    EXPECT_FALSE(tween.enabled());
}

TEST_F(TweenTest, DelayWaitsFromTheFirstUpdate)
{
    auto& tween = TweenPosition::Start(box, 1.0f / 3.0f, {10, 0, 0});
    // Set after Start but in time, because the first Update reads it. Frames 2 and 3 are 0.033 and
    // 0.067 s after the start and wait; frame 4, at 0.1 s, moves.
    tween.delay = 0.09f; // past after three more frames
    const auto xs = Run(6);
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 0, 1, 2, 3}));
}

TEST_F(TweenTest, LoopWrapsAndPingPongReflects)
{
    auto& loop = TweenPosition::Start(box, 0.2f, {6, 0, 0}); // 1/6 per frame
    loop.style = TweenStyle::Loop;
    const auto xs = Run(9);
    EXPECT_NEAR(xs[5], 5, 1e-4);
    EXPECT_NEAR(xs[7], 1, 1e-4); // 7/6 wraps to 1/6
    EXPECT_TRUE(loop.enabled());

    loop.SetEnabled(false);
    // Start takes `from` from the live position, so the box must be back at 0 first. The second
    // Start reuses the same component, so `loop` and `ping` are one tween.
    box.transform().SetLocalPosition({0, 0, 0});
    auto& ping = TweenPosition::Start(box, 0.2f, {6, 0, 0});
    ping.style = TweenStyle::PingPong;
    const auto ys = Run(10);
    EXPECT_NEAR(ys[6], 6, 1e-4);
    // Seven steps make 7/6, which reflects to 5/6 of 6, so 5.
    EXPECT_NEAR(ys[7], 5, 1e-4); // reflected
    EXPECT_NEAR(ys[9], 3, 1e-4);
    EXPECT_EQ(ping.direction(), -1);
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsOnRealTime)
{
    // Stops game time only; the first tween runs on real time by default and needs one still frame
    // and three moving ones.
    Time::SetTimeScale(0);
    auto& real = TweenPosition::Start(box, 0.1f, {3, 0, 0});
    Run(4);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 3);
    EXPECT_FALSE(real.enabled());

    GameObject& other = engine.CreateObject("other");
    auto& scaled = TweenScale::Start(other, 0.1f, {2, 2, 2});
    scaled.ignoreTimeScale = false;
    for (int i = 0; i < 5; ++i)
        engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 1);
    // Put back because the scale is set through Time, not through this test's engine.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, MethodsShapeTheFactor)
{
    // Ease depends only on the method and the curve, so no widget or frame is needed.
    auto& t = box.AddComponent<TweenAlpha>();
    struct Case
    {
        TweenMethod method;
        float at;
        float want;
    };
    const Case cases[] = {
        {TweenMethod::Linear, 0.25f, 0.25f},       {TweenMethod::EaseIn, 0.5f, 1.0f - 0.70710677f},
        {TweenMethod::EaseOut, 0.5f, 0.70710677f}, {TweenMethod::EaseInOut, 0.25f, 0.25f - 1.0f / (2.0f * 3.14159274f)},
        {TweenMethod::Bounce, 1.0f, 1.0f},         {TweenMethod::Bounce, 0.0f, 0.0f}};
    for (const auto& c : cases)
    {
        t.method = c.method;
        EXPECT_NEAR(t.Ease(c.at), c.want, 1e-6) << static_cast<int>(c.method);
    }
    t.method = TweenMethod::Linear;
    t.animationCurve = [](float v) { return v * v; };
    EXPECT_FLOAT_EQ(t.Ease(0.5f), 0.25f);
}

TEST_F(TweenTest, KindsDriveTheirValues)
{
    // Added before the tweens start, because they read their `from` values from it.
    auto& w = box.AddComponent<Widget>();
    Tween::Start<TweenAlpha>(box, 0, 0.25f);
    TweenColor::Start(box, 0, Color{1, 0, 0, 1});
    TweenSize::Start(box, 0, {51, 30});
    TweenRotation::Start(box, 0, {0, 0, 90});
    engine.Step(Engine::DefaultStep); // a zero duration ends at the first update
    EXPECT_FLOAT_EQ(w.alpha, 0.25f);
    EXPECT_EQ(w.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(w.width(), 51);
    EXPECT_EQ(w.height(), 30);
    EXPECT_NEAR(box.transform().localEulerAngles().z, 90, 1e-3);
}
} // namespace zev::ui
