/*
 * Drives the biography and activity PVE handlers through a real handler table and database, and
 * checks the replies, the refusal codes and what stays stored. Two fixtures open a session each
 * and register the handlers; the second also registers the activity's start handler and fixes the
 * time left. Requests go through Ask, which expects an answer, or Refused, which yields the error
 * code. State builds up inside a test, so the order of the requests matters: attempts, silver and
 * passes asserted late depend on the fights before them.
 */
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/modes/side_campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// Biographies, the general battle end and the plain activity chain, with the default time left.
// The request builders name one general, zhaoyun, so their fights and sweeps share one chain of
// stages.
class SideCampaignHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The session comes first, since the helpers below read its account id.
        Open("liubei");
        RegisterSideCampaignHandlers(table);
    }

    // Sets the gold to this exact amount rather than adding to it, by loading the stored state and
    // saving it back, so the next request sees it. A failed ASSERT leaves only this helper; the
    // test itself goes on.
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
    // The activity's battle end takes the same message, so a test below sends this request there
    // too.
    static ZevLieZhuanEndReq Fight(int32_t stage, bool win)
    {
        ZevLieZhuanEndReq req;
        req.wuJiangName = Text("zhaoyun");
        req.xiaoguanId = stage;
        req.isWin = win;
        return req;
    }
    // A sweep of count fights on one stage, asked for in a single request.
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

