/*
 * Answers the conquest map requests from stored progress, which is read afresh for each player
 * request and not kept in memory between them. LoadProgress gathers the rows into Progress;
 * StatePassed and OpenStates derive conquest and openness from the barrier ids alone, so neither
 * is stored as a flag. StateOf and BarrierOf shape that into protocol objects, and conquest titles
 * are added in a separate step afterwards. The functions outside the unnamed namespace run the
 * same reads for other handlers, so their answers agree with the summary. The configuration reply
 * depends on no player.
 */
#include "devserver/nationwar/conquest_map_handlers.h"

#include "devserver/nationwar/conquest_barrier_handlers.h"
#include "devserver/nationwar/conquest_title_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/nation_war_conquest.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace zev::devserver
{
namespace
{
// The states of the sample table "ConquerPve_State", by id, as the server names them to the player.
constexpr std::array<const char*, ConquestStates> StateNames = {
    "Yizhou",   "Jingzhou", "Yangzhou", "Jiaozhou", "Yuzhou",    "Xuzhou", "Yanzhou",
    "Qingzhou", "Jizhou",   "Bingzhou", "Youzhou",  "Liangzhou", "Sili"};
// A city's barriers by place, written as the server names them to the player.
constexpr std::array<const char*, ConquestBarriersPerCity> BarrierNames = {"Outer Wall", "Gatehouse", "Barracks",
                                                                           "Keep"};
// Sent as state 1's vipLevel in the configuration only; the other states carry 0, and no handler
// here checks it.
constexpr int32_t FirstStateVip = 3;
// The one difficulty on offer. StateOf therefore adds a single award flag, and the city request
// does not read the difficulty it is sent.
constexpr int32_t Difficulty = 1;

// The defaults also serve as the answer for a state with no row, so they must describe an
// untouched state: level 1 with nothing earned.
struct StateRow
{
    int32_t level = 1;
    int32_t boom = 0;
    int32_t revenue = 0;
};

/// One player's conquest as stored.
struct Progress
{
    std::set<int32_t> passed;                 // barrier ids
    std::map<int32_t, StateRow> states;       // by state id; a state without a row is at level 1
    std::map<int32_t, std::string> governors; // by city id
    std::set<int32_t> shown;                   // the states whose conquest the player has seen announced
};

// Runs four queries with the same account and zone filter. The first one to fail ends the load
// with its error, so a caller gets either complete progress or none. A player without rows yields
// an empty Progress, which is valid and means that only state 1 is open.
Result<Progress> LoadProgress(Database& db, int64_t accountId, const std::string& zone)
{
    Progress p;
    auto passes =
        db.Query("SELECT barrier_sid FROM conquest_passes WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!passes)
        return passes.error();
    for (const SqlRow& row : *passes)
        p.passed.insert(static_cast<int32_t>(SqlInt(row[0])));
    auto states = db.Query("SELECT state_sid, level, boom, revenue FROM conquest_states WHERE account_id = ? AND "
                           "zone = ?",
                           {accountId, zone});
    if (!states)
        return states.error();
    // The columns are read by position, so the SELECT list and the field order of StateRow must
    // change together.
    for (const SqlRow& row : *states)
        p.states[static_cast<int32_t>(SqlInt(row[0]))] =
            StateRow{static_cast<int32_t>(SqlInt(row[1])), static_cast<int32_t>(SqlInt(row[2])),
                     static_cast<int32_t>(SqlInt(row[3]))};
    auto governors = db.Query("SELECT city_sid, wujiang FROM conquest_governors WHERE account_id = ? AND zone = ?",
                              {accountId, zone});
    if (!governors)
        return governors.error();
    for (const SqlRow& row : *governors)
        p.governors[static_cast<int32_t>(SqlInt(row[0]))] = SqlText(row[1]);
    auto shown = db.Query("SELECT state_sid FROM conquest_state_shows WHERE account_id = ? AND zone = ?",
                          {accountId, zone});
    if (!shown)
        return shown.error();
    for (const SqlRow& row : *shown)
        p.shown.insert(static_cast<int32_t>(SqlInt(row[0])));
    return p;
}

// Walks the state's sixteen barrier ids and stops at the first one missing. For state 2 these run
// from 211 (city 21, place 1) to 244 (city 24, place 4).
bool StatePassed(const Progress& p, int32_t state)
{
    for (int32_t c = 1; c <= ConquestCitiesPerState; ++c)
        for (int32_t b = 1; b <= ConquestBarriersPerCity; ++b)
            if (!p.passed.contains(ConquestBarrierId(ConquestCityId(state, c), b)))
                return false;
    return true;
}

/// State 1, and each next state once every state before it is passed.
int32_t OpenStates(const Progress& p)
{
    // Starting at 1 gives a new player one open state. The count stops at the first state not
    // fully passed, so passes stored for a later state open nothing by themselves. With states 1
    // and 2 passed it returns 3; with all thirteen passed it stays at 13, because there is no next
    // state.
    int32_t open = 1;
    while (open < ConquestStates && StatePassed(p, open))
        ++open;
    return open;
}

// Takes any barrier id, passed or not; an id without a stored pass is reported as not passed.
Ref<ZevBarrierDso> BarrierOf(const Progress& p, int32_t barrier)
{
    auto dso = MakeRef<ZevBarrierDso>();
    dso->barrierSid = barrier;
    dso->isPass = p.passed.contains(barrier);
    return dso;
}

// Builds the state's record without titles, which ConquestStateFull and the summary handler add
// later. The state must lie in 1 to ConquestStates, since it indexes StateNames below; the callers
// check this or loop over open states only.
Ref<ZevStateFull> StateOf(const Progress& p, int32_t state)
{
    const auto stored = p.states.find(state);
    // Most of the reply's numbers come from this row, so a missing one has to fall back to the
    // defaults rather than fail.
    const StateRow row = stored != p.states.end() ? stored->second : StateRow{};
    auto full = MakeRef<ZevStateFull>();
    full->stateDeo = MakeRef<ZevStateDso>();
    ZevStateDso& dso = *full->stateDeo;
    dso.stateSid = state;
    dso.currentLevel = row.level;
    dso.currentBoom = row.boom;
    dso.currentAward = row.revenue;
    dso.isPass = StatePassed(p, state);
    dso.show = p.shown.contains(state);
    dso.difficulty = Difficulty;
    // The award flag: claimable once passed, under way from the first barrier passed.
    bool begun = false;
    // Both loop conditions test begun, so the search ends at the first pass found in whichever
    // city.
    for (int32_t c = 1; c <= ConquestCitiesPerState && !begun; ++c)
        for (int32_t b = 1; b <= ConquestBarriersPerCity && !begun; ++b)
            begun = p.passed.contains(ConquestBarrierId(ConquestCityId(state, c), b));
    // Exactly one entry, for the one difficulty: 2 when conquered, 1 when at least one barrier is
    // passed, 0 when none is.
    dso.difficultyStateAwards.Add(dso.isPass ? 2 : begun ? 1 : 0);
    for (int32_t c = 1; c <= ConquestCitiesPerState; ++c)
    {
        auto city = MakeRef<ZevCityDso>();
        city->citySid = ConquestCityId(state, c);
        bool all = true;
        for (int32_t b = 1; b <= ConquestBarriersPerCity; ++b)
        {
            auto barrier = BarrierOf(p, ConquestBarrierId(city->citySid, b));
            all = all && barrier->isPass;
            city->barrierDso.Add(barrier);
        }
        // A city counts as conquered only with its four barriers passed; appointing a governor
        // depends on this flag.
        city->isPass = all;
        if (const auto governor = p.governors.find(city->citySid); governor != p.governors.end())
            city->wuJiangName = Text(governor->second);
        dso.cityInfos.Add(city);
    }
    full->stateUp = MakeRef<ZevStateUp>();
    full->stateUp->id = state;
    // State ids start at 1 and the array at 0, hence the shift: state 13 reads index 12, the last
    // name.
    full->stateUp->name = Text(StateNames[static_cast<std::size_t>(state - 1)]);
    // These figures grow with the current level: level 3 needs 300 boom and gives outResource 30
    // and awardMax 3000. The level-up handler takes its price from needBoom, so a change here
    // changes what a level costs.
    full->stateUp->needBoom = row.level * ConquestBoomPerLevel;
    full->stateUp->outResource = row.level * 10;
    full->stateUp->awardMax = row.level * 1000;
    return full;
}

// Builds the fixed map from the constants. States are added in id order and cities grouped by
// state, so the city at index i belongs to state i / 4 + 1.
ZevConquerConfigInfo Config()
{
    ZevConquerConfigInfo config;
    for (int32_t s = 1; s <= ConquestStates; ++s)
    {
        auto state = MakeRef<ZevState>();
        state->id = s;
        state->name = Text(StateNames[static_cast<std::size_t>(s - 1)]);
        state->begin = s == 1;
        // Equals the id of the state's first city, for example 31 for state 3, and must follow
        // ConquestCityId if that formula changes.
        state->headLevelSid = s * 10 + 1;
        // Zero ends the chain, so state 13 points to no successor.
        state->nextSid = s < ConquestStates ? s + 1 : 0;
        state->vipLevel = s == 1 ? FirstStateVip : 0;
        config.states.Add(state);
        for (int32_t c = 1; c <= ConquestCitiesPerState; ++c)
        {
            auto city = MakeRef<ZevCity>();
            city->id = ConquestCityId(s, c);
            city->name = Text(std::string(StateNames[static_cast<std::size_t>(s - 1)]) + " City " + std::to_string(c));
            city->begin = c == 1;
            city->stateSid = s;
            // The chain stays inside the state: city 23 leads to 24, and 24 leads to 0 rather than
            // on to state 3.
            city->nextSid = c < ConquestCitiesPerState ? city->id + 1 : 0;
            config.cities.Add(city);
        }
    }
    return config;
}

template <class Req, class Resp> using MapAct = std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, RequestContext&)>;

// Resp is deduced from the request descriptor alone. The type_identity_t keeps act out of
// deduction, which lets a plain lambda convert to the std::function type; callers name only Req.
template <class Req, class Resp>
void AddMap(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<MapAct<Req, Resp>> act)
{
    RegisterOnPlayer(table, request, PlayerSave::ByAct, std::move(act));
}
} // namespace

// Does not check that the state is open or in range; callers do so first, for example through
// ConquestOpenStates. A failure while adding titles discards the record, so a caller does not
// receive one without them.
Result<Ref<ZevStateFull>> ConquestStateFull(Database& database, int64_t accountId, const std::string& zone,
                                            int32_t state)
{
    auto progress = LoadProgress(database, accountId, zone);
    if (!progress)
        return progress.error();
    Ref<ZevStateFull> full = StateOf(*progress, state);
    if (auto titled = AddConquestTitles(database, accountId, zone, *full); !titled)
        return titled.error();
    return full;
}

Result<int32_t> ConquestOpenStates(Database& database, int64_t accountId, const std::string& zone)
{
    auto progress = LoadProgress(database, accountId, zone);
    if (!progress)
        return progress.error();
    return OpenStates(*progress);
}

// Writes one row per barrier, up to 16 for each state. A throughState of 0 or less writes nothing,
// and one above 13 is capped by the min. INSERT OR IGNORE lets a repeated call pass over barriers
// already stored. It opens no transaction itself, so after a failed insert the earlier rows are
// not undone here.
Result<void> PassConquestBarriers(Database& database, int64_t accountId, const std::string& zone, int32_t throughState)
{
    for (int32_t s = 1; s <= std::min(throughState, ConquestStates); ++s)
        for (int32_t c = 1; c <= ConquestCitiesPerState; ++c)
            for (int32_t b = 1; b <= ConquestBarriersPerCity; ++b)
                if (auto put = database.Execute("INSERT OR IGNORE INTO conquest_passes VALUES (?, ?, ?)",
                                                {accountId, zone, int64_t{ConquestBarrierId(ConquestCityId(s, c), b)}});
                    !put)
                    return put.error();
    return {};
}

void RegisterConquestMapHandlers(HandlerTable& table)
{
    // Registered without a player scope, because the configuration is the same for everyone.
    table.RegisterTyped(Requests::ReqZlzyConfig, [](ServerAccept&, RequestContext&) -> ReplyOf<ZevConquerConfigInfo>
                                                                       { return ReplyOf(Config()); });
    AddMap<ServerAccept>(table, Requests::ReqZlzySummaryInfo,
                         [](ServerAccept&, PlayerScope& p, RequestContext& c) -> Result<ReplyOf<ZevConquerSummaryInfo>> {
                             // Loaded once and reused for the open states below, so the list
                             // describes a single reading of the progress.
                             auto progress = LoadProgress(c.database, p.accountId, p.zone);
                             if (!progress)
                                 return progress.error();
                             ZevConquerSummaryInfo reply;
                             const int32_t open = OpenStates(*progress);
                             // Locked states are left out of the reply rather than marked, so the
                             // list's length tells the client how many are open.
                             for (int32_t s = 1; s <= open; ++s)
                             {
                                 reply.states.Add(StateOf(*progress, s));
                                 // The titles are written into the entry just added, which is why
                                 // it is reached through the last index.
                                 if (auto titled = AddConquestTitles(c.database, p.accountId, p.zone,
                                                                     *reply.states[reply.states.Count() - 1]);
                                     !titled)
                                     return titled.error();
                             }
                             if (auto limit = ConquestFightLimit(c.database, p.accountId, p.zone))
                                 reply.fightLimit = *limit;
                             else
                                 return limit.error();
                             return ReplyOf(reply);
                         });
    AddMap<ZevBarrierInfoReq>(table, Requests::ReqZlzyCityBarriers,
                              [](ZevBarrierInfoReq& req, PlayerScope& p, RequestContext& c) -> Result<ReplyOf<ZevBarrierInfoResp>> {
                                  auto progress = LoadProgress(c.database, p.accountId, p.zone);
                                  if (!progress)
                                      return progress.error();
                                  // Recovers the city's place from its id: city 23 in state 2
                                  // gives 3, while city 31 sent with state 2 gives 11 and is
                                  // refused. This ties the city to the state that was checked.
                                  const int32_t place = req.cityID - req.StateID * 10;
                                  if (req.StateID < 1 || req.StateID > OpenStates(*progress) || place < 1 ||
                                      place > ConquestCitiesPerState)
                                      return ReplyOf<ZevBarrierInfoResp>(BadRequestReply(c, "no such open conquest city"));
                                  ZevBarrierInfoResp reply;
                                  // The three lists are filled in step, so the same index in each
                                  // refers to the same barrier.
                                  for (int32_t b = 1; b <= ConquestBarriersPerCity; ++b)
                                  {
                                      const int32_t id = ConquestBarrierId(req.cityID, b);
                                      reply.barriersStatus.Add(BarrierOf(*progress, id));
                                      auto barrier = MakeRef<ZevBarrier>();
                                      barrier->id = id;
                                      barrier->name = Text(BarrierNames[static_cast<std::size_t>(b - 1)]);
                                      barrier->begin = b == 1;
                                      barrier->citySid = req.cityID;
                                      barrier->difficulty = Difficulty;
                                      // Barrier 231 leads to 232, and 234 ends the city's chain
                                      // with 0.
                                      barrier->nextSid = b < ConquestBarriersPerCity ? id + 1 : 0;
                                      reply.barriers.Add(barrier);
                                      auto item = MakeRef<ZevBarrierItem>();
                                      item->barrierSid = id;
                                      item->power = 5;
                                      item->dropItems.Add(Text("silver"));
                                      reply.barrierItems.Add(item);
                                  }
                                  if (auto limit = ConquestFightLimit(c.database, p.accountId, p.zone))
                                      reply.fightLimit = *limit;
                                  else
                                      return limit.error();
                                  return ReplyOf(reply);
                              });
}
} // namespace zev::devserver
