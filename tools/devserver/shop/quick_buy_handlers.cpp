/*
 * Sells power, silver shakes and consumables for gold, and grants a daily gift for a paid order,
 * to the session's player. The handlers load the player's state, take the VIP level from
 * player_vip and the day's counts from player_quick_buys, decide, change the loaded state, write
 * the table concerned and then save the player. A purchase turned down by its rules is still a
 * normal reply with success false, while storage errors become server failures. The main data part
 * publishes the same prices, limits and counts from the same helpers.
 */
#include "devserver/shop/quick_buy_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/shop/vip_rules.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/common.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/shop.h"

#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{

// The price is in gold for one piece. The maximum bounds a single request, not a day: no count of
// these purchases is kept.
struct ConsumeGood
{
    const char* itemId;
    int32_t price;
    int32_t maxCount;
};
constexpr ConsumeGood ConsumeGoods[] = {{"item_xiaohao_saodangling", 4, 50}, {"inherite_stone", 20, 99}};

// The UTC day of a time in ms.
int64_t DayOf(int64_t ms)
{
    // Rounds down for negative times too, where plain division would round towards zero. With -1
    // ms the sum is -DayMs / DayMs = -1, the day before day 0, so the days on both sides of zero
    // stay apart.
    return ms >= 0 ? ms / DayMs : (ms - DayMs + 1) / DayMs;
}

Result<int32_t> VipLevel(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query("SELECT points FROM player_vip WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    // A player without a row has bought nothing yet and counts as 0 points.
    const int64_t points = rows->empty() ? 0 : SqlInt((*rows)[0][0]);
    return VipLevelOf(points);
}

/// Today's purchases of the kind; a count of an earlier day reads 0.
Result<int32_t> Bought(Database& db, int64_t accountId, const std::string& zone, const char* kind, int64_t now)
{
    auto rows = db.Query("SELECT day, count FROM player_quick_buys WHERE account_id = ? AND zone = ? AND kind = ?",
                         {accountId, zone, std::string(kind)});
    if (!rows)
        return rows.error();
    // Nothing clears the counts at midnight. A row of another day is ignored here and stays until
    // the next purchase overwrites it.
    if (rows->empty() || SqlInt((*rows)[0][0]) != DayOf(now))
        return 0;
    return static_cast<int32_t>(SqlInt((*rows)[0][1]));
}

// Stores the new total of the day, not an increment: the row of this account, zone and kind is
// replaced together with its day. Adding to the old count in SQL instead would carry yesterday's
// purchases into today.
Result<void> KeepBought(Database& db, const PlayerScope& p, const char* kind, int32_t count)
{
    return db.Execute("INSERT INTO player_quick_buys (account_id, zone, kind, day, count) VALUES (?, ?, ?, ?, ?) "
                      "ON CONFLICT (account_id, zone, kind) DO UPDATE SET day = excluded.day, count = excluded.count",
                      {p.accountId, p.zone, std::string(kind), DayOf(p.now), static_cast<int64_t>(count)});
}

// Brings a level into the rows 0 to MaxVipRow. Level 12 reads row 10, which allows 13 power
// purchases and 120 shakes; a negative level reads row 0.
int32_t VipRow(int32_t vip)
{
    return vip < 0 ? 0 : (vip > QuickBuyRules::MaxVipRow ? QuickBuyRules::MaxVipRow : vip);
}

// Describes the state after `bought` purchases, so the price is that of the next one: with 2
// bought it is 50 * 3 = 150.
Ref<BuyResp> PowerState(int32_t bought, int32_t vip)
{
    auto s = MakeRef<BuyResp>();
    s->price = QuickBuyRules::PowerFirstPrice * (bought + 1);
    s->num = QuickBuyRules::PowerPerBuy;
    s->buyCount = bought;
    s->totalCount = QuickBuyRules::PowerBuys(VipRow(vip));
    return s;
}

Ref<ZevBuySilver> SilverState(int32_t shaken, int32_t vip)
{
    auto s = MakeRef<ZevBuySilver>();
    s->price = QuickBuyRules::ShakePrice;
    s->num = QuickBuyRules::SilverPerShake;
    s->buyCount = shaken;
    s->totalCount = QuickBuyRules::Shakes(VipRow(vip));
    s->tenOldPrice = QuickBuyRules::TenShakesOldPrice;
    s->tenPrice = QuickBuyRules::TenShakesPrice;
    // The silver of ten shakes before any crit, 20000.
    s->tenNum = 10 * QuickBuyRules::SilverPerShake;
    return s;
}

/// A shake's crit from the player, the day and the shake's number of the day: one in five doubles, one in
/// twenty-five (of those) gives five times.
int32_t Crit(int64_t accountId, int64_t day, int32_t shake)
{
    // The factors are cast to unsigned first because the products are meant to wrap around; in
    // signed arithmetic that overflow would be undefined. Each input has its own multiplier, so
    // swapping the day and the shake number gives another seed.
    uint64_t x = static_cast<uint64_t>(accountId) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(day) * 0xBF58476D1CE4E5B9ull ^
                 static_cast<uint64_t>(shake) * 0x94D049BB133111EBull;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    const uint64_t roll = x % 25;
    // Roll 0 gives 5, rolls 1 to 4 give 2 and the other twenty give 1. The average is (5 + 8 + 20)
    // / 25 = 1.32, or 2640 silver a shake.
    return roll == 0 ? 5 : (roll < 5 ? 2 : 1);
}

// The level is passed in because it is read from player_vip, apart from the player's scope. Call
// this after the state was changed, so that the reply shows the new balance.
Ref<ZevPlayerInfo> Record(const PlayerScope& p, int32_t vip)
{
    Ref<ZevPlayerInfo> info = PlayerRecordOf(p);
    info->VipLevel = vip;
    return info;
}

// The buyer, his VIP level and how many times he bought `kind` today.
struct Buyer
{
    PlayerScope p;
    int32_t vip = 0;
    int32_t bought = 0;
};

// Gathers what a counted purchase needs and returns the first error met. The kind has to be the
// same string that the handler later gives to KeepBought, or the count read here would never rise
// and the daily limit would not hold.
Result<Buyer> LoadBuyer(RequestContext& context, const char* kind)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return p.error();
    auto vip = VipLevel(context.database, p->accountId, p->zone);
    if (!vip)
        return vip.error();
    auto bought = Bought(context.database, p->accountId, p->zone, kind, context.now);
    if (!bought)
        return bought.error();
    return Buyer{std::move(*p), *vip, *bought};
}

