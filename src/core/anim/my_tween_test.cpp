/*
 * Pins the easing curves to stored float bit patterns, then checks by hand their end points,
 * overshoot, clamping, name parsing and handling of unknown values. The second half steps
 * TimeTween01Stepper on a clock that moves only when a test advances it, and inspects the values
 * its handler received. The fixture installs that clock for each test and removes it afterwards.
 */
#include "core/anim/time_source.h"
#include "core/anim/my_tween.h"
#include "core/anim/time_tween.h"
#include "engine/base/log.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace zev::LocalUtils::Animations
{
namespace
{
using TweenType = MyTween::TweenType;

// One expected result: the curve by name, its three arguments and the answer.
struct ReferenceRow
{
    std::string_view name;
    float begin;
    float target;
    float t;
    // The float's raw pattern rather than a decimal, so comparison is exact and even tells -0 from
    // +0.
    uint32_t bits;
};

// Computed independently in float32 from the curve formulas; see tools/tween/make_reference.py.
constexpr ReferenceRow Reference[] = {
#include "core/anim/my_tween_reference.inc"
};
} // namespace

TEST(MyTweenTest, EveryCurveMatchesTheFloat32ReferenceBitForBit)
{
    int rows = 0;
    for (const auto& row : Reference)
    {
        SCOPED_TRACE(std::string(row.name) + " t=" + std::to_string(row.t) + " begin=" + std::to_string(row.begin));
        const auto type = MyTween::ParseTweenType(row.name);
        // An assertion that ends the test, because the optional is dereferenced next.
        ASSERT_TRUE(type.has_value());
        const float got = MyTween::Tween(*type, row.begin, row.target, row.t);
        const float want = std::bit_cast<float>(row.bits);
        // NaN has many bit patterns, so only the fact of being NaN is compared.
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(got), row.bits) << got << " want " << want;
        ++rows;
    }
    // 32 * 12 = 384 rows; a shortened table would otherwise pass unnoticed.
    EXPECT_EQ(rows, MyTween::TweenTypeCount * 12);
}

TEST(MyTweenTest, NamedFunctionsAgreeWithTheDispatcher)
{
    // Expected values here are exact in binary, such as 2^-10 and 1 - 2^-10, so equality is fair;
    // Spring at 0.5 goes through sine and power and gets a tolerance.
    EXPECT_EQ(MyTween::EaseInExpo(0, 1, 0), 0.0009765625f);
    EXPECT_EQ(MyTween::EaseOutExpo(0, 1, 1), 0.9990234375f);
    EXPECT_EQ(MyTween::EaseOutBounce(0, 1, 0.25f), 0.47265625f);
    EXPECT_EQ(MyTween::EaseInBounce(0, 1, 0.25f), 0.02734375f);
    EXPECT_EQ(MyTween::Linear(0, 10, 1.5f), 10);
    // Progress past 1 extrapolates: 10 * 1.5² = 22.5, whereas Linear above stops at 10.
    EXPECT_EQ(MyTween::EaseInQuad(0, 10, 1.5f), 22.5f);
    EXPECT_NEAR(MyTween::Spring(0, 1, 0.5f), 1.051f, 5e-4);
    EXPECT_EQ(MyTween::Spring(0, 1, 1), 1);
    EXPECT_EQ(MyTween::Tween(TweenType::EaseInOutQuad, 3, 5, 0.25f), MyTween::EaseInOutQuad(3, 5, 0.25f));
    // f is 0.75 at the midpoint: x = 4 * 0.75 = 3, y has no distance to cover, z = -4 + 8 * 0.75 =
    // 2.
    const Vector3 v = MyTween::EaseOutQuad(Vector3(0, 2, -4), Vector3(4, 2, 4), 0.5f);
    EXPECT_EQ(v, Vector3(3, 2, 2));
}

TEST(MyTweenTest, ElasticCurvesHitTheirEndsExactly)
{
    for (const auto type : {TweenType::EaseInElastic, TweenType::EaseOutElastic, TweenType::EaseInOutElastic})
    {
        SCOPED_TRACE(static_cast<int>(type));
        // Exact equality holds because the curves return begin and target themselves at the ends,
        // with no arithmetic on them.
        EXPECT_EQ(MyTween::Tween(type, 0.3f, 7.1f, 0), 0.3f);
        EXPECT_EQ(MyTween::Tween(type, 0.3f, 7.1f, 1), 7.1f);
    }
}

TEST(MyTweenTest, BackCurvesOvershootBothWays)
{
    float high = 0;
    float low = 0;
    // Steps of 0.01 come close enough to the extremes, near t = 0.58 for the high and 0.42 for the
    // low, for the 0.01 tolerance.
    for (int i = 0; i <= 100; ++i)
    {
        const float t = static_cast<float>(i) / 100.0f;
        high = std::max(high, MyTween::EaseOutBack(0, 1, t));
        low = std::min(low, MyTween::EaseInBack(0, 1, t));
    }
    EXPECT_NEAR(high, 1.1f, 0.01f);
    EXPECT_NEAR(low, -0.1f, 0.01f);
}

TEST(MyTweenTest, Tween01ClampsProgressForEveryCurve)
{
    for (int i = 0; i < MyTween::TweenTypeCount; ++i)
    {
        const auto type = static_cast<TweenType>(i);
        SCOPED_TRACE(std::string(MyTween::TweenTypeName(type)));
        // Compared with the curve's own value at 1, not with 1, since EaseOutExpo ends at
        // 0.9990234375.
        EXPECT_EQ(MyTween::Tween01(type, 1.5f), MyTween::Tween(type, 0, 1, 1));
        EXPECT_EQ(MyTween::Tween01(type, -0.5f), MyTween::Tween(type, 0, 1, 0));
    }
}

