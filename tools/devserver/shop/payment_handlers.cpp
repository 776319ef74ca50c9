/*
 * Runs the life of a purchase: an order is created unpaid, signed or given a payment page, marked
 * as paid, and credited by a later check as gold and VIP points. Store receipts take a second way,
 * in which they are accepted without an owner and credited to the account that first presents
 * them. Both ways end in Credit, while the flags and owners in player_orders and player_receipts
 * keep a purchase from being credited twice. The payment platform's side enters through
 * PaymentPlatform, which runs the same database functions behind its door.
 */
#include "devserver/shop/payment_handlers.h"

#include "devserver/server/feature_services.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/shop/condition_gift_handlers.h"
#include "devserver/shop/pay_sample_state.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/common.h"
#include "protocol/requests/shop.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
using Player = PlayerScope;

/// Loads the caller and lets `act(Player*)` answer; the act stores what it changes.
template <class Act> auto ActOnPayer(RequestContext& context, Act act)
{
    // The return type is spelled out so that the act's reply gets wrapped in a Result. The acts
    // themselves report their failures inside that reply.
    return ActOnPlayer(context, PlayerSave::ByAct,
                       [&](PlayerScope& player) -> Result<std::invoke_result_t<Act&, Player*>> { return act(&player); });
}

// The pointer leads into PayProducts itself, not to a copy, so callers can collect such pointers
// in a list. An unknown id gives null, which callers have to test.
const PayProduct* FindProduct(int32_t id)
{
    for (const PayProduct& product : PayProducts)
        if (product.id == id)
            return &product;
    return nullptr;
}

