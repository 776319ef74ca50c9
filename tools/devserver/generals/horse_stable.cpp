/*
 * Loads, changes and stores a player's horses, and builds the records that replies show them in. A
 * horse is assembled from the stock's player_horses row, an optional horse_stable row and its
 * horse_talents rows, with starting values standing in for whatever has no row yet. A request
 * normally calls LoadStable, which seeds a new stable once, then Horses, and works on the returned
 * vector through pointers from Find or RiddenBy. Changes stay in memory until Put or PutTalents
 * writes them, and the record builders read that memory, so a reply can be built right after a
 * change.
 */
#include "devserver/generals/horse_stable.h"

#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace zev::devserver::stable
{
namespace
{
// The talents' names by id (1 to 12), as res/tables/horseTalent.csv lists them: the client shows the name it is sent.
constexpr const char* TalentNames[] = {"冲锋", "坚韧", "迅捷", "勇猛", "铁骑", "疾风",
                                       "破阵", "追风", "奔雷", "踏雪", "铁蹄", "神行"};

// Ids count from 1 while the array counts from 0, so id 1 reads entry 0 and id 12 reads entry 11.
// An id outside that range gives an empty name instead of reading past the array.
Text TalentName(int32_t id)
{
    constexpr int32_t known = static_cast<int32_t>(std::size(TalentNames));
    return Text(id >= 1 && id <= known ? TalentNames[id - 1] : "");
}

// Positions 0 to 3 get talents 1 to 4, all at level 3.
TalentSet StartingTalents()
{
    TalentSet set;
    for (int32_t pos = 0; pos < TalentSlots; ++pos)
        set[static_cast<std::size_t>(pos)] = {pos + 1, 3};
    return set;
}

/// Every stored talent slot into the horses it belongs to.
Result<void> LoadTalents(Database& db, const Context& c, std::vector<Horse>& horses)
{
    // The defaults go in first and stored rows then overwrite them slot by slot, so a horse with
    // no rows, or with only some, still has four filled slots.
    for (Horse& h : horses)
        h.talents = StartingTalents();
    if (horses.empty())
        return {};
    // The join limits the rows to this player's horses in this zone, since the talents are looked
    // up by horse id alone.
    auto rows = db.Query("SELECT t.horse_id, t.pos, t.talent_id, t.level FROM horse_talents t JOIN player_horses h "
                         "ON h.horse_id = t.horse_id WHERE h.account_id = ? AND h.zone = ?",
                         {c.player.accountId, c.player.zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
    {
        Horse* h = Find(horses, static_cast<int32_t>(SqlInt(row[0])));
        const int64_t pos = SqlInt(row[1]);
        // The position comes from the database and indexes a fixed array, so a row outside 0 to 3
        // is skipped.
        if (h && pos >= 0 && pos < TalentSlots)
            h->talents[static_cast<std::size_t>(pos)] = {static_cast<int32_t>(SqlInt(row[2])),
                                                         static_cast<int32_t>(SqlInt(row[3]))};
    }
    return {};
}
} // namespace

// A marker row per account and zone records that the stable was seeded. The horses themselves are
// not the test, so a player who has used his up gets no second set.
Result<Context> LoadStable(RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return player.error();
    Database& db = context.database;
    Context c{std::move(*player)};
    auto seeded = db.Query("SELECT 1 FROM horse_stable_seeded WHERE account_id = ? AND zone = ?",
                           {c.player.accountId, c.player.zone});
    if (!seeded)
        return seeded.error();
    if (seeded->empty())
    {
        // A new stable: a mount, a horse of the same kind to break it up with, and fodder.
        for (const char* name : {"horse_chitu", "horse_chitu"})
            if (auto added = AddStockHorse(db, c.player, Text(name), 3); !added)
                return added.error();
        for (auto [id, count] : {std::pair{"forage_1", 60}, std::pair{"forage_2", 5}})
        {
            auto item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(id);
            item->count = count;
            if (auto put = PutStockCount(db, c.player, item); !put)
                return put.error();
        }
        // The marker is written only after the horses and the fodder have gone in without an
        // error.
        if (auto done = db.Execute("INSERT INTO horse_stable_seeded VALUES (?, ?)", {c.player.accountId, c.player.zone});
            !done)
            return done.error();
    }
    return c;
}

// A general who already rides counts as success and nothing is written, so repeating the call is
// harmless. Otherwise the free horse with the lowest id is taken, as Horses sorts by id.
Result<std::string> RideSampleHorse(RequestContext& context, const std::string& general)
{
    auto c = LoadStable(context);
    if (!c)
        return c.error();
    if (!c->player.Find(general))
        return MakeError("the player has no general " + general);
    auto horses = Horses(context.database, *c);
    if (!horses)
        return horses.error();
    if (Horse* ridden = RiddenBy(*horses, general))
        return general + " rides " + ridden->name;
    for (Horse& h : *horses)
        if (h.owner.empty())
        {
            h.owner = general;
            // An unsaved refine result is dropped with the change of rider, so the new rider
            // cannot save it.
            h.pending = false;
            if (auto put = Put(context.database, *c, h); !put)
                return put.error();
            return general + " rides " + h.name;
        }
    return MakeError("every horse of the stable is ridden");
}

// The left join keeps horses that have no horse_stable row yet. The reads below go by column
// position: 0 to 5 are the stock's, 6 and 7 the owner and break level, 8 to 11 the aptitudes, 12
// the pending flag, 13 to 16 the pending aptitudes and 17 the rolls. A change to the select list
// must move these indexes too.
Result<std::vector<Horse>> Horses(Database& db, const Context& c)
{
    auto rows = db.Query("SELECT h.horse_id, h.horse_name, h.star, h.level, h.cur_exp, h.is_awake, s.owner, "
                         "s.break_level, s.life, s.phy, s.mag, s.crit, s.pending, s.p_life, s.p_phy, s.p_mag, "
                         "s.p_crit, s.rolls FROM player_horses h LEFT JOIN horse_stable s ON s.horse_id = h.horse_id "
                         "WHERE h.account_id = ? AND h.zone = ? ORDER BY h.horse_id",
                         {c.player.accountId, c.player.zone});
    if (!rows)
        return rows.error();
    std::vector<Horse> horses;
    for (const SqlRow& r : *rows)
    {
        Horse h;
        h.id = static_cast<int32_t>(SqlInt(r[0]));
        h.name = SqlText(r[1]);
        // The star has to be set before the aptitude loop, because Max multiplies by it. At star 3
        // the life maximum is 1800, so an unseen horse starts with 720.
        h.star = static_cast<int32_t>(SqlInt(r[2], 1));
        h.level = static_cast<int32_t>(SqlInt(r[3], 1));
        h.exp = static_cast<int32_t>(SqlInt(r[4]));
        h.awake = SqlInt(r[5]) != 0;
        // A null owner means the join found no stable row. A free horse that was stored before has
        // an empty text there instead, so it keeps its saved aptitudes.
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
    if (auto talents = LoadTalents(db, c, horses); !talents)
        return talents.error();
    return horses;
}

// Writes one horse back to both tables. Name and star are left alone, and talents need PutTalents.
// The first Put of a horse also turns its computed starting aptitudes into stored ones.
Result<void> Put(Database& db, const Context& c, const Horse& h)
{
    if (auto done = db.Execute("UPDATE player_horses SET level = ?, cur_exp = ?, is_awake = ? WHERE horse_id = ?",
                               {int64_t{h.level}, int64_t{h.exp}, int64_t{h.awake ? 1 : 0}, int64_t{h.id}});
        !done)
        return done.error();
    // The values are positional, so their order must match the columns of horse_stable.
    return db.Execute("INSERT OR REPLACE INTO horse_stable VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {int64_t{h.id}, c.player.accountId, c.player.zone, h.owner, int64_t{h.breakLevel},
                       int64_t{h.apt[0]}, int64_t{h.apt[1]}, int64_t{h.apt[2]}, int64_t{h.apt[3]},
                       int64_t{h.pending ? 1 : 0}, int64_t{h.pendingApt[0]}, int64_t{h.pendingApt[1]},
                       int64_t{h.pendingApt[2]}, int64_t{h.pendingApt[3]}, int64_t{h.rolls}});
}

// All four slots are written, including starting talents that so far existed only as defaults in
// memory.
Result<void> PutTalents(Database& db, const Horse& h)
{
    for (int32_t pos = 0; pos < TalentSlots; ++pos)
    {
        const TalentSlot& s = h.talents[static_cast<std::size_t>(pos)];
        if (auto done = db.Execute("INSERT OR REPLACE INTO horse_talents VALUES (?, ?, ?, ?)",
                                   {int64_t{h.id}, int64_t{pos}, int64_t{s.id}, int64_t{s.level}});
            !done)
            return done.error();
    }
    return {};
}

// Clears the horse's rows from the three tables that Horses and LoadTalents read. A vector loaded
// earlier still holds the horse, so a caller that replies with that vector has to drop it there as
// well.
Result<void> Remove(Database& db, const Horse& h)
{
    if (auto done = db.Execute("DELETE FROM player_horses WHERE horse_id = ?", {int64_t{h.id}}); !done)
        return done.error();
    if (auto done = db.Execute("DELETE FROM horse_talents WHERE horse_id = ?", {int64_t{h.id}}); !done)
        return done.error();
    return db.Execute("DELETE FROM horse_stable WHERE horse_id = ?", {int64_t{h.id}});
}

Ref<ZevHorseTalentInfo> TalentOf(int32_t pos, const TalentSlot& s)
{
    auto t = MakeRef<ZevHorseTalentInfo>();
    t->talentId = s.id;
    t->talentName = TalentName(s.id);
    // The attribute is sent as text and is ten times the level: level 3 gives "30".
    t->attributeNum = Text(std::to_string(s.level * 10));
    t->talentLevel = s.level;
    t->isGet = true;
    t->isRecommend = s.level >= 5;
    t->pos = pos;
    return t;
}

TalentSet CustomBoxTalents()
{
    TalentSet set;
    // The ids follow on from the starting ones: positions 0 to 3 get talents 5 to 8, at level 5,
    // which is the level TalentOf starts recommending at.
    for (int32_t pos = 0; pos < TalentSlots; ++pos)
        set[static_cast<std::size_t>(pos)] = {TalentSlots + pos + 1, 5};
    return set;
}

Ref<ZevHorseTalentCustom> CustomBoxHorse()
{
    auto horse = MakeRef<ZevHorseTalentCustom>();
    horse->horseName = Text(TalentHorse);
    horse->star = TalentHorseStar;
    const TalentSet talents = CustomBoxTalents();
    for (int32_t pos = 0; pos < TalentSlots; ++pos)
        horse->horseTalentInfos.Add(TalentOf(pos, talents[static_cast<std::size_t>(pos)]));
    return horse;
}

// Carries the saved aptitudes only; an unsaved refine result is shown through DetailOf.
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

// With pending set, the four stats are derived from the unsaved aptitudes too, so the page can
// compare both results. A star 1, level 1 horse with aptitudes 240, 200, 200 and 120 shows life 30
// + 48 = 78, both hurts 10 + 20 = 30 and crit 2 + 6 = 8.
Ref<ZevHorseDetailPB> DetailOf(const Horse& h, bool pending)
{
    auto d = MakeRef<ZevHorseDetailPB>();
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
    d->life = h.level * 30 + apt[0] / 5;
    d->phyHurt = h.level * 10 + apt[1] / 10;
    d->magHurt = h.level * 10 + apt[2] / 10;
    d->crit = h.level * 2 + apt[3] / 20;
    d->isAwake = h.awake;
    d->curExp = h.exp;
    d->nextExp = h.NextExp();
    d->canBreakup = h.WaitsForBreak();
    // The material for a break is another horse of the same name, so the horse's own name is sent,
    // and only while it waits for one.
    d->breakMaterialItem = Text(h.WaitsForBreak() ? h.name : "");
    d->breakMaterialCount = 1;
    d->breakLevel = h.breakLevel;
    for (int32_t pos = 0; pos < TalentSlots; ++pos)
        d->horseTalent.Add(TalentOf(pos, h.talents[static_cast<std::size_t>(pos)]));
    return d;
}

// The pointer leads into the caller's vector and is void once that vector grows or loses an
// element.
Horse* Find(std::vector<Horse>& horses, int32_t id)
{
    for (Horse& h : horses)
        if (h.id == id)
            return &h;
    return nullptr;
}

Horse* RiddenBy(std::vector<Horse>& horses, const std::string& general)
{
    // Free horses have an empty owner, so without the check for an empty name a nameless request
    // would match the first free horse.
    for (Horse& h : horses)
        if (!general.empty() && h.owner == general)
            return &h;
    return nullptr;
}

/// The general's record with the horse he rides (an empty horse when none).
Ref<ZevWuJiang> GeneralOf(Context& c, std::vector<Horse>& horses, const std::string& name)
{
    const GeneralRecord* g = c.player.Find(name);
    if (!g)
        return nullptr;
    Ref<ZevWuJiang> w = DetailOf(*g);
    const Horse* h = RiddenBy(horses, name);
    // The horse record is set even for a general on foot, so callers can ask it isEmpty() without
    // testing for null.
    w->horse = h ? DetailOf(*h) : MakeRef<ZevHorseDetailPB>();
    return w;
}

Result<void> AddRiddenHorses(RequestContext& context, ZevMainPBRespExt& ext)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return player.error();
    // Read only: the stable's seeding waits for its own first request.
    Context c{std::move(*player)};
    auto horses = Horses(context.database, c);
    if (!horses)
        return horses.error();
    // Only riders are touched; the other generals keep the horse field they came with.
    for (Ref<ZevWuJiang>& detail : ext.wuJiangDetails)
        if (const Horse* h = RiddenBy(*horses, detail->name.str()))
            detail->horse = DetailOf(*h);
    return {};
}

Result<std::vector<Ref<ZevFodder>>> Fodders(Database& db, const Context& c)
{
    auto items = StockItems(db, c.player);
    if (!items)
        return items.error();
    std::vector<Ref<ZevFodder>> fodders;
    for (const auto& item : *items)
        if (item->itemId.view().starts_with("forage"))
        {
            auto f = MakeRef<ZevFodder>();
            f->fodderName = item->itemId;
            f->count = item->count;
            // Only the last character counts: forage_2 gives star 2, and the lower bound of 1
            // keeps the experience positive. The prefix test above guarantees that there is a last
            // character.
            f->star = std::max(1, static_cast<int32_t>(item->itemId.view().back() - '0'));
            fodders.push_back(f);
        }
    return fodders;
}

/// Feeds one fodder: its experience, levels up to the next break level or the maximum. False when nothing
/// could be eaten.
bool Eat(Horse& h, int32_t fodderStar, bool& levelled)
{
    // At level 10, 20 and so on the horse takes nothing until its break level has caught up, and
    // at level 60 it takes nothing more.
    if (h.level >= MaxLevel || h.WaitsForBreak())
        return false;
    h.exp += 40 * fodderStar;
    // One fodder can give several levels, and the price rises with each: 50 at level 1, 100 at
    // level 2. The break test runs again after every level, so the loop cannot step over level 10.
    while (h.exp >= h.NextExp() && h.level < MaxLevel && !h.WaitsForBreak())
    {
        h.exp -= h.NextExp();
        ++h.level;
        // The flag is only ever raised here, so the caller must start it at false and may then
        // share it across several feedings.
        levelled = true;
    }
    // Experience left over at a stop is lost: level 9 with 440 plus 40 pays 450 for level 10, and
    // the remaining 30 are dropped.
    if (h.level >= MaxLevel || h.WaitsForBreak())
        h.exp = 0;
    return true;
}

} // namespace zev::devserver::stable
