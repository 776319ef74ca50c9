/*
 * Keeps a board of nine upgradable slots per account and zone and answers four requests: one shows
 * the board, three feed potions to a slot. They all reach it through Open, which reads the stored
 * board or, the first time, stores a new one with its starting potions. The raising requests share
 * RaiseSlot, which checks the slot, runs a callback that calls Spend with its own stop rule, then
 * saves and describes the board. Refusals travel as a status inside a normal reply, while database
 * failures become server failures.
 */
#include "devserver/city/bagua_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/challenge.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int32_t SlotCount = 9;
constexpr int32_t YinYang = 8;
constexpr int32_t MaxLevel = 10;
constexpr int32_t Margin = 2;
constexpr int32_t StartPotions = 10;
constexpr int32_t Rose = 1, ExpOnly = 0, AtMax = 2, AboveMargin = 3, NoPotion = 4;

struct Potion
{
    int32_t id;
    int32_t exp;
    const char* name;
    int32_t type; // 1 the centre's, 0 the trigrams'
};
// Both kinds must stay in this table: LevelUpOnce and LevelUpAuto dereference what PotionFor finds
// here without testing it. The order is also the order in which the client sees the potions.
constexpr Potion Potions[] = {{1, 100, "item_yaoshui_bagua", 0}, {2, 100, "item_yaoshui_yinyang", 1}};

// The defaults are the state of a slot without a stored row. Experience counts from the start of
// the present level, not from level 1, because Spend subtracts the price of each level gained.
struct Slot
{
    int32_t level = 1;
    int32_t exp = 0;
};
using Board = std::array<Slot, SlotCount>;

int32_t NeedExp(int32_t level)
{
    // The price of leaving `level`: 100 for 1 to 2, 200 for 2 to 3. The whole climb from 1 to 10
    // costs 100 + 200 + ... + 900 = 4500, or 45 potions of 100.
    return 100 * level;
}

double AddVal(int32_t type, int32_t level)
{
    // The bonus is linear in the level: at level 4 a trigram gives 6.0 and the centre 40.0.
    return type == YinYang ? 10.0 * level : 1.5 * level;
}

