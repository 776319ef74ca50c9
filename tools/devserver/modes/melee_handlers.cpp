/*
 * Answers the melee mode's equipment requests: putting souls and horses on the player's generals,
 * taking them off, and showing the result. Each handler loads the caller's complete set with
 * LoadMelee, which also hands out a starting set on the first visit, and checks the request
 * against that copy in memory. A change is made in memory first and then written row by row with
 * Put, so the reply can be built from the same copy without reading again. A request that breaks a
 * rule of the mode gets a normal reply with success false or is passed over, while a failed load
 * or write becomes a ServerFailure.
 */
#include "devserver/modes/melee_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/strategist.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/melee_pvp.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// Positions run from 0 to 4 and also index souls::UnlockLevels, which therefore needs at least
// this many entries.
constexpr int32_t Slots = 5;
// Souls of this type cannot be worn: both ways of equipping leave them out, so they stay in the
// bag.
constexpr int32_t ExpType = 6;

// One row of melee_souls. An empty owner and pos -1 belong together and mean the bag; a worn soul
// has a general's name and a position from 0 up. Code that changes one of the two must change the
// other.
struct Soul
{
    int32_t id = 0;
    int32_t type = 0, star = 1, subType = 0, level = 1, count = 1;
    std::string owner;
    int32_t pos = -1;

    [[nodiscard]] bool InBag() const { return owner.empty(); }
    // Orders the souls for automatic equipping and is also what a worn soul adds to the general's
    // fight. Star 3 at level 3 gives 90 and beats star 5 at level 1 with 50.
    [[nodiscard]] int32_t Value() const { return 10 * star * level; }
};

// One row of melee_horses. An empty owner means that the horse is free. The attributes are worked
// out from star and level each time and are not stored.
struct Horse
{
    int32_t id = 0;
    std::string name;
    int32_t star = 1, level = 1;
    std::string owner;

    [[nodiscard]] int32_t Life() const { return 100 * star + 10 * level; }
    [[nodiscard]] int32_t Hurt() const { return 20 * star + 2 * level; }
    [[nodiscard]] int32_t Crit() const { return 5 * star; }
};

/// The caller with his melee souls and horses.
struct Melee
{
    PlayerScope player;
    std::vector<Soul> souls;
    std::vector<Horse> horses;

    // The pointers returned by this and the other finders point into the vectors, so a change made
    // through them shows in the reply. They hold because nothing is added to or removed from the
    // vectors once LoadMelee is done.
    [[nodiscard]] Soul* SoulById(int32_t id)
    {
        for (Soul& s : souls)
            if (s.id == id)
                return &s;
        return nullptr;
    }
    [[nodiscard]] Soul* WornAt(const std::string& general, int32_t pos)
    {
        for (Soul& s : souls)
            if (s.owner == general && s.pos == pos)
                return &s;
        return nullptr;
    }
    // Whether the general wears a soul of this type in a slot other than `except`. Passing -1
    // checks all his slots, since no worn soul has that position.
    [[nodiscard]] bool Wears(const std::string& general, int32_t type, int32_t except) const
    {
        return std::any_of(souls.begin(), souls.end(),
                           [&](const Soul& s) { return s.owner == general && s.pos != except && s.type == type; });
    }
    [[nodiscard]] Horse* HorseById(int32_t id)
    {
        for (Horse& h : horses)
            if (h.id == id)
                return &h;
        return nullptr;
    }
    [[nodiscard]] Horse* RiddenBy(const std::string& general)
    {
        for (Horse& h : horses)
            if (h.owner == general)
                return &h;
        return nullptr;
    }
};

