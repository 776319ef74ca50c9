/*
 * Runs the event against a clock the tests set themselves, so the week's dates and the free draw's
 * countdown can be checked to the millisecond. The fixture starts a player with 3000 gold, enough
 * for one ten-draw but not two. State, Draw and Claim send the three requests, while Grant and
 * Stock reach past the handlers to change or read what is stored. Most tests chain several
 * requests, since each one builds on the points, gold or token left by the one before.
 */
#include "devserver/city/limit_wujiang_handlers.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
namespace R = LimitRules;

constexpr int64_t Monday = 1767571200000LL; // 2026-01-05 00:00 UTC, a Monday

class LimitWuJiangHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("lvbu");
        // Wednesday, five seconds after midnight. A day inside the week makes the start date
        // depend on stepping back to Monday, which a Monday clock would not show.
        now = Monday + 2 * 24 * 3600 * 1000LL + 5000;
        RegisterLimitWuJiangHandlers(table);
        Grant(3000);
    }
    // Sets the gold to this amount and does not add to it. The rest of the state is loaded and
    // saved back, so generals and silver already won survive a grant between draws.
    void Grant(int32_t gold)
    {
        PlayerStore players(*database);
        const std::string zone = *players.CurrentZone(*session.accountId);
        auto state = players.Load(*session.accountId, zone);
        ASSERT_TRUE(state);
        state->nickName = "lvbu";
        state->gold = gold;
        ASSERT_TRUE(players.Save(*session.accountId, zone, *state));
    }
    // The handler reads no body, so a blank message is enough.
    ZevLimitWuJiangResp State() { return Ask<ZevLimitWuJiangResp>("InitLimitWuJiang", ServerAccept{}); }
    ZevStartLimitWuJiangResp Draw(bool isOne)
    {
        ZevStartLimitWuJiangReq req;
        req.isOne = isOne;
        return Ask<ZevStartLimitWuJiangResp>("StartLimitWuJiang", req);
    }
    ZevRewardLimitWuJiangResp Claim(int32_t need)
    {
        ZevRewardLimitWuJiangReq req;
        req.limitWuJiangCount = need;
        return Ask<ZevRewardLimitWuJiangResp>("RewardLimitWuJiang", req);
    }
    // Builds a request context by hand to load the player as a handler would. It uses EXPECT
    // because a fatal ASSERT can't return from a function with a value, and a failed load gives
    // back an empty scope.
    PlayerScope Stock()
    {
        const HeaderList headers;
        const std::vector<uint8_t> body;
        RequestContext context{"test", body, session, *accounts, *database, "127.0.0.1", headers};
        auto stock = LoadStockPlayer(context);
        EXPECT_TRUE(stock);
        return stock ? *stock : PlayerScope{};
    }
    // One digit per box in threshold order, so "100000" means the first is reached and the rest
    // are not.
    static std::string Statuses(const ZevLimitWuJiangResp& s)
    {
        std::string text;
        for (const auto& box : s.rewards)
            text += std::to_string(box->status);
        return text;
    }
};

TEST_F(LimitWuJiangHandlersTest, ANewPlayerSeesTheWeekSixClosedBoxesAndAFreeDraw)
{
    const auto s = State();
    EXPECT_EQ(s.limitWuJiang, Text(R::Featured));
    EXPECT_EQ(s.startTimeString, Text("2026-01-05"));
    EXPECT_EQ(s.endTimeString, Text("2026-01-11"));
    EXPECT_TRUE(s.isFree);
    EXPECT_EQ(s.nextFreeTime, 0);
    EXPECT_EQ(s.money, R::OneGold);
    EXPECT_EQ(s.tenMoney, R::TenGold);
    EXPECT_EQ(Statuses(s), "000000");
    EXPECT_EQ(s.myRank, 0);
    ASSERT_TRUE(s.singleRankResp);
    EXPECT_EQ(s.singleRankResp->players.Count(), 0u);
}

TEST_F(LimitWuJiangHandlersTest, TheFreeOneDrawStartsADayCountdownAndTheNextOnePaysGold)
{
    auto first = Draw(true);
    ASSERT_TRUE(first.success);
    ASSERT_TRUE(first.playerInfo);
    // Still the full 3000, which shows the first draw cost nothing.
    EXPECT_EQ(first.playerInfo->gold, 3000);
    ASSERT_TRUE(first.resp);
    EXPECT_FALSE(first.resp->isFree);
    EXPECT_EQ(first.resp->nextFreeTime, R::FreeEveryMs);
    ASSERT_EQ(first.rewardItems.Count(), 1u);

    // One second later the free draw is used up, so this draw costs 280. The countdown has dropped
    // by exactly that second, which shows that a paid draw doesn't restart the day.
    now += 1000;
    auto second = Draw(true);
    ASSERT_TRUE(second.success);
    EXPECT_EQ(second.playerInfo->gold, 3000 - R::OneGold);
    EXPECT_EQ(second.resp->nextFreeTime, R::FreeEveryMs - 1000);
    EXPECT_EQ(second.resp->limitWuJiangCount, 2 * R::PointsPerDraw);
    EXPECT_EQ(second.resp->myRank, 1);
}

