/*
 * Answers the requests of two modes, the always-attack run through five chapters and the two
 * ten-stage tracks of pass-the-gates, and keeps each mode's progress in one row per account and
 * zone. All handlers but the fixed rank-reward table go through ActOnPlayer with a ModeState, and
 * change the Run or Tracks handed to their lambda. A battle's start request only checks entry and
 * hands out the level; its end request takes the losses, pays silver and moves the player on.
 * Display records are built from the state after those changes.
 */
#include "devserver/modes/run_mode_handlers.h"

#include "devserver/modes/battle_handlers.h"
#include "devserver/modes/joined_lines.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/campaign.h"
#include "protocol/requests/challenge.h"
#include "protocol/requests/tower.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// Chapter ids run from 0 to 4, so a run whose chapter reaches 5 has none left to fight and is
// ended.
constexpr int32_t RunModeChapterCount = 5;
// Checked wherever a run starts, and also sent to the client as the total in RunInfo and in the
// VIP records, so that both sides count against the same limit.
constexpr int32_t DailyRuns = 2;
constexpr int32_t SilverPerChapter = 100; // times the chapter's place (its id + 1)
constexpr int32_t LifePerLevel = 1000;    // a general's full health in the run, times his level
// The normal track is numbered so that the window's hard-mode limit (past normal stage 99) is in reach.
constexpr int32_t NormalFirst = 96;
// Also the divider between the tracks: a stage id from 1001 up is hard, a lower one normal. Normal
// ids must therefore stay below it.
constexpr int32_t HardFirst = 1001;
// Stages on each track: 96 to 105 on the normal one, 1001 to 1010 on the hard one. A finished
// track stands one past its end, at 106 or 1011.
constexpr int32_t RunModeStageCount = 10;
// ChapterRewards places its rewards at offsets 0, 2 and 4 of a group, which fit a group of five;
// change them together.
constexpr int32_t GroupSize = 5;
// Compared with the normal track's current stage, not with a count: the hard track opens once
// stages 96 to 99 are won.
constexpr int32_t HardOpensAt = 100;
constexpr int32_t ChapterRewardSilver = 200; // times the stage's place on its track
constexpr int32_t GuoGuanChapterRewardMode = 2;
constexpr int32_t RunModeSilverPerStage = 50; // times the stage number
constexpr int32_t DailyRewardSilver = 100;    // times the normal stages passed
constexpr int32_t RunModeNoSuchLevel = 915;
constexpr int32_t RunModeLockedStage = 929;
constexpr int32_t RunModeNoCount = 930;

// Splits a stored text column into its lines and drops empty ones, so an empty column gives an
// empty list and a closing line end adds no entry.
std::vector<std::string> RunModeLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// Always-attack.

struct Blood
{
    // The highest loss reported for the general in this run; it is kept from battle to battle and
    // goes only when the run ends.
    int32_t loss = 0;
    bool dead = false;
};

// Chapters are numbered from 0 as the client numbers them; `best` counts the chapters passed, so it is also the
// first chapter not passed.
struct Run
{
    int32_t chapter = 0;
    bool running = false;
    int32_t best = 0;
    int32_t today = 0;
    int32_t charges = 0;
    std::map<std::string, Blood> team; // by general name
    // Clears what belongs to one run only. The best chapter, the day's count and the charges stay,
    // since they outlast the run. A stopped run thus has an empty team, which the next start
    // relies on.
    void End()
    {
        running = false;
        chapter = 0;
        team.clear();
    }
};

// Reads the player's run. A player without a row gets a default Run, idle at chapter 0 with
// nothing passed, and not an error; only a failed query is one.
Result<Run> LoadRun(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT chapter, status, best, today, charges, blood FROM always_attack_runs WHERE "
                         "account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    Run r;
    if (rows->empty())
        return r;
    const auto& row = (*rows)[0];
    r.chapter = static_cast<int32_t>(SqlInt(row[0]));
    r.running = SqlInt(row[1]) != 0;
    r.best = static_cast<int32_t>(SqlInt(row[2]));
    r.today = static_cast<int32_t>(SqlInt(row[3]));
    r.charges = static_cast<int32_t>(SqlInt(row[4]));
    for (const auto& line : RunModeLines(SqlText(row[5])))
    {
        // A team line reads "name,loss,dead", for example "wj_a,350,0" for a living general who
        // has lost 350. The order must match what SaveRun writes.
        std::istringstream parts(line);
        std::string name, loss, dead;
        std::getline(parts, name, ',');
        std::getline(parts, loss, ',');
        std::getline(parts, dead, ',');
        // A loss without digits reads as 0, since strtol reports no failure here, and anything but
        // "1" counts as alive.
        r.team[name] = Blood{static_cast<int32_t>(std::strtol(loss.c_str(), nullptr, 10)), dead == "1"};
    }
    return r;
}

// Writes the whole run back, replacing the stored row if there is one. Only the account and zone
// of the scope are used, so callers may pass a scope with an empty player state.
Result<void> SaveRun(Database& db, const PlayerScope& p, const Run& r)
{
    std::vector<std::string> blood;
    for (const auto& [name, b] : r.team)
        blood.push_back(name + "," + std::to_string(b.loss) + "," + (b.dead ? "1" : "0"));
    // The insert names no columns, so the eight values must follow the table's own column order. A
    // new column also needs its place here, in the update list and in LoadRun.
    return db.Execute("INSERT INTO always_attack_runs VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) "
                      "DO UPDATE SET chapter = excluded.chapter, status = excluded.status, best = excluded.best, "
                      "today = excluded.today, charges = excluded.charges, blood = excluded.blood",
                      {p.accountId, p.zone, int64_t{r.chapter}, int64_t{r.running ? 1 : 0}, int64_t{r.best},
                       int64_t{r.today}, int64_t{r.charges}, Joined(blood)});
}

