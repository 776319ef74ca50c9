/*
 * Drives the carnival shop through its requests, against a stored player and a small set of
 * activities. The first fixture mixes a flash sale, an exchange and a bulletin; the second has one
 * activity for each remaining purchase kind and the accumulated exchange. The tests follow the
 * player's gold and silver from reply to reply and then compare the replies with the activity
 * list, so both the buying and the listing side must agree on what is taken.
 */
#include "devserver/events/carnival_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// One activity of each record shape, with distinct ids, and a player whose 60 gold covers both
// cheap offers (30 and 20) but not the one at 100000.
class CarnivalShopHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("lu");
        session.zone = "zone1";
        CarnivalActivity sale;
        sale.activityID = 3;
        sale.activityType = 17;
        // Each offer is gift id, price in gold, silver paid out.
        sale.offers = {{1, 30, 500}, {2, 100000, 900}};
        CarnivalActivity exchange;
        exchange.activityID = 4;
        exchange.activityType = 11;
        exchange.offers = {{1, 20, 300}};
        CarnivalActivity bulletin;
        bulletin.activityID = 5;
        bulletin.activityType = 22;
        bulletin.bulletin = "The lantern festival runs all week.";
        RegisterCarnivalHandlers(table, {sale, exchange, bulletin});
        PlayerState start;
        start.nickName = "lu";
        start.gold = 60;
        start.silver = 1000;
        PlayerStore players(*database);
        // The handlers load the player from the store, so the purse has to be saved before the
        // first request.
        ASSERT_TRUE(players.Save(*session.accountId, *players.CurrentZone(*session.accountId), start));
    }

    // The list as the player sees it at this moment; calling it again after a purchase shows the
    // new claims.
    TotalDataResp List() { return Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{}); }

    // Sales and exchanges take the same request shape, so one helper serves both.
    static rightActivityClickReq Click(int32_t activity, int32_t gift)
    {
        rightActivityClickReq request;
        request.activityID = activity;
        request.giftID = gift;
        return request;
    }
};

// Each activity must land in the list of its own record type. The exchange row holds two items,
// the gold asked for and then the silver obtained, which is why index 1 is checked for silver.
TEST_F(CarnivalShopHandlersTest, TheListCarriesTheOffersTheExchangeRowsAndTheBulletin)
{
    const TotalDataResp list = List();
    ASSERT_TRUE(list.rightdata);
    ASSERT_EQ(list.rightdata->fourthactivitylist.Count(), 1u);
    const auto& sale = list.rightdata->fourthactivitylist[0];
    EXPECT_EQ(sale->activityID, 3);
    ASSERT_EQ(sale->fourthsinglelist.Count(), 2u);
    EXPECT_EQ(sale->fourthsinglelist[0]->yuanbao, 30);
    EXPECT_TRUE(sale->fourthsinglelist[0]->isBuy);
    ASSERT_EQ(list.rightdata->thirdactivitylist.Count(), 1u);
    const auto& row = list.rightdata->thirdactivitylist[0]->thirdsinglelist[0];
    ASSERT_EQ(row->rewardItemList.Count(), 2u);
    EXPECT_EQ(row->rewardItemList[1]->itemName, "money_silver");
    ASSERT_EQ(list.rightdata->sixthActivity.Count(), 1u);
    EXPECT_EQ(list.rightdata->sixthActivity[0]->activityDescption, "The lantern festival runs all week.");
}

// The cases run in order on one player and build on each other. From 60 gold and 1000 silver, the
// first sale leaves 30 and 1500, the repeat and the 100000 offer change nothing, the exchange
// leaves 10 and 1800, and its repeat changes nothing.
TEST_F(CarnivalShopHandlersTest, AnOfferSellsOnceForItsGoldAndAShortPurseBuysNothing)
{
    const struct
    {
        const char* name;
        int32_t activity, gift;
        bool success;
        int32_t goldDelta;
        int64_t silverDelta;
    } cases[] = {{"GetLimitTimeZoneAccGift", 3, 1, true, -30, 500},
                 {"GetLimitTimeZoneAccGift", 3, 1, false, 0, 0},
                 {"GetLimitTimeZoneAccGift", 3, 2, false, 0, 0},
                 {"GetDuiHuanGift", 4, 1, true, -20, 300},
                 {"GetDuiHuanGift", 4, 1, false, 0, 0}};
    // Minus one stands for no reply seen yet: the first case only sets the baseline, and the
    // deltas are compared from the second case on.
    int32_t gold = -1;
    int64_t silver = -1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.gift));
        ZevPlayerInfo player;
        bool success = false;
        if (std::string(c.name) == "GetDuiHuanGift")
        {
            const auto reply = Ask<DuiHuanGiftResp>(c.name, Click(c.activity, c.gift));
            ASSERT_TRUE(reply.gift && reply.playerInfo);
            // Holds for both exchange cases, since the row is taken after the first and stays so.
            EXPECT_FALSE(reply.gift->status);
            success = reply.success;
            player = *reply.playerInfo;
        }
        else
        {
            const auto reply = Ask<QiangGouGiftResp>(c.name, Click(c.activity, c.gift));
            ASSERT_TRUE(reply.gift && reply.playerInfo);
            success = reply.success;
            player = *reply.playerInfo;
            // Gift 1 is taken in both of its cases, whether this request bought it or an earlier
            // one did; gift 2 is never bought.
            if (c.gift == 1)
            {
                EXPECT_EQ(reply.gift->cishuWord, "1/1");
            }
        }
        EXPECT_EQ(success, c.success);
        if (gold >= 0)
        {
            EXPECT_EQ(player.gold, gold + c.goldDelta);
            EXPECT_EQ(player.silver, silver + c.silverDelta);
        }
        gold = player.gold;
        silver = player.silver;
    }
    const TotalDataResp list = List();
    EXPECT_FALSE(list.rightdata->fourthactivitylist[0]->fourthsinglelist[0]->isBuy);
    // The unaffordable offer still shows as buyable, because a sale's flag looks at the claim and
    // not at the purse.
    EXPECT_TRUE(list.rightdata->fourthactivitylist[0]->fourthsinglelist[1]->isBuy);
    EXPECT_FALSE(list.rightdata->thirdactivitylist[0]->thirdsinglelist[0]->isCan);
}

