/*
 * Answers the horse requests: listing, feeding, breaking up, refining and moving horses between
 * generals. Handlers call Load, which prepares tables and first stock, and read the player's
 * horses into a vector; those that change a horse edit it there, store it with Put and build the
 * reply from the same vector. A horse's data is split between player_horses and horse_stable,
 * joined by horse_id. Its rider is kept on the horse as owner, so a general's mount is found by
 * search. A refused request gets a non-zero status and leaves the horse's rows alone, while
 * database errors go out through StockFailure.
 */
#include "devserver/horse_handlers.h"

#include "devserver/database.h"
#include "devserver/develop_state.h"
#include "devserver/handler_table.h"
#include "devserver/inventory_stock.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// horse_stable holds what player_horses lacks: rider, break level, the four aptitudes, the refine
// result waiting to be saved (the p_ columns) and the number of refines. An empty owner means
// nobody rides the horse. horse_stable_seeded has one row for each account and zone that got its
// first horses. Put fills horse_stable by position, so the column order here and its value list
// must stay the same.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS horse_stable (
    horse_id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, zone TEXT NOT NULL, owner TEXT NOT NULL,
    break_level INTEGER NOT NULL, life INTEGER NOT NULL, phy INTEGER NOT NULL, mag INTEGER NOT NULL,
    crit INTEGER NOT NULL, pending INTEGER NOT NULL, p_life INTEGER NOT NULL, p_phy INTEGER NOT NULL,
    p_mag INTEGER NOT NULL, p_crit INTEGER NOT NULL, rolls INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS horse_stable_seeded (
    account_id INTEGER NOT NULL, zone TEXT NOT NULL, PRIMARY KEY (account_id, zone));
)";

constexpr int32_t MaxLevel = 60;
// Gold for one refine, asked only when the player has no Stone.
constexpr int32_t ConciseMoney = 20;
constexpr const char* Stone = "item_horseconcise";
constexpr const char* Scroll = "item_horsescroll";
// The refine that brings a horse's count to this number wakes it.
constexpr int32_t AwakenAfterRolls = 3;

/// One horse of the player: the stock's row and the stable's.
struct Horse
{
    int32_t id = 0;
    std::string name;
    int32_t star = 1, level = 1, exp = 0;
    bool awake = false;
    std::string owner;
    int32_t breakLevel = 0;
    // Life, physical hurt, magic hurt and crit, in this order here, in pendingApt, in Max and in
    // the table columns.
    int32_t apt[4]{};
    bool pending = false;
    int32_t pendingApt[4]{};
    int32_t rolls = 0;

    // The highest value of aptitude i, which grows with the star: a 3-star horse has 1800, 1500,
    // 1500 and 900.
    [[nodiscard]] int32_t Max(int i) const
    {
        constexpr int32_t perStar[] = {600, 500, 500, 300};
        return perStar[i] * star;
    }
    // Experience from this level to the next: 50 at level 1, 450 at level 9.
    [[nodiscard]] int32_t NextExp() const { return level * 50; }
    // True at levels 10, 20, 30, 40 and 50 until the break for that level is made. At level 10
    // with breakLevel 0 the horse waits; with breakLevel 1 it can grow on to 20. At MaxLevel it
    // never waits, as there is nothing left to open.
    [[nodiscard]] bool WaitsForBreak() const { return level % 10 == 0 && breakLevel < level / 10 && level < MaxLevel; }
};

/// The player of the request with his stock and state.
struct Context
{
    // Items and horses go through stock; the generals and the gold spent on refining go through
    // develop.
    StockPlayer stock;
    DevelopPlayer develop;
};

