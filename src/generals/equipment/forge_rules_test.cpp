/*
 * Pins the forge rules with fixed inputs, chiefly at the edges where a result flips: whole
 * seconds, started minutes, cut digits, the top of the experience and halves on the slider. The
 * functions are stateless, so the tests need no fixture and no order.
 */
#include "generals/equipment/forge_rules.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(ForgeRulesTest, TheCountdownWritesHoursMinutesAndSecondsOfTheWholeSecondsLeft)
{
    // The last case needs more than 32 bits: 2^40 ms is 1099511627 s, which is 305419 h and 3227
    // s, or 53:47.
    const std::pair<int64_t, const char*> cases[] = {
        {3725000, "01:02:05"}, {36000000, "10:00:00"}, {360000000, "100:00:00"},
        {59999, "00:00:59"},   {0, "00:00:00"},        {int64_t{1} << 40, "305419:53:47"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(ForgeRules::CountdownText(ms), text) << ms;
}

TEST(ForgeRulesTest, FastForgeCostsThePricePerStartedMinute)
{
    // 999 ms holds no whole second and is free; 1000 ms already starts a minute.
    const std::pair<int64_t, int64_t> cases[] = {{60000, 7}, {60999, 7}, {61000, 14}, {999, 0}, {1000, 7}};
    for (const auto& [ms, cost] : cases)
        EXPECT_EQ(ForgeRules::FastForgeCost(ms, 7), cost) << ms;
}

TEST(ForgeRulesTest, TheQuenchingPercentIsCutOneDigitAfterThePointNotRounded)
{
    EXPECT_EQ(ForgeRules::QuenchingPercent(0, 1000), "0");
    EXPECT_EQ(ForgeRules::QuenchingPercent(2, 3), "66.6");
    EXPECT_EQ(ForgeRules::QuenchingPercent(500, 1000), "50");
    EXPECT_EQ(ForgeRules::QuenchingPercent(1, 8), "12.5");
    // Nothing required: an empty bar rather than a division by zero.
    EXPECT_EQ(ForgeRules::QuenchingPercent(5, 0), "0");
    EXPECT_EQ(ForgeRules::Fill(5, 0), 0.0f);
    EXPECT_EQ(ForgeRules::AddedPercent(1, 1, 3), "33.3");
    // 3 × 500 is 1500 of 1000, so the share may pass 100.
    EXPECT_EQ(ForgeRules::AddedPercent(3, 500, 1000), "150.0");
}

TEST(ForgeRulesTest, TheDragCapKeepsTheAmountBelowTheTopThatTheConfirmCheckRefuses)
{
    // Required 1000, nothing gathered, 500 an item: 4 items reach 2000 and are refused, 3 are the most.
    EXPECT_TRUE(ForgeRules::OverTheTop(0, 1000, 500, 4));
    EXPECT_EQ(ForgeRules::CappedAmount(0, 1000, 500, 4), 3);
    // The capped amount must pass the same check that refused the original one.
    EXPECT_FALSE(ForgeRules::OverTheTop(0, 1000, 500, ForgeRules::CappedAmount(0, 1000, 500, 4)));
    EXPECT_EQ(ForgeRules::CappedAmount(0, 1000, 300, 9), 6);    // 6 × 300 = 1800, 7 × 300 = 2100
    EXPECT_EQ(ForgeRules::CappedAmount(0, 1000, 500, 3), 3);    // below the top: left alone
    EXPECT_EQ(ForgeRules::CappedAmount(2500, 1000, 500, 2), 0); // already past it
    // The negative requirement puts the top at -1000, so OverTheTop is true even for 0 experience
    // and only the perItem guard prevents the division by zero.
    EXPECT_EQ(ForgeRules::CappedAmount(0, -2000, 0, 5), 5);     // an item adding nothing: no division
}

TEST(ForgeRulesTest, TheSliderMapsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(ForgeRules::SliderAmount(0.5f, 5), 2); // 2.5
    EXPECT_EQ(ForgeRules::SliderAmount(0.7f, 5), 4); // 3.5
    // 3/7 is inexact in float; rounding brings the product back to 3.
    EXPECT_EQ(ForgeRules::SliderAmount(3.0f / 7.0f, 7), 3);
    EXPECT_EQ(ForgeRules::SliderAmount(1.0f, 0), 0);
}

TEST(ForgeRulesTest, AttributesAndTitlesTakeTheirForms)
{
    EXPECT_EQ(ForgeRules::AttributeValue(Text("phyCritDam"), 0.25f), "25%");
    EXPECT_EQ(ForgeRules::AttributeValue(Text("magCritDam"), 1.5f), "150%");
    EXPECT_EQ(ForgeRules::AttributeValue(Text("life"), 1200), "1200");
    // The default form writes the short "0.3", not the digits of the nearest float.
    EXPECT_EQ(ForgeRules::AttributeValue(Text("crit"), 0.3f), "0.3");
    EXPECT_EQ(ForgeRules::WeaponTitle(Text("Blade"), 0), "[e2c9b7]Blade[-]");
    EXPECT_EQ(ForgeRules::WeaponTitle(Text("Blade"), 2), "[e2c9b7]Blade[-][ffdf7f]+2[-]");
}
} // namespace zev
