/*
 * Tests the value-carrying buffs on real units: shields, bites, immunities, instant death,
 * revival, reflection and the packed damage codes. Each test makes fighters, applies records
 * through Apply and then reads life, totals, popups or the recorded blood broadcasts. The values
 * follow two forms: a negative one is stored as its plain magnitude, used for charges, masks and
 * codes, while 500 for a share comes out as 0.5. Tables of cases take new fighters per row, so no
 * record carries over.
 */
#include "battle/buffs/buff_testing.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/value_buffs.h"
#include "battle/skills/soldier_parts.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using buffs::DamKind;

class ValueBuffsTest : public testing::BuffTest
{
};

TEST_F(ValueBuffsTest, ShieldsAbsorbByKindInTheirOrder)
{
    struct Case
    {
        DamKind kind;
        float phy, mag, hp; // shield points (0: none)
        float dam, passes;
        bool phyLeft, magLeft, hpLeft;
    };
    // In the first row 100 physical damage loses 60 to the physical shield and 30 to the general
    // one, so 10 passes. True damage skips both typed shields and meets the general one alone: 100
    // - 30 = 70.
    const Case cases[] = {
        {DamKind::Phy, 60, 0, 30, 100, 10, false, false, false},
        {DamKind::Phy, 150, 0, 30, 100, 0, true, false, true}, // the general shield is not reached
        {DamKind::True, 60, 60, 30, 100, 70, true, true, false},
        {DamKind::Mag, 60, 20, 30, 40, 0, true, false, true},
        {DamKind::Mag, 0, 0, 0, 40, 40, false, false, false},
    };
    for (const Case& c : cases)
    {
        Soldier& unit = Fighter(CampType::Red, 1000);
        Soldier& giver = Fighter(CampType::Red, 1000); // attack 1000: points = the number
        if (c.phy > 0)
            Apply(unit, B::phyShield, &giver, nullptr, c.phy, 5000);
        if (c.mag > 0)
            Apply(unit, B::magShield, &giver, nullptr, c.mag, 5000);
        if (c.hp > 0)
            Apply(unit, B::hpShield, &giver, nullptr, c.hp, 5000);
        // Drops whatever applying the shields showed, so the count below belongs to the
        // absorption.
        popups.clear();
        EXPECT_FLOAT_EQ(buffs::DamAfterShield(unit, c.dam, c.kind), c.passes) << c.dam;
        EXPECT_EQ(unit.buff->IsEnabled(B::phyShield), c.phyLeft);
        EXPECT_EQ(unit.buff->IsEnabled(B::magShield), c.magLeft);
        EXPECT_EQ(unit.buff->IsEnabled(B::hpShield), c.hpLeft);
        const bool absorbed = c.passes < c.dam;
        // One popup per hit, even when two shields took part, and it carries the general shield's
        // id whichever shield absorbed.
        ASSERT_EQ(popups.size(), absorbed ? 1U : 0U);
        if (absorbed)
        {
            EXPECT_EQ(popups[0].val, B::hpShield);
        }
    }
}

TEST_F(ValueBuffsTest, AControlShieldSpendsAChargeOnlyOnEffectsThatPassTheirChance)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Black, 1000);
    buffs::BuffSkill s1, s2, s3;
    // Two charges, given as a plain count through the negative value.
    Apply(unit, B::ctrlShield, &unit, nullptr, -2, 10000);
    // A chance of 0 fails before the shield is asked, so both charges remain.
    Apply(unit, B::stun, &enemy, &s1, 0, 1000); // fails its chance
    EXPECT_TRUE(unit.buff->IsEnabled(B::ctrlShield));
    Apply(unit, B::stun, &enemy, &s1, 1000, 1000);
    // The stun took the first charge and this takes the second, which ends the shield.
    Apply(unit, B::freeze, &enemy, &s2, 1000, 1000);
    EXPECT_FALSE(buffs::IsStunned(unit));
    EXPECT_FALSE(unit.buff->IsEnabled(B::ctrlShield));
    // With no charge left the same kind of effect now lands.
    Apply(unit, B::stun, &enemy, &s3, 1000, 1000);
    EXPECT_TRUE(buffs::IsStunned(unit));
}