// Gives ActOnPlayer the load and save functions of this mode. The handlers below never call
// SaveRun themselves; they only change the Run they are given.
const ModeState<Run> RunMode{&LoadRun, &SaveRun};

// Builds the client's view of the run from the Run alone. Handlers that change the run must call
// it after their last change, or the client is told the old chapter and counts.
Ref<ZevAlwaysAttackInfo> RunInfo(const Run& r)
{
    auto info = MakeRef<ZevAlwaysAttackInfo>();
    info->currentDaGuan = r.chapter;
    info->status = r.running ? 1 : 0;
    info->passed = r.best > 0;
    info->todayCount = r.today;
    info->totalCount = DailyRuns;
    info->minWuJiangLevel = 1;
    for (const auto& [name, b] : r.team)
        info->wuJiangs.Add(Text(name));
    info->chongFengCount = r.charges;
    return info;
}

// Lists each team member with his carried loss, in name order as the map keeps them. After End()
// the list would be empty.
List<Ref<ZevAlwaysAttackWuJiang>> TeamRecords(const Run& r)
{
    auto list = List<Ref<ZevAlwaysAttackWuJiang>>::New();
    for (const auto& [name, b] : r.team)
    {
        auto w = MakeRef<ZevAlwaysAttackWuJiang>();
        w->name = Text(name);
        w->isDead = b.dead;
        w->bloodLoss = b.loss;
        list.Add(w);
    }
    return list;
}

// Climbs from `from` past every chapter passed before, paying each chapter.
int32_t Climb(PlayerScope& p, Run& r, int32_t from)
{
    // The sum covers the chapters from `from` up to, but not including, `best`. With from 0 and
    // best 3 it is 100 + 200 + 300 = 600 silver; with from equal to best it is 0.
    int32_t silver = 0;
    for (int32_t chapter = from; chapter < r.best; ++chapter)
        silver += SilverPerChapter * (chapter + 1);
    p.state.silver += silver;
    // The run now stands at the first chapter never passed, which has to be fought.
    r.chapter = r.best;
    // With all five chapters passed before, nothing is left to fight, so the climb pays (1500
    // silver from chapter 0) and ends the run at once.
    if (r.chapter >= RunModeChapterCount)
        r.End();
    return silver;
}

constexpr const char* AlwaysAttackLevel = "level_1_1.json";
constexpr int32_t FallenGeneral = 929;

// A chapter's battle: a run under way goes on; otherwise a run left today starts one (930 without). A general
// who fell in this run cannot fight again (929). The run's team is the line-up of its first battle.
ReplyOf<LevelInfo> AlwaysAttackBattle(ZevAlwaysAttackBattleReq& req, RequestContext& context,
                                const std::filesystem::path& levelFolder)
{
    return ActOnPlayer(Requests::AlwaysAttackBattle.name, context, RunMode,
                       [&](PlayerScope&, Run& r) -> ReplyOf<LevelInfo>
                       {
                           // The day's run is spent here, at the first battle, not at its end.
                           // Later battles of the same run skip this block and cost nothing.
                           if (!r.running)
                           {
                               if (r.today >= DailyRuns)
                                   return HandlerReply::Error(RunModeNoCount, "no always-attack run left today");
                               ++r.today;
                               r.running = true;
                               r.chapter = 0;
                               r.team.clear();
                           }
                           for (const auto& name : req.wuJiangs)
                           {
                               if (name.view().empty())
                                   continue;
                               // Looks the general up before adding him, so that a fallen one is
                               // refused while his record stays as it was.
                               const auto known = r.team.find(name.str());
                               if (known != r.team.end() && known->second.dead)
                                   return HandlerReply::Error(FallenGeneral,
                                                              "a fallen general cannot fight: " + name.str());
                               // try_emplace adds a newcomer with no loss and leaves a known
                               // general's carried loss alone; plain assignment would heal him.
                               r.team.try_emplace(name.str());
                           }
                           // Every chapter is fought on the same level file, whatever the run's
                           // chapter is.
                           return LevelSourceReply(levelFolder, AlwaysAttackLevel);
                       });
}

// Describes one chapter for the client's list. The silver follows the formula that pays a won
// battle and a climb, so chapter id 2 shows 300; a change to one belongs in all three places.
Ref<ZevAlwaysAttackDaGuanItem> Chapter(int32_t id)
{
    auto chapter = MakeRef<ZevAlwaysAttackDaGuanItem>();
    chapter->id = id;
    chapter->silver = SilverPerChapter * (id + 1);
    auto reward = MakeRef<BattleDropItem>();
    reward->name = Text("item_tongyongcailiao1");
    reward->count = id + 1;
    chapter->rewards.Add(reward);
    return chapter;
}

