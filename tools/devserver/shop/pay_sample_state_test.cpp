/*
 * Follows orders from creation over signing to the check that credits them, with the platform's
 * sample state on, off and refused. The state is set through the sample state request, and signing
 * stands for the handover to the platform. The tests watch both the check's reply and the stored
 * player or order rows.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/shop/shop_sample_keys.h"
#include "devserver/server/handler_testing.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/payment_handlers.h"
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
class PaySampleStateTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterSampleStateHandlers(table, &RegisterShopSampleStates);
        RegisterPaymentHandlers(table);
        RegisterCardHandlers(table); // the order checks
        now = 0;
    }

    // Gives the new order's serial, or an empty string if the order was refused; HandOver fails on
    // an empty one.
    std::string NewOrder(int32_t productId)
    {
        ZevCreateOrderReq req;
        req.productId = productId;
        const auto reply = Ask<ZevCreateOrderResp>("CreateOnlyOrder", req);
        return reply.created ? reply.serialNum.str() : std::string();
    }

    // The client asks the server to sign the order just before it hands it over to the platform.
    void HandOver(const std::string& serial)
    {
        // A fatal assertion leaves this helper only, and the calling test goes on after it.
        ASSERT_FALSE(serial.empty());
        SignOrderReq sign;
        sign.orderId = Text(serial);
        sign.pid = Text("gold");
        EXPECT_FALSE(Ask<SignOrderResp>("getKeshNeedfulInfo", sign).gameSign.IsNullOrEmpty());
    }

    ZevCheckOrderResp Check() { return Ask<ZevCheckOrderResp>("checkUnionOrder", ZevCheckOrderReq{}); }

    // Reads the gold from the store and not from a reply, so it shows what was really saved. The
    // function returns a value, which rules out the ASSERT macros; a failed load gives -1 instead.
    int32_t Gold()
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(session.accountId.value_or(0));
        EXPECT_TRUE(zone);
        auto state = players.Load(session.accountId.value_or(0), zone ? *zone : std::string());
        EXPECT_TRUE(state);
        return state ? state->gold : -1;
    }
};
} // namespace

TEST_F(PaySampleStateTest, AnOrderHandedOverIsPaidAndTheNextCheckCreditsItAndRaisesTheVipLevel)
{
    const int32_t gold = Gold();
    const auto set = Set(R"({"platformPays": true})");
    ASSERT_FALSE(set.IsError()) << set.text;
    const std::string serial = NewOrder(2); // 300 gold
    ASSERT_FALSE(serial.empty());
    // With the state on, creating an order is still not paying for it: the payment comes with the
    // signing.
    EXPECT_FALSE(Check().success) << "created, not yet handed over to the platform";

    HandOver(serial);
    // Signing sets the order's paid mark and leaves the player's gold alone; crediting is the work
    // of the check that follows.
    EXPECT_EQ(Gold(), gold) << "paid, not yet credited";
    const auto paid = Check();
    ASSERT_TRUE(paid.success);
    EXPECT_EQ(paid.oldLevel, 0);
    ASSERT_TRUE(paid.playerInfo);
    EXPECT_EQ(paid.playerInfo->VipLevel, 3) << "300 recharged reach the third level";
    EXPECT_EQ(paid.playerInfo->gold, gold + 300);
    // The first check marked the order as credited, so the second finds nothing to credit and
    // answers false.
    EXPECT_FALSE(Check().success) << "credited once";
}

TEST_F(PaySampleStateTest, WithoutTheStateOrAfterItIsTurnedOffAnOrderHandedOverStaysUnpaid)
{
    const std::string before = NewOrder(1);
    HandOver(before);
    EXPECT_FALSE(Check().success) << "the sample's platform confirms nothing by itself";

    ASSERT_FALSE(Set(R"({"platformPays": true})").IsError());
    ASSERT_FALSE(Set(R"({"platformPays": false})").IsError());
    const std::string after = NewOrder(1);
    HandOver(after);
    EXPECT_FALSE(Check().success);
    // Both orders of this test must still be unpaid: the one made before the state was set and the
    // one made after it was turned off.
    auto rows = database->Query("SELECT COUNT(*) FROM player_orders WHERE paid = 0");
    ASSERT_TRUE(rows);
    EXPECT_EQ(SqlInt((*rows)[0][0]), 2);
}

// A number, a string and null are refused with a message that names the accepted values. The order
// at the end shows that no refused value switched the state on by accident.
TEST_F(PaySampleStateTest, OnlyTrueOrFalseSetsThePlatformsPayment)
{
    for (const char* state : {R"({"platformPays": 1})", R"({"platformPays": "yes"})", R"({"platformPays": null})"})
    {
        const auto reply = Set(state);
        ASSERT_TRUE(reply.IsError()) << state;
        EXPECT_NE(reply.text.find("\"platformPays\" takes true or false"), std::string::npos) << reply.text;
    }
    HandOver(NewOrder(1));
    EXPECT_FALSE(Check().success) << "a refused state sets nothing";
}
} // namespace zev::devserver
