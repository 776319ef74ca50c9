/*
 * Gives the quick-buy dialogs their view of the player and rule records, the way to recharge and
 * the shade's click. The readers tolerate a facade or record that is not there yet, so callers
 * must expect null, or 0 for gold.
 */
#include "shop/quick/quick_common.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

namespace zev::quick
{

using kit::Facade;

// The pointer is borrowed from the facade's record; use it at once and do not keep it across a
// reply that may replace the record.
const ZevPlayerInfo* Player()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
}

const ZevSysInfo* Rules()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
}

int32_t Gold()
{
    const ZevPlayerInfo* p = Player();
    return p ? p->gold : 0;
}

bool Is3rdSubmit()
{
    const ZevPaySdk* sdk = StateHooks::paySdk;
    return sdk && sdk->is3rdSubmit();
}

// With the SDK's own pay page, `pars` and `change` play no part and no window opens. A missing
// player record is sent as level 0 and VIP level 0.
void GoRecharge(UIManager& window, const UIManager::Pars& pars, bool change)
{
    if (Is3rdSubmit())
    {
        const ZevPlayerInfo* p = Player();
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->submit(GenSDKHelper::PlayerRole(), p ? p->Level : 0, p ? p->VipLevel : 0);
        return;
    }
    const Handle<GameObject> sender(window.gameObject());
    if (change)
        window.ZevChangeWindow(sender, Text("ui_win_pay"), pars, true, nullptr);
    else
        window.ZevTransTo(sender, Text("ui_win_pay"), pars, true, nullptr);
}

void BindShade(std::function<void()> onClick)
{
    // Without a shade nothing is bound. The wrapper drops the clicked object the shade passes and
    // tolerates an empty callback.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [onClick = std::move(onClick)](Handle<GameObject>)
            {
                if (onClick)
                    onClick();
            });
}
} // namespace zev::quick
