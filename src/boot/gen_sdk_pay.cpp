// The payment half of the SDK bridge: the ways a signed order is paid and how their results reach the facade.
#include "api/pay_hooks.h"
#include "api/shop/pay_order_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/pay_order_pars.h"
#include "boot/zev_hunterer.h"
#include "core/settings.h"
#include "core/util/percent_encode.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace zev
{
namespace
{
Variant BoxedPayText(const Text& text)
{
    return Variant(text.IsNull() ? std::string() : text.str());
}

template <class F> void WithBridge(const Handle<GenSDKHelper>& self, F&& f)
{
    if (GenSDKHelper* bridge = self.Get())
        f(*bridge);
}

float MoneyValue(const Text& money)
{
    float value = 0;
    const std::string& text = money.IsNull() ? std::string() : money.str();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

void GenSDKHelper::submit(const Text& serverId, const Text& serverName, const Text& playerIdValue,
                          const Text& playerName, int32_t level, int32_t vipLevel, const Text& order,
                          const Text& productId, const Text& productName, const Text& productText, const Text& money,
                          const Text& point, const Text& notifyId, const Text& gameSign, PayBack onBack)
{
    PayOrder values{serverId,  serverName,  playerIdValue, playerName, level, vipLevel, order,
                    productId, productName, productText,   money,      point, notifyId, gameSign};
    submit(values, std::move(onBack));
}

void GenSDKHelper::submit(const PayOrder& values, PayBack onBack)
{
    LogInfo("GenSDKHelper: paying order " + values.order.str() + " by pay type " + std::to_string(PayType));
    if (isPlatformSubmit)
    {
        doPlatformSubmit(values, std::move(onBack));
        return;
    }
    switch (PayType)
    {
    case 1:
        doABWebSubmit(values, std::move(onBack));
        return;
    case 2:
        doSelfWebSubmit(values, std::move(onBack));
        return;
    case 3:
    {
        UIController* windows = UIController::instance();
        if (!windows)
        {
            LogError("GenSDKHelper: no window manager for the pay-way window; the payment stops");
            return;
        }
        KeepPayBack(onBack);
        const UIManager::Pars pars = PayOrderPars(values, onBack ? onBack : onSubmitback);
        const UIManager* current = windows->uiManager.Get();
        windows->ShowWindow(current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>(),
                            Text("ui_win_PayWay"), pars, false, nullptr);
        return;
    }
    default:
        doPlatformSubmit(values, std::move(onBack));
        return;
    }
}

void GenSDKHelper::KeepPayBack(PayBack onBack)
{
    if (onBack)
        onSubmitback = std::move(onBack);
}

void GenSDKHelper::OrderWarning() const
{
    AlertHooks::showWarning(Localization::Localize(Text("error")), Localization::Localize(Text("doordererror")),
                            Localization::Localize(Text("sure")), nullptr, false);
}

void GenSDKHelper::doABWebSubmit(const PayOrder& values, PayBack onBack)
{
    KeepPayBack(std::move(onBack));
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        OrderWarning();
        return;
    }
    auto req = MakeRef<ABOrderReq>();
    req->pid = values.productId;
    req->order = values.order;
    Handle<GenSDKHelper> self(*this);
    ZevABOrder(*facade, doABOrderUrl(), req,
               [self](const Text& error, const Ref<ABOrderResp>& reply)
               {
                   WithBridge(self,
                              [&](GenSDKHelper& bridge)
                              {
                                  if (!error.IsNullOrEmpty() || !reply || !reply->success)
                                  {
                                      bridge.OrderWarning();
                                      return;
                                  }
                                  bridge.OpenPayPage(reply->url);
                              });
               });
}

void GenSDKHelper::doBFBSubmit(const Text& payType, const PayOrder& values, PayBack onBack)
{
    KeepPayBack(std::move(onBack));
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        OrderWarning();
        return;
    }
    auto req = MakeRef<BFBOrderReq>();
    req->order = values.order;
    req->pid = values.productId;
    req->payType = payType;
    req->deviceID = Text("1");
    req->desp = values.productText;
    Handle<GenSDKHelper> self(*this);
    ZevUpOrderTopayfu(*facade, req,
                      [self](const Text& error, const Ref<BFBOrderResp>& reply)
                      {
                          WithBridge(self,
                                     [&](GenSDKHelper& bridge)
                                     {
                                         if (!error.IsNullOrEmpty() || !reply || reply->success != "0")
                                         {
                                             bridge.OrderWarning();
                                             return;
                                         }
                                         bridge.OpenPayPage(reply->url);
                                     });
                      });
}

Text GenSDKHelper::SelfWebOrderAddress(const PayOrder& values) const
{
    const std::pair<const char*, std::string> pairs[] = {
        {"cmd", "createOrder"},
        {"productId", values.productId.IsNull() ? std::string() : values.productId.str()},
        {"serverId", values.serverId.IsNull() ? std::string() : values.serverId.str()},
        {"playerId", values.playerId.IsNull() ? std::string() : values.playerId.str()},
        {"appId", selfAppId().IsNull() ? std::string() : selfAppId().str()},
    };
    std::string address = selfWebOrderUrl().IsNull() ? std::string() : selfWebOrderUrl().str();
    address += "?";
    bool first = true;
    for (const auto& [name, value] : pairs)
    {
        if (!first)
            address += "&";
        first = false;
        address += name;
        address += "=";
        address += PercentEncode(value);
    }
    return Text(address);
}

void GenSDKHelper::doSelfWebSubmit(const PayOrder& values, PayBack onBack)
{
    KeepPayBack(std::move(onBack));
    OpenPayPage(SelfWebOrderAddress(values));
}

void GenSDKHelper::OpenPayPage(const Text& address)
{
    Handle<GenSDKHelper> self(*this);
    // A page that cannot open would leave the payment waiting for a close that never comes.
    if (!ZevHunterer::OpenURL(address.view(),
                              [self] { WithBridge(self, [](GenSDKHelper& b) { b.OnPayPageClosed(); }); }))
    {
        OrderWarning();
        return;
    }
    isInSubmit = true;
    isInWebSubmit = true;
}

void GenSDKHelper::doPlatformSubmit(const PayOrder& values, PayBack onBack)
{
    isInSubmit = true;
    KeepPayBack(std::move(onBack));
    if (isStandIOSSubmit() || submitShowLoading())
        LoadingHooks::showLoading();
    activity.CallWith("pay", {BoxedPayText(values.serverId), BoxedPayText(values.serverName), BoxedPayText(userId),
                              BoxedPayText(values.playerId), BoxedPayText(values.playerName), Variant(values.level),
                              Variant(values.vipLevel), BoxedPayText(values.order), BoxedPayText(values.productId),
                              BoxedPayText(values.productName), BoxedPayText(values.productText),
                              BoxedPayText(values.money), BoxedPayText(values.point), BoxedPayText(ip),
                              BoxedPayText(values.notifyId), BoxedPayText(values.gameSign)});
}

void GenSDKHelper::doBFMSubmit(const PayOrder& values, PayBack onBack)
{
    KeepPayBack(std::move(onBack));
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        OrderWarning();
        return;
    }
    auto req = MakeRef<checkUnionPayTNReq>();
    req->productId = values.productId;
    req->orderId = values.order;
    req->orderDesc = values.productText;
    Handle<GenSDKHelper> self(*this);
    ZevDoUnionOrder(*facade, req,
                    [self](const Text& error, const Ref<checkUnionPayTNResp>& reply)
                    {
                        WithBridge(self,
                                   [&](GenSDKHelper& bridge)
                                   {
                                       if (!error.IsNullOrEmpty() || !reply || !reply->success)
                                       {
                                           bridge.OrderWarning();
                                           return;
                                       }
                                       bridge.isInSubmit = true;
                                       bridge.isInWebSubmit = true;
                                       bridge.unionPayTn = reply->tn;
                                   });
                    });
}

