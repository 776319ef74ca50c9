/*
 * Checks the label texts against breakdowns built by hand. One test starts from an empty
 * breakdown, one feeds PercentText directly, and one mixes positive, zero and negative bonuses.
 * Both tests of Write take their base attributes from Base, so their expected totals depend on its
 * numbers.
 */
#include "generals/cards/attribute_breakdown.h"
#include "generals/cards/attribute_labels.h"
#include "protocol/messages/general_detail.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// All seven values differ, so a total that read the wrong base field would fail.
ZevWuJiangAttrDetail Base()
{
    ZevWuJiangAttrDetail b;
    b.life = 10000;
    b.hurt = 800;
    b.normalDefense = 50;
    b.magicDefense = 60;
    b.hitRate = 70;
    b.dodge = 80;
    b.crit = 90;
    return b;
}
} // namespace

TEST(WuJiangDetailLabelsTest, WithoutBonusesFlatLabelsAreEmptyAndTotalsAreTheBase)
{
    // Relies on a value-initialized breakdown holding zeros; hurtType 0 picks the first of the two
    // localization keys.
    const auto l = WuJiangDetailLabels::Write(WuJiangDetailAddVal{}, Base(), 0);
    for (const Text* flat : {&l.lifeAdd, &l.hurtAdd, &l.critAdd, &l.dodgeAdd, &l.hitAdd, &l.normalDefenseAdd,
                             &l.magicDefenseAdd, &l.detail_defAddVal})
        EXPECT_EQ(*flat, "");
    EXPECT_EQ(l.lifeAddVal, "0");
    EXPECT_EQ(l.hurtAddval, "0");
    for (const Text* pct :
         {&l.atkWu, &l.defWu, &l.atkWei, &l.defWei, &l.atkShu, &l.defShu, &l.atkQun, &l.defQun, &l.book_normalhurt,
          &l.book_skillhurt, &l.book_normalCrit, &l.book_skillCrit, &l.finalLifeAdd})
        EXPECT_EQ(*pct, "0.0%");
    EXPECT_EQ(l.nuqi, "0");
    EXPECT_EQ(l.totalLifeL, "10000");
    EXPECT_EQ(l.totalHurtL, "800");
    EXPECT_EQ(l.totalNormalDefenseL, "50");
    EXPECT_EQ(l.totalMagicDefenseL, "60");
    EXPECT_EQ(l.totalHitL, "70");
    EXPECT_EQ(l.totalDodgeL, "80");
    EXPECT_EQ(l.totalCritL, "90");
    EXPECT_EQ(l.totalDeCritL, "0");
    EXPECT_EQ(l.atkTypeDesp, "normalAddVal"); // the key itself without a localization
}

TEST(WuJiangDetailLabelsTest, PercentsShowWholeNumbersBareAndNegativesWithOneSign)
{
    struct Case
    {
        float p;
        const char* want;
    };
    // The values next to zero and 100 probe the 0.001 tolerance; 0.25 shows a tie rounding away
    // from zero.
    const Case cases[] = {
        {12.0f, "+12%"}, {12.5f, "+12.5%"}, {0.0005f, "0"},   {-0.0005f, "0"},
        {-3.0f, "-3%"},  {-3.5f, "-3.5%"},  {0.25f, "+0.3%"}, {100.0004f, "+100%"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(WuJiangDetailLabels::PercentText(c.p), c.want);
    }
}

TEST(WuJiangDetailLabelsTest, BonusesShowBesideTheirBaseAndEnterTheTotals)
{
    WuJiangDetailAddVal v;
    v.lifeVal = 12.5f;
    v.extraLife = 300;
    v.hurtVal = 10;
    v.extraHurt = 1;
    v.critVal = 0; // below 1: stays empty
    // Leaves the dodge label empty but still lowers the total, 80 - 4 = 76.
    v.dodgeVal = -4;
    v.deCritVal = -2;
    v.nuqiVal = 12.5f;
    v.atkWei = 2.25;
    v.finalLifeVal = 20;
    const auto l = WuJiangDetailLabels::Write(v, Base(), 1);
    EXPECT_EQ(l.totalLifeL, "11550"); // 1250 + 300 + 10000
    // 10 percent of 800 is 80, plus 1 point, plus the base 800.
    EXPECT_EQ(l.totalHurtL, "881");
    EXPECT_EQ(l.lifeAdd, "+300");
    EXPECT_EQ(l.hurtAdd, "+1");
    EXPECT_EQ(l.critAdd, "");
    EXPECT_EQ(l.dodgeAdd, "");
    EXPECT_EQ(l.totalDodgeL, "76");
    EXPECT_EQ(l.detail_defAddVal, "-2");
    EXPECT_EQ(l.totalDeCritL, "-2");
    EXPECT_EQ(l.lifeAddVal, "+12.5%");
    EXPECT_EQ(l.hurtAddval, "+10%");
    EXPECT_EQ(l.nuqi, "12.5");
    // 2.25 is exact in binary, so this is a true tie: rounding half to even would give 2.2.
    EXPECT_EQ(l.atkWei, "2.3%");
    EXPECT_EQ(l.finalLifeAdd, "20.0%");
    EXPECT_EQ(l.atkTypeDesp, "magiclAddVal");
}
} // namespace zev
