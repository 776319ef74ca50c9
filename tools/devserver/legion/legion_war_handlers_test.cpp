#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_testing.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"

#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int64_t WarDay = LegionWarRules::StepMs;

class LegionWarHandlersTest : public LegionFixture
{
protected:
    void SetUp() override
    {
        now = 1'767'225'600'000; // 2026-01-01 00:00:00 UTC
        Open();
        RegisterLegionHandlers(table, std::make_shared<LegionStatuses>());
        RegisterLegionWarHandlers(table);
        chief = Player("guanyu", {"guanyu", "zhangfei", "liubei", "zhaoyun", "machao", "huangzhong"}, 3);
        legionId = FoundLegion(chief);
        ASSERT_NE(legionId, 0);
        LegionStore store(*database, "zone1");
        soldier = Player("sunquan", {"sunquan", "zhouyu"}, 3);
        ASSERT_TRUE(store.AddMember(legionId, soldier, "Soldier"));
        session.accountId = chief;
    }

    ZevLegionWarReq Req() const
    {
        ZevLegionWarReq r;
        r.legionId = legionId;
        return r;
    }

    ZevInitLegionWarResp Init() { return Ask<ZevInitLegionWarResp>("InitLegionWar", Req()); }
    int32_t Register() { return Ask<ZevLegionWarRegisterResp>("LegionWarRegister", Req()).status; }

    static Ref<ZevLegionWarFormation> Team(int32_t pos, std::vector<const char*> generals,
                                           std::vector<const char*> skills = {})
    {
        auto f = MakeRef<ZevLegionWarFormation>();
        f->pos = pos;
        for (const char* g : generals)
            f->formation->wuJiangs.Add(Text(g));
        for (const char* s : skills)
            f->formation->wiseSkillIds.Add(Text(s));
        return f;
    }

    ZevLegionWarChangeFormationResp Change(std::vector<Ref<ZevLegionWarFormation>> teams)
    {
        ZevLegionWarChangeFormationReq r;
        r.legionId = legionId;
        for (auto& t : teams)
            r.formations.Add(t);
        return Ask<ZevLegionWarChangeFormationResp>("LegionWarChangeFormation", r);
    }

    int64_t chief = 0, soldier = 0;
    int32_t legionId = 0;
};

TEST_F(LegionWarHandlersTest, ASeasonStartsInRegistrationWithEightRoundsAndItsStepDates)
{
    const auto war = Init();
    EXPECT_EQ(war.step, ZevLegionWarStep::Register);
    EXPECT_FALSE(war.registered);
    ASSERT_TRUE(war.schedule);
    ASSERT_EQ(war.schedule->schedules.Count(), 8u);
    EXPECT_EQ(war.schedule->schedules[0]->step, ZevLegionWarStep::Register);
    EXPECT_EQ(war.schedule->schedules[1]->step, ZevLegionWarStep::NotStart);
    EXPECT_EQ(war.schedule->schedules[0]->startTimeStr, "2026-01-01 00:00:00");
    ASSERT_EQ(war.schedule->stepTimes.Count(), 3u);
    EXPECT_EQ(war.schedule->stepTimes[1]->startTimeStr, "2026-01-02 00:00:00");
    EXPECT_EQ(war.schedule->leaveTime, WarDay);
    EXPECT_FALSE(war.enemyLegionDetail);
    now += WarDay / 2;
    EXPECT_EQ(Init().schedule->leaveTime, WarDay / 2);
}

TEST_F(LegionWarHandlersTest, RegistrationNeedsALeaderAndTheRegistrationStep)
{
    session.accountId = soldier;
    EXPECT_EQ(Register(), ZevLegionWarRegisterStatus::NoAuthority);
    session.accountId = chief;
    EXPECT_EQ(Register(), ZevLegionWarRegisterStatus::Success);
    EXPECT_EQ(Register(), ZevLegionWarRegisterStatus::Registered);
    EXPECT_TRUE(Init().registered);
    now += WarDay; // preparation: the registered legion meets its stand-in
    const auto prepared = Init();
    EXPECT_EQ(prepared.step, ZevLegionWarStep::Prepare);
    EXPECT_TRUE(prepared.matched);
    ASSERT_TRUE(prepared.enemyLegionDetail);
    EXPECT_EQ(Register(), ZevLegionWarRegisterStatus::WrongDate);
}