TEST_F(LimitWuJiangHandlersTest, ATenDrawBringsTheFeaturedGeneralOnceThenHisSouls)
{
    auto first = Draw(false);
    ASSERT_TRUE(first.success);
    EXPECT_EQ(first.playerInfo->gold, 3000 - R::TenGold);
    ASSERT_EQ(first.rewardItems.Count(), 10u);
    // From a count of zero, the tenth draw is the last of the ten, at index 9.
    EXPECT_EQ(first.rewardItems[9]->itemName, Text(R::Featured));
    ASSERT_EQ(first.infos.Count(), 1u);
    EXPECT_EQ(first.infos[0]->name, Text(R::Featured));
    EXPECT_EQ(first.resp->limitWuJiangCount, 100);
    EXPECT_EQ(Statuses(*first.resp), "100000");

    // Too little gold for another: refused, nothing changes.
    auto refused = Draw(false);
    // 3000 - 2500 leaves 500, too little for a second ten-draw.
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(State().limitWuJiangCount, 100);

    Grant(5000);
    auto second = Draw(false);
    ASSERT_TRUE(second.success);
    // Index 9 again, which also shows that the refused draw didn't advance the draw counter. The
    // general is owned by now, so his souls come in his place.
    EXPECT_EQ(second.rewardItems[9]->itemName, Text(std::string("soul_") + R::Featured));
}

TEST_F(LimitWuJiangHandlersTest, AHeldTokenPaysTheTenDrawInsteadOfGold)
{
    const PlayerScope stock = Stock();
    auto token = MakeRef<ZevPackageItemInfo>();
    token->itemId = Text(R::Token);
    token->count = 1;
    ASSERT_TRUE(PutStockCount(*database, stock, token));
    // With no gold at all, only the token can pay, so a success proves it was used.
    Grant(0);
    auto drawn = Draw(false);
    ASSERT_TRUE(drawn.success);
    EXPECT_EQ(drawn.playerInfo->gold, 0);
    ASSERT_EQ(drawn.packageItems.Count(), 1u);
    EXPECT_EQ(drawn.packageItems[0]->itemId, Text(R::Token));
    // The spent stack is still sent, with count 0, so the client learns that it is empty.
    EXPECT_EQ(drawn.packageItems[0]->count, 0);
    EXPECT_FALSE(Draw(false).success) << "the token is spent";
}

TEST_F(LimitWuJiangHandlersTest, OnlyAReachedBoxOpensAndOnlyOnce)
{
    EXPECT_FALSE(Claim(100).success) << "not reached";
    const auto drawn = Draw(false);
    ASSERT_TRUE(drawn.success);
    EXPECT_FALSE(Claim(300).success) << "not reached";
    EXPECT_FALSE(Claim(150).success) << "no such box";
    auto claimed = Claim(100);
    ASSERT_TRUE(claimed.success);
    ASSERT_TRUE(claimed.item);
    EXPECT_EQ(claimed.item->needCount, 100);
    EXPECT_EQ(claimed.item->status, 2);
    ASSERT_EQ(claimed.item->rewardItems.Count(), 1u);
    // Measured against the silver after the draws, which pay silver themselves. The box adds 100 *
    // 10 = 1000.
    EXPECT_EQ(claimed.playerInfo->silver, drawn.playerInfo->silver + 100 * R::SilverPerBoxPoint);
    EXPECT_FALSE(Claim(100).success) << "claimed already";
    EXPECT_EQ(Statuses(State()), "200000");
}

TEST_F(LimitWuJiangHandlersTest, TheMainDataReportsTheWeeklyEventOpenAndKeepsTheOtherActivities)
{
    ZevMainPBRespExt fresh;
    // The zone and the blank player state are only fillers, as the function uses neither.
    ASSERT_TRUE(AddLimitWuJiangMainData(*database, *session.accountId, "zone1", PlayerState{}, fresh));
    ASSERT_EQ(fresh.weekActivities.Count(), 2u);
    EXPECT_FALSE(fresh.weekActivities->at(0));
    EXPECT_TRUE(fresh.weekActivities->at(1));

    ZevMainPBRespExt other;
    // The false in the middle is the entry the event must turn on. The true values on both sides
    // show that its neighbours are kept and the list isn't cut to two.
    for (bool open : {true, false, true})
        other.weekActivities.Add(open);
    ASSERT_TRUE(AddLimitWuJiangMainData(*database, *session.accountId, "zone1", PlayerState{}, other));
    ASSERT_EQ(other.weekActivities.Count(), 3u);
    EXPECT_TRUE(other.weekActivities->at(0));
    EXPECT_TRUE(other.weekActivities->at(1));
    EXPECT_TRUE(other.weekActivities->at(2));
}

} // namespace
} // namespace zev::devserver
