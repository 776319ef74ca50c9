/*
 * Answers the stable's requests: listing horses, feeding them, raising their break level, rolling
 * and saving new values, and changing riders. A handler that changes something loads the player's
 * context and horses into memory, refuses with a non-zero status before writing, then changes the
 * horse in that list and stores it. GeneralOf builds the general for the reply from the same list,
 * so it must be called after the change. A database failure becomes a server failure, while a
 * refusal is an ordinary reply.
 */
#include "devserver/generals/horse_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/horses.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
using namespace stable;

// Returns from the enclosing handler when a database step fails, so it needs a variable named
// context in scope. It expands to an if without braces: use it as a statement of its own, not as
// the body of an if that has an else.
#define HORSE_TRY(expr)                                                                                                \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

// Only reads. Beside horses and fodder it sends Stone and ConciseMoney, the same constants
// HorseConcise charges by, so the price the client is told and the price taken cannot drift apart.
ReplyOf<ZevInitHorseResp> InitHorse(ServerAccept&, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    auto fodders = Fodders(context.database, *c);
    if (!fodders)
        return ServerFailure(context.name, fodders.error());
    ZevInitHorseResp reply;
    for (const Horse& h : *horses)
        reply.horses.Add(BaseOf(h));
    for (const auto& f : *fodders)
        reply.fodders.Add(f);
    reply.horseConcise = Text(Stone);
    reply.conciseMoney = ConciseMoney;
    reply.maxLevel = stable::MaxLevel;
    reply.talentRefreshUseMat = Text(Scroll);
    return ReplyOf(reply);
}

ReplyOf<ZevHorseDetailPB> HorseDetail(ZevHorseDetailReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    const Horse* h = Find(*horses, req.horseId);
    // An unknown id is answered with an empty detail, not an error.
    return ReplyOf(h ? *DetailOf(*h) : ZevHorseDetailPB{});
}

