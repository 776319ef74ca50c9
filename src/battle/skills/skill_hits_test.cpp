/*
 * Drives single skill hits on a small staged battle and checks what reaches the target: hit or
 * miss, damage, amplification, charge, reactions, death and delay. The fixture builds one caster
 * with one skill and as many targets as a test asks for, and a test then calls the skill's own hit
 * methods or the free damage functions directly. Chance is handled through the battle's generator,
 * whose state is copied, restored or replayed so that a test knows which draws were taken. The box
 * test instead compares the skill's search with a plain scan over many random layouts.
 */
#include "battle/ai/soldier_targeting.h"
#include "battle/combat/soldier_damage.h"
#include "battle/skills/skill_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/skills/soldier_parts.h"
#include "battle/units/routine_ids.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace zev
{
namespace
{
using testing::SkillTest;
using R = RoutineId_Soldier;
using T = Soldier::HitDamType;

// Notes the parameters of each start and then yields for ever, so the routine it stands for stays
// running. The list is held by pointer and must outlive the unit's routine.
StateRoutine Spy(std::vector<CoroutineBehaviour::Param>* runs, int32_t, CoroutineBehaviour::Param param)
{
    runs->push_back(param);
    for (;;)
        co_yield StateYield::NextFrame();
}

// Caster must run before a test reads the caster member. A second call puts a new unit there,
// which is how the tests with case tables start afresh for each case.
class SkillHitsTest : public SkillTest
{
protected:
    /// A red caster with one skill whose definition the test shapes; sure to hit unless told.
    SoldierSkill& Caster(float damFactor, std::vector<int32_t> debuffs = {}, float hit = 1)
    {
        caster = &Member(CampType::Red, 1000);
        caster->flag = 1; // a general keeps statistics
        caster->fightData->_hitPercent = hit;
        caster->oriFightData->isPhyAtk = true;
        // The last digit of the name is the slot the skill's damage is added to, so damage by
        // "caster2" is read back at index 2.
        auto def = Def("caster2", SkillData::TRIGGER_QI, 100, {}, std::move(debuffs));
        def->damFactor = damFactor;
        Load(*caster, {def});
        return *caster->skills->GetSkill(0);
    }
    Soldier& Target(int64_t life = 1000)
    {
        Soldier& t = Member(CampType::Black, life, {0, 1});
        t.fightData->_dodgePercent = 1;
        t.fightData->_phyDefPercent = 1;
        return t;
    }
    /// How many draws of the battle's generator were taken since before.
    int32_t DrawsSince(LocalUtils::AdditionalMath::XSRandom before) const
    {
        // The count is found by replay: skip n draws on a copy of the old state and see whether
        // the following one equals the draw that is due now. After two draws, n = 2 matches. More
        // than seven draws give -1.
        const float next = PeekDraw();
        for (int32_t n = 0; n < 8; ++n)
        {
            auto copy = before;
            for (int32_t i = 0; i < n; ++i)
                (void)copy.Randf();
            if (copy.Randf() == next)
                return n;
        }
        return -1;
    }

    Soldier* caster = nullptr;
};

TEST_F(SkillHitsTest, TheBoxFindsTheEnemiesEveryEnemysTestFindsInTheListsOrderWhateverTheShapeAndBodies)
{
    namespace M = LocalUtils::AdditionalMath;
    SoldierSkill& sk = Caster(1);
    // A fixed seed repeats the same layouts on each run, so a failing round can be found again by
    // its traced number.
    std::mt19937 draw(193);
    const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draw); };
    std::vector<Soldier*> enemies;
    for (int32_t i = 0; i < 60; ++i)
    {
        // Placed by the camp's index: a round range box and steering.
        Soldier& e = Member(CampType::Black, 1000, {uniform(-8, 8), uniform(-30, 30)});
        e.inRangeBox = std::make_unique<M::Circle2D>(0.5f);
        (void)ai::Steer(e);
        enemies.push_back(&e);
    }
    for (int32_t round = 0; round < 600; ++round)
    {
        SCOPED_TRACE(round);
        // Bodies grow and shrink between tests, as the scale buff makes them; some move.
        Soldier& e = *enemies[static_cast<std::size_t>(round) % enemies.size()];
        e.SetBodyRadius(round % 7 == 0 ? uniform(0, 6) : uniform(0.2f, 1.2f));
        e.MoveTo({uniform(-8, 8), uniform(-30, 30)});
        // The range starts below zero on purpose of coverage: negative and tiny sizes must give
        // the same answer in both searches too.
        const float a = uniform(-1, 6);
        const float b = uniform(-1, 6);
        switch (round % 4)
        {
        case 0:
            sk.directBox = std::make_shared<M::Circle2D>(a);
            break;
        case 1:
            sk.directBox = std::make_shared<M::AABB2D>(a, b);
            break;
        case 2:
            sk.directBox = std::make_shared<M::Rectangle2D>(a, b);
            break;
        default:
            sk.directBox = std::make_shared<M::Sector2D>(uniform(10, 350), uniform(0, 3), a);
            break;
        }
        // A forward of unit length, and shorter or longer ones (a tilted model's, a raw direction).
        const float turn = uniform(0, 6.2832f);
        const float length = round % 3 == 0 ? 1.0f : uniform(0.05f, 3);
        const Vector2 forward{std::cos(turn) * length, std::sin(turn) * length};
        const Vector2 pivot{uniform(-8, 8), uniform(-30, 30)};
        sk.TestEnemiesInParamBox(pivot, forward);
        // The expected list is built by asking the box about one enemy after another, in the order
        // the level lists them. Comparing whole vectors checks that order as well as the members.
        std::vector<Soldier*> scanned;
        sk.directBox->SetPivot(pivot, forward);
        for (Soldier* enemy : level->GetEnemies(CampType::Red))
            if (sk.directBox->IsCircleInterBox(enemy->Pos(), enemy->BodyRadius()))
                scanned.push_back(enemy);
        EXPECT_EQ(sk.enemyInDirectBox, scanned);

        // The aim at the centre of the enemies within the effect range, and its readiness, read the same units.
        sk.Data()->effectDist = round % 5 == 0 ? 0.0f : uniform(0.5f, 8);
        sk.effectRange = M::AABB2D(2 * sk.Data()->effectDist, uniform(1, 14));
        caster->MoveTo(pivot);
        sk.effectRange.SetPivot(caster->Pos(), {0, 1});
        std::vector<Vector2> points;
        bool touched = false;
        for (Soldier* enemy : level->GetEnemies(CampType::Red))
        {
            const bool in = sk.effectRange.IsCircleInterBox(enemy->Pos(), enemy->BodyRadius());
            touched = touched || in;
            if (enemy->IsAlive() && (sk.Data()->effectDist <= 0 || in))
                points.push_back(enemy->Pos());
        }
        // With no enemy in reach there is no mean to compare, and the division below would be by
        // zero.
        if (!points.empty())
        {
            Vector2 sum{0, 0};
            for (const Vector2 p : points)
                sum = sum + p;
            // The coordinates are compared exactly, which works only while both sides add the
            // positions in the same order; another order could round differently.
            const Vector2 aim = sk.AimPos(SkillData::LOCK_ALL_ENEMY_CENTER);
            const Vector2 mean = sum / static_cast<float>(points.size());
            EXPECT_EQ(aim.x, mean.x);
            EXPECT_EQ(aim.y, mean.y);
        }
        if (sk.Data()->effectDist > 0)
        {
            EXPECT_EQ(sk.IsDistReady(), touched);
        }
    }
}

