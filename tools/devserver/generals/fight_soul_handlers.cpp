/*
 * Answers the requests that equip, unload and feed fight souls, and keeps the souls as rows of the
 * fight_souls table. A request loads the player and his souls into a Bag, checks its rules there,
 * changes the souls in memory, writes the changed rows and builds the reply from the same Bag. The
 * memory copy and the rows must therefore change together, or the reply and the next request
 * disagree. A refused request is no error: it replies without success and with the state as it
 * stands, while a store failure ends it through ServerFailure. The functions at the end serve
 * callers outside the requests and go through LoadSouls too, so whichever comes first gives a new
 * player his first souls.
 */
#include "devserver/generals/fight_soul_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/recruit.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
using namespace souls;
// The type that stacks: it is eaten piece by piece, never worn and not counted against the room.
// Types 1 to 5 are the seeded elements, and types above 6 carry a second bonus in ItemOf. Stored
// rows hold this number, so changing it would turn existing stacks into ordinary souls.
constexpr int32_t ExpType = 6;

/// One soul of the player: in the bag (no owner) or worn by a general in a position.
struct Soul
{
    // Stays 0 until the database assigns the row's id.
    int32_t id = 0;
    int32_t type = 0, star = 1, subType = 0, level = 1;
    int32_t totalExp = 0; ///< what eating it gives (for an experience stack: one piece)
    int32_t curExp = 0;   ///< towards the next level
    // Above 1 for experience stacks; AddFightSoulsToBag gives other souls a row for each piece.
    int32_t count = 1;
    // The wearing general's name, empty in the bag. It changes together with pos, which is 0 to 4
    // when worn and -1 in the bag.
    std::string owner;
    int32_t pos = -1;

    // Experience from this level to the next: 100 at level 1, 200 at level 2, 900 at level 9.
    [[nodiscard]] int32_t Need() const { return 100 * level; }
    [[nodiscard]] bool InBag() const { return owner.empty(); }
};

/// The souls that take the bag's room: neither worn nor experience stacks.
int32_t CountedAgainstRoom(const std::vector<Soul>& souls)
{
    return static_cast<int32_t>(
        std::count_if(souls.begin(), souls.end(), [](const Soul& s) { return s.InBag() && s.type != ExpType; }));
}

/// The player of the request with his souls.
struct Bag
{
    PlayerScope player;
    std::vector<Soul> souls;

    // The pointers from here and from WornAt point into the souls vector, so adding or erasing
    // souls ends their use.
    [[nodiscard]] Soul* Find(int32_t id)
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
    // Ignores the soul at position `except`, so a swap may put in a soul of the type it replaces.
    // Worn souls sit at 0 or above, so -1 ignores none of them.
    [[nodiscard]] bool Wears(const std::string& general, int32_t type, int32_t except) const
    {
        return std::any_of(souls.begin(), souls.end(),
                           [&](const Soul& s) { return s.owner == general && s.pos != except && s.type == type; });
    }
    [[nodiscard]] int32_t Counted() const { return CountedAgainstRoom(souls); }
};

// Leaves out soul_id, which the database assigns; a caller that needs it reads LastInsertId right
// afterwards.
Result<void> Insert(Database& db, int64_t account, const std::string& zone, const Soul& s)
{
    return db.Execute("INSERT INTO fight_souls (account_id, zone, type, star, sub_type, level, total_exp, cur_exp, "
                      "count, owner, pos) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {account, zone, int64_t{s.type}, int64_t{s.star}, int64_t{s.subType}, int64_t{s.level},
                       int64_t{s.totalExp}, int64_t{s.curExp}, int64_t{s.count}, s.owner, int64_t{s.pos}});
}

