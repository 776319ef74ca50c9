/*
 * Plays the tower mode: a run climbs five floors, each floor passed pays a fight soul, and the run
 * is stored per account and zone. Handlers go through ActOnPlayer with TowerMode, mostly by way of
 * WithRun, change the TowerRun in place and describe it to the client through Info. A reset, a
 * sweep or a first battle starts a run and spends one of the day's two; a loss, the last floor or
 * the fall of all generals ends it. Whether a charge is open to everyone is one setting for the
 * whole process, made at registration.
 */
#include "devserver/modes/tower_handlers.h"

#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/modes/battle_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/tower.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t FloorCount = 5;
// Shared by reset, sweep and battle, which draw on the same count, and sent to the client both in
// Info and in the VIP records, so the two agree.
constexpr int32_t TowerDailyRuns = 2;
constexpr int32_t NoRun = 929;
constexpr int32_t NoRunLeft = 930;
constexpr const char* TowerLevel = "level_pvp.json";

// Set once at registration: every run under way offers a charge.
bool chargeOpen = false;

// The defaults describe a player who never entered: no run, floor 0. `floor` is the next floor to
// fight and reaches 6 once the fifth is passed. `started` stays set after a run ends, so a run is
// under way only when `started` holds and `over` does not. `best` outlives the runs, while `dead`
// belongs to one run and is cleared when the next starts.
struct TowerRun
{
    int32_t today = 0;
    int32_t floor = 0;
    bool started = false;
    bool over = false;
    int32_t best = 0; // the highest floor ever passed
    std::set<std::string> dead;
};

