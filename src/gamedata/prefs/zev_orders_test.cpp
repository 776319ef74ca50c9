#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/zev_orders.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ZevOrdersTest : public ::testing::Test
{
protected:
    void SetUp() override { LocalPlayerData::SetCurrentUser("buyer"); }
    static std::vector<std::string> Receipts(const ZevOrders& orders)
    {
        std::vector<std::string> receipts;
        for (const ZevOneOrder& o : orders.allOrders)
            receipts.push_back(o.receipt.str());
        return receipts;
    }
    ScopedDataRoot data{"zev-orders"};
};

TEST_F(ZevOrdersTest, TheStoreRoundTripsInItsJsonFormAndKeepsEachReceiptOnce)
{
    EXPECT_TRUE(ZevOrders::loadOrders().allOrders.empty());
    ZevOrders orders;
    orders.addOrder(Text(""), Text("r1"));
    orders.addOrder(Text("sn"), Text("r2"));
    orders.addOrder(Text("other"), Text("r1"));
    ZevOrders::save(orders);
    EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::Key),
              R"({"allOrders":[{"orderSN":"","receipt":"r1"},{"orderSN":"sn","receipt":"r2"}]})");
    ZevOrders loaded = ZevOrders::loadOrders();
    EXPECT_EQ(Receipts(loaded), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(loaded.allOrders[1].orderSN, Text("sn"));
    loaded.deleteOrder(Text("r9"));
    loaded.deleteOrder(Text("r1"));
    EXPECT_EQ(Receipts(loaded), (std::vector<std::string>{"r2"}));
}

TEST_F(ZevOrdersTest, AStoreThatDoesNotParseIsKeptAsideNotOverwritten)
{
    for (const char* broken : {"{\"allOrders\": [", "[1,2]", R"({"allOrders":[{"receipt":5}]})"})
    {
        SCOPED_TRACE(broken);
        LocalPlayerData::DeleteKey(ZevOrders::UnreadableKey);
        LocalPlayerData::SetString(ZevOrders::Key, Text(broken));
        EXPECT_TRUE(ZevOrders::loadOrders().allOrders.empty());
        EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::UnreadableKey), broken);
        ZevOrders fresh;
        fresh.addOrder(Text(""), Text("r3"));
        ZevOrders::save(fresh);
        ZevOrders::save(ZevOrders::loadOrders());
        EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::UnreadableKey), broken); // still there
    }
}
} // namespace
} // namespace zev
