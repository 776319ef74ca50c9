/*
 * Drives the exploration handlers from request to reply on a test clock and a stored player. Time
 * passes when a test adds to now, which makes the expected durations exact. Each test begins with
 * GiveGold, which also stores the starter generals if the player has none. The cases follow a
 * journey to its collection, refused starts, free and paid visits, and the record in the main
 * data.
 */
#include "devserver/modes/explore_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zev::devserver
{
namespace
{
class ExploreHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The same two names that Start sends, so its journeys pass the ownership check.
        starters = {{"wujiang_guanyu"}, {"wujiang_zhangfei"}};
        Open("liubei");
        now = 1'000'000;
        RegisterExploreHandlers(table);
    }

    PlayerState Player()
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        auto state = players.Load(*session.accountId, *zone);
        return *state;
    }
    // Sets the balance to this amount rather than adding to it. It returns void because a failing
    // ASSERT_TRUE leaves the function with a plain return.
    void GiveGold(int32_t gold)
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        if (state->generals.empty())
            state->generals = starters;
        state->gold = gold;
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }
    // Sends both starters; at grade 1 to 3 the request is refused only while a journey is under
    // way.
    ZevStartExploreResp Start(int32_t grade)
    {
        ZevStartExploreReq start;
        start.grade = grade;
        start.wuJiangs.Add(Text("wujiang_guanyu"));
        start.wuJiangs.Add(Text("wujiang_zhangfei"));
        return Ask<ZevStartExploreResp>("StartExplore", start);
    }
};

TEST_F(ExploreHandlersTest, AJourneyRunsOnTheClockAndIsCollectedOnceWhenItIsOver)
{
    GiveGold(0);
    const auto started = Start(1);
    ASSERT_TRUE(started.success);
    ASSERT_EQ(started.resp->items.Count(), 2u);
    EXPECT_EQ(started.resp->leaveTime, 2 * 3600 * 1000);
    const auto& first = started.resp->items[0]->results;
    ASSERT_GE(first.Count(), 2u);
    EXPECT_EQ(first[0]->eventId, -1);
    EXPECT_EQ(first[0]->comboWuJiang, "wujiang_guanyu,wujiang_zhangfei,");
    // The last events come a few seconds before the end.
    int32_t last = 0;
    // Sums as GetExploreReward does, leaving out the departures: 100 exp_wujiang, 200 money_silver
    // and 2 item_cailiao_1 for two generals at grade 1.
    std::map<std::string, int32_t> sums;
    for (const auto& item : *started.resp->items)
        for (const auto& r : *item->results)
        {
            last = std::max(last, r->seconds);
            if (r->eventId != -1)
                sums[r->rewardName.str()] += r->rewardCount;
        }
    // The latest event is the second general's at 7196 s, between 7190 and 7200.
    EXPECT_GT(last, 2 * 3600 - 10);
    EXPECT_LT(last, 2 * 3600);
    EXPECT_TRUE(sums.contains("exp_wujiang") && sums.contains("money_silver") && sums.size() >= 3);
    EXPECT_FALSE(Start(1).success); // one at a time

    now += 3600 * 1000;
    EXPECT_EQ(Ask<ZevExploreResp>("LoadExploreResp", ServerAccept()).leaveTime, 3600 * 1000);
    EXPECT_FALSE((Ask<ZevExploreRewardResp>("GetExploreReward", ServerAccept()).success)); // not over yet

    // This lands exactly on the end, where the time left is 0 and collecting is already allowed.
    now += 3600 * 1000;
    const auto reward = Ask<ZevExploreRewardResp>("GetExploreReward", ServerAccept());
    ASSERT_TRUE(reward.success);
    std::map<std::string, int32_t> paid;
    for (const auto& item : *reward.rewardItems)
        paid[item->itemName.str()] = item->count;
    EXPECT_EQ(paid, sums);
    // Holds because the player had no silver before, so the reward is the whole balance.
    EXPECT_EQ(reward.playerInfo->silver, sums["money_silver"]);
    EXPECT_EQ(reward.resp->status, 0);
    EXPECT_FALSE((Ask<ZevExploreRewardResp>("GetExploreReward", ServerAccept()).success));
}

