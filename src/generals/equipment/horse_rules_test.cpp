/*
 * Checks the horse calculations at the edges of their ranges. The grade and material tests use the
 * fixture for table rows and ready-made horses, while the star and count tests need neither and
 * run as plain tests.
 */
#include "engine/base/log.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/horse_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using HorseRulesTest = HorseTest;

// Writes straight into the horse that the value's constructor creates.
Ref<ZevHorseItemVal> Value(const char* name, int32_t life, int32_t phy, int32_t mag, int32_t crit)
{
    auto v = MakeRef<ZevHorseItemVal>();
    v->horse->horseName = Text(name);
    v->horse->lifeAptitude = life;
    v->horse->phyHurtAptitude = phy;
    v->horse->magHurtAptitude = mag;
    v->horse->critAptitude = crit;
    return v;
}

TEST_F(HorseRulesTest, TheGradeFollowsThePositionFormulaAndItsBands)
{
    struct Case
    {
        const char* name;
        int32_t life, phy, mag, crit;
        const char* grade;
    };
    // horse_red has posType 2, horse_grey posType 0 (life + physical + critical).
    const Case cases[] = {
        {"horse_red", 1000, 900, 900, 500, "B"}, // 500 + (1000 + 1800 / 1.8) = 2500
        {"horse_red", 0, 1, 0, 0, ""},           // 1 / 1.8 truncates to 0
        {"horse_red", 1, 1, 0, 0, "C"},          {"horse_grey", 2399, 0, 9999, 0, "C"},
        {"horse_grey", 2400, 0, 0, 0, "B"},      {"horse_grey", 3999, 0, 0, 1, "A"},
        {"horse_grey", 6000, 0, 0, 0, "S"},      {"horse_grey", 8000, 499, 0, 0, "SS"},
        {"horse_grey", 8000, 500, 0, 0, "SSS"},  {"horse_grey", 0, 0, 500, 0, ""},
        {"horse_bad", 3000, 0, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HorseGrade(Value(c.name, c.life, c.phy, c.mag, c.crit)).str(), c.grade)
            << c.name << " " << c.life << "/" << c.phy << "/" << c.mag << "/" << c.crit;
    EXPECT_EQ(HorseGrade(nullptr).str(), "");
}

TEST_F(HorseRulesTest, AnEmptyPositionCellGivesNoGradeAndIsLogged)
{
    // The capture has to exist before the grade is asked for, or the message would be missed.
    LogCapture log;
    EXPECT_EQ(HorseGrade(Value("horse_odd", 3000, 0, 0, 0)).str(), "");
    EXPECT_TRUE(log.Contains("战马表PosType列 未填值"));
}

TEST(HorseRules, BreakStarsAreTensAndOnesUpToNineAndTheBigStarAbove)
{
    const HorseBreakStars eight = HorseBreakStarsOf(8);
    EXPECT_FALSE(eight.bigStar);
    EXPECT_EQ(eight.large, 0);
    EXPECT_EQ(eight.small, 9);
    // With no large stars the offset is -30 + 25.
    EXPECT_FLOAT_EQ(eight.smallStartX, -5.f);
    const HorseBreakStars nine = HorseBreakStarsOf(9);
    EXPECT_TRUE(nine.bigStar);
    EXPECT_EQ(nine.bigNumber, 10);
}

TEST(HorseRules, TheCountTypedIsReadWithinZeroAndAThousand)
{
    // "99999999999" still fits the 64-bit value, so it is cut to 1000 by the final clamp and not
    // by the overflow branch.
    const std::pair<const char*, int32_t> cases[] = {{"", 0},   {"x", 0},  {"12", 12},     {"5000", 1000},
                                                     {"-3", 0}, {"7x", 0}, {"1000", 1000}, {"99999999999", 1000}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(HorseConciseCountOf(text), count) << '"' << text << '"';
}

TEST_F(HorseRulesTest, MaterialHorsesAreFreeUnawakenedLevelOneHorsesOfTheKind)
{
    auto resp = MakeRef<ZevInitHorseResp>();
    // Horses 1 and 6 count. Each of the others breaks exactly one condition, so dropping any
    // single check would raise the result above 2.
    resp->horses.Add(Stalled(1, "horse_grey", 1, ""));
    resp->horses.Add(Stalled(2, "horse_grey", 1, "", true)); // awake
    resp->horses.Add(Stalled(3, "horse_grey", 2, ""));       // above level 1
    resp->horses.Add(Stalled(4, "horse_grey", 1, "wujiang_b"));
    resp->horses.Add(Stalled(5, "horse_red", 1, ""));
    resp->horses.Add(Stalled(6, "horse_grey", 1, ""));
    auto horse = Horse("horse_red", 10);
    horse->breakMaterialItem = Text("horse_grey");
    EXPECT_EQ(HorseMaterialCount(*resp, *horse), 2);
    EXPECT_EQ(HorseMaterialText(2, 3), "[e52c2c]2[e2c9b7]/3[-]");
    // More horses than needed must leave the colour tags unchanged.
    EXPECT_EQ(HorseMaterialText(5, 3), "[e52c2c]5[e2c9b7]/3[-]");
}
} // namespace
} // namespace zev::testing
