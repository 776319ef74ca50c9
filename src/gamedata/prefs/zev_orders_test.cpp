/*
 * Follows the order list from memory through its JSON text and the checked preferences and back.
 * Two tests damage what is stored, one the text and one its digest, and require the old text to
 * stay readable under the second key after later saves. The fixture sets the user because the
 * entries are stored under that user's keys.
 */
#include "engine/prefs/prefs_store.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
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
    // The receipt r1 is known already, so this call is ignored and r1 keeps its empty orderSN in
    // the text below.
    orders.addOrder(Text("other"), Text("r1"));
    ZevOrders::save(orders);
    // An exact comparison works because nlohmann::json sorts object keys by default and dump()
    // without arguments adds no spaces.
    EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::Key),
              R"({"allOrders":[{"orderSN":"","receipt":"r1"},{"orderSN":"sn","receipt":"r2"}]})");
    ZevOrders loaded = ZevOrders::loadOrders();
    EXPECT_EQ(Receipts(loaded), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(loaded.allOrders[1].orderSN, Text("sn"));
    // An unknown receipt leaves the list as it is.
    loaded.deleteOrder(Text("r9"));
    loaded.deleteOrder(Text("r1"));
    EXPECT_EQ(Receipts(loaded), (std::vector<std::string>{"r2"}));
}

TEST_F(ZevOrdersTest, AStoreThatDoesNotParseIsKeptAsideNotOverwritten)
{
    // One case for each kind of refusal: cut-off JSON, JSON that is not an object, and an entry
    // whose receipt is a number.
    for (const char* broken : {"{\"allOrders\": [", "[1,2]", R"({"allOrders":[{"receipt":5}]})"})
    {
        SCOPED_TRACE(broken);
        // Empties what the previous round kept; otherwise the texts would be joined with a newline
        // and the comparison would fail.
        LocalPlayerData::DeleteKey(ZevOrders::UnreadableKey);
        // Written through the checked layer, so the digest is valid and it is the parsing that
        // fails.
        LocalPlayerData::SetString(ZevOrders::Key, Text(broken));
        EXPECT_TRUE(ZevOrders::loadOrders().allOrders.empty());
        EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::UnreadableKey), broken);
        ZevOrders fresh;
        fresh.addOrder(Text(""), Text("r3"));
        ZevOrders::save(fresh);
        // This load parses, so it must add nothing to the text kept aside.
        ZevOrders::save(ZevOrders::loadOrders());
        EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::UnreadableKey), broken); // still there
    }
}
TEST_F(ZevOrdersTest, AReceiptWithAQuoteAndAControlCharacterIsWrittenEscapedAndReadBack)
{
    ZevOrders orders;
    orders.addOrder(Text(""), Text("R\"1\n"));
    ZevOrders::save(orders);
    // In the raw literal the backslash sequences are two characters each, the JSON escapes. The
    // receipt itself holds a real quote and a real newline.
    EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::Key), R"({"allOrders":[{"orderSN":"","receipt":"R\"1\n"}]})");
    const auto found = ZevOrders::loadOrders().findOrder(Text("R\"1\n"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->orderSN, Text(""));
    EXPECT_FALSE(ZevOrders::loadOrders().findOrder(Text("R\"1")).has_value()); // exact match only
}

TEST_F(ZevOrdersTest, FindAndDeleteTakeTheFirstMatchInListOrder)
{
    ZevOrders orders;
    // Filled directly, because addOrder would refuse the second "r".
    orders.allOrders = {{Text("a"), Text("r")}, {Text("b"), Text("s")}, {Text("c"), Text("r")}};
    EXPECT_EQ(orders.findOrder(Text("r"))->orderSN, Text("a"));
    // Removes "a" only, so "c" becomes the first match for "r".
    orders.deleteOrder(Text("r"));
    ASSERT_EQ(orders.allOrders.size(), 2u);
    EXPECT_EQ(orders.allOrders[0].orderSN, Text("b"));
    EXPECT_EQ(orders.findOrder(Text("r"))->orderSN, Text("c"));
}

TEST_F(ZevOrdersTest, AStoreThatFailsItsTamperCheckIsKeptAsideBeforeTheNextSave)
{
    ZevOrders orders;
    orders.addOrder(Text(""), Text("unconfirmed"));
    ZevOrders::save(orders);
    // Read before the digest is broken; afterwards the checked read would answer an empty text.
    const std::string written = LocalPlayerData::GetString(ZevOrders::Key);
    const std::string fullKey = LocalPlayerData::GetKey(ZevOrders::Key);
    // The raw store does not add the user prefix, so the full key is needed. The order text itself
    // still parses, which leads loadOrders through its failed-check branch.
    Prefs::SetString(fullKey + LocalPrefs::CheckSuffix, "tampered");
    EXPECT_TRUE(ZevOrders::loadOrders().allOrders.empty());
    EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::UnreadableKey), written);
    ZevOrders fresh;
    fresh.addOrder(Text(""), Text("next"));
    // Stores a new text with a new digest under the same key, so the last load below succeeds.
    ZevOrders::save(fresh);
    EXPECT_EQ(LocalPlayerData::GetString(ZevOrders::UnreadableKey), written);
    EXPECT_TRUE(ZevOrders::loadOrders().findOrder(Text("next")).has_value());
}
} // namespace
} // namespace zev
