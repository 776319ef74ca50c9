/*
 * Drives UISelfTween frame by frame through a real Engine and checks where the object stands,
 * which way the tween runs and when it stops. Most tests share a fixture: Add attaches a tween to
 * one box and sets its fields, then Run steps the engine by 1/30 s and records y after each frame.
 * Start runs inside the first step, so fields set before Run count for the opening pass. The
 * bounce and curve tests call static functions and need no frames.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/ui_self_tween.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev::ui
{
namespace
{
class UISelfTweenTest : public ::testing::Test
{
protected:
    // The off-screen starts expected below are worked from this place: y 20 + 720 = 740 for Up,
    // and 20 - 720 = -700 for Down before any screen scale.
    void SetUp() override { box.transform().SetLocalPosition({10, 20, 0}); }
    // The metrics hook is static and outlives a test, so one left set would change the start
    // positions of the tests after it.
    void TearDown() override { UISelfTween::screenMetrics = {}; }

    /// A tween added as a window part would carry it; its first frame runs Start.
    UISelfTween& Add(UISelfTween::DeparturePos side, float duration)
    {
        auto& tween = box.AddComponent<UISelfTween>();
        tween.InitialPosition = side;
        tween.duration = duration;
        tween.PostionCurve.reset();
        return tween;
    }

    /// The y position after each of n frames.
    std::vector<float> Run(int n)
    {
        std::vector<float> ys;
        for (int i = 0; i < n; ++i)
        {
            engine.Step(Engine::DefaultStep);
            ys.push_back(box.transform().localPosition().y);
        }
        return ys;
    }

    /// Index (from 0) of the first frame whose y differs from the start.
    static int FirstMove(const std::vector<float>& ys, float start)
    {
        // The comparison is exact, so the smallest move counts; -1 means that none of the frames
        // moved the object.
        for (size_t i = 0; i < ys.size(); ++i)
            if (ys[i] != start)
                return static_cast<int>(i);
        return -1;
    }

    // Declared before box, whose initialiser calls CreateObject on it; members are initialised in
    // order of declaration.
    Engine engine;
    GameObject& box = engine.CreateObject("box");
};

TEST_F(UISelfTweenTest, OnceSlidesInFromBelowAndEndsExactlyWhereTheObjectWoke)
{
    UISelfTween::screenMetrics = [] { return UISelfTween::ScreenMetrics{1280, 720, 0.5f}; };
    auto& tween = Add(UISelfTween::DeparturePos::Down, 0.2f);
    const auto ys = Run(1);
    // The scale of 0.5 applies to the start only: (10 * 0.5, (20 - 720) * 0.5) = (5, -350). The
    // end stays at the unscaled (10, 20).
    EXPECT_EQ(tween.from_Position, Vector3(5, -350, 0));
    EXPECT_EQ(ys[0], -350.0f);
    Run(20);
    EXPECT_EQ(box.transform().localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(box.transform().localScale(), Vector3::one());
    EXPECT_FALSE(tween.enabled());
    EXPECT_FALSE(tween.isPlaying());
}

TEST_F(UISelfTweenTest, OneFramePassesBeforeTheDelayStarts)
{
    auto& tween = Add(UISelfTween::DeparturePos::Up, 1);
    const float start = 20 + 720;
    EXPECT_EQ(FirstMove(Run(10), start), 1);

    tween.delay = 0.09f; // three frames of 1/30 s
    // Ten frames leave the one-second tween partway, so the box goes back to its first place
    // before Play; the start of 740 then serves both runs. Index 4 is the one waiting frame plus
    // three of delay.
    box.transform().SetLocalPosition({10, 20, 0});
    tween.Play();
    EXPECT_EQ(FirstMove(Run(10), start), 4);
}

TEST_F(UISelfTweenTest, AZeroOrNegativeDurationEndsWithinOneFrame)
{
    for (float duration : {0.0f, -1.0f})
    {
        GameObject& part = engine.CreateObject("part");
        part.transform().SetLocalPosition({10, 20, 0});
        auto& tween = part.AddComponent<UISelfTween>();
        tween.InitialPosition = UISelfTween::DeparturePos::Left;
        tween.duration = duration;
        engine.Step(Engine::DefaultStep);
        // The first frame still shows the start, 10 - 1280 = -1270; the second lands on the end.
        EXPECT_EQ(part.transform().localPosition(), Vector3(-1270, 20, 0)) << duration;
        engine.Step(Engine::DefaultStep);
        EXPECT_EQ(part.transform().localPosition(), Vector3(10, 20, 0)) << duration;
        EXPECT_FALSE(tween.isPlaying()) << duration;
    }
}

TEST_F(UISelfTweenTest, PlayReverseEndsAtOnceAtTheStart)
{
    auto& tween = Add(UISelfTween::DeparturePos::Right, 1);
    Run(1);
    tween.PlayReverse();
    EXPECT_EQ(tween.direction(), -1);
    Run(2);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(box.transform().localPosition(), tween.from_Position);
}

TEST_F(UISelfTweenTest, LoopWrapsAndPingPongTurnsBack)
{
    auto& tween = Add(UISelfTween::DeparturePos::Down, 0.1f); // three frames per pass
    tween.style = UISelfTween::Style::Loop;
    Run(6);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_LT(tween.tweenFactor(), 1);
    EXPECT_EQ(tween.direction(), 1);

    tween.style = UISelfTween::Style::PingPong;
    tween.Play();
    // After the waiting frame, six frames stop inside the backward pass and three more inside the
    // next forward one, so a turn that rounding shifts by a frame leaves the checked directions
    // alone.
    Run(6);
    EXPECT_EQ(tween.direction(), -1);
    EXPECT_TRUE(tween.isPlaying());
    Run(3);
    EXPECT_EQ(tween.direction(), 1);
}

TEST_F(UISelfTweenTest, BounceHitsItsBreakpoints)
{
    struct Case
    {
        float x, expected;
    };
    // The two long sums both come to about 1, the tops of the curve: 7.5625 * 0.181818 * 0.181818
    // is 0.25, and the same with 0.0454546 is 0.015625.
    for (const Case& c : {Case{0, 0}, Case{0.363636f, 0.75f + 7.5625f * 0.181818f * 0.181818f},
                          Case{0.545454f, 0.75f}, Case{0.818181f, 0.9375f}, Case{0.9545454f, 0.984375f},
                          Case{1, 0.984375f + 7.5625f * 0.0454546f * 0.0454546f}})
        EXPECT_NEAR(UISelfTween::BounceLogic(c.x), c.expected, 1e-5f) << c.x;
    EXPECT_NEAR(UISelfTween::BounceLogic(0.3f), 7.5625f * 0.09f, 1e-6f);
}

TEST_F(UISelfTweenTest, TheQuakePeaksAtHalfItsTimeAndEndsAtScaleOne)
{
    auto& tween = Add(UISelfTween::DeparturePos::None, 0);
    tween.hasQuake = true;
    // Two frames long, so that one frame is exactly half and the peak of 1.05 falls on a frame
    // instead of between two.
    tween.quakeTime = 2 * Engine::DefaultStep;
    std::vector<float> scales;
    for (int i = 0; i < 8; ++i)
    {
        engine.Step(Engine::DefaultStep);
        scales.push_back(box.transform().localScale().x);
    }
    // Frame 1 counts; frame 2 reaches the end and takes the first pop step, half the pop time.
    EXPECT_EQ(scales[0], 1.0f);
    EXPECT_FLOAT_EQ(scales[1], 1.05f);
    EXPECT_FLOAT_EQ(scales[2], 1.0f);
    EXPECT_EQ(scales.back(), 1.0f);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(box.transform().localPosition(), Vector3(10, 20, 0));
}

TEST_F(UISelfTweenTest, IgnoringTheTimeScaleRunsOnTheRealClock)
{
    Time::SetTimeScale(0);
    auto& real = Add(UISelfTween::DeparturePos::Down, 0.1f);
    // Ten frames are a third of a second, well past the 0.1 s duration, yet scaled time stands
    // still throughout.
    Run(10);
    EXPECT_FALSE(real.isPlaying());

    real.ignoreTimeScale = false;
    real.Play();
    Run(10);
    EXPECT_TRUE(real.isPlaying());
    EXPECT_EQ(real.tweenFactor(), 0);
}

TEST_F(UISelfTweenTest, ResetBeforeTheStartHoldsTheObjectInPlace)
{
    auto& tween = Add(UISelfTween::DeparturePos::None, 0.1f);
    // Moved after the tween was added and before any frame ran, so both ends must come from the
    // place at the time of Reset.
    box.transform().SetLocalPosition({1, 2, 3});
    tween.Reset();
    EXPECT_EQ(tween.from_Position, Vector3(1, 2, 3));
    EXPECT_EQ(tween.to_Position, Vector3(1, 2, 3));
}

TEST_F(UISelfTweenTest, TheDefaultCurvesPassThroughTheirKeys)
{
    const auto position = UISelfTween::DefaultPositionCurve();
    EXPECT_EQ(position.Evaluate(0), 0);
    EXPECT_EQ(position.Evaluate(1), 1);
    // On a cubic Hermite the halfway value is 0.5 from the keys 0 and 1 plus 0.125 times the
    // out-tangent, here 0.625 with a flat end.
    EXPECT_FLOAT_EQ(position.Evaluate(0.5f), 0.625f); // the out-tangent 1 at the start
    const auto scale = UISelfTween::DefaultScaleCurve();
    EXPECT_EQ(scale.Evaluate(0.5f), 1);
    EXPECT_EQ(scale.Evaluate(1.5f), 0);
}
} // namespace
} // namespace zev::ui
