/*
 * Sends requests to the side campaign handlers by name and checks the replies, the refusal codes
 * and the stored progress. The fixture opens one player and registers the handlers; Ask sends a
 * request that should get a reply and Refused one that should get an error code. The steps within
 * a test build on each other, since attempts, silver and gold carry over from one request to the
 * next, so their order matters.
 */
#include "devserver/battle/side_campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
class SideCampaignHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterSideCampaignHandlers(table);
    }

    // Sets the gold instead of adding to it, and writes it through the store so that the next
    // request finds it. A failing ASSERT ends only this helper, not the test that called it.
    void GiveGold(int32_t gold)
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        state->gold = gold;
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }
    static ZevLieZhuanEndReq Fight(int32_t stage, bool win)
    {
        ZevLieZhuanEndReq req;
        req.wuJiangName = Text("zhaoyun");
        req.xiaoguanId = stage;
        req.isWin = win;
        return req;
    }
    static ZevLieZhuanSaoDangReq Sweep(int32_t stage, int32_t count)
    {
        ZevLieZhuanSaoDangReq req;
        req.wuJiangName = Text("zhaoyun");
        req.xiaoguanId = stage;
        req.count = count;
        return req;
    }
};
} // namespace

TEST_F(SideCampaignHandlersTest, ABiographyStageOpensTheNextOnceWonAndSweepsSpendItsAttempts)
{
    ZevLieZhuanReq detailReq;
    detailReq.wuJiangName = Text("zhaoyun");
    const auto fresh = Ask<ZevLieZhuanItem>("LieZhuanDetail", detailReq);
    ASSERT_EQ(fresh.xiaoGuans.Count(), 3u);
    EXPECT_FALSE(fresh.xiaoGuans[0]->isPassed);
    EXPECT_EQ(fresh.xiaoGuans[0]->leaveCount, 3);

    // Stage 2 is refused by the chain check because stage 1 is not passed; the sweep after it gets
    // the same code from the check on the stage itself.
    EXPECT_EQ(Refused("LieZhuanBattleEnd", Fight(2, true)), 929); // locked
    EXPECT_EQ(Refused("LieZhuanSaoDang", Sweep(1, 1)), 929);      // not passed yet

    const auto lost = Ask<ZevLieZhuanBattleResp>("LieZhuanBattleEnd", Fight(1, false));
    EXPECT_FALSE(lost.battleEndResp->resp->isWin);
    EXPECT_EQ(lost.lieZhuan->xiaoGuans[0]->leaveCount, 3); // a lost fight costs nothing

    const auto won = Ask<ZevLieZhuanBattleResp>("LieZhuanBattleEnd", Fight(1, true));
    EXPECT_TRUE(won.lieZhuan->xiaoGuans[0]->isPassed);
    EXPECT_EQ(won.lieZhuan->xiaoGuans[0]->leaveCount, 2);
    EXPECT_EQ(won.battleEndResp->playerInfo->silver, 50);
    Ask<ZevLieZhuanBattleResp>("LieZhuanBattleEnd", Fight(2, true)); // now open

    // One of the three attempts is used, so a sweep of two takes the rest. With it the test has
    // paid for 1 + 1 + 2 = 4 attempts, which is 4 * 6 = 24 stamina.
    const auto swept = Ask<ZevLieZhuanBattleResp>("LieZhuanSaoDang", Sweep(1, 2));
    EXPECT_EQ(swept.lieZhuan->xiaoGuans[0]->leaveCount, 0);
    // The first win paid 50, the win on stage 2 paid 50 * 2, and the sweep paid 50 * 1 * 2.
    EXPECT_EQ(swept.battleEndResp->playerInfo->silver, 50 + 100 + 100);
    EXPECT_EQ(Refused("LieZhuanSaoDang", Sweep(1, 1)), 930);

    ZevBuyLieZhuanCountReq buy;
    buy.wuJiangName = Text("zhaoyun");
    buy.xiaoguanId = 1;
    // A purchase without enough gold is a normal reply with success false, so it goes through Ask
    // and not Refused.
    EXPECT_FALSE((Ask<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", buy).success));
    GiveGold(25);
    const auto bought = Ask<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", buy);
    EXPECT_TRUE(bought.success);
    // Three base attempts and one bought, less three used, leave 1; the price of 20 leaves 5 of
    // the 25 gold.
    EXPECT_EQ(bought.xiaoGuan->leaveCount, 1);
    EXPECT_EQ(bought.playerInfo->gold, 5);
    EXPECT_EQ(Ask<ZevLieZhuanItem>("LieZhuanDetail", detailReq).xiaoGuans[0]->leaveCount, 1); // stored
}

TEST_F(SideCampaignHandlersTest, AnActivityStageChainCountsItsAttemptsOnTheScreenRecord)
{
    ZevLieZhuanReq req;
    req.wuJiangName = Text("machao");
    const auto screen = Ask<ActivityPveInitResp>("ActivityPveDetail", req);
    ASSERT_TRUE(screen.detail);
    EXPECT_EQ(screen.detail->xiaoGuans[0]->nextGuanQiaId, 2);
    // The screen adds up its stages: 3 * 3 = 9 at first, and 8 after the win below.
    EXPECT_EQ(screen.leaveCount, 9);

    ZevLieZhuanEndReq fight;
    fight.wuJiangName = Text("machao");
    fight.xiaoguanId = 1;
    fight.isWin = true;
    const auto won = Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", fight);
    EXPECT_TRUE(won.ActivityPve->detail->xiaoGuans[0]->isPassed);
    EXPECT_EQ(won.ActivityPve->leaveCount, 8);

    ActivityPveSaoDangReq sweep;
    sweep.wuJiangName = Text("machao");
    sweep.xiaoguanId = 1;
    sweep.count = 3; // two left
    // Stage 1 is passed by now, so the sweep gets as far as the attempt check and answers 930, not
    // 929.
    EXPECT_EQ(Refused("ActivityPveSaoDang", sweep), 930);
}

TEST_F(SideCampaignHandlersTest, TheGeneralBattleEndPaysOnlyAWin)
{
    ZevGlobalPVEEndReq req;
    req.levelID = 1203;
    req.isWin = false;
    // The player starts without silver, so the 0 here and the 80 below are totals as well as
    // gains.
    EXPECT_EQ(Ask<ZevBattleEndRespExt>("endGeneralBattle", req).playerInfo->silver, 0);
    req.isWin = true;
    auto kill = MakeRef<KillWuJiangItem>();
    kill->wuJiang = Text("zhaoyun");
    kill->killCount = 4;
    req.killItems.Add(kill);
    const auto won = Ask<ZevBattleEndRespExt>("endGeneralBattle", req);
    EXPECT_EQ(won.playerInfo->silver, 80);
    ASSERT_EQ(won.resp->wuJiangs.Count(), 1u);
    EXPECT_EQ(won.resp->wuJiangs[0]->killNum, 4);
}
} // namespace zev::devserver
