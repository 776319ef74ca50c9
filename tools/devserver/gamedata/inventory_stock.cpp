/*
 * Keeps a player's items, horses and horse souls in tables keyed by account and zone, and turns
 * their rows into message records. LoadStockPlayer is the way in: it resolves the player and
 * writes the starting stock once, while the functions that take a PlayerScope read or write the
 * tables as they find them. Callers should therefore get their scope from it before using the
 * others. Item changes go through PutStockCount, which stores a total and not a difference.
 * Failures of the database travel back as the error of the Result.
 */
#include "devserver/gamedata/inventory_stock.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

namespace zev::devserver
{
namespace
{
constexpr const char* ChooseBoxId = "box_choose_1";

// One starting stack, written by Seed in this field order after account and zone. That INSERT
// names no columns, so it depends on the column order of player_items.
struct StartItem
{
    const char* id;
    int32_t type;
    int32_t count;
    int32_t price;
};
// Each id may appear once: the table is unique on account, zone and item id, and Seed inserts
// without a conflict clause, so a repeated id would make seeding fail.
constexpr StartItem StartItems[] = {
    {"box_silver_1", 0, 3, 10},
    {ChooseBoxId, 0, 2, 10},
    {"item_tili_1", 2, 5, 20},
    {"item_cailiao_1", 4, 20, 50},
    {TalentBoxId, 10, 1, 0},
    {"inherite_stone", 1, 2, 0},
    {"item_xiaohao_jingyan_1", 3, 5, 0}, // the experience potion the detail window feeds
    {"item_xiaohao_huanqian_1", 4, 3, 500},
    {"item_xiaohao_huanqian_2", 4, 2, 1200}, // sold only, in the store
};
// ItemOf offers these with the choose box, one of each. They are not stored with the player's row,
// so a change here also shows on boxes already held.
const char* const ChooseRewards[] = {"item_tili_1", "item_cailiao_1"};

// Gives the starting stock once per account and zone. The marker row decides this, not the
// presence of items: PutStockCount deletes used-up stacks, so a player with an empty bag would
// otherwise look new and be stocked again.
Result<void> Seed(Database& db, int64_t accountId, const std::string& zone)
{
    auto seeded = db.Query("SELECT 1 FROM player_stock_seeded WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!seeded)
        return seeded.error();
    if (!seeded->empty())
        return {};
    for (const StartItem& item : StartItems)
        if (auto put = db.Execute(
                "INSERT INTO player_items VALUES (?, ?, ?, ?, ?, ?)",
                {accountId, zone, std::string(item.id), int64_t{item.type}, int64_t{item.count}, int64_t{item.price}});
            !put)
            return put.error();
    // The green horse is listed twice on purpose of the data: horses do not stack, so each entry
    // becomes its own row with its own horse_id, which the database assigns.
    for (const auto& [name, star] :
         {std::pair{"horse_green", 2}, std::pair{"horse_green", 2}, std::pair{"horse_blue", 3}})
        if (auto put = db.Execute("INSERT INTO player_horses (account_id, zone, horse_name, star, level, cur_exp, "
                                  "is_awake) VALUES (?, ?, ?, ?, 1, 0, 0)",
                                  {accountId, zone, std::string(name), int64_t{star}});
            !put)
            return put.error();
    if (auto put = db.Execute("INSERT INTO player_horse_souls VALUES (?, ?, 'horse_red', 5, 5)", {accountId, zone});
        !put)
        return put.error();
    // Written last, so the stock counts as given only once every insert above has succeeded.
    return db.Execute("INSERT INTO player_stock_seeded VALUES (?, ?)", {accountId, zone});
}

// Shared by the single and the list read so that both build an item alike. The columns arrive as
// 64-bit integers and are narrowed to the record's 32-bit fields.
Ref<ZevPackageItemInfo> ItemOf(const Text& itemId, const SqlValue& type, const SqlValue& count, const SqlValue& price)
{
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = itemId;
    item->itemType = static_cast<int32_t>(SqlInt(type));
    item->count = static_cast<int32_t>(SqlInt(count));
    item->price = static_cast<int32_t>(SqlInt(price));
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
} // namespace

// Seeds on the first call for a player; later calls cost one extra query that finds the marker. A
// failed seeding fails the whole load, so no caller goes on with a partly stocked player.
Result<PlayerScope> LoadStockPlayer(RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return player;
    if (auto seeded = Seed(context.database, player->accountId, player->zone); !seeded)
        return seeded.error();
    return player;
}

// Has three outcomes: an error when the query fails, a null Ref when the player holds none, or the
// item. Callers must test the Result and then the Ref.
Result<Ref<ZevPackageItemInfo>> FindStockItem(Database& db, const PlayerScope& p, const Text& itemId)
{
    auto rows = db.Query("SELECT item_type, count, price FROM player_items WHERE account_id = ? AND zone = ? AND "
                         "item_id = ?",
                         {p.accountId, p.zone, itemId.str()});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return Ref<ZevPackageItemInfo>();
    return ItemOf(itemId, (*rows)[0][0], (*rows)[0][1], (*rows)[0][2]);
}

// For callers that need a record even when nothing is held. The substitute carries only the id,
// with its other fields at their defaults, and no row is written for it.
Result<Ref<ZevPackageItemInfo>> StockItemOrEmpty(Database& db, const PlayerScope& p, const Text& itemId)
{
    auto found = FindStockItem(db, p, itemId);
    if (!found)
        return found.error();
    Ref<ZevPackageItemInfo> item = *found;
    if (!item)
    {
        item = MakeRef<ZevPackageItemInfo>();
        item->itemId = itemId;
    }
    return item;
}

// Stores item->count as the new total, so a caller adds or subtracts first. On an existing row
// only the count changes: a stack of 3 priced 10, put with count 5 and price 0, becomes 5 still
// priced 10.
Result<void> PutStockCount(Database& db, const PlayerScope& p, const Ref<ZevPackageItemInfo>& item)
{
    // A stack of zero or less is removed, so no empty rows are left for StockItems to list.
    // Deleting a row that does not exist also succeeds.
    if (item->count <= 0)
        return db.Execute("DELETE FROM player_items WHERE account_id = ? AND zone = ? AND item_id = ?",
                          {p.accountId, p.zone, item->itemId.str()});
    return db.Execute(
        "INSERT INTO player_items VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, item_id) "
        "DO UPDATE SET count = excluded.count",
        {p.accountId, p.zone, item->itemId.str(), int64_t{item->itemType}, int64_t{item->count}, int64_t{item->price}});
}

// Adds the extras of a new role on top of the starting stock. Seeding comes first, so 2 more of
// item_tili_1 give 5 + 2 = 7. Nothing marks the extras as given, so a second call adds them again.
Result<void> AddNewRoleStock(RequestContext& context, const NewRoleStart& start)
{
    // With nothing to add, the player is not even loaded; the starting stock then waits for the
    // next LoadStockPlayer.
    if (start.items.empty() && start.horses.empty())
        return {};
    auto p = LoadStockPlayer(context);
    if (!p)
        return p.error();
    Database& db = context.database;
    for (const NewRoleStart::Stack& stack : start.items)
    {
        // Read afresh for each stack, so two stacks of the same id in the list add up instead of
        // the later one replacing the earlier.
        auto held = FindStockItem(db, *p, Text(stack.itemId));
        if (!held)
            return held.error();
        Ref<ZevPackageItemInfo> item = *held;
        // A new stack takes its type from the start data and keeps the default price, since no
        // price is set here.
        if (!item)
        {
            item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(stack.itemId);
            item->itemType = stack.itemType;
        }
        item->count += stack.count;
        if (auto put = PutStockCount(db, *p, item); !put)
            return put;
    }
    for (const NewRoleStart::Horse& horse : start.horses)
        if (auto added = AddStockHorse(db, *p, Text(horse.name), horse.star); !added)
            return added.error();
    return {};
}

Result<std::vector<Ref<ZevPackageItemInfo>>> StockItems(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT item_id, item_type, count, price FROM player_items WHERE account_id = ? AND "
                         "zone = ? ORDER BY item_id",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    std::vector<Ref<ZevPackageItemInfo>> items;
    for (const SqlRow& row : *rows)
        items.push_back(ItemOf(Text(SqlText(row[0])), row[1], row[2], row[3]));
    return items;
}

// Sorted by horse_id, which keeps horses of the same name and star in a steady order between
// calls.
Result<std::vector<Ref<ZevHorseBase>>> StockHorses(Database& db, const PlayerScope& p)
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

// Rows whose count has dropped to zero stay in the table but are left out here.
Result<std::vector<Ref<ZevHorseSoul>>> StockHorseSouls(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT horse_name, count, need_count FROM player_horse_souls WHERE account_id = ? AND "
                         "zone = ? AND count > 0 ORDER BY horse_name",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    std::vector<Ref<ZevHorseSoul>> souls;
    for (const SqlRow& row : *rows)
    {
        auto soul = MakeRef<ZevHorseSoul>();
        soul->horseName = Text(SqlText(row[0]));
        soul->count = static_cast<int32_t>(SqlInt(row[1]));
        soul->needCount = static_cast<int32_t>(SqlInt(row[2]));
        souls.push_back(soul);
    }
    return souls;
}

// Always inserts a new row, even for a name already owned. The returned record is built from the
// arguments and not read back; experience and awake state stay at the record's defaults, while the
// row gets 0 for both.
Result<Ref<ZevHorseBase>> AddStockHorse(Database& db, const PlayerScope& p, const Text& horseName, int32_t star)
{
    if (auto done = db.Execute("INSERT INTO player_horses (account_id, zone, horse_name, star, level, cur_exp, "
                               "is_awake) VALUES (?, ?, ?, ?, 1, 0, 0)",
                               {p.accountId, p.zone, horseName.str(), int64_t{star}});
        !done)
        return done.error();
    auto horse = MakeRef<ZevHorseBase>();
    // Must follow the insert directly: another insert on the same connection would replace the id.
    horse->horseId = static_cast<int32_t>(db.LastInsertId());
    horse->horseName = horseName;
    horse->star = star;
    horse->level = 1;
    return horse;
}

// Adds only the items to the main data, not horses or souls. Because it loads through
// LoadStockPlayer, building the main data can itself be what seeds a player.
Result<void> AddStockMainData(RequestContext& context, ZevMainPBRespExt& ext)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return player.error();
    auto items = StockItems(context.database, *player);
    if (!items)
        return items.error();
    for (auto& item : *items)
        ext.packageItems.Add(std::move(item));
    return {};
}
} // namespace zev::devserver
