/*
 * Handles the requests that change a conquered state: raising its level, collecting its revenue,
 * marking its conquest as seen, and appointing city governors. Openness, conquest and prices are
 * taken from the map handlers' functions, so the rules live in one place. After a level-up or an
 * appointment the state is read again from the database, so the reply shows what was stored. A
 * request that is merely not allowed mostly gets an ordinary reply without success, while store
 * errors are passed on as errors.
 */
#include "devserver/nationwar/conquest_state_handlers.h"

#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/nation_war_conquest.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace zev::devserver
{
namespace
{
// The states ban no country in the sample configuration.
constexpr int32_t BanCountry = 0;
// Compared with BanCountry for every general. While BanCountry is 0 the ban test is false,
// whatever stands here.
constexpr int32_t GeneralCountry = 1;

template <class Req, class Resp> using StateAct = std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, RequestContext&)>;

template <class Req, class Resp>
void AddState(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<StateAct<Req, Resp>> act)
{
    RegisterOnPlayer(table, request, PlayerSave::ByAct, std::move(act));
}

// Keyed by city, so a lookup tells at once whether a city has a governor; a city without one has
// no entry.
Result<std::map<int32_t, std::string>> Governors(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT city_sid, wujiang FROM conquest_governors WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    std::map<int32_t, std::string> out;
    for (const SqlRow& row : *rows)
        out[static_cast<int32_t>(SqlInt(row[0]))] = SqlText(row[1]);
    return out;
}

/// The conquered cities of an open state, in order.
Result<std::vector<int32_t>> ConqueredCities(Database& db, const PlayerScope& p, int32_t state)
{
    auto full = ConquestStateFull(db, p.accountId, p.zone, state);
    if (!full)
        return full.error();
    // StateOf adds the cities by place, so the ids come out ascending without a sort.
    std::vector<int32_t> out;
    for (const Ref<ZevCityDso>& city : (*full)->stateDeo->cityInfos)
        if (city->isPass)
            out.push_back(city->citySid);
    return out;
}

// The lower bound matters as well: the state comes straight from the request, and 0 or a negative
// number would otherwise count as open and index outside the state names.
Result<bool> StateIsOpen(Database& db, const PlayerScope& p, int32_t state)
{
    auto open = ConquestOpenStates(db, p.accountId, p.zone);
    if (!open)
        return open.error();
    return state >= 1 && state <= *open;
}

// Reads the state anew, so it must be called after the change is written. A false result is still
// a normal reply and carries the unchanged state.
Result<ReplyOf<ZevRespAppointedManager>> AppointReply(Database& db, const PlayerScope& p, int32_t state, bool changed)
{
    ZevRespAppointedManager reply;
    reply.result = changed;
    auto full = ConquestStateFull(db, p.accountId, p.zone, state);
    if (!full)
        return full.error();
    reply.stateDso = (*full)->stateDeo;
    return ReplyOf(reply);
}

// Keeps a general in one city at a time. Moving one from city 11 to 12 first deletes the row for
// 11, then writes 12, replacing the governor who was there. Without the delete, the general would
// govern both.
Result<void> Govern(Database& db, const PlayerScope& p, int32_t city, const std::string& general)
{
    if (auto moved = db.Execute("DELETE FROM conquest_governors WHERE account_id = ? AND zone = ? AND wujiang = ?",
                                {p.accountId, p.zone, general});
        !moved)
        return moved.error();
    return db.Execute("INSERT OR REPLACE INTO conquest_governors VALUES (?, ?, ?, ?)",
                      {p.accountId, p.zone, int64_t{city}, general});
}

// Raises the state by one level per request, however much boom is stored.
Result<ReplyOf<ZevRespStateUpLevel>> ReqStateUpLevel(ZevReqStateUpLevel& req, PlayerScope& p, RequestContext& c)
{
    ZevRespStateUpLevel reply;
    auto open = StateIsOpen(c.database, p, req.stateSid);
    if (!open)
        return open.error();
    if (!*open)
        return ReplyOf(reply);
    auto full = ConquestStateFull(c.database, p.accountId, p.zone, req.stateSid);
    if (!full)
        return full.error();
    const ZevStateDso& dso = *(*full)->stateDeo;
    const int32_t need = (*full)->stateUp->needBoom;
    // The state must be conquered, have enough boom and be below the top level; need < 1 also
    // rules out a free level. Nothing has been written at this point.
    if (!dso.isPass || need < 1 || dso.currentBoom < need || dso.currentLevel >= ConquestStateMaxLevel)
        return ReplyOf(reply);
    // The row is written whole, so the revenue is carried over or it would be lost. Boom beyond
    // the price is kept: level 1 with 130 boom becomes level 2 with 30, and the next level then
    // needs 200.
    if (auto put = c.database.Execute("INSERT OR REPLACE INTO conquest_states VALUES (?, ?, ?, ?, ?, ?)",
                                      {p.accountId, p.zone, int64_t{req.stateSid}, int64_t{dso.currentLevel + 1},
                                       int64_t{dso.currentBoom - need}, int64_t{dso.currentAward}});
        !put)
        return put.error();
    auto after = ConquestStateFull(c.database, p.accountId, p.zone, req.stateSid);
    if (!after)
        return after.error();
    reply.success = true;
    reply.stateFull = *after;
    return ReplyOf(reply);
}

// Needs no check that the state is open: a state without a row adds up to 0 and ends in the reply
// without success.
Result<ReplyOf<ZevRespStateGetAward>> ReqGetStateAward(ZevReqStateGetAward& req, PlayerScope& p, RequestContext& c)
{
    // SUM over no rows is NULL, which COALESCE turns into 0. The UPDATE below uses the same
    // filter, so the rows cleared are those that were added up.
    auto rows = req.isAll ? c.database.Query("SELECT COALESCE(SUM(revenue), 0) FROM conquest_states WHERE "
                                             "account_id = ? AND zone = ?",
                                             {p.accountId, p.zone})
                          : c.database.Query("SELECT COALESCE(SUM(revenue), 0) FROM conquest_states WHERE "
                                             "account_id = ? AND zone = ? AND state_sid = ?",
                                             {p.accountId, p.zone, int64_t{req.stateSid}});
    if (!rows)
        return rows.error();
    ZevRespStateGetAward reply;
    const int64_t total = rows->empty() ? 0 : SqlInt((*rows)[0][0]);
    if (total <= 0)
        return ReplyOf(reply);
    auto cleared = req.isAll ? c.database.Execute("UPDATE conquest_states SET revenue = 0 WHERE account_id = "
                                                  "? AND zone = ?",
                                                  {p.accountId, p.zone})
                             : c.database.Execute("UPDATE conquest_states SET revenue = 0 WHERE account_id = "
                                                  "? AND zone = ? AND state_sid = ?",
                                                  {p.accountId, p.zone, int64_t{req.stateSid}});
    if (!cleared)
        return cleared.error();
    // Kept as the player's conquest money, or the next player record would take back what the client added.
    const int64_t kept = std::min<int64_t>(int64_t{p.state.conquestMoney} + total, std::numeric_limits<int32_t>::max());
    // The sum is formed in 64 bits and capped before this cast, so a large balance stops at the
    // 32-bit maximum instead of wrapping to a negative one.
    p.state.conquestMoney = static_cast<int32_t>(kept);
    if (auto saved = p.Save(c.database); !saved)
        return saved.error();
    reply.success = true;
    reply.getAwardCount = static_cast<int32_t>(total);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevRespZlzyStateShow>> ReqZlzyStateShow(ZevReqZlzyStateShow& req, PlayerScope& p, RequestContext& c)
{
    ZevRespZlzyStateShow reply;
    auto open = StateIsOpen(c.database, p, req.stateSid);
    if (!open)
        return open.error();
    // Seen once, the conquest is not announced again.
    if (*open)
        if (auto put = c.database.Execute("INSERT OR IGNORE INTO conquest_state_shows VALUES (?, ?, ?)",
                                          {p.accountId, p.zone, int64_t{req.stateSid}});
            !put)
            return put.error();
    // Success follows openness alone, so repeating the request for an open state succeeds again
    // without adding a row.
    reply.success = *open;
    return ReplyOf(reply);
}

// Appoints, replaces or dismisses a city's governor. A state that is not open is refused as a bad
// request; the later checks answer with an unchanged state instead.
Result<ReplyOf<ZevRespAppointedManager>> AppointedManager(ZevReqAppointedManager& req, PlayerScope& p, RequestContext& c)
{
    auto open = StateIsOpen(c.database, p, req.stateSid);
    if (!open)
        return open.error();
    if (!*open)
        return ReplyOf<ZevRespAppointedManager>(BadRequestReply(c, "no such open conquest state"));
    auto conquered = ConqueredCities(c.database, p, req.stateSid);
    if (!conquered)
        return conquered.error();
    // The list holds only this state's conquered cities, so one search rejects both an unconquered
    // city and a city of another state.
    if (std::find(conquered->begin(), conquered->end(), req.citySid) == conquered->end())
        return AppointReply(c.database, p, req.stateSid, false);
    auto governors = Governors(c.database, p);
    if (!governors)
        return governors.error();
    const auto current = governors->find(req.citySid);
    const std::string name = req.wujiangName.str();
    // An empty name dismisses the governor. With nobody in office there is nothing to delete, and
    // the reply says nothing changed.
    if (name.empty())
    {
        if (current == governors->end())
            return AppointReply(c.database, p, req.stateSid, false);
        if (auto gone = c.database.Execute("DELETE FROM conquest_governors WHERE account_id = ? AND zone = ? "
                                           "AND city_sid = ?",
                                           {p.accountId, p.zone, int64_t{req.citySid}});
            !gone)
            return gone.error();
        return AppointReply(c.database, p, req.stateSid, true);
    }
    const bool owned = std::any_of(p.state.generals.begin(), p.state.generals.end(),
                                   [&name](const GeneralRecord& g) { return g.name == name; });
    const bool banned = BanCountry > 0 && GeneralCountry == BanCountry;
    // Naming the present governor again counts as no change, so nothing is written. A general who
    // governs another city does pass, and Govern moves him.
    if (!owned || banned || (current != governors->end() && current->second == name))
        return AppointReply(c.database, p, req.stateSid, false);
    if (auto put = Govern(c.database, p, req.citySid, name); !put)
        return put.error();
    return AppointReply(c.database, p, req.stateSid, true);
}

} // namespace

// Only the request type is named for each entry; the reply type comes from the descriptor, and the
// compiler rejects a handler that does not match it.
void RegisterConquestStateHandlers(HandlerTable& table)
{
    AddState<ZevReqStateUpLevel>(table, Requests::ReqStateUpLevel, &ReqStateUpLevel);
    AddState<ZevReqStateGetAward>(table, Requests::ReqGetStateAward, &ReqGetStateAward);
    AddState<ZevReqZlzyStateShow>(table, Requests::ReqZlzyStateShow, &ReqZlzyStateShow);
    AddState<ZevReqAppointedManager>(table, Requests::AppointedManager, &AppointedManager);
}
} // namespace zev::devserver
