/*
 * Runs the idle boss game: a line-up of generals with levels, silver of its own to raise them, and
 * a stage that rises with each boss killed. A run is stored per account and zone and reaches the
 * handlers through ActOnPlayer, with Mode as the load and save pair. Entering sets the line-up and
 * ranks the zone, fights bring silver and stages, and level-ups spend the silver. The boss level
 * itself comes from a file and needs no run.
 */
#include "devserver/modes/idle_handlers.h"

#include "devserver/gamedata/comma_list.h"
#include "devserver/gamedata/level_files.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/campaign.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Enough for seven single levels of one general from level 1 (50 + 100 + ... + 350 = 1400), but
// not for a step of ten, which costs 2750.
constexpr int32_t StartSilver = 1500;
constexpr int32_t NoSilver = 928; // the item-short code: the run's silver is an item of its own
constexpr const char* IdleLevel = "level_worldboss.json";
// 8 MiB, the size bound given to FirstLevelIn.
constexpr std::uintmax_t IdleMaxLevelBytes = 8u << 20;
constexpr const char* DefaultBoss = "wujiang_lvbu";
constexpr int32_t IdleRankRows = 20;

// The defaults are the run of a player who has no row yet. levels[i] belongs to generals[i], and
// DataOf and UpdateLevel index one list by a position in the other, so both must keep the same
// length.
struct IdleRun
{
    int32_t silver = StartSilver;
    int32_t stage = 1;
    std::string boss = DefaultBoss;
    std::vector<std::string> generals;
    std::vector<int32_t> levels;
};

// Empty pieces are kept, so that a position in one list still matches the same position in the
// other: "a,,b" gives three entries and "a," gives two. The bound is <= so that the piece after a
// last comma is seen; an empty text gives no entries.
std::vector<std::string> IdleSplit(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size() && !list.empty())
    {
        const std::size_t end = std::min(list.find(',', start), list.size());
        out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}


