/*
 * Keeps a legion's guild war season and its members' teams in the database and answers the
 * requests for looking at the war, registering, setting formations and ranking. No timer runs: a
 * stored season is brought up to the request's clock when somebody asks for it, so Advance is the
 * one place where time turns into steps, matches and round results. Requests about the caller's
 * own legion go through ActOnCaller, then CurrentSeason, then the teams, and build their reply
 * from these. The functions at the end give the fight handlers and tests access to the same rows,
 * so both sides must keep to the same season rules.
 */
#include "devserver/legion/legion_war_handlers.h"

#include "devserver/gamedata/comma_list.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/legion_war.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
using Step = ZevLegionWarStep;

// This zone and the name below are display text for replies; no legion is looked up by them.
constexpr const char* LegionWarStandInZone = "s0";
constexpr const char* StandInName = "Stand-in Legion";

// Formats as UTC, whatever the server's own time zone, and drops the milliseconds: 61'500 becomes
// 61 seconds and ends in "00:01:01". The result is 19 characters, so the buffer has room to spare.
std::string LegionWarTimeText(int64_t ms)
{
    const auto seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Reads back the lists that SaveTeams stores joined by commas. Empty items vanish, so "a,,b" gives
// a and b, and an empty text gives an empty list rather than one empty name.
std::vector<std::string> LegionWarSplit(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(item);
    return out;
}


// One legion's row in legion_war_seasons. The two scores, `registered` and `matched` belong to the
// current round and are cleared when the next one begins; `winCount` and `results` run through the
// whole season.
struct Season
{
    int32_t round = 1;
    int32_t step = Step::Register;
    // A new season must get a real end time before Advance sees it. Left at 0, every step would
    // count as long over and the season would run through its rounds at once.
    int64_t stepEnds = 0;
    bool registered = false;
    bool matched = false;
    int32_t winCount = 0;
    int32_t score = 0;
    int32_t enemyScore = 0;
    std::string results; // per ended round: W won, L lost, - without an opponent
};

// One row of legion_war_teams. The order of the generals is kept, since the first one gives the
// formation its name.
struct Team
{
    int64_t accountId = 0;
    int32_t pos = 0;
    std::vector<std::string> generals;
    std::vector<std::string> skills;
};

// An error means the query failed, while an empty optional means the legion has no season yet.
// Callers treat the second case differently: CurrentSeason and SetLegionWarStep begin a season,
// LegionWarRank leaves the legion out, and AddLegionWarScores refuses.
Result<std::optional<Season>> LoadSeason(Database& db, const std::string& zone, int32_t legionId)
{
    auto rows = db.Query("SELECT round, step, step_ends_ms, registered, matched, win_count, score, enemy_score, "
                         "results FROM legion_war_seasons WHERE zone = ? AND legion_id = ?",
                         {zone, int64_t{legionId}});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<Season>();
    // The indexes follow the column order of the SELECT above, so a new column belongs at its end.
    const SqlRow& r = rows->front();
    Season s;
    s.round = static_cast<int32_t>(SqlInt(r.at(0)));
    s.step = static_cast<int32_t>(SqlInt(r.at(1)));
    s.stepEnds = SqlInt(r.at(2));
    s.registered = SqlInt(r.at(3)) != 0;
    s.matched = SqlInt(r.at(4)) != 0;
    s.winCount = static_cast<int32_t>(SqlInt(r.at(5)));
    s.score = static_cast<int32_t>(SqlInt(r.at(6)));
    s.enemyScore = static_cast<int32_t>(SqlInt(r.at(7)));
    s.results = SqlText(r.at(8));
    return std::optional<Season>(s);
}

// Writes the whole row, inserting or overwriting it, so `s` has to be a fully loaded season and
// not a partly filled one. A new field needs its place in the column list, the update list and the
// values here, and in LoadSeason.
Result<void> SaveSeason(Database& db, const std::string& zone, int32_t legionId, const Season& s)
{
    return db.Execute(
        "INSERT INTO legion_war_seasons (zone, legion_id, round, step, step_ends_ms, registered, matched, "
        "win_count, score, enemy_score, results) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (zone, legion_id) DO UPDATE SET round = excluded.round, step = excluded.step, "
        "step_ends_ms = excluded.step_ends_ms, registered = excluded.registered, "
        "matched = excluded.matched, win_count = excluded.win_count, score = excluded.score, "
        "enemy_score = excluded.enemy_score, results = excluded.results",
        {zone, int64_t{legionId}, int64_t{s.round}, int64_t{s.step}, s.stepEnds, int64_t{s.registered ? 1 : 0},
         int64_t{s.matched ? 1 : 0}, int64_t{s.winCount}, int64_t{s.score}, int64_t{s.enemyScore}, s.results});
}

/// Runs the season's steps up to now: registration, preparation (a registered legion meets its stand-in
/// opponent), fights, then the next round.
void Advance(Season& s, int64_t now)
{
    // Repeats because several steps may have passed since anyone asked. With a step length T, a
    // registered legion whose first step ended at E and who is next seen at E + 2T goes to
    // Prepare, to Fight and into round 2, whose registration ends at E + 3T. A round takes three
    // passes, so the limit of four per round leaves room for a whole season and still bounds the
    // loop.
    for (int guard = 0; guard < LegionWarRules::Rounds * 4 && s.step != Step::End && now >= s.stepEnds; ++guard)
    {
        if (s.step == Step::Fight)
        {
            // A draw counts as won, so a matched legion that never fought wins 0 to 0. Without an
            // opponent the round is neither won nor lost, whatever the scores say.
            const bool won = s.matched && s.score >= s.enemyScore;
            s.results += !s.matched ? '-' : (won ? 'W' : 'L');
            s.winCount += won ? 1 : 0;
            if (s.round >= LegionWarRules::Rounds)
            {
                // Leaves without moving `stepEnds`, which stays at the end of the last fights.
                // Schedule and LegionWarSeasonNow count back from there to find when the last
                // round began. `matched` also keeps its value.
                s.step = Step::End;
                return;
            }
            // Registration holds for one round, so a legion that does not register again goes
            // through the next one without an opponent.
            ++s.round;
            s.step = Step::Register;
            s.registered = false;
            s.matched = false;
            s.score = 0;
            s.enemyScore = 0;
        }
        else
        {
            // Relies on the steps being numbered consecutively from Register through Prepare to
            // Fight.
            ++s.step;
            // This is the moment when the opponent is settled: registering alone does not set
            // `matched`.
            if (s.step == Step::Prepare && s.registered)
                s.matched = true;
        }
        // Counts from the old end and not from `now`, so a late request does not shift the rest of
        // the season.
        s.stepEnds += LegionWarRules::StepMs;
    }
}

// Loads the season, brings it up to `now` and stores it even when nothing changed, so asking is
// also a write. A legion without a season starts its first round here, and the moment of that
// first request fixes all its later step times.
Result<Season> CurrentSeason(Database& db, const std::string& zone, int32_t legionId, int64_t now)
{
    auto stored = LoadSeason(db, zone, legionId);
    if (!stored)
        return stored.error();
    Season s;
    if (*stored)
        s = **stored;
    else
        s.stepEnds = now + LegionWarRules::StepMs;
    Advance(s, now);
    if (auto saved = SaveSeason(db, zone, legionId, s); !saved)
        return saved.error();
    return s;
}

// Sorted by owner and then slot, so the teams come back in the order their owner sent them.
Result<std::vector<Team>> LoadTeams(Database& db, const std::string& zone, int32_t legionId)
{
    auto rows = db.Query("SELECT account_id, pos, generals, skills FROM legion_war_teams WHERE zone = ? AND "
                         "legion_id = ? ORDER BY account_id, slot",
                         {zone, int64_t{legionId}});
    if (!rows)
        return rows.error();
    std::vector<Team> out;
    for (const SqlRow& r : *rows)
        out.push_back({SqlInt(r.at(0)), static_cast<int32_t>(SqlInt(r.at(1))), LegionWarSplit(SqlText(r.at(2))),
                       LegionWarSplit(SqlText(r.at(3)))});
    return out;
}

// Replaces all the teams of one player; an empty list simply removes them.
Result<void> SaveTeams(Database& db, const std::string& zone, int32_t legionId, int64_t accountId,
                       const std::vector<Team>& teams)
{
    // Deletes by account and not by legion, so teams the player set up in an earlier legion of
    // this zone go too. It must come before the inserts, which number the slots from 0 again.
    if (auto cleared = db.Execute("DELETE FROM legion_war_teams WHERE zone = ? AND account_id = ?", {zone, accountId});
        !cleared)
        return cleared;
    int64_t slot = 0;
    for (const Team& t : teams)
        if (auto saved = db.Execute(
                "INSERT INTO legion_war_teams (zone, account_id, slot, legion_id, pos, generals, "
                "skills) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {zone, accountId, slot++, int64_t{legionId}, int64_t{t.pos}, CommaJoined(t.generals), CommaJoined(t.skills)});
            !saved)
            return saved;
    return {};
}

// What an act gets to work with. It lives on ActOnCaller's stack, so the pointer must not be kept
// beyond the act.
struct LegionWarCaller
{
    PlayerScope self;
    LegionRecord legion;
    std::string duty;
};

/// Loads the caller in the legion he names (any of his when none is named) and lets `act(LegionWarCaller*)` answer; the
/// act stores what it changes. A caller outside that legion is refused.
template <class Act> auto ActOnCaller(RequestContext& context, std::optional<int32_t> legionId, Act act)
{
    using Reply = std::invoke_result_t<Act&, LegionWarCaller*>;
    return ActOnPlayer(context, PlayerSave::ByAct,
                       [&](PlayerScope& self) -> Result<Reply>
                       {
                           LegionStore store(context.database, self.zone);
                           auto own = store.LegionOf(self.accountId);
                           if (!own)
                               return own.error();
                           // Not being in a legion, or naming another one than one's own, is
                           // answered with an error reply, whereas a failed lookup above is
                           // returned as a failure of the handler itself.
                           if (!*own || (legionId && **own != *legionId))
                               return Reply(HandlerReply::Error(ServerCode::unkownError, "not a member of that legion"));
                           auto legion = store.Find(**own);
                           auto duty = store.DutyOf(self.accountId);
                           if (!legion || !*legion || !duty)
                               return Reply(HandlerReply::Error(ServerCode::unkownError, "the legion cannot be read"));
                           // The player is moved into the caller, so from here on he must be
                           // reached through `c.self` and not through `self`.
                           LegionWarCaller c{std::move(self), **legion, *duty};
                           return act(&c);
                       });
}

// Sums up the legion lane by lane from the teams as they were set, without any losses from fights.
// A team with no lane assigned is not counted.
Ref<ZevLegionWarLegionDetail> Detail(const LegionWarCaller& c, const Season& s, const std::vector<Team>& teams)
{
    auto d = MakeRef<ZevLegionWarLegionDetail>();
    d->zone = Text(c.self.zone);
    d->legionName = Text(c.legion.name);
    d->level = c.legion.level;
    d->icon = Text(c.legion.flag);
    d->score = s.score;
    for (int32_t lane = ZevLegionWarFormationPos::Up; lane <= ZevLegionWarFormationPos::Down; ++lane)
    {
        auto p = MakeRef<ZevLegionWarPosDetail>();
        p->pos = lane;
        for (const Team& t : teams)
            if (t.pos == lane)
            {
                // One team both attacks and defends in its lane, so it counts on both sides. Two
                // teams with five and three generals in a lane give 2 attacks, 2 defences and 8
                // generals alive for each.
                ++p->totalAttackCount;
                ++p->totalDefenseCount;
                p->aliveAttackWuJiangCount += static_cast<int32_t>(t.generals.size());
                p->aliveDefenseWuJiangCount += static_cast<int32_t>(t.generals.size());
            }
        // Nothing has been used up in this view, so what is left equals the total.
        p->leaveAttackCount = p->totalAttackCount;
        p->leaveDefenseCount = p->totalDefenseCount;
        d->posDetails.Add(p);
    }
    return d;
}

// The formation takes the name of its first general, and fight requests refer to a team by that
// name. Changing this rule would break how they find it.
Ref<ZevLegionWarFormation> FormationOf(const Team& t)
{
    auto f = MakeRef<ZevLegionWarFormation>();
    f->pos = t.pos;
    f->formation->name = Text(t.generals.empty() ? std::string() : t.generals.front());
    for (const std::string& g : t.generals)
        f->formation->wuJiangs.Add(Text(g));
    for (const std::string& id : t.skills)
        f->formation->wiseSkillIds.Add(Text(id));
    return f;
}

// Splits the legion's teams into the caller's own, returned as editable formations, and those of
// other members, returned with nickname and the strength of their generals. One member who cannot
// be loaded fails the whole list.
Result<Ref<ZevLegionWarAllFormation>> AllFormation(Database& db, const LegionWarCaller& c,
                                                   const std::vector<Team>& teams)
{
    auto all = MakeRef<ZevLegionWarAllFormation>();
    std::map<int64_t, PlayerState> owners;
    for (const Team& t : teams)
    {
        if (t.accountId == c.self.accountId)
        {
            all->myformations.Add(FormationOf(t));
            continue;
        }
        // Keeps loaded members for the rest of the loop, so someone with three teams is read from
        // the store once.
        auto owner = owners.find(t.accountId);
        if (owner == owners.end())
        {
            auto state = PlayerStore(db).Load(t.accountId, c.self.zone);
            if (!state)
                return state.error();
            owner = owners.emplace(t.accountId, std::move(*state)).first;
        }
        auto m = MakeRef<ZevLegionWarMemberFormation>();
        m->nickName = Text(owner->second.nickName);
        m->pos = t.pos;
        for (const std::string& name : t.generals)
        {
            auto w = MakeRef<ZevLegionWarWuJiangBase>();
            w->name = Text(name);
            // A team stores names alone, so strength is taken from what the owner has now. If he
            // no longer has the general, the name is still listed and the numbers stay at the
            // message's defaults.
            for (const GeneralRecord& g : owner->second.generals)
                if (g.name == name)
                {
                    w->star = g.star;
                    w->breakLevel = g.breakLevel;
                    w->level = g.level;
                    w->fight = g.fight;
                }
            m->wuJiangs.Add(w);
        }
        all->allMemberFormations.Add(m);
    }
    return all;
}

// Lists the rounds with their start, opponent and outcome, the start of each step in the current
// round, and the time left in the current step. All times are worked out from `stepEnds`, so `s`
// should already have been advanced to `now`.
Ref<ZevLegionWarScheduleResp> Schedule(const Season& s, int64_t now)
{
    auto out = MakeRef<ZevLegionWarScheduleResp>();
    // A finished season still holds the end of its last fights, so it is counted back as if it
    // stood in Fight.
    const int32_t current = s.step == Step::End ? Step::Fight : s.step;
    // `stepEnds` lies as many steps after the round's start as the step's number: in Prepare,
    // number 2, the round began two steps before it.
    const int64_t roundStart = s.stepEnds - static_cast<int64_t>(current) * LegionWarRules::StepMs;
    const int64_t roundMs = 3 * LegionWarRules::StepMs;
    for (int32_t r = 1; r <= LegionWarRules::Rounds; ++r)
    {
        auto item = MakeRef<ZevLegionWarSchedule>();
        item->round = r;
        // Earlier rounds get a negative offset: seen from round 3, round 1 began two rounds, or
        // six steps, before `roundStart`.
        item->startTimeStr = Text(LegionWarTimeText(roundStart + (r - s.round) * roundMs));
        if (r < s.round || (r == s.round && s.step == Step::End))
        {
            item->step = Step::End;
            // Round r is found at index r - 1. A round with no recorded result is shown as one
            // without an opponent.
            const char result = static_cast<size_t>(r - 1) < s.results.size() ? s.results[r - 1] : '-';
            item->win = result == 'W';
            if (result != '-')
            {
                item->zone = Text(LegionWarStandInZone);
                item->legionName = Text(StandInName);
            }
        }
        else if (r == s.round)
        {
            item->step = s.step;
            if (s.matched)
            {
                item->zone = Text(LegionWarStandInZone);
                item->legionName = Text(StandInName);
            }
        }
        else
            item->step = Step::NotStart;
        out->schedules.Add(item);
    }
    // Once the season is over there is no current round, so no step times are sent and the time
    // left is 0.
    if (s.step != Step::End)
        for (int32_t step = Step::Register; step <= Step::Fight; ++step)
        {
            auto t = MakeRef<ZevLegionWarStepTime>();
            t->step = step;
            t->startTimeStr = Text(LegionWarTimeText(roundStart + (step - 1) * LegionWarRules::StepMs));
            out->stepTimes.Add(t);
        }
    out->leaveTime = s.step == Step::End ? 0 : std::max<int64_t>(s.stepEnds - now, 0);
    return out;
}

// Gathers everything the war screen needs in one reply. The season is read first because reading
// it may start a new round, and the opponent and the fight flag must come from that updated state.
ReplyOf<ZevInitLegionWarResp> InitLegionWar(ZevLegionWarReq& req, RequestContext& context)
{
    return ActOnCaller(context, req.legionId,
                       [&](LegionWarCaller* const c) -> ReplyOf<ZevInitLegionWarResp>
                       {
                           const int64_t now = context.now;
                           auto season = CurrentSeason(context.database, c->self.zone, c->legion.id, now);
                           if (!season)
                               return ServerFailure(Requests::InitLegionWar.name, season.error());
                           auto teams = LoadTeams(context.database, c->self.zone, c->legion.id);
                           if (!teams)
                               return ServerFailure(Requests::InitLegionWar.name, teams.error());
                           auto all = AllFormation(context.database, *c, *teams);
                           if (!all)
                               return ServerFailure(Requests::InitLegionWar.name, all.error());
                           ZevInitLegionWarResp reply;
                           reply.allFormation = *all;
                           reply.schedule = Schedule(*season, now);
                           reply.myLegionDetail = Detail(*c, *season, *teams);
                           // Until an opponent is matched the enemy detail stays unset.
                           if (season->matched)
                           {
                               auto enemy = MakeRef<ZevLegionWarLegionDetail>();
                               enemy->zone = Text(LegionWarStandInZone);
                               enemy->legionName = Text(StandInName);
                               enemy->level = 1;
                               enemy->icon = Text(c->legion.flag);
                               enemy->score = season->enemyScore;
                               reply.enemyLegionDetail = enemy;
                           }
                           reply.step = season->step;
                           reply.registered = season->registered;
                           reply.winCount = season->winCount;
                           reply.matched = season->matched;
                           // Both tests are needed: `matched` stays set after the last round has
                           // ended, when there is nothing left to fight.
                           reply.canFight = season->matched && season->step == Step::Fight;
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevLegionWarRegisterResp> LegionWarRegister(ZevLegionWarReq& req, RequestContext& context)
{
    return ActOnCaller(context, req.legionId,
                       [&](LegionWarCaller* const c) -> ReplyOf<ZevLegionWarRegisterResp>
                       {
                           auto season = CurrentSeason(context.database, c->self.zone, c->legion.id, context.now);
                           if (!season)
                               return ServerFailure(Requests::LegionWarRegister.name, season.error());
                           ZevLegionWarRegisterResp reply;
                           // The checks run from who asks to when to what is already done, so an
                           // ordinary member gets NoAuthority even outside registration. If none
                           // applies, the status keeps its default, which is the success value.
                           if (c->duty != ZevMemberType::DUTY_CHIEF && c->duty != ZevMemberType::DUTY_SUBCHIEF)
                               reply.status = ZevLegionWarRegisterStatus::NoAuthority;
                           else if (season->step != Step::Register)
                               reply.status = ZevLegionWarRegisterStatus::WrongDate;
                           else if (season->registered)
                               reply.status = ZevLegionWarRegisterStatus::Registered;
                           else
                           {
                               // Takes effect later: Advance turns it into a match when the season
                               // moves on to Prepare.
                               season->registered = true;
                               if (auto saved = SaveSeason(context.database, c->self.zone, c->legion.id, *season);
                                   !saved)
                                   return ServerFailure(Requests::LegionWarRegister.name, saved.error());
                           }
                           return ReplyOf(reply);
                       });
}

/// The caller's teams as asked, kept sound: owned generals only, five at most, each general and each skill in
/// one team only (later uses dropped), teams without generals left out.
std::vector<Team> SoundTeams(const ZevLegionWarChangeFormationReq& req, LegionWarCaller& c)
{
    std::vector<Team> out;
    std::set<std::string> generals, skills;
    for (const Ref<ZevLegionWarFormation>& f : req.formations)
    {
        // Skips formations with a missing body or a lane out of range. None is accepted, so a team
        // can be stored without a lane.
        if (!f || !f->formation || f->pos < ZevLegionWarFormationPos::None || f->pos > ZevLegionWarFormationPos::Down)
            continue;
        Team t;
        t.accountId = c.self.accountId;
        t.pos = f->pos;
        // The insert has to be the last condition because it marks the name as used. A sixth
        // general stops at the size check and stays free, so a later team in the same request may
        // still take him.
        for (const Text& name : f->formation->wuJiangs)
            if (t.generals.size() < LegionWarRules::GeneralsPerTeam && !name.IsNullOrEmpty() &&
                c.self.Find(name.str()) && generals.insert(name.str()).second)
                t.generals.push_back(name.str());
        // An id containing a comma is refused, since the stored list is split at commas and would
        // come back as two skills.
        for (const Text& id : f->formation->wiseSkillIds)
            if (t.skills.size() < LegionWarRules::SkillsPerTeam && !id.IsNullOrEmpty() &&
                id.str().find(',') == std::string::npos && skills.insert(id.str()).second)
                t.skills.push_back(id.str());
        if (!t.generals.empty())
            out.push_back(std::move(t));
    }
    return out;
}

// Replaces the caller's teams as a whole, so a request without one usable team leaves him with
// none. Outside preparation nothing is stored, yet the reply still carries the current formations
// along with WrongDate.
ReplyOf<ZevLegionWarChangeFormationResp> LegionWarChangeFormation(ZevLegionWarChangeFormationReq& req, RequestContext& context)
{
    return ActOnCaller(context, req.legionId,
                       [&](LegionWarCaller* const c) -> ReplyOf<ZevLegionWarChangeFormationResp>
                       {
                           auto season = CurrentSeason(context.database, c->self.zone, c->legion.id, context.now);
                           if (!season)
                               return ServerFailure(Requests::LegionWarChangeFormation.name, season.error());
                           ZevLegionWarChangeFormationResp reply;
                           if (season->step != Step::Prepare)
                               reply.status = ZevLegionWarChangeFormationStatus::WrongDate;
                           else if (auto saved = SaveTeams(context.database, c->self.zone, c->legion.id,
                                                           c->self.accountId, SoundTeams(req, *c));
                                    !saved)
                               return ServerFailure(Requests::LegionWarChangeFormation.name, saved.error());
                           // Read again after saving, so the reply shows what was kept of the
                           // request and not what was asked for.
                           auto teams = LoadTeams(context.database, c->self.zone, c->legion.id);
                           if (!teams)
                               return ServerFailure(Requests::LegionWarChangeFormation.name, teams.error());
                           auto all = AllFormation(context.database, *c, *teams);
                           if (!all)
                               return ServerFailure(Requests::LegionWarChangeFormation.name, all.error());
                           reply.allFormation = *all;
                           reply.myLegionDetail = Detail(*c, *season, *teams);
                           return ReplyOf(reply);
                       });
}

// Ranks the legions of the caller's zone by rounds won. He must belong to a legion, but names
// none.
ReplyOf<ZevLegionWarRankResp> LegionWarRank(RequestContext& context)
{
    return ActOnCaller(context, std::nullopt,
                       [&](LegionWarCaller* const c) -> ReplyOf<ZevLegionWarRankResp>
                       {
                           LegionStore store(context.database, c->self.zone);
                           auto legions = store.All();
                           if (!legions)
                               return ServerFailure(Requests::LegionWarRank.name, legions.error());
                           const int64_t now = context.now;
                           std::vector<Ref<LegionWarRankItem>> items;
                           for (const LegionRecord& legion : *legions)
                           {
                               auto stored = LoadSeason(context.database, c->self.zone, legion.id);
                               if (!stored)
                                   return ServerFailure(Requests::LegionWarRank.name, stored.error());
                               // A legion whose war was never opened has no row and is left out of
                               // the ranking.
                               if (!*stored)
                                   continue;
                               // Advanced on a copy and not stored: rounds that have ended by now
                               // count in the ranking, while the legion's own next request does
                               // the saving.
                               Season s = **stored;
                               Advance(s, now);
                               auto item = MakeRef<LegionWarRankItem>();
                               item->zone = Text(c->self.zone);
                               item->legionId = legion.id;
                               item->legionName = Text(legion.name);
                               item->icon = Text(legion.flag);
                               item->winCount = s.winCount;
                               items.push_back(item);
                           }
                           // Legions with equal wins keep the order in which the store lists them.
                           // Ranks are not shared: wins of 2, 2 and 1 become ranks 1, 2 and 3.
                           std::stable_sort(items.begin(), items.end(),
                                            [](const Ref<LegionWarRankItem>& a, const Ref<LegionWarRankItem>& b)
                                            { return a->winCount > b->winCount; });
                           ZevLegionWarRankResp reply;
                           for (size_t i = 0; i < items.size(); ++i)
                           {
                               items[i]->rank = static_cast<int32_t>(i) + 1;
                               reply.items.Add(items[i]);
                           }
                           return ReplyOf(reply);
                       });
}

} // namespace

// The handlers capture nothing, so all state between requests is in the database. The ranking
// request has no fields that are used, which is why its argument is unnamed.
void RegisterLegionWarHandlers(HandlerTable& table)
{
    table.RegisterTyped(Requests::InitLegionWar, [](ZevLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevInitLegionWarResp>
                                                 { return InitLegionWar(req, context); });
    table.RegisterTyped(Requests::LegionWarRegister, [](ZevLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevLegionWarRegisterResp>
                                                 { return LegionWarRegister(req, context); });
    table.RegisterTyped(Requests::LegionWarChangeFormation, [](ZevLegionWarChangeFormationReq& req, RequestContext& context) -> ReplyOf<ZevLegionWarChangeFormationResp>
                                                     { return LegionWarChangeFormation(req, context); });
    table.RegisterTyped(Requests::LegionWarRank, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevLegionWarRankResp>
                                                                       { return LegionWarRank(context); });
}

// Puts a season directly into a step that ends `leaveMs` after `now`, without running the steps in
// between: round, scores and results stay as they are. With a `leaveMs` of 0 or less, the next
// request at that clock advances the season at once.
Result<void> SetLegionWarStep(Database& database, std::string_view zone, int32_t legionId, int32_t step, int64_t now,
                              int64_t leaveMs)
{
    // End is refused because it is reached through Advance, which records the last round's result
    // on the way.
    if (step < Step::Register || step > Step::Fight)
        return MakeError("a legion war step runs from registration to the fights");
    const std::string z(zone);
    auto stored = LoadSeason(database, z, legionId);
    if (!stored)
        return stored.error();
    // A legion without a season gets a new one in round 1, not registered and so without an
    // opponent.
    Season s = *stored ? **stored : Season{};
    s.step = step;
    s.stepEnds = now + leaveMs;
    // The same rule as in Advance, repeated because a jump past registration does not go through
    // it. The legion has to be registered before the jump to get an opponent.
    if (step >= Step::Prepare && s.registered)
        s.matched = true;
    return SaveSeason(database, z, legionId, s);
}

// The season as the fight handlers see it, brought up to `now` and stored on the way. The last
// value is the start of the current round, counted back as in Schedule, and it stays the same from
// step to step within a round when steps have their regular length.
Result<LegionWarSeasonState> LegionWarSeasonNow(Database& database, const std::string& zone, int32_t legionId,
                                                int64_t now)
{
    auto s = CurrentSeason(database, zone, legionId, now);
    if (!s)
        return s.error();
    const int32_t current = s->step == Step::End ? Step::Fight : s->step;
    return LegionWarSeasonState{s->round,      s->step,
                                s->matched,    s->score,
                                s->enemyScore, s->stepEnds - static_cast<int64_t>(current) * LegionWarRules::StepMs};
}

// Adds to both scores instead of setting them: 3 and 0 on a stand of 3 to 3 gives 6 to 3. The
// stored row is used without advancing it, so the caller should have brought the season up to date
// first, for example with LegionWarSeasonNow; otherwise the points go to whichever round was
// stored last.
Result<void> AddLegionWarScores(Database& database, const std::string& zone, int32_t legionId, int32_t mine,
                                int32_t enemy)
{
    auto stored = LoadSeason(database, zone, legionId);
    if (!stored)
        return stored.error();
    // Points need an existing round, so unlike CurrentSeason this does not begin a season.
    if (!*stored)
        return MakeError("the legion has no guild-war season");
    Season s = **stored;
    s.score += mine;
    s.enemyScore += enemy;
    return SaveSeason(database, zone, legionId, s);
}

// Hands out copies of the legion's teams in stored order, by owner and slot. They are the teams as
// set up, including those without a lane, and carry no life or losses.
Result<std::vector<LegionWarTeamRow>> LegionWarTeams(Database& database, const std::string& zone, int32_t legionId)
{
    auto teams = LoadTeams(database, zone, legionId);
    if (!teams)
        return teams.error();
    std::vector<LegionWarTeamRow> out;
    for (const Team& t : *teams)
        out.push_back({t.accountId, t.pos, t.generals, t.skills});
    return out;
}
} // namespace zev::devserver
