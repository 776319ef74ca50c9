/*
 * Runs the store handlers through the handler table against the fixture's database, with the clock
 * set by hand through `now`. The tests cover the purchase limit, the automatic refresh and the
 * times in the main data. Ids are taken from an opened store's reply and not written out, since
 * opening is what makes them valid.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/store_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"

#include <gtest/gtest.h>
#include <memory>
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
        // An hour before the first refresh of the day, so stores opened here last fell due at
        // yesterday's 21:00.
        now = Day + 8 * HourMs;
        Open("sun");
        RegisterStoreHandlers(table);
        session.zone = "zone1";
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        // Enough for two purchases of the first good; tests that need more set their own amount.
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
    static constexpr int64_t HourMs = 3600LL * 1000;
    // A whole number of days after the epoch, so adding hours to it gives the time of day
    // directly.
    static constexpr int64_t Day = 20000 * 24 * HourMs; // a midnight, UTC
};

TEST_F(StoreHandlersTest, AGoodIsBoughtOnceUntilItsStoreIsRefreshed)
{
    // Covers the whole run: 200 - 50 for the first buy, - 20 for the refresh, - 50 for the second
    // buy leaves 80. No refusal below is therefore due to a lack of gold.
    SetGold(200);
    const StoreResp secret = Store("secret");
    const StoreResp normal = Store("normal");
    ASSERT_EQ(secret.items.Count(), 3u);
    for (const auto& item : secret.items)
        EXPECT_LT(item->levelId, 0) << "open to a new role, whose current stage index is 0";
    const int32_t good = secret.items[0]->id;
    EXPECT_NE(good, normal.items[0]->id); // each store's goods have their own ids

    const StoreBuyItemResp first = Buy(good);
    EXPECT_EQ(first.status, 0);
    ASSERT_TRUE(first.playerInfo && first.item && first.storeItem);
    EXPECT_EQ(first.playerInfo->gold, 150); // 5 units at 10
    EXPECT_EQ(first.item->count, 5);
    EXPECT_TRUE(first.storeItem->isBought);
    EXPECT_FALSE(Store("normal").items[0]->isBought); // the other store is untouched

    const StoreBuyItemResp again = Buy(good);
    EXPECT_EQ(again.status, 2);
    ASSERT_TRUE(again.storeResp);
    EXPECT_EQ(again.storeResp->typeId, Text("secret"));
    // Splits into store number 99 and good 99, and this player has opened just two stores.
    EXPECT_EQ(Buy(9999).status, 2); // no such good

    StoreReq refresh;
    refresh.typeId = Text("secret");
    const auto refreshed = Ask<StoreRefreshResp>("RefreshStore", refresh);
    EXPECT_TRUE(refreshed.success);
    EXPECT_EQ(refreshed.playerInfo->gold, 150 - StoreRefreshPrice);
    EXPECT_EQ(Buy(good).status, 0);
}

TEST_F(StoreHandlersTest, AStorePutsItsGoodsOnSaleAgainAtEachRefreshHourOfItsClock)
{
    // Four purchases at 50 take 200, so a status 2 in the steps can only mean that the good is
    // still bought.
    SetGold(1000);
    const int32_t good = Store("yuanbao").items[0]->id;
    ASSERT_EQ(Buy(good).status, 0);
    // The steps build on each other and must stay in time order: a step with the good on sale buys
    // it again, and the next one starts from that purchase.
    const struct
    {
        int64_t at; // from the day's midnight
        bool onSale;
    } steps[] = {
        {9 * HourMs - 1, false}, // before the first refresh hour
        {9 * HourMs, true},      // that hour has come
        {11 * HourMs, false},    // bought again at 9:00, nothing due since
        {21 * HourMs, true},     // 12:00 has passed
        {32 * HourMs, false},    // the next morning: bought since the last one, yesterday's 21:00
        {33 * HourMs, true},     // the next day's 9:00
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.at);
        now = Day + step.at;
        // Opening the store already applies a due refresh, so the Buy below finds the purchases
        // cleared. The id from the first opening stays valid throughout because the store keeps
        // its number.
        EXPECT_EQ(!Store("yuanbao").items[0]->isBought, step.onSale);
        EXPECT_EQ(Buy(good).status, step.onSale ? 0 : 2);
    }
}

TEST_F(StoreHandlersTest, TheMainDataCountsEveryStoresRefreshHoursFromTheStoreClock)
{
    now = Day + 10 * HourMs;
    ZevMainPBRespExt ext;
    // An empty PlayerState will do, as the function does not read it.
    ASSERT_TRUE(AddStoreMainData(*database, *session.accountId, "zone1", PlayerState{}, ext, now));
    ASSERT_EQ(ext.storeRefreshItems.Count(), std::size(StoreTypes) * std::size(StoreRefreshHours));
    const struct
    {
        std::size_t index;
        const char* type;
        int64_t time;
        // Entries run through the hours of one type before the next type begins, so with three
        // hours index 3 is the first entry of the second type.
        const char* words;
    } rows[] = {{0, "yuanbao", -HourMs, "09:00"},
                {1, "yuanbao", 2 * HourMs, "12:00"},
                {2, "yuanbao", 11 * HourMs, "21:00"},
                {3, "jjc", -HourMs, "09:00"}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.index);
        const auto& item = ext.storeRefreshItems[r.index];
        EXPECT_EQ(item->typeId, Text(r.type));
        EXPECT_EQ(item->time, r.time);
        EXPECT_EQ(item->timeStr, Text(r.words));
    }
}
} // namespace
} // namespace zev::devserver
