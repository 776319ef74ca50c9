#include "devserver/legion/legion_war_fight_handlers.h"

#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/legion_war.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace zev::devserver
{
namespace
{
using Rules = LegionWarFightRules;
using Step = ZevLegionWarStep;

std::string StandInOwner(int32_t lane)
{
    return "standin" + std::to_string(lane);
}

// A general's condition within one round. The defaults describe a full, living general, so one
// without a stored row counts as unhurt; rows appear once a fight has been settled.
struct Life
{
    int64_t life = Rules::GeneralLife;
    int64_t total = Rules::GeneralLife;
    bool dead = false;
};

// A claim on an enemy team by whoever is fighting it. It blocks others while `until` is later than
// now; an expired one stays stored until a new claim overwrites it or the end of the fight deletes
// it.
struct Lock
{
    // The claimant's account; LockLegionWarTeam stores -1 for a claimant who is only a name.
    int64_t attacker = 0;
    std::string attackerName;
    // The end of the claim in milliseconds, on the same clock as the request's `now`.
    int64_t until = 0;
};

/// The war as one legion's member sees it in the current round.
struct War
{
    PlayerScope self;
    LegionRecord legion;
    LegionWarSeasonState season;
    // Holds only teams that stand in a lane and have at least one general. The code below relies
    // on this when it calls `generals.front()` without a check.
    std::vector<LegionWarTeamRow> teams;
    // The formation is the name of the team's first general, which tells apart several teams of
    // one owner.
    std::map<std::tuple<std::string, std::string, std::string>, Life> lives; // owner, formation, general
    std::map<std::pair<std::string, std::string>, Lock> locks;               // owner, formation
    // One record for each account with a team in `teams`; the caller himself is here only if he
    // has one.
    std::map<int64_t, PlayerState> owners;

    // Uses find instead of operator[], so a lookup works on a const War and adds no entry for an
    // unhurt general.
    [[nodiscard]] Life LifeOf(const std::string& owner, const std::string& formation, const std::string& general) const
    {
        const auto it = lives.find({owner, formation, general});
        return it == lives.end() ? Life{} : it->second;
    }
};

/// The caller's war in the legion he names; none (with the reply to send) otherwise.
std::optional<War> LoadWar(RequestContext& context, std::string_view name, int32_t legionId, int64_t now,
                           Failure& refusal)
{
    auto self = PlayerScope::Load(context);
    if (!self)
    {
        refusal = ServerFailure(name, self.error());
        return std::nullopt;
    }
    LegionStore store(context.database, self->zone);
    auto own = store.LegionOf(self->accountId);
    if (!own)
    {
        refusal = ServerFailure(name, own.error());
        return std::nullopt;
    }
    // A failed read was handled above; an empty value here means a player in no legion. He and a
    // member of another legion get the same refusal, so a caller sees only the war of his own
    // legion.
    if (!*own || **own != legionId)
    {
        refusal = HandlerReply::Error(ServerCode::unkownError, "not a member of that legion");
        return std::nullopt;
    }
    auto legion = store.Find(**own);
    if (!legion || !*legion)
    {
        refusal = HandlerReply::Error(ServerCode::unkownError, "the legion cannot be read");
        return std::nullopt;
    }
    // `self` is moved from here, so the zone has to be read from `war.self` afterwards.
    War war{std::move(*self), **legion, {}, {}, {}, {}, {}};
    Database& db = context.database;
    // The season comes first because its round selects the lives and locks. If it cannot be read,
    // both queries run with round 0 and the joint check after them discards their rows.
    auto season = LegionWarSeasonNow(db, war.self.zone, legionId, now);
    auto teams = LegionWarTeams(db, war.self.zone, legionId);
    auto lives = db.Query("SELECT owner, formation, general, life, total, dead FROM legion_war_lives WHERE zone = ? "
                          "AND legion_id = ? AND round = ?",
                          {war.self.zone, int64_t{legionId}, int64_t{season ? season->round : 0}});
    auto locks = db.Query("SELECT owner, formation, attacker, attacker_name, until_ms FROM legion_war_locks WHERE "
                          "zone = ? AND legion_id = ? AND round = ?",
                          {war.self.zone, int64_t{legionId}, int64_t{season ? season->round : 0}});
    // With several failures, the one reported is the first in the order season, teams, lives,
    // locks.
    if (!season || !teams || !lives || !locks)
    {
        refusal = ServerFailure(name, !season  ? season.error()
                                        : !teams ? teams.error()
                                        : !lives ? lives.error()
                                                 : locks.error());
        return std::nullopt;
    }
    war.season = *season;
    for (LegionWarTeamRow& t : *teams)
        if (t.pos >= ZevLegionWarFormationPos::Up && t.pos <= ZevLegionWarFormationPos::Down && !t.generals.empty())
            war.teams.push_back(std::move(t));
    for (const SqlRow& r : *lives)
        war.lives[{SqlText(r.at(0)), SqlText(r.at(1)), SqlText(r.at(2))}] = {SqlInt(r.at(3)), SqlInt(r.at(4)),
                                                                             SqlInt(r.at(5)) != 0};
    for (const SqlRow& r : *locks)
        war.locks[{SqlText(r.at(0)), SqlText(r.at(1))}] = {SqlInt(r.at(2)), SqlText(r.at(3)), SqlInt(r.at(4))};
    // A player can own several teams; the contains check loads his record once. One record that
    // fails to load refuses the whole request.
    for (const LegionWarTeamRow& t : war.teams)
        if (!war.owners.contains(t.accountId))
        {
            auto state = PlayerStore(db).Load(t.accountId, war.self.zone);
            if (!state)
            {
                refusal = ServerFailure(name, state.error());
                return std::nullopt;
            }
            war.owners.emplace(t.accountId, std::move(*state));
        }
    return war;
}

// Upserts one general's condition for the snapshot's round: the first fight inserts the row, later
// ones overwrite life, total and dead. The ON CONFLICT columns must match a unique key of the
// table, or the statement fails.
Result<void> SaveLife(Database& db, const War& war, const std::string& owner, const std::string& formation,
                      const std::string& general, const Life& life)
{
    return db.Execute("INSERT INTO legion_war_lives (zone, legion_id, round, owner, formation, general, life, total, "
                      "dead) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (zone, legion_id, round, owner, formation, "
                      "general) DO UPDATE SET life = excluded.life, total = excluded.total, dead = excluded.dead",
                      {war.self.zone, int64_t{war.legion.id}, int64_t{war.season.round}, owner, formation, general,
                       life.life, life.total, int64_t{life.dead ? 1 : 0}});
}

// Takes zone, legion and round singly instead of a War, so LockLegionWarTeam can use it without
// loading one. An enemy team has one lock per round; a new claim replaces the attacker, his name
// and the end time.
Result<void> SaveLock(Database& db, const std::string& zone, int32_t legionId, int32_t round, const std::string& owner,
                      const std::string& formation, const Lock& lock)
{
    return db.Execute(
        "INSERT INTO legion_war_locks (zone, legion_id, round, owner, formation, attacker, attacker_name, "
        "until_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (zone, legion_id, round, owner, formation) "
        "DO UPDATE SET attacker = excluded.attacker, attacker_name = excluded.attacker_name, "
        "until_ms = excluded.until_ms",
        {zone, int64_t{legionId}, int64_t{round}, owner, formation, lock.attacker, lock.attackerName, lock.until});
}

Ref<ZevLegionWarTeamWuJiang> General(const std::string& name, const Life& life, const GeneralRecord* record)
{
    auto w = MakeRef<ZevLegionWarTeamWuJiang>();
    w->name = Text(name);
    if (record)
    {
        w->fight = record->fight;
        w->star = record->star;
        w->breakLevel = record->breakLevel;
        w->level = record->level;
    }
    else
    {
        w->fight = 1000;
        w->star = 2;
        w->level = 10;
    }
    w->isDead = life.dead;
    // The dead flag decides, not the number: Apply can leave a general who fell earlier at life 1
    // with the flag still set, and he is sent with 0.
    w->life = life.dead ? 0 : life.life;
    w->totalLife = life.total;
    return w;
}

// Turns a stored team into its message. The first general gives both the formation name and the
// picture, and his name is also the formation part of the key under which the team's lives are
// stored.
Ref<ZevLegionWarTeam> OwnTeam(const War& war, const LegionWarTeamRow& t)
{
    auto team = MakeRef<ZevLegionWarTeam>();
    team->pos = t.pos;
    team->formationName = Text(t.generals.front());
    team->playerId = Text(std::to_string(t.accountId));
    team->showWuJiang = true;
    const auto owner = war.owners.find(t.accountId);
    if (owner != war.owners.end())
        team->nickName = Text(owner->second.nickName);
    team->headTexture = Text(t.generals.front());
    const std::string ownerKey = std::to_string(t.accountId);
    for (const std::string& name : t.generals)
    {
        // Stays null when the player's record has no general of this name. Otherwise it points
        // into `war.owners`, so it is good only while the snapshot lives.
        const GeneralRecord* record = nullptr;
        if (owner != war.owners.end())
            for (const GeneralRecord& g : owner->second.generals)
                if (g.name == name)
                    record = &g;
        team->wuJiangs.Add(General(name, war.LifeOf(ownerKey, t.generals.front(), name), record));
    }
    return team;
}

// The enemy team of one lane. Each lane fields the same generals under the same formation, so the
// owner key alone separates them: wounds dealt to "standin1" leave "standin2" untouched.
Ref<ZevLegionWarTeam> StandInTeam(const War& war, int32_t lane, int64_t now)
{
    auto team = MakeRef<ZevLegionWarTeam>();
    const std::string owner = StandInOwner(lane);
    const std::string formation = LegionWarStandIn::Generals[0];
    team->pos = lane;
    team->formationName = Text(formation);
    team->playerId = Text(owner);
    team->nickName = Text(LegionWarStandIn::Name);
    team->headTexture = Text(formation);
    team->showWuJiang = true;
    // An expired lock is left out. The client gets the time remaining, not the end time: `until`
    // 70000 at `now` 10000 gives 60000.
    if (const auto lock = war.locks.find({owner, formation}); lock != war.locks.end() && lock->second.until > now)
    {
        team->leaveFightTime = lock->second.until - now;
        team->attackPlayerId = Text(std::to_string(lock->second.attacker));
        team->attackNickName = Text(lock->second.attackerName);
    }
    for (const char* name : LegionWarStandIn::Generals)
        team->wuJiangs.Add(General(name, war.LifeOf(owner, formation, name), nullptr));
    return team;
}

// Both sides' teams as the snapshot has them. The enemy list stays empty until the season is
// matched, and the detail and reward views inherit that.
Ref<ZevLegionWarAllTeam> AllTeam(const War& war, int64_t now)
{
    auto all = MakeRef<ZevLegionWarAllTeam>();
    for (const LegionWarTeamRow& t : war.teams)
        all->myTeams.Add(OwnTeam(war, t));
    if (war.season.matched)
        for (int32_t lane = ZevLegionWarFormationPos::Up; lane <= ZevLegionWarFormationPos::Down; ++lane)
            all->enemyTeams.Add(StandInTeam(war, lane, now));
    return all;
}

/// Teams and generals left per lane, from the teams' records.
Ref<ZevLegionWarLegionDetail> Detail(const List<Ref<ZevLegionWarTeam>>& teams, int32_t score, const std::string& zone,
                                     const std::string& name, const std::string& icon)
{
    auto d = MakeRef<ZevLegionWarLegionDetail>();
    d->zone = Text(zone);
    d->legionName = Text(name);
    d->icon = Text(icon);
    d->score = score;
    for (int32_t lane = ZevLegionWarFormationPos::Up; lane <= ZevLegionWarFormationPos::Down; ++lane)
    {
        auto p = MakeRef<ZevLegionWarPosDetail>();
        p->pos = lane;
        for (const Ref<ZevLegionWarTeam>& t : teams)
            if (t->pos == lane)
            {
                // A team counts for attack and defence alike, so each pair of figures rises
                // together. With two teams in a lane, one wiped out and one with two generals
                // standing, the totals are 2, the teams left 1 and the living generals 2.
                ++p->totalAttackCount;
                ++p->totalDefenseCount;
                const bool alive = !t->AllDead();
                p->leaveAttackCount += alive ? 1 : 0;
                p->leaveDefenseCount += alive ? 1 : 0;
                for (const Ref<ZevLegionWarTeamWuJiang>& g : t->wuJiangs)
                    if (!g->isDead)
                    {
                        ++p->aliveAttackWuJiangCount;
                        ++p->aliveDefenseWuJiangCount;
                    }
            }
        // Added even when the lane has no team, so the reply holds one entry per lane, in lane
        // order.
        d->posDetails.Add(p);
    }
    return d;
}

// Reads the file anew on each call and returns its first level. The result is null when the folder
// is empty, or the file is missing, larger than MaxLevelBytes, unreadable as a level or without a
// first level.
Ref<LevelInfo> PvpLevel(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / "level_pvp.json";
    // The error_code overloads report trouble by their result instead of throwing. On an error
    // file_size returns its largest value, so such a file counts as too large.
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, "level_pvp.json");
    return file && (*file)->firstLevelInfo ? (*file)->firstLevelInfo : nullptr;
}

// Finds the caller's team by its first general; null when he has none. Teams of other members are
// passed over, so a member can fight only with his own. The pointer goes into `war.teams` and
// holds as long as that vector is unchanged.
const LegionWarTeamRow* FindOwn(const War& war, const std::string& formation)
{
    for (const LegionWarTeamRow& t : war.teams)
        if (t.accountId == war.self.accountId && t.generals.front() == formation)
            return &t;
    return nullptr;
}

/// The lane of a stand-in team; 0 for any other.
int32_t StandInLane(const ZevStartLegionWarReq& req)
{
    for (int32_t lane = ZevLegionWarFormationPos::Up; lane <= ZevLegionWarFormationPos::Down; ++lane)
        if (req.enemyPlayerId.str() == StandInOwner(lane) &&
            req.enemyFormationName.str() == LegionWarStandIn::Generals[0])
            return lane;
    return 0;
}

// True when each general of the team is dead this round. all_of is also true for an empty list, so
// this depends on LoadWar having dropped teams without generals.
bool OwnDead(const War& war, const LegionWarTeamRow& t)
{
    const std::string owner = std::to_string(t.accountId);
    return std::all_of(t.generals.begin(), t.generals.end(),
                       [&](const std::string& g) { return war.LifeOf(owner, t.generals.front(), g).dead; });
}

// The same test for a lane's enemy team. Generals without a stored row count as alive, so a team
// nobody has fought this round is not dead.
bool StandInDead(const War& war, int32_t lane)
{
    return std::all_of(std::begin(LegionWarStandIn::Generals), std::end(LegionWarStandIn::Generals),
                       [&](const char* g)
                       { return war.LifeOf(StandInOwner(lane), LegionWarStandIn::Generals[0], g).dead; });
}

/// The refusal status of a start or an end; 0 when the fight may go on.
int32_t Refusal(const War& war, const ZevStartLegionWarReq& req, const LegionWarTeamRow*& own, int32_t& lane)
{
    // The order of the checks picks the status the player sees: wrong step first, then a bad
    // pairing, then a spent team. `own` and `lane` are set only past this check; on Success `own`
    // is not null and `lane` is a real lane.
    if (war.season.step != Step::Fight)
        return ZevStartLegionWarStatus::WrongDate;
    own = FindOwn(war, req.myFormationName.str());
    lane = StandInLane(req);
    // A team fights only the enemy in its own lane, so a team in lane 1 that names "standin2" is
    // refused. An enemy team already beaten gives this status too. The null test on `own` must
    // stay ahead of the read of its position.
    if (!war.season.matched || !own || lane == 0 || own->pos != lane || StandInDead(war, lane))
        return ZevStartLegionWarStatus::NoMatchLegion;
    if (OwnDead(war, *own))
        return ZevStartLegionWarStatus::AllDead;
    return ZevStartLegionWarStatus::Success;
}

// Claims an enemy team for the caller and hands him the level to play. A start refused by its
// status still carries the current teams, so the client can redraw them.
ReplyOf<ZevStartLegionWarResp> StartLegionWar(ZevStartLegionWarReq& req, RequestContext& context, const std::filesystem::path& levels)
{
    const int64_t now = context.now;
    Failure refusal;
    auto war = LoadWar(context, Requests::StartLegionWar.name, req.legionId, now, refusal);
    if (!war)
        return refusal;
    ZevStartLegionWarResp reply;
    const LegionWarTeamRow* own = nullptr;
    int32_t lane = 0;
    reply.status = Refusal(*war, req, own, lane);
    // If Refusal left the lane at 0, this key belongs to no team; it is used only while the status
    // is Success.
    const std::pair<std::string, std::string> key{StandInOwner(lane), LegionWarStandIn::Generals[0]};
    // Only another player's running lock blocks the start. The holder may start again, which
    // renews his lock, and an expired lock is open to anyone.
    if (reply.status == ZevStartLegionWarStatus::Success)
        if (const auto lock = war->locks.find(key);
            lock != war->locks.end() && lock->second.until > now && lock->second.attacker != war->self.accountId)
            reply.status = ZevStartLegionWarStatus::Locked;
    if (reply.status == ZevStartLegionWarStatus::Success)
    {
        // The level is read before the lock is saved, so a missing level leaves the enemy team
        // unclaimed.
        reply.levelInfo = PvpLevel(levels);
        if (!reply.levelInfo)
            return HandlerReply::Error(ServerCode::unkownError, "no guild-war level");
        const auto me = war->owners.find(war->self.accountId);
        Lock lock{war->self.accountId, me != war->owners.end() ? me->second.nickName : std::string(),
                  now + Rules::LockMs};
        if (auto saved = SaveLock(context.database, war->self.zone, war->legion.id, war->season.round, key.first,
                                  key.second, lock);
            !saved)
            return ServerFailure(Requests::StartLegionWar.name, saved.error());
        // Keeps the snapshot in step with the table, so the teams built below already show this
        // lock with its full LockMs left.
        war->locks[key] = lock;
    }
    reply.allTeam = AllTeam(*war, now);
    return ReplyOf(reply);
}

// Packs generals into one text column of the fight row as
// name:life:total:dead:level:star:breakLevel, joined by ';'. A general "A" alive at 300 of 1000,
// level 20, star 2, break level 1 becomes "A:300:1000:0:20:2:1". Decode reads the fields in this
// order, so the two must change together. The `fight` figure is not kept, and the format relies on
// names free of both separators.
std::string Encode(const List<Ref<ZevLegionWarTeamWuJiang>>& generals)
{
    std::string out;
    for (const Ref<ZevLegionWarTeamWuJiang>& g : generals)
        out += (out.empty() ? "" : ";") + g->name.str() + ":" + std::to_string(g->life) + ":" +
               std::to_string(g->totalLife) + ":" + (g->isDead ? "1" : "0") + ":" + std::to_string(g->level) + ":" +
               std::to_string(g->star) + ":" + std::to_string(g->breakLevel);
    return out;
}

// Reads back what Encode wrote. An entry without exactly seven fields is skipped and the others
// are kept; empty text gives an empty list.
List<Ref<ZevLegionWarTeamWuJiang>> Decode(const std::string& text)
{
    auto out = List<Ref<ZevLegionWarTeamWuJiang>>::New();
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ';'))
    {
        std::vector<std::string> parts;
        std::stringstream fields(item);
        std::string f;
        while (std::getline(fields, f, ':'))
            parts.push_back(f);
        if (parts.size() != 7)
            continue;
        auto g = MakeRef<ZevLegionWarTeamWuJiang>();
        g->name = Text(parts[0]);
        // stoll and stoi throw for text that is no number and for a number out of range; either
        // way only this entry is dropped.
        try
        {
            g->life = std::stoll(parts[1]);
            g->totalLife = std::stoll(parts[2]);
            g->isDead = parts[3] == "1";
            g->level = std::stoi(parts[4]);
            g->star = std::stoi(parts[5]);
            g->breakLevel = std::stoi(parts[6]);
        }
        catch (const std::exception&)
        {
            continue;
        }
        out.Add(g);
    }
    return out;
}