TEST_F(ExploreHandlersTest, AStartWithAGeneralNotOwnedOrAnUnknownGradeIsRefused)
{
    GiveGold(0);
    ZevStartExploreReq start;
    // The grade is valid here, so the refusal comes from the general alone.
    start.grade = 1;
    start.wuJiangs.Add(Text("wujiang_caocao"));
    EXPECT_FALSE((Ask<ZevStartExploreResp>("StartExplore", start).success));
    // A fresh list with an owned general, so that now the grade alone is wrong.
    start.wuJiangs = List<Text>::New();
    start.wuJiangs.Add(Text("wujiang_guanyu"));
    start.grade = 7;
    EXPECT_FALSE((Ask<ZevStartExploreResp>("StartExplore", start).success));
}

TEST_F(ExploreHandlersTest, OneVisitAPeriodIsFreeTheNextCostGoldAndSixRewardsNameOwnedAndNewGenerals)
{
    // Pays for one visit at 20 and leaves 5, too little for another.
    GiveGold(25);
    const auto free = Ask<ZevExploreVisitResp>("ExploreVisit", ServerAccept());
    ASSERT_TRUE(free.success);
    EXPECT_EQ(free.playerInfo->gold, 25);
    EXPECT_EQ(free.resp->nextFreeTime, 8LL * 3600 * 1000);
    ASSERT_EQ(free.rewardItems.Count(), 6u);
    EXPECT_EQ(free.rewardItems[0]->itemName, "wujiang_guanyu");  // owned
    EXPECT_EQ(free.rewardItems[1]->itemName, "wujiang_zhaoyun"); // new
    ASSERT_EQ(free.infos.Count(), 1u);

    now += 1000;
    const auto paid = Ask<ZevExploreVisitResp>("ExploreVisit", ServerAccept());
    ASSERT_TRUE(paid.success);
    EXPECT_EQ(paid.playerInfo->gold, 5);
    // The paid visit did not restart the period: one second has gone from the eight hours.
    EXPECT_EQ(paid.resp->nextFreeTime, 8LL * 3600 * 1000 - 1000);
    // With 5 gold left the answer is an error code, not a reply with success false.
    EXPECT_EQ(Refused("ExploreVisit", ServerAccept()), 927);

    // One second past the stored free time, so the 5 gold stay.
    now += 8LL * 3600 * 1000;
    EXPECT_EQ((Ask<ZevExploreVisitResp>("ExploreVisit", ServerAccept()).playerInfo->gold), 5); // free again
}

TEST_F(ExploreHandlersTest, TheMainDataCarriesTheStoredChapterAndThreeGeneralsOfTheDay)
{
    GiveGold(0);
    ZevChangeExploreLevelIdReq change;
    change.levelId = 0;
    const auto changed = Ask<ZevChangeExploreLevelIdResp>("ChangeExploreLevelId", change);
    EXPECT_EQ(changed.levelId, 0);
    EXPECT_EQ(changed.dailyWuJiangs.Count(), 3u);
    // Changed before the start, since a journey under way keeps its chapter.
    change.levelId = 2;
    EXPECT_EQ(Ask<ZevChangeExploreLevelIdResp>("ChangeExploreLevelId", change).levelId, 2);
    ASSERT_TRUE(Start(2).success);
    now += 1000;

    ZevMainPBRespExt ext;
    PlayerStore players(*database);
    const auto zone = players.CurrentZone(*session.accountId);
    // Called directly with the state read from the store, so this also checks that the journey and
    // its chapter were saved.
    ASSERT_TRUE(AddExploreMainData(*database, *session.accountId, *zone, Player(), ext, now));
    ASSERT_TRUE(ext.initExploreResp);
    EXPECT_EQ(ext.initExploreResp->levelId, 2);
    EXPECT_EQ(ext.initExploreResp->dailyWuJiangs.Count(), 3u);
    EXPECT_FALSE(ext.initExploreResp->weeklyWuJiang.IsNullOrEmpty());
    EXPECT_EQ(ext.initExploreResp->exploreVisitMoney, 20);
    EXPECT_EQ(ext.initExploreResp->resp->status, 1);
    // The four hours of grade 2 less the second added above.
    EXPECT_EQ(ext.initExploreResp->resp->leaveTime, 4LL * 3600 * 1000 - 1000);
}
} // namespace
} // namespace zev::devserver
