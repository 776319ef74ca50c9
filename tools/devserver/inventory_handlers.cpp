/*
 * Answers stock requests against the database: selling and using items, building horses from
 * pieces, breaking horses up for fodder, plus two fixed replies that need no player. The stock
 * handlers begin with LoadStockPlayer, which resolves account and zone, loads the player state and
 * fills a new player's stock, so later queries can rely on the tables existing. Item handlers then
 * read a stack with FindItem, change its count in memory and write it back with PutCount, while
 * silver moves through SaveSilver. Database errors travel up as Result values and become one
 * generic reply in Failure. A request that merely breaks a rule gets a normal reply with success
 * false or status 1.
 */
#include "devserver/inventory_handlers.h"

#include "devserver/database.h"
#include "devserver/handler_table.h"
#include "devserver/player_store.h"
#include "devserver/session_table.h"
#include "devserver/wire.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// The stock beside the player state: stacks, horses and horse pieces per account and zone.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS player_items (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, item_id TEXT NOT NULL,
    item_type INTEGER NOT NULL, count INTEGER NOT NULL, price INTEGER NOT NULL,
    PRIMARY KEY (account_id, zone, item_id));
CREATE TABLE IF NOT EXISTS player_horses (
    horse_id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, zone TEXT NOT NULL,
    horse_name TEXT NOT NULL, star INTEGER NOT NULL, level INTEGER NOT NULL, cur_exp INTEGER NOT NULL,
    is_awake INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS player_horse_souls (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, horse_name TEXT NOT NULL,
    count INTEGER NOT NULL, need_count INTEGER NOT NULL, PRIMARY KEY (account_id, zone, horse_name));
CREATE TABLE IF NOT EXISTS player_stock_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
)";

// The stock rules.
constexpr int32_t BoxSilver = 100;    // silver in each "box_" item without reward choices
constexpr int32_t FodderPerStar = 10; // "fodder_exp" per star of a decomposed horse
// FindItem attaches reward choices to this id, and those choices send Use into its choose-reward
// branch before the "box_" prefix is looked at.
constexpr const char* ChooseBoxId = "box_choose_1";
// This id also starts with "box_", so Use has to compare against it before the prefix test, or the
// box would pay silver instead.
constexpr const char* TalentBoxId = "box_horse_talent_1";
constexpr const char* TalentHorse = "horse_chitu";

// One stack of the starting stock; Seed copies the fields into player_items in the table's column
// order.
struct StartItem
{
    const char* id;
    int32_t type;
    int32_t count;
    // Silver paid per unit when sold. A price of 0 still lets the stack be sold, for nothing.
    int32_t price;
};
// Edits here reach accounts and zones that have not been seeded yet; Seed skips those that already
// carry the marker row.
constexpr StartItem StartItems[] = {
    {"box_silver_1", 0, 3, 10},    {ChooseBoxId, 0, 2, 10}, {"item_tili_1", 2, 5, 20},
    {"item_cailiao_1", 4, 20, 50}, {TalentBoxId, 10, 1, 0}, {"inherite_stone", 1, 2, 0},
};
// Each entry is offered as a choice of one unit. An id listed here becomes a stack through AddItem
// when it is picked.
const char* const ChooseRewards[] = {"item_tili_1", "item_cailiao_1"};

// The account, zone and state for one request. The stock itself is not cached here: items and
// horses are read from the database when needed, and the account and zone scope those queries.
struct Player
{
    int64_t accountId = 0;
    std::string zone;
    // SaveSilver changes this copy and stores it whole, so replies built afterwards show the new
    // balance.
    PlayerState state;
};

// The detailed error goes to the log under the request's name, while the client receives a fixed
// text without database details.
HandlerReply Failure(std::string_view name, const Error& error)
{
    LogError("devserver: " + std::string(name) + ": " + error.message);
    return HandlerReply::Error(ServerCode::unkownError, "the stock cannot be read");
}