ReplyOf<BuyPowerResp> BuyPower(BuyReq&, RequestContext& context)
{
    auto buyer = LoadBuyer(context, "power");
    if (!buyer)
        return ServerFailure(context.name, buyer.error());
    PlayerScope& p = buyer->p;
    const int32_t vip = buyer->vip;
    const int32_t bought = buyer->bought;
    const int32_t price = QuickBuyRules::PowerFirstPrice * (bought + 1);
    // Both the day's limit and the gold must allow it. At VIP 0 that is three purchases for 50,
    // 100 and 150 gold, 300 in total.
    const bool ok = bought < QuickBuyRules::PowerBuys(VipRow(vip)) && p.state.gold >= price;
    int32_t count = bought;
    if (ok)
    {
        p.state.gold -= price;
        p.state.power += QuickBuyRules::PowerPerBuy;
        ++count;
        // The count is stored before the player, and a failure of either write ends the request
        // with an error instead of a success reply.
        if (auto kept = KeepBought(context.database, p, "power", count); !kept)
            return ServerFailure(context.name, kept.error());
        if (auto saved = p.Save(context); !saved)
            return ServerFailure(context.name, saved.error());
    }
    BuyPowerResp reply;
    // Built from the count after the purchase; when the purchase was refused, that is still the
    // old count and the old price.
    reply.resp = PowerState(count, vip);
    reply.resp->success = ok;
    reply.playerInfo = Record(p, vip);
    return ReplyOf(reply);
}