// Every handler starts here, so the tables exist and the first stock is in place before any horse
// is read, whichever request comes first.
Result<Context> Load(RequestContext& context)
{
    auto stock = LoadStockPlayer(context);
    if (!stock)
        return stock.error();
    auto develop = DevelopPlayer::Load(context);
    if (!develop)
        return develop.error();
    Database& db = context.database;
    if (auto made = db.ExecuteScript(Schema); !made)
        return made.error();
    Context c{std::move(*stock), std::move(*develop)};
    // The marker row, and not an empty stable, decides about the first stock. A player who has
    // used up horses or fodder therefore does not get them again.
    auto seeded = db.Query("SELECT 1 FROM horse_stable_seeded WHERE account_id = ? AND zone = ?",
                           {c.stock.accountId, c.stock.zone});
    if (!seeded)
        return seeded.error();
    if (seeded->empty())
    {
        // A new stable: a mount, a horse of the same kind to break it up with, and fodder.
        for (const char* name : {"horse_chitu", "horse_chitu"})
            if (auto added = AddStockHorse(db, c.stock, Text(name), 3); !added)
                return added.error();
        for (auto [id, count] : {std::pair{"forage_1", 60}, std::pair{"forage_2", 5}})
        {
            auto item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(id);
            item->count = count;
            if (auto put = PutStockCount(db, c.stock, item); !put)
                return put.error();
        }
        if (auto done = db.Execute("INSERT INTO horse_stable_seeded VALUES (?, ?)", {c.stock.accountId, c.stock.zone});
            !done)
            return done.error();
    }
    return c;
}

// Reads the player's horses with their stable rows, sorted by id. The left join keeps horses that
// have no stable row yet; their stable columns come back as NULL. The indexes below follow the
// SELECT list: 8 to 11 are the aptitudes, 12 the pending flag, 13 to 16 the pending aptitudes and
// 17 the refine count.
Result<std::vector<Horse>> Horses(Database& db, const Context& c)
{
    auto rows = db.Query("SELECT h.horse_id, h.horse_name, h.star, h.level, h.cur_exp, h.is_awake, s.owner, "
                         "s.break_level, s.life, s.phy, s.mag, s.crit, s.pending, s.p_life, s.p_phy, s.p_mag, "
                         "s.p_crit, s.rolls FROM player_horses h LEFT JOIN horse_stable s ON s.horse_id = h.horse_id "
                         "WHERE h.account_id = ? AND h.zone = ? ORDER BY h.horse_id",
                         {c.stock.accountId, c.stock.zone});
    if (!rows)
        return rows.error();
    std::vector<Horse> horses;
    for (const SqlRow& r : *rows)
    {
        Horse h;
        h.id = static_cast<int32_t>(SqlInt(r[0]));
        h.name = SqlText(r[1]);
        h.star = static_cast<int32_t>(SqlInt(r[2], 1));
        h.level = static_cast<int32_t>(SqlInt(r[3], 1));
        h.exp = static_cast<int32_t>(SqlInt(r[4]));
        h.awake = SqlInt(r[5]) != 0;
        // The owner column is NOT NULL in the table, so a NULL here can only mean that the join
        // found no stable row.
        const bool stabled = !std::holds_alternative<std::monostate>(r[6]);
        h.owner = SqlText(r[6]);
        h.breakLevel = static_cast<int32_t>(SqlInt(r[7]));
        for (int i = 0; i < 4; ++i)
        {
            // A horse the stable has not seen starts at two fifths of each maximum.
            h.apt[i] = stabled ? static_cast<int32_t>(SqlInt(r[static_cast<std::size_t>(8 + i)])) : h.Max(i) * 2 / 5;
            h.pendingApt[i] = static_cast<int32_t>(SqlInt(r[static_cast<std::size_t>(13 + i)]));
        }
        h.pending = SqlInt(r[12]) != 0;
        h.rolls = static_cast<int32_t>(SqlInt(r[17]));
        horses.push_back(std::move(h));
    }
    return horses;
}