// Closes a battle: merges the generals' losses into the run, pays a win and decides whether the
// run goes on. The order matters, because End() wipes the team that the reply still has to list.
ReplyOf<ZevAlwaysAttackBattleEndRespEx> AlwaysAttackBattleEnd(ZevAlwaysAttackBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::AlwaysAttackBattleEnd.name, context, RunMode,
                       [&](PlayerScope& p, Run& r) -> ReplyOf<ZevAlwaysAttackBattleEndRespEx>
                       {
                           // A result that arrives with no run under way starts one under the same
                           // daily limit as a battle start. The team needs no clearing, as End()
                           // left it empty.
                           if (!r.running)
                           {
                               if (r.today >= DailyRuns)
                                   return HandlerReply::Error(RunModeNoCount, "no always-attack run left today");
                               ++r.today;
                               r.running = true;
                               r.chapter = 0;
                           }
                           for (const auto& w : req.wuJiangs)
                               if (w)
                               {
                                   // operator[] adds a general the run did not know yet, with no
                                   // loss and alive.
                                   Blood& b = r.team[w->name.str()];
                                   // Losses only grow within a run: 300 stored and 200 reported
                                   // stays 300. In the same way a fallen general stays fallen,
                                   // even if a later report calls him alive.
                                   b.loss = std::max(b.loss, w->bloodLoss);
                                   b.dead = b.dead || w->isDead;
                               }
                           ZevAlwaysAttackBattleEndRespEx reply;
                           reply.resp = MakeRef<ZevAlwaysAttackBattleEndResp>();
                           reply.resp->isWin = req.isWin;
                           if (req.isWin)
                           {
                               // Paid for the chapter just won, so it must be worked out before
                               // the chapter moves on. Winning chapter id 2 pays 300, lifts best
                               // to 3 and moves the run to chapter 3.
                               reply.resp->silver = SilverPerChapter * (r.chapter + 1);
                               p.state.silver += reply.resp->silver;
                               // The maximum keeps an earlier record when a new run wins a chapter
                               // that was passed before.
                               r.best = std::max(r.best, r.chapter + 1);
                               ++r.chapter;
                           }
                           // Taken before End() below, which empties the team.
                           reply.resp->wuJiangs = TeamRecords(r);
                           // all_of is true for an empty range, so without the empty check a win
                           // reported with no generals would end the run as if all had fallen.
                           const bool fallen = !r.team.empty() && std::ranges::all_of(r.team, [](const auto& entry)
                                                                                      { return entry.second.dead; });
                           // One lost battle ends the run, even with generals still standing. A
                           // win ends it too when the whole team has fallen or the fifth chapter
                           // is done.
                           reply.resp->isGameOver = !req.isWin || fallen || r.chapter >= RunModeChapterCount;
                           if (reply.resp->isGameOver)
                               r.End();
                           // Built after a possible End(), so a finished run shows as idle at
                           // chapter 0, while reply.resp still carries the team's last state.
                           reply.alwaysAttackInfo = RunInfo(r);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

// Shared body of the two quick climbs. With Charge the run under way jumps ahead from its current
// chapter; without it a new run starts from chapter 0 and costs one of the day's runs.
template <bool Charge> ReplyOf<ZevAlwaysAttackSaoDangResp> AlwaysAttackClimb(std::string_view request, RequestContext& context)
{
    return ActOnPlayer(request, context, RunMode,
                       [](PlayerScope& p, Run& r)
                       {
                           ZevAlwaysAttackSaoDangResp reply;
                           // A charge needs a passed chapter still ahead: at chapter 1 with best 3
                           // it is allowed, at chapter 3 it is not. A refused request is not an
                           // error; it answers success false with the run unchanged.
                           reply.success = Charge ? r.running && r.best > r.chapter
                                                  : !r.running && r.best > 0 && r.today < DailyRuns;
                           if (reply.success)
                           {
                               if (Charge)
                                   ++r.charges;
                               else
                               {
                                   ++r.today;
                                   r.running = true;
                               }
                               // Climb may end the run, so the run is marked as running before
                               // this call; the other way round, a full climb would leave a
                               // finished run open.
                               reply.silver = Climb(p, r, Charge ? r.chapter : 0);
                           }
                           reply.info = RunInfo(r);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevAlwaysAttackSaoDangResp> AlwaysAttackSaoDang(ZevAlwaysAttackSaoDangReq&, RequestContext& context)
{
    return AlwaysAttackClimb<false>(Requests::AlwaysAttackSaoDang.name, context);
}

ReplyOf<ZevAlwaysAttackSaoDangResp> AlwaysAttackChongFeng(ZevAlwaysAttackSaoDangReq&, RequestContext& context)
{
    return AlwaysAttackClimb<true>(Requests::AlwaysAttackChongFeng.name, context);
}

// Gives up the run under way. Its daily count is not returned, so the next battle or climb starts
// a fresh run only if the day has one left.
ReplyOf<ZevAlwaysAttackRestartResp> AlwaysAttackRestart(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::AlwaysAttackRestart.name, context, RunMode,
                       [](PlayerScope& p, Run& r)
                       {
                           ZevAlwaysAttackRestartResp reply;
                           // Must be read before End(), which clears the flag. With no run under
                           // way the reply says false.
                           reply.success = r.running;
                           r.End();
                           reply.info = RunInfo(r);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

// Pass-the-gates.

// What an enemy of a stage lost in the attempts so far; the stage's own totals stay the server's.
struct EnemyLoss
{
    // How much blood the enemy had lost when the last lost battle ended, not what it has left.
    int64_t bloodLoss = 0;
    bool isDead = false;
    int32_t anger = 0;
};

// Progress on both tracks. `normal` and `hard` are the stages to fight next, so every lower stage
// of the track has been passed. The defaults are what a player without a stored row gets.
struct Tracks
{
    int32_t normal = NormalFirst;
    int32_t hard = HardFirst;
    std::vector<std::string> normalDead;
    std::vector<std::string> hardDead;
    bool rewarded = false;
    std::map<int32_t, std::map<std::string, EnemyLoss>> losses; // by stage, then enemy name
    std::set<int32_t> claimed;                                  // chapter rewards taken, by their stage
    // Derived from the normal track each time and not stored, so resetting that track also closes
    // the hard one until stage 100 is reached again.
    [[nodiscard]] bool HardOpen() const { return normal >= HardOpensAt; }
};

// One "stage,bloodLoss,dead,anger,name" line an enemy with losses; the name last, whatever it holds.
std::vector<std::string> LossLines(const Tracks& t)
{
    std::vector<std::string> lines;
    // Stages come out in rising order and names in order within a stage, so equal losses always
    // give the same text. An example line is "97,500,0,30,wj_guard_a".
    for (const auto& [stage, enemies] : t.losses)
        for (const auto& [name, loss] : enemies)
            lines.push_back(std::to_string(stage) + "," + std::to_string(loss.bloodLoss) + "," +
                            (loss.isDead ? "1" : "0") + "," + std::to_string(loss.anger) + "," + name);
    return lines;
}

// The reverse of LossLines. It adds to the given Tracks, which LoadTracks has just created, and a
// repeated stage and name would keep its last line.
void ReadLossLines(Tracks& t, const std::string& text)
{
    for (const std::string& line : RunModeLines(text))
    {
        std::istringstream in(line);
        int32_t stage = 0;
        EnemyLoss loss;
        int dead = 0;
        char c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        std::string name;
        // Each number stops at its comma, which the next char takes up, and getline then reads the
        // rest as the name, commas included. A line with a missing field, another separator or an
        // empty name is dropped, and the other lines still load.
        if (in >> stage >> c1 >> loss.bloodLoss >> c2 >> dead >> c3 >> loss.anger >> c4 && c1 == ',' && c2 == ',' &&
            c3 == ',' && c4 == ',' && std::getline(in, name) && !name.empty())
        {
            loss.isDead = dead != 0;
            t.losses[stage][name] = loss;
        }
    }
}

// One stage id a line, in rising order. ReadClaimed reads it back, and the set folds repeated ids
// into one.
std::string ClaimedText(const Tracks& t)
{
    std::string text;
    for (const int32_t stage : t.claimed)
        text += std::to_string(stage) + "\n";
    return text;
}

void ReadClaimed(Tracks& t, const std::string& text)
{
    for (const std::string& line : RunModeLines(text))
    {
        std::istringstream in(line);
        // A line that does not start with a number is skipped; the remaining claims still load.
        if (int32_t stage = 0; in >> stage)
            t.claimed.insert(stage);
    }
}

Result<Tracks> LoadTracks(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT normal, hard, normal_dead, hard_dead, rewarded, losses, claimed FROM guoguan_tracks "
                         "WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    Tracks t;
    // A first visit is no error: the player starts at stages 96 and 1001 with nothing lost or
    // claimed.
    if (rows->empty())
        return t;
    const auto& row = (*rows)[0];
    t.normal = static_cast<int32_t>(SqlInt(row[0]));
    t.hard = static_cast<int32_t>(SqlInt(row[1]));
    t.normalDead = RunModeLines(SqlText(row[2]));
    t.hardDead = RunModeLines(SqlText(row[3]));
    t.rewarded = SqlInt(row[4]) != 0;
    ReadLossLines(t, SqlText(row[5]));
    ReadClaimed(t, SqlText(row[6]));
    return t;
}

// Writes all nine columns in one upsert, so the tracks, the losses and the claims of one request
// are stored together. A new field needs the column list, the values, the update list and
// LoadTracks.
Result<void> SaveTracks(Database& db, const PlayerScope& p, const Tracks& t)
{
    return db.Execute("INSERT INTO guoguan_tracks (account_id, zone, normal, hard, normal_dead, hard_dead, rewarded, "
                      "losses, claimed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET normal = excluded.normal, hard = excluded.hard, normal_dead = excluded.normal_dead, "
                      "hard_dead = excluded.hard_dead, rewarded = excluded.rewarded, losses = excluded.losses, "
                      "claimed = excluded.claimed",
                      {p.accountId, p.zone, int64_t{t.normal}, int64_t{t.hard}, Joined(t.normalDead),
                       Joined(t.hardDead), int64_t{t.rewarded ? 1 : 0}, Joined(LossLines(t)), ClaimedText(t)});
}

const ModeState<Tracks> TracksMode{&LoadTracks, &SaveTracks};

// The stage's place on its track, from 1.
int32_t StageNumber(int32_t current)
{
    // Ids from 1001 up count from the hard track's start, the others from 96: 98 gives 3, 1003
    // gives 3, and the finished normal track at 106 gives 11. Callers compare the result with
    // RunModeStageCount to spot a finished track.
    return current >= HardFirst ? current - HardFirst + 1 : current - NormalFirst + 1;
}

// Builds a stage wholly from its id, with strength and drops growing with its place on the track.
// `t` only adds the enemies' stored losses; without it they appear unhurt, which is enough for
// callers that need the names or drops.
Ref<ZevGuoGuanGuanQiaInfo> StageInfo(int32_t current, const Tracks* t = nullptr)
{
    auto stage = MakeRef<ZevGuoGuanGuanQiaInfo>();
    stage->GuanQia = current;
    const int32_t n = StageNumber(current);
    for (const char* name : {"wj_guard_a", "wj_guard_b"})
    {
        auto enemy = MakeRef<ZevGuoGuanEnemy>();
        enemy->name = Text(name);
        // Hard enemies have twice the blood of normal ones at the same place: stage 98 gives 3000,
        // stage 1003 gives 6000.
        enemy->totalBlood = 1000 * n * (current >= HardFirst ? 2 : 1);
        enemy->maxAnger = 100;
        // Integer division raises the star at every third stage: places 1 and 2 give 1, places 3
        // to 5 give 2, and places 9 and 10 give 4.
        enemy->star = 1 + n / 3;
        // Looks up with find, not operator[], because the tracks are const here and a stage never
        // lost has no entry; its enemies keep the record's defaults.
        if (t)
            if (const auto at = t->losses.find(current); at != t->losses.end())
                if (const auto loss = at->second.find(name); loss != at->second.end())
                {
                    enemy->bloodLoss = loss->second.bloodLoss;
                    enemy->isDead = loss->second.isDead;
                    enemy->anger = loss->second.anger;
                }
        stage->enemies.Add(enemy);
    }
    auto drop = MakeRef<ZevRewardItem>();
    drop->itemName = Text("silver");
    // GuoGuanBattleEnd pays by the same formula, so the shown drop and the paid silver must be
    // changed together. Stage 98 gives 150.
    drop->count = RunModeSilverPerStage * n;
    stage->drops.Add(drop);
    // Record holders the window names; the hard track's stages carry their handicap.
    stage->fastestPlayer = MakeRef<GuoGuanPlayerInfo>();
    stage->fastestPlayer->name = Text("Gatekeeper");
    stage->fastestPlayer->fight = 1000 * n;
    stage->lowestPlayer = MakeRef<GuoGuanPlayerInfo>();
    stage->lowestPlayer->name = Text("Gatekeeper");
    stage->lowestPlayer->fight = 800 * n;
    if (current >= HardFirst)
    {
        // The handicap cycles through three kinds by place: place 1 gives type 2 at 0.2, place 2
        // gives type 3 at 0.3, place 3 gives type 1 at 0.1. Type, share and condition text use the
        // same number, so they must move together.
        stage->debuffType = 1 + n % 3;
        stage->debuffPersent = 0.1 * (1 + n % 3);
        stage->conditionDesc = Text("guoguan_condition_" + std::to_string(1 + n % 3));
    }
    return stage;
}

Ref<ZevGuoGuanInfo> Track(const Tracks& t, bool hard)
{
    const int32_t current = hard ? t.hard : t.normal;
    const std::vector<std::string>& dead = hard ? t.hardDead : t.normalDead;
    auto track = MakeRef<ZevGuoGuanInfo>();
    track->current = current;
    for (const auto& name : dead)
        track->deadWuJs.Add(Text(name));
    // The window shows the five stages of the current one's group; past the last stage, the last group.
    const int32_t first = current - StageNumber(current) + 1;
    // The zero-based place, held at the last stage so that a finished track still has a group to
    // show.
    const int32_t at = std::min(StageNumber(current), RunModeStageCount) - 1;
    // Rounds down to the group's start. At stage 102 the place is 6, so the loop runs from 5 to 9
    // and lists stages 101 to 105; at 106 the held place 9 gives the same five.
    for (int32_t n = at / GroupSize * GroupSize;
         n < std::min(at / GroupSize * GroupSize + GroupSize, RunModeStageCount); ++n)
        track->guanQias.Add(StageInfo(first + n, &t));
    return track;
}

// Three chapter rewards a group of five stages and track, at its first, third and fifth stage; one is open
// once the track has passed its stage.
List<Ref<ZevPveChapterRewardResp>> ChapterRewards(const Tracks& t)
{
    auto list = List<Ref<ZevPveChapterRewardResp>>::New();
    // Pairs each track's first stage with its current one, so both go through the same loop and
    // give six rewards each.
    for (const auto& [first, current] : {std::pair{NormalFirst, t.normal}, std::pair{HardFirst, t.hard}})
        for (int32_t group = 0; group < RunModeStageCount; group += GroupSize)
            for (const int32_t offset : {0, 2, 4})
            {
                // On the normal track these are 96, 98, 100, 101, 103 and 105. The stage id is
                // also the key under which a claim is stored, so moving the offsets would detach
                // claims already made.
                const int32_t stage = first + group + offset;
                auto reward = MakeRef<ZevPveChapterRewardResp>();
                reward->daGuan = stage;
                // The remainder hides the hard track's offset: 1003 reads "stage 3", while 98
                // stays "stage 98".
                reward->desc1 = Text("stage " + std::to_string(stage % 1000));
                // 2 is claimed, 1 open, 0 not reached. The claim is tested first, so a reward once
                // taken stays taken even after a reset. Standing on the stage is not enough: at 98
                // its reward is closed, at 99 it is open.
                reward->status = t.claimed.contains(stage) ? 2 : current > stage ? 1 : 0;
                auto silver = MakeRef<ZevRewardItem>();
                silver->itemName = Text("silver");
                silver->count = ChapterRewardSilver * StageNumber(stage);
                reward->rewardItems.Add(silver);
                list.Add(reward);
            }
    return list;
}

// Shows what the daily reward is worth now. Only the normal track counts; at stage 100 four stages
// are passed, which gives 400 silver, and at the start it is 0.
List<Ref<ZevRewardItem>> DailyReward(const Tracks& t)
{
    auto list = List<Ref<ZevRewardItem>>::New();
    auto silver = MakeRef<ZevRewardItem>();
    silver->itemName = Text("silver");
    silver->count = DailyRewardSilver * (t.normal - NormalFirst);
    list.Add(silver);
    return list;
}

ReplyOf<ZevGuoGuanInitInfo> GuoGuanInfo(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::GuoGuanInfo.name, context, TracksMode,
                       [](PlayerScope&, Tracks& t)
                       {
                           ZevGuoGuanInitInfo reply;
                           reply.normal = Track(t, false);
                           reply.hard = Track(t, true);
                           reply.guoGuanReward = ChapterRewards(t);
                           reply.minWuJiangLevel = 1;
                           reply.todayRewarded = t.rewarded;
                           reply.rewards = DailyReward(t);
                           reply.hardIsOpen = t.HardOpen();
                           return ReplyOf(reply);
                       });
}

// Sends one track back to its first stage and replies with it. Claimed chapter rewards and the
// daily reward's flag are left alone, so a second climb does not reopen them.
ReplyOf<ZevGuoGuanInfo> ResetGuoGuanInfo(ResetGuoGuanGuanQiaReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::ResetGuoGuanInfo.name, context, TracksMode,
                       [&](PlayerScope&, Tracks& t)
                       {
                           // Any id of a track picks it; unlike a battle request, this one need
                           // not name the current stage.
                           const bool hard = req.current >= HardFirst;
                           (hard ? t.hard : t.normal) = hard ? HardFirst : NormalFirst;
                           (hard ? t.hardDead : t.normalDead).clear();
                           // The losses of both tracks share one map, so only the stages on the
                           // same side of 1001 as the reset track are erased.
                           std::erase_if(t.losses,
                                         [hard](const auto& stage) { return (stage.first >= HardFirst) == hard; });
                           return ReplyOf(*Track(t, hard));
                       });
}

// Takes a battle's result for the current stage of a track. A win pays and moves the track on; a
// loss keeps the stage and remembers how far its enemies were worn down.
ReplyOf<ZevGuoGuanBattleEndResp> GuoGuanBattleEnd(ZevGuoGuanBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::GuoGuanBattleEnd.name, context, TracksMode,
                       [&](PlayerScope& p, Tracks& t) -> ReplyOf<ZevGuoGuanBattleEndResp>
                       {
                           const bool hard = req.current >= HardFirst;
                           // A reference into the tracks, so the increment below moves the stored
                           // track itself.
                           int32_t& current = hard ? t.hard : t.normal;
                           std::vector<std::string>& dead = hard ? t.hardDead : t.normalDead;
                           // Since a win moves the track on, the same win sent twice is refused
                           // the second time and not paid again. The second test stops a finished
                           // track, whose current id 106 or 1011 has no stage behind it.
                           if (req.current != current || StageNumber(current) > RunModeStageCount)
                               return HandlerReply::Error(RunModeNoSuchLevel, "not the track's current stage");
                           // Repeats the check made at the battle's start, because an end request
                           // can arrive without one.
                           if (hard && !t.HardOpen())
                               return HandlerReply::Error(RunModeLockedStage, "the hard track is not open");
                           // Fallen generals are gathered after wins and losses alike, each name
                           // once, and stay on the track's list until it is reset.
                           for (const Text& name : req.deadWuJs)
                               if (!name.IsNullOrEmpty() && std::ranges::find(dead, name.str()) == dead.end())
                                   dead.push_back(name.str());
                           ZevGuoGuanBattleEndResp reply;
                           reply.isWin = req.isWin;
                           if (req.isWin)
                           {
                               // The drops and the silver must be taken before the increment, or
                               // they would be those of the next stage. Winning stage 97 pays 100
                               // and moves the track to 98.
                               reply.drops = StageInfo(current)->drops;
                               p.state.silver += RunModeSilverPerStage * StageNumber(current);
                               // A beaten stage needs no losses any more; left in place, they
                               // would greet the player with worn-down enemies after a reset.
                               t.losses.erase(current);
                               ++current;
                           }
                           else if (req.enemies)
                           {
                               // The stage keeps the enemies as the battle left them for the next attempt; the
                               // client sends the totals as 0, so the stage's own stay and only the losses are
                               // taken, for the stage's own enemies.
                               const Ref<ZevGuoGuanGuanQiaInfo> stage = StageInfo(current);
                               // Walks the stage's own enemies and looks for each in the request,
                               // so names the stage does not have are never stored. Empty entries
                               // are skipped, and the first match for a name counts.
                               for (const auto& enemy : stage->enemies)
                                   for (const auto& sent : req.enemies)
                                       if (sent && sent->name == enemy->name)
                                       {
                                           // Replaces the earlier loss and does not add to it, so
                                           // the client must send the enemy's whole loss over all
                                           // attempts. An enemy missing from the request keeps
                                           // what was stored.
                                           t.losses[current][enemy->name.str()] =
                                               EnemyLoss{sent->bloodLoss, sent->isDead, sent->anger};
                                           break;
                                       }
                           }
                           // Built after the changes: on a win it shows the new current stage, and
                           // the next group once stage 100 is won.
                           reply.info = Track(t, hard);
                           reply.playerInfo = PlayerRecordOf(p);
                           reply.rewards = DailyReward(t);
                           reply.guoGuanReward = ChapterRewards(t);
                           return ReplyOf(reply);
                       });
}

// Pays the daily reward once, until the flag is cleared. The reply carries the player's record in
// either case.
ReplyOf<ZevRewardGuoGuanResp> RewardGuoGuan(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::RewardGuoGuan.name, context, TracksMode,
                       [](PlayerScope& p, Tracks& t)
                       {
                           ZevRewardGuoGuanResp reply;
                           // Read before the flag is set, so 0 means paid by this request and 1
                           // means taken earlier.
                           reply.status = t.rewarded ? 1 : 0;
                           if (!t.rewarded)
                           {
                               reply.drops = DailyReward(t);
                               // Uses DailyReward's own formula, so the listed drop and the silver
                               // paid agree; change both together.
                               p.state.silver += DailyRewardSilver * (t.normal - NormalFirst);
                               t.rewarded = true;
                           }
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

// Shared by all stages of both tracks; the stage's strength is told by StageInfo, not by the level
// file.
constexpr const char* GuoGuanLevel = "level_1_1.json";

// The start of a stage: only the track's current one, fought on the first campaign level.
ReplyOf<LevelInfo> GuoGuanBattle(ZevGuoGuanBattleReq& req, RequestContext& context, const std::filesystem::path& levelFolder)
{
    return ActOnPlayer(Requests::GuoGuanBattle.name, context, TracksMode,
                       [&](PlayerScope&, Tracks& t) -> ReplyOf<LevelInfo>
                       {
                           const bool hard = req.current >= HardFirst;
                           const int32_t current = hard ? t.hard : t.normal;
                           // The same refusals as at the battle's end, so a player does not fight
                           // a stage whose result would be turned down. Nothing in the tracks
                           // changes here.
                           if (req.current != current || StageNumber(current) > RunModeStageCount)
                               return HandlerReply::Error(RunModeNoSuchLevel, "not the track's current stage");
                           if (hard && !t.HardOpen())
                               return HandlerReply::Error(RunModeLockedStage, "the hard track is not open");
                           return LevelSourceReply(levelFolder, GuoGuanLevel);
                       });
}

// The rank rewards; the client puts the player's rank in from its own state.
ReplyOf<ZevCheckRewardResp> GuoGuanReward(ServerAccept&, RequestContext&)
{
    ZevCheckRewardResp reply;
    // The bands join without gaps from rank 1 to 9999. The table is the same for everyone and
    // reads no player state, so it needs no ActOnPlayer.
    for (auto [minRank, maxRank, silver] : {std::tuple{1, 3, 3000}, std::tuple{4, 10, 1000}, std::tuple{11, 9999, 200}})
    {
        auto record = MakeRef<ZevRewardRecord>();
        record->minRank = minRank;
        record->maxRank = maxRank;
        record->silver = silver;
        reply.records.Add(record);
    }
    return ReplyOf(reply);
}
} // namespace

// Claims one chapter reward by its stage id. It looks the entry up in the list the client is
// shown, so what is open and what it pays are decided in ChapterRewards alone.
ReplyOf<ZevGetPassChapterRewardResp> GuoGuanChapterReward(ZevPveChapterRewardReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::GetPassChapterReward.name, context, TracksMode,
                       [&](PlayerScope& p, Tracks& t)
                       {
                           ZevGetPassChapterRewardResp reply;
                           Ref<ZevPveChapterRewardResp> entry;
                           // For another mode, or a stage without a reward, `entry` stays null and
                           // the reply says success false.
                           if (req.chapterRewardMode == GuoGuanChapterRewardMode)
                               for (const auto& reward : ChapterRewards(t))
                                   if (reward->daGuan == req.daguanId)
                                       entry = reward;
                           // Only an open reward pays. With the normal track at 99, stage 98 is
                           // open and pays 200 * 3 = 600 silver; a second request finds it
                           // claimed.
                           reply.success = entry && entry->status == 1;
                           if (reply.success)
                           {
                               t.claimed.insert(entry->daGuan);
                               // Every item's count is credited as silver, which holds as long as
                               // ChapterRewards lists nothing else. Another kind of item would
                               // need its own branch here.
                               for (const auto& item : entry->rewardItems)
                                   p.state.silver += item->count;
                               reply.rewardItems = entry->rewardItems;
                           }
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

// Ranks the zone's players by the stage they stand on, for the hard or the normal track. Players
// still at a track's start are listed too, as a row holds both tracks.
ReplyOf<ZevRankResp> GuoGuanLadder(const ZevRankReq& req, RequestContext& context)
{
    return ActOnPlayer(
        Requests::LoadLadder.name, context, TracksMode,
        [&](PlayerScope& p, Tracks&) -> ReplyOf<ZevRankResp>
        {
            const bool hard = req.rankType == ZevRankType::HardGuoGuanRank;
            // A column name cannot be bound as a parameter, so it is chosen from two fixed words;
            // the zone is bound as usual.
            auto rows = context.database.Query(std::string("SELECT account_id, ") + (hard ? "hard" : "normal") +
                                                   " FROM guoguan_tracks WHERE zone = ?",
                                               {p.zone});
            if (!rows)
                return ServerFailure(Requests::LoadLadder.name, rows.error().message);
            std::vector<std::pair<int32_t, int64_t>> progress; // current stage, account
            for (const auto& row : *rows)
                progress.emplace_back(static_cast<int32_t>(SqlInt(row[1])), SqlInt(row[0]));
            // Highest stage first. Players on the same stage keep the order in which the rows came
            // and still get different ranks.
            std::ranges::stable_sort(progress, [](const auto& x, const auto& y) { return x.first > y.first; });
            ZevRankResp reply;
            // Limits the listed entries only: a request for 0 gives 1, one for 200 gives 50.
            const int32_t count = std::clamp(req.count, 1, 50);
            for (std::size_t i = 0; i < progress.size(); ++i)
            {
                const auto [current, account] = progress[i];
                const int32_t rank = static_cast<int32_t>(i) + 1;
                // Tested before the limit below, so a player ranked 80th still learns his rank and
                // stage though he is not listed.
                if (account == p.accountId)
                {
                    reply.myRank = rank;
                    reply.myVal = current;
                }
                // Goes on instead of leaving the loop, because the player's own row may come
                // later.
                if (rank > count)
                    continue;
                auto info = MakeRef<ZevRankPlayerInfo>();
                info->rank = rank;
                info->val = current;
                info->playerBaseInfo->playerID = Text(PlayerIdOf(account));
                // If the player's state does not load, the entry stays in the list with rank,
                // stage and id but no name or level, so the ranks keep no gap.
                if (auto state = PlayerStore(context.database).Load(account, p.zone))
                {
                    info->playerBaseInfo->level = state->level;
                    info->playerBaseInfo->playerName = Text(state->nickName);
                }
                reply.infos.Add(info);
            }
            return ReplyOf(reply);
        });
}

// Reads the run for display without changing it. LoadRun uses only the account and zone of the
// scope; a player without a row gets an idle run, and a failed query is handed on.
Result<Ref<ZevAlwaysAttackInfo>> StoredAlwaysAttackInfo(Database& database, int64_t accountId, const std::string& zone,
                                                        const PlayerState& state)
{
    const PlayerScope p{accountId, zone, state};
    auto run = LoadRun(database, p);
    if (!run)
        return run.error();
    return RunInfo(*run);
}

// Puts the player into a fresh run whatever state he was in. An empty player state is enough for
// the scope, as loading and saving a run do not read it.
Result<std::string> StartAlwaysAttackRun(Database& database, int64_t accountId, const std::string& zone)
{
    const PlayerScope p{accountId, zone, PlayerState{}};
    auto run = LoadRun(database, p);
    if (!run)
        return run.error();
    // Drops the chapter and team of a run already under way, while the best chapter and the
    // charges are kept.
    run->End();
    run->running = true;
    // This run is one of the day's, and one more is left: what the restart needs.
    run->today = DailyRuns - 1;
    if (auto saved = SaveRun(database, p, *run); !saved)
        return saved.error();
    return std::string("an always-attack run under way at its first chapter, one of the day's runs left");
}

// Connects the requests that need no level file; the two battle starts have their own functions
// below because they take the level folder. The two quick climbs share one request type and differ
// only in their handler.
void RegisterRunModeHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevAlwaysAttackBattleEndReq>(Requests::AlwaysAttackBattleEnd, AlwaysAttackBattleEnd);
    table.RegisterTyped<ZevAlwaysAttackSaoDangReq>(Requests::AlwaysAttackSaoDang, AlwaysAttackSaoDang);
    table.RegisterTyped<ZevAlwaysAttackSaoDangReq>(Requests::AlwaysAttackChongFeng, AlwaysAttackChongFeng);
    table.RegisterTyped<ServerAccept>(Requests::AlwaysAttackRestart, AlwaysAttackRestart);
    table.RegisterTyped<ServerAccept>(Requests::GuoGuanInfo, GuoGuanInfo);
    table.RegisterTyped<ResetGuoGuanGuanQiaReq>(Requests::ResetGuoGuanInfo, ResetGuoGuanInfo);
    table.RegisterTyped<ZevGuoGuanBattleEndReq>(Requests::GuoGuanBattleEnd, GuoGuanBattleEnd);
    table.RegisterTyped<ServerAccept>(Requests::RewardGuoGuan, RewardGuoGuan);
    table.RegisterTyped<ServerAccept>(Requests::GuoGuanReward, GuoGuanReward);
}

// Fills in the always-attack part of the main data. The generals and the rule record must already
// be in `ext`, because this function completes their entries and does not create them. A failed
// load leaves `ext` untouched.
Result<void> AddAlwaysAttackMainData(Database& database, int64_t accountId, const std::string& zone,
                                     const PlayerState& state, ZevMainPBRespExt& ext)
{
    const PlayerScope p{accountId, zone, state};
    auto run = LoadRun(database, p);
    if (!run)
        return run.error();
    ext.alwaysAttackInfo = RunInfo(*run);
    ext.alwaysAttackDaGuans = List<Ref<ZevAlwaysAttackDaGuanItem>>::New();
    for (int32_t id = 0; id < RunModeChapterCount; ++id)
        ext.alwaysAttackDaGuans.Add(Chapter(id));
    // The loop after this gives full health only to generals without any: level 12 gets 12000,
    // level 0 counts as level 1 and gets 1000. A health already set is kept.
    ext.alwaysAttackWuJiangs = TeamRecords(*run);
    // The run's carried health is shown against each general's full health.
    for (const auto& general : ext.wuJiangs)
        if (general && general->life <= 0)
            general->life = LifePerLevel * std::max(general->level, 1);
    // The client counts the day's runs from the VIP records: every VIP level gets the same.
    if (!ext.sysInfo)
        return {};
    // With no VIP records there would be nothing to carry the daily count, so one for level 0 is
    // added first.
    if (ext.sysInfo->vipLevelInfos.Count() == 0)
    {
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 0;
        ext.sysInfo->vipLevelInfos.Add(vip);
    }
    for (const auto& vip : ext.sysInfo->vipLevelInfos)
        if (vip)
            vip->alwaysAttackCount = DailyRuns;
    return {};
}

// The lambda holds its own copy of the folder, since it runs long after this function has returned
// and its parameter is gone.
void RegisterAlwaysAttackStartHandler(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<ZevAlwaysAttackBattleReq>(Requests::AlwaysAttackBattle,
                                                  [levelFolder](ZevAlwaysAttackBattleReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
                                                  { return AlwaysAttackBattle(req, context, levelFolder); });
}

// Captures the folder by value for the same reason as the always-attack start.
void RegisterGuoGuanStartHandler(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<ZevGuoGuanBattleReq>(Requests::GuoGuanBattle,
                                             [levelFolder](ZevGuoGuanBattleReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
                                             { return GuoGuanBattle(req, context, levelFolder); });
}
} // namespace zev::devserver
