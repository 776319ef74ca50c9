/*
 * Drives the campaign handlers by request name through the handler table and checks both the
 * replies and what is left in the database. The shared fixture opens a player session, registers
 * the handlers and supplies builders for battle and sweep requests. The tests then play stages in
 * order, since a stage can be fought only once the campaign has reached it, and each win, sweep,
 * purchase or claim changes the stock and progress that later steps count on. Many expected
 * numbers are therefore running totals, and moving or adding a step changes the ones after it. The
 * last fixture repeats the setup with a stamina rule in force.
 */
#include "devserver/generals/horse_drop_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
class CampaignHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterCampaignHandlers(table);
        // The empty checks leave `CampaignDropGuide` without special or first-chapter sources, so
        // a "DropGuide" reply here lists a chapter's own stages only.
        RegisterHorseDropHandlers(table, {}, CampaignDropGuide()); // "DropGuide": the campaign's items, no horse
    }

    static ZevPVEBattleEndReq Fight(int32_t chapter, int32_t stage, bool win = true)
    {
        ZevPVEBattleEndReq req;
        req.daguanID = chapter;
        req.xiaoguanID = stage;
        req.isWin = win;
        return req;
    }
    // Each call is a full request: it pays out the rewards and uses one of the stage's attempts,
    // also when the stage was passed before.
    ZevPVEBattleResp Win(int32_t chapter, int32_t stage)
    {
        return Ask<ZevPVEBattleResp>("PVEBattleEnd", Fight(chapter, stage));
    }
    // `count` is the number of sweeps in one request; each takes one token and one attempt.
    static ZevPVESaoDangReq Sweep(int32_t chapter, int32_t stage, int32_t count)
    {
        ZevPVESaoDangReq req;
        req.daguanID = chapter;
        req.xiaoguanID = stage;
        req.count = count;
        return req;
    }
    // Sets the gold to this amount rather than adding to it. The whole state is loaded and saved
    // again so that the other fields keep their values. A failing ASSERT leaves only this helper,
    // and the calling test runs on.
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

    std::string Zone()
    {
        // EXPECT stands here because gtest's ASSERT macros return without a value and so work only
        // in void functions. A failed lookup is recorded and yields an empty zone.
        auto zone = PlayerStore(*database).CurrentZone(*session.accountId);
        EXPECT_TRUE(zone);
        return zone ? *zone : std::string();
    }
    /// The count of the player's stock stack, -1 when he has none.
    int64_t StockCount(const std::string& itemId)
    {
        // Filters by account and item alone and reads the first row, which is enough while a test
        // keeps its player in one zone.
        auto rows = database->Query("SELECT count FROM player_items WHERE account_id = ? AND item_id = ?",
                                    {*session.accountId, itemId});
        EXPECT_TRUE(rows);
        // -1 keeps a missing stack apart from one with a count of zero. A failed query gives -1
        // too, but the EXPECT above has already marked the test as failed.
        return rows && !rows->empty() ? SqlInt((*rows)[0][0]) : -1;
    }
};
} // namespace

