/*
 * Answers the horse and soul hunts from a stored record per player, zone and kind. A request loads
 * the player and the record, prices the hunt, draws from a fixed pool at the position given by the
 * hunt count, stores what was found, and then saves the gold and the advanced record. A refused
 * hunt skips those writes and still replies with the current prices and countdown. The main data
 * shows the same records without changing them.
 */
#include "devserver/generals/hunt_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/recruit.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace zev::devserver
{
namespace
{

// Leaves the enclosing handler with a failure reply when a step that yields no value fails. It
// expects a variable named context in scope, and the caller supplies the closing semicolon. As it
// expands to a bare if, give it braces when it stands next to an else.
#define HUNT_TRY(expr)                                                                                                 \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

/// One kind of hunt of one player: how many he has made and when the free one-hunt comes back.
struct HuntRecord
{
    // Grows by the number of items drawn, so a hunt of ten adds 10. Both the place in the pool and
    // the countdown to the next best hunt derive from it.
    int64_t draws = 0;
    // In milliseconds on the request's clock; a one-hunt is free as soon as the clock reaches this
    // value.
    int64_t freeAt = 0;
};

// Reads without writing. A missing row is not an error: it yields zero hunts and a free time of
// now, and the row first appears when a hunt succeeds.
Result<HuntRecord> LoadHunt(Database& db, int64_t accountId, const std::string& zone, const char* kind, int64_t now)
{
    auto rows = db.Query("SELECT draws, free_at FROM player_hunts WHERE account_id = ? AND zone = ? AND kind = ?",
                         {accountId, zone, std::string(kind)});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return HuntRecord{0, now}; // a player seen for the first time has his free hunt
    return HuntRecord{SqlInt((*rows)[0][0]), SqlInt((*rows)[0][1])};
}

// Writes absolute values over the old row rather than adding to it, so the record passed in must
// be the loaded one, already advanced.
Result<void> SaveHunt(Database& db, const PlayerScope& p, const char* kind, const HuntRecord& h)
{
    return db.Execute("INSERT INTO player_hunts VALUES (?, ?, ?, ?, ?) ON CONFLICT (account_id, zone, kind) "
                      "DO UPDATE SET draws = excluded.draws, free_at = excluded.free_at",
                      {p.accountId, p.zone, std::string(kind), h.draws, h.freeAt});
}

// Both kinds use this one builder because their reply types share the same field names.
template <class State> Ref<State> StateOf(const HuntRecord& h, int32_t money, int32_t tenMoney, int64_t now)
{
    auto state = MakeRef<State>();
    state->money = money;
    state->tenMoney = tenMoney;
    // Runs from 10 down to 1 and then starts again: 0 draws give 10, 1 gives 9, 9 give 1 and 10
    // give 10 again.
    state->nextBest = HuntRules::BestEvery - static_cast<int32_t>(h.draws % HuntRules::BestEvery);
    // A free time already past shows as 0 instead of a negative wait.
    state->nextFreeTime = std::max<int64_t>(0, h.freeAt - now);
    return state;
}

/// What a hunt costs in gold: 0 for the free one-hunt, which then waits a day again.
int32_t Charge(HuntRecord& h, int32_t count, int32_t money, int32_t tenMoney, int64_t now)
{
    // Moves the record's free time at once, before the caller has decided whether the hunt goes
    // ahead, so callers pass a copy and save it on success. A hunt of ten pays its price and
    // leaves the free time alone.
    if (count == 1 && now >= h.freeAt)
    {
        h.freeAt = now + HuntRules::FreeEveryMs;
        return 0;
    }
    return count == 1 ? money : tenMoney;
}

// The pool size is deduced from the array, so a longer pool needs no change here. With five names,
// draw 12 takes index 2. The draw must not be negative.
template <size_t N> std::string Drawn(const char* const (&pool)[N], int64_t draw)
{
    return pool[static_cast<size_t>(draw % static_cast<int64_t>(N))];
}

// The prefix of the name decides where the find goes: fodder onto a stock stack, a horse into the
// stock, anything else into the horse piece counts.
Result<void> StoreHorseItem(Database& db, const PlayerScope& stock, const std::string& name)
{
    if (name.starts_with("forage"))
    {
        auto found = FindStockItem(db, stock, Text(name));
        if (!found)
            return found.error();
        Ref<ZevPackageItemInfo> stack = *found;
        // No stack of this fodder yet: start one, which the line below brings to a count of 1.
        if (!stack)
        {
            stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = Text(name);
        }
        stack->count += 1;
        return PutStockCount(db, stock, stack);
    }
    // Keeps what follows the last underscore and puts the horse prefix before it, so horsesoul_red
    // becomes horse_red and horse_green stays as it is.
    const std::string horse = "horse_" + name.substr(name.rfind('_') + 1);
    // The underscore in the prefix matters: without it, horsesoul_red would match too and give a
    // whole horse instead of a piece.
    if (name.starts_with("horse_"))
    {
        auto added = AddStockHorse(db, stock, Text(horse), 1);
        if (!added)
            return added.error();
        return {};
    }
    // The first piece inserts a row with a count of 1 and the number needed; later pieces raise
    // the count and leave the needed number as stored.
    return db.Execute("INSERT INTO player_horse_souls VALUES (?, ?, ?, 1, ?) ON CONFLICT (account_id, zone, "
                      "horse_name) DO UPDATE SET count = count + 1",
                      {stock.accountId, stock.zone, horse, int64_t{HuntRules::HorseSoulNeed}});
}

ReplyOf<ZevHuntHorseResp> HuntHorse(ZevHuntHorseReq& req, RequestContext& context, int64_t now)
{
    ZevHuntHorseResp reply;
    // Prices exist for these two counts alone, and Charge treats whatever is not 1 as a hunt of
    // ten, so other counts must stop here.
    if (req.count != 1 && req.count != 10)
        return HandlerReply::Error(ServerCode::unkownError, "a hunt is of 1 or 10");
    Database& db = context.database;
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto stock = LoadStockPlayer(context);
    if (!stock)
        return ServerFailure(context.name, stock.error());
    auto hunt = LoadHunt(db, player->accountId, player->zone, "horse", now);
    if (!hunt)
        return ServerFailure(context.name, hunt.error());
    // A working copy; the loaded record stays untouched for the reply to a refused hunt.
    HuntRecord h = *hunt;
    const int32_t cost = Charge(h, req.count, HuntRules::HorseMoney, HuntRules::HorseTenMoney, now);
    if (player->state.gold < cost)
        reply.type = HuntRules::NoMoney;
    else
    {
        reply.type = HuntRules::Success;
        player->state.gold -= cost;
        for (int32_t i = 0; i < req.count; ++i)
        {
            // The count is raised after the loop, so i supplies the offset. A hunt of ten after 2
            // draws uses draws 2 to 11 and begins with horsesoul_red.
            const std::string name = Drawn(HuntRules::HorsePool, h.draws + i);
            HUNT_TRY(StoreHorseItem(db, *stock, name));
            auto item = MakeRef<ZevHuntHorseRespItem>();
            item->name = Text(name);
            item->count = 1;
            reply.items.Add(item);
        }
        h.draws += req.count;
        HUNT_TRY(player->Save(context));
        HUNT_TRY(SaveHunt(db, *player, "horse", h));
    }
    reply.playerInfo = PlayerRecordOf(*player);
    reply.resp = StateOf<ZevHuntHorseInitResp>(reply.type == HuntRules::Success ? h : *hunt, HuntRules::HorseMoney,
                                               HuntRules::HorseTenMoney, now);
    // This is the running total of the record, which a new day does not reset, capped to fit the
    // reply's field.
    reply.todayHuntHorseCount = static_cast<int32_t>(std::min<int64_t>(h.draws, INT32_MAX));
    return ReplyOf(reply);
}

// Reads the number at a given place between underscores. For fightsoul_3_5_2, index 1 gives 3,
// index 2 gives 5 and index 3 gives 2. A missing place gives 0, so fightsoul_1_2 has sub-type 0,
// and so does text that is not a number.
int32_t Part(const std::string& name, size_t index)
{
    size_t start = 0;
    for (size_t i = 0; i < index; ++i)
    {
        start = name.find('_', start);
        if (start == std::string::npos)
            return 0;
        ++start;
    }
    // The last part has no underscore after it; the search then yields npos, which the minimum
    // turns into the end of the name.
    const size_t end = std::min(name.find('_', start), name.size());
    int32_t value = 0;
    std::from_chars(name.data() + start, name.data() + end, value);
    return value;
}

ReplyOf<ZevHuntSoulResp> HuntSoul(ZevHuntSoulReq& req, RequestContext& context, int64_t now)
{
    ZevHuntSoulResp reply;
    if (req.count != 1 && req.count != 10)
        return HandlerReply::Error(ServerCode::unkownError, "a hunt is of 1 or 10");
    Database& db = context.database;
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto hunt = LoadHunt(db, player->accountId, player->zone, "soul", now);
    if (!hunt)
        return ServerFailure(context.name, hunt.error());
    auto held = CountFightSouls(db, player->accountId, player->zone);
    if (!held)
        return ServerFailure(context.name, held.error());
    HuntRecord h = *hunt;
    const int32_t cost = Charge(h, req.count, HuntRules::SoulMoney, HuntRules::SoulTenMoney, now);
    // The bag is checked before the purse, so a player short of both is told the bag is full. The
    // whole count is set against the room, including experience souls that will not count once
    // stored.
    if (*held + req.count > HuntRules::SoulCapacity)
        reply.type = HuntRules::Full;
    else if (player->state.gold < cost)
        reply.type = HuntRules::NoMoney;
    else
    {
        reply.type = HuntRules::Success;
        player->state.gold -= cost;
        for (int32_t i = 0; i < req.count; ++i)
        {
            const std::string name = Drawn(HuntRules::SoulPool, h.draws + i);
            // The parts of the name are passed as type, star and sub-type. The souls that come
            // back are the stored ones, so the reply can carry their ids.
            auto added =
                AddFightSoulsToBag(db, player->accountId, player->zone, Part(name, 1), Part(name, 2), Part(name, 3), 1);
            if (!added)
                return ServerFailure(context.name, added.error());
            for (const auto& soul : *added)
                reply.addFightSouls.Add(soul);
            auto item = MakeRef<ZevHuntSoulRespItem>();
            item->name = Text(name);
            item->count = 1;
            reply.items.Add(item);
        }
        h.draws += req.count;
        HUNT_TRY(player->Save(context));
        HUNT_TRY(SaveHunt(db, *player, "soul", h));
    }
    reply.playerInfo = PlayerRecordOf(*player);
    // With a full bag, Charge may already have moved the free time in h. Replying from the loaded
    // record keeps the free hunt on offer.
    reply.resp = StateOf<ZevHuntSoulInitResp>(reply.type == HuntRules::Success ? h : *hunt, HuntRules::SoulMoney,
                                              HuntRules::SoulTenMoney, now);
    reply.todayHuntSoulCount = static_cast<int32_t>(std::min<int64_t>(h.draws, INT32_MAX));
    return ReplyOf(reply);
}
} // namespace

// Loads both records before setting either reply, so a failure leaves ext as it was.
Result<void> AddHuntMainData(Database& db, int64_t accountId, const std::string& zone, const PlayerState&,
                             ZevMainPBRespExt& ext, int64_t now)
{
    auto horse = LoadHunt(db, accountId, zone, "horse", now);
    if (!horse)
        return horse.error();
    auto soul = LoadHunt(db, accountId, zone, "soul", now);
    if (!soul)
        return soul.error();
    ext.huntHorseInitResp = StateOf<ZevHuntHorseInitResp>(*horse, HuntRules::HorseMoney, HuntRules::HorseTenMoney, now);
    ext.huntSoulInitResp = StateOf<ZevHuntSoulInitResp>(*soul, HuntRules::SoulMoney, HuntRules::SoulTenMoney, now);
    return {};
}

void RegisterHuntHandlers(HandlerTable& table)
{
    // The request's clock is passed as an argument, so free times depend on the context and not on
    // the machine's time.
    table.RegisterTyped<ZevHuntHorseReq>(Requests::DoHuntHorse, [](ZevHuntHorseReq& req, RequestContext& context) -> ReplyOf<ZevHuntHorseResp>
                                         { return HuntHorse(req, context, context.now); });
    table.RegisterTyped<ZevHuntSoulReq>(Requests::DoHuntSoul, [](ZevHuntSoulReq& req, RequestContext& context) -> ReplyOf<ZevHuntSoulResp>
                                        { return HuntSoul(req, context, context.now); });
}
} // namespace zev::devserver
