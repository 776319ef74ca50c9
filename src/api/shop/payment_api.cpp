/*
 * Takes a purchase from order creation through signing and the SDK to the check that brings in the
 * goods. ZevPay keeps the caller's action and the order id in the facade session, has the order
 * signed and submits it to PayHooks; ZevonPayBack takes that action out again and starts a check.
 * A check sends either the receipts stored in ZevOrders or a plain request, and both kinds of
 * reply are reported, folded into the pay cache and handed to the caller, in that order.
 * CheckOrderLoop repeats checks without a callback at growing intervals.
 */
#include "api/shop/payment_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/pay_hooks.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "gamedata/prefs/zev_orders.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/shop.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace zev
{
namespace
{
// std::to_chars writes the shortest digits that read back as the same float and ignores the
// locale: 0.99f gives "0.99" and 6.0f gives "6". It adds no terminator, so the string is built
// from the returned end.
Text Decimal(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return Text(std::string(buffer, end));
}

Text Decimal(int32_t value)
{
    return Text(std::to_string(value));
}

// A missing table and a null cell both come out as an empty text, so callers can search the result
// or pass it on without a null test.
Text CellOf(const Ref<IResTable>& table, const Text& key, const char* column)
{
    if (!table)
        return Text("");
    const Text cell = table->Get(key, Text(column));
    return cell.IsNull() ? Text("") : cell;
}

std::string WithCount(std::string text, int32_t count)
{
    const std::string value = std::to_string(count);
    // The search resumes behind the inserted digits, so replaced text is not scanned again. With
    // count 60, "{0} gems and {0} more" becomes "60 gems and 60 more".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// The zone and the player as the bridge's order values begin.
PayOrder PlayerPart(const ZevHttpWrapper& facade)
{
    PayOrder values;
    values.serverId = FacadeSession(facade).ZevserverDbName;
    values.serverName = FacadeSession(facade).ZevserverName;
    // Until a player record is cached, the player fields keep the defaults of PayOrder.
    if (const Ref<ZevPlayerInfo>& player = FacadeState(facade).playerInfo)
    {
        values.playerId = player->playerId;
        values.playerName = player->nickName;
        values.level = player->Level;
        values.vipLevel = player->VipLevel;
    }
    return values;
}

void BroadcastPlayerChanged()
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
}

// Only a reply that is applied and reports success is a payment to report.
void ReportIfPaid(ZevHttpWrapper& facade, const Ref<ZevCheckOrderResp>& resp)
{
    if (resp && resp->success)
        ZevdoOnPayStatics(facade, resp);
}

// Both order checks end alike: the payment reported, the reply folded, then the caller told.
void AnswerCheck(ZevHttpWrapper& facade, const Ref<ZevCheckOrderResp>& resp, const CheckOrderAction& onFinished)
{
    // PlayerPart reads the cached player, so reporting before the fold records the player as it
    // stood before this reply. A purchase that lifts vipLevel from 2 to 3 is reported with 2.
    ReportIfPaid(facade, resp);
    ZevDoCheckOrderResp(facade, resp,
                        [onFinished, resp]
                        {
                            if (onFinished)
                                onFinished(resp);
                        });
}
} // namespace

void ZevCreateOnlyOrder(ZevHttpWrapper& facade, Ref<ZevCreateOrderReq> req,
                        std::function<void(const Ref<ZevCreateOrderResp>&)> onFinished, std::function<void()> onError)
{
    // A null req is replaced by a default one, so the request goes out either way.
    // ZevCreateBuyOrder differs only in its descriptor.
    facade.ZevHttpRequest<ZevCreateOrderReq, ZevCreateOrderResp>(Requests::CreateOnlyOrder,
                                                                 req ? std::move(req) : MakeRef<ZevCreateOrderReq>(),
                                                                 std::move(onFinished), std::move(onError));
}

void ZevCreateBuyOrder(ZevHttpWrapper& facade, Ref<ZevCreateOrderReq> req,
                       std::function<void(const Ref<ZevCreateOrderResp>&)> onFinished, std::function<void()> onError)
{
    facade.ZevHttpRequest<ZevCreateOrderReq, ZevCreateOrderResp>(Requests::CreateOrder,
                                                                 req ? std::move(req) : MakeRef<ZevCreateOrderReq>(),
                                                                 std::move(onFinished), std::move(onError));
}

ProductTexts ZevProductTexts(const ZevHttpWrapper& facade, const Text& itemId, int32_t count, bool withItemTable)
{
    // The mapped id is the row key in both tables. The "item" table is used only if the caller
    // allows it and "payItem" is absent or has no such row; ZevPay allows it, ZevdoOnPayStatics
    // does not.
    const Text key = ZevGetPayItemMapID(facade, itemId);
    Ref<IResTable> table = ResTableContainer::GetTable(Text("payItem"));
    if ((!table || !table->HasKey(key)) && withItemTable)
        table = ResTableContainer::GetTable(Text("item"));
    ProductTexts texts;
    texts.name = CellOf(table, key, "name");
    texts.desc = CellOf(table, key, "desc1");
    if (texts.desc.str().find("{0}") != std::string::npos)
        texts.desc = Text(WithCount(texts.desc.str(), count));
    return texts;
}

void ZevPay(ZevHttpWrapper& facade, const Ref<ZevGiftItem>& item, const Text& order,
            CheckOrderAction onPaySuccessAction)
{
    // ZevonPayBack later takes the action, and ZevdoOnPayStatics puts the order id into its
    // reports. The session has one slot for each, so a second ZevPay before the first is answered
    // replaces both.
    FacadeSession(facade).doPaySuccesAction = std::move(onPaySuccessAction);
    FacadeSession(facade).orderId = order;
    if (!item)
    {
        LogError("ZevPay: no recharge item; the purchase of order " + order.str() + " stops");
        return;
    }
    // The texts are worked out once and captured by value, so the description sent for signing as
    // pData is the one submitted as productText.
    const ProductTexts texts = ZevProductTexts(facade, item->itemId, item->count, true);
    auto req = MakeRef<SignOrderReq>();
    req->pid = item->itemId;
    req->orderId = order;
    req->pData = texts.desc;
    std::function<void(const Ref<SignOrderResp>&)> handler =
        FoldWhileAlive<SignOrderResp>(facade,
                                      [item, order, texts](ZevHttpWrapper& w, const Ref<SignOrderResp>& reply)
                                      {
                                          // The zone and player are read when the signature
                                          // arrives, not when ZevPay was called, so the submitted
                                          // values are those of that moment.
                                          PayOrder values = PlayerPart(w);
                                          values.order = order;
                                          values.productId = item->itemId;
                                          values.productName = texts.name;
                                          values.productText = texts.desc;
                                          values.money = Decimal(item->price);
                                          values.point = Decimal(item->count);
                                          values.notifyId = reply->notifyId;
                                          values.gameSign = reply->gameSign;
                                          // The SDK answers later, maybe after the facade is gone.
                                          Handle<ZevHttpWrapper> self(w);
                                          PayHooks::Submit(values,
                                                           [self](const Text& result)
                                                           {
                                                               if (ZevHttpWrapper* back = self.Get())
                                                                   ZevonPayBack(*back, result);
                                                           });
                                      });
    facade.ZevHttpRequest<SignOrderReq, SignOrderResp>(Requests::GetKeshNeedfulInfo, std::move(req), std::move(handler),
                                                       nullptr);
}

void ZevonPayBack(ZevHttpWrapper& facade, const Text& param)
{
    // Undoes the growth CheckOrderLoop has built up. If 45 seconds have already been summed
    // towards a wait of 90, the loop's next test finds 45 >= 30 and checks without waiting
    // further.
    FacadeSession(facade).checkWaitTime = 30;
    if ((PayHooks::IsStandIOSSubmit() || PayHooks::IsOpenPayment()) && !param.IsNullOrEmpty())
    {
        // The result is saved before the check starts because ZevCheckOrder takes its receipts
        // from the store, not from a parameter. Once stored, it goes along with later receipt
        // checks until a reply names it.
        ZevOrders orders = ZevOrders::loadOrders();
        orders.addOrder(Text(""), param);
        ZevOrders::save(orders);
    }
    // A moved-from std::function has unspecified content, so the slot is cleared explicitly;
    // otherwise a later pay-back might run this purchase's action again.
    CheckOrderAction action = std::move(FacadeSession(facade).doPaySuccesAction);
    FacadeSession(facade).doPaySuccesAction = nullptr;
    ZevCheckOrder(facade, std::move(action));
}

// The check's request name of the moment; without one nothing can be checked.
Text CheckName()
{
    Text name = PayHooks::CheckOrderUrl();
    if (name.IsNullOrEmpty())
        LogWarning("order check: the SDK bridge names no check request; nothing is sent");
    return name;
}

void ZevCheckOrder(ZevHttpWrapper& facade, CheckOrderAction onFinished)
{
    // Read here because onFinished is moved away below. A check with a callback shows loading and
    // retries; the loop passes nullptr and gets neither.
    const bool busy = static_cast<bool>(onFinished);
    // Open payment alone selects the receipt check. Without it, IsStandIOSSubmit is required and
    // the other two hooks decide: platform false with web true takes the plain check, while
    // platform true or web false takes the receipt check.
    const bool receiptPath = PayHooks::IsOpenPayment() || (PayHooks::IsStandIOSSubmit() &&
                                                           (PayHooks::IsPlatformSubmit() || !PayHooks::IsWebSubmit()));
    if (!receiptPath)
    {
        CommonCheckOrder(facade, std::move(onFinished), busy);
        return;
    }
    const ZevOrders orders = ZevOrders::loadOrders();
    // With no stored receipt no request goes out, and onFinished is not called.
    if (orders.allOrders.empty())
        return;
    const Text name = CheckName();
    if (name.IsNullOrEmpty())
        return;
    auto req = MakeRef<ZevCheckOrderIosReq>();
    // One request carries every stored receipt, including any left from earlier purchases.
    for (const ZevOneOrder& order : orders.allOrders)
        req->receipts.Add(order.receipt);
    std::function<void(const Ref<ZevCheckOrderIosResp>&)> handler = FoldWhileAlive<ZevCheckOrderIosResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevCheckOrderIosResp>& reply)
        {
            // Held while out of the game: the stored receipts go again with the next check.
            if (!FacadeSession(w).isEnteredGame)
                return;
            // The store is read afresh because a payment may have added a receipt while the
            // request was under way, and saving the copy loaded before sending would lose it. Only
            // receipts named in the reply are deleted: with three stored and two of them named,
            // one remains and the log says 2 of 3.
            ZevOrders stored = ZevOrders::loadOrders();
            const std::size_t before = stored.allOrders.size();
            if (!reply->receipts.IsNull())
                for (const Text& receipt : *reply->receipts)
                    stored.deleteOrder(receipt);
            ZevOrders::save(stored);
            LogInfo("order check: " + std::to_string(before - stored.allOrders.size()) + " of " +
                    std::to_string(before) + " stored receipts confirmed");
            // When the reply carries no resp, the caller gets a fresh object instead of null.
            AnswerCheck(w, reply->resp ? reply->resp : MakeRef<ZevCheckOrderResp>(), onFinished);
        });
    facade.ZevHttpRequest<ZevCheckOrderIosReq, ZevCheckOrderIosResp>(name, std::move(req), std::move(handler), nullptr,
                                                                     RequestFlags{.showLoading = busy, .retry = busy});
}