TEST_F(CampaignHandlersTest, AWinAdvancesTheCurrentStageAndClearingAChapterOpensTheNext)
{
    EXPECT_EQ(Refused("PVEBattleEnd", Fight(1, 2)), 929); // not reached yet
    EXPECT_EQ(Refused("PVEBattleEnd", Fight(4, 1)), 915);

    // A lost battle is answered normally, not refused. It also uses no attempt: a stage starts
    // with five, and the win that follows leaves four.
    const ZevPVEBattleResp lost = Ask<ZevPVEBattleResp>("PVEBattleEnd", Fight(1, 1, false));
    EXPECT_FALSE(lost.battleEndResp->resp->isWin);
    EXPECT_EQ(lost.currentXiaoGuanIndex, 1);
    EXPECT_FALSE(lost.currentXiaoGuan->pass);

    const ZevPVEBattleResp first = Win(1, 1);
    EXPECT_EQ(first.battleEndResp->resp->moneyAdd, 100);
    EXPECT_EQ(first.battleEndResp->resp->playerExpAdd, 10);
    EXPECT_EQ(first.battleEndResp->playerInfo->silver, 100);
    EXPECT_TRUE(first.currentXiaoGuan->pass);
    EXPECT_EQ(first.currentXiaoGuan->leaveCount, 4);
    ASSERT_TRUE(first.nextXiaoGuan);
    EXPECT_FALSE(first.nextXiaoGuan->locked);
    EXPECT_EQ(first.currentDaGuanIndex, 1);
    EXPECT_EQ(first.currentXiaoGuanIndex, 2);
    EXPECT_FALSE(first.newDaGuan);

    // A passed stage fought again grants its rewards but moves nothing.
    EXPECT_EQ(Win(1, 1).currentXiaoGuanIndex, 2);

    // Only the reply to stage 10 is kept, the one that closes the chapter.
    ZevPVEBattleResp last;
    for (int32_t s = 2; s <= 10; ++s)
        last = Win(1, s);
    // The indexes already point at chapter 2, stage 1, while `currentDaGuan` still describes the
    // chapter just fought; the opened chapter comes separately in `newDaGuan`.
    EXPECT_EQ(last.currentDaGuanIndex, 2);
    EXPECT_EQ(last.currentXiaoGuanIndex, 1);
    EXPECT_TRUE(last.currentDaGuan->pass);
    // Ten stages at three stars each.
    EXPECT_EQ(last.currentDaGuan->star, 30);
    ASSERT_TRUE(last.newDaGuan);
    EXPECT_EQ(last.newDaGuan->info->id, 2);
    EXPECT_FALSE(last.newDaGuan->info->locked);
    ASSERT_EQ(last.pvePassRewardResps.Count(), 1u);
    EXPECT_EQ(last.pvePassRewardResps[0]->status, 1);
    // Eleven wins at 10 experience: stages 1 to 10 and the repeat of stage 1, without which the
    // total would be 100.
    EXPECT_EQ(last.battleEndResp->playerInfo->Level, 2); // 110 experience

    // The request names no chapter, and the reply is then the player's current one, by now chapter
    // 2.
    ZevDaGuanDetailReq current;
    const ZevDaGuanDetail chapter = Ask<ZevDaGuanDetail>("LoadPVEDaGuanDetail", current);
    EXPECT_EQ(chapter.info->id, 2);
    ASSERT_EQ(chapter.xiaoGuans.Count(), 10u);
    EXPECT_FALSE(chapter.xiaoGuans[0]->locked);
    EXPECT_TRUE(chapter.xiaoGuans[1]->locked);
}

TEST_F(CampaignHandlersTest, SweepsNeedAPassedStageTokensAndAttempts)
{
    // Stage 1 is open for fighting at this point but not yet passed, and sweeping needs the pass.
    EXPECT_EQ(Refused("PVESaoDang", Sweep(1, 1, 1)), 929);
    Win(1, 1); // four attempts left, five tokens
    // Three sweeps pay 3 x 100 silver, take the tokens from 5 to 2 and the attempts from 4 to 1.
    // The package item carries the count that remains, not the change.
    const ZevPVEBattleResp swept = Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 1, 3));
    EXPECT_TRUE(swept.battleEndResp->resp->isWin);
    EXPECT_EQ(swept.battleEndResp->resp->moneyAdd, 300);
    ASSERT_EQ(swept.battleEndResp->packageItems.Count(), 1u);
    EXPECT_EQ(swept.battleEndResp->packageItems[0]->itemId, Text("item_xiaohao_saodangling"));
    EXPECT_EQ(swept.battleEndResp->packageItems[0]->count, 2);
    EXPECT_EQ(swept.currentXiaoGuan->leaveCount, 1);
    // Sweeping leaves the campaign position alone; the 2 comes from the earlier win.
    EXPECT_EQ(swept.currentXiaoGuanIndex, 2);
    // Two tokens would cover this, but one attempt is left, so the attempts alone cause the
    // refusal.
    EXPECT_EQ(Refused("PVESaoDang", Sweep(1, 1, 2)), 930);

    // Attempts and tokens are bought with gold; without it nothing changes.
    ZevBuyPVECountReq buy;
    buy.daguanID = 1;
    buy.xiaoguanID = 1;
    const auto broke = Ask<ZevBuyPVECountResp>("BuyPVECount", buy);
    // Lack of gold is reported by `success` in a normal reply, so these calls go through `Ask` and
    // not `Refused`.
    EXPECT_FALSE(broke.success);
    EXPECT_EQ(broke.xiaoGuan->leaveCount, 1);
    GiveGold(30);
    const auto bought = Ask<ZevBuyPVECountResp>("BuyPVECount", buy);
    EXPECT_TRUE(bought.success);
    // One purchase costs 20 of the 30 gold and brings the stage from one attempt back to five.
    EXPECT_EQ(bought.xiaoGuan->leaveCount, 5);
    EXPECT_EQ(bought.xiaoGuan->buyCount, 1);
    EXPECT_EQ(bought.playerInfo->gold, 10);
    // The client copies the record's id over the player's: it is the login's player id, not the account's row.
    EXPECT_EQ(bought.playerInfo->playerId.str(), PlayerIdOf(*session.accountId));
    // Uses the last two tokens and leaves three attempts, so the next refusal can come only from
    // the tokens.
    Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 1, 2));
    EXPECT_EQ(Refused("PVESaoDang", Sweep(1, 1, 1)), 928); // no token left
    ZevBuySaodanglingReq tokens;
    tokens.count = 5;
    const auto tokensBought = Ask<ZevBuySaodanglingResp>("BuySaodangling", tokens);
    EXPECT_TRUE(tokensBought.success);
    EXPECT_EQ(tokensBought.item->count, 5);
    // Five tokens cost the remaining 10 gold, which is why the same purchase fails right after.
    EXPECT_EQ(tokensBought.playerInfo->gold, 0);
    EXPECT_FALSE(Ask<ZevBuySaodanglingResp>("BuySaodangling", tokens).success);
}