Result<TowerRun> LoadTowerRun(Database& db, const PlayerScope& p)
{
    // The columns are read by position below, so their order here and the row indexes must change
    // together.
    auto rows = db.Query("SELECT today, floor, started, over, best, dead FROM tower_runs WHERE account_id = ? AND "
                         "zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    TowerRun run;
    // No row is no error: the player has not entered yet and gets the default run.
    if (!rows->empty())
    {
        const auto& row = (*rows)[0];
        run.today = static_cast<int32_t>(SqlInt(row[0]));
        run.floor = static_cast<int32_t>(SqlInt(row[1]));
        run.started = SqlInt(row[2]) != 0;
        run.over = SqlInt(row[3]) != 0;
        run.best = static_cast<int32_t>(SqlInt(row[4]));
        // The fallen are stored as one name a line, as SaveTowerRun writes them.
        std::istringstream names(SqlText(row[5]));
        for (std::string name; std::getline(names, name);)
            if (!name.empty())
                run.dead.insert(name);
    }
    return run;
}

Result<void> SaveTowerRun(Database& db, const PlayerScope& p, const TowerRun& run)
{
    std::string dead;
    for (const auto& name : run.dead)
        dead += name + "\n";
    // The first save inserts and later ones update the same row, which needs a unique key on
    // account and zone. The values carry no column names, so they must follow the table's own
    // order.
    return db.Execute("INSERT INTO tower_runs VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET today = excluded.today, floor = excluded.floor, started = excluded.started, "
                      "over = excluded.over, best = excluded.best, dead = excluded.dead",
                      {p.accountId, p.zone, int64_t{run.today}, int64_t{run.floor}, int64_t{run.started ? 1 : 0},
                       int64_t{run.over ? 1 : 0}, int64_t{run.best}, dead});
}

Ref<ZevTongTianInfo> Info(const PlayerScope& p, const TowerRun& run)
{
    auto info = MakeRef<ZevTongTianInfo>();
    info->todayCount = run.today;
    info->totalCount = TowerDailyRuns;
    // Before the first run the stored floor is 0, and the client is shown floor 1.
    info->currentFloor = std::max(1, run.floor);
    info->minWuJiangLevel = 1;
    info->isStarted = run.started;
    info->isGameOver = run.over;
    info->passed = run.best > 0;
    // The same condition decides in TongTianChongFeng whether the charge succeeds; change both
    // together, or the client offers a charge that is refused. With best 3, a run at floor 2 may
    // charge, and one at floor 4 may not unless charges are open to all.
    info->canChongFeng = run.started && !run.over && (chargeOpen || run.best >= run.floor);
    for (const auto& general : p.state.generals)
    {
        auto item = MakeRef<ZevTongTianWuJiangItem>();
        item->name = Text(general.name);
        // Matched by name against the generals owned now, so a fallen name the player no longer
        // has is simply not listed.
        item->isDead = run.dead.contains(general.name);
        info->wuJiangs.Add(item);
    }
    return info;
}

// A floor drops a soul of one element and star, and experience of the same star.
int32_t SoulType(int32_t floor)
{
    // Floors 1 to 5 give types 1 to 5 in turn; a sixth floor would begin again at 1.
    return 1 + (floor - 1) % 5;
}

int32_t SoulStar(int32_t floor)
{
    // Whole division: floor 1 gives star 1, floors 2 and 3 give 2, floors 4 and 5 give 3. The
    // upper bound would first matter at floor 10, so with five floors it leaves the value alone.
    return std::clamp(1 + floor / 2, 1, 5);
}

std::string SoulId(int32_t type, int32_t star)
{
    // Floor 3, with type 3 and star 2, becomes "fightsoul_3_2".
    return "fightsoul_" + std::to_string(type) + "_" + std::to_string(star);
}

// Builds a floor from its number alone, with nothing stored: floor 3 shows a fight of 3000 and two
// guards of star 2 and level 30.
Ref<ZevTongTianFloorItem> Floor(int32_t id)
{
    auto floor = MakeRef<ZevTongTianFloorItem>();
    floor->floorId = id;
    floor->guarderName = Text("tower_guard_" + std::to_string(id));
    floor->guarderNickName = Text("Guard " + std::to_string(id));
    floor->fight = 1000 * id;
    for (const char* name : {"wj_guard_a", "wj_guard_b"})
    {
        auto guard = MakeRef<ZevZevTongTianGuardWuJiang>();
        guard->wuJiangName = Text(name);
        guard->star = 1 + id / 2;
        guard->level = 10 * id;
        floor->wuJiangs.Add(guard);
    }
    floor->dropItems.Add(Text(SoulId(SoulType(id), SoulStar(id))));
    // SoulType gives 1 to 5 only, so type 6 cannot clash with the element soul added above.
    floor->dropItems.Add(Text(SoulId(6, SoulStar(id))));
    return floor;
}

bool AllFallen(const PlayerScope& p, const TowerRun& run)
{
    // all_of holds for an empty list, so without the first test a player who has no generals would
    // count as wiped out.
    return !p.state.generals.empty() &&
           std::ranges::all_of(p.state.generals, [&run](const GeneralRecord& g) { return run.dead.contains(g.name); });
}

/// What passing floors pays: one soul of each floor's element, into the bag, listed as rewards and as the bag's
/// changed records.
struct Souls
{
    // Made with New so that PayFloor can add at once, and a climb that pays no floor hands over
    // empty lists.
    List<Ref<BattleDropItem>> rewards = List<Ref<BattleDropItem>>::New();
    List<Ref<FightSoulItem>> bag = List<Ref<FightSoulItem>>::New();
};

// The soul goes into the stored bag here, while `out` only gathers what the reply must show. Calls
// for several floors may share one `out`: each adds one reward entry and whatever bag records
// changed.
Result<void> PayFloor(Database& db, const PlayerScope& p, int32_t floor, Souls& out)
{
    const int32_t type = SoulType(floor);
    const int32_t star = SoulStar(floor);
    auto added = AddFightSoulsToBag(db, p.accountId, p.zone, type, star, 0, 1);
    if (!added)
        return added.error();
    for (const auto& soul : *added)
        out.bag.Add(soul);
    auto item = MakeRef<BattleDropItem>();
    item->name = Text(SoulId(type, star));
    item->count = 1;
    out.rewards.Add(item);
    return {};
}

// The handlers hand this pair to ActOnPlayer and do not call SaveTowerRun themselves.
const ModeState<TowerRun> TowerMode{&LoadTowerRun, &SaveTowerRun};

// A change that finds no run under way answers code 929.
template <class Reply, class F> ReplyOf<Reply> WithRun(std::string_view request, RequestContext& context, F change)
{
    return ActOnPlayer(request, context, TowerMode,
                       [&](PlayerScope& p, TowerRun& run) -> ReplyOf<Reply>
                       {
                           // Whatever error the change returns, a failed payment included, becomes
                           // 929 with that error's text. A handler that needs another code has to
                           // call ActOnPlayer itself, as TongTianBattle does.
                           Result<Ref<Reply>> reply = change(p, run);
                           if (!reply)
                               return HandlerReply::Error(NoRun, reply.error().message);
                           // The first star opens the Result and the second the Ref, so a change
                           // that succeeds must return a reply that is not null.
                           return **reply;
                       });
}

ReplyOf<ZevTongTianResetResp> ResetTongTian(ServerAccept&, RequestContext& context)
{
    return WithRun<ZevTongTianResetResp>(Requests::ResetTongTian.name, context,
                                         [](PlayerScope& p, TowerRun& run) -> Result<Ref<ZevTongTianResetResp>>
                                         {
                                             auto reply = MakeRef<ZevTongTianResetResp>();
                                             // Having no run left is not an error: the reply says
                                             // so through `success` and still carries the current
                                             // state. From 0 runs the first two resets succeed and
                                             // the third does not.
                                             reply->success = run.today < TowerDailyRuns;
                                             if (reply->success)
                                             {
                                                 // A reset is also taken in the middle of a run,
                                                 // which it drops at the cost of another of the day's
                                                 // runs. `best` is left alone, so sweeps and charges
                                                 // keep their reach.
                                                 ++run.today;
                                                 run.floor = 1;
                                                 run.started = true;
                                                 run.over = false;
                                                 run.dead.clear();
                                             }
                                             reply->info = Info(p, run);
                                             reply->playerInfo = PlayerRecordOf(p);
                                             return reply;
                                         });
}

ReplyOf<TongTianBattleEndRespEx> TongTianBattleEnd(ZevTongTianBattleEndReq& req, RequestContext& context)
{
    return WithRun<TongTianBattleEndRespEx>(
        Requests::TongTianBattleEnd.name, context,
        [&req, &context](PlayerScope& p, TowerRun& run) -> Result<Ref<TongTianBattleEndRespEx>>
        {
            if (!run.started || run.over)
                return MakeError("no tower run is under way");
            // The fallen are recorded on a win as well as on a loss, and before AllFallen is asked
            // below, which would otherwise miss this battle's losses.
            for (const auto& general : req.wuJiangs)
                if (general && general->isDead)
                    run.dead.insert(general->name.str());
            auto reply = MakeRef<TongTianBattleEndRespEx>();
            reply->resp = MakeRef<ZevTongTianBattleEndResp>();
            reply->resp->isWin = req.isWin;
            if (req.isWin)
            {
                Souls souls;
                // Payment comes before the floor is raised, since it is for the floor just fought.
                // A win at floor 2 with best 1 pays a type 2 soul of star 2, then leaves best 2
                // and floor 3.
                if (auto paid = PayFloor(context.database, p, run.floor, souls); !paid)
                    return paid.error();
                reply->resp->rewardItems = souls.rewards;
                reply->fightSoulItems = souls.bag;
                run.best = std::max(run.best, run.floor);
                ++run.floor;
            }
            // Passing floor 5 moves the run to floor 6, which is past the last and ends it. A win
            // also ends the run when no general is left standing.
            run.over = !req.isWin || run.floor > FloorCount || AllFallen(p, run);
            reply->resp->isGameOver = run.over;
            // The next floor is sent only if there is one to fight.
            if (!run.over)
                reply->floors.Add(Floor(run.floor));
            reply->info = Info(p, run);
            reply->playerInfo = PlayerRecordOf(p);
            return reply;
        });
}

// Climbs from `from` to the best floor passed, paying each floor.
Result<Souls> Climb(Database& db, const PlayerScope& p, TowerRun& run, int32_t from)
{
    Souls souls;
    // When `from` lies above the best floor nothing is paid. The bound by FloorCount keeps a
    // larger stored best from paying floors that do not exist.
    for (int32_t floor = from; floor <= std::min(run.best, FloorCount); ++floor)
        if (auto paid = PayFloor(db, p, floor, souls); !paid)
            return paid.error();
    // The run goes on just above the best floor: with best 3, a climb from 1 pays floors 1, 2 and
    // 3 and stops at 4, still open. With best 5 it lands on 6 and is over.
    run.floor = run.best + 1;
    run.over = run.floor > FloorCount;
    return souls;
}

// Serves the sweep and the charge, whose replies share these two fields. On an error the reply is
// left untouched and the caller passes the error on.
template <class Reply> Result<void> Pay(Reply& reply, Result<Souls> souls)
{
    if (!souls)
        return souls.error();
    reply.rewardItems = souls->rewards;
    reply.fightSoulItems = souls->bag;
    return {};
}

ReplyOf<ZevTongTianSaoDangResp> TongTianSaoDang(ZevTongTianSaoDangReq&, RequestContext& context)
{
    return WithRun<ZevTongTianSaoDangResp>(Requests::TongTianSaoDang.name, context,
                                           [&context](PlayerScope& p, TowerRun& run) -> Result<Ref<ZevTongTianSaoDangResp>>
                                           {
                                               auto reply = MakeRef<ZevTongTianSaoDangResp>();
                                               // A sweep needs a floor passed before, as it climbs
                                               // only to `best`. It does not ask whether a run is
                                               // under way and replaces one that is.
                                               reply->success = run.best > 0 && run.today < TowerDailyRuns;
                                               if (reply->success)
                                               {
                                                   ++run.today;
                                                   // `over` and `floor` are not set here because Climb
                                                   // sets both from `best`.
                                                   run.started = true;
                                                   run.dead.clear();
                                                   if (auto paid = Pay(*reply, Climb(context.database, p, run, 1));
                                                       !paid)
                                                       return paid.error();
                                               }
                                               reply->info = Info(p, run);
                                               reply->playerInfo = PlayerRecordOf(p);
                                               return reply;
                                           });
}

ReplyOf<ZevTongTianChongFengResp> TongTianChongFeng(ServerAccept&, RequestContext& context)
{
    return WithRun<ZevTongTianChongFengResp>(
        Requests::TongTianChongFeng.name, context,
        [&context](PlayerScope& p, TowerRun& run) -> Result<Ref<ZevTongTianChongFengResp>>
        {
            auto reply = MakeRef<ZevTongTianChongFengResp>();
            // No run is spent: a charge moves the run under way forward, and the condition is the
            // one Info shows to the client.
            reply->success = run.started && !run.over && (chargeOpen || run.best >= run.floor);
            if (reply->success)
            {
                // An open charge climbs the current floor at least.
                run.best = std::max(run.best, run.floor);
                // At floor 2 with best 4 this pays floors 2, 3 and 4 and leaves the run at 5.
                // Where charges are open to all, a run at floor 5 with best 4 has its best raised
                // to 5 first, is paid for floor 5 and ends.
                if (auto paid = Pay(*reply, Climb(context.database, p, run, run.floor)); !paid)
                    return paid.error();
            }
            reply->info = Info(p, run);
            reply->playerInfo = PlayerRecordOf(p);
            return reply;
        });
}
// A floor is fought inside a run: without one under way a run left starts it (the client offers the challenge
// while runs remain), none left answers 930; a fallen general named answers 929.
ReplyOf<LevelInfo> TongTianBattle(ZevTongTianBattleReq& req, RequestContext& context,
                            const std::filesystem::path& levelFolder)
{
    // Calls ActOnPlayer directly because it answers two codes, and WithRun would turn both into
    // 929.
    return ActOnPlayer(Requests::TongTianBattle.name, context, TowerMode,
                       [&](PlayerScope&, TowerRun& run) -> ReplyOf<LevelInfo>
                       {
                           // Only a battle that has to start a run costs one; further floors of a
                           // run under way are free. The fields set here are the same ones a reset
                           // sets, so keep the two alike.
                           if (!run.started || run.over)
                           {
                               if (run.today >= TowerDailyRuns)
                                   return HandlerReply::Error(NoRunLeft, "no tower run left today");
                               ++run.today;
                               run.floor = 1;
                               run.started = true;
                               run.over = false;
                               run.dead.clear();
                           }
                           // Stands after the start of a new run, which clears the fallen, so only
                           // losses from the run under way can refuse a general.
                           for (const auto& name : req.wuJiangs)
                               if (run.dead.contains(name.str()))
                                   return HandlerReply::Error(NoRun, "a fallen general cannot fight: " + name.str());
                           // Each floor is fought on the same level file; the floor's number does
                           // not enter into the choice.
                           return LevelSourceReply(levelFolder, TowerLevel);
                       });
}
} // namespace

