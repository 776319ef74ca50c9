/*
 * Follows a shortage of sweep tokens from the status check to the dialog that sells them, using
 * the hook that InstallShopHooks puts in place.
 */
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/alert_hooks.h"
#include "shop/quick/buy_consume_good_zev_ui_manager.h"
#include "shop/quick/quick_testing.h"
#include "shop/shop_install.h"

#include <string>
#include <vector>

namespace zev::testing
{
TEST_F(QuickBuyTest, ShortSweepTokensOpenTheConsumablesDialogThroughTheInstalledHook)
{
    // Emptied first, so a dialog that opens can only have come through the newly installed hook.
    StateHooks::openWindow = {};
    InstallShopHooks();
    std::function<void()> buy;
    AlertHooks::showAlertView = [&](const Text& title, const Text& content, const Text& first,
                                    std::function<void()> onFirst, const Text&, std::function<void()>, bool, bool, bool,
                                    std::function<void()>)
    {
        alerts.push_back(title.str() + "/" + content.str() + "/" + first.str());
        // Keeps the first button's action, so the test decides when it is pressed.
        buy = std::move(onFirst);
    };
    int refreshed = 0;
    // Asks for 3 tokens; the check fails and raises the alert, and the refresh callback must not
    // have run yet.
    EXPECT_FALSE(ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaodangling(
        facade->State(), [&] { ++refreshed; }, 3)));
    ASSERT_EQ(alerts, std::vector<std::string>{"tip/saodanglingnotenough/sure"});
    ASSERT_TRUE(buy);
    buy();
    Settle();
    auto* dialog = Window<buyConsumeGoodZevUIManager>("ui_win_buyConsumeGood");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemId, Text("item_xiaohao_saodangling"));
    EXPECT_FALSE(dialog->bWanderTrader);
    ASSERT_TRUE(dialog->onUpdate);
    // The caller's refresh travelled through alert, hook and window parameters; one call here must
    // reach it exactly once.
    dialog->onUpdate();
    EXPECT_EQ(refreshed, 1);
}
} // namespace zev::testing