// Writes the columns that change after creation; type, star and sub_type stay as inserted. The row
// is found by soul_id alone, so the soul must come from the player's own loaded souls.
Result<void> Put(Database& db, const Soul& s)
{
    return db.Execute("UPDATE fight_souls SET level = ?, total_exp = ?, cur_exp = ?, count = ?, owner = ?, pos = ? "
                      "WHERE soul_id = ?",
                      {int64_t{s.level}, int64_t{s.totalExp}, int64_t{s.curExp}, int64_t{s.count}, s.owner,
                       int64_t{s.pos}, int64_t{s.id}});
}

Result<void> Remove(Database& db, int32_t id)
{
    return db.Execute("DELETE FROM fight_souls WHERE soul_id = ?", {int64_t{id}});
}

/// The player's souls; a player the server has not seen gets experience stacks and a soul of each element.
Result<std::vector<Soul>> LoadSouls(Database& db, int64_t account, const std::string& zone)
{
    // A marker of its own tells who was seeded. An empty fight_souls result would not do, since a
    // player can eat his souls and would then get the first ones again.
    auto seeded = db.Query("SELECT 1 FROM fight_souls_seeded WHERE account_id = ? AND zone = ?", {account, zone});
    if (!seeded)
        return seeded.error();
    if (seeded->empty())
    {
        std::vector<Soul> start;
        // Three stacks of 20 pieces, worth 40, 80 and 120 experience a piece for stars 1 to 3.
        for (int32_t star = 1; star <= 3; ++star)
            start.push_back({0, ExpType, star, 0, 1, 40 * star, 0, 20, {}, -1});
        // Stars of types 1 to 5 in order. At 30 experience a star, type 1 gives 90 when eaten and
        // type 5 gives 150.
        const int32_t stars[] = {3, 2, 4, 1, 5};
        for (int32_t type = 1; type <= 5; ++type)
            start.push_back({0, type, stars[type - 1], 0, 1, 30 * stars[type - 1], 0, 1, {}, -1});
        for (const Soul& s : start)
            if (auto added = Insert(db, account, zone, s); !added)
                return added.error();
        if (auto done = db.Execute("INSERT INTO fight_souls_seeded VALUES (?, ?)", {account, zone}); !done)
            return done.error();
    }
    // The order by soul_id makes the result repeatable: EquipOne keeps the first of equally good
    // souls, which is the one with the lowest id.
    auto rows = db.Query("SELECT soul_id, type, star, sub_type, level, total_exp, cur_exp, count, owner, pos "
                         "FROM fight_souls WHERE account_id = ? AND zone = ? ORDER BY soul_id",
                         {account, zone});
    if (!rows)
        return rows.error();
    std::vector<Soul> souls;
    for (const SqlRow& r : *rows)
    {
        Soul s;
        // Follows the first eight columns of the SELECT in order; owner and pos come after them as
        // r[8] and r[9]. A column added or moved there must be matched here.
        int32_t* fields[] = {&s.id, &s.type, &s.star, &s.subType, &s.level, &s.totalExp, &s.curExp, &s.count};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = static_cast<int32_t>(SqlInt(r[i]));
        s.owner = SqlText(r[8]);
        s.pos = static_cast<int32_t>(SqlInt(r[9], -1));
        souls.push_back(std::move(s));
    }
    return souls;
}

Result<Bag> LoadBag(RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return player.error();
    auto souls = LoadSouls(context.database, player->accountId, player->zone);
    if (!souls)
        return souls.error();
    return Bag{std::move(*player), std::move(*souls)};
}

Ref<FightSoulItem> ItemOf(const Soul& s)
{
    auto item = MakeRef<FightSoulItem>();
    item->id = s.id;
    item->type = s.type;
    item->star = s.star;
    item->subType = s.subType;
    item->level = s.level;
    item->totalExp = s.totalExp;
    item->count = s.count;
    // Experience stacks keep the default bonus. A type 7 soul with 6 stars at level 1 gets 60 here
    // and 12 as its second value.
    if (s.type != ExpType)
        item->addVal = static_cast<float>(10 * s.star * s.level);
    if (s.type > ExpType)
        item->addVal_1 = static_cast<float>(2 * s.star * s.level);
    return item;
}

