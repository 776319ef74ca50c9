/*
 * Runs a tower of five floors that a player climbs with the generals still alive, two runs a day.
 * A run starts by a reset or by a sweep, goes on floor by floor through battle ends, and can jump
 * ahead over floors passed in earlier runs. The handlers pass a change function to WithRun, which
 * lets it work on the loaded player and Run and turns its result into a reply. Info then shows the
 * changed Run to the client, so it has to be called after the changes.
 */
#include "devserver/battle/tower_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/tower.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t FloorCount = 5;
constexpr int32_t DailyRuns = 2;
constexpr int32_t SilverPerFloor = 100; // times the floor id
// The code for any error that a change function returns through WithRun.
constexpr int32_t NoRun = 929;

// One player's tower progress. A reset or sweep renews the floor, the flags and the fallen
// generals, while best outlives the runs.
struct Run
{
    // Counts runs begun, by reset or by sweep, not floors fought.
    int32_t today = 0;
    // The floor to fight next: 0 before the first run, and 6 once floor 5 is passed.
    int32_t floor = 0;
    bool started = false;
    bool over = false;
    int32_t best = 0; // the highest floor ever passed
    // Names of the generals who fell in this run; they stay dead until the next reset or sweep.
    std::set<std::string> dead;
};

// A player without a row gets the default Run, which is neither started nor over, so a battle end
// is refused until a run begins.
Result<Run> LoadRun(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT today, floor, started, over, best, dead FROM tower_runs WHERE account_id = ? AND "
                         "zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    Run run;
    if (!rows->empty())
    {
        const auto& row = (*rows)[0];
        run.today = static_cast<int32_t>(SqlInt(row[0]));
        run.floor = static_cast<int32_t>(SqlInt(row[1]));
        run.started = SqlInt(row[2]) != 0;
        run.over = SqlInt(row[3]) != 0;
        run.best = static_cast<int32_t>(SqlInt(row[4]));
        // The names are stored one per line. The last one ends with a line break too, and empty
        // lines are skipped, so an empty text gives an empty set.
        std::istringstream names(SqlText(row[5]));
        for (std::string name; std::getline(names, name);)
            if (!name.empty())
                run.dead.insert(name);
    }
    return run;
}

Result<void> SaveRun(Database& db, const PlayerScope& p, const Run& run)
{
    std::string dead;
    for (const auto& name : run.dead)
        dead += name + "\n";
    // The insert names no columns, so the values must follow the table's own order. Account and
    // zone are the key, so a player has one row per zone and a new run overwrites the old one.
    return db.Execute("INSERT INTO tower_runs VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET today = excluded.today, floor = excluded.floor, started = excluded.started, "
                      "over = excluded.over, best = excluded.best, dead = excluded.dead",
                      {p.accountId, p.zone, int64_t{run.today}, int64_t{run.floor}, int64_t{run.started ? 1 : 0},
                       int64_t{run.over ? 1 : 0}, int64_t{run.best}, dead});
}

Ref<ZevTongTianInfo> Info(const PlayerScope& p, const Run& run)
{
    auto info = MakeRef<ZevTongTianInfo>();
    info->todayCount = run.today;
    info->totalCount = DailyRuns;
    // Before the first run the stored floor is 0, but the client is shown floor 1.
    info->currentFloor = std::max(1, run.floor);
    info->minWuJiangLevel = 1;
    info->isStarted = run.started;
    info->isGameOver = run.over;
    info->passed = run.best > 0;
    // The same condition that TongTianChongFeng checks; the two must stay equal, or the client
    // would offer a jump that is then turned down. With best 3 it holds on floors 1 to 3 and ends
    // on floor 4.
    info->canChongFeng = run.started && !run.over && run.best >= run.floor;
    for (const auto& general : p.state.generals)
    {
        auto item = MakeRef<ZevTongTianWuJiangItem>();
        item->name = Text(general.name);
        item->isDead = run.dead.contains(general.name);
        info->wuJiangs.Add(item);
    }
    return info;
}

// Makes up a floor from its id alone, so nothing about floors is stored and the same id gives the
// same guards.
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
        // Integer division raises the stars on even floors: floors 1 to 5 give 1, 2, 2, 3 and 3.
        guard->star = 1 + id / 2;
        guard->level = 10 * id;
        floor->wuJiangs.Add(guard);
    }
    floor->dropItems.Add(Text("silver"));
    return floor;
}