// Hands out the starting souls and horses once per account and zone. The row in melee_seeded
// decides: when it is there, nothing is added, even if the player's rows have changed since.
Result<void> Seed(Database& db, const PlayerScope& p)
{
    auto seeded = db.Query("SELECT 1 FROM melee_seeded WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!seeded)
        return seeded.error();
    if (!seeded->empty())
        return {};
    const int32_t stars[] = {2, 3, 1, 4, 2, 3, 5, 2};
    for (int32_t i = 0; i < 8; ++i)
    {
        // Types run 1 to 5 and then 1 to 3 again, so three types come twice with different values.
        // For i = 5 this gives type 1, star 3, level 1 + 5 % 3 = 3, a better soul than the type 1
        // of i = 0 with star 2 and level 1.
        const int32_t type = i % 5 + 1;
        if (auto added = db.Execute("INSERT INTO melee_souls (account_id, zone, type, star, sub_type, level, count, "
                                    "owner, pos) VALUES (?, ?, ?, ?, 0, ?, 1, '', -1)",
                                    {p.accountId, p.zone, int64_t{type}, int64_t{stars[i]}, int64_t{1 + i % 3}});
            !added)
            return added.error();
    }
    // A single row with count 20, not twenty rows: souls of this type are stacked.
    if (auto added = db.Execute("INSERT INTO melee_souls (account_id, zone, type, star, sub_type, level, count, owner, "
                                "pos) VALUES (?, ?, ?, 1, 0, 1, 20, '', -1)",
                                {p.accountId, p.zone, int64_t{ExpType}});
        !added)
        return added.error();
    const struct
    {
        const char* name;
        int32_t star, level;
    } horses[] = {{"horse_chitu", 4, 10}, {"horse_dilu", 3, 8}, {"horse_jueying", 2, 5}};
    for (const auto& h : horses)
        if (auto added = db.Execute("INSERT INTO melee_horses (account_id, zone, horse_name, star, level, owner) "
                                    "VALUES (?, ?, ?, ?, ?, '')",
                                    {p.accountId, p.zone, std::string(h.name), int64_t{h.star}, int64_t{h.level}});
            !added)
            return added.error();
    return db.Execute("INSERT INTO melee_seeded VALUES (?, ?)", {p.accountId, p.zone});
}

// Seeding comes before the reads, so a first visit already sees its starting set. Both lists are
// ordered by id, and that order decides ties between souls and which free horse is given out
// first.
Result<Melee> LoadMelee(RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return player.error();
    Database& db = context.database;
    if (auto seeded = Seed(db, *player); !seeded)
        return seeded.error();
    // `player` is moved from here, so the queries below take the account and zone from m.player.
    Melee m{std::move(*player), {}, {}};
    auto souls = db.Query("SELECT soul_id, type, star, sub_type, level, count, owner, pos FROM melee_souls "
                          "WHERE account_id = ? AND zone = ? ORDER BY soul_id",
                          {m.player.accountId, m.player.zone});
    if (!souls)
        return souls.error();
    for (const SqlRow& r : *souls)
    {
        Soul s;
        // The order must match the first six columns of the SELECT, since field i is filled from
        // column i.
        int32_t* fields[] = {&s.id, &s.type, &s.star, &s.subType, &s.level, &s.count};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = static_cast<int32_t>(SqlInt(r[i]));
        s.owner = SqlText(r[6]);
        s.pos = static_cast<int32_t>(SqlInt(r[7], -1));
        m.souls.push_back(std::move(s));
    }
    auto horses = db.Query("SELECT horse_id, horse_name, star, level, owner FROM melee_horses "
                           "WHERE account_id = ? AND zone = ? ORDER BY horse_id",
                           {m.player.accountId, m.player.zone});
    if (!horses)
        return horses.error();
    for (const SqlRow& r : *horses)
        m.horses.push_back({static_cast<int32_t>(SqlInt(r[0])), SqlText(r[1]), static_cast<int32_t>(SqlInt(r[2])),
                            static_cast<int32_t>(SqlInt(r[3])), SqlText(r[4])});
    return m;
}

// Saves who wears the soul and where, the two things this file changes. The row is found by
// soul_id alone, because LoadMelee has already limited the souls to the caller's account and zone.
Result<void> Put(Database& db, const Soul& s)
{
    return db.Execute("UPDATE melee_souls SET owner = ?, pos = ? WHERE soul_id = ?",
                      {s.owner, int64_t{s.pos}, int64_t{s.id}});
}

Result<void> Put(Database& db, const Horse& h)
{
    return db.Execute("UPDATE melee_horses SET owner = ? WHERE horse_id = ?", {h.owner, int64_t{h.id}});
}

Ref<FightSoulItem> ItemOf(const Soul& s)
{
    auto item = MakeRef<FightSoulItem>();
    item->id = s.id;
    item->type = s.type;
    item->star = s.star;
    item->subType = s.subType;
    item->level = s.level;
    item->count = s.count;
    // The two kinds fill different fields: a stacked soul of ExpType reports experience, 40 for
    // star 1, and a wearable one reports its value in addVal.
    item->totalExp = s.type == ExpType ? 40 * s.star : 0;
    if (s.type != ExpType)
        item->addVal = static_cast<float>(s.Value());
    return item;
}

Ref<ZevHorseBase> HorseOf(const Horse& h)
{
    auto horse = MakeRef<ZevHorseBase>();
    horse->horseId = h.id;
    horse->horseName = Text(h.name);
    horse->star = h.star;
    horse->level = h.level;
    horse->owner = Text(h.owner);
    return horse;
}

/// The melee copy of an owned general: his own record with the melee souls and horse, and the attributes and
/// fight that follow from them.
Ref<ZevWuJiang> MeleeCopy(Melee& m, const GeneralRecord& g)
{
    // The detail and, further down, the horse of this record are written to without a check, so
    // DetailOf has to supply both.
    Ref<ZevWuJiang> w = DetailOf(g);
    ZevWuJiangAttrDetail& d = *w->detail;
    // The base attributes depend on the level alone, so two generals of equal level start the
    // same. Level 30 gives life 4000 and hurt 400.
    d.life = 1000 + 100 * g.level;
    d.hurt = 100 + 10 * g.level;
    d.crit = 10;
    d.dodge = 10;
    d.hitRate = 10;
    w->currentExp = 0;
    w->nextLevelExp = 100 * g.level;
    int32_t bonus = 0;
    for (const Soul& s : m.souls)
        if (s.owner == g.name)
        {
            auto slot = MakeRef<FightSoul>();
            slot->pos = s.pos;
            slot->soulItem = ItemOf(s);
            slot->needExp = 100 * s.level;
            w->fightSouls.Add(slot);
            // Worn souls raise the fight but not life, hurt or crit, unlike the horse below.
            bonus += s.Value();
        }
    if (const Horse* h = m.RiddenBy(g.name))
    {
        w->horse->id = h->id;
        w->horse->horseName = Text(h->name);
        w->horse->star = h->star;
        w->horse->level = h->level;
        w->horse->life = h->Life();
        w->horse->phyHurt = h->Hurt();
        w->horse->magHurt = h->Hurt();
        w->horse->crit = h->Crit();
        w->horse->nextExp = 100 * h->level;
        d.life += h->Life();
        d.hurt += h->Hurt();
        d.crit += h->Crit();
        // A horse of star 4 and level 10 has life 500, hurt 100 and crit 20, so it adds 500 / 10 +
        // 100 + 20 = 170 to the fight on top of the attributes themselves.
        bonus += h->Life() / 10 + h->Hurt() + h->Crit();
    }
    d.fight = g.fight + bonus;
    return w;
}

// Null when the player does not own the general, so a refused request for an unknown name still
// gets a reply, just without a general in it.
Ref<ZevWuJiang> CopyNamed(Melee& m, const std::string& name)
{
    const GeneralRecord* g = m.player.Find(name);
    return g ? MeleeCopy(m, *g) : nullptr;
}

// Worn souls are left out of soulItems because they appear inside their general's fightSouls.
// Horses are listed whether ridden or not, each with its owner.
ZevMeleePVPEquipInfo StateOf(Melee& m)
{
    ZevMeleePVPEquipInfo info;
    for (const Soul& s : m.souls)
        if (s.InBag())
            info.soulItems.Add(ItemOf(s));
    for (const Horse& h : m.horses)
        info.horses.Add(HorseOf(h));
    for (const GeneralRecord& g : m.player.state.generals)
        info.wuJiangs.Add(MeleeCopy(m, g));
    return info;
}

// Call it after the changes are made, as it shows the set as it is in memory. A refusal carries
// the same lists as a success.
ZevMeleePVPRefreshWuJiangResp RefreshOf(Melee& m, const std::string& general, bool success)
{
    ZevMeleePVPRefreshWuJiangResp reply;
    reply.success = success;
    reply.wuJiang = CopyNamed(m, general);
    for (const Soul& s : m.souls)
        if (s.InBag())
            reply.soulItems.Add(ItemOf(s));
    for (const Horse& h : m.horses)
        reply.horses.Add(HorseOf(h));
    return reply;
}

// The range is tested first because pos can come straight from the request and is then used as an
// index. The level that opens a slot is the player's, not the general's.
bool OpenSlot(const Melee& m, int32_t pos)
{
    return pos >= 0 && pos < Slots && m.player.state.level >= souls::UnlockLevels[pos];
}

// Returns from the calling handler when a write fails. It needs a variable named `context` in
// scope and a return type that takes a ServerFailure, which is why FillSlots writes its check out
// by hand. It expands to a bare `if`, so an `else` placed after it would bind to that one.
#define MELEE_TRY(expr)                                                                                                \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

/// The best bag souls of types the general lacks into his open slots.
Result<void> FillSlots(Database& db, Melee& m, const std::string& general)
{
    std::vector<Soul*> bag;
    for (Soul& s : m.souls)
        if (s.InBag() && s.type != ExpType)
            bag.push_back(&s);
    // The stable sort keeps souls of equal value in id order. With the starting set and all slots
    // open, the values taken are 90, 60, 40, 40 and 40, one for each of the five types; the 50 is
    // passed over because its type is already worn by then.
    std::stable_sort(bag.begin(), bag.end(), [](const Soul* a, const Soul* b) { return a->Value() > b->Value(); });
    for (Soul* s : bag)
    {
        // Souls already worn stay where they are, even when the bag holds a better one of the same
        // type.
        if (m.Wears(general, s->type, -1))
            continue;
        int32_t pos = 0;
        while (pos < Slots && m.WornAt(general, pos))
            ++pos;
        // Stops instead of trying the next soul: the first free slot does not depend on the soul,
        // so if it is closed or there is none, the rest of the bag cannot be placed either.
        if (pos >= Slots || !OpenSlot(m, pos))
            break;
        s->owner = general;
        s->pos = pos;
        if (auto put = Put(db, *s); !put)
            return put.error();
    }
    return {};
}

ReplyOf<ZevMeleePVPEquipInfo> Init(ServerAccept&, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    return ReplyOf(StateOf(*m));
}

ReplyOf<ZevMeleePVPEquipInfo> AutoEquip(ZevMeleePVPAutoEquipReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    // Generals are served in the order of the request, so the first one named has first pick of
    // the souls and horses. Names the player does not own are skipped without failing the others.
    for (const Text& name : *req.wuJiangs)
    {
        const std::string general = name.str();
        if (!m->player.Find(general))
            continue;
        MELEE_TRY(FillSlots(context.database, *m, general));
        if (m->RiddenBy(general))
            continue;
        // Takes the first free horse by id, not the strongest. With the three starting horses and
        // four generals on foot, the fourth goes without.
        for (Horse& h : m->horses)
            if (h.owner.empty())
            {
                h.owner = general;
                MELEE_TRY(Put(context.database, h));
                break;
            }
    }
    return ReplyOf(StateOf(*m));
}

ReplyOf<ZevMeleePVPRefreshWuJiangResp> EquipSoul(ZevEquipFightSoulReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    Soul* soul = m->SoulById(req.soulId);
    // Wears leaves out the target slot because the soul there is about to come off. A type 2 soul
    // may thus replace another type 2 in slot 1, but is refused for slot 3 while slot 1 still
    // holds one.
    const bool ok = m->player.Find(general) && OpenSlot(*m, req.pos) && soul && soul->InBag() &&
                    soul->type != ExpType && !m->Wears(general, soul->type, req.pos);
    if (ok)
    {
        // The old soul goes back to the bag before the new one takes its place. WornAt returns the
        // first match, so two souls in one slot would hide one of them.
        if (Soul* worn = m->WornAt(general, req.pos))
        {
            worn->owner.clear();
            worn->pos = -1;
            MELEE_TRY(Put(context.database, *worn));
        }
        soul->owner = general;
        soul->pos = req.pos;
        MELEE_TRY(Put(context.database, *soul));
    }
    return ReplyOf(RefreshOf(*m, general, ok));
}

// Success is false when the slot holds nothing.
ReplyOf<ZevMeleePVPRefreshWuJiangResp> UnloadSoul(ZevUnloadFightSoulReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    Soul* worn = m->WornAt(general, req.pos);
    if (worn)
    {
        worn->owner.clear();
        worn->pos = -1;
        MELEE_TRY(Put(context.database, *worn));
    }
    return ReplyOf(RefreshOf(*m, general, worn != nullptr));
}

ReplyOf<ZevMeleePVPRefreshWuJiangResp> EquipSoulOne(ZevEquipFightSoulOneReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    if (!m->player.Find(general))
        return ReplyOf(RefreshOf(*m, general, false));
    // Reported as a success even when no soul could be placed, for example with an empty bag or no
    // open slot left.
    MELEE_TRY(FillSlots(context.database, *m, general));
    return ReplyOf(RefreshOf(*m, general, true));
}

// Empties every slot of the general, one write per soul. Success tells whether he wore anything at
// all.
ReplyOf<ZevMeleePVPRefreshWuJiangResp> UnloadSoulOne(ZevUnloadFightSoulOneReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    bool any = false;
    for (Soul& s : m->souls)
        if (s.owner == general)
        {
            s.owner.clear();
            s.pos = -1;
            any = true;
            MELEE_TRY(Put(context.database, s));
        }
    return ReplyOf(RefreshOf(*m, general, any));
}

ReplyOf<ZevMeleePVPRefreshWuJiangResp> EquipHorse(ZevEquipHorseReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    Horse* horse = m->HorseById(req.horseId);
    // Only a general on foot can take a horse here, and only one that nobody rides. Swapping, or
    // taking another general's horse, goes through ChangeHorse.
    const bool ok = m->player.Find(general) && !m->RiddenBy(general) && horse && horse->owner.empty();
    if (ok)
    {
        horse->owner = general;
        MELEE_TRY(Put(context.database, *horse));
    }
    return ReplyOf(RefreshOf(*m, general, ok));
}

// Swaps the general's horse for another one, which may be free or ridden by someone else. In the
// second case the other rider ends up on foot; he is not given the horse that was just released.
ReplyOf<ZevMeleePVPRefreshWuJiangResp> ChangeHorse(ZevEquipHorseReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    Horse* horse = m->HorseById(req.horseId);
    Horse* ridden = m->RiddenBy(general);
    const bool ok = m->player.Find(general) && ridden && horse && horse != ridden;
    std::string loser;
    if (ok)
    {
        // Kept before the owner is overwritten, as the reply needs the name of the general who
        // loses the horse. It is empty when the horse was free.
        loser = horse->owner;
        // The old horse is released before the new one is assigned, so RiddenBy finds no more than
        // one horse for the general.
        ridden->owner.clear();
        MELEE_TRY(Put(context.database, *ridden));
        horse->owner = general;
        MELEE_TRY(Put(context.database, *horse));
    }
    ZevMeleePVPRefreshWuJiangResp reply = RefreshOf(*m, general, ok);
    // The other general's attributes and fight drop with the loss of his horse, so his new copy is
    // sent along too.
    if (!loser.empty())
        reply.anotherWuJiang = CopyNamed(*m, loser);
    return ReplyOf(reply);
}

ReplyOf<ZevMeleePVPRefreshWuJiangResp> UnloadHorse(ZevUnloadHorseReq& req, RequestContext& context)
{
    auto m = LoadMelee(context);
    if (!m)
        return ServerFailure(context.name, m.error());
    const std::string general = req.wuJiang.str();
    Horse* ridden = m->RiddenBy(general);
    if (ridden)
    {
        ridden->owner.clear();
        MELEE_TRY(Put(context.database, *ridden));
    }
    return ReplyOf(RefreshOf(*m, general, ridden != nullptr));
}
} // namespace