TEST_F(ValueBuffsTest, AWeakerControlShieldIsRefusedAndAnEqualOneReplacesOnlyWhenLonger)
{
    struct Case
    {
        float charges, ms;
        float keptCharges, keptLeft;
    };
    // Against 3 charges with 5 s: fewer charges lose despite the longer time, equal charges lose
    // with 4 s and win with 6 s, and 4 charges win even with 1 s.
    const Case cases[] = {{-1, 9000, 3, 5}, {-3, 4000, 3, 5}, {-3, 6000, 3, 6}, {-4, 1000, 4, 1}};
    for (const Case& c : cases)
    {
        Soldier& unit = Fighter(CampType::Red, 1000);
        Soldier& other = Fighter(CampType::Red, 1000);
        Apply(unit, B::ctrlShield, &unit, nullptr, -3, 5000);
        Apply(unit, B::ctrlShield, &other, nullptr, c.charges, c.ms);
        const auto& recs = unit.buff->GetBuff(B::ctrlShield)->recs;
        // The second shield comes from another sender, yet a single record remains: it replaces or
        // is refused, and never stacks.
        ASSERT_EQ(recs.size(), 1U);
        EXPECT_FLOAT_EQ(recs[0]->val, c.keptCharges) << c.charges << " " << c.ms;
        EXPECT_FLOAT_EQ(recs[0]->leftSec, c.keptLeft) << c.charges << " " << c.ms;
    }
}

TEST_F(ValueBuffsTest, HealingImmunityRefusesHealsAndBitesButNotTheMagicBitesHeal)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Black, 1000);
    unit.SetLife(500);
    // Bit 17 is shared by heal and atkBite, so the bite buff applied next is refused outright.
    Apply(unit, B::immune, &unit, nullptr, -(1 << 17), 60000);
    Apply(unit, B::atkBite, &unit, nullptr, 500, 60000);
    EXPECT_FALSE(unit.buff->IsEnabled(B::atkBite));
    // A start value other than 0 proves that a refused heal resets the out parameter.
    int64_t real = 7;
    EXPECT_EQ(buffs::DoHeal(B::atkBite, 100, unit, real), 0);
    EXPECT_EQ(real, 0);
    // The magic bite's id maps to no immunity bit, so this heal goes through: 500 + 100.
    EXPECT_EQ(buffs::DoHeal(B::magBite, 100, unit, real), 100);
    EXPECT_EQ(unit.Hp(), 600);
    // The magic bite drains its target and heals its sender, the immune one.
    Apply(enemy, B::magBite, &unit, nullptr, 100, 1500);
    // The first bite lands while the buff is applied: 0.1 of 1000 life is 100, below the cap of
    // half the sender's total life.
    EXPECT_EQ(enemy.Hp(), 900);
    EXPECT_EQ(unit.Hp(), 700);
    EXPECT_EQ(unit.TotalDam(), 100);
}

TEST_F(ValueBuffsTest, AnAttackBiteHealsAShareOfTheDamageDealtThroughReducedHealing)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    unit.SetLife(500);
    Apply(unit, B::atkBite, &unit, nullptr, 500, 60000);
    Apply(unit, B::decTreatment, &unit, nullptr, 500, 60000);
    unit.buff->atkBite().TryBite(101); // try 50 (50.5 to even), reduced to 25
    EXPECT_EQ(unit.Hp(), 525);
    EXPECT_EQ(unit.TotalTreatment(), 25);
    ASSERT_EQ(blood.size(), 1U);
    EXPECT_EQ(blood[0].AsList()[1].AsInt(), static_cast<int32_t>(Soldier::HitDamType::Normal));
    // Healing travels in the blood message as a negative amount.
    EXPECT_EQ(blood[0].AsList()[2].AsInt(), -25);
}

TEST_F(ValueBuffsTest, TheDieBuffSparesStrongTargetsAndTheImmuneAndSendsTheCommonPayload)
{
    struct Case
    {
        int64_t targetLife, senderBaseLife;
        bool immuneDie;
        bool dies;
    };
    // The rows stand on both sides of the limit of twice the sender's base life: 2001 is spared,
    // 2000 dies. The third is weak enough to die but is kept by immuneDie.
    const Case cases[] = {{2001, 1000, false, false}, {2000, 1000, false, true}, {500, 1000, true, false}};
    for (const Case& c : cases)
    {
        Soldier& target = Fighter(CampType::Black, c.targetLife);
        Soldier& sender = Fighter(CampType::Red, c.senderBaseLife);
        if (c.immuneDie)
            Apply(target, B::immuneDie, &target, nullptr, 0, 60000);
        blood.clear();
        Apply(target, B::die, &sender, nullptr, -(1000 * 10000), 1000); // a base chance of 1
        EXPECT_EQ(target.IsAlive(), !c.dies) << c.targetLife;
        EXPECT_EQ(sender.KillCnt(), c.dies ? 1 : 0);
        // The whole remaining life counts as damage dealt, though no ordinary hit took place.
        EXPECT_EQ(sender.TotalDam(), c.dies ? c.targetLife : 0);
        ASSERT_EQ(blood.size(), c.dies ? 1U : 0U);
        if (c.dies)
        {
            const VariantList& payload = blood[0].AsList();
            EXPECT_EQ(payload[0].AsHandle<Soldier>().Get(), &target);
            EXPECT_EQ(payload[1].AsInt(), static_cast<int32_t>(Soldier::HitDamType::Normal));
            // The one dying row has 2000 life, hence the fixed number.
            EXPECT_EQ(payload[2].AsInt(), 2000);
        }
    }
    Soldier& immune = Fighter(CampType::Black, 100);
    // Bit 21 works differently from immuneDie: it refuses the die buff itself, so even its record
    // is absent.
    Apply(immune, B::immune, &immune, nullptr, -(1 << 21), 60000);
    Apply(immune, B::die, &immune, nullptr, -(1000 * 10000), 1000);
    EXPECT_FALSE(immune.buff->IsEnabled(B::die));
    EXPECT_TRUE(immune.IsAlive());
}

