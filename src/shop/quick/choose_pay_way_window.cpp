/*
 * Lets the player send one payment order through either of two web-order channels. Opening runs in
 * two stages: ZevDoInitShow reads the parameters and records in `valid` whether they were usable,
 * then ZevDoAfterEnable binds the shade or starts the way back. The channel buttons hand the
 * stored order and pay-back to the SDK helper and do nothing while `valid` is false.
 */
#include "shop/quick/choose_pay_way_window.h"

#include "boot/gen_sdk_helper.h"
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
    // A refusal is only noted here; onFinished still runs, so the opening can complete before the
    // window steps back.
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

// Checks count and kinds strictly, with no conversion: a level given as the text "30" is refused.
// Values gather in a local order first, so a failure at any position leaves the members untouched.
bool choosePayWayZevUIManager::TakeValues(const Pars& pars)
{
    if (!pars || pars.Count() != 13)
        return false;
    const auto text = [&pars](int32_t i, Text& into)
    {
        if (pars[i].kind() != Variant::Kind::String)
            return false;
        into = Text(pars[i].AsString());
        return true;
    };
    const auto number = [&pars](int32_t i, int32_t& into)
    {
        if (pars[i].kind() != Variant::Kind::Int)
            return false;
        into = pars[i].AsInt();
        return true;
    };
    PayOrder values;
    const std::shared_ptr<PayBack> back = pars[12].AsShared<PayBack>();
    // The chain stops at the first value of the wrong kind; the closing `back` test refuses a
    // thirteenth value that holds no PayBack.
    const bool ok = text(0, values.serverId) && text(1, values.serverName) && text(2, values.playerId) &&
                    text(3, values.playerName) && number(4, values.level) && number(5, values.vipLevel) &&
                    text(6, values.order) && text(7, values.productId) && text(8, values.productName) &&
                    text(9, values.productText) && text(10, values.money) && text(11, values.point) && back;
    if (!ok)
        return false;
    order = values;
    // Copies the callable out of the shared holder, so the window keeps its own after the
    // parameters are gone.
    payBack = *back;
    return true;
}

// Holds a handle and not `this`, because the window may be destroyed during the frame it waits;
// Get then gives null and nothing is done.
Routine choosePayWayZevUIManager::CloseRefused(Handle<choosePayWayZevUIManager> self)
{
    co_await NextFrame();
    if (choosePayWayZevUIManager* w = self.Get())
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), nullptr);
}

void choosePayWayZevUIManager::OnwcBtnZevClick(const Variant&)
{
    // Guards the frame between a refused opening and the step back, when the order is still
    // unfilled.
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