TEST_F(CampaignHandlersTest, ChestsPassRewardsAndChapterRewardsAreClaimedOnceWhenReached)
{
    ZevGetDaguanRewardReq chest;
    chest.daguanID = 1;
    chest.star = 10;
    EXPECT_FALSE(Ask<ZevGetDaguanRewardResp>("GetDaguanReward", chest).success);
    for (int32_t s = 1; s <= 3; ++s)
        Win(1, s);
    // Three wins give 9 stars, one short of the chest's 10; the fourth raises them to 12.
    EXPECT_FALSE(Ask<ZevGetDaguanRewardResp>("GetDaguanReward", chest).success); // 9 stars
    Win(1, 4);
    const auto opened = Ask<ZevGetDaguanRewardResp>("GetDaguanReward", chest);
    EXPECT_TRUE(opened.success);
    EXPECT_EQ(opened.playerInfo->silver, 4 * 100 + 200);
    EXPECT_EQ(opened.packageItems[0]->count, 7);
    EXPECT_EQ(opened.daguan->boxStatusList[0], 2);
    EXPECT_FALSE(Ask<ZevGetDaguanRewardResp>("GetDaguanReward", chest).success);
    // With 12 stars held, 3 and 12 would pass a plain "enough stars" test, so their refusal shows
    // that the requested number must match an existing chest.
    for (const int32_t star : {3, 12, 15}) // no such chest: the thresholds of earlier servers among them
    {
        chest.star = star;
        EXPECT_FALSE(Ask<ZevGetDaguanRewardResp>("GetDaguanReward", chest).success) << star;
    }

    ZevGetPassRewardReq pass;
    pass.levelId = 4;
    // Four stages are won by now and the reward is still refused, so `levelId` must not be read as
    // the number of wins needed. It is granted below, once the chapter is cleared.
    EXPECT_FALSE(Ask<ZevGetPassRewardResp>("GetPassReward", pass).success);
    ZevPveChapterRewardReq chapter;
    chapter.daguanId = 1;
    chapter.chapterRewardMode = 1;
    EXPECT_FALSE(Ask<ZevGetPassChapterRewardResp>("GetPassChapterReward", chapter).success);
    for (int32_t s = 5; s <= 10; ++s)
        Win(1, s);
    const auto passed = Ask<ZevGetPassRewardResp>("GetPassReward", pass);
    EXPECT_TRUE(passed.success);
    ASSERT_EQ(passed.nextPassRewardLevelId.Count(), 3u);
    EXPECT_EQ(passed.nextPassRewardLevelId[0], 9);
    EXPECT_FALSE(Ask<ZevGetPassRewardResp>("GetPassReward", pass).success);
    const auto claimed = Ask<ZevGetPassChapterRewardResp>("GetPassChapterReward", chapter);
    EXPECT_TRUE(claimed.success);
    // `playerInfo` carries the balance after the claim, not the amount of this claim alone.
    EXPECT_EQ(claimed.playerInfo->gold, 50 + 100);
    EXPECT_FALSE(Ask<ZevGetPassChapterRewardResp>("GetPassChapterReward", chapter).success);
}

