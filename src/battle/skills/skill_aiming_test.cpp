/*
 * Checks aim points, locked units, buff targets and summons on small hand-placed fields. Caster
 * puts a red unit with one loaded skill on the level and Member adds the other units. The order of
 * adding matters, because the expected results of ties and the cluster seeds depend on list order.
 * Tests that run a table clear the level's lists for each row, since the rows share one level.
 */
#include "battle/skills/skill_testing.h"
#include "engine/base/log.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;

class SkillAimingTest : public SkillTest
{
protected:
    /// The red caster at the origin (facing +y) with one skill of reach dist and damage.
    SoldierSkill& Caster(float dist, int32_t lockType = SkillData::LOCK_NEAREST, Vector2 pos = {0, 0})
    {
        caster = &Member(CampType::Red, 1000, pos);
        auto def = Def("aim", SkillData::TRIGGER_QI, 100);
        def->effectDist = dist;
        def->damFactor = 1;
        def->lockType = lockType;
        Load(*caster, {def});
        return *caster->skills->GetSkill(0);
    }

    std::vector<Soldier*> Enemies() const { return level->GetEnemies(CampType::Red); }

    Soldier* caster = nullptr;
};

TEST_F(SkillAimingTest, CentresFallBackAheadOrOnTheOwnerWhenNobodyIsInReach)
{
    // The reach is 3 and the enemy stands 20 away, so nobody counts and the aim falls back to 2
    // ahead of the caster.
    SoldierSkill& sk = Caster(3);
    Member(CampType::Black, 100, {0, 20});
    EXPECT_EQ(sk.AimPos(SkillData::LOCK_ALL_ENEMY_CENTER), (Vector2{0, 2}));
    caster->SetLife(0); // the only ally is dead
    EXPECT_EQ(sk.AimPos(SkillData::LOCK_ALL_ALLY_CENTER), (Vector2{0, 0}));
    EXPECT_EQ(sk.AimPos(SkillData::LOCK_NONE).x, SoldierSkill::NoPoint);
}

TEST_F(SkillAimingTest, DensestPointCases)
{
    struct Case
    {
        const char* what;
        std::vector<Vector2> enemies;
        // May be shorter than enemies; units without an entry stay alive.
        std::vector<bool> alive;
        Vector2 expected;
    };
    // The third and fourth rows hold the same four points in a different order. In the third the
    // seeds lie left and right, giving two clusters of two, and the tie goes to the first at {-5,
    // 3.5}. In the fourth both seeds are on the left, at y 3 and y 4, so the clusters split by y;
    // {-5, 3} and {-5, 4} are then 1 apart, and everything merges into {0, 3.5}.
    const std::vector<Case> cases = {
        {"two 2 apart merge", {{0, 4}, {2, 4}}, {}, {1, 4}},
        {"the larger group 10 apart", {{-5, 3}, {5, 3}, {5, 4}}, {}, {5, 3.5f}},
        {"cluster 1 on a tie", {{-5, 3}, {5, 3}, {-5, 4}, {5, 4}}, {}, {-5, 3.5f}},
        {"groups that touch merge", {{-5, 3}, {-5, 4}, {5, 3}, {5, 4}}, {}, {0, 3.5f}},
        {"out of the road is out of reach", {{-5, 3}, {9, 3}, {9, 4}}, {}, {-5, 3}},
        {"all behind but one ahead", {{0, -3}, {1, -3}, {0, 3}}, {}, {0.5f, -3}},
        {"none alive", {{0, 3}, {1, 3}, {2, 3}}, {false, false, false}, {0, 2}},
    };
    for (const Case& c : cases)
    {
        // Without this, units of earlier rows would still count as enemies and shift the seeds.
        level->player.clear();
        level->activeEnemy.clear();
        SoldierSkill& sk = Caster(50);
        for (size_t i = 0; i < c.enemies.size(); ++i)
        {
            Soldier& e = Member(CampType::Black, 100, c.enemies[i]);
            if (i < c.alive.size() && !c.alive[i])
                e.SetLife(0);
        }
        // Four rounds is also what AimPos passes for the densest position.
        const Vector2 p = sk.MaxOf2Mean(Enemies(), 4);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.what;
    }
}

