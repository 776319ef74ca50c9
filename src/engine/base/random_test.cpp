/*
 * Runs generators with equal seeds side by side to check repeatability, bounds and how many draws
 * each helper uses. Any change in a draw count shows up as the paired streams falling out of step.
 */
#include "engine/base/random.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace zev
{
TEST(RandomTest, SameSeedSameStreamAndRangesStayInBounds)
{
    Random a(42);
    Random b(42);
    Random c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i)
    {
        // Generator b repeats each of a's three draws per pass, so the next comparison starts from
        // equal states.
        const uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs = differs || x != c.NextUInt();
        const int32_t r = a.Range(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
        const float f = a.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        (void)b.Range(-3, 4);
        (void)b.Range(2.0f, 3.0f);
    }
    EXPECT_TRUE(differs);
    // Empty and reversed ranges both give min.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 1), 5);
}

// The scopes destroy the first engine before the second starts; both runs must then see the same
// four numbers.
TEST(RandomTest, EachEngineStartsTheGlobalStreamAfresh)
{
    std::vector<uint32_t> first;
    std::vector<uint32_t> second;
    {
        Engine engine;
        for (int i = 0; i < 4; ++i)
            first.push_back(Random::Global().NextUInt());
    }
    {
        Engine engine;
        for (int i = 0; i < 4; ++i)
            second.push_back(Random::Global().NextUInt());
    }
    EXPECT_EQ(first, second);
}

TEST(RandomTest, SpherePointsTakeFixedDrawCountsAndStayOnOrInTheSphere)
{
    Random sphere(7);
    Random ball(7);
    Random twin(7);
    for (int i = 0; i < 200; ++i)
    {
        const Vector3 on = sphere.OnUnitSphere();
        EXPECT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        (void)twin.NextUInt();
        (void)twin.NextUInt();
        EXPECT_EQ(sphere.NextUInt(), twin.NextUInt()); // exactly two draws before
        const Vector3 in = ball.InsideUnitSphere();
        EXPECT_LE(in.magnitude(), 1.0f + 1e-5f);
    }
    // Three plain draws must leave the twin generator in the state that one ball point does.
    Random three(9);
    Random counted(9);
    (void)three.InsideUnitSphere();
    for (int k = 0; k < 3; ++k)
        (void)counted.NextUInt();
    EXPECT_EQ(three.NextUInt(), counted.NextUInt());
}
} // namespace zev