TEST_F(CampaignHandlersTest, TheMainDataCarriesTheChapterIndexAndTheCurrentStage)
{
    Win(1, 1);
    Win(1, 2);
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    ZevMainPBRespExt ext;
    // `ext` has no rule record set here, and the call must still succeed and fill the progress
    // fields.
    ASSERT_TRUE(AddCampaignMainData(*database, *session.accountId, *zone, ext));
    ASSERT_EQ(ext.pveDaGuanIndex.Count(), 3u);
    EXPECT_FALSE(ext.pveDaGuanIndex[0]->locked);
    EXPECT_TRUE(ext.pveDaGuanIndex[1]->locked);
    ASSERT_EQ(ext.pveDaGuanIndex[0]->boxStatusList.Count(), 3u);
    EXPECT_EQ(ext.pveDaGuanIndex[0]->boxStatusList[0], 0); // 6 stars: the 10-star box stays closed
    EXPECT_EQ(ext.currentDaGuanID, 1);
    EXPECT_EQ(ext.currentXiaoGuanID, 3);
    // Details come for the current chapter only, whereas the index above covers all three.
    ASSERT_EQ(ext.pveDaGuanDetails.Count(), 1u);
    EXPECT_TRUE(ext.pveDaGuanDetails[0]->xiaoGuans[1]->pass);
    EXPECT_EQ(ext.pvePassRewardResps.Count(), 3u);
    EXPECT_EQ(ext.nextPassRewardLevelId.Count(), 3u);
}

TEST_F(CampaignHandlersTest, TheDropGuideNamesEveryStageOfTheChapterWithItsState)
{
    Win(1, 1);
    ZevDropGuideReq req;
    req.itemName = Text("item_cailiao_1");
    const auto guide = Ask<ZevDropGuideResp>("DropGuide", req);
    ASSERT_EQ(guide.dropSourceItems.Count(), 10u);
    // One win yields all three states: stage 1 passed with three stars, stage 2 open as the
    // current one, stage 3 still locked.
    EXPECT_EQ(guide.dropSourceItems[0]->dropSource->status, ZevGuanQiaStatus::ThreeStar);
    EXPECT_EQ(guide.dropSourceItems[1]->dropSource->status, ZevGuanQiaStatus::Unlocked);
    EXPECT_EQ(guide.dropSourceItems[2]->dropSource->status, ZevGuanQiaStatus::Locked);
    req.itemName = Text("item_unknown");
    // An item no chapter drops gets an empty list, not a refusal.
    EXPECT_EQ(Ask<ZevDropGuideResp>("DropGuide", req).dropSourceItems.Count(), 0u);
}
TEST_F(CampaignHandlersTest, SweepTokensAreTheStockStackTheClientLooksFor)
{
    Win(1, 1);
    EXPECT_EQ(StockCount("item_xiaohao_saodangling"), 5); // the five to start
    Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 1, 2));
    EXPECT_EQ(StockCount("item_xiaohao_saodangling"), 3);
    // The attempts are now spent: five, less one win and two double sweeps. Hence the purchase
    // before the last token can be used.
    Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 1, 2)); // no attempt left, one token
    GiveGold(20);
    ZevBuyPVECountReq buy;
    buy.daguanID = 1;
    buy.xiaoguanID = 1;
    ASSERT_TRUE(Ask<ZevBuyPVECountResp>("BuyPVECount", buy).success);
    Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 1, 1)); // the last token: the stack goes
    // A stack that reaches zero is deleted rather than kept with a count of 0, so the lookup gives
    // -1.
    EXPECT_EQ(StockCount("item_xiaohao_saodangling"), -1);
    EXPECT_EQ(StockCount("item_saodangling"), -1);
}