// Follows stage 1 through its three attempts: a loss leaves 3, a win leaves 2, a sweep of two
// leaves 0, and a bought one makes it 1. The silver adds up over the same requests, so a fight
// inserted in between would shift the later sums.
TEST_F(SideCampaignHandlersTest, ABiographyStageOpensTheNextOnceWonAndSweepsSpendItsAttempts)
{
    ZevLieZhuanReq detailReq;
    detailReq.wuJiangName = Text("zhaoyun");
    const auto fresh = Ask<ZevLieZhuanItem>("LieZhuanDetail", detailReq);
    ASSERT_EQ(fresh.xiaoGuans.Count(), 3u);
    EXPECT_FALSE(fresh.xiaoGuans[0]->isPassed);
    EXPECT_EQ(fresh.xiaoGuans[0]->leaveCount, 3);

    // Code 929 covers both refusals: a stage whose predecessor is not won, and a sweep of a stage
    // not yet won.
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

    const auto swept = Ask<ZevLieZhuanBattleResp>("LieZhuanSaoDang", Sweep(1, 2));
    EXPECT_EQ(swept.lieZhuan->xiaoGuans[0]->leaveCount, 0);
    // The first win gave 50, the win on stage 2 gave 100, and the sweep gave twice stage 1's 50,
    // which makes 250.
    EXPECT_EQ(swept.battleEndResp->playerInfo->silver, 50 + 100 + 100);
    EXPECT_EQ(Refused("LieZhuanSaoDang", Sweep(1, 1)), 930);

    ZevBuyLieZhuanCountReq buy;
    buy.wuJiangName = Text("zhaoyun");
    buy.xiaoguanId = 1;
    // Without gold the purchase is still answered, with success false, and not refused with a
    // code. That is why this goes through Ask.
    EXPECT_FALSE((Ask<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", buy).success));
    GiveGold(25);
    const auto bought = Ask<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", buy);
    EXPECT_TRUE(bought.success);
    EXPECT_EQ(bought.xiaoGuan->leaveCount, 1);
    // The attempt cost 20 of the 25 gold.
    EXPECT_EQ(bought.playerInfo->gold, 5);
    EXPECT_EQ(Ask<ZevLieZhuanItem>("LieZhuanDetail", detailReq).xiaoGuans[0]->leaveCount, 1); // stored
}

// The activity keeps two counters, and a win lowers both: the attempts shared by the stages go
// from 5 to 4, the stage's own from 3 to 2.
TEST_F(SideCampaignHandlersTest, AnActivityStageChainCountsItsAttemptsOnTheScreenRecord)
{
    ZevLieZhuanReq req;
    req.wuJiangName = Text("machao");
    const auto screen = Ask<ActivityPveInitResp>("ActivityPveDetail", req);
    ASSERT_TRUE(screen.detail);
    EXPECT_EQ(screen.detail->xiaoGuans[0]->nextGuanQiaId, 2);
    EXPECT_EQ(screen.leaveCount, 5) << "the attempts every stage shares";
    EXPECT_EQ(screen.detail->xiaoGuans[0]->xiaoguanLeaveCount, 3);

    ZevLieZhuanEndReq fight;
    fight.wuJiangName = Text("machao");
    fight.xiaoguanId = 1;
    fight.isWin = true;
    const auto won = Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", fight);
    EXPECT_TRUE(won.ActivityPve->detail->xiaoGuans[0]->isPassed);
    EXPECT_EQ(won.ActivityPve->leaveCount, 4);
    EXPECT_EQ(won.ActivityPve->detail->xiaoGuans[0]->xiaoguanLeaveCount, 2);

    ActivityPveSaoDangReq sweep;
    sweep.wuJiangName = Text("machao");
    sweep.xiaoguanId = 1;
    // Four shared attempts would cover three fights; the stage's own two do not, so the smaller
    // counter decides and the whole sweep is refused instead of being cut to two.
    sweep.count = 3; // two left
    EXPECT_EQ(Refused("ActivityPveSaoDang", sweep), 930);
}

// The loss is sent first and leaves the silver at 0, so the 80 read after the win is what that win
// alone paid.
TEST_F(SideCampaignHandlersTest, TheGeneralBattleEndPaysOnlyAWin)
{
    ZevGlobalPVEEndReq req;
    req.levelID = 1203;
    req.isWin = false;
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
// Traces the stamina from 20: the win takes 6 and leaves 14, the loss takes nothing, the sweep of
// two takes 12 and leaves 2. The next win would need 6, so it is refused.
TEST_F(SideCampaignHandlersTest, BiographyWinsAndSweepsSpendStaminaAndTooLittleIsRefusedUnspent)
{
    // Set before the first request, so that the player's stamina starts from 20 with a maximum of
    // 60.
    stamina = StaminaRule{20, 60};
    const auto won = Ask<ZevLieZhuanBattleResp>("LieZhuanBattleEnd", Fight(1, true));
    EXPECT_EQ(won.battleEndResp->playerInfo->power, 20 - 6);
    EXPECT_EQ(won.battleEndResp->playerInfo->maxPower, 60);
    EXPECT_EQ(won.lieZhuan->xiaoGuans[0]->power, 6);
    const auto lost = Ask<ZevLieZhuanBattleResp>("LieZhuanBattleEnd", Fight(2, false));
    EXPECT_EQ(lost.battleEndResp->playerInfo->power, 14);
    EXPECT_EQ(Ask<ZevLieZhuanBattleResp>("LieZhuanSaoDang", Sweep(1, 2)).battleEndResp->playerInfo->power, 2);
    EXPECT_EQ(Refused("LieZhuanBattleEnd", Fight(2, true)), ServerCode::noPower);
    ZevLieZhuanReq detailReq;
    detailReq.wuJiangName = Text("zhaoyun");
    // Read back after the refusal: stage 2 is neither passed nor short of an attempt, so the
    // refused win stored nothing, and the earlier loss cost no attempt either.
    const auto detail = Ask<ZevLieZhuanItem>("LieZhuanDetail", detailReq);
    EXPECT_FALSE(detail.xiaoGuans[1]->isPassed);
    EXPECT_EQ(detail.xiaoGuans[1]->leaveCount, 3);
    // The activity stages cost none.
    ZevLieZhuanEndReq activity = Fight(1, true);
    // The biography's stage 1 has no attempt left by now (one win and a sweep of two), yet the
    // activity's stage 1 accepts the win: the two count separately. The stamina stays at 2.
    EXPECT_EQ(Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", activity).battleEndResp->playerInfo->power, 2);
}

// One general has a stored win and the other has no record at all; the second must still be
// listed, with fresh stages. The list follows the order of the state's generals.
TEST_F(SideCampaignHandlersTest, TheMainDataListsTheStoredBiographyOfEveryGeneralOwned)
{
    Ask<ZevLieZhuanBattleResp>("LieZhuanBattleEnd", Fight(1, true));
    PlayerState state;
    // The state is built by hand, so the generals listed come from this argument and not from the
    // stored player.
    state.generals = {GeneralRecord{"zhaoyun"}, GeneralRecord{"guanyu"}};
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    auto zone = PlayerStore(*database).CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    ASSERT_TRUE(AddBiographyMainData(*database, *session.accountId, *zone, state, ext));
    ASSERT_EQ(ext.lieZhuans.Count(), 2u);
    EXPECT_EQ(ext.lieZhuans[0]->wuJiang.str(), "zhaoyun");
    ASSERT_EQ(ext.lieZhuans[0]->xiaoGuans.Count(), 3u);
    EXPECT_TRUE(ext.lieZhuans[0]->xiaoGuans[0]->isPassed);
    EXPECT_EQ(ext.lieZhuans[0]->xiaoGuans[0]->leaveCount, 2);
    EXPECT_EQ(ext.lieZhuans[1]->wuJiang.str(), "guanyu");
    EXPECT_FALSE(ext.lieZhuans[1]->xiaoGuans[0]->isPassed);
    EXPECT_GT(ext.sysInfo->unlockLiezhuanLevel, 0);
}

namespace
{
// Activity PVE with its start handler, which needs the level files. The helpers write the player's
// level and tickets straight into the database, so a test can reach a condition without playing up
// to it.
class ActivityPveHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("sunquan");
        // 93,784,000 ms is 1 day, 2 hours, 3 minutes and 4 seconds; a fixed value lets the screen
        // test compare the time left exactly.
        RegisterSideCampaignHandlers(table, 93'784'000);
        RegisterActivityPveStartHandler(table, levels);
    }

    // Loads the player anew on each call, so a test sees what the handlers have stored since the
    // last one.
    PlayerScope Player()
    {
        PlayerStore players(*database);
        PlayerScope p;
        p.accountId = *session.accountId;
        p.zone = *players.CurrentZone(*session.accountId);
        p.state = *players.Load(p.accountId, p.zone);
        return p;
    }

    void SetLevel(int32_t level)
    {
        PlayerScope p = Player();
        p.state.level = level;
        ASSERT_TRUE(p.Save(*database));
    }

    // Writes the stack's total, not an addition to it.
    void HoldTickets(int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(ActivityTicket);
        item->count = count;
        ASSERT_TRUE(PutStockCount(*database, Player(), item));
    }

    // Answers 0 both when no stack is held and when the lookup fails.
    int32_t Tickets()
    {
        auto item = FindStockItem(*database, Player(), Text(ActivityTicket));
        return item && *item ? (*item)->count : 0;
    }

    static ZevLieZhuanEndReq End(const char* general, int32_t stage, bool win)
    {
        ZevLieZhuanEndReq req;
        req.wuJiangName = Text(general);
        req.xiaoguanId = stage;
        req.isWin = win;
        return req;
    }

    static StartActivityPveReq Start(const char* general, int32_t stage)
    {
        StartActivityPveReq req;
        req.wuJiangName = Text(general);
        req.xiaoguanId = stage;
        req.wuJiangs.Add(Text("wujiang_guanyu"));
        return req;
    }

    // Relative to the working directory, so the start test needs to run where res/levels can be
    // found.
    std::filesystem::path levels = std::filesystem::path("res") / "levels";
};
} // namespace

TEST_F(ActivityPveHandlersTest, TheScreenListsTheFeaturedGeneralsWithTheirStagesTicketAndTime)
{
    const ZevLieZhuanReq unnamed;
    const auto screen = Ask<ActivityPveInitResp>("ActivityPveDetail", unnamed);
    ASSERT_EQ(screen.wuJiangs.Count(), 3u);
    EXPECT_EQ(screen.wuJiangs[0]->wujiangName.str(), "wujiang_guanyu");
    EXPECT_FALSE(screen.wuJiangs[0]->guanQiaName.IsNullOrEmpty());
    ASSERT_TRUE(screen.detail);
    EXPECT_EQ(screen.detail->wuJiang.str(), "wujiang_guanyu") << "no general named: the first featured one";
    EXPECT_EQ(screen.leaveTime, 93'784'000);
    EXPECT_EQ(screen.useMaterial.str(), ActivityTicket);
    EXPECT_EQ(screen.totalCount, 5);
    ASSERT_EQ(screen.detail->xiaoGuans.Count(), 3u);
    const ActivityXiaoGuan& last = *screen.detail->xiaoGuans[2];
    EXPECT_EQ(last.difficulty, 3);
    EXPECT_EQ(last.unlockLevel, 5);
    // A next stage id of 0 marks the last stage; the first stage of a chain names 2.
    EXPECT_EQ(last.nextGuanQiaId, 0) << "the chain ends";
    bool general = false;
    for (const Text& drop : *last.dropItems)
        general = general || drop.view().starts_with("wujiang_");
    EXPECT_TRUE(general) << "a stage can drop a general";

    ZevLieZhuanReq named;
    named.wuJiangName = Text("wujiang_zhaoyun");
    EXPECT_EQ(Ask<ActivityPveInitResp>("ActivityPveDetail", named).detail->wuJiang.str(), "wujiang_zhaoyun");
}

// Runs the refusals first, then opens the chain by wins until only the player's level stands in
// the way of stage 3.
TEST_F(ActivityPveHandlersTest, TheStartChecksTheStageAndAnswersTheLevel)
{
    SetLevel(3);
    const struct
    {
        const char* name;
        StartActivityPveReq req;
        int32_t code; // 0: the level
    } cases[] = {
        {"the first stage", Start("wujiang_guanyu", 1), 0},
        {"no such stage", Start("wujiang_guanyu", 4), 915},
        {"no general", Start("", 1), 915},
        {"the stage before is not passed", Start("wujiang_guanyu", 2), 929},
    };
    // The cases share one player and run in order. Stage 2 is still refused after stage 1 was
    // started, so starting a stage does not open the next.
    for (const auto& c : cases)
    {
        if (c.code == 0)
            EXPECT_FALSE(Ask<LevelInfo>("ActivityPveBattle", c.req).playerWarrior.IsNullOrEmpty()) << c.name;
        else
            EXPECT_EQ(Refused("ActivityPveBattle", c.req), c.code) << c.name;
    }
    Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End("wujiang_guanyu", 1, true));
    Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End("wujiang_guanyu", 2, true));
    // Stages 1 and 2 are passed and two of the five shared attempts are used, so level 3 against
    // the needed 5 is the one reason left.
    EXPECT_EQ(Refused("ActivityPveBattle", Start("wujiang_guanyu", 3)), 929) << "below the stage's level";
    SetLevel(5);
    EXPECT_TRUE(Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End("wujiang_guanyu", 3, true)).battleEndResp);
}

