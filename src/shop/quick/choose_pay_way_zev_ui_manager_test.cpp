/*
 * Checks the payment-channel window's contract on its parameters: thirteen values of fixed kinds
 * in a fixed order, or the window closes. Values builds a good list, which the tests open as it
 * is, spoil at one position or cut short. The pay-back appends to `backs`, so a test can see
 * whether it ran.
 */
#include "shop/quick/choose_pay_way_zev_ui_manager.h"
#include "shop/quick/quick_testing.h"

#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class ChoosePayWayTest : public QuickBuyTest
{
protected:
    // Positions follow the order the window reads: 0 to 3 texts, 4 level, 5 VIP level, 6 to 11
    // texts, 12 the pay-back.
    UIManager::Pars Values()
    {
        auto pars = UIManager::Pars::New();
        for (const char* text : {"s3", "Xuchang", "p5", "Cao"})
            pars.Add(Variant(text));
        pars.Add(Variant(int32_t{30}));
        pars.Add(Variant(int32_t{2}));
        for (const char* text : {"SN-7", "gold_60", "60 gold", "gold pack", "6", "60"})
            pars.Add(Variant(text));
        // Shared under the window's own PayBack type, since the value is read back by that exact
        // type; a bare lambda would have another type.
        pars.Add(Variant::Shared(std::make_shared<choosePayWayZevUIManager::PayBack>(
            [this](const Text& message) { backs.push_back(message.str()); })));
        return pars;
    }

    choosePayWayZevUIManager* OpenWith(const UIManager::Pars& pars)
    {
        return Open<choosePayWayZevUIManager>("ui_win_choosePayWay", pars);
    }

    std::vector<std::string> backs;
};
} // namespace

TEST_F(ChoosePayWayTest, ClosingStartsNothing)
{
    auto* window = OpenWith(Values());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->valid);
    window->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(Window<choosePayWayZevUIManager>("ui_win_choosePayWay"), nullptr);
    EXPECT_TRUE(backs.empty());
    // No bridge call was recorded, so closing did not reach the SDK either.
    EXPECT_TRUE(BridgeRecorder::calls().empty());
}

TEST_F(ChoosePayWayTest, AValueOfAnotherTypeClosesTheWindow)
{
    const struct
    {
        int32_t index;
        // A number for a text, a text for a number, an empty value, and a text where the pay-back
        // belongs.
        Variant value;
    } cases[] = {{0, Variant(int32_t{3})}, {4, Variant("30")}, {6, Variant()}, {12, Variant("back")}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        auto pars = Values();
        pars[c.index] = c.value;
        OpenWith(pars);
        // The refused window goes back a frame after it is enabled, so it must be given time
        // before the lookup.
        Settle();
        EXPECT_EQ(Window<choosePayWayZevUIManager>("ui_win_choosePayWay"), nullptr);
    }
    const auto all = Values();
    auto shortList = UIManager::Pars::New();
    // Copies the first twelve values and leaves out the pay-back, which makes the count itself
    // wrong.
    for (std::size_t i = 0; i + 1 < all.Count(); ++i)
        shortList.Add(all[i]);
    OpenWith(shortList);
    Settle();
    EXPECT_EQ(Window<choosePayWayZevUIManager>("ui_win_choosePayWay"), nullptr);
}

TEST_F(ChoosePayWayTest, TheValuesArriveInOrderAndTwoPressesCarryOneSerial)
{
    auto* window = OpenWith(Values());
    ASSERT_NE(window, nullptr);
    const PayOrder& o = window->order;
    EXPECT_EQ(o.serverId.str() + "|" + o.serverName.str() + "|" + o.playerId.str() + "|" + o.playerName.str() + "|" +
                  std::to_string(o.level) + "|" + std::to_string(o.vipLevel) + "|" + o.order.str() + "|" +
                  o.productId.str() + "|" + o.productName.str() + "|" + o.productText.str() + "|" + o.money.str() +
                  "|" + o.point.str(),
              "s3|Xuchang|p5|Cao|30|2|SN-7|gold_60|60 gold|gold pack|6|60");
    // The two web orders have no request names in this configuration: a press leaves the window open.
    window->OnapBtnZevClick(Variant());
    window->OnapBtnZevClick(Variant());
    EXPECT_NE(Window<choosePayWayZevUIManager>("ui_win_choosePayWay"), nullptr);
    // The serial is still "SN-7" after two presses: a press submits the stored order again and
    // does not make a new one.
    EXPECT_EQ(window->order.order, Text("SN-7"));
    ASSERT_TRUE(window->payBack);
    window->payBack(Text("done"));
    EXPECT_EQ(backs, std::vector<std::string>{"done"});
}
} // namespace zev::testing
