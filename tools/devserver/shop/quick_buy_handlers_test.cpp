/*
 * Runs the quick buys against the handler table and a database with a clock that the tests move by
 * hand. A test starts at VIP 0 with 1000 gold, sends requests, and compares the replies with the
 * state loaded back from the store and with the rule constants. Moving the clock on by one day is
 * how the daily limits and the gift offer are renewed. The gift test also needs the payment and
 * card handlers, because a grant depends on an order that was created, paid and checked.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/quick_buy_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
namespace R = QuickBuyRules;
constexpr int64_t OneDayMs = 24LL * 3600 * 1000;

class QuickBuyHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // One second into day 100, so no test crosses midnight unless it adds a day itself.
        now = 100 * OneDayMs + 1000;
        Open("sun");
        RegisterPaymentHandlers(table);
        RegisterCardHandlers(table); // the order checks
        RegisterQuickBuyHandlers(table);
        session.zone = "zone1";
        SetGold(1000);
    }

    // Reads what was really saved, not what a reply claims. If loading fails, the expectation
    // reports it and a default state is returned, so the caller does not dereference an error.
    PlayerState Stored()
    {
        auto state = PlayerStore(*database).Load(*session.accountId, "zone1");
        EXPECT_TRUE(state);
        return state ? *state : PlayerState{};
    }
    BuyPowerResp Power() { return Ask<BuyPowerResp>("BuyPower", BuyReq{}); }
    ZevBuySilverResp Shake(int32_t count)
    {
        BuyReq req;
        req.count = count;
        return Ask<ZevBuySilverResp>("BuySilver", req);
    }
    ZevCheckBuyGiftResp CheckGift() { return Ask<ZevCheckBuyGiftResp>("checkBuyGift", ServerAccept{}); }
};
} // namespace

TEST_F(QuickBuyHandlersTest, PowerSellsTheVipRowsDailyCountAtRisingPricesAndANewDayStartsAgain)
{
    const int32_t power = Stored().power;
    int32_t spent = 0;
    // Three purchases at VIP 0 cost 50 + 100 + 150 = 300 and leave 700 gold.
    for (int32_t n = 1; n <= R::PowerBuys(0); ++n)
    {
        const BuyPowerResp bought = Power();
        ASSERT_TRUE(bought.resp->success) << n;
        spent += R::PowerFirstPrice * n;
        EXPECT_EQ(bought.resp->buyCount, n);
        // The reply quotes the price of the following purchase.
        EXPECT_EQ(bought.resp->price, R::PowerFirstPrice * (n + 1));
        EXPECT_EQ(bought.playerInfo->gold, 1000 - spent);
    }
    // The fourth would cost 200 and 700 gold are left, so it is the day's limit that refuses it.
    EXPECT_FALSE(Power().resp->success);
    EXPECT_EQ(Stored().gold, 1000 - spent);
    EXPECT_EQ(Stored().power, power + R::PowerBuys(0) * R::PowerPerBuy);
    now += OneDayMs;
    const BuyPowerResp tomorrow = Power();
    EXPECT_TRUE(tomorrow.resp->success);
    // 1 and not 4: yesterday's row no longer counts.
    EXPECT_EQ(tomorrow.resp->buyCount, 1);
}

TEST_F(QuickBuyHandlersTest, TenShakesPayTheTenPriceAndAddTheirResultsSilver)
{
    const int64_t silver = Stored().silver;
    const ZevBuySilverResp ten = Shake(10);
    ASSERT_TRUE(ten.resp->success);
    ASSERT_EQ(ten.results.Count(), 10u);
    int64_t sum = 0;
    for (const auto& r : ten.results)
    {
        EXPECT_TRUE(r->multiple == 1 || r->multiple == 2 || r->multiple == 5);
        EXPECT_EQ(r->addSilver, R::SilverPerShake * r->multiple);
        sum += r->addSilver;
    }
    // The total must agree in three places: the single results, the reply's sum and the stored
    // silver.
    EXPECT_EQ(ten.addSilver, sum);
    EXPECT_EQ(Stored().silver, silver + sum);
    EXPECT_EQ(Stored().gold, 1000 - R::TenShakesPrice);
    EXPECT_EQ(ten.resp->buyCount, 10);
    // Another count than 1 or 10 shakes nothing.
    const ZevBuySilverResp three = Shake(3);
    EXPECT_FALSE(three.resp->success);
    EXPECT_EQ(three.resp->buyCount, 10);
}

TEST_F(QuickBuyHandlersTest, TheCritsFollowTheSeedNotTheOrderOfRequests)
{
    std::vector<int32_t> first;
    for (const auto& r : Shake(10).results)
        first.push_back(r->multiple);
    std::vector<int32_t> again;
    // The same player's same shakes of the same day, after the day's count is put back.
    ASSERT_TRUE(database->Execute("DELETE FROM player_quick_buys"));
    // The cleared count makes the shake numbers run from 0 to 9 again, now one per request. Both
    // rounds cost 90 + 100 = 190 gold, well within the 1000.
    for (int i = 0; i < 10; ++i)
        again.push_back(Shake(1).results[0]->multiple);
    EXPECT_EQ(again, first);
}

TEST_F(QuickBuyHandlersTest, ShakesStopAtTheDaysCount)
{
    // Two batches use up the 20 shakes of VIP 0 for 180 gold. The 820 left would pay for another
    // shake, so the refusal comes from the count.
    for (int i = 0; i < R::Shakes(0) / 10; ++i)
        ASSERT_TRUE(Shake(10).resp->success);
    EXPECT_FALSE(Shake(1).resp->success);
    // The new day lifts the limit, which leaves the missing gold as the only reason to refuse.
    SetGold(0);
    now += OneDayMs;
    EXPECT_FALSE(Shake(1).resp->success); // a new day, but no gold
}

TEST_F(QuickBuyHandlersTest, ConsumablesSellAtTheRuleRecordsPricesWithinTheMaximum)
{
    ZevMainPBRespExt ext;
    ASSERT_TRUE(AddQuickBuyMainData(*database, *session.accountId, "zone1", Stored(), ext, now));
    ASSERT_NE(ext.sysInfo, nullptr);
    const Ref<BuyConsumeGoodInfo>* sweep = nullptr;
    for (const auto& info : ext.sysInfo->consumeGoodInfos)
        if (info->itemId == "item_xiaohao_saodangling")
            sweep = &info;
    ASSERT_NE(sweep, nullptr);
    const struct
    {
        const char* item;
        int32_t count;
        // The first case costs 12 * 4 = 48 and leaves 952 gold. The second would cost 204, which
        // the player could pay, so the maximum of 50 refuses it; the others fail on a count below
        // 1 and on an item that is not sold.
        bool sold;
    } cases[] = {{"item_xiaohao_saodangling", 12, true}, {"item_xiaohao_saodangling", 51, false},
                 {"item_xiaohao_saodangling", 0, false}, {"item_unknown", 1, false}};
    int32_t gold = 1000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(c.count));
        BuyConsumeGoodReq req;
        req.itemName = Text(c.item);
        req.count = c.count;
        const BuyConsumeGoodResp reply = Ask<BuyConsumeGoodResp>("BuyConsumeGood", req);
        EXPECT_EQ(reply.success, c.sold);
        if (c.sold)
        {
            gold -= (*sweep)->itemPrice * c.count;
            // The stack's total equals the amount bought because the player held none before.
            EXPECT_EQ(reply.item->count, 12);
        }
        // Checked after the refused cases too: they must not cost anything.
        EXPECT_EQ(Stored().gold, gold);
    }
}

TEST_F(QuickBuyHandlersTest, TheDailyGiftIsGrantedOnceAfterItsOrderWasPaidAndChecked)
{
    const ZevCheckBuyGiftResp offered = CheckGift();
    ASSERT_TRUE(offered.hasShowItem);
    EXPECT_FALSE(offered.hasRewardItem);
    EXPECT_EQ(offered.showItem->id, R::GiftProductId);
    // The request is accepted as long as today's gift was not granted; it does not create an
    // order.
    ASSERT_FALSE(Answer("DoBuyGift", Serialize(ServerAccept{})).IsError());
    ZevCreateOrderReq create;
    create.productId = offered.showItem->id;
    const ZevCreateOrderResp order = Ask<ZevCreateOrderResp>("CreateOnlyOrder", create);
    ASSERT_TRUE(order.created);
    // Paid but not yet checked: nothing to grant.
    ASSERT_TRUE(MarkOrderPaid(*database, order.serialNum.str()));
    EXPECT_FALSE(CheckGift().hasRewardItem);
    // The check credits the order's gold, the second condition for the grant besides being paid.
    ASSERT_TRUE(Ask<ZevCheckOrderResp>("checkUnionOrder", ZevCheckOrderReq{}).success);
    const int64_t silver = Stored().silver;
    const ZevCheckBuyGiftResp granted = CheckGift();
    ASSERT_TRUE(granted.hasRewardItem);
    EXPECT_FALSE(granted.hasShowItem);
    // The item and the silver are listed as two rewards.
    EXPECT_EQ(granted.buyGiftResp->rewardItems.Count(), 2u);
    EXPECT_EQ(Stored().silver, silver + R::GiftRewardSilver);
    // Granted once; no more gift today, and none bought.
    const ZevCheckBuyGiftResp after = CheckGift();
    EXPECT_FALSE(after.hasRewardItem);
    EXPECT_FALSE(after.hasShowItem);
    EXPECT_TRUE(Answer("DoBuyGift", Serialize(ServerAccept{})).IsError());
    now += OneDayMs;
    // The offer returns with the day alone, without a new order.
    EXPECT_TRUE(CheckGift().hasShowItem);
}

TEST_F(QuickBuyHandlersTest, TheGiftAsksForTheSessionsPlayerWhateverTheRequestNames)
{
    ServerAccept other;
    other.accStr = Text("p999");
    const ZevCheckBuyGiftResp reply = Ask<ZevCheckBuyGiftResp>("checkBuyGift", other);
    // The reply must carry the session's own id and not the one named in the request.
    EXPECT_EQ(reply.buyGiftResp->playerInfo->playerId.str(), PlayerIdOf(*session.accountId));
}

TEST_F(QuickBuyHandlersTest, TheMainDataFillsTheVipRowsBesideOtherCountsAndTheDaysStates)
{
    // One power purchase and no shake, so the two states must differ: 1 bought against 0.
    Power();
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    // The test keeps its own reference to the row, so the later checks show that the listed row
    // itself was filled and not a copy.
    auto campaignRow = MakeRef<ZevBuyCount>();
    campaignRow->vip = 1;
    campaignRow->pveGuanQiaCount = 4;
    ext.sysInfo->buyCountList.Add(campaignRow);
    ASSERT_TRUE(AddQuickBuyMainData(*database, *session.accountId, "zone1", Stored(), ext, now));
    // 11 rows for the levels 0 to 10. A second row for level 1 beside the campaign's would make
    // 12.
    EXPECT_EQ(ext.sysInfo->buyCountList.Count(), static_cast<size_t>(R::MaxVipRow + 1));
    EXPECT_EQ(campaignRow->pveGuanQiaCount, 4);
    EXPECT_EQ(campaignRow->pveCount, R::PowerBuys(1));
    EXPECT_EQ(campaignRow->silverCount, R::Shakes(1));
    ASSERT_NE(ext.buyPower, nullptr);
    EXPECT_EQ(ext.buyPower->buyCount, 1);
    EXPECT_EQ(ext.buySilver->buyCount, 0);
}
} // namespace zev::devserver
