/*
 * Serves the stores from one fixed goods table and keeps what differs between players in the
 * database: what was bought, when a store last refreshed and which number an opened store was
 * given. Opening a store assigns the number and builds it into the goods' ids, and a buy takes the
 * id apart to find the store again, so a store has to be opened before its goods can be bought. No
 * timer runs here: a refresh hour takes effect at the next request that opens, refreshes or buys
 * from the store.
 */
#include "devserver/shop/store_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/shop.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
struct Good
{
    // Has to stay from 1 to GoodsPerStore - 1, because the id sent to the client carries the
    // store's number above it.
    int32_t id;
    const char* itemId;
    int32_t price; // gold
    // Units in one purchase, and price is for a single unit: the first good costs 10 * 5 = 50
    // gold.
    int32_t count;
    int32_t levelId; // the stage index to pass first; the client opens a good once its current index is above it
};
// The stores' goods: every store type the client names holds these, under its own type; a new role (current
// index 0) may buy them all.
constexpr Good Goods[] = {{1, "item_cailiao_1", 10, 5, -1}, {2, "item_cailiao_2", 30, 2, -1}, {3, "box_a", 50, 1, -1}};

// Midnight (UTC) of the day that holds `ms`. Division in C++ rounds toward zero, so times before
// the epoch are rounded away from it by hand: -1 gives (1 + DayMs - 1) / DayMs = 1 and so -DayMs,
// the start of the day before.
int64_t DayStart(int64_t ms)
{
    return (ms >= 0 ? ms / DayMs : -((-ms + DayMs - 1) / DayMs)) * DayMs;
}

// The last automatic refresh at or before `now` (yesterday's last one before today's first).
int64_t LastRefreshDue(int64_t now)
{
    const int64_t today = DayStart(now);
    int64_t due = today - DayMs + StoreRefreshHours[std::size(StoreRefreshHours) - 1] * HourMs;
    // The last hour that has come wins, so StoreRefreshHours must stay in ascending order. At
    // 11:00 the 9:00 entry replaces yesterday's 21:00 while 12:00 and 21:00 are still ahead; at
    // 8:00 yesterday's 21:00 stands.
    for (const int32_t hour : StoreRefreshHours)
        if (today + hour * HourMs <= now)
            due = today + hour * HourMs;
    return due;
}

// A store not refreshed since its last automatic refresh time puts its goods on sale again.
Result<void> ApplyAutomaticRefresh(Database& db, const PlayerScope& p, const std::string& typeId)
{
    const int64_t now = p.now;
    auto rows = db.Query("SELECT refreshed_ms FROM player_store_refreshes WHERE account_id = ? AND zone = ? AND "
                         "type_id = ?",
                         {p.accountId, p.zone, typeId});
    if (!rows)
        return rows.error();
    // A refresh stamped exactly at the due time counts as done. A store without a row falls
    // through, which gives it its first stamp.
    if (!rows->empty() && SqlInt((*rows)[0][0]) >= LastRefreshDue(now))
        return {};
    // The purchases go before the stamp is written: if the delete fails, the old stamp stays and
    // the next request tries again. The other way round, a failed delete would leave the goods
    // sold until the following refresh hour.
    if (auto cleared = db.Execute("DELETE FROM player_store_buys WHERE account_id = ? AND zone = ? AND type_id = ?",
                                  {p.accountId, p.zone, typeId});
        !cleared)
        return cleared.error();
    return db.Execute(
        "INSERT INTO player_store_refreshes (account_id, zone, type_id, refreshed_ms) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (account_id, zone, type_id) DO UPDATE SET refreshed_ms = excluded.refreshed_ms",
        {p.accountId, p.zone, typeId, now});
}

// The player record for a reply, with the VIP fields filled in. A failure to read the points is
// logged and not returned, so the reply still goes out. Call it after the gold has changed, as it
// takes what `p` holds at that moment.
Ref<ZevPlayerInfo> Record(Database& db, const PlayerScope& p)
{
    auto info = PlayerRecordOf(p);
    // Every reply's record replaces the client's whole one: without it the VIP level would read 0.
    if (auto points = StoredVipPoints(db, p.accountId, p.zone))
        FillVipRecord(*info, *points);
    else
        LogError("devserver: the VIP total cannot be read: " + points.error().message);
    return info;
}

// Null when no good has this id; callers pass on whatever remainder the client's id leaves.
const Good* FindGood(int32_t id)
{
    for (const Good& good : Goods)
        if (good.id == id)
            return &good;
    return nullptr;
}