TEST_F(SkillHitsTest, TheSkillRollHasNoFloorOfOneHitInFour)
{
    SoldierSkill& sk = Caster(1, {}, 0.1f);
    Soldier& t = Target();
    // Moves the generator on until the next draw lies above 0.75 and at most 0.9. A hit chance of
    // 0.1 needs more than 0.9 and misses, while a floor of one in four would already hit above
    // 0.75.
    while (!(PeekDraw() > 0.75f && PeekDraw() <= 0.9f))
        (void)level->Rand().Randf();
    // The state is kept and put back so that the skill and the normal attack are judged on the
    // very same draw.
    auto copy = *level->randGenerator;
    float damage = 0;
    EXPECT_EQ(skills::SkillDamageBy(t, *caster, sk, damage), T::Miss);
    EXPECT_FLOAT_EQ(damage, 0);
    *level->randGenerator = copy;
    EXPECT_NE(combat::NormalDamageBy(t, *caster, damage), T::Miss); // a normal attack would have hit
}

TEST_F(SkillHitsTest, AnAmplificationAboveOneMakesTheHitCriticalAndCountsForTheSkill)
{
    // Definition values come in groups of three, an id and two numbers. Here 2000 thousandths
    // double the damage, and mask 1 limits that to gates.
    SoldierSkill& sk = Caster(1, {B::skillDamAmp, 2000, 1});
    Soldier& gate = Target();
    gate.flag = 16;
    ASSERT_TRUE(gate.IsDoor());
    float damage = 0;
    EXPECT_EQ(skills::SkillDamageBy(gate, *caster, sk, damage), T::Crit);
    // The tolerance of about five percent leaves room for the random spread of damage.
    EXPECT_NEAR(damage, 2000, 2000 * 0.051);
    EXPECT_EQ(skills::GetSkillDamage(*caster)[2], static_cast<int64_t>(damage));
    Soldier& plain = Target();
    EXPECT_EQ(skills::SkillDamageBy(plain, *caster, sk, damage), T::Normal);
}