// What is not worn, experience stacks included, so the list can be longer than Counted().
List<Ref<FightSoulItem>> BagItems(const Bag& bag)
{
    auto items = List<Ref<FightSoulItem>>::New();
    for (const Soul& s : bag.souls)
        if (s.InBag())
            items.Add(ItemOf(s));
    return items;
}

/// The general's record with his positions; null for a general the player lacks.
Ref<ZevWuJiang> GeneralOf(Bag& bag, const std::string& name)
{
    const GeneralRecord* record = bag.player.Find(name);
    if (!record)
        return nullptr;
    Ref<ZevWuJiang> detail = DetailOf(*record);
    // Entries come in soul id order, not by position, and empty positions have no entry; a reader
    // has to look at pos.
    for (const Soul& s : bag.souls)
        if (s.owner == name)
        {
            auto entry = MakeRef<FightSoul>();
            entry->pos = s.pos;
            entry->soulItem = ItemOf(s);
            entry->needExp = s.Need();
            entry->curExp = s.curExp;
            detail->fightSouls.Add(entry);
        }
    return detail;
}

/// Experience into a worn soul: levels up to the cap, where the rest is dropped. True when a level was gained.
bool Feed(Soul& worn, int64_t gain)
{
    const int32_t before = worn.level;
    // The total takes the whole gain, even what the level cap drops below, and stops at INT32_MAX.
    // The sum is made in 64 bits so that it cannot wrap before the limit applies.
    worn.totalExp = static_cast<int32_t>(std::min<int64_t>(worn.totalExp + gain, INT32_MAX));
    int64_t exp = worn.curExp + gain;
    // Need() grows with the level, so it is subtracted before the level goes up. From level 1 with
    // 0, a gain of 350 takes 100 and then 200, and leaves 50 at level 3.
    while (worn.level < MaxLevel && exp >= worn.Need())
    {
        exp -= worn.Need();
        ++worn.level;
    }
    worn.curExp = worn.level >= MaxLevel ? 0 : static_cast<int32_t>(exp);
    return worn.level > before;
}

// The range check comes first because pos arrives from the request and indexes UnlockLevels.
// Player level 25 opens positions 0 to 2, as position 3 needs 30.
bool Opens(const Bag& bag, int32_t pos)
{
    return pos >= 0 && pos < 5 && bag.player.state.level >= UnlockLevels[pos];
}

// Leaves the handler with a server failure when a store step fails. It needs a RequestContext
// named `context` in scope, and being a bare `if`, it must not be followed directly by an `else`.
#define SOUL_TRY(expr)                                                                                                 \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

ReplyOf<ZevEquipFightSoulResp> Equip(ZevEquipFightSoulReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevEquipFightSoulResp reply;
    Soul* soul = bag->Find(req.soulId);
    // The soul has to be in the bag, so one worn by another general cannot be pulled off him. The
    // type check leaves out the target position, whose soul is about to come off.
    if (bag->player.Find(general) && Opens(*bag, req.pos) && soul && soul->InBag() && soul->type != ExpType &&
        !bag->Wears(general, soul->type, req.pos))
    {
        // The old soul goes back without a look at the room: one soul enters the bag as another
        // leaves it, so the count stays the same.
        if (Soul* worn = bag->WornAt(general, req.pos))
        {
            worn->owner.clear();
            worn->pos = -1;
            SOUL_TRY(Put(context.database, *worn));
        }
        soul->owner = general;
        soul->pos = req.pos;
        SOUL_TRY(Put(context.database, *soul));
        reply.success = true;
    }
    reply.wuJiang = GeneralOf(*bag, general);
    reply.soulItems = BagItems(*bag);
    return ReplyOf(reply);
}