// The marker row in player_stock_seeded decides whether stock is handed out, not the presence of
// items. A player who has sold everything is therefore not stocked again.
Result<void> Seed(Database& db, int64_t accountId, const std::string& zone)
{
    // Runs on every stock request. IF NOT EXISTS turns the repeats into no-ops, and the tables
    // must exist before the marker query below.
    if (auto made = db.ExecuteScript(Schema); !made)
        return made.error();
    auto seeded = db.Query("SELECT 1 FROM player_stock_seeded WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!seeded)
        return seeded.error();
    if (!seeded->empty())
        return {};
    // The INSERT names no columns, so its values must follow the column order in Schema. PutCount
    // depends on the same order.
    for (const StartItem& item : StartItems)
        if (auto put = db.Execute(
                "INSERT INTO player_items VALUES (?, ?, ?, ?, ?, ?)",
                {accountId, zone, std::string(item.id), int64_t{item.type}, int64_t{item.count}, int64_t{item.price}});
            !put)
            return put.error();
    // Horses are single rows rather than stacks, so the two green horses are two inserts that
    // receive different horse_id values.
    for (const auto& [name, star] :
         {std::pair{"horse_green", 2}, std::pair{"horse_green", 2}, std::pair{"horse_blue", 3}})
        if (auto put = db.Execute("INSERT INTO player_horses (account_id, zone, horse_name, star, level, cur_exp, "
                                  "is_awake) VALUES (?, ?, ?, ?, 1, 0, 0)",
                                  {accountId, zone, std::string(name), int64_t{star}});
            !put)
            return put.error();
    // Five pieces with five needed allow exactly one Compound, which leaves 5 - 5 = 0.
    if (auto put = db.Execute("INSERT INTO player_horse_souls VALUES (?, ?, 'horse_red', 5, 5)", {accountId, zone});
        !put)
        return put.error();
    return db.Execute("INSERT INTO player_stock_seeded VALUES (?, ?)", {accountId, zone});
}

// The order matters: the zone is needed to load the state, and both account and zone are needed to
// seed. The first failing step ends the load and its error is returned.
Result<Player> LoadStockPlayer(RequestContext& context)
{
    PlayerStore players(context.database);
    Player player;
    // A session without an account falls back to account id 0.
    player.accountId = context.session.accountId.value_or(0);
    auto zone = players.CurrentZone(player.accountId);
    if (!zone)
        return zone.error();
    player.zone = *zone;
    auto state = players.Load(player.accountId, player.zone);
    if (!state)
        return state.error();
    player.state = std::move(*state);
    if (auto seeded = Seed(context.database, player.accountId, player.zone); !seeded)
        return seeded.error();
    return player;
}

// Copies the balance as it stands in memory, so handlers call this after SaveSilver to send the
// updated amount.
Ref<ZevPlayerInfo> PlayerRecord(const Player& player)
{
    auto info = MakeRef<ZevPlayerInfo>();
    info->playerId = Text(std::to_string(player.accountId));
    info->nickName = Text(player.state.nickName);
    info->Level = player.state.level;
    info->gold = player.state.gold;
    info->silver = player.state.silver;
    return info;
}

// Has three outcomes: an error when the query fails, a null Ref when the player has no such stack,
// and otherwise the item. Callers must check for both the error and the null.
Result<Ref<ZevPackageItemInfo>> FindItem(Database& db, const Player& p, const Text& itemId)
{
    auto rows = db.Query("SELECT item_type, count, price FROM player_items WHERE account_id = ? AND zone = ? AND "
                         "item_id = ?",
                         {p.accountId, p.zone, itemId.str()});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return Ref<ZevPackageItemInfo>();
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = itemId;
    // The indexes follow the SELECT list: type, count, price.
    item->itemType = static_cast<int32_t>(SqlInt((*rows)[0][0]));
    item->count = static_cast<int32_t>(SqlInt((*rows)[0][1]));
    item->price = static_cast<int32_t>(SqlInt((*rows)[0][2]));
    // The choices are not stored. They are rebuilt on each read, and a non-empty rewardItems list
    // is how Use recognizes this box.
    if (item->itemId == ChooseBoxId)
        for (const char* reward : ChooseRewards)
        {
            auto choice = MakeRef<ZevRewardItem>();
            choice->itemName = Text(reward);
            choice->count = 1;
            item->rewardItems.Add(choice);
        }
    return item;
}

// Writes the stack's new count (a count of 0 removes it); the reply carries the stack with its count.
Result<void> PutCount(Database& db, const Player& p, const Ref<ZevPackageItemInfo>& item)
{
    if (item->count <= 0)
        return db.Execute("DELETE FROM player_items WHERE account_id = ? AND zone = ? AND item_id = ?",
                          {p.accountId, p.zone, item->itemId.str()});
    // An existing stack has only its count replaced; the stored type and price stay as they were,
    // whatever the item record carries.
    return db.Execute(
        "INSERT INTO player_items VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, item_id) "
        "DO UPDATE SET count = excluded.count",
        {p.accountId, p.zone, item->itemId.str(), int64_t{item->itemType}, int64_t{item->count}, int64_t{item->price}});
}

// Adds to the balance with a cap instead of overflowing, then saves the whole player state. The
// player is taken by reference so that the caller sees the new balance.
Result<void> SaveSilver(Database& db, Player& p, int64_t add)
{
    const int64_t top = std::numeric_limits<int64_t>::max();
    // Comparing against the room left avoids computing a sum that could overflow; this presumes a
    // balance of at least 0. With a balance of top - 5, adding 10 exceeds the room of 5 and gives
    // top, while adding 3 gives top - 2.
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
    if (!item)
    {
        item = MakeRef<ZevPackageItemInfo>();
        item->itemId = itemId;
        item->itemType = 4;
    }
    // The sum is made in 64 bits and capped at the 32-bit maximum, so a nearly full stack stays
    // full rather than wrapping to a negative count, which PutCount would treat as a deletion.
    item->count =
        static_cast<int32_t>(std::min<int64_t>(int64_t{item->count} + count, std::numeric_limits<int32_t>::max()));
    if (auto put = PutCount(db, p, item); !put)
        return put.error();
    return item;
}

// Returns the horses of this account and zone in id order, oldest first. No horses gives an empty
// vector, not an error.
Result<std::vector<Ref<ZevHorseBase>>> Horses(Database& db, const Player& p)
{
    auto rows = db.Query("SELECT horse_id, horse_name, star, level, cur_exp, is_awake FROM player_horses WHERE "
                         "account_id = ? AND zone = ? ORDER BY horse_id",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    std::vector<Ref<ZevHorseBase>> horses;
    for (const SqlRow& row : *rows)
    {
        auto horse = MakeRef<ZevHorseBase>();
        horse->horseId = static_cast<int32_t>(SqlInt(row[0]));
        horse->horseName = Text(SqlText(row[1]));
        horse->star = static_cast<int32_t>(SqlInt(row[2]));
        horse->level = static_cast<int32_t>(SqlInt(row[3]));
        horse->curExp = static_cast<int32_t>(SqlInt(row[4]));
        horse->isAwake = SqlInt(row[5]) != 0;
        horses.push_back(horse);
    }
    return horses;
}

// A 3-star horse yields 3 * 10 = 30. Preview, single and batch decomposition share this function,
// so the amount previewed matches the amount reported later.
Ref<ZevFodder> FodderOf(const ZevHorseBase& horse)
{
    auto fodder = MakeRef<ZevFodder>();
    fodder->fodderName = Text("fodder_exp");
    fodder->star = horse.star;
    fodder->count = horse.star * FodderPerStar;
    return fodder;
}

// Searches the player's own list, so an id belonging to another account or zone comes back as a
// null Ref, just like an unknown id.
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

// The account and zone in the condition keep a horse id from deleting another player's row.
// Deleting no row is not reported separately.
Result<void> RemoveHorse(Database& db, const Player& p, int32_t horseId)
{
    return db.Execute("DELETE FROM player_horses WHERE account_id = ? AND zone = ? AND horse_id = ?",
                      {p.accountId, p.zone, int64_t{horseId}});
}

// Sells part or all of one stack. For example, 2 of 3 boxes priced at 10 leave a count of 1 and
// add 20 silver.
HandlerReply Sell(ZevPackageSellItem& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return Failure(context.name, player.error());
    auto found = FindItem(context.database, *player, req.itemId);
    if (!found)
        return Failure(context.name, found.error());
    ZevPackageResp reply;
    const Ref<ZevPackageItemInfo> item = *found;
    // The null test must come first because the later tests read the item. The accepted range is 1
    // to the full count; a negative sellCount would otherwise raise the stack and lower the
    // silver.
    if (!item || req.sellCount < 1 || req.sellCount > item->count || req.itemId == "inherite_stone")
        return HandlerReply::Message(reply); // success false: nothing sold
    item->count -= req.sellCount;
    if (auto done = PutCount(context.database, *player, item); !done)
        return Failure(context.name, done.error());
    // Widening the price before multiplying keeps a large sale from overflowing 32 bits.
    if (auto done = SaveSilver(context.database, *player, int64_t{item->price} * req.sellCount); !done)
        return Failure(context.name, done.error());
    reply.success = true;
    reply.items.Add(item);
    reply.playerInfo = PlayerRecord(*player);
    return HandlerReply::Message(reply);
}

// Sells whole stacks and leaves out ids that are not owned or may not be sold, without failing the
// rest. An id listed twice pays once, because the first pass deletes the row and the second finds
// nothing.
HandlerReply SellAll(ZevPackageSellItems& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return Failure(context.name, player.error());
    ZevPackageResp reply;
    int64_t income = 0;
    for (const Text& id : req.itemIds)
    {
        auto found = FindItem(context.database, *player, id);
        if (!found)
            return Failure(context.name, found.error());
        const Ref<ZevPackageItemInfo> item = *found;
        if (!item || id == "inherite_stone")
            continue;
        // Must run before the count is zeroed, since the income is taken from that count.
        income += int64_t{item->price} * item->count;
        item->count = 0;
        if (auto done = PutCount(context.database, *player, item); !done)
            return Failure(context.name, done.error());
        reply.items.Add(item);
    }
    // The silver is added in one save after the loop, so the cap applies to the total.
    if (auto done = SaveSilver(context.database, *player, income); !done)
        return Failure(context.name, done.error());
    // One sold stack is enough for success, even when other ids were skipped.
    reply.success = reply.items.Count() > 0;
    reply.playerInfo = PlayerRecord(*player);
    return HandlerReply::Message(reply);
}

// Checks the count, grants whatever the kind of item gives, then takes the used units off the
// stack. The branch order runs from the most specific box to the general "box_" prefix.
HandlerReply Use(ZevPackageUseItem& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return Failure(context.name, player.error());
    auto found = FindItem(context.database, *player, req.itemId);
    if (!found)
        return Failure(context.name, found.error());
    ZevPackageResp reply;
    const Ref<ZevPackageItemInfo> item = *found;
    // useCount counts only for a batch use; otherwise one unit is used whatever the request holds.
    const int32_t uses = req.isBatchUse ? req.useCount : 1;
    if (!item || uses < 1 || uses > item->count)
        return HandlerReply::Message(reply);
    if (item->rewardItems.Count() > 0)
    {
        const auto chosen = std::find_if(item->rewardItems.begin(), item->rewardItems.end(),
                                         [&](const Ref<ZevRewardItem>& r) { return r->itemName == req.rewardName; });
        if (chosen == item->rewardItems.end())
            return HandlerReply::Message(reply); // a choose-reward box needs one of its rewards
        // The reward goes to a stack of its own, read and written inside AddItem. As no reward is
        // the choose box itself, writing the box's count further down cannot undo it. Two boxes
        // give 1 * 2 = 2 units.
        auto added = AddItem(context.database, *player, req.rewardName, (*chosen)->count * uses);
        if (!added)
            return Failure(context.name, added.error());
        reply.items.Add(*added);
        auto given = MakeRef<ZevRewardItem>();
        given->itemName = req.rewardName;
        given->count = (*chosen)->count * uses;
        reply.rewardItems.Add(given);
    }
    else if (item->itemId == TalentBoxId)
    {
        // Only the horse name and star are sent back; this branch writes nothing to the horse
        // tables.
        reply.horseTalentCustom = MakeRef<ZevHorseTalentCustom>();
        reply.horseTalentCustom->horseName = Text(TalentHorse);
        reply.horseTalentCustom->star = 5;
    }
    else if (item->itemId.view().starts_with("box_"))
    {
        // Using 3 boxes in one batch gives 100 * 3 = 300 silver.
        const int64_t silver = int64_t{BoxSilver} * uses;
        if (auto done = SaveSilver(context.database, *player, silver); !done)
            return Failure(context.name, done.error());
        auto given = MakeRef<ZevRewardItem>();
        given->itemName = Text("money_silver");
        given->count = static_cast<int32_t>(silver);
        reply.rewardItems.Add(given);
    }
    // Reached only after the grant went through, so a wrong reward name, which returns earlier,
    // costs no box.
    item->count -= uses;
    if (auto done = PutCount(context.database, *player, item); !done)
        return Failure(context.name, done.error());
    reply.success = true;
    // For a choose-reward box the list now holds two stacks, the reward first and then the box.
    reply.items.Add(item);
    reply.playerInfo = PlayerRecord(*player);
    return HandlerReply::Message(reply);
}

// Trades the needed pieces of one horse for a new 5-star, level 1 horse. Status 1 covers both an
// unknown horse name and too few pieces; status 0 means the horse was made.
HandlerReply Compound(ZevHorseCompoundReq& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return Failure(context.name, player.error());
    Database& db = context.database;
    auto rows = db.Query("SELECT count, need_count FROM player_horse_souls WHERE account_id = ? AND zone = ? AND "
                         "horse_name = ?",
                         {player->accountId, player->zone, req.horseName.str()});
    if (!rows)
        return Failure(context.name, rows.error());
    ZevHorseCompoundResp reply;
    reply.status = 1;
    if (rows->empty())
        return HandlerReply::Message(reply);
    const int64_t count = SqlInt((*rows)[0][0]);
    const int64_t need = SqlInt((*rows)[0][1]);
    // Without the test on need, a row requiring 0 pieces would hand out horses without end.
    if (need <= 0 || count < need)
        return HandlerReply::Message(reply);
    // Surplus pieces carry over: 7 with 5 needed leave 2. At 0 the row stays, unlike an item
    // stack, so need_count is kept for the next time.
    if (auto done = db.Execute("UPDATE player_horse_souls SET count = ? WHERE account_id = ? AND zone = ? AND "
                               "horse_name = ?",
                               {count - need, player->accountId, player->zone, req.horseName.str()});
        !done)
        return Failure(context.name, done.error());
    if (auto done =
            db.Execute("INSERT INTO player_horses (account_id, zone, horse_name, star, level, cur_exp, is_awake) "
                       "VALUES (?, ?, ?, 5, 1, 0, 0)",
                       {player->accountId, player->zone, req.horseName.str()});
        !done)
        return Failure(context.name, done.error());
    // The new id has to be read before any other insert on this connection replaces it. Reading
    // the horse back sends the client the row as stored.
    auto horse = FindHorse(db, *player, static_cast<int32_t>(db.LastInsertId()));
    if (!horse)
        return Failure(context.name, horse.error());
    reply.status = 0;
    reply.horse = *horse;
    reply.horseSoul = MakeRef<ZevHorseSoul>();
    reply.horseSoul->horseName = req.horseName;
    reply.horseSoul->count = static_cast<int32_t>(count - need);
    reply.horseSoul->needCount = static_cast<int32_t>(need);
    return HandlerReply::Message(reply);
}

// Serves both the preview and the real decomposition. They differ in the delete alone, so a
// preview can be repeated without changing the stock.
HandlerReply Decompose(ZevHorseDecomposeReq& req, RequestContext& context, bool preview)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return Failure(context.name, player.error());
    auto horse = FindHorse(context.database, *player, req.horseId);
    if (!horse)
        return Failure(context.name, horse.error());
    ZevHorseDecomposeResp reply;
    reply.status = 1;
    // The first star unwraps the Result, and the test is on the Ref inside: null means the player
    // has no such horse, which leaves status 1.
    if (!*horse)
        return HandlerReply::Message(reply);
    reply.status = 0;
    reply.addFodders = List<Ref<ZevFodder>>::New();
    reply.addFodders.Add(FodderOf(**horse));
    if (!preview)
        if (auto done = RemoveHorse(context.database, *player, req.horseId); !done)
            return Failure(context.name, done.error());
    return HandlerReply::Message(reply);
}

// Breaks up the unused horses whose star was ticked. With star 2 ticked on fresh stock, both green
// horses go for 20 fodder each and the 3-star blue one stays.
HandlerReply DecomposeBatch(ZevBatchHorseDecomposeReq& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return Failure(context.name, player.error());
    auto horses = Horses(context.database, *player);
    if (!horses)
        return Failure(context.name, horses.error());
    ZevBatchHorseDecomposeResp reply;
    for (const auto& horse : *horses)
    {
        // The entries of horseType are compared with the star, so they are star numbers, not horse
        // names.
        const bool ticked = std::find(req.horseType.begin(), req.horseType.end(), horse->star) != req.horseType.end();
        // A horse that is awake, above level 1 or holding experience is passed over even when its
        // star is ticked, so a batch cannot consume one the player has invested in.
        if (!ticked || horse->isAwake || horse->level != 1 || horse->curExp != 0)
            continue;
        // Deleting inside the loop is fine because Horses has already copied the rows into a
        // vector.
        if (auto done = RemoveHorse(context.database, *player, horse->horseId); !done)
            return Failure(context.name, done.error());
        // Both lists grow together, so the fodder at an index belongs to the horse id at the same
        // index.
        reply.addFodders.Add(FodderOf(*horse));
        reply.horseId.Add(horse->horseId);
    }
    reply.status = reply.horseId.Count() > 0 ? 0 : 1;
    return HandlerReply::Message(reply);
}
} // namespace

