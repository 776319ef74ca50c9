/*
 * Connects the shop to code that knows it only through hooks: the pay SDK, the limited preview's
 * gift offers and the opening of a window by name. InstallShopHooks must run before those hooks
 * are used, and running it again just sets them anew.
 */
#include "shop/shop_install.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "gamedata/state/state_hooks.h"
#include "generals/cards/showlimitwujiang_zev_ui_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace
{
/// The SDK bridge as the VIP-up offer and the top bar see it.
class BridgePayRoute final : public ZevPaySdk
{
public:
    [[nodiscard]] bool HideSubmit() const override
    {
        // The helper is looked up on each call and not stored, so the route may be installed
        // before the SDK helper exists; until then the answer is false.
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        return sdk && sdk->HideSubmit();
    }
    [[nodiscard]] bool is3rdSubmit() const override
    {
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        return sdk && sdk->is3rdSubmit();
    }
    void submit(const Text& zoneId, const Text& zoneName, const Text& playerId, const Text& nickName, int32_t level,
                int32_t vipLevel) override
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->submit(zoneId, zoneName, playerId, nickName, level, vipLevel);
    }
};

// A function-local static lives until the program ends, so the raw pointer stored in StateHooks
// stays valid.
BridgePayRoute& Route()
{
    static BridgePayRoute route;
    return route;
}

// The gifts the limited preview's gain button leads to; each offered while its own entry would show.
bool LimitOfferIsOpen(int32_t curType)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    // Types without a case, such as 7, have no gift to lead to and count as closed.
    switch (curType)
    {
    case 3:
        return ZevShowPayGift(*facade);
    case 4:
        return ZevShowLookForGift(*facade);
    case 5:
        return ZevShowPayDayGift(*facade);
    case 6:
        return ZevShowFightReward(*facade);
    case 8:
        return ZevShowMonthCardGift(*facade);
    default:
        return false;
    }
}
} // namespace

void InstallShopHooks()
{
    StateHooks::paySdk = &Route();
    LimitWuJiangOfferHooks::isOpen = &LimitOfferIsOpen;
    StateHooks::openWindow =
        [](const Text& windowName, bool othersHide, std::function<void()> onUpdate, const Text& itemId)
    {
        UIController* controller = UIController::instance();
        UIManager* current = controller ? controller->uiManager.Get() : nullptr;
        // The new window is opened from the current one, so without a controller or a current
        // window the request is dropped.
        if (!current)
            return;
        auto pars = UIManager::Pars::New();
        // The refresh action takes position 0 and the item id position 1. The id is left out when
        // null, so the opened window must check the count before reading it.
        pars.Add(ActionPar(std::move(onUpdate)));
        if (!itemId.IsNull())
            pars.Add(Variant(itemId.str()));
        const Handle<GameObject> sender(current->gameObject());
        if (othersHide)
            current->ZevShowWindowWithOthersHide(sender, windowName, pars, true, nullptr);
        else
            current->ZevShowWindow(sender, windowName, pars, true, nullptr);
    };
}
} // namespace zev