// Stores the horse in both tables. Name and star are not written, so a change to them in memory
// would be lost. The first Put of a horse creates its stable row, and from then on its aptitudes
// are read from there and no longer worked out from the maximum.
Result<void> Put(Database& db, const Context& c, const Horse& h)
{
    if (auto done = db.Execute("UPDATE player_horses SET level = ?, cur_exp = ?, is_awake = ? WHERE horse_id = ?",
                               {int64_t{h.level}, int64_t{h.exp}, int64_t{h.awake ? 1 : 0}, int64_t{h.id}});
        !done)
        return done.error();
    return db.Execute("INSERT OR REPLACE INTO horse_stable VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {int64_t{h.id}, c.stock.accountId, c.stock.zone, h.owner, int64_t{h.breakLevel},
                       int64_t{h.apt[0]}, int64_t{h.apt[1]}, int64_t{h.apt[2]}, int64_t{h.apt[3]},
                       int64_t{h.pending ? 1 : 0}, int64_t{h.pendingApt[0]}, int64_t{h.pendingApt[1]},
                       int64_t{h.pendingApt[2]}, int64_t{h.pendingApt[3]}, int64_t{h.rolls}});
}

// Deletes from both tables, so that no stable row outlives its horse.
Result<void> Remove(Database& db, const Horse& h)
{
    if (auto done = db.Execute("DELETE FROM player_horses WHERE horse_id = ?", {int64_t{h.id}}); !done)
        return done.error();
    return db.Execute("DELETE FROM horse_stable WHERE horse_id = ?", {int64_t{h.id}});
}

Ref<ZevHorseBase> BaseOf(const Horse& h)
{
    auto b = MakeRef<ZevHorseBase>();
    b->horseId = h.id;
    b->horseName = Text(h.name);
    b->star = h.star;
    b->level = h.level;
    b->isAwake = h.awake;
    b->lifeAptitude = h.apt[0];
    b->phyHurtAptitude = h.apt[1];
    b->magHurtAptitude = h.apt[2];
    b->critAptitude = h.apt[3];
    b->curExp = h.exp;
    b->owner = Text(h.owner);
    return b;
}

/// The horse as the page shows it; with `pending`, the unsaved refine result's aptitudes.
Ref<ZevHorseDetailPB> DetailOf(const Horse& h, bool pending = false)
{
    auto d = MakeRef<ZevHorseDetailPB>();
    // Only the aptitudes and the values worked out from them follow the pending result; level,
    // maximum and the rest are the same in both views.
    const int32_t* apt = pending ? h.pendingApt : h.apt;
    d->id = h.id;
    d->horseName = Text(h.name);
    d->star = h.star;
    d->level = h.level;
    d->lifeAptitude = apt[0];
    d->phyHurtAptitude = apt[1];
    d->magHurtAptitude = apt[2];
    d->critAptitude = apt[3];
    d->lifeMaxAptitude = h.Max(0);
    d->phyHurtMaxAptitude = h.Max(1);
    d->magHurtMaxAptitude = h.Max(2);
    d->critMaxAptitude = h.Max(3);
    // The shown values join level and aptitude, with integer division. A fresh 3-star horse at
    // level 1 has life aptitude 720 and crit aptitude 360, which gives life 30 + 144 = 174 and
    // crit 2 + 18 = 20.
    d->life = h.level * 30 + apt[0] / 5;
    d->phyHurt = h.level * 10 + apt[1] / 10;
    d->magHurt = h.level * 10 + apt[2] / 10;
    d->crit = h.level * 2 + apt[3] / 20;
    d->isAwake = h.awake;
    d->curExp = h.exp;
    d->nextExp = h.NextExp();
    d->canBreakup = h.WaitsForBreak();
    // A break eats another horse of the same name, so the material named is the horse's own kind,
    // and it is named only while a break is due.
    d->breakMaterialItem = Text(h.WaitsForBreak() ? h.name : "");
    d->breakMaterialCount = 1;
    d->breakLevel = h.breakLevel;
    for (int32_t pos = 0; pos < 4; ++pos)
    {
        auto slot = MakeRef<ZevHorseTalentInfo>();
        slot->talentId = -1;
        slot->pos = pos;
        d->horseTalent.Add(slot);
    }
    return d;
}

// The pointer leads into the vector, so changes through it show in replies built later from that
// vector. It is valid only until horses are added or erased.
Horse* Find(std::vector<Horse>& horses, int32_t id)
{
    for (Horse& h : horses)
        if (h.id == id)
            return &h;
    return nullptr;
}

