/*
 * Walks the tomorrow gift through its life on a clock the tests move by hand: main data announces
 * it, a claim made too early is turned down, a due claim pays, and a later one pays nothing. The
 * gift is read through AddTomorrowGiftMainData and claimed through the "getConditionalReward"
 * handler, so both sides have to agree on the state kept in the database. The first main data
 * starts the delay, which is why the tests ask for it before they advance `now`.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/condition_gift_handlers.h"
#include "devserver/shop/tomorrow_gift_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class TomorrowGiftHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // With a delay of 3'600'000 ms, a gift first shown at 1'000'000 falls due at 4'600'000.
        now = 1'000'000;
        Open("sun");
        OfferTomorrowGift(services, {3'600'000});
        RegisterConditionGiftHandlers(table); // which hands the tomorrow gift's item on
    }

    // Answers null unless main data carries exactly one gift, so a missing or a doubled gift fails
    // the caller's check.
    Ref<ZevConditionGiftResp> MainGift()
    {
        PlayerStore players(*database);
        const std::string zone = *players.CurrentZone(*session.accountId);
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddTomorrowGiftMainData(services.Find<TomorrowGiftOptions>(), *database, *session.accountId, zone,
                                            ext, now));
        return ext.conditionGiftResps.Count() == 1 ? ext.conditionGiftResps[0] : nullptr;
    }

    static ZevConditionGiftReq Claim(const char* itemId = "tomorrow_gift")
    {
        ZevConditionGiftReq request;
        request.itemId = Text(itemId);
        return request;
    }
};

TEST_F(TomorrowGiftHandlersTest, TheDelayRunsFromTheFirstMainDataOnTheServersClock)
{
    const auto first = MainGift();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isConditionGift);
    EXPECT_EQ(first->delayTime, 3'600'000);
    // 1'600'000 leaves 3'000'000 until the due time. The next step passes it by 2'000'000, and the
    // remaining delay stops at 0 instead of turning negative.
    now += 600'000;
    EXPECT_EQ(MainGift()->delayTime, 3'000'000);
    now += 5'000'000;
    EXPECT_EQ(MainGift()->delayTime, 0);
}

TEST_F(TomorrowGiftHandlersTest, TheGiftPaysOnceAfterItsDelayAndNotBefore)
{
    ASSERT_TRUE(MainGift());
    const auto early = Ask<ConditionalRewardResp>("getConditionalReward", Claim());
    EXPECT_FALSE(early.success);
    ASSERT_TRUE(early.playerInfo);
    // The refused claim still carries the player record, which gives the gold to compare the
    // payment with.
    const int32_t gold = early.playerInfo->gold;
    // This lands exactly on the due millisecond, so the boundary itself already counts as due.
    now += 3'600'000;
    const auto paid = Ask<ConditionalRewardResp>("getConditionalReward", Claim());
    EXPECT_TRUE(paid.success);
    EXPECT_EQ(paid.playerInfo->gold, gold + 50);
    ASSERT_EQ(paid.packageItems.Count(), 1u); // and the soul stone it shows
    EXPECT_EQ(paid.packageItems[0]->itemId.str(), "soul_wujiang_zhaoyun");
    EXPECT_EQ(paid.packageItems[0]->count, 1);
    ASSERT_EQ(paid.conditionGiftResps.Count(), 1u);
    EXPECT_EQ(paid.conditionGiftResps[0]->conditionGiftTabs[0]->status, 2);
    const auto again = Ask<ConditionalRewardResp>("getConditionalReward", Claim());
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.playerInfo->gold, gold + 50);
    EXPECT_EQ(MainGift()->conditionGiftTabs[0]->status, 2);
    // Another item id is refused with a code, while an early or repeated claim gets an ordinary
    // reply whose `success` is false.
    EXPECT_NE(Refused("getConditionalReward", Claim("pack_9")), 0);
}

TEST_F(TomorrowGiftHandlersTest, TheDueSampleStateMakesTheGiftClaimableNowAndKeepsATakenGiftTaken)
{
    PlayerStore players(*database);
    const std::string zone = *players.CurrentZone(*session.accountId);
    ASSERT_TRUE(MakeTomorrowGiftDue(*database, *session.accountId, zone, now)) << "before any main data";
    EXPECT_EQ(MainGift()->delayTime, 0);
    EXPECT_TRUE(Ask<ConditionalRewardResp>("getConditionalReward", Claim()).success);
    // Making the gift due a second time must not bring back a taken one: its status stays 2 and
    // the claim fails.
    ASSERT_TRUE(MakeTomorrowGiftDue(*database, *session.accountId, zone, now));
    EXPECT_EQ(MainGift()->conditionGiftTabs[0]->status, 2);
    EXPECT_FALSE(Ask<ConditionalRewardResp>("getConditionalReward", Claim()).success);
}
} // namespace
} // namespace zev::devserver
