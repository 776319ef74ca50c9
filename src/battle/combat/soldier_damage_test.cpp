/*
 * Checks the normal-attack pipeline from a single draw to life lost, kill credit, floating numbers
 * and hit events, then the skill grade and nested freezes. The duel tests call Duel first, because
 * it creates the two units and fixes their chances and defence so that results can be worked out
 * by hand. They then call the combat functions directly and read back the units' life and
 * counters, along with the blood payloads and popups gathered by the fixture. Hit events are the
 * exception: they stay queued in the level and reach the watchers only once the test steps it.
 */
#include "battle/buffs/buff_testing.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/combat/soldier_damage.h"
#include "battle/units/battle_events.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/rounding.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using combat::HitDamType;

// Both unit pointers belong to the latest Duel. A second call replaces the pair, so state set on
// the earlier units does not carry over.
class SoldierDamageTest : public testing::BuffTest
{
protected:
    /// A Red attacker and a Black defender whose hit chance is hit x dodge and who never crits.
    void Duel(float hit, float dodge)
    {
        attackerUnit = &Fighter(CampType::Red, 1000, 100);
        defenderUnit = &Fighter(CampType::Black, 1000);
        attackerUnit->fightData->_hitPercent = hit;
        // With this floor at 0 and dodge acting as a factor rather than a deduction, the chance is
        // the plain product: hit 0.9 and dodge 0.5 give 0.45.
        attackerUnit->fightData->minHitPercent = 0;
        defenderUnit->fightData->_dodgePercent = dodge;
        // The attack kind decides which defence percent applies, so marking the attacker physical
        // is what makes _phyDefPercent below the one that counts.
        attackerUnit->oriFightData->isPhyAtk = true;
        attackerUnit->fightData->isPhyAtk = true;
        // Defence multiplies the damage, so 1 lets it through whole, and the wide bounds of 0 and
        // 10 keep that 1 from being clamped.
        defenderUnit->fightData->_phyDefPercent = 1;
        defenderUnit->fightData->minDefPercent = 0;
        defenderUnit->fightData->maxDefPercent = 10;
    }

    // Null until Duel has run.
    Soldier* attackerUnit = nullptr;
    Soldier* defenderUnit = nullptr;
};