// Reads without changing anything: a player with no stored run gets an info that shows floor 1 and
// no run started.
Result<Ref<ZevTongTianInfo>> StoredTongTianInfo(Database& database, int64_t accountId, const std::string& zone,
                                                const PlayerState& state)
{
    const PlayerScope p{accountId, zone, state};
    auto run = LoadTowerRun(database, p);
    if (!run)
        return run.error();
    return Info(p, *run);
}

Result<void> AddTowerMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState& state,
                              ZevMainPBRespExt& ext)
{
    const PlayerScope p{accountId, zone, state};
    auto run = LoadTowerRun(database, p);
    if (!run)
        return run.error();
    ext.tongTianInitResp = MakeRef<ZevTongTianInitResp>();
    ext.tongTianInitResp->info = Info(p, *run);
    // The stored floor is 0 before the first run and 6 after the last floor, so it is held to 1
    // and 5 to name a floor that exists.
    ext.tongTianInitResp->floorItems.Add(Floor(std::clamp(run->floor, 1, FloorCount)));
    // The client counts the day's runs from the VIP records: every VIP level gets the same.
    if (!ext.sysInfo)
        return {};
    // An empty list would leave the count nowhere to go, so a record for VIP 0 is added to carry
    // it.
    if (ext.sysInfo->vipLevelInfos.Count() == 0)
    {
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 0;
        ext.sysInfo->vipLevelInfos.Add(vip);
    }
    // Only records already in the list get the count, so the VIP records must be filled before
    // this function is called.
    for (const auto& vip : ext.sysInfo->vipLevelInfos)
        if (vip)
            vip->tongTianCount = TowerDailyRuns;
    return {};
}

void RegisterTowerHandlers(HandlerTable& table, std::filesystem::path levelFolder, bool chargeAlwaysOpen)
{
    // Shared by all tables in the process: the latest registration decides for every one of them.
    chargeOpen = chargeAlwaysOpen;
    // The handler holds its own copy of the folder, as it is called long after this function has
    // returned.
    table.RegisterTyped<ZevTongTianBattleReq>(Requests::TongTianBattle,
                                              [levelFolder](ZevTongTianBattleReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
                                              { return TongTianBattle(req, context, levelFolder); });
    table.RegisterTyped<ServerAccept>(Requests::ResetTongTian, ResetTongTian);
    table.RegisterTyped<ZevTongTianBattleEndReq>(Requests::TongTianBattleEnd, TongTianBattleEnd);
    table.RegisterTyped<ZevTongTianSaoDangReq>(Requests::TongTianSaoDang, TongTianSaoDang);
    table.RegisterTyped<ServerAccept>(Requests::TongTianChongFeng, TongTianChongFeng);
}
} // namespace zev::devserver