TEST_F(LegionWarHandlersTest, TeamsChangeOnlyInPreparationAndStaySound)
{
    EXPECT_EQ(Change({Team(1, {"guanyu"})}).status, ZevLegionWarChangeFormationStatus::WrongDate);
    ASSERT_TRUE(SetLegionWarStep(*database, "zone1", legionId, ZevLegionWarStep::Prepare, now, WarDay));
    const auto changed =
        Change({Team(1, {"guanyu", "zhangfei", "ghost", "guanyu"}, {"101", "102"}),
                Team(2, {"guanyu", "liubei"}, {"101", "103"}), Team(3, {"zhouyu"}), Team(7, {"zhaoyun"})});
    EXPECT_EQ(changed.status, ZevLegionWarChangeFormationStatus::Success);
    ASSERT_TRUE(changed.allFormation);
    const auto& mine = changed.allFormation->myformations;
    ASSERT_EQ(mine.Count(), 2u); // a team of none of his generals and a lane 7 are left out
    EXPECT_EQ(mine[0]->formation->name, "guanyu");
    EXPECT_EQ(mine[0]->formation->wuJiangs.Count(), 2u);
    EXPECT_EQ(mine[1]->formation->wuJiangs.Count(), 1u); // guanyu serves in the first team only
    EXPECT_EQ(mine[1]->formation->wiseSkillIds.Count(), 1u);
    EXPECT_EQ(mine[1]->formation->wiseSkillIds[0], "103");

    session.accountId = soldier;
    const auto member = Change({Team(2, {"sunquan", "zhouyu"})});
    ASSERT_EQ(member.allFormation->allMemberFormations.Count(), 2u);
    EXPECT_EQ(member.allFormation->allMemberFormations[0]->nickName, "guanyu");
    EXPECT_EQ(member.allFormation->allMemberFormations[0]->wuJiangs[0]->fight, 1000);
    session.accountId = chief;
    const auto war = Init();
    ASSERT_EQ(war.allFormation->allMemberFormations.Count(), 1u);
    EXPECT_EQ(war.allFormation->allMemberFormations[0]->nickName, "sunquan");
    EXPECT_EQ(war.allFormation->allMemberFormations[0]->pos, 2);
    int32_t attack = 0;
    for (const auto& p : war.myLegionDetail->posDetails)
        attack += p->totalAttackCount;
    EXPECT_EQ(attack, 3);
}

TEST_F(LegionWarHandlersTest, AnotherLegionsIdIsRefused)
{
    ZevLegionWarReq other;
    other.legionId = legionId + 1;
    EXPECT_NE(Refused("InitLegionWar", other), 0);
    EXPECT_NE(Refused("LegionWarRegister", other), 0);
}

TEST_F(LegionWarHandlersTest, RoundsEndIntoTheNextAndTheRankCountsWins)
{
    ASSERT_EQ(Register(), 0);
    now += 3 * WarDay; // registration, preparation and fights pass
    const auto next = Init();
    EXPECT_EQ(next.step, ZevLegionWarStep::Register);
    EXPECT_FALSE(next.registered);
    EXPECT_EQ(next.schedule->schedules[0]->step, ZevLegionWarStep::End);
    EXPECT_EQ(next.schedule->schedules[1]->step, ZevLegionWarStep::Register);
    EXPECT_EQ(next.winCount, 1);
    const auto rank = Ask<ZevLegionWarRankResp>("LegionWarRank", ServerAccept());
    ASSERT_EQ(rank.items.Count(), 1u);
    EXPECT_EQ(rank.items[0]->winCount, 1);
    EXPECT_EQ(rank.items[0]->rank, 1);
    now += 100 * WarDay;
    EXPECT_EQ(Init().step, ZevLegionWarStep::End);
}
} // namespace
} // namespace zev::devserver