ReplyOf<ZevEquipFightSoulResp> Unload(ZevUnloadFightSoulReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevEquipFightSoulResp reply;
    Soul* worn = bag->WornAt(general, req.pos);
    // One place must be free: 49 counted souls allow it, 50 refuse it.
    if (worn && bag->Counted() < Capacity)
    {
        worn->owner.clear();
        worn->pos = -1;
        SOUL_TRY(Put(context.database, *worn));
        reply.success = true;
    }
    reply.wuJiang = GeneralOf(*bag, general);
    reply.soulItems = BagItems(*bag);
    return ReplyOf(reply);
}

ReplyOf<ZevEatFightSoulResp> Eat(ZevEatFightSoulReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevEatFightSoulResp reply;
    Soul* worn = bag->WornAt(general, req.pos);
    std::vector<int32_t> eaten;
    int64_t gain = 0;
    // Ids that are unknown, worn, experience stacks or repeated are passed over, and the rest
    // still count. The repeat check keeps one soul from giving its experience twice, and the bag
    // check keeps the worn soul from eating itself.
    for (int32_t id : req.eatSoulIds)
        if (const Soul* s = bag->Find(id);
            s && s->InBag() && s->type != ExpType && std::find(eaten.begin(), eaten.end(), id) == eaten.end())
        {
            eaten.push_back(id);
            gain += s->totalExp;
        }
    // A soul at the level cap is refused here, because Feed would drop the gain while the eaten
    // souls were deleted all the same.
    if (worn && worn->level < MaxLevel && !eaten.empty())
    {
        reply.isLevelup = Feed(*worn, gain);
        SOUL_TRY(Put(context.database, *worn));
        for (int32_t id : eaten)
        {
            SOUL_TRY(Remove(context.database, id));
            reply.removedSoulIds.Add(id);
        }
        // Erasing shifts the vector's elements, so `worn` must not be used from here on; GeneralOf
        // searches the souls again.
        std::erase_if(bag->souls,
                      [&eaten](const Soul& s) { return std::find(eaten.begin(), eaten.end(), s.id) != eaten.end(); });
        reply.success = true;
    }
    reply.wuJiang = GeneralOf(*bag, general);
    return ReplyOf(reply);
}

/// One piece of the experience stack into the worn soul; the stack is gone from the store at 0.
Result<void> EatPiece(Database& db, Soul& worn, Soul& stack, bool& levelled)
{
    stack.count -= 1;
    // Feed stands on the left of || so that it runs even when `levelled` is already true; the
    // other way round, the piece would be spent without being fed.
    levelled = Feed(worn, stack.totalExp) || levelled;
    if (auto done = Put(db, worn); !done)
        return done;
    // The row goes at 0, but the Soul in memory stays with count 0, so the caller can still report
    // the stack as used up.
    return stack.count > 0 ? Put(db, stack) : Remove(db, stack.id);
}

ReplyOf<ZevEatFightSoulExpResp> EatExp(ZevEatFightSoulExpReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevEatFightSoulExpResp reply;
    Soul* worn = bag->WornAt(general, req.pos);
    Soul* stack = nullptr;
    for (Soul& s : bag->souls)
        if (s.InBag() && s.type == ExpType && s.star == req.star && s.count > 0)
            stack = &s;
    if (worn && stack && worn->level < MaxLevel)
    {
        SOUL_TRY(EatPiece(context.database, *worn, *stack, reply.isLevelup));
        reply.item = ItemOf(*stack);
        reply.success = true;
    }
    reply.wuJiang = GeneralOf(*bag, general);
    return ReplyOf(reply);
}