Result<int64_t> VipPoints(Database& db, const Player& p)
{
    auto rows = db.Query("SELECT points FROM player_vip WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    // A player without a row has not been credited yet and counts as having 0 points; Credit
    // creates the row.
    return rows->empty() ? 0 : SqlInt((*rows)[0][0]);
}

// Adds the VIP fields to the player's record. The points are passed in, so that Credit can show
// the new total without reading it again.
Ref<ZevPlayerInfo> Record(const Player& p, int64_t vipPoints)
{
    auto info = PlayerRecordOf(p);
    FillVipRecord(*info, vipPoints);
    return info;
}

// Describes a bought product for the reply; the item's count is the gold that the product brings.
Ref<ZevGiftItem> GiftOf(const PayProduct& product)
{
    auto item = MakeRef<ZevGiftItem>();
    item->id = product.id;
    item->itemId = Text(product.itemId);
    item->price = product.price;
    item->count = product.gold;
    item->isCanBuy = true;
    return item;
}

// Credits the products' gold and VIP points to the player and answers the check reply.
Result<Ref<ZevCheckOrderResp>> Credit(RequestContext& context, Player& p, const std::vector<const PayProduct*>& bought)
{
    // The points are read first because the old level must be taken before the purchase is added,
    // and because the new total is built on them.
    auto points = VipPoints(context.database, p);
    if (!points)
        return points.error();
    auto reply = MakeRef<ZevCheckOrderResp>();
    reply->oldLevel = VipLevelOf(*points);
    int32_t gold = 0;
    for (const PayProduct* product : bought)
    {
        gold += product->gold;
        reply->giftItems.Add(GiftOf(*product));
        // Done for each product bought, apart from the gold: the product's id tells which
        // condition gift tier now counts as paid.
        if (auto tier = MarkConditionTierPaid(context.database, p.accountId, p.zone, product->id); !tier)
            return tier.error();
    }
    // Gold and VIP points grow by the same amount: a product of 300 gold takes a player from 0 to
    // 300 points. Without gold there is nothing to save, and neither table is written.
    if (gold > 0)
    {
        p.state.gold += gold;
        *points += gold;
        // The act has to save the player itself, since ActOnPayer leaves the storing to it.
        if (auto saved = PlayerStore(context.database).Save(p.accountId, p.zone, p.state); !saved)
            return saved.error();
        // The statement writes the new total, not an increment, so it depends on the points read
        // above. The conflict clause lets the same statement serve a first purchase and later
        // ones.
        if (auto kept =
                context.database.Execute("INSERT INTO player_vip (account_id, zone, points) VALUES (?, ?, ?) "
                                         "ON CONFLICT (account_id, zone) DO UPDATE SET points = excluded.points",
                                         {p.accountId, p.zone, *points});
            !kept)
            return kept.error();
    }
    // With an empty list the reply says false but still carries the player's current record, so a
    // check that finds nothing new is a normal answer.
    reply->success = !bought.empty();
    reply->playerInfo = Record(p, *points);
    return reply;
}

// The session's own order of that serial, or none.
Result<std::vector<SqlRow>> OwnOrder(RequestContext& context, const Player& p, const std::string& serial)
{
    // Account and zone are part of the condition, so another player's serial gives an empty result
    // just like an unknown one. The callers see no difference between the two.
    return context.database.Query(
        "SELECT product_id FROM player_orders WHERE serial = ? AND account_id = ? AND zone = ?",
        {serial, p.accountId, p.zone});
}

// Creates an order for a known product with both flags at 0. An unknown product is answered with
// created false and leaves no row.
ReplyOf<ZevCreateOrderResp> CreateOrder(ZevCreateOrderReq& request, RequestContext& context)
{
    return ActOnPayer(context,
                      [&](Player* const p) -> ReplyOf<ZevCreateOrderResp>
                      {
                          ZevCreateOrderResp reply;
                          const PayProduct* product = FindProduct(request.productId);
                          if (!product)
                              return ReplyOf(reply); // created false
                          auto count = context.database.Query("SELECT COUNT(*) FROM player_orders");
                          if (!count)
                              return ServerFailure(context.name, count.error());
                          // The number counts the orders of all players, not just this one's: with
                          // 4 orders in the table, account 7 gets "SN7-5".
                          const std::string serial =
                              "SN" + std::to_string(p->accountId) + "-" + std::to_string(SqlInt((*count)[0][0]) + 1);
                          if (auto kept = context.database.Execute(
                                  "INSERT INTO player_orders (serial, account_id, zone, product_id, paid, "
                                  "credited) VALUES (?, ?, ?, ?, 0, 0)",
                                  {serial, p->accountId, p->zone, static_cast<int64_t>(product->id)});
                              !kept)
                              return ServerFailure(context.name, kept.error());
                          reply.created = true;
                          reply.serialNum = Text(serial);
                          return ReplyOf(reply);
                      });
}

// Signs the order just before the client hands it over. A serial that is not the player's own is
// an error here, where the payment page handlers answer it with an unsuccessful reply.
ReplyOf<SignOrderResp> SignOrder(SignOrderReq& request, RequestContext& context)
{
    return ActOnPayer(context,
                      [&](Player* const p) -> ReplyOf<SignOrderResp>
                      {
                          auto order = OwnOrder(context, *p, request.orderId.str());
                          if (!order)
                              return ServerFailure(context.name, order.error());
                          if (order->empty())
                              return HandlerReply::Error(ServerCode::WRONG_PB, "not an order of the session's player");
                          // The sample platform takes the money once the order is handed over to it.
                          auto pays = SamplePlatformPays(context.database, p->accountId, p->zone);
                          if (!pays)
                              return ServerFailure(context.name, pays.error());
                          // MarkOrderPaid finds the order by its serial alone, so the ownership
                          // test above has to come first. The mark only makes the order ready for
                          // crediting; the gold comes with the next order check.
                          if (*pays)
                              if (auto paid = MarkOrderPaid(context.database, request.orderId.str()); !paid)
                                  return ServerFailure(context.name, paid.error());
                          SignOrderResp reply;
                          reply.notifyId = Text("notify-" + request.orderId.str());
                          reply.gameSign = Text("sign-" + request.orderId.str() + "-" + request.pid.str());
                          return ReplyOf(reply);
                      });
}

// A web order's page: an address that the client opens in the browser.
std::string PageOf(const std::string& way, const std::string& serial)
{
    return "https://pay.devserver.invalid/" + way + "?order=" + serial;
}

// Gives the page for one payment way. An order that is not the player's own gets success false and
// no address.
ReplyOf<ABOrderResp> AibeiOrder(ABOrderReq& request, RequestContext& context)
{
    return ActOnPayer(context,
                      [&](Player* const p) -> ReplyOf<ABOrderResp>
                      {
                          auto order = OwnOrder(context, *p, request.order.str());
                          if (!order)
                              return ServerFailure(context.name, order.error());
                          ABOrderResp reply;
                          reply.success = !order->empty();
                          reply.url = Text(reply.success ? PageOf("aibei", request.order.str()) : std::string());
                          return ReplyOf(reply);
                      });
}

ReplyOf<BFBOrderResp> PayWayOrder(BFBOrderReq& request, RequestContext& context)
{
    return ActOnPayer(context,
                      [&](Player* const p) -> ReplyOf<BFBOrderResp>
                      {
                          auto order = OwnOrder(context, *p, request.order.str());
                          if (!order)
                              return ServerFailure(context.name, order.error());
                          BFBOrderResp reply;
                          // Two conditions decide here: the order must be the player's own, and
                          // the device id must be the text "1".
                          const bool known = !order->empty() && request.deviceID.str() == "1";
                          // The result is a text in which "0" stands for success and "1" for
                          // failure, the reverse of a bool.
                          reply.success = Text(known ? "0" : "1");
                          // The pay type becomes part of the page's path: type 4 gives "way4".
                          reply.url =
                              Text(known ? PageOf("way" + request.payType.str(), request.order.str()) : std::string());
                          reply.pid = request.pid;
                          return ReplyOf(reply);
                      });
}

// Answers with a transaction number instead of a page. It is derived from the order's serial, so
// asking again for the same order gives the same number.
ReplyOf<checkUnionPayTNResp> UnionOrder(checkUnionPayTNReq& request, RequestContext& context)
{
    return ActOnPayer(context,
                      [&](Player* const p) -> ReplyOf<checkUnionPayTNResp>
                      {
                          auto order = OwnOrder(context, *p, request.orderId.str());
                          if (!order)
                              return ServerFailure(context.name, order.error());
                          checkUnionPayTNResp reply;
                          reply.success = !order->empty();
                          reply.tn = Text(reply.success ? "tn-" + request.orderId.str() : std::string());
                          return ReplyOf(reply);
                      });
}

// Credits all of the player's orders that are paid but not yet credited, in the order of their
// rows, and answers once for them together. The request itself is not read: what is due comes from
// the database alone.
HandlerReply CheckOrder(ZevCheckOrderReq&, RequestContext& context)
{
    return ActOnPayer(
        context,
        [&](Player* const p) -> HandlerReply
        {
            auto rows = context.database.Query("SELECT serial, product_id FROM player_orders WHERE account_id = ? AND "
                                               "zone = ? AND paid = 1 AND credited = 0 ORDER BY rowid",
                                               {p->accountId, p->zone});
            if (!rows)
                return ServerFailure(context.name, rows.error());
            std::vector<const PayProduct*> bought;
            for (const SqlRow& row : *rows)
            {
                if (const PayProduct* product = FindProduct(static_cast<int32_t>(SqlInt(row[1]))))
                    bought.push_back(product);
                // The mark is set for an order of an unknown product too. Such an order adds
                // nothing to the list and is not picked up by later checks.
                if (auto done = context.database.Execute("UPDATE player_orders SET credited = 1 WHERE serial = ?",
                                                         {SqlText(row[0])});
                    !done)
                    return ServerFailure(context.name, done.error());
            }
            auto reply = Credit(context, *p, bought);
            if (!reply)
                return ServerFailure(context.name, reply.error());
            return HandlerReply::Message(**reply);
        });
}

// Goes through the receipts the client holds and returns those it may consider settled. A receipt
// accepted but unowned is credited and bound to this account; one that the account already owns is
// confirmed again without a credit, which covers a client that missed the first answer.
ReplyOf<ZevCheckOrderIosResp> CheckReceipts(ZevCheckOrderIosReq& request, RequestContext& context)
{
    return ActOnPayer(
        context,
        [&](Player* const p) -> ReplyOf<ZevCheckOrderIosResp>
        {
            ZevCheckOrderIosResp reply;
            std::vector<const PayProduct*> bought;
            for (const Text& receipt : request.receipts)
            {
                auto rows = context.database.Query(
                    "SELECT product_id, account_id FROM player_receipts WHERE receipt = ?", {receipt.str()});
                if (!rows)
                    return ServerFailure(context.name, rows.error());
                if (rows->empty())
                    continue; // not accepted (yet): the client keeps it
                // The owner column separates three cases: -1 is accepted but not yet claimed, the
                // caller's own id is already credited, and another id is left out of the reply.
                const int64_t owner = SqlInt((*rows)[0][1], -1);
                if (owner == -1)
                {
                    if (const PayProduct* product = FindProduct(static_cast<int32_t>(SqlInt((*rows)[0][0]))))
                        bought.push_back(product);
                    // Binding the receipt inside the loop also covers a receipt listed twice in
                    // one request: the second time it is found with this account as owner and is
                    // not credited again.
                    if (auto done = context.database.Execute(
                            "UPDATE player_receipts SET account_id = ?, zone = ? WHERE receipt = ?",
                            {p->accountId, p->zone, receipt.str()});
                        !done)
                        return ServerFailure(context.name, done.error());
                }
                else if (owner != p->accountId)
                    continue; // another player's purchase
                // Reached for new and for already owned receipts. The list can therefore hold
                // entries while the inner reply says false because nothing new was bought.
                reply.receipts.Add(receipt);
            }
            auto resp = Credit(context, *p, bought);
            if (!resp)
                return ServerFailure(context.name, resp.error());
            reply.resp = *resp;
            LogInfo("devserver: receipt check: " + std::to_string(reply.receipts.Count()) + " of " +
                    std::to_string(request.receipts.Count()) + " confirmed");
            return ReplyOf(reply);
        });
}

// Just logs and accepts. It does not load a player, so it also answers a session without an
// account, which is logged as 0.
ReplyOf<ServerAccept> GameQuit(ServerAccept&, RequestContext& context)
{
    LogInfo("devserver: " + std::string(Requests::Gamequit.name) + " from account " +
            std::to_string(context.session.accountId.value_or(0)));
    return ReplyOf(ServerAccept{});
}
} // namespace