TEST_F(CampaignHandlersTest, TokensAnEarlierServerCountedMoveIntoTheStockOnce)
{
    // Builds the progress table with a `tokens` column and a row for this player before any
    // campaign request, as the insert would clash with an existing row for the same account and
    // zone.
    ASSERT_TRUE(database->ExecuteScript(
        "CREATE TABLE IF NOT EXISTS campaign_progress (account_id INTEGER NOT NULL, zone TEXT NOT NULL, chapter "
        "INTEGER NOT NULL, stage INTEGER NOT NULL, exp INTEGER NOT NULL, tokens INTEGER NOT NULL, PRIMARY KEY "
        "(account_id, zone));"));
    ASSERT_TRUE(
        database->Execute("INSERT INTO campaign_progress VALUES (?, ?, 1, 2, 0, 7)", {*session.accountId, Zone()}));
    ZevMainPBRespExt ext;
    ASSERT_TRUE(AddCampaignMainData(*database, *session.accountId, Zone(), ext));
    // The second call shows that the move is not repeated: the stock stays at 7 instead of growing
    // to 14. The five starting tokens are not added either.
    ASSERT_TRUE(AddCampaignMainData(*database, *session.accountId, Zone(), ext));
    EXPECT_EQ(StockCount("item_xiaohao_saodangling"), 7);
}

TEST_F(CampaignHandlersTest, TheRuleRecordCarriesThePurchaseLimitsAndTheSweepVipLevel)
{
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    ASSERT_TRUE(AddCampaignMainData(*database, *session.accountId, Zone(), ext));
    ASSERT_EQ(ext.sysInfo->buyCountList.Count(), 4u);
    for (size_t vip = 0; vip < 4; ++vip)
    {
        EXPECT_EQ(ext.sysInfo->buyCountList[vip]->vip, static_cast<int32_t>(vip));
        // Comparing the two conditions checks both directions: level 0 has a limit of zero, and
        // levels 1 to 3 have one other than zero.
        EXPECT_EQ(ext.sysInfo->buyCountList[vip]->pveGuanQiaCount == 0, vip == 0);
    }
    EXPECT_EQ(ext.sysInfo->saodangVIPLevel, 0);
}

TEST_F(CampaignHandlersTest, TheTestHookPassesStagesSoTheyCanBeSwept)
{
    // Passing everything through stage 10 puts the player at chapter 2, stage 1, the position the
    // sweep's reply reports below.
    ASSERT_TRUE(MarkCampaignPassed(*database, *session.accountId, Zone(), 1, 10));
    const ZevPVEBattleResp swept = Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 4, 1));
    EXPECT_TRUE(swept.battleEndResp->resp->isWin);
    EXPECT_EQ(swept.currentDaGuanIndex, 2);
    EXPECT_EQ(swept.currentXiaoGuanIndex, 1);
    // Chapter 4 lies outside the campaign's three, and the hook reports failure for it.
    EXPECT_FALSE(MarkCampaignPassed(*database, *session.accountId, Zone(), 4, 1));
}
TEST_F(CampaignHandlersTest, ExperienceSetShortOfTheNextLevelLetsAWinThatCoversItRaiseTheLevelByOne)
{
    // A chapter 1 win gives 10 experience.
    const ZevPVEBattleResp before = Win(1, 1);
    const int32_t level = before.battleEndResp->resp->playerNewLevel;
    ASSERT_EQ(before.battleEndResp->resp->playerOldLevel, level);
    // From 15 short, the first win leaves 5 missing and the second goes 5 over, so the level rises
    // on the second.
    ASSERT_TRUE(SetCampaignExpShortOfNextLevel(*database, *session.accountId, Zone(), 15));
    const ZevPVEBattleResp shortOfIt = Win(1, 2);
    EXPECT_EQ(shortOfIt.battleEndResp->resp->playerNewLevel, level) << "5 experience still short";
    const ZevPVEBattleResp raised = Win(1, 3);
    EXPECT_EQ(raised.battleEndResp->resp->playerOldLevel, level);
    EXPECT_EQ(raised.battleEndResp->resp->playerNewLevel, level + 1);
    EXPECT_EQ(raised.battleEndResp->playerInfo->Level, level + 1);
    // Now the win brings exactly the missing 10, which pins the boundary: reaching the threshold
    // is enough, it need not be exceeded.
    ASSERT_TRUE(SetCampaignExpShortOfNextLevel(*database, *session.accountId, Zone(), 10));
    EXPECT_EQ(Win(1, 4).battleEndResp->resp->playerNewLevel, level + 2) << "exactly covered";
}