TEST_F(SkillHitsTest, AmplificationMasks)
{
    struct Case
    {
        int32_t mask;
        int32_t buff; ///< enabled on the target, -1 for none
        int64_t life;
        bool amplified;
    };
    // Masks 2, 4 and 8 ask for fire, poison and bleeding, and 16 for low life. The limit of 300
    // thousandths is strict: 200 of 1000 passes, 300 does not. Mask 3 fails on a burning target
    // that is no gate, so one matching bit is not enough.
    const std::vector<Case> cases = {
        {2, B::fire, 1000, true}, {2, B::poison, 1000, false}, {4, B::poison, 1000, true}, {8, B::bleed, 1000, true},
        {8, -1, 1000, false},     {16, -1, 200, true},         {16, -1, 300, false},       {3, B::fire, 1000, false},
    };
    for (const Case& c : cases)
    {
        SoldierSkill& sk = Caster(1, {B::skillDamAmp, 2000, c.mask, B::skillDamAmpParam, 300, 0});
        Soldier& t = Target();
        // The low-life case compares life with the total, so the total must be fixed before the
        // life is set.
        t.oriFightData->totalLife = 1000;
        t.SetLife(c.life);
        if (c.buff >= 0)
            Apply(t, c.buff, caster, nullptr, 1000, 5000);
        EXPECT_FLOAT_EQ(sk.GetSkillDamFactor(t), c.amplified ? 2.0f : 1.0f) << "mask " << c.mask;
    }
}

TEST_F(SkillHitsTest, AMissStillAppliesItsZeroAndGivesNoChargeAHitChargesTheTarget)
{
    SoldierSkill& sk = Caster(1, {}, 0);
    Soldier& t = Target();
    t.fightData->qiDamFactor = 1;
    t.oriFightData->totalLife = 1000;
    // The target needs a charge skill of its own, starting empty, or there would be nothing to
    // hold the charge the hit gives.
    Load(t, {Def("t0", SkillData::TRIGGER_QI, 100)}, 0);
    // A small attack keeps the target alive for the comparison of lost life and charge.
    caster->fightData->_atk = 100;
    sk.SkillHit(t);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().type, FightHUDInfoType::Miss);
    EXPECT_FLOAT_EQ(skills::RageVal(t), 0);
    caster->fightData->_hitPercent = 1;
    sk.SkillHit(t);
    // Losing 95 of 1000 life would give a charge of 9.5. One point of life is worth 0.1, which is
    // the tolerance below.
    EXPECT_LT(t.Hp(), 1000);
    // From the unrounded damage.
    EXPECT_NEAR(skills::RageVal(t), 100.0f * static_cast<float>(1000 - t.Hp()) / 1000, 0.1);
}

TEST_F(SkillHitsTest, AReactionIsDrawnOnlyForDamageOnAFreeInterruptibleTarget)
{
    struct Case
    {
        const char* what;
        float damFactor;
        Soldier::HitBySkillState state;
        bool invincible;
        int32_t draws;
        Soldier::HitBySkillState after;
    };
    using S = Soldier::HitBySkillState;
    // Comparing the rows isolates the reaction's draw: a free target costs two, one already pushed
    // costs one. A bounce chance of 1000 in a thousand makes the outcome certain once it is drawn.
    const std::vector<Case> cases = {
        {"damage on a free target", 1, S::Stopped, false, 2, S::Bounce},
        {"no damage", 0, S::Stopped, false, 0, S::Stopped},
        {"already pushed", 1, S::Push, false, 1, S::Push},
        {"uninterruptible", 1, S::Stopped, true, 0, S::Stopped},
    };
    for (const Case& c : cases)
    {
        SoldierSkill& sk = Caster(c.damFactor, {B::bounce, 1000, 0});
        Soldier& t = Target(100000);
        t.hitBySkillState = c.state;
        if (c.invincible)
            Apply(t, B::invincible, &t, nullptr, 1000, 5000);
        // Copied after the set-up, so only draws taken by the hit itself are counted.
        const auto before = *level->randGenerator;
        sk.SkillHit(t);
        EXPECT_EQ(DrawsSince(before), c.draws) << c.what;
        EXPECT_EQ(t.hitBySkillState, c.after) << c.what;
    }
}