void RegisterPaymentHandlers(HandlerTable& table)
{
    // Two request names create orders in the same way and share one handler. The check of paid
    // orders is not registered here but handed out by PaidOrderCheck.
    table.RegisterTyped<ZevCreateOrderReq>(Requests::CreateOnlyOrder, &CreateOrder);
    table.RegisterTyped<ZevCreateOrderReq>(Requests::CreateOrder, &CreateOrder);
    table.RegisterTyped<SignOrderReq>(Requests::GetKeshNeedfulInfo, &SignOrder);
    table.RegisterTyped<ABOrderReq>(Requests::DoAibeiOrder, &AibeiOrder);
    table.RegisterTyped<BFBOrderReq>(Requests::UpOrderTopayfu, &PayWayOrder);
    table.RegisterTyped<checkUnionPayTNReq>(Requests::DoUnionOrder, &UnionOrder);
    table.RegisterTyped<ZevCheckOrderIosReq>(Requests::CheckReceiptOrder, &CheckReceipts);
    table.RegisterTyped<ServerAccept>(Requests::Gamequit, &GameQuit);
}

// Sets the paid flag and leaves the credited flag alone. Marking an order again after it was
// credited therefore does not make it due a second time.
Result<void> MarkOrderPaid(Database& database, const std::string& serial)
{
    auto rows = database.Query("SELECT paid FROM player_orders WHERE serial = ?", {serial});
    if (!rows)
        return rows.error();
    // Looked up beforehand because an UPDATE that matches no row succeeds silently; this way an
    // unknown serial is reported as an error.
    if (rows->empty())
        return MakeError("no order " + serial);
    return database.Execute("UPDATE player_orders SET paid = 1 WHERE serial = ?", {serial});
}