// A player without a row gets the default run, not an error.
Result<IdleRun> LoadIdleRun(Database& db, const PlayerScope& p)
{
    IdleRun run;
    auto rows =
        db.Query("SELECT silver, stage, boss, generals, levels FROM idle_runs WHERE account_id = ? AND zone = ?",
                 {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return run;
    const SqlRow& row = (*rows)[0];
    run.silver = static_cast<int32_t>(SqlInt(row[0]));
    run.stage = static_cast<int32_t>(SqlInt(row[1]));
    run.boss = SqlText(row[2]);
    run.generals = IdleSplit(SqlText(row[3]));
    for (const std::string& level : IdleSplit(SqlText(row[4])))
        run.levels.push_back(static_cast<int32_t>(std::strtol(level.c_str(), nullptr, 10)));
    // Brings the levels to the number of generals: missing ones become level 1, surplus ones are
    // cut off.
    run.levels.resize(run.generals.size(), 1);
    return run;
}

// Inserts the run or updates the row already there. The nickname is written along with it because
// the ranking reads names from this table and not from the player.
Result<void> Save(Database& db, const PlayerScope& p, const IdleRun& run)
{
    std::vector<std::string> levels;
    for (int32_t l : run.levels)
        levels.push_back(std::to_string(l));
    return db.Execute("INSERT INTO idle_runs VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE "
                      "SET nick_name = excluded.nick_name, silver = excluded.silver, stage = excluded.stage, boss = "
                      "excluded.boss, generals = excluded.generals, levels = excluded.levels",
                      {p.accountId, p.zone, p.state.nickName, int64_t{run.silver}, int64_t{run.stage}, run.boss,
                       CommaJoined(run.generals), CommaJoined(levels)});
}

/// The price of one level from `level`; ten and a hundred levels cost that many single levels from there.
int32_t Price(int32_t level, int32_t count)
{
    // Level l costs 50 * l, so Price(3, 1) is 150 and Price(1, 10) is 50 * 55 = 2750. The sum is
    // kept in 64 bits and capped at INT32_MAX, so the cast cannot wrap.
    int64_t sum = 0;
    for (int32_t l = level; l < level + count; ++l)
        sum += 50LL * l;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

Ref<PlayerData> DataOf(const IdleRun& run)
{
    auto data = MakeRef<PlayerData>();
    data->sliver = run.silver;
    data->guaQia = run.stage;
    data->bossName = Text(run.boss);
    for (std::size_t i = 0; i < run.generals.size(); ++i)
    {
        // Values and prices follow from the level alone and are not stored. Level 1 has ATK 120
        // and HP 1200, and its next level costs 50.
        const int32_t lv = run.levels[i];
        auto g = MakeRef<GuajiwujiangInfo>();
        g->nickName = Text(run.generals[i]);
        g->Lv = lv;
        g->ATK = 100 + 20 * lv;
        g->HP = 1000 + 200 * lv;
        g->level1 = Price(lv, 1);
        g->level10 = Price(lv, 10);
        g->level100 = Price(lv, 100);
        data->guanQiaWuJiangList.Add(g);
    }
    return data;
}

/// Takes the line-up asked for; a general already in the run keeps his level.
void UseLineUp(IdleRun& run, const GuajiPlayerInfo& info)
{
    // Built apart from the run, because the old lists are still searched for the levels to keep. A
    // general left out loses his level and starts at 1 when he comes back. A line-up without names
    // empties the run.
    std::vector<std::string> generals;
    std::vector<int32_t> levels;
    for (const Text& name : info.wujiang)
    {
        if (name.IsNullOrEmpty())
            continue;
        const auto at = std::find(run.generals.begin(), run.generals.end(), name.str());
        generals.push_back(name.str());
        levels.push_back(at == run.generals.end() ? 1
                                                  : run.levels[static_cast<std::size_t>(at - run.generals.begin())]);
    }
    run.generals = std::move(generals);
    run.levels = std::move(levels);
    // Without a boss name in the request the run keeps the boss it has.
    if (!info.BossName.IsNullOrEmpty())
        run.boss = info.BossName.str();
}

const ModeState<IdleRun> Mode{LoadIdleRun, Save};

ReplyOf<GuajiResp> EnterGuanQia(GuajiPlayerInfo& req, RequestContext& context)
{
    return ActOnPlayer(context.name, context, Mode,
                       [&](PlayerScope& p, IdleRun& run) -> ReplyOf<GuajiResp>
                       {
                           // The line-up must be in place before DataOf and Save, so that the
                           // reply and the stored row agree.
                           UseLineUp(run, req);
                           auto reply = MakeRef<GuajiResp>();
                           reply->playerData = DataOf(run);
                           // The ranking is the zone's stored runs with this one as it now stands.
                           auto saved = Save(context.database, p, run);
                           if (!saved)
                               return ServerFailure(context.name, saved.error().message);
                           // Equal stages are ordered by the lower account id and still get
                           // different ranks, since the rank is a running count from 1. A player
                           // behind the first 20 rows is not in the list.
                           auto rows = context.database.Query(
                               "SELECT nick_name, stage, account_id FROM idle_runs WHERE zone = ? ORDER BY stage DESC, "
                               "account_id ASC LIMIT ?",
                               {p.zone, int64_t{IdleRankRows}});
                           if (!rows)
                               return ServerFailure(context.name, rows.error().message);
                           int32_t rank = 0;
                           for (const SqlRow& row : *rows)
                           {
                               auto r = MakeRef<GuajiPlayersInfo>();
                               r->rank = ++rank;
                               r->nickName = Text(SqlText(row[0]));
                               r->Guanqia = static_cast<int32_t>(SqlInt(row[1]));
                               r->PlayerID = Text(std::to_string(SqlInt(row[2])));
                               reply->ranks.Add(r);
                           }
                           return ReplyOf(*reply);
                       });
}

ReplyOf<PlayerData> UpdateLevel(LevelData& req, RequestContext& context)
{
    return ActOnPlayer(
        context.name, context, Mode,
        [&](PlayerScope&, IdleRun& run) -> ReplyOf<PlayerData>
        {
            // The name has to be in the current line-up; a level-up does not add a general.
            const auto at = std::find(run.generals.begin(), run.generals.end(), req.wujiangming.str());
            if (at == run.generals.end())
                return HandlerReply::Error(ServerCode::unkownError, "no such general in the line-up");
            // The request sends a code, not a number of levels: 1, 2 and 3 mean 1, 10 and 100
            // levels, and anything else is refused below.
            const int32_t count = req.LevelUp == 1 ? 1 : req.LevelUp == 2 ? 10 : req.LevelUp == 3 ? 100 : 0;
            if (count == 0)
                return HandlerReply::Error(ServerCode::WRONG_PB, "unknown level-up code");
            // A reference into the run, so that the += further down changes the stored level and
            // not a copy.
            int32_t& level = run.levels[static_cast<std::size_t>(at - run.generals.begin())];
            const int32_t price = Price(level, count);
            // Tested before anything is taken, so there is no partial level-up. With 1500 silver
            // at level 1, code 1 leaves 1450 and level 2, while code 2 is refused for its 2750.
            if (run.silver < price)
                return HandlerReply::Error(NoSilver, "not enough silver");
            run.silver -= price;
            level += count;
            // Built after the change, so the reply has the new level and the prices from there.
            return ReplyOf(*DataOf(run));
        });
}

// Ignores the fields of the request and answers the run as loaded, without taking over a line-up.
ReplyOf<PlayerData> DebugData(GuajiPlayerInfo&, RequestContext& context)
{
    return ActOnPlayer(context.name, context, Mode,
                       [&](PlayerScope&, IdleRun& run) { return ReplyOf(*DataOf(run)); });
}

// The level does not depend on the player, so no run is loaded here.
ReplyOf<LevelInfo> LevelReply(const std::filesystem::path& levelFolder)
{
    // A file without its first level is as good as none: nothing is read through a null record.
    const Ref<LevelInfo> level = FirstLevelIn(levelFolder, IdleLevel, IdleMaxLevelBytes);
    if (!level)
        return HandlerReply::Error(ServerCode::unkownError, std::string("no idle boss level ") + IdleLevel +
                                                                " that holds a first level");
    return ReplyOf(*level);
}

ReplyOf<GuajiBossBattleEndResp> IdleFightEnd(GuajiBossBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(context.name, context, Mode,
                       [&](PlayerScope&, IdleRun& run)
                       {
                           auto reply = MakeRef<GuajiBossBattleEndResp>();
                           // A negative damage counts as none, which still earns the minimum: 0
                           // and 999 bring 10 silver, 2500 brings 25, and the reward stops at
                           // 1,000,000.
                           reply->hurt = std::max<int64_t>(req.hurt, 0);
                           // A silver per hundred damage, at least ten for a fight.
                           const int64_t won = std::clamp<int64_t>(reply->hurt / 100, 10, 1000000);
                           reply->silver = static_cast<int32_t>(won);
                           // Added in 64 bits and capped, so a full purse stays at INT32_MAX
                           // instead of wrapping to a negative balance.
                           run.silver = static_cast<int32_t>(std::min<int64_t>(int64_t{run.silver} + won, INT32_MAX));
                           // The silver is paid for a lost fight too; the stage, by which
                           // EnterGuanQia ranks, moves on a kill alone.
                           if (req.isKill)
                               ++run.stage;
                           return ReplyOf(*reply);
                       });
}
} // namespace

void RegisterIdleHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<GuajiPlayerInfo>(Requests::EnterGuanQia, EnterGuanQia);
    table.RegisterTyped<LevelData>(Requests::UpdateWuJiangLevel, UpdateLevel);
    table.RegisterTyped<GuajiPlayerInfo>(Requests::GuanQiaDebugData, DebugData);
    // The folder is captured by copy, because the handler is called after this function and its
    // parameter are gone.
    table.RegisterTyped<TiaozhanGuajiData>(Requests::EnterFight, [levelFolder](TiaozhanGuajiData&, RequestContext&) -> ReplyOf<LevelInfo>
                                           { return LevelReply(levelFolder); });
    table.RegisterTyped<GuajiBossBattleEndReq>(Requests::FightEnd, IdleFightEnd);
}
} // namespace zev::devserver
