/*
 * Answers the two requests that change a player's conquest fight allowance: buying a batch of
 * fights and starting a barrier battle. Both load the player's scope, read the stored counts for
 * that account and zone, check the limits, write the new counts and reply. The allowance itself is
 * not stored, only the fights used and batches bought, and one function derives the totals
 * wherever they are checked or told. A battle also needs its state to be open, which is worked out
 * from the barrier passes already recorded.
 */
#include "devserver/nationwar/conquest_barrier_handlers.h"

#include "devserver/modes/battle_handlers.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/nation_war_conquest.h"

#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t BarrierNoGold = 928;
constexpr int32_t NoFight = 930;
// Every barrier battle is fought on the first campaign stage's level.
constexpr int32_t LevelChapter = 1;
constexpr int32_t LevelStage = 1;

// Raw counts behind the allowance. A player with no row yet has both at zero, which means the full
// free allowance.
struct Fights
{
    int64_t used = 0;
    // Counts batches, not fights: 2 here stands for ten extra fights.
    int64_t bought = 0;
};

Result<Fights> LoadFights(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows =
        db.Query("SELECT used, bought FROM conquest_fights WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    Fights f;
    // A missing row is not an error; the zeroes of a fresh Fights stand until the first Store.
    if (!rows->empty())
        f = Fights{SqlInt((*rows)[0][0]), SqlInt((*rows)[0][1])};
    return f;
}

Result<void> Store(Database& db, int64_t accountId, const std::string& zone, const Fights& f)
{
    // The values are positional, so their order must stay that of the columns of conquest_fights.
    return db.Execute("INSERT OR REPLACE INTO conquest_fights VALUES (?, ?, ?, ?)",
                      {accountId, zone, f.used, f.bought});
}

Ref<ZevZlzyFightLimit> LimitOf(const Fights& f)
{
    auto limit = MakeRef<ZevZlzyFightLimit>();
    // With the 10 free fights the tests expect, one bought batch gives 10 + 1 * 5 = 15, and 3 used
    // leave 12.
    limit->totalFightCount = static_cast<int32_t>(ConquestFightsPerDay + f.bought * ConquestFightsPerPurchase);
    limit->leaveFightCount = static_cast<int32_t>(limit->totalFightCount - f.used);
    // Tells only whether the purchase cap leaves room; the player's gold is checked when the
    // purchase is made.
    limit->isCanBuy = f.bought < ConquestFightPurchases;
    limit->costGold = ConquestFightPurchaseGold;
    return limit;
}

/// Whether every barrier of the states before `state` is passed: the map opens states in order.
Result<bool> StateOpen(Database& db, int64_t accountId, const std::string& zone, int32_t state)
{
    if (state < 1 || state > ConquestStates)
        return false;
    // Barrier ids grow with state, then city, then barrier, so all ids below the first one of this
    // state belong to earlier states. For state 2 that first id is 211.
    auto rows = db.Query("SELECT COUNT(*) FROM conquest_passes WHERE account_id = ? AND zone = ? AND "
                         "barrier_sid < ?",
                         {accountId, zone, int64_t{ConquestBarrierId(ConquestCityId(state, 1), 1)}});
    if (!rows)
        return rows.error();
    // State 1 needs zero passes and is therefore open from the start; each later state needs one
    // more full state of passes.
    const int64_t before = (state - 1) * ConquestCitiesPerState * ConquestBarriersPerCity;
    return !rows->empty() && SqlInt((*rows)[0][0]) >= before;
}
} // namespace

Result<Ref<ZevZlzyFightLimit>> ConquestFightLimit(Database& database, int64_t accountId, const std::string& zone)
{
    auto f = LoadFights(database, accountId, zone);
    if (!f)
        return f.error();
    return LimitOf(*f);
}

void RegisterConquestBarrierHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped(Requests::BuyFightTimes, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevZlzyFightLimit>
                       {
                           auto p = PlayerScope::Load(context);
                           if (!p)
                               return ServerFailure(context.name, p.error().message);
                           auto f = LoadFights(context.database, p->accountId, p->zone);
                           if (!f)
                               return ServerFailure(context.name, f.error().message);
                           // The cap is tested before the gold, so a player who has bought
                           // everything gets 930 even when also short of gold.
                           if (f->bought >= ConquestFightPurchases)
                               return HandlerReply::Error(NoFight, "no more conquest fights to buy");
                           if (p->state.gold < ConquestFightPurchaseGold)
                               return HandlerReply::Error(BarrierNoGold, "not enough gold");
                           // Changes only the loaded copy. The gold reaches the database with Save
                           // below, after the fight counts have been stored.
                           p->state.gold -= ConquestFightPurchaseGold;
                           ++f->bought;
                           if (auto put = Store(context.database, p->accountId, p->zone, *f); !put)
                               return ServerFailure(context.name, put.error().message);
                           if (auto saved = p->Save(context); !saved)
                               return ServerFailure(context.name, saved.error().message);
                           return ReplyOf(*LimitOf(*f));
                       });
    // The handler keeps its own copy of the folder path, since the parameter is gone once
    // registration returns.
    table.RegisterTyped(Requests::ReqZlzyBattleBegin, [levelFolder = std::move(levelFolder)](ZevreqConquerBattleBegin& req, RequestContext& context) -> ReplyOf<LevelInfo>
                       {
                           auto p = PlayerScope::Load(context);
                           if (!p)
                               return ServerFailure(context.name, p.error().message);
                           // Undoes the id scheme: state 1 with city 11 gives place 1, and barrier
                           // 111 gives barrier 1. Ids that do not belong together fall out of
                           // range, as city 21 sent with state 1 gives place 11.
                           const int32_t place = req.citySid - req.stateId * 10;
                           const int32_t barrier = req.barrierSid - req.citySid * 10;
                           auto open = StateOpen(context.database, p->accountId, p->zone, req.stateId);
                           if (!open)
                               return ServerFailure(context.name, open.error().message);
                           if (!*open || place < 1 || place > ConquestCitiesPerState || barrier < 1 ||
                               barrier > ConquestBarriersPerCity)
                               return BadRequestReply(context, "no such open conquest barrier");
                           auto f = LoadFights(context.database, p->accountId, p->zone);
                           if (!f)
                               return ServerFailure(context.name, f.error().message);
                           if (LimitOf(*f)->leaveFightCount < 1)
                               return HandlerReply::Error(NoFight, "no conquest fight left");
                           // The level is read before anything is written, so a level that fails
                           // to load costs the player no fight.
                           auto level = StageLevelReply(levelFolder, LevelChapter, LevelStage);
                           if (level.IsError())
                               return level;
                           // The fight is spent at the start of the battle, whatever its outcome.
                           // The player's own state is untouched here, so no Save follows.
                           ++f->used;
                           if (auto put = Store(context.database, p->accountId, p->zone, *f); !put)
                               return ServerFailure(context.name, put.error().message);
                           // The battle's end is answered only for a barrier begun.
                           if (auto begun =
                                   context.database.Execute("INSERT OR IGNORE INTO conquest_battles VALUES (?, ?, ?)",
                                                            {p->accountId, p->zone, int64_t{req.barrierSid}});
                               !begun)
                               return ServerFailure(context.name, begun.error().message);
                           return level;
                       });
}
} // namespace zev::devserver