bool AllFallen(const PlayerScope& p, const Run& run)
{
    // The check for an empty list is needed because all_of is true for no elements, which would
    // end the run of a player who owns no generals.
    return !p.state.generals.empty() &&
           std::ranges::all_of(p.state.generals, [&run](const GeneralRecord& g) { return run.dead.contains(g.name); });
}

Ref<BattleDropItem> Silver(int32_t count)
{
    auto item = MakeRef<BattleDropItem>();
    item->name = Text("silver");
    item->count = count;
    return item;
}

// Tells ActOnPlayer how a Run is read and written.
const ModeState<Run> RunMode{&LoadRun, &SaveRun};

// A change that finds no run under way answers code 929.
template <class Reply, class F> HandlerReply WithRun(std::string_view request, RequestContext& context, F change)
{
    // The caller names the Reply type, and the lambda's type is deduced. An error is meant only
    // for a request that has no run to act on; a change that is merely not allowed returns a reply
    // with success false.
    return ActOnPlayer(request, context, RunMode,
                       [&](PlayerScope& p, Run& run)
                       {
                           Result<Ref<Reply>> reply = change(p, run);
                           return reply ? HandlerReply::Message(**reply)
                                        : HandlerReply::Error(NoRun, reply.error().message);
                       });
}

HandlerReply ResetTongTian(ServerAccept&, RequestContext& context)
{
    return WithRun<ZevTongTianResetResp>("ResetTongTian", context,
                                         [](PlayerScope& p, Run& run) -> Result<Ref<ZevTongTianResetResp>>
                                         {
                                             auto reply = MakeRef<ZevTongTianResetResp>();
                                             // Only the count is checked, so a reset in the middle
                                             // of a run is allowed: it uses up another run and
                                             // starts again at floor 1. Best is kept, since sweeps
                                             // and jumps depend on it.
                                             reply->success = run.today < DailyRuns;
                                             if (reply->success)
                                             {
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

HandlerReply TongTianBattleEnd(ZevTongTianBattleEndReq& req, RequestContext& context)
{
    return WithRun<TongTianBattleEndRespEx>("TongTianBattleEnd", context,
                                            [&req](PlayerScope& p, Run& run) -> Result<Ref<TongTianBattleEndRespEx>>
                                            {
                                                // Comes before any change, so a refused battle end
                                                // leaves no deaths or silver in the Run and the
                                                // player.
                                                if (!run.started || run.over)
                                                    return MakeError("no tower run is under way");
                                                // The deaths go in first because AllFallen below has
                                                // to see them. Names are only added, so a general
                                                // who fell earlier stays dead even if the client no
                                                // longer reports it.
                                                for (const auto& general : req.wuJiangs)
                                                    if (general && general->isDead)
                                                        run.dead.insert(general->name.str());
                                                auto reply = MakeRef<TongTianBattleEndRespEx>();
                                                reply->resp = MakeRef<ZevTongTianBattleEndResp>();
                                                reply->resp->isWin = req.isWin;
                                                if (req.isWin)
                                                {
                                                    // Silver and best use the floor just fought, so both
                                                    // must come before the increment. A win on floor 3
                                                    // pays 300, raises best to at least 3 and moves on
                                                    // to floor 4.
                                                    const int32_t silver = SilverPerFloor * run.floor;
                                                    p.state.silver += silver;
                                                    reply->resp->rewardItems.Add(Silver(silver));
                                                    run.best = std::max(run.best, run.floor);
                                                    ++run.floor;
                                                }
                                                // Tested after the increment: a win on floor 5 gives
                                                // 6 > 5 and ends the run. A loss ends it at once,
                                                // even with generals left, and so does a win that
                                                // cost the last general.
                                                run.over = !req.isWin || run.floor > FloorCount || AllFallen(p, run);
                                                reply->resp->isGameOver = run.over;
                                                // The next floor is sent only while the run goes on,
                                                // which also keeps floor 6 from being built.
                                                if (!run.over)
                                                    reply->floors.Add(Floor(run.floor));
                                                reply->info = Info(p, run);
                                                reply->playerInfo = PlayerRecordOf(p);
                                                return reply;
                                            });
}

// Climbs from `from` to the best floor passed, paying each floor.
int32_t Climb(PlayerScope& p, Run& run, int32_t from)
{
    int32_t silver = 0;
    // From floor 1 with best 3 this pays 100 + 200 + 300 = 600 and leaves the player on floor 4.
    // Callers must make sure that from is not above best, or the floor would be set back.
    for (int32_t floor = from; floor <= run.best; ++floor)
        silver += SilverPerFloor * floor;
    p.state.silver += silver;
    run.floor = run.best + 1;
    // With best 5 the floor becomes 6 and the run is over; otherwise this clears the flag left by
    // an earlier run.
    run.over = run.floor > FloorCount;
    return silver;
}

HandlerReply TongTianSaoDang(ZevTongTianSaoDangReq&, RequestContext& context)
{
    return WithRun<ZevTongTianSaoDangResp>("TongTianSaoDang", context,
                                           [](PlayerScope& p, Run& run) -> Result<Ref<ZevTongTianSaoDangResp>>
                                           {
                                               auto reply = MakeRef<ZevTongTianSaoDangResp>();
                                               // Needs a floor passed in some earlier run, since
                                               // there would be nothing to climb with best 0. It
                                               // counts as one of the day's runs, just like a
                                               // reset.
                                               reply->success = run.best > 0 && run.today < DailyRuns;
                                               if (reply->success)
                                               {
                                                   ++run.today;
                                                   run.started = true;
                                                   run.dead.clear();
                                                   // Sets floor and over as well as paying, so the run
                                                   // can be fought on from the floor above best. Info
                                                   // below relies on this having run.
                                                   reply->rewardItems.Add(Silver(Climb(p, run, 1)));
                                               }
                                               reply->info = Info(p, run);
                                               reply->playerInfo = PlayerRecordOf(p);
                                               return reply;
                                           });
}

HandlerReply TongTianChongFeng(ServerAccept&, RequestContext& context)
{
    return WithRun<ZevTongTianChongFengResp>("TongTianChongFeng", context,
                                             [](PlayerScope& p, Run& run) -> Result<Ref<ZevTongTianChongFengResp>>
                                             {
                                                 auto reply = MakeRef<ZevTongTianChongFengResp>();
                                                 // Jumps within the run under way, so it neither uses
                                                 // up a run nor revives the fallen.
                                                 reply->success = run.started && !run.over && run.best >= run.floor;
                                                 // Pays only the floors still ahead: on floor 2 with
                                                 // best 4 that is 200 + 300 + 400 = 900, and the
                                                 // player goes on at floor 5.
                                                 if (reply->success)
                                                     reply->rewardItems.Add(Silver(Climb(p, run, run.floor)));
                                                 reply->info = Info(p, run);
                                                 reply->playerInfo = PlayerRecordOf(p);
                                                 return reply;
                                             });
}
} // namespace

Result<void> AddTowerMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState& state,
                              ZevMainPBRespExt& ext)
{
    // Filled in member order from the caller's values, as Info and LoadRun take a PlayerScope.
    const PlayerScope p{accountId, zone, state};
    auto run = LoadRun(database, p);
    if (!run)
        return run.error();
    ext.tongTianInitResp = MakeRef<ZevTongTianInitResp>();
    ext.tongTianInitResp->info = Info(p, *run);
    // Clamped because the stored floor is 0 before the first run and 6 after a full climb; these
    // show floors 1 and 5.
    ext.tongTianInitResp->floorItems.Add(Floor(std::clamp(run->floor, 1, FloorCount)));
    return {};
}

// Reset and jump carry no data of their own, so both are registered with the plain ServerAccept
// request.
void RegisterTowerHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(std::string(RequestName::ResetTongTian), ResetTongTian);
    table.RegisterTyped<ZevTongTianBattleEndReq>(std::string(RequestName::TongTianBattleEnd), TongTianBattleEnd);
    table.RegisterTyped<ZevTongTianSaoDangReq>(std::string(RequestName::TongTianSaoDang), TongTianSaoDang);
    table.RegisterTyped<ServerAccept>(std::string(RequestName::TongTianChongFeng), TongTianChongFeng);
}
} // namespace zev::devserver