// The first horse whose owner is this general. The test for an empty name matters because unridden
// horses have an empty owner and would match it.
Horse* RiddenBy(std::vector<Horse>& horses, const std::string& general)
{
    for (Horse& h : horses)
        if (!general.empty() && h.owner == general)
            return &h;
    return nullptr;
}

/// The general's record with the horse he rides (an empty horse when none).
Ref<ZevWuJiang> GeneralOf(Context& c, std::vector<Horse>& horses, const std::string& name)
{
    const GeneralRecord* g = c.develop.Find(name);
    if (!g)
        return nullptr;
    Ref<ZevWuJiang> w = DetailOf(*g);
    const Horse* h = RiddenBy(horses, name);
    w->horse = h ? DetailOf(*h) : MakeRef<ZevHorseDetailPB>();
    return w;
}

// Collects the stock items whose id starts with "forage". The star is the last character of the id
// read as a digit, at least 1, so "forage_2" has star 2.
Result<std::vector<Ref<ZevFodder>>> Fodders(Database& db, const Context& c)
{
    auto items = StockItems(db, c.stock);
    if (!items)
        return items.error();
    std::vector<Ref<ZevFodder>> fodders;
    for (const auto& item : *items)
        if (item->itemId.view().starts_with("forage"))
        {
            auto f = MakeRef<ZevFodder>();
            f->fodderName = item->itemId;
            f->count = item->count;
            f->star = std::max(1, static_cast<int32_t>(item->itemId.view().back() - '0'));
            fodders.push_back(f);
        }
    return fodders;
}

/// Feeds one fodder: its experience, levels up to the next break level or the maximum. False when nothing
/// could be eaten.
bool Eat(Horse& h, int32_t fodderStar, bool& levelled)
{
    if (h.level >= MaxLevel || h.WaitsForBreak())
        return false;
    h.exp += 40 * fodderStar;
    while (h.exp >= h.NextExp() && h.level < MaxLevel && !h.WaitsForBreak())
    {
        h.exp -= h.NextExp();
        ++h.level;
        levelled = true;
    }
    // Experience left over at a stop is dropped: a horse at level 9 with 440 that gets 80 has 520,
    // pays 450, reaches level 10 and starts there at 0 instead of 70.
    if (h.level >= MaxLevel || h.WaitsForBreak())
        h.exp = 0;
    return true;
}

// Leaves the handler with a failure reply when a database step fails. It expands to an if with a
// return, so it needs a function that returns HandlerReply and has its request context named
// `context`.
#define HORSE_TRY(expr)                                                                                                \
    if (auto done_ = (expr); !done_)                                                                                   \
    return StockFailure(context.name, done_.error())

HandlerReply InitHorse(ServerAccept&, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    auto fodders = Fodders(context.database, *c);
    if (!fodders)
        return StockFailure(context.name, fodders.error());
    ZevInitHorseResp reply;
    for (const Horse& h : *horses)
        reply.horses.Add(BaseOf(h));
    for (const auto& f : *fodders)
        reply.fodders.Add(f);
    reply.horseConcise = Text(Stone);
    reply.conciseMoney = ConciseMoney;
    reply.maxLevel = MaxLevel;
    reply.talentRefreshUseMat = Text(Scroll);
    return HandlerReply::Message(reply);
}

HandlerReply HorseDetail(ZevHorseDetailReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    const Horse* h = Find(*horses, req.horseId);
    // An unknown horse id is answered with an empty detail and not with a failure.
    return HandlerReply::Message(h ? *DetailOf(*h) : ZevHorseDetailPB{});
}