/// A general's life after the reported fight: a report of an unknown general is ignored; loss never heals.
void Apply(Life& life, const ZevLegionWarBattleWuJiang& report)
{
    // A reported death settles the matter and `bloodLoss` is not looked at.
    if (report.isDead)
    {
        life.life = 0;
        life.dead = true;
        return;
    }
    // Loss alone does not kill: it leaves at least 1. From 1000, a loss of 300 gives 700, a loss
    // of 5000 gives 1, and a loss of -50 counts as 0 and leaves 1000. `dead` is not cleared, so a
    // fallen general stays fallen for the round.
    life.life = std::max<int64_t>(1, life.life - std::max<int64_t>(0, report.bloodLoss));
}

// Settles a fight that StartLegionWar opened. The order is checks, lives of both teams, score,
// lock, fight row, reply; the first write that fails ends the request with a server failure.
ReplyOf<ZevLegionWarBattleEndResp> LegionWarBattleEnd(ZevLegionWarBattleEndReq& req, RequestContext& context)
{
    const int64_t now = context.now;
    // The start request is sent along again because it names the legion and the two teams; nothing
    // can be looked up without it.
    if (!req.startReq)
        return HandlerReply::Error(ServerCode::unkownError, "no start request");
    Failure refusal;
    auto war = LoadWar(context, Requests::LegionWarBattleEnd.name, req.startReq->legionId, now, refusal);
    if (!war)
        return refusal;
    ZevLegionWarBattleEndResp reply;
    const LegionWarTeamRow* own = nullptr;
    int32_t lane = 0;
    // The start's checks run again, since the step or the lives may have changed during the fight.
    // They also stop a repeated end in the same round: a settled fight leaves one side wholly
    // dead, which gives NoMatchLegion after a win and AllDead after a loss.
    const int32_t status = Refusal(*war, *req.startReq, own, lane);
    const std::pair<std::string, std::string> key{StandInOwner(lane), LegionWarStandIn::Generals[0]};
    // The end time of the lock is not tested below. A fight that outlasts its lock can still be
    // settled as long as nobody else has claimed the team in the meantime.
    const auto lock = war->locks.find(key);
    // Maps the start's statuses to the end's own set. Ownership of the lock is judged last, once
    // the pairing is known to be valid.
    if (status == ZevStartLegionWarStatus::WrongDate)
        reply.status = ZevLegionWarBattleEndStatus::WrongDate;
    else if (status == ZevStartLegionWarStatus::AllDead)
        reply.status = ZevLegionWarBattleEndStatus::AlreadyDead;
    else if (status != ZevStartLegionWarStatus::Success)
        reply.status = ZevLegionWarBattleEndStatus::NoMatchLegion;
    else if (lock == war->locks.end() || lock->second.attacker != war->self.accountId)
        reply.status = ZevLegionWarBattleEndStatus::AttackInvalid; // never started, or taken over since
    // A refused end carries only its status; lives, score and lock stay as they were.
    if (reply.status != ZevLegionWarBattleEndStatus::Success)
        return ReplyOf(reply);

    const std::string ownOwner = std::to_string(own->accountId);
    const std::string ownFormation = own->generals.front();
    const std::string enemyOwner = key.first;
    const std::string enemyFormation = key.second;
    // Applies the reports to one team and stores each of its generals. It walks the team's own
    // list, not the reports, which is how a report for a foreign name comes to nothing; a general
    // without a report keeps his life unless his side lost.
    auto settle = [&](const std::string& owner, const std::string& formation, const std::vector<std::string>& generals,
                      const List<Ref<ZevLegionWarBattleWuJiang>>& reports, bool fallen) -> Result<void>
    {
        for (const std::string& name : generals)
        {
            Life life = war->LifeOf(owner, formation, name);
            for (const Ref<ZevLegionWarBattleWuJiang>& r : reports)
                if (r && r->name.str() == name)
                    Apply(life, *r);
            // The losing side's team falls whole.
            if (fallen)
            {
                life.life = 0;
                life.dead = true;
            }
            // The snapshot is updated as well, because the reply and the fight row are built from
            // it further down.
            war->lives[{owner, formation, name}] = life;
            if (auto saved = SaveLife(context.database, *war, owner, formation, name, life); !saved)
                return saved;
        }
        return {};
    };
    const std::vector<std::string> enemyGenerals(std::begin(LegionWarStandIn::Generals),
                                                 std::end(LegionWarStandIn::Generals));
    // Exactly one side falls: a loss fells the caller's team here, a win fells the enemy's in the
    // next call, whatever the single reports say.
    if (auto done = settle(ownOwner, ownFormation, own->generals, req.wuJiangs, !req.isWin); !done)
        return ServerFailure(Requests::LegionWarBattleEnd.name, done.error());
    if (auto done = settle(enemyOwner, enemyFormation, enemyGenerals, req.enemies, req.isWin); !done)
        return ServerFailure(Requests::LegionWarBattleEnd.name, done.error());
    // The caller's legion comes first, the enemy second: a win adds WinScore and 0, a loss adds 0
    // and WinScore.
    if (auto scored = AddLegionWarScores(context.database, war->self.zone, war->legion.id,
                                         req.isWin ? Rules::WinScore : 0, req.isWin ? 0 : Rules::WinScore);
        !scored)
        return ServerFailure(Requests::LegionWarBattleEnd.name, scored.error());
    // The lock is removed at once instead of being left to run out, so after a loss another member
    // can attack the same team immediately.
    if (auto freed = context.database.Execute(
            "DELETE FROM legion_war_locks WHERE zone = ? AND legion_id = ? AND "
            "round = ? AND owner = ? AND formation = ?",
            {war->self.zone, int64_t{war->legion.id}, int64_t{war->season.round}, enemyOwner, enemyFormation});
        !freed)
        return ServerFailure(Requests::LegionWarBattleEnd.name, freed.error());
    // The iterator `lock` points at this entry and must not be used from here on.
    war->locks.erase(key);
    // Both teams are built after settling, so the fight row and the reply show the lives as the
    // fight left them.
    const Ref<ZevLegionWarTeam> mine = OwnTeam(*war, *own);
    const Ref<ZevLegionWarTeam> theirs = StandInTeam(*war, lane, now);
    // The row carries no round; its `ms` is what RoundFights later compares with the start of the
    // round.
    if (auto recorded = context.database.Execute(
            "INSERT INTO legion_war_fights (zone, legion_id, account_id, ms, is_attack, pos, is_win, enemy, "
            "player_generals, enemy_generals) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
            {war->self.zone, int64_t{war->legion.id}, war->self.accountId, now, int64_t{lane},
             int64_t{req.isWin ? 1 : 0}, std::string(LegionWarStandIn::Name), Encode(mine->wuJiangs),
             Encode(theirs->wuJiangs)});
        !recorded)
        return ServerFailure(Requests::LegionWarBattleEnd.name, recorded.error());
    reply.isWin = req.isWin;
    reply.wuJiangs = mine->wuJiangs;
    reply.enemies = theirs->wuJiangs;
    return ReplyOf(reply);
}