// Covers both sides of the miss bound 1 - h and of the critical bound 1 - c.
TEST(SoldierRollTest, DrawsDecideMissHitAndCriticalAtTheirBounds)
{
    struct Case
    {
        float h, c, r;
        bool skill;
        HitDamType want;
    };
    // With h 0.25 a draw of 0.75 still misses and 0.76 hits. With c 0.2 a draw of exactly 0.8 is
    // critical for a normal attack but not for a skill, which needs 0.81. A miss wins over a
    // critical: h 0 misses at 0.99 although c is 0.5.
    const Case cases[] = {
        {0.25f, 0, 0.75f, false, HitDamType::Miss}, {0.25f, 0, 0.76f, false, HitDamType::Normal},
        {1, 0.2f, 0.8f, false, HitDamType::Crit},   {1, 0.2f, 0.8f, true, HitDamType::Normal},
        {1, 0.2f, 0.81f, true, HitDamType::Crit},   {1, 0.2f, 0.79f, false, HitDamType::Normal},
        {0, 0.5f, 0.99f, false, HitDamType::Miss},  {1, 0, 0.01f, false, HitDamType::Normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combat::RollOf(c.h, c.c, c.r, c.skill), c.want) << c.h << " " << c.c << " " << c.r << " " << c.skill;
}

// 0.2 x 0.5 is 0.1 and is lifted to 0.25, while 0.9 x 0.5 is 0.45 and stays as it is.
TEST_F(SoldierDamageTest, ANormalAttackHitsAtLeastOnceInFour)
{
    Duel(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(combat::NormalHitChance(*attackerUnit->fightData, *defenderUnit->fightData), 0.25f);
    Duel(0.9f, 0.5f);
    EXPECT_FLOAT_EQ(combat::NormalHitChance(*attackerUnit->fightData, *defenderUnit->fightData), 0.45f);
}

TEST_F(SoldierDamageTest, EveryRollTakesOneDrawAndAnInvincibleDefenderNone)
{
    Duel(1, 1);
    for (int i = 0; i < 5; ++i)
    {
        // A copy of the level's generator, advanced by one draw. If the attack also takes exactly
        // one, the next values of both agree; an extra or missing draw would set them apart.
        auto expected = *level->randGenerator;
        (void)expected.Randf();
        float damage = -1;
        (void)combat::NormalDamageBy(*defenderUnit, *attackerUnit, damage);
        // This comparison uses up a real draw as well, which is why the copy is taken afresh in
        // each pass.
        EXPECT_EQ(level->randGenerator->Randf(), expected.Randf()) << i;
    }
    Apply(*defenderUnit, B::invincible, defenderUnit, nullptr, 0, 5000);
    const float before = PeekDraw();
    // Starts at -1 so that the 0 expected below proves the call wrote the amount itself.
    float damage = -1;
    EXPECT_EQ(combat::NormalDamageBy(*defenderUnit, *attackerUnit, damage), HitDamType::Normal);
    EXPECT_EQ(damage, 0);
    EXPECT_EQ(PeekDraw(), before);
}

TEST_F(SoldierDamageTest, AHitLandsTheAttackWithinItsSpreadAndCountsAGeneralsDamage)
{
    Duel(1, 1);
    // This flag makes the attacker a general, whose damage is counted; the totals at the end
    // depend on it.
    attackerUnit->flag = 1;
    int hits = 0;
    for (int i = 0; i < 20; ++i)
    {
        const int64_t before = defenderUnit->Hp();
        const float damage = combat::DoHitByAttack(*defenderUnit, *attackerUnit);
        const int64_t lost = before - defenderUnit->Hp();
        // A miss returns 0 and has no spread to check.
        if (damage == 0)
            continue;
        ++hits;
        // The attack of 100 spreads by five percent either way, with a small allowance for float
        // error.
        EXPECT_GE(damage, 95.0f - 1e-3f);
        EXPECT_LE(damage, 105.0f + 1e-3f);
        // The returned damage keeps its fraction while life falls by whole points, so 97.4
        // returned means 97 lost.
        EXPECT_EQ(lost, static_cast<int64_t>(RoundHalfEven(static_cast<double>(damage))));
        // Twenty hits of about 100 would kill a unit of 1000, and a dead one takes no more damage,
        // so life is refilled after each hit.
        defenderUnit->SetLife(1000);
    }
    // Without this the test would pass even if the loop had skipped every attack.
    EXPECT_GT(hits, 0);
    EXPECT_GT(attackerUnit->TotalDam(), 0);
    EXPECT_EQ(attackerUnit->TotalDam(), attackerUnit->NormalDam());
}

// The factor is 1 + 0.3 - 0.1 = 1.2, turning 100 into 120. The bounds then act on it: a maximum of
// 1.1 pulls it down and a minimum of 1.5 lifts it.
TEST_F(SoldierDamageTest, CountryBonusLessResistanceScalesTheDamage)
{
    Duel(1, 1);
    // The two countries select the fields: the attacker's bonus is the one against the defender's
    // country, the defender's resistance the one against the attacker's.
    defenderUnit->country = 2;
    attackerUnit->country = 4;
    attackerUnit->fightData->_desShu = 0.3f;
    defenderUnit->fightData->_antiWu = 0.1f;
    defenderUnit->fightData->minCountryFactor = 0;
    defenderUnit->fightData->maxCountryFactor = 10;
    EXPECT_FLOAT_EQ(combat::CountryFactor(*defenderUnit, *attackerUnit), 1.2f);
    EXPECT_FLOAT_EQ(combat::DamageAfterDefense(*defenderUnit, *attackerUnit, 100), 120);
    defenderUnit->fightData->maxCountryFactor = 1.1f;
    EXPECT_FLOAT_EQ(combat::CountryFactor(*defenderUnit, *attackerUnit), 1.1f);
    defenderUnit->fightData->minCountryFactor = 1.5f;
    defenderUnit->fightData->maxCountryFactor = 2;
    EXPECT_FLOAT_EQ(combat::CountryFactor(*defenderUnit, *attackerUnit), 1.5f);
}

TEST_F(SoldierDamageTest, OnlyARedKillerIsCreditedAndASummonsKillGoesToItsOwner)
{
    struct Case
    {
        const char* what;
        CampType killerCamp;
        bool summon;
        bool withOwner;
        // Expected kill counts of the killer and of the separate owner unit.
        int killer, owner;
    };
    const Case cases[] = {
        {"red", CampType::Red, false, false, 1, 0},
        {"black", CampType::Black, false, false, 0, 0},
        {"red summon", CampType::Red, true, true, 0, 1},
        {"ownerless summon", CampType::Red, true, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Fresh units in each case, so the kill counts start from zero.
        Soldier& victim = Fighter(CampType::Black, 100);
        Soldier& killer = Fighter(c.killerCamp, 100);
        Soldier& owner = Fighter(c.killerCamp, 100);
        if (c.summon)
            killer.flag = 128;
        // The link is set only where the case asks for it; a summon without an owner leaves its
        // kill uncredited.
        if (c.withOwner)
            killer.summonOwner = Handle<Soldier>(owner);
        blood.clear();
        combat::DecHp(victim, 150, HitDamType::Normal, &killer);
        EXPECT_FALSE(victim.IsAlive()) << c.what;
        EXPECT_EQ(killer.KillCnt(), c.killer) << c.what;
        EXPECT_EQ(owner.KillCnt(), c.owner) << c.what;
        ASSERT_EQ(blood.size(), 1U) << c.what;
        // The payload carries the damage dealt, 150, and not the 100 points of life the victim
        // still had.
        EXPECT_EQ(blood[0].AsList()[2].AsInt(), 150) << c.what;
    }
}

// Life can be read from the unit and from its fight data; whichever way it changes, both must show
// the same value and the alive checks must follow it.
TEST_F(SoldierDamageTest, EveryRoadOfALifeChangeLeavesTheUnitsLifeAndItsRecordAgreeing)
{
    struct Case
    {
        const char* what;
        void (*change)(Soldier& unit, Soldier& other);
        int64_t life;
    };
    // Lethal damage is not clamped at 0: 1000 - 5000 leaves -4000. Revival sets life to half of
    // 1000 rather than adding to that negative value, hence 500.
    const Case cases[] = {
        {"damage", [](Soldier& u, Soldier& o) { combat::DecHp(u, 150, HitDamType::Normal, &o); }, 850},
        {"lethal damage", [](Soldier& u, Soldier& o) { combat::DecHp(u, 5000, HitDamType::Normal, &o); }, -4000},
        {"heal",
         [](Soldier& u, Soldier&)
         {
             u.SetLife(400);
             int64_t real = 0;
             (void)buffs::DoHeal(B::magBite, 100, u, real);
         },
         500},
        {"revive",
         [](Soldier& u, Soldier& o)
         {
             combat::DecHp(u, 5000, HitDamType::Normal, &o);
             buffs::DoRevive(u, 0.5f, &o);
         },
         500},
        {"a bite's drain", [](Soldier& u, Soldier& o) { Apply(u, B::magBite, &o, nullptr, 100, 1500); }, 900},
        {"the die buff", [](Soldier& u, Soldier& o) { Apply(u, B::die, &o, nullptr, -(1000 * 10000), 1000); }, 0},
        {"a record from the table",
         [](Soldier& u, Soldier&)
         {
             FightData half = *u.oriFightData;
             half.life = 300;
             u.SetFightData(MakeRef<FightData>(half));
         },
         300},
        {"no record", [](Soldier& u, Soldier&) { u.SetFightData(nullptr); }, 0},
    };
    for (const Case& c : cases)
    {
        Soldier& unit = Fighter(CampType::Black, 1000);
        Soldier& other = Fighter(CampType::Red, 2000);
        c.change(unit, other);
        EXPECT_EQ(unit.Hp(), c.life) << c.what;
        // The last case removes the fight data, so there is no second value to compare.
        if (unit.fightData)
        {
            EXPECT_EQ(unit.Hp(), unit.fightData->life) << c.what;
        }
        EXPECT_EQ(unit.IsAlive(), c.life > 0) << c.what;
        EXPECT_EQ(Soldier::Alive(&unit), c.life > 0) << c.what;
    }
}

// 2.5 becomes 2 and 3.5 becomes 4, so life goes 1000, 998, 994. Rounding halves upward would take
// 3 in the first step and leave 997.
TEST_F(SoldierDamageTest, DamageRoundsHalfToEvenAndShowsItsNumber)
{
    Duel(1, 1);
    combat::DecHp(*defenderUnit, 2.5f, HitDamType::Crit, attackerUnit);
    EXPECT_EQ(defenderUnit->Hp(), 998);
    combat::DecHp(*defenderUnit, 3.5f, HitDamType::Normal, attackerUnit);
    EXPECT_EQ(defenderUnit->Hp(), 994);
    combat::DecHp(*defenderUnit, 0, HitDamType::Miss, attackerUnit);
    combat::DecHp(*defenderUnit, 0, HitDamType::Normal, attackerUnit); // an invincible hit: no number
    // Four calls give three numbers: a miss shows one with value 0, a normal hit of 0 shows none.
    ASSERT_EQ(popups.size(), 3U);
    EXPECT_EQ(popups[0].type, FightHUDInfoType::CritHit);
    EXPECT_EQ(popups[0].val, 2);
    EXPECT_EQ(popups[1].type, FightHUDInfoType::Hit);
    EXPECT_EQ(popups[1].val, 4);
    EXPECT_EQ(popups[2].type, FightHUDInfoType::Miss);
    EXPECT_EQ(popups[2].val, 0);
}

// The two refusals are tried apart: a living unit while the level is not gaming, then a dead unit
// while it is. Neither may leave a payload or a popup.
TEST_F(SoldierDamageTest, NothingIsTakenOutsideTheFightOrFromTheDead)
{
    Duel(1, 1);
    level->gaming = false;
    combat::DecHp(*defenderUnit, 100, HitDamType::Normal, attackerUnit);
    EXPECT_EQ(defenderUnit->Hp(), 1000);
    level->gaming = true;
    defenderUnit->SetLife(0);
    combat::DecHp(*defenderUnit, 100, HitDamType::Normal, attackerUnit);
    EXPECT_EQ(defenderUnit->Hp(), 0);
    EXPECT_TRUE(blood.empty());
    EXPECT_TRUE(popups.empty());
}

TEST_F(SoldierDamageTest, TheBuffsDamageGoesThroughThePipelineOnceTheLevelWakes)
{
    // The test never binds the hooks itself; they must already be filled by the level's waking.
    ASSERT_TRUE(BuffUnitHooks::decHp);
    ASSERT_TRUE(BuffUnitHooks::damageAfterDefense);
    Duel(1, 1);
    buffs::DecHp(*defenderUnit, 10, static_cast<int32_t>(HitDamType::Normal), attackerUnit);
    EXPECT_EQ(defenderUnit->Hp(), 990);
    ASSERT_EQ(popups.size(), 1U); // the damage part floats the number
    EXPECT_EQ(popups[0].val, 10);
}

// The second attacker is ignored while the first lives and takes over, id included, on its first
// hit after the first one's death.
TEST_F(SoldierDamageTest, ARememberedLivingAttackerIsKeptAndADeadOneReplaced)
{
    Duel(1, 1);
    Soldier& second = Fighter(CampType::Red, 1000, 100);
    second.oriFightData->isPhyAtk = true;
    combat::HitByAttack(*defenderUnit, *attackerUnit);
    EXPECT_EQ(defenderUnit->attacker.Get(), attackerUnit);
    combat::HitByAttack(*defenderUnit, second);
    EXPECT_EQ(defenderUnit->attacker.Get(), attackerUnit);
    attackerUnit->SetLife(0);
    combat::HitByAttack(*defenderUnit, second);
    EXPECT_EQ(defenderUnit->attacker.Get(), &second);
    EXPECT_EQ(defenderUnit->attackerId, second.soldierId);
    EXPECT_LT(defenderUnit->Hp(), 1000);
}

TEST_F(SoldierDamageTest, AStrikeThatTakesLifeIsToldToTheWatchersAtTheLevelsLateUpdate)
{
    Duel(1, 1);
    std::vector<UnitHit> seen;
    // The listener holds a reference to the local list, so it has to be removed before the test
    // ends.
    BattleWatchers::listeners.push_back(
        [&seen](const BattleEvent& e)
        {
            if (const auto* hit = std::get_if<UnitHit>(&e))
                seen.push_back(*hit);
        });
    struct Case
    {
        const char* name;
        int32_t attackId;
        int32_t totalAtkCnt;
        bool invincible; // the strike takes no life
        // The attack id when it is not 0, else the attacker's total attack count: id 2 with count
        // 7 gives 2, id 0 with count 3 gives 3.
        int32_t strike;  // 0: no event
        bool flinched;
    };
    // Order matters: the second strike expects no new flinch because the first one's is still
    // going on, and the invincible case comes last because its buff stays on the defender.
    const Case cases[] = {
        {"the attack's own hit sound, and the flinch", 2, 7, false, 2, true},
        {"no attack id: the count of attacks; still flinching", 0, 3, false, 3, false},
        {"a strike that takes no life", 1, 1, true, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        seen.clear();
        defenderUnit->SetLife(1000);
        if (c.invincible)
            Apply(*defenderUnit, B::invincible, defenderUnit, nullptr, 0, 5000);
        attackerUnit->attackId = c.attackId;
        attackerUnit->totalAtkCnt = c.totalAtkCnt;
        const int64_t before = defenderUnit->Hp();
        combat::HitByAttack(*defenderUnit, *attackerUnit);
        EXPECT_TRUE(seen.empty()) << "handed on at the late update, not from inside the damage";
        // Runs the level on to its late update, where the queued events are handed out.
        Step();
        if (c.strike == 0)
        {
            EXPECT_EQ(defenderUnit->Hp(), before);
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].defender.Get(), defenderUnit);
        EXPECT_EQ(seen[0].attacker.Get(), attackerUnit);
        EXPECT_EQ(seen[0].strike, c.strike);
        EXPECT_EQ(seen[0].flinched, c.flinched);
        EXPECT_EQ(level->events.Waiting(), 0u);
    }

    BattleWatchers::listeners.clear();
    // A new defender, since the earlier one is still invincible and would lose no life.
    Soldier& other = Fighter(CampType::Black, 1000);
    other.fightData->_dodgePercent = 1;
    combat::HitByAttack(other, *attackerUnit);
    EXPECT_LT(other.Hp(), 1000);
    EXPECT_EQ(level->events.Waiting(), 0u) << "no one watches: nothing is kept";
}

TEST_F(SoldierDamageTest, GradeRisesByAtLeastOneUpToItsMaximum)
{
    std::vector<int32_t> grades;
    bus->Subscribe(MsgDef::Notify_GradeUp,
                   MsgAction::Bind(token, &grades, [&grades](const Variant& v) { grades.push_back(v.AsInt()); }));
    Soldier& unit = Fighter(CampType::Red, 100);
    unit.maxGrade = 3;
    unit.grade = 1;
    // A rise of 0 still counts as 1, taking grade 1 to 2. The next rise of 5 would reach 7 and
    // stops at 3.
    combat::GradeUp(unit, 0);
    EXPECT_EQ(unit.grade, 2);
    combat::GradeUp(unit, 5);
    EXPECT_EQ(unit.grade, 3);
    combat::GradeUp(unit, 1);
    EXPECT_EQ(unit.grade, 3);
    // Two messages for three calls: at the maximum nothing changes and nothing is sent.
    EXPECT_EQ(grades, (std::vector<int32_t>{2, 3}));
    combat::GradeClear(unit);
    EXPECT_EQ(unit.grade, 0);
}

TEST_F(SoldierDamageTest, FreezesNestAndAnUnmatchedThawDoesNothing)
{
    Soldier& unit = Fighter(CampType::Red, 100);
    // If this thaw took the count to -1, the first freeze would only bring it back to 0 and the
    // nesting below would be off by one.
    combat::UnFreezeOne(unit);
    EXPECT_EQ(unit.freezeCnt, 0);
    combat::FreezeOne(unit);
    combat::FreezeOne(unit);
    EXPECT_EQ(unit.nowShader, Soldier::ShaderType::Freeze);
    combat::UnFreezeOne(unit);
    EXPECT_EQ(unit.nowShader, Soldier::ShaderType::Freeze);
    combat::UnFreezeOne(unit);
    EXPECT_EQ(unit.freezeCnt, 0);
    EXPECT_EQ(unit.nowShader, Soldier::ShaderType::Normal);
}
} // namespace
} // namespace zev