void GenSDKHelper::doWCSubmit(const PayOrder& values, PayBack onBack)
{
    KeepPayBack(std::move(onBack));
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        OrderWarning();
        return;
    }
    auto req = MakeRef<WCOrderReq>();
    req->pid = values.productId;
    req->sid = values.serverId;
    req->cid = Channel();
    req->uid = values.playerId;
    req->pn = values.productName;
    req->pr = MoneyValue(values.money);
    Handle<GenSDKHelper> self(*this);
    // This build switches the way off and names no request for it.
    ZevWCOrder(*facade, Text(""), req,
               [self](const Text& error, const Ref<WCOrderResp>& reply)
               {
                   WithBridge(self,
                              [&](GenSDKHelper& bridge)
                              {
                                  if (!error.IsNullOrEmpty() || !reply || reply->retcode != 0)
                                  {
                                      bridge.OrderWarning();
                                      return;
                                  }
                                  bridge.isInSubmit = true;
                              });
               });
}

void GenSDKHelper::doAPSubmit(const PayOrder& values, PayBack onBack)
{
    KeepPayBack(std::move(onBack));
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    auto req = MakeRef<APOrderReq>();
    req->pid = values.productId;
    req->order = values.order;
    req->pName = values.productName;
    req->desp = values.productText;
    ZevAPOrder(*facade, Text(""), req, [](const Text&, const Ref<APOrderResp>&) {});
}

void GenSDKHelper::OnFocus(bool)
{
    if (isPlatformSubmit || PayType < 1 || PayType > 4 || !isInSubmit || isInWebSubmit)
        return;
    isInSubmit = false;
    if (onSubmitback)
        onSubmitback(Text(""));
}

void GenSDKHelper::OnPayPageClosed()
{
    isInSubmit = false;
    isInWebSubmit = false;
    if (onSubmitback)
        onSubmitback(Text(""));
}

void BindPaymentHooks()
{
    const auto bridge = [] { return GenSDKHelper::instance(); };
    PayHooks::Submit = [bridge](const PayOrder& order, std::function<void(const Text&)> onBack)
    {
        if (GenSDKHelper* sdk = bridge())
            sdk->submit(order, std::move(onBack));
    };
    PayHooks::CheckOrderUrl = [bridge] { return bridge() ? bridge()->checkOrderUrl() : Text(""); };
    PayHooks::IsStandIOSSubmit = [bridge] { return bridge() && bridge()->isStandIOSSubmit(); };
    PayHooks::IsWebSubmit = [bridge] { return bridge() && bridge()->AnyWebSubmit(); };
    PayHooks::IsOpenPayment = [bridge] { return bridge() && bridge()->isOpenPayment; };
    PayHooks::OnSubmit = [bridge](const PayOrder& report)
    {
        if (GenSDKHelper* sdk = bridge())
            sdk->onSubmit(GenSDKHelper::PlayerRole(), report.level, report.vipLevel, report.order, report.productId,
                          report.productName, report.productText, report.money,
                          std::atoi(report.point.IsNull() ? "0" : report.point.str().c_str()));
    };
}

float GenSDKHelper::QuitWaitSeconds()
{
    const double seconds = Settings::GetDouble("gameQuitWaitSeconds", 5.0);
    return seconds > 0 ? static_cast<float>(seconds) : 5.0f;
}
} // namespace zev
