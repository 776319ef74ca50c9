/*
 * Answers the requests that sell and use stock items and that make or break up horses. Each
 * handler loads the player, reads the stack, souls or horses concerned, and returns an ordinary
 * reply marked as unsuccessful when the request does not fit what is held. Otherwise it writes the
 * change and reports the new state. Stacks go through FindItem and PutCount, silver through
 * SaveSilver, while horses and their souls are rows changed by direct SQL. Database errors become
 * server failures.
 */
#include "devserver/city/inventory_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/horses.h"
#include "protocol/requests/inventory.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// The stock rules.
constexpr int32_t BoxSilver = 100;    // silver in each "box_" item without reward choices
// A five-star horse yields 50.
constexpr int32_t FodderPerStar = 10; // "fodder_exp" per star of a decomposed horse

using Player = PlayerScope;

Ref<ZevPlayerInfo> PlayerRecord(const Player& player)
{
    return PlayerRecordOf(player);
}

Result<Ref<ZevPackageItemInfo>> FindItem(Database& db, const Player& p, const Text& itemId)
{
    return FindStockItem(db, p, itemId);
}

Result<void> PutCount(Database& db, const Player& p, const Ref<ZevPackageItemInfo>& item)
{
    return PutStockCount(db, p, item);
}

// Adds silver to the loaded state and stores that whole state, so the record built from the player
// afterwards shows the new amount.
Result<void> SaveSilver(Database& db, Player& p, int64_t add)
{
    const int64_t top = std::numeric_limits<int64_t>::max();
    // Compares with the room left instead of adding first, since signed overflow is undefined; a
    // sum beyond the 64-bit maximum stays at that maximum. This holds for a stored amount that is
    // not negative.
    p.state.silver = add > top - p.state.silver ? top : p.state.silver + add;
    return PlayerStore(db).Save(p.accountId, p.zone, p.state);
}

// Adds `count` of a stock item (a reward chosen from a box), creating its stack as a material.
Result<Ref<ZevPackageItemInfo>> AddItem(Database& db, const Player& p, const Text& itemId, int32_t count)
{
    auto found = FindItem(db, p, itemId);
    if (!found)
        return found.error();
    Ref<ZevPackageItemInfo> item = *found;
    // Only a new stack gets an id and a type here; an existing one keeps its own.
    if (!item)
    {
        item = MakeRef<ZevPackageItemInfo>();
        item->itemId = itemId;
        item->itemType = 4;
    }
    // The sum is made in 64 bits and capped before narrowing, so a full stack stays at the 32-bit
    // maximum instead of turning negative.
    item->count =
        static_cast<int32_t>(std::min<int64_t>(int64_t{item->count} + count, std::numeric_limits<int32_t>::max()));
    if (auto put = PutCount(db, p, item); !put)
        return put.error();
    return item;
}

Result<std::vector<Ref<ZevHorseBase>>> Horses(Database& db, const Player& p)
{
    return StockHorses(db, p);
}

Ref<ZevFodder> FodderOf(const ZevHorseBase& horse)
{
    auto fodder = MakeRef<ZevFodder>();
    fodder->fodderName = Text("fodder_exp");
    fodder->star = horse.star;
    fodder->count = horse.star * FodderPerStar;
    return fodder;
}

// Searches the player's own horses, so an id belonging to someone else is simply not found. That
// gives an empty reference, which callers must tell apart from the error of a failed query.
Result<Ref<ZevHorseBase>> FindHorse(Database& db, const Player& p, int32_t horseId)
{
    auto horses = Horses(db, p);
    if (!horses)
        return horses.error();
    for (const auto& horse : *horses)
        if (horse->horseId == horseId)
            return horse;
    return Ref<ZevHorseBase>();
}

// Account and zone are part of the condition, which confines the delete to this player's horses.
// An id that matches no row deletes nothing and is not an error.
Result<void> RemoveHorse(Database& db, const Player& p, int32_t horseId)
{
    return db.Execute("DELETE FROM player_horses WHERE account_id = ? AND zone = ? AND horse_id = ?",
                      {p.accountId, p.zone, int64_t{horseId}});
}

ReplyOf<ZevPackageResp> Sell(ZevPackageSellItem& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto found = FindItem(context.database, *player, req.itemId);
    if (!found)
        return ServerFailure(context.name, found.error());
    ZevPackageResp reply;
    const Ref<ZevPackageItemInfo> item = *found;
    // One test covers a missing item, a count below 1, more than the stack holds and the one item
    // that may not be sold. The lower bound matters: a negative count would enlarge the stack and
    // take silver away.
    if (!item || req.sellCount < 1 || req.sellCount > item->count || req.itemId == "inherite_stone")
        return ReplyOf(reply); // success false: nothing sold
    item->count -= req.sellCount;
    if (auto done = PutCount(context.database, *player, item); !done)
        return ServerFailure(context.name, done.error());
    // The price is widened before multiplying, so a high price times a large count does not
    // overflow 32 bits.
    if (auto done = SaveSilver(context.database, *player, int64_t{item->price} * req.sellCount); !done)
        return ServerFailure(context.name, done.error());
    reply.success = true;
    reply.items.Add(item);
    reply.playerInfo = PlayerRecord(*player);
    return ReplyOf(reply);
}

