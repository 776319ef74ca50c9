/*
 * Lets a player redraw the talents of a ridden horse and then choose one of the drawn sets. The
 * refresh request takes scrolls and gold, stores the drawn sets in horse_talent_results and
 * returns them with their ids; the horse itself does not change yet. The sure request names one of
 * those ids, copies that set onto the horse and deletes the horse's remaining candidates. Both go
 * through LoadStableHorses first, and the prices charged are the same constants that
 * AddHorseTalentRules sends to the client.
 */
#include "devserver/generals/horse_talent_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/horses.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
using namespace stable;

constexpr int32_t RefreshGold = 10; // per refresh not paid by a scroll
constexpr int32_t LockGold = 5;     // per locked slot and refresh

// Leaves the enclosing handler with a server failure when a store step fails. It needs a variable
// named context in scope, and since it expands to a bare if, no else may follow it.
#define TALENT_TRY(expr)                                                                                               \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

constexpr int32_t Slots = TalentSlots;
using Slot = TalentSlot;

/// The player's stable with its horses: what both talent requests read first.
struct StableHorses
{
    // Pointers from RiddenBy lead into horses, so this object has to outlive them.
    Context owner;
    std::vector<Horse> horses;

    /// The horse the named general rides; null when he rides none or is not the player's.
    [[nodiscard]] Horse* RiddenBy(const std::string& general)
    {
        return owner.player.Find(general) ? stable::RiddenBy(horses, general) : nullptr;
    }
};

Result<StableHorses> LoadStableHorses(RequestContext& context)
{
    auto c = LoadStable(context);
    if (!c)
        return c.error();
    auto horses = Horses(context.database, *c);
    if (!horses)
        return horses.error();
    return StableHorses{std::move(*c), std::move(*horses)};
}

// Refuses with status 1 when the general rides no horse or is not the player's, 3 for a count
// other than 1 or 10, and 2 when the gold is short. Nothing is charged before all three checks
// have passed.
ReplyOf<ZevHorseTalentRefreshResp> RefreshHorseTalent(ZevHorseTalentRefreshReq& req, RequestContext& context)
{
    auto loaded = LoadStableHorses(context);
    if (!loaded)
        return ServerFailure(context.name, loaded.error());
    Context* c = &loaded->owner;
    Database& db = context.database;
    ZevHorseTalentRefreshResp reply;
    Horse* h = loaded->RiddenBy(req.wuJiang.str());
    // Locks are slot positions. Repeated or out-of-range entries are dropped here because every
    // entry kept is charged for.
    std::vector<int32_t> locked;
    if (req.lockTalentIds)
        for (const int32_t pos : req.lockTalentIds)
            if (pos >= 0 && pos < Slots && std::find(locked.begin(), locked.end(), pos) == locked.end())
                locked.push_back(pos);
    if (!h)
        reply.status = 1;
    else if (req.refreshCount != 1 && req.refreshCount != 10)
        reply.status = 3;
    if (reply.status != 0)
        return ReplyOf(reply);
    auto found = FindStockItem(db, c->player, Text(Scroll));
    if (!found)
        return ServerFailure(context.name, found.error());
    Ref<ZevPackageItemInfo> scroll = *found;
    // One scroll pays for one refresh but not for its locks. Ten refreshes with 4 scrolls and one
    // locked slot cost 10 * 6 + 5 * 1 * 10 = 110 gold.
    const int32_t byScroll = std::min(scroll ? scroll->count : 0, req.refreshCount);
    const int32_t gold =
        RefreshGold * (req.refreshCount - byScroll) + LockGold * static_cast<int32_t>(locked.size()) * req.refreshCount;
    if (c->player.state.gold < gold)
    {
        reply.status = 2;
        return ReplyOf(reply);
    }
    if (byScroll > 0)
    {
        scroll->count -= byScroll;
        TALENT_TRY(PutStockCount(db, c->player, scroll));
        reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
        reply.packageItems.Add(scroll);
    }
    c->player.state.gold -= gold;
    TALENT_TRY(c->player.Save(context));
    // The highest id is read before the horse's old candidates are deleted. The other way round,
    // the new sets could get the ids of those just removed. An empty table gives 0, so the first
    // set is number 1.
    auto maxRow = db.Query("SELECT COALESCE(MAX(result_id), 0) FROM horse_talent_results");
    if (!maxRow)
        return ServerFailure(context.name, maxRow.error());
    int64_t resultId = maxRow->empty() ? 0 : SqlInt((*maxRow)[0][0]);
    // Earlier candidates of the horse are gone once new ones are drawn.
    TALENT_TRY(db.Execute("DELETE FROM horse_talent_results WHERE horse_id = ?", {int64_t{h->id}}));
    for (int32_t n = 0; n < req.refreshCount; ++n)
    {
        ++resultId;
        auto result = MakeRef<ZevHorseTalentRefreshResult>();
        result->talentResultId = static_cast<int32_t>(resultId);
        // A fixed sequence per result keeps runs repeatable: ids 1 to 12, levels 3 to 6.
        uint32_t x = static_cast<uint32_t>(resultId) * 2654435761u + static_cast<uint32_t>(h->id);
        for (int32_t pos = 0; pos < Slots; ++pos)
        {
            // The sequence advances for locked slots as well, so locking one slot does not change
            // what the others draw. The unsigned arithmetic wraps around by definition.
            x = x * 1664525u + 1013904223u;
            if (std::find(locked.begin(), locked.end(), pos) != locked.end())
                continue;
            const Slot s{1 + static_cast<int32_t>((x >> 8) % 12u), 3 + static_cast<int32_t>((x >> 20) % 4u)};
            // Locked slots get no row, and that is how they keep their talent when the set is
            // taken over.
            TALENT_TRY(db.Execute("INSERT INTO horse_talent_results VALUES (?, ?, ?, ?, ?)",
                                  {resultId, int64_t{h->id}, int64_t{pos}, int64_t{s.id}, int64_t{s.level}}));
            result->talentInfos.Add(TalentOf(pos, s));
        }
        reply.refreshResults.Add(result);
    }
    reply.playerInfo = PlayerRecordOf(c->player);
    return ReplyOf(reply);
}

