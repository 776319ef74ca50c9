/*
 * Checks attribute and periodic buffs through the unit's own buff container, on a seeded level
 * stepped frame by frame. Values go in as skill data: 200 means 0.2, while a negative number only
 * loses its sign, so -1 means 1. Thirty frames make one second, so Step(30) moves a periodic buff
 * on by one tick. Results are read from the unit, the popup log and the blood messages.
 */
#include "battle/buffs/buff_testing.h"
#include "battle/buffs/buff_unit_hooks.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class AttributeBuffsTest : public testing::BuffTest
{
};

TEST_F(AttributeBuffsTest, AttackRecordsMultiplyAndEachUndoesOnlyItsOwn)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& a = Fighter(CampType::Red, 1000);
    Soldier& b = Fighter(CampType::Red, 1000);
    Apply(unit, B::incAtk, &a, nullptr, 200, 1000);
    Apply(unit, B::incAtk, &b, nullptr, 500, 5000);
    EXPECT_NEAR(unit.fightData->atk(), 1800, 0.01f);
    // 31 frames pass the first record's 1 s but not the second's 5 s, so 1000 * 1.2 * 1.5 = 1800
    // falls to 1800 / 1.2 = 1500.
    Step(31);
    EXPECT_NEAR(unit.fightData->atk(), 1500, 0.01f);
}

TEST_F(AttributeBuffsTest, SpeedChangesMultiplyTheRawStoresAndRestoreExactly)
{
    struct Case
    {
        int32_t id;
        float val; // as the skill data gives it
        float speed, atkSpeed;
    };
    const Case cases[] = {
        {B::decMoveSpeed, -1, 5, 3},   // v = 1 halves the speed
        {B::incMoveSpeed, 500, 15, 3}, // above the accessor's clamp: the raw store is not clamped
        {B::decAtkSpeed, 250, 10, 2.4f},
        {B::incAtkSpeed, -1, 10, 6},
    };
    for (const Case& c : cases)
    {
        // A new unit for each case keeps the records of one case out of the next.
        Soldier& unit = Fighter(CampType::Red, 1000);
        unit._speed = 10;
        unit._atkSpeedFactor = 3;
        Apply(unit, c.id, &unit, nullptr, c.val, 1000);
        EXPECT_FLOAT_EQ(unit._speed, c.speed) << c.id;
        EXPECT_FLOAT_EQ(unit._atkSpeedFactor, c.atkSpeed) << c.id;
        unit.buff->Terminate(c.id);
        // Compared without tolerance: 3 / 1.25 * 1.25 must give exactly 3 again.
        EXPECT_EQ(unit._speed, 10) << c.id;
        EXPECT_EQ(unit._atkSpeedFactor, 3) << c.id;
    }
}

TEST_F(AttributeBuffsTest, ACountryCodeAppliesItsAmountToTheCountriesOfItsBits)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    // 5 is bits 1 and 4, so Wei and Wu get 0.2 while Shu and Qun stay at 0. The minus sign keeps
    // the packed code from being scaled down by a thousand.
    Apply(unit, B::antiCountry, &unit, nullptr, -(5 * 10000 + 200), 1000);
    EXPECT_FLOAT_EQ(unit.fightData->antiWeiPercent(), 0.2f);
    EXPECT_FLOAT_EQ(unit.fightData->antiShuPercent(), 0);
    EXPECT_FLOAT_EQ(unit.fightData->antiWuPercent(), 0.2f);
    EXPECT_FLOAT_EQ(unit.fightData->antiQunPercent(), 0);
    Apply(unit, B::desCountry, &unit, nullptr, -(8 * 10000 + 50), 1000);
    EXPECT_FLOAT_EQ(unit.fightData->desQunPercent(), 0.05f);
    unit.buff->Terminate();
    EXPECT_FLOAT_EQ(unit.fightData->antiWuPercent(), 0);
    EXPECT_FLOAT_EQ(unit.fightData->desQunPercent(), 0);
    int32_t countries = 0;
    float q = 0;
    SoldierBuffs::DecodeCountry(-(-(3 * 10000 + 1500)), countries, q);
    EXPECT_EQ(countries, 3);
    EXPECT_FLOAT_EQ(q, 1.5f);
}

TEST_F(AttributeBuffsTest, PoisonDealsItsShareOfTheSendersAttackEverySecondTheFirstAtOnce)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& sender = Fighter(CampType::Black, 1000);
    sender.flag = 0;
    // 50 thousandths of the sender's attack of 1000 make 50 a tick, and the first tick lands
    // inside Apply, before any frame has run.
    Apply(unit, B::poison, &sender, nullptr, 50, 3500);
    EXPECT_EQ(unit.Hp(), 950);
    Step(29);
    EXPECT_EQ(unit.Hp(), 950);
    Step(1);
    EXPECT_EQ(unit.Hp(), 900);
    Step(90);
    EXPECT_EQ(unit.Hp(), 800); // ticks at 0, 1, 2, 3 s; the record ends at 3.5 s
    ASSERT_FALSE(blood.empty());
    // Lost life is sent as a positive amount; the heal test expects a negative one.
    EXPECT_EQ(blood.front().AsList()[2].AsInt(), 50);
}

TEST_F(AttributeBuffsTest, AHealTickCreditsTheSenderAndAnImmuneUnitGainsNothing)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& healer = Fighter(CampType::Red, 1000);
    unit.SetLife(900);
    Apply(unit, B::heal, &healer, nullptr, 60, 5000); // 60 from attack 1000
    EXPECT_EQ(unit.Hp(), 960);
    EXPECT_EQ(healer.TotalTreatment(), 60);
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups[0].type, FightHUDInfoType::HealHp);
    EXPECT_EQ(popups[0].val, 60);
    ASSERT_EQ(blood.size(), 1U);
    EXPECT_EQ(blood[0].AsList()[2].AsInt(), -60);
    Step(30);
    EXPECT_EQ(unit.Hp(), 1000); // capped; the credit is the amount tried after reduction
    EXPECT_EQ(healer.TotalTreatment(), 120);

    Soldier& immune = Fighter(CampType::Red, 1000);
    immune.SetLife(500);
    Apply(immune, B::immune, &immune, nullptr, -(1 << 17), 60000);
    popups.clear();
    Apply(immune, B::heal, &healer, nullptr, 60, 5000);
    EXPECT_EQ(immune.Hp(), 500);
    // The record itself must be refused, not just its ticks.
    EXPECT_FALSE(immune.buff->IsEnabled(B::heal));
    EXPECT_TRUE(popups.empty());
}

TEST_F(AttributeBuffsTest, RageAndCalmChangeQiOnceASecond)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    float qi = 0;
    BuffUnitHooks::addQi = [&qi](Soldier&, float d) { qi += d; };
    Apply(unit, B::rage, &unit, nullptr, -10, 2500);
    Apply(unit, B::calm, &unit, nullptr, -4, 1500);
    // Both first ticks land at once, 10 - 4 = 6, and the pair at 1 s makes 12.
    EXPECT_FLOAT_EQ(qi, 6);
    Step(30);
    EXPECT_FLOAT_EQ(qi, 12);
    Step(60);
    EXPECT_FLOAT_EQ(qi, 22); // calm ended at 1.5 s; rage ticked at 2 s
}
} // namespace
} // namespace zev