ReplyOf<ZevBuySilverResp> BuySilver(BuyReq& request, RequestContext& context)
{
    auto buyer = LoadBuyer(context, "silver");
    if (!buyer)
        return ServerFailure(context.name, buyer.error());
    PlayerScope& p = buyer->p;
    const int32_t vip = buyer->vip;
    const int32_t shaken = buyer->bought;
    const int32_t shakes = request.count;
    const bool known = shakes == 1 || shakes == 10;
    const int32_t cost = shakes == 10 ? QuickBuyRules::TenShakesPrice : QuickBuyRules::ShakePrice;
    // A batch must fit whole into what is left of the day: at VIP 0 with 15 of 20 shakes used, ten
    // are refused although five remain. For a count other than 1 or 10 the cost above means
    // nothing, since `known` already refuses it.
    const bool ok = known && QuickBuyRules::Shakes(VipRow(vip)) - shaken >= shakes && p.state.gold >= cost;
    ZevBuySilverResp reply;
    int32_t count = shaken;
    if (ok)
    {
        const int64_t day = DayOf(context.now);
        int64_t silver = 0;
        for (int32_t i = 0; i < shakes; ++i)
        {
            auto result = MakeRef<ZevBuySilverResult>();
            // The shake's number in the day counts from 0 and runs on across requests. After 3
            // shakes a batch of ten uses numbers 3 to 12, so ten at once and ten single shakes
            // draw the same multiples. The count must therefore not rise until the loop is done.
            result->multiple = Crit(p.accountId, day, count + i);
            result->addSilver = QuickBuyRules::SilverPerShake * result->multiple;
            // The gold paid per shake: 90 / 10 = 9 in a batch, 10 for a single one.
            result->gold = cost / shakes;
            silver += result->addSilver;
            reply.results.Add(result);
        }
        count += shakes;
        p.state.gold -= cost;
        p.state.silver += silver;
        // A batch has no single multiple, so it answers 1 here and the shakes' own values stand in
        // the results.
        reply.multiple = shakes == 1 ? reply.results[0]->multiple : 1;
        reply.addSilver = static_cast<int32_t>(silver);
        if (auto kept = KeepBought(context.database, p, "silver", count); !kept)
            return ServerFailure(context.name, kept.error());
        if (auto saved = p.Save(context); !saved)
            return ServerFailure(context.name, saved.error());
    }
    reply.resp = SilverState(count, vip);
    reply.resp->success = ok;
    reply.playerInfo = Record(p, vip);
    return ReplyOf(reply);
}

ReplyOf<BuyConsumeGoodResp> BuyConsumeGood(BuyConsumeGoodReq& request, RequestContext& context)
{
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto vip = VipLevel(context.database, p->accountId, p->zone);
    if (!vip)
        return ServerFailure(context.name, vip.error());
    // Stays null for an item that is not sold, so later uses have to test it first.
    const ConsumeGood* good = nullptr;
    for (const ConsumeGood& g : ConsumeGoods)
        if (request.itemName == g.itemId)
            good = &g;
    BuyConsumeGoodResp reply;
    // Computed in 64 bits because the requested count has not been checked yet and a huge one
    // would overflow 32 bits. Once it is within the maximum, the cost is at most 20 * 99 = 1980,
    // so the narrowing below loses nothing.
    const int64_t cost = good ? static_cast<int64_t>(good->price) * request.count : 0;
    reply.success = good && request.count >= 1 && request.count <= good->maxCount && p->state.gold >= cost;
    // Read for a refused purchase as well, because the reply shows the held stack either way.
    auto held = FindStockItem(context.database, *p, request.itemName);
    if (!held)
        return ServerFailure(context.name, held.error());
    Ref<ZevPackageItemInfo> item = *held;
    if (reply.success)
    {
        // A null item means the player holds none, so the purchase starts a new stack.
        if (!item)
        {
            item = MakeRef<ZevPackageItemInfo>();
            item->itemId = request.itemName;
        }
        // The item carries the new total of the stack, which is both stored and answered, not just
        // the amount bought.
        item->count += request.count;
        p->state.gold -= static_cast<int32_t>(cost);
        if (auto put = PutStockCount(context.database, *p, item); !put)
            return ServerFailure(context.name, put.error());
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
    }
    reply.playerInfo = Record(*p, *vip);
    if (!item)
    {
        // The field is required: an unsold item the player holds none of answers its empty stack.
        item = MakeRef<ZevPackageItemInfo>();
        item->itemId = request.itemName;
    }
    reply.item = item;
    return ReplyOf(reply);
}

