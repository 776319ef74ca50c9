// The quick buys against the development server over loopback: a power purchase and ten shakes of the money tree
// paid in gold, the day's counts and the player's gold, power and silver kept in the server's database; the
// daily buy gift paid through the payment start (pay type 4) and granted at the next ask, once.
#include "api/shop/payment_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/desktop_sdk_host.h"
#include "boot/gen_sdk_helper.h"
#include "core/settings.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/quick_buy_handlers.h"
#include "devserver/store/database.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "gamedata/prefs/local_player_data.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "shop/pay/zev_pay_start.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
namespace R = devserver::QuickBuyRules;

// Compares two views of the same purchase: the client's cached player data and the rows in the
// server's database. The server therefore runs with a data folder in the test's own directory and
// a clock held by the fixture.
class QuickBuyLoopbackTest : public LoopbackTest
{
protected:
    // The grant and the pay type are applied after the login, when the player exists, and before
    // `LoadMain`, so that the first sync already shows 1000 gold and pay type 4.
    void Enter()
    {
        StartLoopback(
            "quick-device",
            [this](devserver::DevServerOptions& o)
            {
                // A known folder gives the server a database file that `Stored` can open by its
                // path.
                o.dataFolder = dataRoot.Root() / "server";
                // The server asks the fixture for the time, so the day's counts do not depend on
                // the real date.
                o.clock = [this] { return now.load(); };
            },
            [](devserver::DevServer& s) { RegisterGrant(s, {}, [](devserver::PlayerState& p) { p.gold = 1000; }); });
        const auto config = dataRoot.Root() / "packaged" / "config" / "localconfig.json";
        std::ofstream(config) << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
        Settings::Reload();
        BridgeRecorder::Clear();
        InstallDesktopSdkHost();
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        LocalPlayerData::SetCurrentUser("quickbuyer");
        ASSERT_TRUE(ConnectAndLogin("quickbuyer"));
        ASSERT_TRUE(SampleState(R"({"payType": 4})"));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    }

    // Opens its own connection for each query and returns the first column of the first row as a
    // number. A failed open or an empty result fails the test and gives -1. The tests' queries
    // name no player, so they count on the database holding a single one.
    int64_t Stored(const std::string& sql)
    {
        auto db = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        EXPECT_TRUE(db) << (db ? "" : db.error().message);
        if (!db)
            return -1;
        auto rows = (*db)->Query(sql);
        EXPECT_TRUE(rows && !rows->empty()) << sql;
        // Checked again because `EXPECT_TRUE` does not stop the function, and indexing an empty
        // result would be invalid.
        return rows && !rows->empty() ? devserver::SqlInt((*rows)[0][0]) : -1;
    }

    // Looks the record up on each call, so a check after a reply reads the current data; values
    // needed for a comparison are copied out beforehand.
    ZevPlayerInfo& Player() { return *wrapper->State().playerInfo; }

    GenSDKHelper* sdk = nullptr;
    // 200 days in milliseconds plus 5 seconds, 17280005000 in total. The `LL` makes the product
    // 64-bit, as it would overflow an `int`. No test moves the clock, so each stays within one
    // day, and the atomic allows reads from another thread.
    std::atomic<int64_t> now{200LL * 24 * 3600 * 1000 + 5000};
};

// Buys power once and shakes the tree ten times in one request, then checks that cache and
// database agree on gold, power, silver and the day's counts.
TEST_F(QuickBuyLoopbackTest, PowerAndTenShakesArePaidInGoldAndKeptByTheServer)
{
    Enter();
    ASSERT_EQ(Player().gold, 1000);
    // The main data brings the day's states and the VIP rows the dialogs count with.
    ASSERT_NE(wrapper->State().payCache->ZevGetBuyPower(), nullptr);
    // The price is compared before the purchase, while the day's count is still zero.
    EXPECT_EQ(wrapper->State().payCache->ZevGetBuyPower()->price, R::PowerFirstPrice);
    // Copied before the purchase, because `Player()` will show the raised value afterwards.
    const int32_t power = Player().power;
    Ref<BuyResp> bought;
    ZevBuyPower(
        *wrapper, [&](const Ref<BuyResp>& r) { bought = r; }, nullptr);
    // The gold and power checks below read the cache without another wait, so the reply's handling
    // must have updated the player by the time the callback runs.
    ASSERT_TRUE(RunUntil([&] { return bought != nullptr; }));
    EXPECT_TRUE(bought->success);
    EXPECT_EQ(bought->buyCount, 1);
    EXPECT_EQ(Player().gold, 1000 - R::PowerFirstPrice);
    EXPECT_EQ(Player().power, power + R::PowerPerBuy);
    EXPECT_EQ(Stored("SELECT power FROM player_stamina"), power + R::PowerPerBuy);

    const int64_t silver = Player().silver;
    Ref<ZevBuySilverResp> shaken;
    wrapper->ZevBuySilver(
        10, [&](const Ref<ZevBuySilverResp>& r) { shaken = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return shaken != nullptr; }));
    ASSERT_TRUE(shaken->resp->success);
    ASSERT_EQ(shaken->results.Count(), 10u);
    // The amount of each shake is not assumed; the ten results are added up, and the sum has to
    // match both the cached silver and the stored one.
    int64_t gained = 0;
    for (const auto& r : shaken->results)
        gained += r->addSilver;
    EXPECT_EQ(Player().silver, silver + gained);
    EXPECT_EQ(Stored("SELECT silver FROM player_state"), silver + gained);
    // Both purchases come out of the same 1000 gold, so the stored balance has to lack the price
    // of the power and of the ten shakes together.
    EXPECT_EQ(Stored("SELECT gold FROM player_state"), 1000 - R::PowerFirstPrice - R::TenShakesPrice);
    // One request for ten shakes counts as ten, not as one purchase.
    EXPECT_EQ(Stored("SELECT count FROM player_quick_buys WHERE kind = 'silver'"), 10);
    EXPECT_EQ(wrapper->State().payCache->ZevGetBuySilver()->buyCount, 10);
}