// Whether a purchase row exists. It does not look at refresh times, so ApplyAutomaticRefresh has
// to run first or a purchase from before the last refresh hour still counts.
Result<bool> Bought(Database& db, const PlayerScope& p, const std::string& typeId, int32_t id)
{
    auto rows = db.Query("SELECT 1 FROM player_store_buys WHERE account_id = ? AND zone = ? AND type_id = ? AND "
                         "good_id = ?",
                         {p.accountId, p.zone, typeId, static_cast<int64_t>(id)});
    if (!rows)
        return rows.error();
    return !rows->empty();
}

// Each store type the player opened has a number; its goods' ids are that number times GoodsPerStore plus the
// good's own, so that a buy names its store.
constexpr int32_t GoodsPerStore = 100;

// Gives the store's number, assigning one the first time the player opens this type. Numbers
// belong to one account and zone and are kept, so an id the client holds still names the same
// store on a later day.
Result<int32_t> StoreNumber(Database& db, const PlayerScope& p, const std::string& typeId)
{
    auto rows = db.Query("SELECT number FROM player_store_views WHERE account_id = ? AND zone = ? AND type_id = ?",
                         {p.accountId, p.zone, typeId});
    if (!rows)
        return rows.error();
    if (!rows->empty())
        return static_cast<int32_t>(SqlInt((*rows)[0][0]));
    auto count =
        db.Query("SELECT COUNT(*) FROM player_store_views WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!count)
        return count.error();
    // Numbers start at 1 and follow the order of opening. Taking the row count works as long as
    // view rows are not deleted; with a gap, the count could give out a number already in use.
    const int64_t number = SqlInt((*count)[0][0]) + 1;
    if (auto kept = db.Execute("INSERT INTO player_store_views (account_id, zone, type_id, number) VALUES (?, ?, ?, ?)",
                               {p.accountId, p.zone, typeId, number});
        !kept)
        return kept.error();
    return static_cast<int32_t>(number);
}

// The reverse of StoreNumber. An empty string, not an error, means that the player has opened no
// store with this number.
Result<std::string> StoreTypeOf(Database& db, const PlayerScope& p, int32_t number)
{
    auto rows = db.Query("SELECT type_id FROM player_store_views WHERE account_id = ? AND zone = ? AND number = ?",
                         {p.accountId, p.zone, static_cast<int64_t>(number)});
    if (!rows)
        return rows.error();
    return rows->empty() ? std::string() : SqlText((*rows)[0][0]);
}

Result<Ref<StoreResp>> StoreOf(Database& db, const PlayerScope& p, const std::string& typeId)
{
    // Comes before the goods are read, so that isBought below reflects a refresh that has just
    // fallen due.
    if (auto refreshed = ApplyAutomaticRefresh(db, p, typeId); !refreshed)
        return refreshed.error();
    auto number = StoreNumber(db, p, typeId);
    if (!number)
        return number.error();
    auto store = MakeRef<StoreResp>();
    store->typeId = Text(typeId);
    store->refreshTypeId = Text(typeId);
    store->refreshMoney = StoreRefreshPrice;
    for (const Good& good : Goods)
    {
        auto bought = Bought(db, p, typeId, good.id);
        if (!bought)
            return bought.error();
        auto item = MakeRef<StoreItem>();
        // For the second store opened, good 3 gets 2 * 100 + 3 = 203; BuyStoreItem splits it again
        // into 203 / 100 = 2 and 203 % 100 = 3.
        item->id = *number * GoodsPerStore + good.id;
        item->typeId = Text(typeId);
        item->itemId = Text(good.itemId);
        item->price = good.price;
        item->count = good.count;
        item->levelId = good.levelId;
        item->isBought = *bought;
        store->items.Add(item);
    }
    return store;
}

ReplyOf<StoreResp> InitStore(StoreReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto store = StoreOf(context.database, *p, request.typeId.str());
    if (!store)
        return ServerFailure(context.name, store.error());
    return ReplyOf(**store);
}

// Trades gold for an early refresh. The automatic schedule is not moved by it: the stamp in
// player_store_refreshes is left to ApplyAutomaticRefresh, so the next refresh hour still clears
// the store.
ReplyOf<StoreRefreshResp> RefreshStore(StoreReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    StoreRefreshResp reply;
    // With too little gold nothing is charged or cleared and success is not set, but the reply
    // still carries the store and the player record.
    if (p->state.gold >= StoreRefreshPrice)
    {
        p->state.gold -= StoreRefreshPrice;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        if (auto cleared = context.database.Execute(
                "DELETE FROM player_store_buys WHERE account_id = ? AND zone = ? AND type_id = ?",
                {p->accountId, p->zone, request.typeId.str()});
            !cleared)
            return ServerFailure(context.name, cleared.error());
        reply.success = true;
    }
    // Read after the purchases were cleared, so that the reply shows the goods on sale again.
    auto store = StoreOf(context.database, *p, request.typeId.str());
    if (!store)
        return ServerFailure(context.name, store.error());
    reply.storeResp = *store;
    reply.playerInfo = Record(context.database, *p);
    return ReplyOf(reply);
}

ReplyOf<StoreBuyItemResp> BuyStoreItem(StoreBuyItemReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    // The client sends just the good's id, so the store's type comes from the number inside it.
    auto type = StoreTypeOf(context.database, *p, request.id / GoodsPerStore);
    if (!type)
        return ServerFailure(context.name, type.error());
    const std::string typeId = *type;
    // A client may buy from a list it loaded before a refresh hour. Without this step, a good
    // bought before that hour would still be refused.
    if (!typeId.empty())
        if (auto refreshed = ApplyAutomaticRefresh(context.database, *p, typeId); !refreshed)
            return ServerFailure(context.name, refreshed.error());
    StoreBuyItemResp reply;
    const Good* good = typeId.empty() ? nullptr : FindGood(request.id % GoodsPerStore);
    // An unknown good counts as bought, which sends it into the refusal below without a query.
    auto bought = good ? Bought(context.database, *p, typeId, good->id) : Result<bool>(true);
    if (!bought)
        return ServerFailure(context.name, bought.error());
    // A purchase is `count` units at the unit `price`, as the client checks and reports it.
    const int32_t cost = good ? good->price * good->count : 0;
    // Status 2 stands for three cases: no such good, already bought since the last refresh, or too
    // little gold. The charge comes after this test, so a refused purchase costs nothing.
    if (!good || *bought || p->state.gold < cost)
    {
        reply.status = 2;
        auto store = StoreOf(context.database, *p, typeId);
        if (!store)
            return ServerFailure(context.name, store.error());
        reply.storeResp = *store;
        return ReplyOf(reply);
    }
    p->state.gold -= cost;
    if (auto saved = p->Save(context); !saved)
        return ServerFailure(context.name, saved.error());
    if (auto kept = context.database.Execute(
            "INSERT INTO player_store_buys (account_id, zone, type_id, good_id) VALUES (?, ?, ?, ?)",
            {p->accountId, p->zone, typeId, static_cast<int64_t>(good->id)});
        !kept)
        return ServerFailure(context.name, kept.error());
    // Units are added to the stack the player already has; a new one is made when the stock holds
    // none of this item.
    auto stack = FindStockItem(context.database, *p, Text(good->itemId));
    if (!stack)
        return ServerFailure(context.name, stack.error());
    Ref<ZevPackageItemInfo> item = *stack ? *stack : MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(good->itemId);
    item->count += good->count;
    if (auto put = PutStockCount(context.database, *p, item); !put)
        return ServerFailure(context.name, put.error());
    reply.status = 0;
    reply.playerInfo = Record(context.database, *p);
    reply.item = item;
    reply.storeItem = MakeRef<StoreItem>();
    // The client's own id goes back, not good->id, because the latter lacks the store's number.
    reply.storeItem->id = request.id;
    reply.storeItem->typeId = Text(typeId);
    reply.storeItem->itemId = Text(good->itemId);
    reply.storeItem->price = good->price;
    reply.storeItem->count = good->count;
    reply.storeItem->levelId = good->levelId;
    reply.storeItem->isBought = true;
    return ReplyOf(reply);
}
} // namespace