ReplyOf<ZevLegionWarAllTeam> GetBattleTeam(ZevLegionWarReq& req, RequestContext& context)
{
    const int64_t now = context.now;
    Failure refusal;
    auto war = LoadWar(context, Requests::LegionWarGetBattleTeam.name, req.legionId, now, refusal);
    if (!war)
        return refusal;
    return ReplyOf(*AllTeam(*war, now));
}

// Both summaries are counted from the same lists that may be sent along, so the figures agree with
// the teams. Before matching, the enemy list is empty and nothing is counted for its lanes.
ReplyOf<ZevRefreshLegionDetailResp> RefreshLegionDetail(ZevLegionWarReq& req, RequestContext& context)
{
    const int64_t now = context.now;
    Failure refusal;
    auto war = LoadWar(context, Requests::RefreshLegionDetail.name, req.legionId, now, refusal);
    if (!war)
        return refusal;
    ZevRefreshLegionDetailResp reply;
    const Ref<ZevLegionWarAllTeam> all = AllTeam(*war, now);
    reply.myLegionDetail = Detail(all->myTeams, war->season.score, war->self.zone, war->legion.name, war->legion.flag);
    reply.enemyLegionDetail = Detail(all->enemyTeams, war->season.enemyScore, LegionWarStandIn::Zone,
                                     LegionWarStandIn::Name, war->legion.flag);
    // Outside the fights there is nothing to choose from: the window leaves.
    if (war->season.step == Step::Fight && war->season.matched)
        reply.allTeam = all;
    else
        reply.allTeam = nullptr;
    return ReplyOf(reply);
}

