/*
 * Offers two channels for one payment order and forwards the chosen one to the SDK helper.
 * ReadPayOrderPars fills the order and the pay-back, and its result, kept in `valid`, decides
 * whether the window stays open or steps back a frame after it is enabled. A channel press leaves
 * the order and the window as they are.
 */
#include "shop/quick/choose_pay_way_zev_ui_manager.h"

#include "boot/gen_sdk_helper.h"
#include "boot/pay_order_pars.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "shop/quick/quick_common.h"

#include <string>

namespace zev
{
void choosePayWayZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    hideTopWindow = true;
}

void choosePayWayZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Set before onFinished runs, since ZevDoAfterEnable and both channel handlers rely on it.
    valid = TakeValues(pars);
    if (!valid)
        LogError("choosePayWay: the window needs the thirteen payment values in order; it closes");
    if (onFinished)
        onFinished();
}

void choosePayWayZevUIManager::ZevDoAfterEnable()
{
    if (!valid)
    {
        // The window change that opened this one still runs: step back once it is over.
        StartRoutine("CloseRefused", CloseRefused(Handle<choosePayWayZevUIManager>(*this)));
        return;
    }
    quick::BindShadeClose(*this);
}

bool choosePayWayZevUIManager::TakeValues(const Pars& pars)
{
    return ReadPayOrderPars(pars, order, payBack);
}

// Static and handed a handle, so a window destroyed while the routine waits is noticed by Get and
// left alone.
Routine choosePayWayZevUIManager::CloseRefused(Handle<choosePayWayZevUIManager> self)
{
    co_await NextFrame();
    if (choosePayWayZevUIManager* w = self.Get())
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), nullptr);
}

void choosePayWayZevUIManager::OnwcBtnZevClick(const Variant&)
{
    // Without accepted values there is no order to submit, even if a press arrives before the
    // refused window has closed.
    if (!valid)
        return;
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->doWCSubmit(order, payBack);
}

void choosePayWayZevUIManager::OnapBtnZevClick(const Variant&)
{
    if (!valid)
        return;
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->doAPSubmit(order, payBack);
}

void choosePayWayZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(choosePayWayZevUIManager)
    .Base<UIManager>()
    .Handler("OnwcBtnZevClick", &choosePayWayZevUIManager::OnwcBtnZevClick)
    .Handler("OnapBtnZevClick", &choosePayWayZevUIManager::OnapBtnZevClick)
    .Handler("OnCloseBtnZevClick", &choosePayWayZevUIManager::OnCloseBtnZevClick);
} // namespace zev