void RegisterStoreHandlers(HandlerTable& table)
{
    table.RegisterTyped<StoreReq>(Requests::InitStore, &InitStore);
    table.RegisterTyped<StoreReq>(Requests::RefreshStore, &RefreshStore);
    table.RegisterTyped<StoreBuyItemReq>(Requests::BuyStoreItem, &BuyStoreItem);
}

// The unnamed parameters are not used: the times depend on the clock alone and are the same for
// every player.
Result<void> AddStoreMainData(Database&, int64_t, const std::string&, const PlayerState&, ZevMainPBRespExt& ext,
                              int64_t now)
{
    const int64_t today = DayStart(now);
    ext.storeRefreshItems = List<Ref<StoreRefreshItem>>::New();
    for (const char* type : StoreTypes)
        for (const int32_t hour : StoreRefreshHours)
        {
            auto item = MakeRef<StoreRefreshItem>();
            item->typeId = Text(type);
            // Counted to today's hour even when that has passed: at 10:00 the 9:00 entry is one
            // hour below zero and the 12:00 entry two hours above.
            item->time = today + hour * HourMs - now;
            // A two-digit hour gives five characters and the end mark, so eight bytes are enough.
            char words[8];
            std::snprintf(words, sizeof words, "%02d:00", static_cast<int>(hour));
            item->timeStr = Text(words);
            ext.storeRefreshItems.Add(item);
        }
    return {};
}
} // namespace zev::devserver
