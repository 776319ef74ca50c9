/*
 * Checks half-to-even rounding for whole numbers, decimals and int32 conversion, using tables of
 * ties and near-ties as well as values at or past the supported limits.
 */
#include "engine/base/rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zev
{
TEST(RoundingTest, SendsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        double in;
        double want;
    };
    // The entries around 2.5 show that only a true tie goes to even: 2.4999 gives 2 and 2.5001
    // gives 3. EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign of a zero result is not
    // checked.
    constexpr Case cases[] = {{0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},    {3.5, 4.0},    {-0.5, -0.0},
                              {-1.5, -2.0}, {-2.5, -2.0}, {2.4999, 2.0}, {2.5001, 3.0}, {-7.0, -7.0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.want);
        EXPECT_EQ(RoundHalfEven(static_cast<float>(c.in)), static_cast<float>(c.want));
    }
}

TEST(RoundingTest, RoundsToDecimalsWithHalvesToEven)
{
    struct Case
    {
        double in;
        int32_t digits;
        double want;
    };
    // 0.125 and 0.375 are exact in binary, so these are true halves; 1.25 * 10 = 12.5 likewise.
    constexpr Case cases[] = {{0.125, 2, 0.12},      {0.375, 2, 0.38},     {1.25, 1, 1.2},
                              {1.35, 1, 1.4},        {-1.25, 1, -1.2},     {12.5, 0, 12.0},
                              {3.14159, 5, 3.14159}, {123.456, -3, 123.0}, {0.1234567, 40, 0.1234567}};
    // The last two rows exercise the clamp: -3 digits acts as 0 and 40 acts as 15.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.in << " to " << c.digits);
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.in, c.digits), c.want);
    }
}

TEST(RoundingTest, LeavesHugeAndNonFiniteValuesAlone)
{
    // Values of this size return before any scaling.
    EXPECT_EQ(RoundHalfEven(1e17 + 0.0, 3), 1e17);
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

TEST(RoundingTest, ConvertsToInt32OrGivesMinimumOutsideTheRange)
{
    struct Case
    {
        double in;
        int32_t want;
    };
    // Range is judged after rounding: 2147483647.5 ties to 2147483648, one past the top, and
    // -2147483648.6 rounds to -2147483649. Exactly -2147483648 is in range, yet its result equals
    // the out-of-range marker.
    const Case cases[] = {{2.5, 2},
                          {-3.5, -4},
                          {2147483647.0, 2147483647},
                          {2147483647.5, std::numeric_limits<int32_t>::min()},
                          {-2147483648.0, std::numeric_limits<int32_t>::min()},
                          {-2147483648.6, std::numeric_limits<int32_t>::min()},
                          {1e20, std::numeric_limits<int32_t>::min()},
                          {std::nan(""), std::numeric_limits<int32_t>::min()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundToInt32(c.in), c.want);
    }
    EXPECT_EQ(RoundToInt32(6.5f), 6);
    EXPECT_EQ(RoundToInt32(3e9f), std::numeric_limits<int32_t>::min());
}
} // namespace zev