/// Whether today's gift was granted already.
Result<bool> GrantedToday(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT COUNT(*) FROM player_buy_gifts WHERE account_id = ? AND zone = ? AND day = ?",
                         {p.accountId, p.zone, DayOf(p.now)});
    if (!rows)
        return rows.error();
    // COUNT(*) answers one row even when nothing matches, so the first cell can be read without
    // testing for empty.
    return SqlInt((*rows)[0][0]) > 0;
}

// Describes the gift for the client: the id, price and gold come from the recharge product, 6 and
// 60, and the two rewards from the rule constants. It only describes; the grant itself is made in
// CheckBuyGift.
Ref<ZevBuyGiftShowItem> ShownGift()
{
    auto gift = MakeRef<ZevBuyGiftShowItem>();
    for (const PayProduct& product : PayProducts)
        if (product.id == QuickBuyRules::GiftProductId)
        {
            gift->id = product.id;
            gift->itemId = Text(product.itemId);
            gift->price = static_cast<int32_t>(product.price);
            gift->point = product.gold;
        }
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(QuickBuyRules::GiftRewardItem);
    item->count = QuickBuyRules::GiftRewardCount;
    gift->items.Add(item);
    auto silver = MakeRef<ZevRewardItem>();
    silver->itemName = Text("silver");
    silver->count = QuickBuyRules::GiftRewardSilver;
    gift->items.Add(silver);
    return gift;
}

ReplyOf<ZevCheckBuyGiftResp> CheckBuyGift(ServerAccept&, RequestContext& context)
{
    // The session's player, whatever the request names: a gift is never granted to another player.
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    Database& db = context.database;
    auto vip = VipLevel(db, p->accountId, p->zone);
    if (!vip)
        return ServerFailure(context.name, vip.error());
    // An order earns the gift only when it is paid, its gold was credited by an order check, and
    // its serial is not among the granted ones. Ordering by rowid takes the earliest stored order
    // first.
    auto paid =
        db.Query("SELECT serial FROM player_orders WHERE account_id = ? AND zone = ? AND product_id = ? AND "
                 "paid = 1 AND credited = 1 AND serial NOT IN (SELECT serial FROM player_buy_gifts WHERE "
                 "account_id = ? AND zone = ?) ORDER BY rowid",
                 {p->accountId, p->zone, static_cast<int64_t>(QuickBuyRules::GiftProductId), p->accountId, p->zone});
    if (!paid)
        return ServerFailure(context.name, paid.error());
    ZevCheckBuyGiftResp reply;
    reply.buyGiftResp = MakeRef<ZevBuyGiftResp>();
    if (!paid->empty())
    {
        // One paid order is one grant; a second paid order waits for the next ask.
        const std::string serial = SqlText((*paid)[0][0]);
        auto held = FindStockItem(db, *p, Text(QuickBuyRules::GiftRewardItem));
        if (!held)
            return ServerFailure(context.name, held.error());
        Ref<ZevPackageItemInfo> item = *held;
        if (!item)
        {
            item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(QuickBuyRules::GiftRewardItem);
        }
        item->count += QuickBuyRules::GiftRewardCount;
        // The silver lives in the player's state and is stored by the Save below, while the item
        // goes to the stock on its own.
        p->state.silver += QuickBuyRules::GiftRewardSilver;
        if (auto put = PutStockCount(db, *p, item); !put)
            return ServerFailure(context.name, put.error());
        // This row does two jobs: its serial keeps the order from being granted again, and its
        // day, that of the grant and not of the order, withdraws today's offer.
        if (auto kept = db.Execute("INSERT INTO player_buy_gifts (account_id, zone, serial, day) VALUES (?, ?, ?, ?)",
                                   {p->accountId, p->zone, serial, DayOf(p->now)});
            !kept)
            return ServerFailure(context.name, kept.error());
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        reply.hasRewardItem = true;
        reply.buyGiftResp->items.Add(item);
        // The items list holds the whole stack after the grant, whereas the reward items list what
        // was just gained.
        reply.buyGiftResp->rewardItems = ShownGift()->items;
    }
    reply.buyGiftResp->playerInfo = Record(*p, *vip);
    // Asked after the grant, so the reply that hands over the gift already stops offering it.
    auto granted = GrantedToday(db, *p);
    if (!granted)
        return ServerFailure(context.name, granted.error());
    reply.hasShowItem = !*granted;
    // With no offer the field still gets an empty record instead of null.
    reply.showItem = reply.hasShowItem ? ShownGift() : MakeRef<ZevBuyGiftShowItem>();
    return ReplyOf(reply);
}