// The first pair names a gift the sale does not have. The other two name existing offers under the
// wrong request: activity 4 is of type 11, not 17, and activity 3 is of type 17, not 11.
TEST_F(CarnivalShopHandlersTest, AnUnknownOfferOrAnotherTypesIdIsRefused)
{
    for (const auto& [name, request] :
         std::vector<std::pair<std::string, rightActivityClickReq>>{{"GetLimitTimeZoneAccGift", Click(3, 9)},
                                                                    {"GetLimitTimeZoneAccGift", Click(4, 1)},
                                                                    {"GetDuiHuanGift", Click(3, 1)}})
        EXPECT_NE(Refused(name, request), 0) << name;
}

/// The three purchase kinds beside the flash sale and the accumulated exchange, one activity each.
class CarnivalPurchaseHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("lu");
        session.zone = "zone1";
        std::vector<CarnivalActivity> activities;
        // Activity id and type are the same number here, so a request's activityID also tells
        // which kind it aims at.
        for (const int32_t type : {14, 15, 16})
        {
            CarnivalActivity purchase;
            purchase.activityID = type;
            purchase.activityType = type;
            purchase.offers = {{1, 25, 400}};
            activities.push_back(purchase);
        }
        CarnivalActivity exchange;
        exchange.activityID = 13;
        exchange.activityType = 13;
        exchange.offers = {{1, 25, 300}};
        activities.push_back(exchange);
        RegisterCarnivalHandlers(table, activities);
        PlayerState start;
        start.nickName = "lu";
        // Exactly enough for four trades at 25, so the last one also covers a purse that equals
        // the price.
        start.gold = 100;
        start.silver = 1000;
        PlayerStore players(*database);
        ASSERT_TRUE(players.Save(*session.accountId, *players.CurrentZone(*session.accountId), start));
    }

    TotalDataResp List() { return Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{}); }
};

// The expected gold goes 100, 75, 50, 25 through the three purchases and reaches 0 with the
// exchange. A refused or repeated request that charged anything would break the next comparison.
TEST_F(CarnivalPurchaseHandlersTest, EachPurchaseKindAndTheAccumulatedExchangeSellOnceUnderTheirOwnRequests)
{
    const struct
    {
        const char* name;
        int32_t activity;
        const char* serverWide; // the count text of the server-wide block; empty: the kind has none
    } cases[] = {{"GetPlayerLimitTimeGift", 14, ""},
                 {"GetPlayerLimitTimeDailyGift", 15, ""},
                 {"GetLimitTimeZoneGift", 16, "1/1"}};
    rightActivityClickReq request;
    request.giftID = 1;
    int32_t gold = 100;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        request.activityID = c.activity;
        // Another kind's request does not buy this kind's offer.
        EXPECT_NE(Refused(c.activity == 14 ? "GetPlayerLimitTimeDailyGift" : "GetPlayerLimitTimeGift", request), 0);
        const auto first = Ask<QiangGouGiftResp>(c.name, request);
        ASSERT_TRUE(first.gift && first.playerInfo);
        EXPECT_TRUE(first.success);
        gold -= 25;
        EXPECT_EQ(first.playerInfo->gold, gold);
        EXPECT_FALSE(first.gift->status);
        EXPECT_EQ(first.gift->cishuWord, "1/1");
        EXPECT_EQ(first.gift->quanfuWord, c.serverWide);
        // The repeat is answered with a normal reply whose success is false, not refused as an
        // unknown offer would be.
        const auto again = Ask<QiangGouGiftResp>(c.name, request);
        EXPECT_FALSE(again.success);
        EXPECT_EQ(again.playerInfo->gold, gold);
    }
    // Every offer bought: none is buyable in the list, and each kind shows its server-wide text as its reply did.
    const TotalDataResp list = List();
    // Only the three purchases are counted here; the exchange goes to its own list.
    ASSERT_EQ(list.rightdata->fourthactivitylist.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        // Relies on the list keeping the order in which the activities were registered, which is
        // also the order of the cases.
        const auto& row = list.rightdata->fourthactivitylist[i]->fourthsinglelist[0];
        EXPECT_FALSE(row->isBuy);
        EXPECT_EQ(row->quanfu, cases[i].serverWide);
    }
    // The accumulated exchange trades under its own request, once, for the last 25 gold.
    request.activityID = 13;
    EXPECT_NE(Refused("GetDuiHuanGift", request), 0);
    const auto traded = Ask<DuiHuanGiftResp>("GetAccDuiHuanGift", request);
    EXPECT_TRUE(traded.success);
    ASSERT_TRUE(traded.playerInfo && traded.gift);
    EXPECT_EQ(traded.playerInfo->gold, 0);
    EXPECT_EQ(traded.gift->itemWord, "1/1");
    // Refused on two grounds by now: the row is taken and no gold is left.
    EXPECT_FALSE(Ask<DuiHuanGiftResp>("GetAccDuiHuanGift", request).success);
    ASSERT_EQ(List().rightdata->thirdactivitylist.Count(), 1u);
    EXPECT_FALSE(List().rightdata->thirdactivitylist[0]->thirdsinglelist[0]->isCan);
}
} // namespace
} // namespace zev::devserver