// A fight row reduced to what the rewards need.
struct Fight
{
    int64_t accountId = 0;
    bool won = false;
};

// The fights of the current round, picked by time: a fight at exactly `roundStartMs` belongs to
// it, one a millisecond earlier does not.
Result<std::vector<Fight>> RoundFights(Database& db, const War& war)
{
    auto rows = db.Query("SELECT account_id, is_win FROM legion_war_fights WHERE zone = ? AND legion_id = ? AND "
                         "ms >= ?",
                         {war.self.zone, int64_t{war.legion.id}, war.season.roundStartMs});
    if (!rows)
        return rows.error();
    std::vector<Fight> out;
    for (const SqlRow& r : *rows)
        out.push_back({SqlInt(r.at(0)), SqlInt(r.at(1)) != 0});
    return out;
}

ReplyOf<ZevLegionWarRewardResp> LegionWarReward(ZevLegionWarReq& req, RequestContext& context)
{
    const int64_t now = context.now;
    Failure refusal;
    auto war = LoadWar(context, Requests::LegionWarReward.name, req.legionId, now, refusal);
    if (!war)
        return refusal;
    auto fights = RoundFights(context.database, *war);
    if (!fights)
        return ServerFailure(Requests::LegionWarReward.name, fights.error());
    const Ref<ZevLegionWarAllTeam> all = AllTeam(*war, now);
    ZevLegionWarRewardResp reply;
    auto alive = [](const Ref<ZevLegionWarTeam>& t)
    {
        return static_cast<int32_t>(std::count_if(t->wuJiangs.begin(), t->wuJiangs.end(),
                                                  [](const Ref<ZevLegionWarTeamWuJiang>& g) { return !g->isDead; }));
    };
    for (const auto& [accountId, owner] : war->owners)
    {
        auto item = MakeRef<ZevLegionWarRewardItem>();
        item->isOurTeam = true;
        item->playerId = Text(std::to_string(accountId));
        item->nickName = Text(owner.nickName);
        item->headTexture = Text(owner.generals.empty() ? std::string() : owner.generals.front().name);
        // A won fight counts as one kill, however many generals fell in it.
        for (const Fight& f : *fights)
            item->killCount += f.accountId == accountId && f.won ? 1 : 0;
        // Adds up the survivors of all the member's teams. Ids are compared as text because the
        // message holds them that way.
        for (const Ref<ZevLegionWarTeam>& t : all->myTeams)
            if (t->playerId.str() == std::to_string(accountId))
                item->aliveCount += alive(t);
        // Two wins and seven survivors give 2 * RewardPerKill + 7 * RewardPerSurvivor. A member
        // who has not fought still has the share for his survivors.
        item->expectedRewards = item->killCount * Rules::RewardPerKill + item->aliveCount * Rules::RewardPerSurvivor;
        reply.items.Add(item);
    }
    if (war->season.matched)
    {
        auto item = MakeRef<ZevLegionWarRewardItem>();
        // The item covers the legion as a whole, so it takes the key of lane 0, which is no lane's
        // team.
        item->playerId = Text(StandInOwner(0));
        item->nickName = Text(LegionWarStandIn::Name);
        item->headTexture = Text(LegionWarStandIn::Generals[0]);
        for (const Fight& f : *fights)
            item->killCount += f.won ? 0 : 1;
        for (const Ref<ZevLegionWarTeam>& t : all->enemyTeams)
            item->aliveCount += alive(t);
        reply.items.Add(item);
    }
    return ReplyOf(reply);
}