void CommonCheckOrder(ZevHttpWrapper& facade, CheckOrderAction onFinished, bool busy)
{
    const Text name = CheckName();
    if (name.IsNullOrEmpty())
        return;
    auto req = MakeRef<ZevCheckOrderReq>();
    req->dummy = 0;
    // This reply is already a ZevCheckOrderResp, so it goes straight to AnswerCheck. Unlike the
    // receipt check, it is not held back while the player is out of the game.
    std::function<void(const Ref<ZevCheckOrderResp>&)> handler = FoldWhileAlive<ZevCheckOrderResp>(
        facade, [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevCheckOrderResp>& reply)
        { AnswerCheck(w, reply, onFinished); });
    facade.ZevHttpRequest<ZevCheckOrderReq, ZevCheckOrderResp>(name, std::move(req), std::move(handler), nullptr,
                                                               RequestFlags{.showLoading = busy, .retry = busy});
}

// A successful reply is folded in full, an unsuccessful one changes only the open-payment flag,
// and a null one changes nothing. onFinished runs in all three cases.
void ZevDoCheckOrderResp(ZevHttpWrapper& facade, const Ref<ZevCheckOrderResp>& resp, std::function<void()> onFinished)
{
    ZevPayCache& pay = *FacadeState(facade).payCache;
    if (resp && resp->success)
    {
        if (!resp->giftItems.IsNull())
            for (const Ref<ZevGiftItem>& item : *resp->giftItems)
                if (item)
                    pay.ZevUpdateGift(item);
        FoldPlayer(FacadeState(facade), resp->playerInfo);
        pay.ZevUpdatePayGiftResp(resp->payGiftResp);
        pay.ZevUpdateFirstPayGift(resp->firstPay);
        pay.ZevUpdateMonthCard(resp->monthCard);
        pay.UpdateLifeTimeCard(resp->lifeTimeCardResp);
        pay.ZevUpdateVIPGiftResp(resp->vipGiftResp);
        pay.ZevUpdateVIPLevelGiftResp(resp->vipLevelGiftResp);
        // A reply without a growth fund leaves the cached one in place.
        if (resp->growthFundResp)
            pay.UpdateGrowthFund(resp->growthFundResp);
        pay.ZevUpdatePayDayGiftResp(resp->payDayGiftResp);
        pay.ZevUpdateDailyPayGiftResp(resp->dailyPayGiftResp);
        pay.ZevUpdateDayPayLittleResp(resp->dayPayLittleResp);
        // Set here as well as below, so that the flag is in the cache, like the rest of the reply,
        // before the broadcast goes out.
        pay.SetIsOpenPayment(resp->isOpenPayment);
        BroadcastPlayerChanged();
    }
    if (resp)
        pay.SetIsOpenPayment(resp->isOpenPayment);
    if (onFinished)
        onFinished();
}