HandlerReply EatFodder(ZevEatFodderReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    ZevEatFodderResp reply;
    // The general must be one the player has, and must ride a horse; otherwise h is null and the
    // status is 1.
    Horse* h = c->develop.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    auto found = FindStockItem(db, c->stock, req.fodderName);
    if (!found)
        return StockFailure(context.name, found.error());
    Ref<ZevPackageItemInfo> stack = *found;
    // The order of the tests matters. Eat changes the horse, so it comes last, after the general
    // and the fodder have been accepted. The "forage" test also ensures that the name has a last
    // character to read the star from. Status 3 means the horse is at the maximum or waits for a
    // break.
    if (!h)
        reply.status = 1;
    else if (!stack || stack->count < 1 || !req.fodderName.view().starts_with("forage"))
        reply.status = 2;
    else if (!Eat(*h, std::max(1, static_cast<int32_t>(req.fodderName.view().back() - '0')), reply.isLevelup))
        reply.status = 3;
    if (reply.status != 0)
        return HandlerReply::Message(reply);
    stack->count -= 1;
    HORSE_TRY(PutStockCount(db, c->stock, stack));
    HORSE_TRY(Put(db, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.fodder = MakeRef<ZevFodder>();
    reply.fodder->fodderName = req.fodderName;
    reply.fodder->count = stack->count;
    return HandlerReply::Message(reply);
}

HandlerReply AutoEatFodder(ZevAutoEatFodderReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    auto fodders = Fodders(db, *c);
    if (!fodders)
        return StockFailure(context.name, fodders.error());
    ZevAutoEatFodderResp reply;
    Horse* h = c->develop.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    if (!h)
    {
        reply.status = 1;
        return HandlerReply::Message(reply);
    }
    // Without isLevelUpMax the feeding ends at the first level gained: from level 1 with no
    // experience, two star 1 pieces give 80, which makes level 2 with 30. With it, feeding goes on
    // until the fodder is gone or the horse stops. Levels 1 to 10 cost 2250, so 57 star 1 pieces
    // of 40 are needed.
    const int32_t startLevel = h->level;
    bool ate = false;
    for (const auto& f : *fodders)
        while (f->count > 0 && (req.isLevelUpMax || h->level == startLevel))
        {
            // This leaves only the inner loop. The remaining kinds are still tried, but a horse
            // that has stopped refuses them too, so their counts stay.
            if (!Eat(*h, f->star, reply.isLevelup))
                break;
            ate = true;
            f->count -= 1;
        }
    if (!ate)
    {
        // Nothing was eaten: 3 when the horse itself cannot eat, 2 when there was no fodder.
        reply.status = h->level >= MaxLevel || h->WaitsForBreak() ? 3 : 2;
        return HandlerReply::Message(reply);
    }
    // The new count of each kind goes back to the stock, zero included, while the reply lists only
    // kinds that still have pieces.
    for (const auto& f : *fodders)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = f->fodderName;
        item->count = f->count;
        HORSE_TRY(PutStockCount(db, c->stock, item));
        if (f->count > 0)
            reply.fodders.Add(f);
    }
    HORSE_TRY(Put(db, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    return HandlerReply::Message(reply);
}

HandlerReply HorseBreakup(ZevHorseBreakupReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    ZevHorseBreakupResp reply;
    Horse* h = c->develop.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    // Status 1 covers both a general without a horse and a horse that is not at a break.
    if (!h || !h->WaitsForBreak())
    {
        reply.status = 1;
        return HandlerReply::Message(reply);
    }
    const Horse* material = nullptr;
    // Takes the first horse of the same name that is another one, at level 1, not awake and ridden
    // by nobody, so a horse the player has raised or uses is never eaten. The star is not
    // compared.
    for (const Horse& m : *horses)
        if (m.id != h->id && m.name == h->name && m.level == 1 && !m.awake && m.owner.empty())
        {
            material = &m;
            break;
        }
    if (!material)
    {
        reply.status = 2;
        return HandlerReply::Message(reply);
    }
    // The id is copied because erase_if below moves elements within the vector, after which
    // material may point to a different horse.
    const int32_t eaten = material->id;
    HORSE_TRY(Remove(db, *material));
    // This opens the next ten levels: at level 10, breakLevel goes from 0 to 1 and the horse can
    // eat again until level 20.
    h->breakLevel += 1;
    HORSE_TRY(Put(db, *c, *h));
    std::erase_if(*horses, [eaten](const Horse& m) { return m.id == eaten; });
    // Erasing shifts the horses behind the eaten one, so the old pointer may no longer lead to the
    // mount.
    h = RiddenBy(*horses, req.wuJiang.str());
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.horses = List<Ref<ZevHorseBase>>::New();
    for (const Horse& m : *horses)
        reply.horses.Add(BaseOf(m));
    return HandlerReply::Message(reply);
}

HandlerReply HorseConcise(ZevHorseConciseReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    ZevHorseConciseResp reply;
    Horse* h = c->develop.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    auto found = FindStockItem(db, c->stock, Text(Stone));
    if (!found)
        return StockFailure(context.name, found.error());
    Ref<ZevPackageItemInfo> stone = *found;
    // A Stone is used before gold. The gold is checked only when there is no Stone, so a player
    // with a Stone can refine with no gold at all.
    const bool byStone = stone && stone->count >= 1;
    if (!h)
        reply.status = 2;
    else if (!byStone && c->develop.state.gold < ConciseMoney)
        reply.status = 3;
    if (reply.status != 0)
        return HandlerReply::Message(reply);
    if (byStone)
    {
        stone->count -= 1;
        HORSE_TRY(PutStockCount(db, c->stock, stone));
        reply.item = stone;
    }
    else
    {
        c->develop.state.gold -= ConciseMoney;
        HORSE_TRY(c->develop.Save(context));
    }
    // A fixed sequence per horse keeps runs repeatable: half to all of each maximum.
    ++h->rolls;
    // The seed depends only on the horse's id and its refine count, and the count is stored, so
    // the same refine of the same horse gives the same result after a restart. The arithmetic is
    // unsigned, where overflow wraps by definition.
    uint32_t x = static_cast<uint32_t>(h->id) * 2654435761u + static_cast<uint32_t>(h->rolls) * 40503u;
    for (int i = 0; i < 4; ++i)
    {
        x = x * 1664525u + 1013904223u;
        // The result lies between half the maximum and the maximum, both included. For the life of
        // a 3-star horse low is 900 and the remainder is taken by 901, which gives 900 to 1800.
        // The shift by 8 drops the low bits, which repeat in short cycles in a generator of this
        // kind.
        const int32_t low = h->Max(i) / 2;
        h->pendingApt[i] = low + static_cast<int32_t>((x >> 8) % static_cast<uint32_t>(h->Max(i) - low + 1));
    }
    // The new values wait beside the current ones until SaveConcise takes them over. Another
    // refine before that replaces them.
    h->pending = true;
    // Status 4 is a success with news: the refine is stored as usual and the horse has just woken.
    // It stays awake even if the result is never saved.
    if (!h->awake && h->rolls >= AwakenAfterRolls)
    {
        h->awake = true;
        reply.status = 4;
    }
    HORSE_TRY(Put(db, *c, *h));
    reply.playerInfo = PlayerRecordOf(c->develop);
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    // Here the horse shows the pending aptitudes, while the one inside reply.wuJiang still has the
    // current ones, so the client gets both.
    reply.horse = DetailOf(*h, true);
    return HandlerReply::Message(reply);
}

HandlerReply SaveConcise(SaveConciseReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    SaveConciseResp reply;
    Horse* h = c->develop.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    if (!h || !h->pending)
    {
        // 1 when the general has no horse, 2 when he has one but no refine result waits.
        reply.status = h ? 2 : 1;
        return HandlerReply::Message(reply);
    }
    std::copy(std::begin(h->pendingApt), std::end(h->pendingApt), std::begin(h->apt));
    // Clearing the flag makes a second save answer 2 until the horse is refined again.
    h->pending = false;
    HORSE_TRY(Put(context.database, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    return HandlerReply::Message(reply);
}

/// Puts the horse under the general; the general that rode it before is named in `previous`.
Result<void> Mount(Database& db, const Context& c, Horse& h, const std::string& general, std::string& previous)
{
    previous = h.owner;
    h.owner = general;
    h.pending = false;
    return Put(db, c, h);
}

HandlerReply EquipHorse(ZevEquipHorseReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    ZevEquipHorseResp reply;
    const std::string general = req.wuJiang.str();
    Horse* h = Find(*horses, req.horseId);
    // Status 1 also covers a horse this general already rides. Status 2 means he rides a different
    // one, which ChangeHorse can swap.
    if (!h || !c->develop.Find(general) || h->owner == general)
        reply.status = 1;
    else if (RiddenBy(*horses, general))
        reply.status = 2;
    if (reply.status != 0)
        return HandlerReply::Message(reply);
    std::string previous;
    HORSE_TRY(Mount(context.database, *c, *h, general, previous));
    reply.wuJiang = GeneralOf(*c, *horses, general);
    reply.horse = BaseOf(*h);
    // The former rider is sent as well, now with an empty horse, so that the client can update
    // both generals.
    if (!previous.empty())
        reply.anotherWuJiang = GeneralOf(*c, *horses, previous);
    return HandlerReply::Message(reply);
}

HandlerReply UnloadHorse(ZevUnloadHorseReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    ZevUnloadHorseResp reply;
    Horse* h = c->develop.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    if (!h)
    {
        reply.status = 1;
        return HandlerReply::Message(reply);
    }
    // The horse stays in the stable with its level and aptitudes; only the rider and an unsaved
    // refine result go.
    h->owner.clear();
    h->pending = false;
    HORSE_TRY(Put(context.database, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.horse = BaseOf(*h);
    return HandlerReply::Message(reply);
}

HandlerReply ChangeHorse(ZevEquipHorseReq& req, RequestContext& context)
{
    auto c = Load(context);
    if (!c)
        return StockFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return StockFailure(context.name, horses.error());
    ZevChangeHorseResp reply;
    const std::string general = req.wuJiang.str();
    Horse* now = c->develop.Find(general) ? RiddenBy(*horses, general) : nullptr;
    Horse* next = Find(*horses, req.horseId);
    if (!now || !next || next == now)
    {
        reply.status = 1;
        return HandlerReply::Message(reply);
    }
    // The old horse is released before the new one is mounted. Otherwise two horses would name the
    // same owner, and the reply could show the one with the lower id.
    now->owner.clear();
    now->pending = false;
    HORSE_TRY(Put(context.database, *c, *now));
    std::string previous;
    HORSE_TRY(Mount(context.database, *c, *next, general, previous));
    reply.wuJiang = GeneralOf(*c, *horses, general);
    reply.unLoadHorse = BaseOf(*now);
    reply.loadHorse = BaseOf(*next);
    // As next is not the horse he rode, its former rider can only be another general.
    if (!previous.empty())
        reply.anotherWuJiang = GeneralOf(*c, *horses, previous);
    return HandlerReply::Message(reply);
}
#undef HORSE_TRY
} // namespace

void RegisterHorseHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>("initHorse", &InitHorse);
    table.RegisterTyped<ZevHorseDetailReq>("horseDetail", &HorseDetail);
    table.RegisterTyped<ZevEatFodderReq>("eatFodder", &EatFodder);
    table.RegisterTyped<ZevAutoEatFodderReq>("autoEatFodder", &AutoEatFodder);
    table.RegisterTyped<ZevHorseBreakupReq>("horseBreakup", &HorseBreakup);
    table.RegisterTyped<ZevHorseConciseReq>("horseConcise", &HorseConcise);
    table.RegisterTyped<SaveConciseReq>("saveConcise", &SaveConcise);
    table.RegisterTyped<ZevEquipHorseReq>("equipHorse", &EquipHorse);
    table.RegisterTyped<ZevUnloadHorseReq>("unloadHorse", &UnloadHorse);
    // Takes the same request type as equipHorse, general and horse id; the request name alone
    // decides whether a general who already rides is refused or swaps.
    table.RegisterTyped<ZevEquipHorseReq>("changeHorse", &ChangeHorse);
}
} // namespace zev::devserver
