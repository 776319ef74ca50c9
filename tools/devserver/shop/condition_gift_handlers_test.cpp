/*
 * Checks the gift pack through the registered request as well as through the two functions other
 * handlers call. Each test credits a tier by calling MarkConditionTierPaid directly in place of a
 * real order, then looks at the reply, the main data or the stored item rows. The fixture's Claim
 * sends the request and its StatusOf picks one tier's state out of the reply.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/condition_gift_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class ConditionGiftHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("li");
        RegisterConditionGiftHandlers(table);
        // The tests credit tiers in "zone1" by hand; in another zone the handler would not find
        // those claims.
        session.zone = "zone1";
    }

    ConditionalRewardResp Claim(const char* itemId)
    {
        ZevConditionGiftReq req;
        req.itemId = Text(itemId);
        return Ask<ConditionalRewardResp>("getConditionalReward", req);
    }

    // Gives -1 when the reply holds no tab of that trade id, so a missing tier cannot pass for an
    // unpaid one, which is 0.
    int32_t StatusOf(const ConditionalRewardResp& reply, int32_t tradeId)
    {
        if (reply.conditionGiftResps)
            for (const auto& pack : reply.conditionGiftResps)
                for (const auto& tab : pack->conditionGiftTabs)
                    if (tab->tradeId == tradeId)
                        return tab->status;
        return -1;
    }
};

// Walks tier 101 through its states 0, 1 and 2: refused while unpaid, granted once credited,
// refused again afterwards.
TEST_F(ConditionGiftHandlersTest, ATierIsClaimedOnceAfterItsOrderIsCredited)
{
    const int64_t account = *session.accountId;
    const auto unpaid = Claim("condition_101");
    EXPECT_FALSE(unpaid.success);
    EXPECT_EQ(StatusOf(unpaid, 101), 0);
    ASSERT_TRUE(MarkConditionTierPaid(*database, account, "zone1", 101));
    const auto claimed = Claim("condition_101");
    EXPECT_TRUE(claimed.success);
    EXPECT_EQ(StatusOf(claimed, 101), 2);
    EXPECT_EQ(StatusOf(claimed, 102), 0); // the other tier is untouched
    // The points are added after the first claim, so the level checked on the second reply shows
    // that even a refused claim reads them from the database: 250 points give level 2.
    ASSERT_TRUE(
        database->Execute("INSERT INTO player_vip (account_id, zone, points) VALUES (?, 'zone1', 250)", {account}));
    ASSERT_TRUE(claimed.playerInfo);
    ASSERT_TRUE(claimed.packageItems && claimed.packageItems.Count() == 1);
    EXPECT_EQ(claimed.packageItems[0]->itemId.str(), "item_cailiao_1");
    EXPECT_EQ(claimed.packageItems[0]->count, 20 + 5); // on the starting stock's 20
    const auto again = Claim("condition_101");
    EXPECT_FALSE(again.success);
    ASSERT_TRUE(again.playerInfo);
    EXPECT_EQ(again.playerInfo->VipLevel, 2); // the record keeps the VIP level the recharges bought
    EXPECT_EQ(StatusOf(again, 101), 2);
    // The reply could be right while the stock is wrong, so the stored row is read as well.
    auto rows = database->Query("SELECT count FROM player_items WHERE item_id = 'item_cailiao_1' AND account_id = ?",
                                {account});
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(SqlInt((*rows)[0][0]), 25); // the second claim added nothing
}

// Product 7 has to succeed without effect; only tier 102 may change to 1.
TEST_F(ConditionGiftHandlersTest, TheMainDataListsThePackWithItsTiersStates)
{
    ASSERT_TRUE(MarkConditionTierPaid(*database, *session.accountId, "zone1", 102));
    ASSERT_TRUE(MarkConditionTierPaid(*database, *session.accountId, "zone1", 7)); // not a tier: nothing
    ZevMainPBRespExt ext;
    ASSERT_TRUE(AddConditionGiftMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
    ASSERT_EQ(ext.conditionGiftResps.Count(), 1u);
    const auto& pack = ext.conditionGiftResps[0];
    EXPECT_TRUE(pack->isConditionGift);
    EXPECT_GT(pack->leaveTime, 0);
    ASSERT_EQ(pack->conditionGiftTabs.Count(), 2u);
    // The tabs keep the order of the tier table: index 0 is trade id 101, index 1 is 102.
    EXPECT_EQ(pack->conditionGiftTabs[0]->status, 0);
    EXPECT_EQ(pack->conditionGiftTabs[1]->status, 1);
    // The second tier names a general: his soul stones first, and a detail that says so.
    ASSERT_GE(pack->conditionGiftTabs[1]->rewardItems.Count(), 1u);
    EXPECT_EQ(pack->conditionGiftTabs[1]->rewardItems[0]->itemName.str(), "soul_wujiang_zhaoyun");
    EXPECT_FALSE(pack->conditionGiftTabs[1]->detail.IsNullOrEmpty());
    EXPECT_TRUE(pack->conditionGiftTabs[0]->detail.IsNullOrEmpty());
}

// Covers the tier with two item rewards. The reply lists them in the order they are granted, soul
// stones before the item.
TEST_F(ConditionGiftHandlersTest, ATierNamingAGeneralGrantsHisSoulStonesWithItsItem)
{
    ASSERT_TRUE(MarkConditionTierPaid(*database, *session.accountId, "zone1", 102));
    const auto claimed = Claim("condition_102");
    ASSERT_TRUE(claimed.success);
    ASSERT_EQ(claimed.packageItems.Count(), 2u);
    EXPECT_EQ(claimed.packageItems[0]->itemId.str(), "soul_wujiang_zhaoyun");
    // Exactly the 10 granted, so the player had none before; this takes the path where a new stack
    // is made.
    EXPECT_EQ(claimed.packageItems[0]->count, 10);
    EXPECT_EQ(claimed.packageItems[1]->itemId.str(), "item_tili_1");
    auto rows = database->Query(
        "SELECT count FROM player_items WHERE item_id = 'soul_wujiang_zhaoyun' AND account_id = ?", {*session.accountId});
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(SqlInt((*rows)[0][0]), 10);
}

// An id outside the tier table is handed on to the tomorrow gift, so this expects the refusal to
// come from there, as an error code instead of a reply with success false.
TEST_F(ConditionGiftHandlersTest, AnUnknownTierIsRefused)
{
    ZevConditionGiftReq req;
    req.itemId = Text("condition_999");
    EXPECT_NE(Refused("getConditionalReward", req), 0);
}
} // namespace
} // namespace zev::devserver