TEST_F(ValueBuffsTest, TheTakenDamageFactorDecodesItsPackedCode)
{
    struct Case
    {
        int32_t code;
        float phy, mag;
    };
    // 30050 raises both kinds by 0.5. 21050 touches magic alone, and its amount above 999 turns
    // the factor into 1 / 1.5. 10020 raises physical damage by 0.2.
    const Case cases[] = {{3 * 10000 + 50, 1.5f, 1.5f}, {2 * 10000 + 1050, 1, 1 / 1.5f}, {1 * 10000 + 20, 1.2f, 1}};
    for (const Case& c : cases)
    {
        Soldier& unit = Fighter(CampType::Red, 1000);
        Apply(unit, B::damLamda, &unit, nullptr, static_cast<float>(-c.code), 5000);
        EXPECT_FLOAT_EQ(buffs::TakenDamageFactor(unit, false), c.phy) << c.code;
        EXPECT_FLOAT_EQ(buffs::TakenDamageFactor(unit, true), c.mag) << c.code;
    }
}

TEST_F(ValueBuffsTest, AutomaticRevivalCatchesTheKillingBlow)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& enemy = Fighter(CampType::Red, 1000);
    unit.SetLife(50);
    Apply(unit, B::autoRevive, &unit, nullptr, 500, 60000);
    // 60 damage against 50 life would kill; the revival sets life to half of 1000 instead and is
    // used up.
    buffs::DecHp(unit, 60, static_cast<int32_t>(Soldier::HitDamType::Normal), &enemy);
    EXPECT_EQ(unit.Hp(), 500);
    EXPECT_FALSE(unit.buff->IsEnabled(B::autoRevive));
    // A caught blow is no kill, and the sole broadcast shows the 500 regained, not the damage.
    EXPECT_EQ(enemy.KillCnt(), 0);
    ASSERT_EQ(blood.size(), 1U);
    EXPECT_EQ(blood[0].AsList()[2].AsInt(), -500);
    // The buff is gone, so 600 against 500 life kills and is credited.
    buffs::DecHp(unit, 600, static_cast<int32_t>(Soldier::HitDamType::Normal), &enemy);
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_EQ(enemy.KillCnt(), 1);
}

TEST_F(ValueBuffsTest, InvincibilityAndAttackImmunityBlockDamage)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& phy = Fighter(CampType::Black, 1000);
    Soldier& mag = Fighter(CampType::Black, 1000);
    phy.fightData->isPhyAtk = true;
    EXPECT_TRUE(buffs::CanBeDamagedBy(unit, phy));
    // Bit 18 stops physical attackers; the other attacker still gets through until invincibility
    // is added.
    Apply(unit, B::immune, &unit, nullptr, -(1 << 18), 5000);
    EXPECT_FALSE(buffs::CanBeDamagedBy(unit, phy));
    EXPECT_TRUE(buffs::CanBeDamagedBy(unit, mag));
    Apply(unit, B::invincible, &unit, nullptr, 0, 5000);
    EXPECT_FALSE(buffs::CanBeDamagedBy(unit, mag));
    EXPECT_FALSE(skills::CanBeInterrupted(unit));
}