// Sells whole stacks. Unlike Sell, an id that is missing or may not be sold is skipped and the
// others still go through; success means that at least one stack was sold.
ReplyOf<ZevPackageResp> SellAll(ZevPackageSellItems& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    ZevPackageResp reply;
    int64_t income = 0;
    for (const Text& id : req.itemIds)
    {
        auto found = FindItem(context.database, *player, id);
        if (!found)
            return ServerFailure(context.name, found.error());
        const Ref<ZevPackageItemInfo> item = *found;
        if (!item || id == "inherite_stone")
            continue;
        // The income must be taken before the count is cleared on the next line, or every stack
        // would sell for nothing.
        income += int64_t{item->price} * item->count;
        item->count = 0;
        if (auto done = PutCount(context.database, *player, item); !done)
            return ServerFailure(context.name, done.error());
        reply.items.Add(item);
    }
    // Silver is stored once for the whole list, after the loop. With nothing sold this adds 0.
    if (auto done = SaveSilver(context.database, *player, income); !done)
        return ServerFailure(context.name, done.error());
    reply.success = reply.items.Count() > 0;
    reply.playerInfo = PlayerRecord(*player);
    return ReplyOf(reply);
}

// What a use gives depends on the item, tested in this order: a box with reward choices, the
// talent box, then any other id starting with "box_". An item that fits none of them is spent
// without a reward.
ReplyOf<ZevPackageResp> Use(ZevPackageUseItem& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto found = FindItem(context.database, *player, req.itemId);
    if (!found)
        return ServerFailure(context.name, found.error());
    ZevPackageResp reply;
    const Ref<ZevPackageItemInfo> item = *found;
    // The requested count applies to batch use only; a single use ignores it and counts as 1.
    const int32_t uses = req.isBatchUse ? req.useCount : 1;
    if (!item || uses < 1 || uses > item->count)
        return ReplyOf(reply);
    // Reward choices win over the name, so a "box_" item that has them gives the chosen reward and
    // no silver.
    if (item->rewardItems.Count() > 0)
    {
        const auto chosen = std::find_if(item->rewardItems.begin(), item->rewardItems.end(),
                                         [&](const Ref<ZevRewardItem>& r) { return r->itemName == req.rewardName; });
        // The return comes before anything is written, so an unmatched choice costs the player
        // nothing.
        if (chosen == item->rewardItems.end())
            return ReplyOf(reply); // a choose-reward box needs one of its rewards
        auto added = AddItem(context.database, *player, req.rewardName, (*chosen)->count * uses);
        if (!added)
            return ServerFailure(context.name, added.error());
        // The reply gets two views of the reward: the stack with its new total here, and the
        // amount just given below. A reward of 2 used three times onto a stack of 10 shows 16 and
        // 6.
        reply.items.Add(*added);
        auto given = MakeRef<ZevRewardItem>();
        given->itemName = req.rewardName;
        given->count = (*chosen)->count * uses;
        reply.rewardItems.Add(given);
    }
    else if (item->itemId == TalentBoxId)
    {
        // Only shown here: "sureGiftHorse" spends the box when the player takes the horse.
        reply.success = true;
        reply.horseTalentCustom = stable::CustomBoxHorse();
        reply.playerInfo = PlayerRecord(*player);
        return ReplyOf(reply);
    }
    else if (item->itemId.view().starts_with("box_"))
    {
        // Three boxes used together give 3 * 100 = 300 silver.
        const int64_t silver = int64_t{BoxSilver} * uses;
        if (auto done = SaveSilver(context.database, *player, silver); !done)
            return ServerFailure(context.name, done.error());
        auto given = MakeRef<ZevRewardItem>();
        given->itemName = Text("money_silver");
        given->count = static_cast<int32_t>(silver);
        reply.rewardItems.Add(given);
    }
    // Reached by every successful use except the talent box, which has already returned. The box
    // is taken after its reward is stored.
    item->count -= uses;
    if (auto done = PutCount(context.database, *player, item); !done)
        return ServerFailure(context.name, done.error());
    reply.success = true;
    reply.items.Add(item);
    reply.playerInfo = PlayerRecord(*player);
    return ReplyOf(reply);
}