// Starts from a default board and overlays the stored rows, so a type without a row stays at level
// 1 with no experience. `fresh` is written only when the query succeeds.
Result<Board> LoadBoard(Database& db, const PlayerScope& p, bool& fresh)
{
    Board board;
    auto rows =
        db.Query("SELECT type, level, exp FROM bagua_slots WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    fresh = rows->empty();
    // The type becomes an array index, so a row outside 0 to 8 is passed over.
    for (const auto& row : *rows)
        if (const int64_t type = SqlInt(row[0]); type >= 0 && type < SlotCount)
            board[static_cast<size_t>(type)] = {static_cast<int32_t>(SqlInt(row[1])),
                                                static_cast<int32_t>(SqlInt(row[2]))};
    return board;
}

// Writes all nine slots, changed or not. The upsert lets the same call create a new board's rows
// and update an old one's; it stops at the first failing row.
Result<void> SaveBoard(Database& db, const PlayerScope& p, const Board& board)
{
    for (size_t type = 0; type < board.size(); ++type)
        if (auto saved = db.Execute("INSERT INTO bagua_slots VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, "
                                    "type) DO UPDATE SET level = excluded.level, exp = excluded.exp",
                                    {p.accountId, p.zone, static_cast<int64_t>(type),
                                     static_cast<int64_t>(board[type].level), static_cast<int64_t>(board[type].exp)});
            !saved)
            return saved;
    return {};
}

// Builds the client's view from the board alone, without touching the database. A trigram at level
// 3 shows next level 4, needed experience 300, bonus 4.5 and next bonus 6.0.
Ref<ZevBaGuaYinYangInitResp> Describe(const Board& board)
{
    auto resp = MakeRef<ZevBaGuaYinYangInitResp>();
    for (int32_t type = 0; type < SlotCount; ++type)
    {
        const Slot& s = board[static_cast<size_t>(type)];
        auto item = MakeRef<ZevBaGuaItem>();
        item->type = type;
        item->level = s.level;
        item->nextLevel = std::min(s.level + 1, MaxLevel);
        item->exp = s.exp;
        // At the top level there is nothing left to buy, so the need is 0, and the clamped next
        // level and next bonus repeat the present ones.
        item->needExp = s.level >= MaxLevel ? 0 : NeedExp(s.level);
        item->addVal = AddVal(type, s.level);
        item->nextAddVal = AddVal(type, std::min(s.level + 1, MaxLevel));
        resp->items.Add(item);
    }
    for (const Potion& potion : Potions)
    {
        auto y = MakeRef<ZevBaGuaYaoShui>();
        y->id = potion.id;
        y->exp = potion.exp;
        y->name = Text(potion.name);
        y->type = potion.type;
        resp->yaoshuis.Add(y);
    }
    resp->maxLevel = MaxLevel;
    resp->BaGuaOverYinYangLevel = Margin;
    return resp;
}

const Potion* PotionFor(int32_t type)
{
    for (const Potion& potion : Potions)
        if (potion.type == (type == YinYang ? 1 : 0))
            return &potion;
    return nullptr;
}

// A board the zone has not seen yet comes with potions to try it.
Result<Board> Open(Database& db, const PlayerScope& p)
{
    bool fresh = false;
    auto board = LoadBoard(db, p, fresh);
    if (!board || !fresh)
        return board;
    // The starting potions are added on top of what the stock already holds. They go in before the
    // board is saved, so a failure here leaves the board without rows and the next call still sees
    // it as fresh.
    for (const Potion& potion : Potions)
    {
        auto held = FindStockItem(db, p, Text(potion.name));
        if (!held)
            return held.error();
        auto item = *held ? *held : MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(potion.name);
        // A negative stored count is treated as zero, so the player ends with at least ten.
        item->count = std::max(item->count, 0) + StartPotions;
        if (auto put = PutStockCount(db, p, item); !put)
            return put.error();
    }
    // These rows are what makes the next LoadBoard report the board as not fresh; without them
    // each call would hand out the starting potions again.
    if (auto saved = SaveBoard(db, p, *board); !saved)
        return saved.error();
    return board;
}

// The refusal of a further level of the slot, or -1.
int32_t Refusal(const Board& board, int32_t type)
{
    const Slot& s = board[static_cast<size_t>(type)];
    if (s.level >= MaxLevel)
        return AtMax;
    // The test looks at the level before the rise, so a trigram can end one above the margin. With
    // the centre at 1, level 3 passes (3 > 3 is false) and may become 4, and level 4 is refused.
    // The centre itself is bound only by the maximum.
    if (type != YinYang && s.level > board[YinYang].level + Margin)
        return AboveMargin;
    // Zero cannot mean "no refusal" here because it is already the status ExpOnly; callers
    // therefore test for a negative value.
    return -1;
}

/// Spends potions on the slot until `enough` says stop or a refusal comes; the status of the whole request.
template <class Enough>
Result<int32_t> Spend(Database& db, const PlayerScope& p, Board& board, int32_t type, const Potion& potion,
                      List<Ref<ZevPackageItemInfo>>& changed, Enough enough)
{
    // A refusal comes before the stock is read, so a slot at its limit reports that limit even
    // when the player has no potions.
    if (const int32_t refused = Refusal(board, type); refused >= 0)
        return refused;
    auto held = FindStockItem(db, p, Text(potion.name));
    if (!held)
        return held.error();
    Ref<ZevPackageItemInfo> item = *held;
    if (!item || item->count <= 0)
        return NoPotion;
    Slot& s = board[static_cast<size_t>(type)];
    const int32_t before = s.level;
    // Each pass drinks one potion. The limit is checked again each time because the level may have
    // risen, and `enough` comes last, so it is called only when a potion could really be spent;
    // LevelUpWith's counting callback relies on that. From level 1 with ten potions and the centre
    // at 1, a trigram uses 1 + 2 + 3 = 6 potions, reaches 4 and stops with four left.
    while (item->count > 0 && Refusal(board, type) < 0 && !enough(s.level - before))
    {
        --item->count;
        s.exp += potion.exp;
        // One potion may pay for several levels if its experience is large enough; what remains
        // carries over to the next level.
        while (s.level < MaxLevel && s.exp >= NeedExp(s.level))
        {
            s.exp -= NeedExp(s.level);
            ++s.level;
        }
        // Experience has no use at the maximum, so any remainder is dropped and the slot shows 0
        // of 0.
        if (s.level >= MaxLevel)
            s.exp = 0;
    }
    if (auto put = PutStockCount(db, p, item); !put)
        return put.error();
    // Only a request that got as far as spending reports the stack; after a refusal the list stays
    // empty.
    changed.Add(item);
    return s.level > before ? Rose : ExpOnly;
}

// The shared frame of the three raising requests: `act` changes the board in memory and returns
// the status, and the frame loads, saves and answers. A refusal is still a successful reply with
// the current board in it.
ReplyOf<ZevBaGuaLevelUpResp> RaiseSlot(
    std::string_view name, RequestContext& context, int32_t type,
    const std::function<Result<int32_t>(Database&, const PlayerScope&, Board&, List<Ref<ZevPackageItemInfo>>&)>& act)
{
    // This must come first, because Refusal and Spend use the type as an array index unchecked.
    if (type < 0 || type >= SlotCount)
        return HandlerReply::Error(ServerCode::unkownError, "no ba-gua slot " + std::to_string(type));
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(name, player.error().message);
    auto board = Open(context.database, *player);
    if (!board)
        return ServerFailure(name, board.error().message);
    auto changed = List<Ref<ZevPackageItemInfo>>::New();
    auto status = act(context.database, *player, *board, changed);
    if (!status)
        return ServerFailure(name, status.error().message);
    if (auto saved = SaveBoard(context.database, *player, *board); !saved)
        return ServerFailure(name, saved.error().message);
    ZevBaGuaLevelUpResp resp;
    resp.status = *status;
    resp.packageItemsInfo = changed;
    resp.baguaResp = Describe(*board);
    return resp;
}

ReplyOf<ZevBaGuaYinYangInitResp> Init(ServerAccept&, RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(Requests::InitYybgFoster.name, player.error().message);
    auto board = Open(context.database, *player);
    if (!board)
        return ServerFailure(Requests::InitYybgFoster.name, board.error().message);
    return ReplyOf(*Describe(*board));
}

ReplyOf<ZevBaGuaLevelUpResp> LevelUpWith(ZevBaGuaLevelUpReq& req, RequestContext& context)
{
    return RaiseSlot(Requests::YybgLevelup.name, context, req.id,
                     [&req](Database& db, const PlayerScope& p, Board& board,
                            List<Ref<ZevPackageItemInfo>>& changed) -> Result<int32_t>
                     {
                         // The requested name is looked up in the table, then compared by address
                         // with the slot's own potion, which works because both pointers lead into
                         // the same array. An unknown name and the wrong kind give the same
                         // status.
                         const Potion* potion = nullptr;
                         for (const Potion& candidate : Potions)
                             if (req.yaoshuiName.str() == candidate.name)
                                 potion = &candidate;
                         // A potion of the other kind does not feed this slot.
                         if (!potion || potion != PotionFor(req.id))
                             return NoPotion;
                         // Makes Spend stop after one potion, whether or not the level rises: the
                         // first call answers false and sets the flag, the second answers true.
                         bool spentOne = false;
                         return Spend(db, p, board, req.id, *potion, changed,
                                      [&spentOne](int32_t)
                                      {
                                          const bool stop = spentOne;
                                          spentOne = true;
                                          return stop;
                                      });
                     });
}

// Spends as many potions as one level takes. A slot at level 3 with no experience uses three; if
// the stock runs out earlier, the experience is kept and the status is ExpOnly.
ReplyOf<ZevBaGuaLevelUpResp> LevelUpOnce(ZevBaGuaLevelUpReq& req, RequestContext& context)
{
    return RaiseSlot(Requests::YybgAutoLevelOnce.name, context, req.id,
                     [&req](Database& db, const PlayerScope& p, Board& board,
                            List<Ref<ZevPackageItemInfo>>& changed) -> Result<int32_t>
                     {
                         const Potion* potion = PotionFor(req.id);
                         return Spend(db, p, board, req.id, *potion, changed, [](int32_t risen) { return risen >= 1; });
                     });
}

// Never asks to stop, so Spend runs until the potions are gone or Refusal steps in.
ReplyOf<ZevBaGuaLevelUpResp> LevelUpAuto(ZevBaGuaLevelUpReq& req, RequestContext& context)
{
    return RaiseSlot(Requests::YybgAutoLevelup.name, context, req.id,
                     [&req](Database& db, const PlayerScope& p, Board& board,
                            List<Ref<ZevPackageItemInfo>>& changed) -> Result<int32_t>
                     {
                         const Potion* potion = PotionFor(req.id);
                         return Spend(db, p, board, req.id, *potion, changed, [](int32_t) { return false; });
                     });
}
} // namespace

