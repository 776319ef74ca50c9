/*
 * Checks the wrapping integer helpers and the float-to-integer conversions at the edges of their
 * ranges, where plain C++ arithmetic would overflow or be undefined.
 */
#include "core/wrapping.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zev
{
namespace
{
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
} // namespace

TEST(WrappingTest, ArithmeticWrapsModulo2To32)
{
    // As a static_assert this also proves that the function works at compile time.
    static_assert(WrapAdd(Max, 1) == Min);
    // The sum is 2^32 - 2, which is -2 modulo 2^32.
    EXPECT_EQ(WrapAdd(Max, Max), -2);
    EXPECT_EQ(WrapAdd(-5, 3), -2);
    EXPECT_EQ(WrapSub(Min, 1), Max);
    EXPECT_EQ(WrapSub(0, Min), Min);
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(Max, 2), -2);
    EXPECT_EQ(WrapMul(Min, -1), Min);
    EXPECT_EQ(WrapMul(-7, 6), -42);
    EXPECT_EQ(WrapNeg(Min), Min);
    EXPECT_EQ(WrapNeg(5), -5);
}

TEST(WrappingTest, ShiftsTakeTheCountModulo32)
{
    struct Case
    {
        int32_t value;
        int32_t count;
        int32_t want;
    };
    // Only the low five bits of the count matter: 33 shifts by 1 and -1 by 31. Shifting 3 by 31
    // keeps just its lowest bit, which lands in the sign bit and gives Min.
    constexpr Case cases[] = {{1, 31, Min}, {1, 32, 1}, {-1, 33, -2}, {3, -1, Min}, {0x40000000, 1, Min}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " << " << c.count);
        EXPECT_EQ(WrapShl(c.value, c.count), c.want);
    }
}

TEST(WrappingTest, ConversionsNeverHitUndefinedBehaviour)
{
    EXPECT_EQ(WrapToInt32(0x100000005), 5);
    EXPECT_EQ(WrapToInt32(-1), -1);
    EXPECT_EQ(WrapToInt32(int64_t{Max} + 1), Min);
    struct Case
    {
        double in;
        int32_t want;
    };
    // The fraction is cut before the range matters: -2147483648.9 truncates to Min itself, and
    // 2147483647.9 to Max. From 2147483648.0 upwards Min is the out-of-range answer.
    const Case cases[] = {{-2.9, -2},
                          {2.9, 2},
                          {2147483647.9, Max},
                          {-2147483648.9, Min},
                          {2147483648.0, Min},
                          {3e9, Min},
                          {-3e9, Min},
                          {std::nan(""), Min},
                          {std::numeric_limits<double>::infinity(), Min}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TruncToInt32(c.in), c.want);
    }
    // This value is far outside 32 bits but fits in 64, so it converts exactly.
    EXPECT_EQ(TruncToInt64(-1e10), -10000000000);
    EXPECT_EQ(TruncToInt64(1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TruncToInt64(std::nan("")), std::numeric_limits<int64_t>::min());
}
} // namespace zev