TEST_F(SkillAimingTest, DensestPointWithoutAnyIterationIsTheFirstUnit)
{
    SoldierSkill& sk = Caster(50);
    Member(CampType::Black, 100, {3, 3});
    Member(CampType::Black, 100, {-3, 3});
    // With no round allowed, the first seed is returned unchanged.
    EXPECT_EQ(sk.MaxOf2Mean(Enemies(), 0), (Vector2{3, 3}));
    EXPECT_EQ(sk.AimPos(SkillData::LOCK_MOST_DENSE_POS), (Vector2{3, 3})); // 6 apart, one each: cluster 1
}

TEST_F(SkillAimingTest, TheNearestTiesToTheLaterEntryAndTheLowestRateToTheEarlierFromTheEnd)
{
    // Both enemies stand 3 away from the caster, so their squared distances tie at 9 and only the
    // direction of the walk decides.
    SoldierSkill& sk = Caster(0);
    Soldier& a = Member(CampType::Black, 100, {0, 3});
    Soldier& b = Member(CampType::Black, 100, {3, 0});
    EXPECT_EQ(sk.LockNearest(Enemies()), &b);
    // AimPerson reads the lock type from the definition on each call, so changing it here is
    // enough and the skill need not be loaded again.
    sk.sData->lockType = SkillData::LOCK_LOWEST_HP_PERCENT;
    a.SetLife(50);
    b.SetLife(50);
    EXPECT_EQ(sk.AimPerson(nullptr), &b); // walked from the end, only a strictly lower one replaces it
    sk.sData->lockType = SkillData::LOCK_NEAREST_RANGE_FIRST;
    // Now only the first enemy is ranged, so it wins although the second would win the tie on
    // distance.
    a.isLongRange = true;
    EXPECT_EQ(sk.AimPerson(nullptr), &a);
    sk.sData->lockType = SkillData::LOCK_NOW_TARGET;
    EXPECT_EQ(sk.AimPerson(&a), &a);
    EXPECT_EQ(sk.AimPerson(nullptr), &b);
}

TEST_F(SkillAimingTest, MeleeAndRangedFirstTargetsFillUpToTwo)
{
    struct Case
    {
        std::vector<bool> ranged; ///< the caster's allies after the caster, who is ranged
        int32_t type;
        std::vector<size_t> expected; ///< indexes into the allies, the caster being 0
    };
    // In the second row the one melee ally, index 1, comes first and the ranged caster, index 0,
    // fills the second place; the remaining ranged allies are left out. The last row expects
    // nobody, as no ally has a main skill to compare.
    const std::vector<Case> cases = {
        {{false, false, false}, SkillData::ENBUFF_TARGET_MELEE_FIRST, {1, 2, 3}},
        {{false, true, true}, SkillData::ENBUFF_TARGET_MELEE_FIRST, {1, 0}},
        {{false, false, false}, SkillData::ENBUFF_TARGET_RANGE_FIRST, {0, 1}},
        {{false, false, false}, SkillData::ENBUFF_TARGET_ALL, {0, 1, 2, 3}},
        {{true, false, false}, SkillData::ENBUFF_TARGET_ALL_RANGE_PHY, {1}},
        {{true, false, false}, SkillData::ENBUFF_TARGET_HIGHEST_QI, {}},
    };
    for (const Case& c : cases)
    {
        level->player.clear();
        Soldier& me = Member(CampType::Red, 1000);
        me.isLongRange = true;
        // The caster is added to the level first, which makes it index 0 here as well as in the
        // camp's list.
        std::vector<Soldier*> allies{&me};
        for (bool r : c.ranged)
        {
            allies.push_back(&Member(CampType::Red, 1000));
            allies.back()->isLongRange = r;
            allies.back()->fightData->isPhyAtk = true;
        }
        // The caster is ranged but not physical, so the row for ranged physical allies has to
        // leave it out and find only index 1.
        me.fightData->isPhyAtk = false;
        Load(me, {Def("buff", SkillData::TRIGGER_QI, 100, {c.type, B::incAtk, 100, 1000})});
        std::vector<Soldier*> got;
        // Targets are recorded in the order of the calls, so the comparison below checks the
        // sequence as well as the choice.
        me.skills->GetSkill(0)->ForeachEnbuffTarget(
            [&got](Soldier&, SoldierSkill&, size_t, Soldier& t) { got.push_back(&t); }, false);
        std::vector<Soldier*> expected;
        for (size_t i : c.expected)
            expected.push_back(allies[i]);
        EXPECT_EQ(got, expected) << "type " << c.type;
    }
}

