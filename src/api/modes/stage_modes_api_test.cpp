/*
 * Drives the stage-mode calls against the fixture's server and checks which caches each reply
 * reaches. The two sweep tests take the same path: build a reply, make the call, run a frame so
 * that the request is open at the server, hand over the reply, then read the caches back through
 * the facade. The hosted-fight and reward-table tests need no reply and check straight after the
 * call. Rounds of a loop share one fixture, so state left by one round is visible to the next
 * unless it is put back.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/modes/stage_modes_api.h"
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/tower.h"

namespace zev::testing
{
namespace
{
// The 300 silver and the 9 kills of zhaoyun are the traces the sweep tests look for: each shows
// whether its part of the reply was folded. Only the win flag differs between callers.
Ref<ZevBattleEndRespExt> StageModesApiEndReply(bool won)
{
    auto ext = MakeRef<ZevBattleEndRespExt>();
    ext->playerInfo = MakeRef<ZevPlayerInfo>();
    ext->playerInfo->silver = 300;
    ext->resp = MakeRef<ZevBattleEndResp>();
    ext->resp->isWin = won;
    auto killed = MakeRef<ZevBattleEndWuJiang>();
    killed->name = Text("zhaoyun");
    killed->killNum = 9;
    ext->resp->wuJiangs.Add(killed);
    return ext;
}

class StageModesApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // Kills() dereferences the detail lookup directly, so zhaoyun's record must be in the
        // cache before a test reads it.
        auto known = MakeRef<ZevWuJiang>();
        known->name = Text("zhaoyun");
        auto details = List<Ref<ZevWuJiang>>::New();
        details.Add(known);
        FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangDetails(details);
        // Both chapters hold a stage with id 3, so the stage id alone cannot tell them apart; the
        // chapter id in the reply has to.
        for (auto* chapter : {&HengSao().initPb->changbanpo, &HengSao().initPb->qixingguan})
        {
            auto stage = MakeRef<ZevHengSaoXiaoGuanInfo>();
            stage->id = 3;
            (*chapter)->xiaoguans.Add(stage);
        }
    }
    ZevHengSaoCache& HengSao() { return *FacadeState(*wrapper).hengsaoCache; }
    int32_t Kills() { return FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhaoyun"))->killNum; }
};
} // namespace

TEST_F(StageModesApiTest, AHengSaoSweepFoldsWhateverTheResultOntoTheChapterItsIdNames)
{
    struct Case
    {
        int32_t chapter;
        bool won;
        bool changbanpo;
    };
    // Id 1 lands on changbanpo, while 2 and also 7 land on qixingguan. For 7 the expected values
    // there are leaveCount 17 and fight 107. Two of the three sweeps are lost and must fold all
    // the same.
    const Case cases[] = {{1, false, true}, {2, true, false}, {7, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chapter);
        // Cleared in each round, so the check at the end proves that this very reply set the flag.
        FacadeState(*wrapper).isInited = false;
        FacadeState(*wrapper).playerInfo->silver = 0;
        auto reply = MakeRef<ZevHengSaoSaoDangResp>();
        reply->battleEndResp = StageModesApiEndReply(c.won);
        reply->daGuanInfo = MakeRef<ZevHengSaoDaGuanInfo>();
        reply->daGuanInfo->id = c.chapter;
        reply->daGuanInfo->leaveCount = 10 + c.chapter;
        reply->xiaoGuanInfo = MakeRef<ZevHengSaoXiaoGuanInfo>();
        reply->xiaoGuanInfo->daguanId = c.chapter;
        reply->xiaoGuanInfo->id = 3;
        reply->xiaoGuanInfo->fight = 100 + c.chapter;
        Ref<ZevBattleEndResp> result;
        ZevHengSaoSaoDang(
            *wrapper, c.chapter, 3, 2, [&](const Ref<ZevBattleEndResp>& r) { result = r; }, nullptr);
        Frame();
        EXPECT_TRUE(server->Open("HengSaoSaoDang")->retry);
        server->Reply("HengSaoSaoDang", reply);

        // The caller gets the inner battle result, not the sweep reply that wraps it.
        EXPECT_EQ(result, reply->battleEndResp->resp);
        const auto& chapter = c.changbanpo ? HengSao().initPb->changbanpo : HengSao().initPb->qixingguan;
        EXPECT_EQ(chapter->info->leaveCount, 10 + c.chapter);
        EXPECT_EQ(chapter->xiaoguans[0]->fight, 100 + c.chapter);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 300);
        EXPECT_EQ(Kills(), 9);
        EXPECT_TRUE(wrapper->isInited());
        // Back to zero, or the 9 left by this round would satisfy the next one without any fold.
        FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangKillNum(Text("zhaoyun"), 0);
    }
}

TEST_F(StageModesApiTest, ALostQunXiongSweepChangesNothingAndStillCallsBack)
{
    // The lost round runs first, while nothing has been folded yet.
    for (const bool won : {false, true})
    {
        SCOPED_TRACE(won ? "won" : "lost");
        FacadeState(*wrapper).playerInfo->silver = 0;
        auto reply = MakeRef<ZevQunXiongBattleEndResp>();
        reply->battleEndResp = StageModesApiEndReply(won);
        bool answered = false;
        ZevQunXiongSaoDang(
            *wrapper, 1, 2, 3, [&](const Ref<ZevBattleEndResp>&) { answered = true; }, nullptr);
        Frame();
        // Unlike the hengsao sweep above, this request is not marked for retry.
        EXPECT_FALSE(server->Open("QunXiongSaoDang")->retry);
        server->Reply("QunXiongSaoDang", reply);
        EXPECT_TRUE(answered);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, won ? 300 : 0);
        EXPECT_EQ(Kills(), 0); // a sweep counts no kills
        // Neither round sets the flag, which is why the loop has no need to reset it, in contrast
        // to the hengsao sweep.
        EXPECT_FALSE(wrapper->isInited());
    }
}

TEST_F(StageModesApiTest, EndingAHostedSeriesKeepsTheChosenFightAndRefreshCounts)
{
    FacadeFields(*wrapper).InHostingFight = true;
    FacadeFields(*wrapper).StopHostingFight = true;
    FacadeFields(*wrapper).HostingFightCount = 10;
    FacadeFields(*wrapper).HostingRefreshCount = 3;
    // Non-zero before the call, so a zero afterwards can only come from the reset.
    FacadeFields(*wrapper).HostingHadFightCount = 6;
    FacadeFields(*wrapper).HostingWinCount = 4;
    ClearHostingFight(*wrapper);
    EXPECT_FALSE(FacadeFields(*wrapper).InHostingFight);
    EXPECT_FALSE(FacadeFields(*wrapper).StopHostingFight);
    EXPECT_EQ(FacadeFields(*wrapper).HostingHadFightCount, 0);
    EXPECT_EQ(FacadeFields(*wrapper).HostingWinCount, 0);
    EXPECT_EQ(FacadeFields(*wrapper).HostingFightCount, 10);
    EXPECT_EQ(FacadeFields(*wrapper).HostingRefreshCount, 3);
}
TEST_F(StageModesApiTest, TheDemonKingRewardTableHoldsTheCachedRecordsAndTheCachedRank)
{
    ZevMoWangCache& mode = *FacadeState(*wrapper).moWangCache;
    for (int32_t minRank : {1, 4, 11})
    {
        auto record = MakeRef<ZevRewardRecord>();
        record->minRank = minRank;
        mode.rewards.Add(record);
    }
    // 12 differs from each minRank above, so the rank cannot have been picked up from a reward
    // record.
    mode.resp->myRank = 12;
    const auto table = ZevGetMoWangReward(*wrapper);
    // Asserted rather than expected: the loop below indexes three records.
    ASSERT_EQ(table->records.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(table->records[i], mode.rewards[i]); // the records themselves, in held order
    EXPECT_EQ(table->myRank, 12);
    EXPECT_FALSE(table->records.SameAs(mode.rewards)); // a list of its own
    EXPECT_TRUE(server->sent.empty());
}
} // namespace zev::testing