TEST_F(ActivityPveHandlersTest, AWinReportsItsDropsGoldAndExperienceAndTheGeneralJoins)
{
    const auto won = Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End("wujiang_zhaoyun", 1, true));
    const ZevBattleEndResp& resp = *won.battleEndResp->resp;
    EXPECT_TRUE(resp.isWin);
    EXPECT_GT(resp.moneyAdd, 0);
    EXPECT_EQ(resp.playerExpAdd, 10);
    bool general = false;
    for (const auto& item : *resp.items)
        general = general || item->name.view() == "wujiang_zhaoyun";
    EXPECT_TRUE(general);
    EXPECT_TRUE(Player().Find("wujiang_zhaoyun")) << "the general dropped is the player's";
    EXPECT_EQ(won.ActivityPve->detail->wuJiang.str(), "wujiang_zhaoyun");

    const auto lost = Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End("wujiang_zhaoyun", 1, false));
    EXPECT_TRUE(lost.battleEndResp->resp->items.IsNullOrEmpty());
    // Still 4, from the win before it.
    EXPECT_EQ(lost.ActivityPve->leaveCount, 4) << "a loss costs no attempt";
}

TEST_F(ActivityPveHandlersTest, TicketsPayOnceTheSharedAttemptsAreUsed)
{
    // High enough that no refusal below can come from a stage's level.
    SetLevel(20);
    HoldTickets(1);
    // Five shared attempts over two generals' stages (three a stage).
    for (const auto& [general, stage] :
         {std::pair{"wujiang_guanyu", 1}, std::pair{"wujiang_guanyu", 1}, std::pair{"wujiang_guanyu", 1},
          std::pair{"wujiang_zhaoyun", 1}, std::pair{"wujiang_zhaoyun", 1}})
        Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End(general, stage, true));
    EXPECT_EQ(Tickets(), 1) << "the shared attempts came first";
    // The sixth win: zhaoyun's stage 1 has one of its own three attempts left, but the shared five
    // are gone, so the ticket pays.
    const auto paid = Ask<ActivityPveBattleResp>("ActivityPveBattleEnd", End("wujiang_zhaoyun", 1, true));
    EXPECT_EQ(paid.ActivityPve->leaveCount, 0);
    EXPECT_EQ(Tickets(), 0);
    // Stage 2 is open and has its own attempts untouched, so the refusal can only come from the
    // shared attempts and the tickets.
    EXPECT_EQ(Refused("ActivityPveBattle", Start("wujiang_zhaoyun", 2)), 930) << "no attempt and no ticket";
    EXPECT_EQ(Refused("ActivityPveBattleEnd", End("wujiang_zhaoyun", 2, true)), 930);
}

TEST_F(ActivityPveHandlersTest, TheMainDataReportsTheWeeklyActivityOpen)
{
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    const PlayerScope p = Player();
    ASSERT_TRUE(AddBiographyMainData(*database, p.accountId, p.zone, p.state, ext));
    // Asserted first, so that index 12 exists when it is read.
    ASSERT_GT(ext.weekActivities.Count(), 12u);
    EXPECT_TRUE(ext.weekActivities->at(12));
}
} // namespace zev::devserver
