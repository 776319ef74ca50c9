/*
 * Opens the payment-way window with a full set of values and drives its click handlers directly,
 * checking marks, stored way, warnings and callbacks. The fixture supplies the window's prefab
 * mapping, a bridge component and an alert hook that records warnings. Opening and closing take
 * effect over several steps, so the tests call Settle before they look at the result. The stored
 * way lives in the engine preferences, which is how one opening influences the next.
 */
#include "api/pay_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/pay_order_pars.h"
#include "boot/pay_way_zev_ui_manager.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class PayWayWindowTest : public WindowsTest
{
protected:
    // The base set-up must come first, since the lines after it use the manager and the engine it
    // prepares.
    void SetUp() override
    {
        WindowsTest::SetUp();
        manager->LoadAssetMapping("ui_win_PayWay,Sources/Product/UI/Windows/ui_win_PayWay.prefab\r\n");
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // Only the content text is recorded; title, button and callback are dropped, so the tests
        // compare contents alone.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
    }

    // Twelve order fields and the result callback make the thirteen opening values. Each call
    // builds a fresh set, so a test may alter one without touching another. The callback appends
    // to backs, which stays empty as long as no payment result arrives.
    UIManager::Pars Values()
    {
        PayOrder values;
        values.serverId = Text("7");
        values.serverName = Text("Luoyang");
        values.playerId = Text("42");
        values.playerName = Text("Cao");
        values.level = 12;
        values.vipLevel = 3;
        values.order = Text("SN-1");
        values.productId = Text("p1");
        values.productName = Text("Gold");
        values.productText = Text("60 gold");
        values.money = Text("6");
        values.point = Text("60");
        return PayOrderPars(values, [this](const Text& r) { backs.push_back(r.str()); });
    }

    // Shows the window and lets the opening run to its end; the result is null when no such window
    // is open by then.
    PayWayZevUIManager* Open(UIManager::Pars pars)
    {
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_PayWay"), std::move(pars), false, nullptr);
        Settle();
        return Window<PayWayZevUIManager>("ui_win_PayWay");
    }

    std::vector<bool> Marks(const PayWayZevUIManager& w) const
    {
        std::vector<bool> shown;
        // A mark whose object is gone counts as not shown, so the list keeps one entry per mark
        // and its index stays the way's number.
        for (const Handle<GameObject>& mark : w.selectObjs)
            shown.push_back(mark && mark->activeSelf());
        return shown;
    }

    GenSDKHelper* sdk = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> backs;
};
} // namespace

TEST_F(PayWayWindowTest, TheStoredWayIsMarkedAtOpeningAndStoredAgain)
{
    // Each case covers reading and writing back. With "7" stored, the window opens with way 1,
    // marks {false, true, false}, and the preference then holds "1" instead of "7".
    const struct
    {
        const char* stored; // nullptr: never stored
        int32_t way;
    } cases[] = {{nullptr, 1}, {"0", 0}, {"2", 2}, {"7", 1}, {"x", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            Prefs::SetString(PayWayZevUIManager::LastTypeKey, c.stored);
        else
            Prefs::DeleteKey(PayWayZevUIManager::LastTypeKey);
        PayWayZevUIManager* w = Open(Values());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->currentPayType, c.way);
        std::vector<bool> want(3, false);
        want[static_cast<std::size_t>(c.way)] = true;
        EXPECT_EQ(Marks(*w), want);
        EXPECT_EQ(Prefs::GetString(PayWayZevUIManager::LastTypeKey), std::to_string(c.way));
        // The window has to be gone before the next case, so that its opening reads the preference
        // anew.
        w->OnCloseBtnZevClick(Variant());
        Settle();
        EXPECT_EQ(Window<PayWayZevUIManager>("ui_win_PayWay"), nullptr);
    }
}

TEST_F(PayWayWindowTest, WeChatThenCloseKeepsTheWayAndStartsNothing)
{
    PayWayZevUIManager* w = Open(Values());
    ASSERT_NE(w, nullptr);
    w->OnWeChatZevClick(Variant());
    EXPECT_EQ(Marks(*w), (std::vector<bool>{true, false, false}));
    w->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(Prefs::GetString(PayWayZevUIManager::LastTypeKey), "0");
    EXPECT_TRUE(warnings.empty()) << "no order was asked";
    EXPECT_TRUE(backs.empty());
    // The click alone stored the way: a second opening starts at 0 although nothing was confirmed.
    EXPECT_EQ(Open(Values())->currentPayType, 0);
}

TEST_F(PayWayWindowTest, ConfirmReturnsFirstThenAsksTheOrderOfTheChosenWay)
{
    PayWayZevUIManager* w = Open(Values());
    ASSERT_NE(w, nullptr);
    w->OnUPcashZevClick(Variant());
    w->OnConfirmBtnZevClick(Variant());
    // Checked before Settle on purpose: afterwards the warning is there and the order of the two
    // steps could no longer be told.
    EXPECT_TRUE(warnings.empty()) << "the order waits for the window's return";
    Settle();
    EXPECT_EQ(Window<PayWayZevUIManager>("ui_win_PayWay"), nullptr);
    // No transport here: the order request fails with the order warning, which proves it was asked.
    EXPECT_EQ(warnings, std::vector<std::string>{"doordererror"});
    EXPECT_EQ(Prefs::GetString(PayWayZevUIManager::LastTypeKey), "2");
    EXPECT_TRUE(backs.empty()) << "the result callback waits for the payment";
}

TEST_F(PayWayWindowTest, TheTipsNameTheProductAndItsPriceAndBadParametersCloseTheWindow)
{
    ResTableContainer::SetRootLoader(
        [](std::string_view, bool)
        {
            // The row's id equals the order's productId "p1", so the tips take the name "Sixty
            // Gold" from the table and not the order's own "Gold".
            return MakeRoot({{"item", {{"itemId", {"p1"}}, {"name", {"Sixty Gold"}}}}});
        });
    ResTableContainer::LoadTables();
    Localization::SetLanguageSource(
        [](std::string_view)
        {
            const std::string_view file = "paywayTips = buy {0} for {1}\n";
            return std::optional(std::vector<uint8_t>(file.begin(), file.end()));
        });
    Localization::instance()->SetCurrentLanguage(Text("en"));
    PayWayZevUIManager* w = Open(Values());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->tips);
    EXPECT_EQ(w->tips->text(), "buy Sixty Gold for 6");
    w->OnCloseBtnZevClick(Variant());
    Settle();
    // Both sources were set through static calls, so the test takes its own lambdas out again.
    Localization::SetLanguageSource({});
    ResTableContainer::SetRootLoader({});

    auto pars = Values();
    // Index 4 is the level, the fifth value after the server's and player's ids and names. The
    // text "12" has the right digits but the wrong type.
    pars[4] = Variant("12");
    Open(pars);
    Settle();
    EXPECT_EQ(Window<PayWayZevUIManager>("ui_win_PayWay"), nullptr) << "a level given as text is refused";
}
} // namespace zev::testing