Result<std::string> GiveSampleTrigramPotions(Database& database, const PlayerScope& player, int32_t count)
{
    if (count < 1 || count > MaxSampleTrigramPotions)
        return MakeError("no " + std::to_string(count) + " potions to give");
    // Opening first puts a new board's ten potions into the stock now, so a request for 5 leaves
    // 15. The board is otherwise not used.
    if (auto board = Open(database, player); !board)
        return board.error();
    std::string held;
    for (const Potion& potion : Potions)
    {
        auto found = FindStockItem(database, player, Text(potion.name));
        if (!found)
            return found.error();
        auto item = *found ? *found : MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(potion.name);
        item->count = std::max(item->count, 0) + count;
        if (auto put = PutStockCount(database, player, item); !put)
            return put.error();
        // Reports the totals held after the gift, not the amount given, in table order.
        held += (held.empty() ? "" : ", ") + std::to_string(item->count) + " " + potion.name;
    }
    return "the trigrams' potions held: " + held;
}

void RegisterBaGuaHandlers(HandlerTable& table)
{
    table.RegisterTyped(Requests::InitYybgFoster, &Init);
    table.RegisterTyped(Requests::YybgLevelup, &LevelUpWith);
    table.RegisterTyped(Requests::YybgAutoLevelOnce, &LevelUpOnce);
    table.RegisterTyped(Requests::YybgAutoLevelup, &LevelUpAuto);
}
} // namespace zev::devserver