ReplyOf<ZevEatFodderResp> EatFodder(ZevEatFodderReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevEatFodderResp reply;
    // The ridden horse is looked up only for a general the player has. The pointer leads into
    // horses, so changing *h also changes the list GeneralOf reads later.
    Horse* h = c->player.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    auto found = FindStockItem(db, c->player, req.fodderName);
    if (!found)
        return ServerFailure(context.name, found.error());
    Ref<ZevPackageItemInfo> stack = *found;
    // The order of the tests matters. Eat comes last because it works on the horse itself, and
    // runs only when a horse and a held stack were found. The prefix test also ensures that the
    // name is not empty before back() takes its last character: a name ending in '3' feeds as 3,
    // one ending in '0' is raised to 1.
    if (!h)
        reply.status = 1;
    else if (!stack || stack->count < 1 || !req.fodderName.view().starts_with("forage"))
        reply.status = 2;
    else if (!Eat(*h, std::max(1, static_cast<int32_t>(req.fodderName.view().back() - '0')), reply.isLevelup))
        reply.status = 3;
    if (reply.status != 0)
        return ReplyOf(reply);
    stack->count -= 1;
    HORSE_TRY(PutStockCount(db, c->player, stack));
    HORSE_TRY(Put(db, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.fodder = MakeRef<ZevFodder>();
    reply.fodder->fodderName = req.fodderName;
    reply.fodder->count = stack->count;
    return ReplyOf(reply);
}

ReplyOf<ZevAutoEatFodderResp> AutoEatFodder(ZevAutoEatFodderReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    auto fodders = Fodders(db, *c);
    if (!fodders)
        return ServerFailure(context.name, fodders.error());
    ZevAutoEatFodderResp reply;
    Horse* h = c->player.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    if (!h)
    {
        reply.status = 1;
        return ReplyOf(reply);
    }
    const int32_t startLevel = h->level;
    bool ate = false;
    // Feeds stack by stack in the order Fodders gives. Without isLevelUpMax, feeding stops at the
    // first change of level: a horse that starts at level 4 stops once it is no longer at 4. With
    // it, feeding goes on until the stacks are empty or Eat refuses. The break leaves only the
    // current stack, so the next one is still tried.
    for (const auto& f : *fodders)
        while (f->count > 0 && (req.isLevelUpMax || h->level == startLevel))
        {
            if (!Eat(*h, f->star, reply.isLevelup))
                break;
            ate = true;
            f->count -= 1;
        }
    if (!ate)
    {
        // Status 3 means the horse can take no more, being at the top level or waiting for a
        // break; 2 covers the rest, such as no fodder held.
        reply.status = h->level >= stable::MaxLevel || h->WaitsForBreak() ? 3 : 2;
        return ReplyOf(reply);
    }
    // Until here the counts were lowered in memory only. Each stack is stored, including untouched
    // ones and those now at 0, but the reply lists only what is left.
    for (const auto& f : *fodders)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = f->fodderName;
        item->count = f->count;
        HORSE_TRY(PutStockCount(db, c->player, item));
        if (f->count > 0)
            reply.fodders.Add(f);
    }
    HORSE_TRY(Put(db, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    return ReplyOf(reply);
}

ReplyOf<ZevHorseBreakupResp> HorseBreakup(ZevHorseBreakupReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevHorseBreakupResp reply;
    Horse* h = c->player.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    if (!h || !h->WaitsForBreak())
    {
        reply.status = 1;
        return ReplyOf(reply);
    }
    // The break uses up a second horse of the same name that is at level 1, not awake and without
    // a rider; the first match is taken.
    const Horse* material = nullptr;
    for (const Horse& m : *horses)
        if (m.id != h->id && m.name == h->name && m.level == 1 && !m.awake && m.owner.empty())
        {
            material = &m;
            break;
        }
    if (!material)
    {
        reply.status = 2;
        return ReplyOf(reply);
    }
    // The id is copied because erase_if can move horses while it runs, which would change what
    // material points at. The ridden horse may move too, so h is looked up again afterwards.
    const int32_t eaten = material->id;
    HORSE_TRY(Remove(db, *material));
    h->breakLevel += 1;
    HORSE_TRY(Put(db, *c, *h));
    std::erase_if(*horses, [eaten](const Horse& m) { return m.id == eaten; });
    h = RiddenBy(*horses, req.wuJiang.str());
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.horses = List<Ref<ZevHorseBase>>::New();
    for (const Horse& m : *horses)
        reply.horses.Add(BaseOf(m));
    return ReplyOf(reply);
}

ReplyOf<ZevHorseConciseResp> HorseConcise(ZevHorseConciseReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    Database& db = context.database;
    auto horses = Horses(db, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevHorseConciseResp reply;
    Horse* h = c->player.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    auto found = FindStockItem(db, c->player, Text(Stone));
    if (!found)
        return ServerFailure(context.name, found.error());
    Ref<ZevPackageItemInfo> stone = *found;
    // A stone is spent before gold, and gold is checked only when no stone is held.
    const bool byStone = stone && stone->count >= 1;
    if (!h)
        reply.status = 2;
    else if (!byStone && c->player.state.gold < ConciseMoney)
        reply.status = 3;
    if (reply.status != 0)
        return ReplyOf(reply);
    if (byStone)
    {
        stone->count -= 1;
        HORSE_TRY(PutStockCount(db, c->player, stone));
        reply.item = stone;
    }
    else
    {
        c->player.state.gold -= ConciseMoney;
        HORSE_TRY(c->player.Save(context));
    }
    // A fixed sequence per horse keeps runs repeatable: half to all of each maximum.
    ++h->rolls;
    // The roll count is part of the seed and was just raised, so the next roll starts from another
    // seed while the same roll of the same horse repeats its result. Unsigned overflow is well
    // defined and wraps at 2^32.
    uint32_t x = static_cast<uint32_t>(h->id) * 2654435761u + static_cast<uint32_t>(h->rolls) * 40503u;
    for (int i = 0; i < 4; ++i)
    {
        x = x * 1664525u + 1013904223u;
        // For a maximum of 101, low is 50 and the remainder by 52 is 0 to 51, so the result is 50
        // to 101. The shift drops the lowest bits, which repeat soonest in this kind of generator.
        const int32_t low = h->Max(i) / 2;
        h->pendingApt[i] = low + static_cast<int32_t>((x >> 8) % static_cast<uint32_t>(h->Max(i) - low + 1));
    }
    h->pending = true;
    // The roll that reaches AwakenAfterRolls wakes the horse. Status 4 reports this and is no
    // refusal: it is set after the refusal check, and the horse is still stored.
    if (!h->awake && h->rolls >= AwakenAfterRolls)
    {
        h->awake = true;
        reply.status = 4;
    }
    HORSE_TRY(Put(db, *c, *h));
    reply.playerInfo = PlayerRecordOf(c->player);
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.horse = DetailOf(*h, true);
    return ReplyOf(reply);
}

ReplyOf<SaveConciseResp> SaveConcise(SaveConciseReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    SaveConciseResp reply;
    Horse* h = c->player.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    // Saving needs a roll not yet saved. As pending is cleared below, a second save of the same
    // roll gets status 2.
    if (!h || !h->pending)
    {
        reply.status = h ? 2 : 1;
        return ReplyOf(reply);
    }
    std::copy(std::begin(h->pendingApt), std::end(h->pendingApt), std::begin(h->apt));
    h->pending = false;
    HORSE_TRY(Put(context.database, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    return ReplyOf(reply);
}

/// Puts the horse under the general; the general that rode it before is named in `previous`.
Result<void> Mount(Database& db, const Context& c, Horse& h, const std::string& general, std::string& previous)
{
    // The old owner must be read before it is overwritten, or the former rider is lost. Clearing
    // pending drops a roll not yet saved when the rider changes.
    previous = h.owner;
    h.owner = general;
    h.pending = false;
    return Put(db, c, h);
}

ReplyOf<ZevEquipHorseResp> EquipHorse(ZevEquipHorseReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevEquipHorseResp reply;
    const std::string general = req.wuJiang.str();
    Horse* h = Find(*horses, req.horseId);
    // A general who already rides another horse gets 2, as ChangeHorse handles that swap. A horse
    // ridden by someone else is allowed, and its former rider goes into the reply as well.
    if (!h || !c->player.Find(general) || h->owner == general)
        reply.status = 1;
    else if (RiddenBy(*horses, general))
        reply.status = 2;
    if (reply.status != 0)
        return ReplyOf(reply);
    std::string previous;
    HORSE_TRY(Mount(context.database, *c, *h, general, previous));
    reply.wuJiang = GeneralOf(*c, *horses, general);
    reply.horse = BaseOf(*h);
    if (!previous.empty())
        reply.anotherWuJiang = GeneralOf(*c, *horses, previous);
    return ReplyOf(reply);
}

ReplyOf<ZevUnloadHorseResp> UnloadHorse(ZevUnloadHorseReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevUnloadHorseResp reply;
    Horse* h = c->player.Find(req.wuJiang.str()) ? RiddenBy(*horses, req.wuJiang.str()) : nullptr;
    if (!h)
    {
        reply.status = 1;
        return ReplyOf(reply);
    }
    h->owner.clear();
    // A roll not yet saved ends with the ride, so mounting the horse again does not let
    // SaveConcise take it.
    h->pending = false;
    HORSE_TRY(Put(context.database, *c, *h));
    reply.wuJiang = GeneralOf(*c, *horses, req.wuJiang.str());
    reply.horse = BaseOf(*h);
    return ReplyOf(reply);
}

ReplyOf<ZevChangeHorseResp> ChangeHorse(ZevEquipHorseReq& req, RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return ServerFailure(context.name, c.error());
    auto horses = Horses(context.database, *c);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    ZevChangeHorseResp reply;
    const std::string general = req.wuJiang.str();
    Horse* now = c->player.Find(general) ? RiddenBy(*horses, general) : nullptr;
    Horse* next = Find(*horses, req.horseId);
    if (!now || !next || next == now)
    {
        reply.status = 1;
        return ReplyOf(reply);
    }
    // The old horse is freed and stored before the new one is mounted, so the swap does not leave
    // the general owning both, even between the two writes.
    now->owner.clear();
    now->pending = false;
    HORSE_TRY(Put(context.database, *c, *now));
    std::string previous;
    HORSE_TRY(Mount(context.database, *c, *next, general, previous));
    reply.wuJiang = GeneralOf(*c, *horses, general);
    reply.unLoadHorse = BaseOf(*now);
    reply.loadHorse = BaseOf(*next);
    if (!previous.empty())
        reply.anotherWuJiang = GeneralOf(*c, *horses, previous);
    return ReplyOf(reply);
}
#undef HORSE_TRY
} // namespace

void RegisterHorseHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::InitHorse, &InitHorse);
    table.RegisterTyped<ZevHorseDetailReq>(Requests::HorseDetail, &HorseDetail);
    table.RegisterTyped<ZevEatFodderReq>(Requests::EatFodder, &EatFodder);
    table.RegisterTyped<ZevAutoEatFodderReq>(Requests::AutoEatFodder, &AutoEatFodder);
    table.RegisterTyped<ZevHorseBreakupReq>(Requests::HorseBreakup, &HorseBreakup);
    table.RegisterTyped<ZevHorseConciseReq>(Requests::HorseConcise, &HorseConcise);
    table.RegisterTyped<SaveConciseReq>(Requests::SaveConcise, &SaveConcise);
    table.RegisterTyped<ZevEquipHorseReq>(Requests::EquipHorse, &EquipHorse);
    table.RegisterTyped<ZevUnloadHorseReq>(Requests::UnloadHorse, &UnloadHorse);
    // Shares its request type with EquipHorse; the name it is registered under decides which of
    // the two runs.
    table.RegisterTyped<ZevEquipHorseReq>(Requests::ChangeHorse, &ChangeHorse);
}
} // namespace zev::devserver