void ZevdoOnPayStatics(ZevHttpWrapper& facade, const Ref<ZevCheckOrderResp>& resp)
{
    if (!resp)
        return;
    // The flag is taken over even if the reply lists no gifts; only the reports below depend on
    // giftItems.
    FacadeState(facade).payCache->SetIsOpenPayment(resp->isOpenPayment);
    if (resp->giftItems.IsNull())
        return;
    for (const Ref<ZevGiftItem>& item : *resp->giftItems)
    {
        if (!item)
            continue;
        const ProductTexts texts = ZevProductTexts(facade, item->itemId, item->count, false);
        PayOrder report = PlayerPart(facade);
        // Each non-null gift gets its own report, and all of them share the session's order id,
        // which the latest ZevPay set.
        report.order = FacadeSession(facade).orderId;
        report.productId = item->itemId;
        report.productName = texts.name;
        report.productText = texts.desc;
        report.money = Decimal(item->price);
        report.point = Decimal(item->count);
        PayHooks::OnSubmit(report);
    }
}

Text ZevGetPayItemMapID(const ZevHttpWrapper& facade, const Text& payID)
{
    if (payID.IsNullOrEmpty())
        return payID;
    // Only ids held in goodIdMap are translated; any other id stands for itself, and a null or
    // empty one is returned before the lookup.
    Text mapped;
    if (FacadeState(facade).payCache->goodIdMap.TryGetValue(payID, mapped))
        return mapped;
    return payID;
}

