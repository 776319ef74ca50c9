/*
 * Plays the payment handlers through the handler table as a client would: an order is created,
 * marked paid straight in the database, and then claimed by one of the order checks, or an
 * accepted receipt is presented for its credit. The replies' gold, VIP fields and item lists are
 * compared with the product table. The card handlers must be registered too, since they own the
 * order check requests, and the expected totals rest on the 10 gold stored in SetUp.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class PaymentHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liu");
        RegisterPaymentHandlers(table);
        RegisterCardHandlers(table); // the order checks
        now = 0;
        session.zone = "zone1";
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        state->gold = 10;
        ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    }
    // A refused order comes back as an empty string, so a test can tell a refusal from a serial
    // number.
    std::string NewOrder(int32_t productId)
    {
        ZevCreateOrderReq req;
        req.productId = productId;
        const auto reply = Ask<ZevCreateOrderResp>("CreateOnlyOrder", req);
        return reply.created ? reply.serialNum.str() : std::string();
    }
    // The request carries no serial: the check has to find the session's paid orders by itself.
    ZevCheckOrderResp Check(const char* name = "checkUnionOrder")
    {
        return Ask<ZevCheckOrderResp>(name, ZevCheckOrderReq{});
    }
};

TEST_F(PaymentHandlersTest, APaidOrderCreditsItsGoldAndVipPointsOnce)
{
    EXPECT_EQ(NewOrder(99), ""); // no such product
    const std::string serial = NewOrder(1);
    ASSERT_FALSE(serial.empty());
    SignOrderReq sign;
    sign.orderId = Text(serial);
    sign.pid = Text("gold_60");
    const auto signed_ = Ask<SignOrderResp>("getKeshNeedfulInfo", sign);
    EXPECT_FALSE(signed_.gameSign.IsNullOrEmpty());

    EXPECT_FALSE(Check().success); // not paid yet
    ASSERT_TRUE(MarkOrderPaid(*database, serial));
    const auto paid = Check("checkSelfPayOrder");
    EXPECT_TRUE(paid.success);
    ASSERT_TRUE(paid.playerInfo);
    // The 10 gold from SetUp plus the 60 of product 1.
    EXPECT_EQ(paid.playerInfo->gold, 70);
    ASSERT_EQ(paid.giftItems.Count(), 1u);
    EXPECT_EQ(paid.giftItems[0]->count, 60);
    const auto again = Check();
    EXPECT_FALSE(again.success);
    // A check that credits nothing still carries the player's record, with the gold unchanged.
    EXPECT_EQ(again.playerInfo->gold, 70);
    EXPECT_FALSE(MarkOrderPaid(*database, "SN-none"));
}

TEST_F(PaymentHandlersTest, TheReceiptCheckListsOnlyTheReceiptsItConfirmsAndCreditsEachOnce)
{
    ASSERT_TRUE(AcceptReceipt(*database, "r-ok", 2));
    ZevCheckOrderIosReq req;
    req.receipts.Add(Text("r-ok"));
    req.receipts.Add(Text("r-unknown"));
    const auto first = Ask<ZevCheckOrderIosResp>("checkReceiptOrder", req);
    ASSERT_EQ(first.receipts.Count(), 1u);
    EXPECT_EQ(first.receipts[0], Text("r-ok"));
    ASSERT_TRUE(first.resp);
    EXPECT_TRUE(first.resp->success);
    // 10 gold plus the 300 of product 2; the unknown receipt adds nothing.
    EXPECT_EQ(first.resp->playerInfo->gold, 310);
    EXPECT_EQ(first.resp->playerInfo->VipLevel, 3);
    EXPECT_EQ(first.resp->oldLevel, 0); // the level before this credit
    EXPECT_EQ(first.resp->playerInfo->currentMoney, 300);
    // Level 3 is reached, so the next threshold is read at index 4.
    EXPECT_EQ(first.resp->playerInfo->nextVipNeedMoney, VipRules::PayMoney[4]); // the rule record's next row
    const auto second = Ask<ZevCheckOrderIosResp>("checkReceiptOrder", req);
    // The confirmed list and the credit are separate: a repeated receipt is listed again while the
    // gold stays at 310.
    EXPECT_EQ(second.receipts.Count(), 1u); // confirmed again, not credited again
    EXPECT_EQ(second.resp->playerInfo->gold, 310);
    EXPECT_EQ(second.resp->oldLevel, 3);
}

TEST_F(PaymentHandlersTest, TheWebOrdersAnswerOnlyTheSessionsOwnOrders)
{
    const std::string serial = NewOrder(1);
    const struct
    {
        const char* order;
        bool ok;
    } cases[] = {{serial.c_str(), true}, {"SN-other", false}};
    // One order of the session and one unknown serial go through all three requests, so each must
    // accept the first and refuse the second.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.order);
        BFBOrderReq way;
        way.order = Text(c.order);
        way.deviceID = Text("1");
        way.payType = Text("0");
        const auto bfb = Ask<BFBOrderResp>("upOrderTopayfu", way);
        // This reply reports success as the text "0", unlike the boolean of the other two.
        EXPECT_EQ(bfb.success.str() == "0", c.ok);
        checkUnionPayTNReq union_;
        union_.orderId = Text(c.order);
        EXPECT_EQ(Ask<checkUnionPayTNResp>("doUnionOrder", union_).success, c.ok);
        ABOrderReq ab;
        ab.order = Text(c.order);
        const auto aibei = Ask<ABOrderResp>("doAibeiOrder", ab);
        EXPECT_EQ(aibei.success, c.ok);
        EXPECT_EQ(aibei.url.str().starts_with("https://"), c.ok);
    }
}
} // namespace
} // namespace zev::devserver
