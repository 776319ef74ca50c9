/*
 * Checks what InstallShopHooks puts into StateHooks, going through the hooks rather than the
 * shop's own functions. One test follows the VIP offer from the dialog's confirm callback to the
 * recharge window and its update callback; the other sends a payment through paySdk and reads the
 * bridge call it leaves.
 */
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "shop/shop_install.h"
#include "shop/shop_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class ShopInstallTest : public ShopTest
{
};
} // namespace

TEST_F(ShopInstallTest, TheVipUpOfferOpensTheRechargeWindowThroughTheInstalledHook)
{
    // Both hooks are emptied first, so the asserts below pass only if the install filled them.
    StateHooks::openWindow = {};
    StateHooks::paySdk = nullptr;
    InstallShopHooks();
    ASSERT_TRUE(StateHooks::openWindow);
    ASSERT_NE(StateHooks::paySdk, nullptr);
    EXPECT_FALSE(StateHooks::paySdk->HideSubmit());
    EXPECT_FALSE(StateHooks::paySdk->is3rdSubmit());

    int refreshed = 0;
    ZevCheckStatusHelper::ZevShowVip(Text("viptip"), [&] { ++refreshed; });
    ASSERT_EQ(alerts.size(), 1u);
    ASSERT_TRUE(lastSure);
    lastSure();
    Settle();
    payZevUIManager* pay = Window<payZevUIManager>("ui_win_pay");
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->onUpdate);
    pay->onUpdate();
    EXPECT_EQ(refreshed, 1);
}

TEST_F(ShopInstallTest, ThePlatformPayPageGoesOutAsPay3rdWithTheAccountAndAddress)
{
    InstallShopHooks();
    // submit takes neither the user id nor the address, so both must be on the helper before the
    // call.
    sdk->SetUserId(Text("u9"));
    sdk->SetIP(Text("10.0.0.1"));
    StateHooks::paySdk->submit(Text("s3"), Text("Xuchang"), Text("p5"), Text("Cao"), 30, 2);
    const auto calls = BridgeRecorder::CallsOf("pay3rd");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<Variant>{Variant("s3"), Variant("Xuchang"), Variant("u9"), Variant("p5"),
                                                   Variant("Cao"), Variant(int32_t{30}), Variant(int32_t{2}),
                                                   Variant("10.0.0.1")}));
    EXPECT_TRUE(sdk->IsInSubmit());
}
} // namespace zev::testing
