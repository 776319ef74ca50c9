/*
 * Checks the claims through the handler table: first how kind and key decide whether a claim
 * succeeds, then that a level gift's reply carries the level asked for.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/pay_gift_handlers.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class PayGiftHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("zhou");
        RegisterPayGiftHandlers(table);
        session.zone = "zone1";
    }
};

// The cases run in order on one database, and the second relies on the row that the first one
// leaves. Then another gift id and another request name each succeed, since they change the key or
// the kind.
TEST_F(PayGiftHandlersTest, EachClaimSucceedsOncePerKindAndKey)
{
    const struct
    {
        const char* name;
        int32_t activity;
        int32_t gift;
        bool success;
    } cases[] = {
        {"GetPayGift", 11, 1, true},      {"GetPayGift", 11, 1, false},      {"GetPayGift", 11, 2, true},
        {"GetDailyPayGift", 11, 1, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.gift));
        ZevGetHuoDongGiftReq req;
        req.activityID = c.activity;
        req.giftID = c.gift;
        const auto reply = Ask<ZevGetHuoDongGiftResp>(c.name, req);
        EXPECT_EQ(reply.success, c.success);
        // Checked for the refused claim too: it must still carry the gift and the player. The
        // assertion also guards the dereference below.
        ASSERT_TRUE(reply.gift && reply.playerInfo);
        EXPECT_EQ(reply.gift->ReceivedStatus, 2);
    }
}

TEST_F(PayGiftHandlersTest, AVipLevelGiftNamesItsLevel)
{
    ZevRewardVIPLevelGiftReq vip;
    vip.vipLevel = 3;
    const auto level = Ask<ZevRewardVIPLevelGiftResp>("RewardVIPLevelGift", vip);
    EXPECT_TRUE(level.success);
    ASSERT_TRUE(level.item);
    EXPECT_EQ(level.item->vipLevel, 3);
}
} // namespace
} // namespace zev::devserver