TEST_F(CampaignHandlersTest, TheRuleRecordListsEveryChestAndPassRewardTheServerGrants)
{
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    ASSERT_TRUE(AddCampaignMainData(*database, *session.accountId, Zone(), ext));
    ASSERT_EQ(ext.sysInfo->daGuanRewards.Count(), 9u);
    for (size_t i = 0; i < 9; ++i)
    {
        const Ref<ZevDaGuanReward>& chest = ext.sysInfo->daGuanRewards[i];
        // The list runs chapter by chapter with three chests each. For i = 4 that gives chapter 2,
        // 20 stars and 400 silver.
        EXPECT_EQ(chest->id, static_cast<int32_t>(i / 3 + 1));
        EXPECT_EQ(chest->star, static_cast<int32_t>(10 * (i % 3 + 1)));
        ASSERT_FALSE(chest->rewardItems.IsNull());
        EXPECT_EQ(chest->rewardItems[0]->itemName.str(), "money_silver");
        EXPECT_EQ(chest->rewardItems[0]->count, static_cast<int32_t>(200 * (i % 3 + 1)));
    }
    // Each listed pass reward is one "GetPassReward" grants once its level is passed.
    ASSERT_TRUE(MarkCampaignPassed(*database, *session.accountId, Zone(), 3, 10));
    // `ext` was filled before the stages were marked as passed, so the list has to name rewards
    // the player had not reached yet.
    ASSERT_EQ(ext.sysInfo->passRewards.Count(), 6u);
    for (const Ref<ZevPassReward>& pass : ext.sysInfo->passRewards)
    {
        ZevGetPassRewardReq req;
        req.levelId = pass->levelId;
        EXPECT_TRUE(Ask<ZevGetPassRewardResp>("GetPassReward", req).success) << pass->levelId;
    }
}

// Runs the same campaign setup with a stamina rule, so that battles and sweeps have a price that
// can run out.
class CampaignStaminaTest : public CampaignHandlersTest
{
protected:
    void SetUp() override
    {
        // Set before the base setup opens the session and registers the handlers, so the rule is
        // in place for both. The player starts with 15 stamina and the maximum is 50.
        stamina = StaminaRule{15, 50};
        CampaignHandlersTest::SetUp();
    }
    // Reads the saved player state instead of a reply, to show that a cost was really stored, or
    // that a refusal stored none.
    int32_t StoredPower()
    {
        auto state = PlayerStore(*database).Load(*session.accountId, Zone());
        EXPECT_TRUE(state);
        return state ? state->power : -1;
    }
};

TEST_F(CampaignStaminaTest, AWinOrASweepSpendsTheStagesStaminaAndTooLittleIsRefused)
{
    const auto first = Win(1, 1);
    EXPECT_EQ(first.battleEndResp->playerInfo->power, 15 - 6);
    EXPECT_EQ(first.battleEndResp->playerInfo->maxPower, 50);
    EXPECT_EQ(first.currentXiaoGuan->power, 6);
    EXPECT_EQ(StoredPower(), 9);
    // A lost battle costs no stamina, so the 9 stay.
    EXPECT_EQ(Ask<ZevPVEBattleResp>("PVEBattleEnd", Fight(1, 2, false)).battleEndResp->playerInfo->power, 9);
    // The cost of the whole request is checked up front: two sweeps need 12, and the one that 9
    // would cover is not carried out.
    EXPECT_EQ(Refused("PVESaoDang", Sweep(1, 1, 2)), ServerCode::noPower); // 12 of 9
    EXPECT_EQ(StoredPower(), 9);
    // One sweep costs 6 and leaves 3, too little for another win, which sets up the refusal below.
    EXPECT_EQ(Ask<ZevPVEBattleResp>("PVESaoDang", Sweep(1, 1, 1)).battleEndResp->playerInfo->power, 3);
    // Refused: the stage stays the current one and no attempt is used.
    EXPECT_EQ(Refused("PVEBattleEnd", Fight(1, 2)), ServerCode::noPower);
    EXPECT_EQ(StoredPower(), 3);
    ZevMainPBRespExt ext;
    ASSERT_TRUE(AddCampaignMainData(*database, *session.accountId, Zone(), ext));
    EXPECT_EQ(ext.currentXiaoGuanID, 2);
    // Stage 2 has seen a loss and a refused win, and still has its five attempts.
    EXPECT_EQ(ext.pveDaGuanDetails[0]->xiaoGuans[1]->leaveCount, 5);
}
} // namespace zev::devserver