// Records a store receipt as valid for a product, with -1 as the owner until a player presents it
// to CheckReceipts. Products that are not in PayProducts are refused, since nothing could be
// credited for them.
Result<void> AcceptReceipt(Database& database, const std::string& receipt, int32_t productId)
{
    if (!FindProduct(productId))
        return MakeError("no product " + std::to_string(productId));
    // On a repeated receipt the first row stays as it is, with its product and its owner.
    // Resetting the owner to -1 would let the receipt be credited again.
    return database.Execute("INSERT INTO player_receipts (receipt, product_id, account_id, zone) VALUES (?, ?, -1, '') "
                            "ON CONFLICT (receipt) DO NOTHING",
                            {receipt, static_cast<int64_t>(productId)});
}
// Hands out the order check as a ready handler, so that code outside this unit can register it
// although CheckOrder is local to it.
Handler PaidOrderCheck()
{
    return TypedHandler<ZevCheckOrderReq>(&CheckOrder);
}
Result<void> PaymentPlatform::MarkOrderPaid(const std::string& serial)
{
    // The namespace is needed: inside the member function the bare name would find the member
    // itself and not the free function.
    return door.Run([&](DoorContext& server) { return devserver::MarkOrderPaid(server.database, serial); });
}

Result<void> PaymentPlatform::AcceptReceipt(const std::string& receipt, int32_t productId)
{
    return door.Run([&](DoorContext& server) { return devserver::AcceptReceipt(server.database, receipt, productId); });
}
} // namespace zev::devserver