// Success is reported only after the talents are stored. Without a ridden horse the reply goes
// back with no general in it.
ReplyOf<ZevHorseTalentRefreshSureResp> SureTalent(ZevHorseTalentRefreshSureReq& req, RequestContext& context)
{
    auto loaded = LoadStableHorses(context);
    if (!loaded)
        return ServerFailure(context.name, loaded.error());
    Context* c = &loaded->owner;
    Database& db = context.database;
    ZevHorseTalentRefreshSureResp reply;
    Horse* h = loaded->RiddenBy(req.wuJiang.str());
    if (!h)
        return ReplyOf(reply);
    // Matching the horse as well as the result id stops a set drawn for one horse from being put
    // on another.
    auto rows = db.Query("SELECT pos, talent_id, level FROM horse_talent_results WHERE result_id = ? AND horse_id = ?",
                         {int64_t{req.talentResultId}, int64_t{h->id}});
    if (!rows)
        return ServerFailure(context.name, rows.error());
    if (rows->empty())
    {
        // An unknown or stale set: nothing is taken over.
        reply.wuJiang = GeneralOf(*c, loaded->horses, req.wuJiang.str());
        return ReplyOf(reply);
    }
    for (const SqlRow& row : *rows)
    {
        const int64_t pos = SqlInt(row[0]);
        // Slots without a row in the set, those locked during the refresh, keep their present
        // talent.
        if (pos >= 0 && pos < Slots)
            h->talents[static_cast<std::size_t>(pos)] = {static_cast<int32_t>(SqlInt(row[1])),
                                                         static_cast<int32_t>(SqlInt(row[2]))};
    }
    TALENT_TRY(PutTalents(db, *h));
    // All of the horse's candidates go, not just the chosen set, so one refresh can be accepted
    // only once.
    TALENT_TRY(db.Execute("DELETE FROM horse_talent_results WHERE horse_id = ?", {int64_t{h->id}}));
    reply.success = true;
    // Built from the horses in memory, which already hold the new talents, so no reload is needed.
    reply.wuJiang = GeneralOf(*c, loaded->horses, req.wuJiang.str());
    return ReplyOf(reply);
}
} // namespace

void AddHorseTalentRules(ZevSysInfo& rules)
{
    rules.horseLockInfos = List<Ref<HorseTalentLockInfo>>::New();
    // Covers 0 to 3 locks, at 0, 5, 10 and 15 gold per refresh on top of the base price; the entry
    // for three locks carries VIP limit 3.
    for (int32_t locks = 0; locks < Slots; ++locks)
    {
        auto entry = MakeRef<HorseTalentLockInfo>();
        entry->lockNum = locks;
        entry->refreshCost = RefreshGold;
        entry->lockCost = LockGold * locks;
        entry->VIPLimit = locks < 3 ? 0 : 3;
        rules.horseLockInfos.Add(entry);
    }
}

void RegisterHorseTalentHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevHorseTalentRefreshReq>(Requests::RefreshHorseTalent, &RefreshHorseTalent);
    table.RegisterTyped<ZevHorseTalentRefreshSureReq>(Requests::SureTalent, &SureTalent);
}
} // namespace zev::devserver
