/*
 * Pins the generator to exact bit patterns, so that a change in seeding, stepping or scaling shows
 * as a failed comparison. Expected values are fixed constants, the hash written out again, or the
 * draws of a second generator with the same seed.
 */
#include "core/math/xs_random.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
uint64_t Bits(int64_t v)
{
    return static_cast<uint64_t>(v);
}
} // namespace

TEST(XSRandomTest, SeedOneGivesTheKnownStateAndDraws)
{
    XSRandom r(1);
    EXPECT_EQ(Bits(r.s[0]), 0xb456bcfc34c2cb2cULL);
    EXPECT_EQ(Bits(r.s[1]), 0x7d6e4ac38b2b1be2ULL);
    EXPECT_EQ(Bits(r.Randl()), 0x34913d26a7e2cd2fULL);
    EXPECT_EQ(Bits(r.Randl()), 0x62ac15b85e3ec0caULL);
    // The top bit of this draw is set, so it is negative as int64; the third Randf below still
    // gives 0.846 because the shift is done on unsigned bits.
    const int64_t third = r.Randl();
    EXPECT_EQ(Bits(third), 0xd8aeece78eacc5f8ULL);
    EXPECT_LT(third, 0);

    XSRandom f(1);
    // The top 24 bits of the first draw are 0x34913d = 3445053, and 3445053 / 2^24 is about
    // 0.20534.
    EXPECT_EQ(f.Randf(), 0.2053411602973938f);
    EXPECT_EQ(f.Randf(), 0.3854382634162903f);
    EXPECT_EQ(f.Randf(), 0.846419095993042f);
}

TEST(XSRandomTest, SeedZeroStandsForTheLargestSeed)
{
    XSRandom zero(0);
    XSRandom largest(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(zero.s[0], largest.s[0]);
    EXPECT_EQ(zero.s[1], largest.s[1]);
    EXPECT_NE(zero.s[0], 0);
    EXPECT_EQ(Bits(XSRandom(0).Randl()), 0x9bf1905658ca74a4ULL);
    EXPECT_EQ(XSRandom(0).Randf(), 0.6091547012329102f);
}

TEST(XSRandomTest, HashShiftsAreLogicalForNegativeSeeds)
{
    // Seed -1 (a level seed widened with its sign) has the top bit set; an arithmetic shift would smear it.
    XSRandom r(-1);
    uint64_t h = ~0ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    EXPECT_EQ(Bits(r.s[0]), h);
    EXPECT_EQ(r.MurmurHash3(-1), static_cast<int64_t>(h));
    EXPECT_EQ(r.MurmurHash3(r.s[0]), r.s[1]);
    // Zero hashes to itself, which is why the constructor has to replace seed 0.
    EXPECT_EQ(r.MurmurHash3(0), 0);
}

TEST(XSRandomTest, MixedDrawsConsumeOneStepEach)
{
    XSRandom mixed(12345);
    XSRandom plain(12345);
    for (int i = 0; i < 100; ++i)
    {
        // A draw that took two steps, or none, would leave the two generators out of line in the
        // following turns.
        const uint64_t v = Bits(plain.Randl());
        switch (i % 3)
        {
        case 0:
            EXPECT_EQ(mixed.Randf(), static_cast<float>(static_cast<double>(v >> 40) / 16777216.0));
            break;
        case 1:
            EXPECT_EQ(mixed.Randd(), static_cast<double>(v >> 11) / 9007199254740992.0);
            break;
        default:
            EXPECT_EQ(Bits(mixed.Randl()), v);
            break;
        }
    }
}

TEST(XSRandomTest, DrawsStayBelowOne)
{
    XSRandom r(-1);
    for (int i = 0; i < 100000; ++i)
    {
        const float f = r.Randf();
        const double d = r.Randd();
        ASSERT_GE(f, 0.0f);
        // The largest draw, (2^24 - 1) / 2^24, fits a float exactly, so it can't round up to 1.
        ASSERT_LT(f, 1.0f);
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(XSRandomTest, InstancesWithTheSameSeedAreIndependentAndEqual)
{
    XSRandom a(42);
    XSRandom b(42);
    a.Randl();
    // Built after `a` has already drawn, so state shared between instances would show here.
    XSRandom c(42);
    EXPECT_EQ(b.Randl(), c.Randl());
    EXPECT_EQ(a.Randl(), b.Randl());
}
} // namespace zev::LocalUtils::AdditionalMath