TEST_F(SkillAimingTest, CasterBuffsNeverGoThroughTheTargetWalkAndAnUnknownTypeIsLogged)
{
    Soldier& me = Member(CampType::Red, 1000);
    LogCapture log;
    // Four groups at offsets 0, 4, 8 and 12: a teleport, a hide on the caster with value -1, an
    // unknown target type and a plain buff on the caster. Only the last may reach the action.
    Load(me, {Def("buff", SkillData::TRIGGER_QI, 100,
                  {1, B::teleport, 0, 1000, 1, B::hide, -1, 1000, 12, B::incAtk, 100, 1000, 1, B::incAtk, 100, 1000})});
    // A call for offset 12 adds 1 and a call for another adds 100, so a total of 1 proves there
    // was exactly one call, for the right group.
    int32_t calls = 0;
    me.skills->GetSkill(0)->ForeachEnbuffTarget(
        [&calls](Soldier&, SoldierSkill&, size_t ith, Soldier&) { calls += ith == 12 ? 1 : 100; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "unsupport buff target type 12 skillName: buff solider: unit"));
}

TEST_F(SkillAimingTest, ASkillsBuffsReachTheirTargetsWithTheSkillAsSender)
{
    Soldier& me = Member(CampType::Red, 1000);
    Load(me, {Def("buff", SkillData::TRIGGER_QI, 100, {1, B::incAtk, 100, 1000})});
    SoldierSkill& sk = *me.skills->GetSkill(0);
    sk.DoEnbuff();
    EXPECT_TRUE(me.buff->IsEnabled(B::incAtk));
    // The only group is neither a teleport nor a hide, so there is nothing to wait for before the
    // cast.
    EXPECT_FALSE(sk.HasPreEnbuff(nullptr));
}

TEST_F(SkillAimingTest, SummonsAreTheLastDefinitionWithThePrefixOrACrystalsLastFour)
{
    auto warrior = [](const std::string& name)
    {
        auto wd = MakeRef<WarriorData>();
        wd->warriorName = Text(name);
        return wd;
    };
    // Two names carry the skill's prefix. The search starts at the end, passes over the name
    // without it and stops at the later of the two.
    for (const char* n : {"zhaohuan_call_a", "zhaohuan_call_b", "other"})
        level->playerData.Add(warrior(n));
    Soldier& me = Member(CampType::Red, 1000, {1, 1});
    Load(me, {Def("call", SkillData::TRIGGER_QI, 100)});
    auto one = me.skills->GetSkill(0)->ChooseSummons({5, 5});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].wd->warriorName.str(), "zhaohuan_call_b");
    EXPECT_EQ(one[0].startPos, (Vector2{5, 5}));

    level->playerData = List<Ref<WarriorData>>::New();
    // All five names match the prefix, but a crystal stops after four counted from the end, so the
    // first one is left out.
    for (const char* n : {"zhaohuan_shuijing0_x", "zhaohuan_shuijing0_baqilan", "zhaohuan_shuijing0_baqilv",
                          "zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqihuang"})
        level->playerData.Add(warrior(n));
    // The object's name turns on the crystal layout; the skill loaded next supplies the prefix.
    me.gameObject().name = "shuijing0";
    Load(me, {Def("shuijing0", SkillData::TRIGGER_QI, 100)});
    auto four = me.skills->GetSkill(0)->ChooseSummons({5, 5});
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0].wd->warriorName.str(), "zhaohuan_shuijing0_baqihuang");
    // The owner at {1, 1} is moved by 1.5 along {1, 0}; the {5, 5} passed in has no effect.
    EXPECT_EQ(four[0].startPos, (Vector2{2.5f, 1}));
    EXPECT_EQ(four[3].wd->warriorName.str(), "zhaohuan_shuijing0_baqilan");
    // Here the direction is {0, -1}, so y becomes 1 - 1.5 = -0.5.
    EXPECT_EQ(four[3].startPos, (Vector2{1, -0.5f}));
}
} // namespace
} // namespace zev