void ZevGetGiftList(ZevHttpWrapper& facade, std::function<void(const List<Ref<ZevGiftItem>>&)> onFinished,
                    std::function<void()>)
{
    // The callback runs before this function returns and nothing is sent, so the error callback is
    // left unnamed and never called.
    if (onFinished)
        onFinished(FacadeState(facade).payCache->gifts);
}

// The first check runs at once, without waiting for an interval. The routine holds a handle rather
// than a reference, so it can notice that the facade is gone and end.
Routine CheckOrderLoop(Handle<ZevHttpWrapper> facade)
{
    if (ZevHttpWrapper* wrapper = facade.Get())
    {
        ZevCheckOrder(*wrapper, nullptr);
        FacadeSession(*wrapper).lastCheckTime = 0;
    }
    for (;;)
    {
        // The pointer is fetched again on every turn, since one kept across the co_await could
        // outlive its facade.
        ZevHttpWrapper* wrapper = facade.Get();
        if (!wrapper)
            co_return;
        while (FacadeSession(*wrapper).lastCheckTime >= FacadeSession(*wrapper).checkWaitTime)
        {
            // From a wait of 30, the check that falls due raises the wait to 60 and the next one
            // to 90, until maxCheckWaitTime stops the growth. ZevonPayBack sets it back to 30.
            FacadeSession(*wrapper).checkWaitTime =
                FacadeSession(*wrapper).checkWaitTime < ZevHttpWrapper::maxCheckWaitTime
                    ? FacadeSession(*wrapper).checkWaitTime + 30
                    : ZevHttpWrapper::maxCheckWaitTime;
            ZevCheckOrder(*wrapper, nullptr);
            // Starts the next interval from zero; with a positive wait this also ends the inner
            // loop after one check.
            FacadeSession(*wrapper).lastCheckTime = 0;
        }
        FacadeSession(*wrapper).lastCheckTime += Time::deltaTime();
        // Tested and summed frame by frame as before, so the checks fall on the frames they did; the frames between
        // can pass as idle. The facade hosts this routine, so its fields outlive the wait.
        co_await WaitSumReached(FacadeSession(*wrapper).lastCheckTime, FacadeSession(*wrapper).checkWaitTime);
    }
}
} // namespace zev