// Turns collected souls into a horse: checks the price, takes it, inserts the horse, then reads it
// back so the reply shows the row as stored.
ReplyOf<ZevHorseCompoundResp> Compound(ZevHorseCompoundReq& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    Database& db = context.database;
    auto rows = db.Query("SELECT count, need_count FROM player_horse_souls WHERE account_id = ? AND zone = ? AND "
                         "horse_name = ?",
                         {player->accountId, player->zone, req.horseName.str()});
    if (!rows)
        return ServerFailure(context.name, rows.error());
    ZevHorseCompoundResp reply;
    // Failure is the starting answer, so the early returns below need not set it.
    reply.status = 1;
    if (rows->empty())
        return ReplyOf(reply);
    const int64_t count = SqlInt((*rows)[0][0]);
    const int64_t need = SqlInt((*rows)[0][1]);
    // A need of zero or less is refused, since it would give a horse for nothing or even add
    // souls. With 30 held and 20 needed, 10 remain.
    if (need <= 0 || count < need)
        return ReplyOf(reply);
    if (auto done = db.Execute("UPDATE player_horse_souls SET count = ? WHERE account_id = ? AND zone = ? AND "
                               "horse_name = ?",
                               {count - need, player->accountId, player->zone, req.horseName.str()});
        !done)
        return ServerFailure(context.name, done.error());
    // The new horse has five stars, level 1, no experience and is not awake, which is just the
    // untouched state DecomposeBatch accepts.
    if (auto done =
            db.Execute("INSERT INTO player_horses (account_id, zone, horse_name, star, level, cur_exp, is_awake) "
                       "VALUES (?, ?, ?, 5, 1, 0, 0)",
                       {player->accountId, player->zone, req.horseName.str()});
        !done)
        return ServerFailure(context.name, done.error());
    // The id comes from the insert just above, so no other insert may be placed between the two.
    auto horse = FindHorse(db, *player, static_cast<int32_t>(db.LastInsertId()));
    if (!horse)
        return ServerFailure(context.name, horse.error());
    reply.status = 0;
    reply.horse = *horse;
    reply.horseSoul = MakeRef<ZevHorseSoul>();
    reply.horseSoul->horseName = req.horseName;
    reply.horseSoul->count = static_cast<int32_t>(count - need);
    reply.horseSoul->needCount = static_cast<int32_t>(need);
    return ReplyOf(reply);
}

// Preview and real request share this path, so the fodder shown beforehand matches what the real
// one reports; deleting the horse is the only difference. An unknown horse gives status 1.
ReplyOf<ZevHorseDecomposeResp> Decompose(ZevHorseDecomposeReq& req, RequestContext& context, bool preview)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto horse = FindHorse(context.database, *player, req.horseId);
    if (!horse)
        return ServerFailure(context.name, horse.error());
    ZevHorseDecomposeResp reply;
    reply.status = 1;
    if (!*horse)
        return ReplyOf(reply);
    reply.status = 0;
    reply.addFodders = List<Ref<ZevFodder>>::New();
    reply.addFodders.Add(FodderOf(**horse));
    if (!preview)
        if (auto done = RemoveHorse(context.database, *player, req.horseId); !done)
            return ServerFailure(context.name, done.error());
    return ReplyOf(reply);
}

// Breaks up the untouched horses whose star is among those requested. The list is loaded in full
// first, so deleting rows does not disturb the loop.
ReplyOf<ZevBatchHorseDecomposeResp> DecomposeBatch(ZevBatchHorseDecomposeReq& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto horses = Horses(context.database, *player);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevBatchHorseDecomposeResp reply;
    for (const auto& horse : *horses)
    {
        // `horseType` is compared with the star; an empty selection matches no horse.
        const bool ticked = std::find(req.horseType.begin(), req.horseType.end(), horse->star) != req.horseType.end();
        // A horse that is awake, has risen in level or has gained any experience is kept even when
        // its star is ticked.
        if (!ticked || horse->isAwake || horse->level != 1 || horse->curExp != 0)
            continue;
        if (auto done = RemoveHorse(context.database, *player, horse->horseId); !done)
            return ServerFailure(context.name, done.error());
        // Both lists grow together, so the fodder at a position belongs to the horse id at the
        // same position.
        reply.addFodders.Add(FodderOf(*horse));
        reply.horseId.Add(horse->horseId);
    }
    // No horse matching is reported as status 1, the same value Decompose gives for an unknown
    // horse.
    reply.status = reply.horseId.Count() > 0 ? 0 : 1;
    return ReplyOf(reply);
}
} // namespace

void RegisterInventoryHandlers(HandlerTable& table)
{
    table.RegisterTyped(Requests::SellItem, &Sell);
    table.RegisterTyped(Requests::SellItems, &SellAll);
    table.RegisterTyped(Requests::UseItem, &Use);
    table.RegisterTyped<ZevHorseCompoundReq>(Requests::HorseCompound, &Compound);
    // The two decompose requests differ only in the flag: the reward request passes true and
    // leaves the horse in place.
    table.RegisterTyped<ZevHorseDecomposeReq>(Requests::HorseDecomposeReward,
                                              [](ZevHorseDecomposeReq& req, RequestContext& c) -> ReplyOf<ZevHorseDecomposeResp>
                                              { return Decompose(req, c, true); });
    table.RegisterTyped<ZevHorseDecomposeReq>(Requests::HorseDecompose, [](ZevHorseDecomposeReq& req, RequestContext& c) -> ReplyOf<ZevHorseDecomposeResp>
                                              { return Decompose(req, c, false); });
    table.RegisterTyped<ZevBatchHorseDecomposeReq>(Requests::HorseDecomposeBatch, &DecomposeBatch);
}
} // namespace zev::devserver