TEST_F(SkillHitsTest, APushWithTheChanceMovesTheTargetAndTheOwnersDebuffsLand)
{
    SoldierSkill& sk = Caster(1, {B::push, 1000, 300, B::pushParam, -2, 0, B::decAtk, -10, 2000});
    Soldier& t = Target(100000);
    sk.SkillHit(t);
    EXPECT_EQ(t.hitBySkillState, Soldier::HitBySkillState::Push);
    EXPECT_TRUE(t.buff->IsEnabled(B::decAtk));
    EXPECT_EQ(t.attacker.Get(), nullptr); // the hit itself; the entry remembers the attacker
    skills::HitBySkill(t, sk);
    EXPECT_EQ(t.attacker.Get(), caster);
}

TEST_F(SkillHitsTest, AFloatUpKillStartsDeathWithTheFloatValuesOrFloatsAFloatingUnitAgain)
{
    // Two of the numbers reach the death routine divided by a thousand, 200 as 0.2 and 2000 as 2,
    // and -30000 arrives with its sign turned.
    SoldierSkill& sk = Caster(1000, {B::floatUp, 1000, 200, B::floatUpParam, -30000, 2000});
    std::vector<CoroutineBehaviour::Param> deaths;
    std::vector<CoroutineBehaviour::Param> floats;
    Soldier& t = Target(10);
    t.Bind(
        R::Dead, [&deaths](int32_t id, CoroutineBehaviour::Param p) { return Spy(&deaths, id, p); }, false);
    sk.SkillHit(t);
    Step(2);
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(deaths[0].size(), 4u);
    EXPECT_EQ(deaths[0][0].AsInt(), static_cast<int32_t>(Soldier::DieType::FloatUp));
    EXPECT_FLOAT_EQ(deaths[0][1].AsFloat(), 30000);
    EXPECT_FLOAT_EQ(deaths[0][2].AsFloat(), 0.2f);
    EXPECT_FLOAT_EQ(deaths[0][3].AsFloat(), 2);

    Soldier& floating = Target(10);
    floating.Bind(
        R::FloatUp, [&floats](int32_t id, CoroutineBehaviour::Param p) { return Spy(&floats, id, p); }, true);
    // The float routine has to be running before the hit. The kill then leaves a message in that
    // routine's box and Dead is not bound.
    floating.RunImmediate(R::FloatUp);
    sk.SkillHit(floating);
    const auto& box = floating.routines().at(R::FloatUp)->msgBox;
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box.front().id, R::FloatUp);
    EXPECT_FALSE(floating.IsBound(R::Dead));
}

TEST_F(SkillHitsTest, ADelayedHitWaitsItsTimeAndCountsAsARunningPiece)
{
    SoldierSkill& sk = Caster(1);
    Soldier& t = Target(100000);
    // A wait of 0.2 seconds is six frames at 30 a second, so the ten frames stepped below are
    // enough for the hit to land and the count to fall back.
    sk.DirectHit(SkillData::SCOPE_SINGLE, &t, 0.2f, true);
    EXPECT_EQ(sk.runningCnt, 1);
    EXPECT_EQ(t.Hp(), 100000);
    Step(10); // a third of a second at 30 frames
    EXPECT_LT(t.Hp(), 100000);
    EXPECT_EQ(sk.runningCnt, 0);
    const int64_t after = t.Hp();
    sk.DirectHit(SkillData::SCOPE_ALL, nullptr, 0, false); // no delay: before returning
    EXPECT_LT(t.Hp(), after);
    sk.DirectHit(SkillData::SCOPE_STATIC_COLLIDER_BOX, &t, 0, false);
    EXPECT_EQ(sk.runningCnt, 0);
}
} // namespace
} // namespace zev