// Lists the legion's fights, newest first, with no limit to the current round. The generals are
// shown as they were when the fight ended, while the player's name, level and picture come from
// his record as it is now.
ReplyOf<ZevLegionWarFightRecordResp> LegionWarFightRecord(ZevLegionWarReq& req, RequestContext& context)
{
    Failure refusal;
    auto war = LoadWar(context, Requests::LegionWarFightRecord.name, req.legionId, context.now, refusal);
    if (!war)
        return refusal;
    auto rows =
        context.database.Query("SELECT account_id, ms, is_attack, pos, is_win, enemy, player_generals, "
                               "enemy_generals FROM legion_war_fights WHERE zone = ? AND legion_id = ? ORDER BY "
                               "ms DESC",
                               {war->self.zone, int64_t{war->legion.id}});
    if (!rows)
        return ServerFailure(Requests::LegionWarFightRecord.name, rows.error());
    ZevLegionWarFightRecordResp reply;
    // Columns are read by their position in the SELECT above, so a change to that list must be
    // carried over to these indices.
    for (const SqlRow& r : *rows)
    {
        auto record = MakeRef<ZevLegionWarFightRecord>();
        record->time = SqlInt(r.at(1));
        record->isAttack = SqlInt(r.at(2)) != 0;
        record->pos = static_cast<int32_t>(SqlInt(r.at(3)));
        record->isWin = SqlInt(r.at(4)) != 0;
        // A player whose record cannot be loaded keeps the default name, level and picture; his
        // fight is still listed.
        if (auto owner = PlayerStore(context.database).Load(SqlInt(r.at(0)), war->self.zone))
        {
            record->player->nickName = Text(owner->nickName);
            record->player->level = owner->level;
            record->player->headTexture = Text(owner->generals.empty() ? std::string() : owner->generals.front().name);
        }
        record->player->wuJiangs = Decode(SqlText(r.at(6)));
        record->enemy->nickName = Text(SqlText(r.at(5)));
        record->enemy->headTexture = Text(LegionWarStandIn::Generals[0]);
        record->enemy->wuJiangs = Decode(SqlText(r.at(7)));
        reply.records.Add(record);
    }
    return ReplyOf(reply);
}
} // namespace

