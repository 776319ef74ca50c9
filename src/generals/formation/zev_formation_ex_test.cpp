/*
 * Checks how line-up names resolve to generals, how both fight sums treat gaps, and what a team
 * copy shares with its source. The fixture's LineUp builds a formation from plain names, and each
 * test adds its own generals to it.
 */
#include "generals/formation/formation_testing.h"
#include "generals/formation/zev_formation_ex.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class FormationExTest : public CityTest
{
protected:
    static Ref<ZevFormation> LineUp(std::initializer_list<const char*> names)
    {
        auto formation = MakeRef<ZevFormation>();
        for (const char* name : names)
            formation->wuJiangs.Add(Text(name));
        return formation;
    }
};

// Of the four names only "a" and "b" find a general: 2,000,000,000 twice gives 4,000,000,000,
// which is beyond a signed 32-bit integer. The second "a", worth 7, must not be counted.
TEST_F(FormationExTest, SumsOnlyTheGeneralsFoundAndTheFirstOfAName)
{
    ZevFormationEx ex;
    ex.formation = LineUp({"a", "missing", "", "b"});
    const auto a = General("a", 0, 2'000'000'000);
    ex.wuJiangs.Add(a);
    ex.wuJiangs.Add(General("b", 1, 2'000'000'000));
    ex.wuJiangs.Add(General("a", 0, 7));
    EXPECT_EQ(ex.formationWuJiang(Text("a")), a);
    EXPECT_EQ(ex.formationWuJiang(Text("missing")), nullptr);
    EXPECT_EQ(ex.formationWuJiang(Text("")), nullptr);
    EXPECT_EQ(ex.formationBasicFight(), 4'000'000'000LL);
    EXPECT_EQ(ex.formationFight(), 4'000'000'000LL);
}

TEST_F(FormationExTest, WithoutGeneralsOrFormationBothSumsAreZero)
{
    ZevFormationEx noList;
    noList.formation = LineUp({"a"});
    // The member starts as an empty list, so the missing list has to be assigned explicitly.
    noList.wuJiangs = List<Ref<WuJiangBase>>();
    EXPECT_EQ(noList.formationWuJiang(Text("a")), nullptr);
    EXPECT_EQ(noList.formationFight(), 0);
    EXPECT_EQ(noList.formationBasicFight(), 0);
    // The opposite gap: a general is present, but no formation names it.
    ZevFormationEx noFormation;
    noFormation.wuJiangs.Add(General("a", 0, 5));
    EXPECT_EQ(noFormation.formationFight(), 0);
}

TEST_F(FormationExTest, TeamCopySharesTheElementObjectsAndReplacesTheLists)
{
    auto source = MakeRef<ZevUnAssignTeamFormation>();
    source->pos = 2;
    source->name = Text("team");
    source->frame = 3;
    source->teamFight = 900;
    const auto general = General("a", 0, 1);
    source->wujiangs.Add(general);
    const auto skill = MakeRef<ZevWiseSkillData>();
    source->wiseskillDatas.Add(skill);

    ZevUnAssignTeamFormation team;
    // An old member is put in first, so a copy that appended would end with two generals instead
    // of one.
    team.wujiangs.Add(General("old", 0, 1));
    team.copyFrom(source);
    EXPECT_EQ(team.pos, 2);
    EXPECT_EQ(team.name.str(), "team");
    EXPECT_EQ(team.frame, 3);
    EXPECT_EQ(team.teamFight, 900);
    ASSERT_EQ(team.wujiangs->size(), 1u);
    EXPECT_EQ((*team.wujiangs)[0], general);
    ASSERT_EQ(team.wiseskillDatas->size(), 1u);
    EXPECT_EQ((*team.wiseskillDatas)[0], skill);
    // The elements are shared but the list objects are not, so adding to one team's list later
    // leaves the other's alone.
    EXPECT_NE(team.wujiangs.operator->(), source->wujiangs.operator->());

    // Copying from null must leave the earlier values in place, here position 2.
    team.copyFrom(nullptr);
    EXPECT_EQ(team.pos, 2);
}
} // namespace
} // namespace zev::testing