// Ties request names to handlers; RegisterTyped fixes the message type each handler receives. Two
// names share Decompose, and the lambdas supply the flag that separates them.
void RegisterInventoryHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevPackageSellItem>("sellItem", &Sell);
    table.RegisterTyped<ZevPackageSellItems>("sellItems", &SellAll);
    table.RegisterTyped<ZevPackageUseItem>("useItem", &Use);
    table.RegisterTyped<ZevHorseCompoundReq>("horseCompound", &Compound);
    // Passes preview as true: the client learns the fodder and the horse is kept.
    table.RegisterTyped<ZevHorseDecomposeReq>("horseDecomposeReward", [](ZevHorseDecomposeReq& req, RequestContext& c)
                                              { return Decompose(req, c, true); });
    table.RegisterTyped<ZevHorseDecomposeReq>("horseDecompose", [](ZevHorseDecomposeReq& req, RequestContext& c)
                                              { return Decompose(req, c, false); });
    table.RegisterTyped<ZevBatchHorseDecomposeReq>("horseDecomposeBatch", &DecomposeBatch);
    table.RegisterTyped<ServerAccept>("ExclusiveForge",
                                      [](ServerAccept&, RequestContext&)
                                      {
                                          // No forge progress is kept: the forge opens empty.
                                          ExclusiveForgeResp reply;
                                          reply.limitNum = 3;
                                          reply.maxForgeLevel = 4;
                                          return HandlerReply::Message(reply);
                                      });
    // The reply is the same for every player and touches no database: the levels 10, 20 and 30, in
    // rising order.
    table.RegisterTyped<ServerAccept>("InitWiseSkill",
                                      [](ServerAccept&, RequestContext&)
                                      {
                                          ZevInitWiseSkillResp reply;
                                          for (int32_t level : {10, 20, 30})
                                              reply.openLevels.Add(level);
                                          return HandlerReply::Message(reply);
                                      });
}
} // namespace zev::devserver