ReplyOf<ZevAutoEatFightSoulExpResp> AutoEatExp(ZevAutoEatFightSoulExpReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevAutoEatFightSoulExpResp reply;
    Soul* worn = bag->WornAt(general, req.pos);
    std::vector<Soul*> stacks;
    for (Soul& s : bag->souls)
        if (s.InBag() && s.type == ExpType && s.count > 0)
            stacks.push_back(&s);
    // A piece of a higher star gives more experience, so starting low wastes the least beyond the
    // next level.
    std::sort(stacks.begin(), stacks.end(), [](const Soul* a, const Soul* b) { return a->star < b->star; });
    // The smallest pieces first, until the next level or the stacks run out.
    for (Soul* stack : stacks)
    {
        bool ate = false;
        // Stops at the first level gained. A soul at level 1 with 0 experience takes three pieces
        // of 40 and keeps 20 at level 2.
        while (worn && worn->level < MaxLevel && stack->count > 0 && !reply.isLevelup)
        {
            SOUL_TRY(EatPiece(context.database, *worn, *stack, reply.isLevelup));
            ate = true;
        }
        if (ate)
            reply.items.Add(ItemOf(*stack));
    }
    // Success means that something was eaten; isLevelup stays false when the stacks ran out before
    // the level.
    reply.success = reply.items.Count() > 0;
    reply.wuJiang = GeneralOf(*bag, general);
    return ReplyOf(reply);
}

ReplyOf<ZevEquipFightSoulOneResp> EquipOne(ZevEquipFightSoulOneReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevEquipFightSoulOneResp reply;
    if (bag->player.Find(general))
        for (int32_t pos = 0; pos < 5; ++pos)
        {
            // Worn souls stay as they are, even when the bag holds better ones; just the empty
            // open positions are filled.
            if (!Opens(*bag, pos) || bag->WornAt(general, pos))
                continue;
            // The best soul of a type the general does not wear yet.
            Soul* best = nullptr;
            // More stars win, then the higher level. A soul chosen for an earlier position already
            // has its owner set, so its type drops out. A new player's souls go in as types 5, 3,
            // 1, 2, 4 as far as positions are open.
            for (Soul& s : bag->souls)
                if (s.InBag() && s.type != ExpType && !bag->Wears(general, s.type, -1) &&
                    (!best || s.star > best->star || (s.star == best->star && s.level > best->level)))
                    best = &s;
            // The choice does not depend on the position, so if nothing fits here, nothing fits
            // the later ones.
            if (!best)
                break;
            best->owner = general;
            best->pos = pos;
            SOUL_TRY(Put(context.database, *best));
            reply.removedSoulIds.Add(best->id);
        }
    reply.success = reply.removedSoulIds.Count() > 0;
    reply.wuJiang = GeneralOf(*bag, general);
    return ReplyOf(reply);
}

ReplyOf<ZevUnloadFightSoulOneResp> UnloadOne(ZevUnloadFightSoulOneReq& req, RequestContext& context)
{
    auto bag = LoadBag(context);
    if (!bag)
        return ServerFailure(context.name, bag.error());
    const std::string general = req.wuJiang.str();
    ZevUnloadFightSoulOneResp reply;
    std::vector<Soul*> worn;
    for (Soul& s : bag->souls)
        if (s.owner == general)
            worn.push_back(&s);
    // All or nothing: with three worn souls, 47 in the bag make exactly 50 and pass, while 48 are
    // refused and none comes off.
    if (!worn.empty() && bag->Counted() + static_cast<int32_t>(worn.size()) <= Capacity)
    {
        for (Soul* s : worn)
        {
            s->owner.clear();
            s->pos = -1;
            SOUL_TRY(Put(context.database, *s));
            // Lists the souls just taken off, unlike Unload, which sends the whole bag.
            reply.soulItems.Add(ItemOf(*s));
        }
        reply.success = true;
    }
    reply.wuJiang = GeneralOf(*bag, general);
    return ReplyOf(reply);
}
} // namespace

void RegisterFightSoulHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevEquipFightSoulReq>(Requests::EquipFightSoul, Equip);
    table.RegisterTyped<ZevUnloadFightSoulReq>(Requests::UnloadFightSoul, Unload);
    table.RegisterTyped<ZevEatFightSoulReq>(Requests::EatFightSoul, Eat);
    table.RegisterTyped<ZevEatFightSoulExpReq>(Requests::EatFightSoulExp, EatExp);
    table.RegisterTyped<ZevAutoEatFightSoulExpReq>(Requests::AutoEatFightSoulExp, AutoEatExp);
    table.RegisterTyped<ZevEquipFightSoulOneReq>(Requests::EquipFightSoulOne, EquipOne);
    table.RegisterTyped<ZevUnloadFightSoulOneReq>(Requests::UnloadFightSoulOne, UnloadOne);
}

Result<void> AddFightSoulMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                  ZevMainPBRespExt& ext)
{
    auto souls = LoadSouls(database, accountId, zone);
    if (!souls)
        return souls.error();
    ext.fightSouls = List<Ref<FightSoulItem>>::New();
    for (const Soul& s : *souls)
        if (s.InBag())
            ext.fightSouls.Add(ItemOf(s));
    // Without the rules record the souls alone are filled in, and that counts as success.
    if (!ext.sysInfo)
        return {};
    ZevSysInfo& rules = *ext.sysInfo;
    rules.fightSoulMaxLevel = MaxLevel;
    // In the order of UnlockLevels, as the loop pairs the two by index.
    int32_t* levels[] = {&rules.fightSoul0Level, &rules.fightSoul1Level, &rules.fightSoul2Level, &rules.fightSoul3Level,
                         &rules.fightSoul4Level};
    for (std::size_t i = 0; i < std::size(levels); ++i)
        *levels[i] = UnlockLevels[i];
    // Every VIP level the rules list gets the same room; without any, VIP 0 is listed.
    if (rules.vipLevelInfos.Count() == 0)
    {
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 0;
        rules.vipLevelInfos.Add(vip);
    }
    for (const auto& vip : rules.vipLevelInfos)
        if (vip)
            vip->vipFightSoulNum = Capacity;
    return {};
}
// Loading seeds a new player first, so his count is 5: the elements count, the three stacks do
// not.
Result<int32_t> CountFightSouls(Database& database, int64_t accountId, const std::string& zone)
{
    auto souls = LoadSouls(database, accountId, zone);
    if (!souls)
        return souls.error();
    return CountedAgainstRoom(*souls);
}

// The room is not checked here; CountFightSouls gives a caller the number to compare with
// Capacity.
Result<List<Ref<FightSoulItem>>> AddFightSoulsToBag(Database& database, int64_t accountId, const std::string& zone,
                                                    int32_t type, int32_t star, int32_t subType, int32_t count)
{
    // Loaded before anything is added, so a new player has his seeded stacks by now and gained
    // pieces can join them.
    auto souls = LoadSouls(database, accountId, zone);
    if (!souls)
        return souls.error();
    auto changed = List<Ref<FightSoulItem>>::New();
    if (count < 1 || type < 1)
        return changed;
    // Star and sub type must both match, since pieces in one stack share a single experience
    // value. Without a match a new stack is made below.
    if (type == ExpType)
        for (Soul& s : *souls)
            if (s.InBag() && s.type == ExpType && s.star == star && s.subType == subType)
            {
                s.count += count;
                if (auto put = Put(database, s); !put)
                    return put.error();
                changed.Add(ItemOf(s));
                return changed;
            }
    const bool stack = type == ExpType;
    // A new stack is one row holding the whole count; other souls get a row each, so every one can
    // be worn and levelled by itself.
    for (int32_t i = 0; i < (stack ? 1 : count); ++i)
    {
        Soul s{0, type, star, subType, 1, (stack ? 40 : 30) * star, 0, stack ? count : 1, {}, -1};
        if (auto added = Insert(database, accountId, zone, s); !added)
            return added.error();
        // The reply needs the new id, and the next insert would replace it.
        s.id = static_cast<int32_t>(database.LastInsertId());
        changed.Add(ItemOf(s));
    }
    return changed;
}
} // namespace zev::devserver
