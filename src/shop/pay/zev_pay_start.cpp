/*
 * Runs a purchase in two steps: it requests an order for the item's product, then passes the
 * returned serial number to the facade's payment. The payment starts inside the order's reply, so
 * nothing is paid before the order exists.
 */
#include "shop/pay/zev_pay_start.h"

#include "api/zev_http_wrapper.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/shop.h"

namespace zev
{
namespace
{
void OrderWarning()
{
    AlertHooks::showWarning(Localization::Localize(Text("error")), Localization::Localize(Text("doordererror")),
                            Localization::Localize(Text("sure")), nullptr, false);
}
} // namespace

void ZevStartPayment(ZevHttpWrapper& facade, const Ref<ZevGiftItem>& item, CheckOrderAction onPaySuccess)
{
    if (!item)
        return;
    auto req = MakeRef<ZevCreateOrderReq>();
    req->productId = item->id;
    // The reply comes later, so it captures a handle and looks the facade up again; if the facade
    // is gone by then, no payment starts.
    const Handle<ZevHttpWrapper> wrapper(facade);
    ZevCreateOnlyOrder(
        facade, req,
        [wrapper, item, onPaySuccess = std::move(onPaySuccess)](const Ref<ZevCreateOrderResp>& resp)
        {
            if (!resp || !resp->created || resp->serialNum.IsNullOrEmpty())
            {
                OrderWarning();
                return;
            }
            if (ZevHttpWrapper* f = wrapper.Get())
                ZevPay(*f, item, resp->serialNum, onPaySuccess);
        },
        nullptr);
}

bool ZevIsNoPay()
{
    return Settings::GetBool("IsNoPay", false);
}
} // namespace zev
