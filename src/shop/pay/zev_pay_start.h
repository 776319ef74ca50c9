#pragma once

// The one road of a real-money purchase, for every paying window: the order, then the facade's payment.

#include "api/shop/payment_api.h"
#include "core/ref.h"

namespace zev
{
class ZevHttpWrapper;
struct ZevGiftItem;

/// Creates the order of the item's product ("CreateOnlyOrder") and hands item and serial number to the facade's
/// payment, which calls onPaySuccess with the check reply. An order the server did not create (`created` false
/// or no serial number) is never paid: it shows the order warning "error" / "doordererror" and stops, since
/// paying for it would take money the server cannot credit. A failing request is shown by the facade.
void ZevStartPayment(ZevHttpWrapper& facade, const Ref<ZevGiftItem>& item, CheckOrderAction onPaySuccess);

/// Whether the local configuration blocks real-money purchases ("IsNoPay").
[[nodiscard]] bool ZevIsNoPay();
} // namespace zev