// Only answers whether the gift may be bought today and changes nothing. The purchase itself runs
// through an order, and CheckBuyGift grants the gift once that order is credited.
ReplyOf<ServerAccept> DoBuyGift(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto granted = GrantedToday(context.database, *p);
    if (!granted)
        return ServerFailure(context.name, granted.error());
    if (*granted)
        return HandlerReply::Error(ServerCode::unkownError, "no gift on offer today");
    return ReplyOf(ServerAccept{});
}
} // namespace

void RegisterQuickBuyHandlers(HandlerTable& table)
{
    table.RegisterTyped(Requests::BuyPower, &BuyPower);
    table.RegisterTyped(Requests::BuySilver, &BuySilver);
    table.RegisterTyped(Requests::BuyConsumeGood, &BuyConsumeGood);
    table.RegisterTyped(Requests::CheckBuyGift, &CheckBuyGift);
    table.RegisterTyped(Requests::DoBuyGift, &DoBuyGift);
}

Result<void> AddQuickBuyMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                 ZevMainPBRespExt& ext, int64_t now)
{
    // Another part may have filled the rule record already; replacing it would lose that part's
    // fields.
    if (!ext.sysInfo)
        ext.sysInfo = MakeRef<ZevSysInfo>();
    ZevSysInfo& rules = *ext.sysInfo;
    // The campaign's part fills other counts of the same rows: each VIP level keeps one row.
    if (!rules.buyCountList)
        rules.buyCountList = List<Ref<ZevBuyCount>>::New();
    // Level 0 and MaxVipRow are both included, which makes 11 rows.
    for (int32_t vip = 0; vip <= QuickBuyRules::MaxVipRow; ++vip)
    {
        Ref<ZevBuyCount> row;
        for (const auto& r : rules.buyCountList)
            if (r && r->vip == vip)
                row = r;
        if (!row)
        {
            row = MakeRef<ZevBuyCount>();
            row->vip = vip;
            rules.buyCountList.Add(row);
        }
        // Only these two counts are written, so the other fields of a shared row survive. Row 0
        // gets 3 and 20, row 10 gets 13 and 120.
        row->pveCount = QuickBuyRules::PowerBuys(vip);
        row->silverCount = QuickBuyRules::Shakes(vip);
    }
    // Unlike the VIP rows this list is replaced, so filling the same record twice does not double
    // the goods.
    rules.consumeGoodInfos = List<Ref<BuyConsumeGoodInfo>>::New();
    for (const ConsumeGood& good : ConsumeGoods)
    {
        auto info = MakeRef<BuyConsumeGoodInfo>();
        info->itemId = Text(good.itemId);
        info->itemPrice = good.price;
        info->itemMaxBuyCount = good.maxCount;
        rules.consumeGoodInfos.Add(info);
    }
    rules.cashcowLevel = 1;
    rules.cashcowLevelId = 0;
    // The rules above are filled before the first read that can fail, so after an error the record
    // holds them but not the day's states.
    auto vip = VipLevel(database, accountId, zone);
    if (!vip)
        return vip.error();
    // The kinds must match the strings the purchase handlers store under, or the states would show
    // 0.
    auto power = Bought(database, accountId, zone, "power", now);
    if (!power)
        return power.error();
    auto silver = Bought(database, accountId, zone, "silver", now);
    if (!silver)
        return silver.error();
    ext.buyPower = PowerState(*power, *vip);
    ext.buySilver = SilverState(*silver, *vip);
    return {};
}
} // namespace zev::devserver