TEST(MyTweenTest, UnknownTypeLogsAndGivesBegin)
{
    LogCapture log;
    // 32 and -1 are the nearest values outside the range on either side; each must log once,
    // giving the count of two below.
    EXPECT_EQ(MyTween::Tween(static_cast<TweenType>(32), 4, 9, 0.5f), 4);
    EXPECT_EQ(MyTween::Tween(static_cast<TweenType>(-1), 4, 9, 0.5f), 4);
    EXPECT_TRUE(log.Contains(LogType::Error, "tween mothod not specified"));
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(MyTweenTest, NamesParseByExactNameOnly)
{
    // The round trip alone would not notice two swapped names, as both directions use one table;
    // the fixed numbers below do.
    for (int i = 0; i < MyTween::TweenTypeCount; ++i)
    {
        const auto type = static_cast<TweenType>(i);
        EXPECT_EQ(MyTween::ParseTweenType(MyTween::TweenTypeName(type)), type);
    }
    EXPECT_EQ(MyTween::ParseTweenType("EaseInOutQuad"), TweenType::EaseInOutQuad);
    EXPECT_EQ(MyTween::ParseTweenType("Spring"), TweenType::Spring);
    EXPECT_EQ(static_cast<int>(*MyTween::ParseTweenType("EaseInQuad")), 0);
    EXPECT_EQ(static_cast<int>(*MyTween::ParseTweenType("Linear")), 21);
    EXPECT_EQ(static_cast<int>(*MyTween::ParseTweenType("EaseInOutElastic")), 31);
    // Wrong case, a trailing space, empty text, a number and a longer name: no trimming, folding
    // or prefix match is accepted.
    for (const std::string_view bad : {"easeinoutquad", "EaseInOutQuad ", "", "22", "Linear2"})
        EXPECT_FALSE(MyTween::ParseTweenType(bad).has_value()) << bad;
    EXPECT_EQ(MyTween::TweenTypeName(static_cast<TweenType>(32)), "");
}

// Member order matters: scope holds the address of clock, so it is declared later and destroyed
// first. record writes to calls through this.
struct TimeTweenTest : ::testing::Test
{
    ManualTimeSource clock;
    TimingScope scope{&clock};
    std::vector<float> calls;
    std::function<void(float)> record = [this](float v) { calls.push_back(v); };
};

TEST_F(TimeTweenTest, RunsFromTheCurveStartToExactlyOneOnGameTime)
{
    // A nonzero start shows that progress counts from the tween's beginning, not from clock zero.
    clock.timeValue = 5;
    TimeTween01Stepper tween(2, false, TweenType::EaseInQuad, record);
    int frames = 0;
    while (!tween.Step())
    {
        clock.Advance(0.25f);
        ++frames;
    }
    // Steps at 0, 0.25, ... 2 seconds make nine calls but eight advances, because the loop ends on
    // the step that finishes.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(calls.front(), 0);
    EXPECT_EQ(calls[4], 0.25f); // t = 1 s of 2
    EXPECT_EQ(calls.back(), 1);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TimeTweenTest, LastCallIsOneWhateverTheCurve)
{
    TimeTween01Stepper tween(TimeTween01Info(1, false, TweenType::EaseOutElastic, record));
    // The cap of ten keeps a tween that never finishes from hanging the test.
    for (int i = 0; i < 10 && !tween.Step(); ++i)
        clock.Advance(0.4f);
    // At 0.8 s the curve overshoots past 1; at 1.2 s the tween ends on exactly 1.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_GT(calls[2], 1);
    EXPECT_EQ(calls.back(), 1);
}

TEST_F(TimeTweenTest, RealTimeRunsThroughAPause)
{
    // With scale 0, Advance moves real time and leaves game time where it is.
    clock.scale = 0;
    TimeTween01Stepper real(1, true, TweenType::Linear, record);
    // Has its own empty handler, so calls holds only the real-time tween's values.
    TimeTween01Stepper game(1, false, TweenType::Linear, [](float) {});
    clock.Advance(0.5f);
    real.Step();
    EXPECT_EQ(calls.back(), 0.5f);
    clock.Advance(0.5f);
    EXPECT_TRUE(real.Step());
    EXPECT_FALSE(game.Step());
}

TEST_F(TimeTweenTest, ZeroDurationCallsOneAtOnce)
{
    TimeTween01Stepper tween(0, false, TweenType::EaseInQuad, record);
    EXPECT_TRUE(tween.Step());
    EXPECT_EQ(calls, std::vector<float>{1});
    // A finished tween keeps reporting done without calling the handler again, so the count stays
    // at one.
    EXPECT_TRUE(tween.Step());
    EXPECT_EQ(calls.size(), 1u);

    // A negative duration finishes on its first step, just like zero.
    TimeTween01Stepper negative(-3, false, TweenType::EaseInQuad, record);
    EXPECT_TRUE(negative.Step());
    EXPECT_EQ(calls.back(), 1);
}

TEST_F(TimeTweenTest, MissingHandlerEndsAtTheFirstStep)
{
    // Opened before the tween is built, so an error logged in construction or in the step is
    // counted.
    LogCapture log;
    TimeTween01Stepper tween(1, false, TweenType::Linear, nullptr);
    EXPECT_TRUE(tween.Step());
    EXPECT_EQ(log.Count(LogType::Error), 1);
}
} // namespace zev::LocalUtils::Animations
