#pragma once

// The facade's side of a real-money purchase: the order, its signature, the hand-over to the SDK bridge, the
// pay-back, the order checks that fold paid results into the caches and the loop that repeats them for the
// whole login. Receipts are proof of purchase: nothing here writes one to the log. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevCheckOrderResp;
struct ZevCreateOrderReq;
struct ZevCreateOrderResp;
struct ZevGiftItem;

using CheckOrderAction = std::function<void(const Ref<ZevCheckOrderResp>&)>;

/// "CreateOnlyOrder" (1111): passes the reply, `created` false included.
void ZevCreateOnlyOrder(ZevHttpWrapper& facade, Ref<ZevCreateOrderReq> req,
                        std::function<void(const Ref<ZevCreateOrderResp>&)> onFinished, std::function<void()> onError);
/// "createOrder" (1111), as above.
void ZevCreateBuyOrder(ZevHttpWrapper& facade, Ref<ZevCreateOrderReq> req,
                       std::function<void(const Ref<ZevCreateOrderResp>&)> onFinished, std::function<void()> onError);

/// Keeps the order and the success callback (both replace a previous purchase's), has the server sign the
/// order ("getKeshNeedfulInfo") and hands it to the bridge's submit with ZevonPayBack as its result.
void ZevPay(ZevHttpWrapper& facade, const Ref<ZevGiftItem>& item, const Text& order,
            CheckOrderAction onPaySuccessAction);

/// The bridge's payment result. The next loop check comes 30 s after the previous one; a non-empty receipt
/// is stored for the receipt checks (an empty one would be sent with every check for good); then a check
/// runs with the purchase's success callback, which is emptied.
void ZevonPayBack(ZevHttpWrapper& facade, const Text& param);

/// The receipt check or the common check, as the bridge's answers of the moment choose.
void ZevCheckOrder(ZevHttpWrapper& facade, CheckOrderAction onFinished);
/// The check without receipts; sends a request at every call.
void CommonCheckOrder(ZevHttpWrapper& facade, CheckOrderAction onFinished, bool busy);

/// Applies a check reply: with `success` the bought items, the player record and the pay states, then
/// message 134; in every case the open-payment state; then onFinished.
void ZevDoCheckOrderResp(ZevHttpWrapper& facade, const Ref<ZevCheckOrderResp>& resp, std::function<void()> onFinished);
/// Reports each bought item of the reply to the bridge, texts from table "payItem" only.
void ZevdoOnPayStatics(ZevHttpWrapper& facade, const Ref<ZevCheckOrderResp>& resp);

/// The goods id that the pay cache maps payID to; payID itself when empty or not mapped.
[[nodiscard]] Text ZevGetPayItemMapID(const ZevHttpWrapper& facade, const Text& payID);
/// The cached recharge items, at once; nothing without a callback.
void ZevGetGiftList(ZevHttpWrapper& facade, std::function<void(const List<Ref<ZevGiftItem>>&)> onFinished,
                    std::function<void()> onError);

/// The product's name and description: from table "payItem" at the mapped id, else (withItemTable) from
/// table "item"; "{0}" in the description becomes the gold count. Empty texts without a row.
struct ProductTexts
{
    Text name;
    Text desc;
};
[[nodiscard]] ProductTexts ZevProductTexts(const ZevHttpWrapper& facade, const Text& itemId, int32_t count,
                                           bool withItemTable);

/// The check loop, started by name ("CheckOrderLoop") by the main-data load and stopped by the facade's
/// clear step: a check at once, then one each time the wait has passed (30, 60, 90, then 120 s after a
/// pay-back; 120 s otherwise).
Routine CheckOrderLoop(Handle<ZevHttpWrapper> facade);
} // namespace zev