TEST_F(ValueBuffsTest, ImmunityBitsMapBuffsAndHitReactions)
{
    using buffs::HitReactionType;
    Soldier& unit = Fighter(CampType::Red, 1000);
    // The reference is taken before a record exists and read again after each Apply, so it shows
    // the live state.
    const buffs::ImmuneBuff& immune = unit.buff->immune();
    EXPECT_FALSE(immune.Immune(B::stun)); // no record: nothing blocked
    Soldier& other = Fighter(CampType::Red, 1000);
    // Bits 10 and 15 are stun and bounce; the second mask adds rage and floatUp from another
    // sender.
    Apply(unit, B::immune, &unit, nullptr, -((1 << 10) | (1 << 15)), 5000);
    Apply(unit, B::immune, &other, nullptr, -((1 << 20) | (1 << 22)), 5000); // records of two senders add up
    EXPECT_TRUE(immune.Immune(B::stun));
    EXPECT_FALSE(immune.Immune(B::silence));
    EXPECT_FALSE(immune.Immune(B::decAtk)); // attribute debuffs are never blocked
    EXPECT_TRUE(immune.ImmuneRage());
    struct Case
    {
        HitReactionType type;
        bool blocked;
    };
    // Push stays open because bit 14 is in neither mask, and Normal has no bit to block it.
    for (const Case& c :
         {Case{HitReactionType::Normal, false}, Case{HitReactionType::Push, false}, Case{HitReactionType::Bounce, true},
          Case{HitReactionType::FloatUp, true}, Case{HitReactionType::BreakHit, false}})
        EXPECT_EQ(immune.Immune(c.type), c.blocked) << static_cast<int>(c.type);
    // The mask acts on application too: the certain stun is refused.
    Apply(unit, B::stun, &unit, nullptr, 1000, 5000);
    EXPECT_FALSE(buffs::IsStunned(unit));
}

TEST_F(ValueBuffsTest, ReflectionHitsTheAttackerButNotABeast)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& attacker = Fighter(CampType::Black, 1000);
    Soldier& beast = Fighter(CampType::Black, 1000);
    beast.flag = 512; // a holy beast
    Apply(unit, B::reflect, &unit, nullptr, 500, 5000);
    // The beast goes first, so a reflection onto it would also show up in the damage total checked
    // at the end.
    unit.buff->reflect().TryReflect(beast, 100);
    EXPECT_EQ(beast.Hp(), 1000);
    unit.buff->reflect().TryReflect(attacker, 100);
    // Half of the 100 raw damage comes back and reaches the attacker in full.
    EXPECT_EQ(attacker.Hp(), 950);
    EXPECT_EQ(unit.TotalDam(), 50);
}

TEST_F(ValueBuffsTest, PurifyAndDispelNeverShowAsEnabled)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Apply(unit, B::decAtk, &unit, nullptr, 100, 5000);
    Apply(unit, B::incAtk, &unit, nullptr, 100, 5000);
    Apply(unit, B::purify, &unit, nullptr, 0, 5000);
    EXPECT_FALSE(unit.buff->IsEnabled(B::purify));
    // The debuff is ended at once while the buff beside it stays.
    EXPECT_FALSE(unit.buff->IsEnabled(B::decAtk));
    EXPECT_TRUE(unit.buff->IsEnabled(B::incAtk));
}

TEST_F(ValueBuffsTest, AmplificationAndFightAbilityAreSmallPureReadings)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& target = Fighter(CampType::Black, 1000);
    // Built by hand on the unit's container, since no record applied by id creates it.
    buffs::DamAmple ample(*unit.buff, unit);
    EXPECT_FLOAT_EQ(ample.AmpleFactor(target), 1);
    auto rec = std::make_shared<buffs::BuffRec>();
    rec->val = static_cast<float>((3 << 16) | 4); // 3 against a poisoned attackee
    rec->sec = -1;
    ample.recs.push_back(rec);
    // The condition is not met yet, so the sum is 0, unlike the 1 of an empty list.
    EXPECT_FLOAT_EQ(ample.AmpleFactor(target), 0);
    Apply(target, B::poison, &unit, nullptr, 1, 5000);
    // The poison now matches code 4, and the upper half of the value, 3, is the whole factor.
    EXPECT_FLOAT_EQ(ample.AmpleFactor(target), 3);
    ample.recs.clear();

    FightData fd;
    fd.life = 1000;
    fd.normalDefense = 1000;
    fd.magicDefense = 0;
    fd.dodgeRate = 0;
    fd.normalDamage = 100;
    fd.magicDamage = 100;
    fd.DEF_FACTOR = 1000;
    fd.DODGE_FACTOR = 400;
    // Defense equal to DEF_FACTOR doubles the physical side to 2000, while the magic side stays at
    // 1000. Two attacks per second of 100 and 100 damage give 400 in total.
    const auto c = buffs::CombatAbility::CalNormalFightAbility(fd, 2);
    EXPECT_FLOAT_EQ(c.php, 2000);
    EXPECT_FLOAT_EQ(c.mhp, 1000);
    EXPECT_FLOAT_EQ(c.pdps, 200);
    EXPECT_FLOAT_EQ(c.tankFactor, 3000 * 3.0f / 400);
    EXPECT_FLOAT_EQ(c.dpsFactor, 1 / c.tankFactor);
}
} // namespace
} // namespace zev
