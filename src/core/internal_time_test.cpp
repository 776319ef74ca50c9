/*
 * Runs real Engines to check how the base scale and the factor combine in the engine's scale, in
 * frame times and in elapsed time, and that both end with their Engine.
 */
#include "core/internal_time.h"
#include "engine/engine.h"
#include "engine/time.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(InternalTimeTest, CombinesBaseScaleAndFactorIntoTheEngineScaleAndScalesFrameTimesByTheFactor)
{
    struct Case
    {
        float scale;
        float factor;
        float engineScale;
        float deltaPerStep;    // deltaTime ÷ h
        float unscaledPerStep; // unscaledDeltaTime ÷ h
    };
    // The fourth row, scale 1 and factor 0.5, gives an engine scale of 0.5 and a deltaTime of 0.5
    // × 0.5 = 0.25 steps. In the last row a scale of 0 stops scaled time, while unscaled time
    // still runs at the factor, 3.
    constexpr Case cases[] = {
        {1, 1, 1, 1, 1}, {0.5f, 2, 1, 2, 2}, {0.5f, 1, 0.5f, 0.5f, 1}, {1, 0.5f, 0.5f, 0.25f, 0.5f}, {0, 3, 0, 0, 3},
    };
    constexpr float h = Engine::DefaultStep;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.scale << " x " << c.factor);
        Engine engine;
        InternalTime::SetTimeScale(c.scale);
        InternalTime::SetTimeScalefactor(c.factor);
        engine.Step(h);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.engineScale);
        EXPECT_FLOAT_EQ(InternalTime::deltaTime(), c.deltaPerStep * h);
        EXPECT_FLOAT_EQ(InternalTime::unscaledDeltaTime(), c.unscaledPerStep * h);
        EXPECT_FLOAT_EQ(InternalTime::DeltaTime(false), InternalTime::deltaTime());
        EXPECT_FLOAT_EQ(InternalTime::DeltaTime(true), InternalTime::unscaledDeltaTime());
    }
}

TEST(InternalTimeTest, ScaledWaitsFollowTheCombinedScale)
{
    Engine engine;
    InternalTime::SetTimeScale(0.25f);
    InternalTime::SetTimeScalefactor(2);
    engine.RunFrames(30);
    // 0.25 × 2 = 0.5, so 30 frames that span one unscaled second advance the scaled clock by half
    // a second.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
}

TEST(InternalTimeTest, BothValuesReturnToOneWhenTheirEngineEnds)
{
    {
        Engine engine;
        InternalTime::SetTimeScale(0.5f);
        InternalTime::SetTimeScalefactor(4);
    }
    // A second Engine shows that neither the two values nor the engine's own scale carry over.
    Engine next;
    EXPECT_EQ(InternalTime::timeScale(), 1.0f);
    EXPECT_EQ(InternalTime::timeScalefactor(), 1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
} // namespace zev