// The handlers are local to this file and are reached through this table. EquipHorse and
// ChangeHorse take the same request type, so the request name alone decides which rules apply.
void RegisterMeleeHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::InitMeleePVPEquip, Init);
    table.RegisterTyped<ZevMeleePVPAutoEquipReq>(Requests::MeleePVPAutoEquip, AutoEquip);
    table.RegisterTyped<ZevEquipFightSoulReq>(Requests::MeleePVPEquipFightSoul, EquipSoul);
    table.RegisterTyped<ZevUnloadFightSoulReq>(Requests::MeleePVPUnloadFightSoul, UnloadSoul);
    table.RegisterTyped<ZevEquipFightSoulOneReq>(Requests::MeleePVPEquipFightSoulOne, EquipSoulOne);
    table.RegisterTyped<ZevUnloadFightSoulOneReq>(Requests::MeleePVPUnloadFightSoulOne, UnloadSoulOne);
    table.RegisterTyped<ZevEquipHorseReq>(Requests::MeleePVPEquipHorse, EquipHorse);
    table.RegisterTyped<ZevEquipHorseReq>(Requests::MeleePVPChangeHorse, ChangeHorse);
    table.RegisterTyped<ZevUnloadHorseReq>(Requests::MeleePVPUnloadHorse, UnloadHorse);
}
} // namespace zev::devserver
