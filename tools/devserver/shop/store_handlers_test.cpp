#include "devserver/server/handler_testing.h"
#include "devserver/shop/store_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class StoreHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("sun");
        RegisterStoreHandlers(table);
        session.zone = "zone1";
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        state->gold = 100;
        ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    }
    StoreResp Store(const char* type)
    {
        StoreReq req;
        req.typeId = Text(type);
        return Ask<StoreResp>("InitStore", req);
    }
    StoreBuyItemResp Buy(int32_t id)
    {
        StoreBuyItemReq req;
        req.id = id;
        return Ask<StoreBuyItemResp>("buyStoreItem", req);
    }
};

TEST_F(StoreHandlersTest, AGoodIsBoughtOnceUntilItsStoreIsRefreshed)
{
    const StoreResp secret = Store("secret");
    const StoreResp normal = Store("normal");
    ASSERT_EQ(secret.items.Count(), 3u);
    const int32_t good = secret.items[0]->id;
    EXPECT_NE(good, normal.items[0]->id); // each store's goods have their own ids

    const StoreBuyItemResp first = Buy(good);
    EXPECT_EQ(first.status, 0);
    ASSERT_TRUE(first.playerInfo && first.item && first.storeItem);
    EXPECT_EQ(first.playerInfo->gold, 90);
    EXPECT_EQ(first.item->count, 5);
    EXPECT_TRUE(first.storeItem->isBought);
    EXPECT_FALSE(Store("normal").items[0]->isBought); // the other store is untouched

    const StoreBuyItemResp again = Buy(good);
    EXPECT_EQ(again.status, 2);
    ASSERT_TRUE(again.storeResp);
    EXPECT_EQ(again.storeResp->typeId, Text("secret"));
    EXPECT_EQ(Buy(9999).status, 2); // no such good

    StoreReq refresh;
    refresh.typeId = Text("secret");
    const auto refreshed = Ask<StoreRefreshResp>("RefreshStore", refresh);
    EXPECT_TRUE(refreshed.success);
    EXPECT_EQ(refreshed.playerInfo->gold, 90 - StoreRefreshPrice);
    EXPECT_EQ(Buy(good).status, 0);
}

TEST_F(StoreHandlersTest, DailyPurchasesGetDearerAndStopWhenTheGoldDoesNotReach)
{
    // 100 gold: 20, then 40 bought; the third (60) is more than the 40 left.
    const int32_t golds[] = {80, 40, 40};
    const bool successes[] = {true, true, false};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const auto reply = Ask<BuyPowerResp>("BuyPower", BuyReq{});
        ASSERT_TRUE(reply.resp && reply.playerInfo);
        EXPECT_EQ(reply.resp->success, successes[i]);
        EXPECT_EQ(reply.playerInfo->gold, golds[i]);
    }
    const auto silver = Ask<ZevBuySilverResp>("BuySilver", BuyReq{});
    EXPECT_TRUE(silver.resp->success); // its own count
    EXPECT_EQ(silver.addSilver, SilverPerBuy);
}
} // namespace
} // namespace zev::devserver