// Walks through the daily gift: the first ask offers it, the payment pays for it, the second ask
// hands it out, and a third gives nothing.
TEST_F(QuickBuyLoopbackTest, TheDailyGiftPaidThroughThePaymentStartIsGrantedAtTheNextAsk)
{
    Enter();
    Ref<ZevCheckBuyGiftResp> offer;
    ZevcheckBuyGift(*wrapper, [&](const Ref<ZevCheckBuyGiftResp>& r) { offer = r; });
    ASSERT_TRUE(RunUntil([&] { return offer != nullptr; }));
    ASSERT_TRUE(offer->hasShowItem);
    EXPECT_TRUE(wrapper->PlayerFields().showBuyGift);
    bool asked = false;
    ZevdoBuyGift(*wrapper, [&] { asked = true; });
    ASSERT_TRUE(RunUntil([&] { return asked; }));
    // Built from the server's offer instead of fixed values, so the order matches whatever is
    // being offered today.
    auto item = MakeRef<ZevGiftItem>();
    item->id = offer->showItem->id;
    item->itemId = offer->showItem->itemId;
    item->price = static_cast<float>(offer->showItem->price);
    item->count = offer->showItem->point;
    Ref<ZevCheckOrderResp> paid;
    // Creates the order and starts the payment in one call, so the test does not see the serial
    // here and has to take it from the arguments of the recorded pay call.
    ZevStartPayment(*wrapper, item, [&](const Ref<ZevCheckOrderResp>& r) { paid = r; });
    ASSERT_TRUE(RunUntil([&] { return !BridgeRecorder::CallsOf("pay").empty() && !wrapper->isRequiring(); }));
    const std::string serial = BridgeRecorder::CallsOf("pay")[0].args[7].AsString();
    // The order is marked as paid before the focus changes, since the focus change is what makes
    // the client check it.
    ASSERT_TRUE(server->Service<devserver::PaymentPlatform>()->MarkOrderPaid(serial));
    engine.SetFocus(false); // back from the SDK's screens
    ASSERT_TRUE(RunUntil([&] { return paid != nullptr; }));
    ASSERT_TRUE(paid->success);

    // Taken after the payment was confirmed and before the next ask, so the difference measured
    // below is exactly what that ask has granted.
    const int64_t silver = Player().silver;
    Ref<ZevCheckBuyGiftResp> granted;
    ZevcheckBuyGift(*wrapper, [&](const Ref<ZevCheckBuyGiftResp>& r) { granted = r; });
    ASSERT_TRUE(RunUntil([&] { return granted != nullptr; }));
    ASSERT_TRUE(granted->hasRewardItem);
    // The ask that grants the gift no longer offers it, and the flag for showing the offer goes
    // back to false.
    EXPECT_FALSE(granted->hasShowItem);
    EXPECT_FALSE(wrapper->PlayerFields().showBuyGift);
    ASSERT_EQ(granted->buyGiftResp->rewardItems.Count(), 2u);
    EXPECT_EQ(granted->buyGiftResp->rewardItems[0]->itemName, Text(R::GiftRewardItem));
    EXPECT_EQ(Player().silver, silver + R::GiftRewardSilver);
    // The same sum is expected in the database, which shows that the reward was stored by the
    // server and not merely added in the client.
    EXPECT_EQ(Stored("SELECT silver FROM player_state"), silver + R::GiftRewardSilver);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_buy_gifts"), 1);

    // Granted once: the next ask grants nothing more.
    Ref<ZevCheckBuyGiftResp> again;
    // The row count after this ask is still 1, so asking again neither grants nor records a second
    // gift.
    ZevcheckBuyGift(*wrapper, [&](const Ref<ZevCheckBuyGiftResp>& r) { again = r; });
    ASSERT_TRUE(RunUntil([&] { return again != nullptr; }));
    EXPECT_FALSE(again->hasRewardItem);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM player_buy_gifts"), 1);
}
} // namespace
} // namespace zev::testing