// Connects the requests to their handlers. The level folder is captured by copy, because the
// stored handler is called after this parameter is gone.
void RegisterLegionWarFightHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped(Requests::LegionWarGetBattleTeam, [](ZevLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevLegionWarAllTeam>
                                                 { return GetBattleTeam(req, context); });
    table.RegisterTyped(Requests::StartLegionWar, [levelFolder](ZevStartLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevStartLegionWarResp>
                                                      { return StartLegionWar(req, context, levelFolder); });
    table.RegisterTyped(Requests::LegionWarBattleEnd, [](ZevLegionWarBattleEndReq& req, RequestContext& context) -> ReplyOf<ZevLegionWarBattleEndResp>
                                                          { return LegionWarBattleEnd(req, context); });
    table.RegisterTyped(Requests::RefreshLegionDetail, [](ZevLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevRefreshLegionDetailResp>
                                                 { return RefreshLegionDetail(req, context); });
    table.RegisterTyped(Requests::LegionWarReward, [](ZevLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevLegionWarRewardResp>
                                                 { return LegionWarReward(req, context); });
    table.RegisterTyped(Requests::LegionWarFightRecord, [](ZevLegionWarReq& req, RequestContext& context) -> ReplyOf<ZevLegionWarFightRecordResp>
                                                 { return LegionWarFightRecord(req, context); });
}

// Locks a lane's enemy team in the name of an attacker without an account. StartLegionWar then
// answers Locked to a caller with any account other than -1 until `now + ms`; an `ms` of 0 gives a
// lock that is already over. It replaces an existing claim, so a player fighting that team loses
// his hold on it.
Result<void> LockLegionWarTeam(Database& database, std::string_view zone, int32_t legionId, int32_t lane,
                               const std::string& attackerName, int64_t now, int64_t ms)
{
    // Checked here because StandInOwner accepts any number, and a lock for lane 4 would be stored
    // where no team reads it.
    if (lane < ZevLegionWarFormationPos::Up || lane > ZevLegionWarFormationPos::Down)
        return MakeError("a lane runs from 1 to 3");
    const std::string z(zone);
    // Only the round is taken from the season; its step and whether it is matched play no part.
    auto season = LegionWarSeasonNow(database, z, legionId, now);
    if (!season)
        return season.error();
    return SaveLock(database, z, legionId, season->round, StandInOwner(lane), LegionWarStandIn::Generals[0],
                    Lock{-1, attackerName, now + ms});
}
} // namespace zev::devserver
