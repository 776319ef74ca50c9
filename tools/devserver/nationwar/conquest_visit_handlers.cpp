/*
 * Answers the conquest visit requests from two tables: one row per account and zone for the day's
 * gold visits, the patrol and the event round, and one row per open random event. AddVisit wraps
 * each handler: it loads the VisitRow, lets the handler change it in memory, and stores it once
 * the handler returns a reply, refusals included. No timer runs; the Roll functions bring the day,
 * patrol or round up to the request's clock when a handler calls them. Rewards are first listed in
 * the reply, and Grant then turns that list into silver, generals or stock and saves the player.
 */
#include "devserver/nationwar/conquest_visit_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/nation_war_conquest.h"

#include <array>
#include <memory>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t States = 13;
// Places are numbered from 1. Four rounds of three events walk through all twelve before place 1
// comes up again.
constexpr int32_t EventPlaces = 12;
constexpr int32_t EventsPerRound = 3;
constexpr int32_t Questions = 6;
constexpr int32_t VisitStartTokens = 2;
constexpr int32_t VisitTokenItemType = 1;
constexpr int32_t Chest = 1;
constexpr int32_t Question = 2;
constexpr int32_t PatrolSilverReward = 20000;
constexpr int32_t EventSilverReward = 5000;
// The right answer (1 to 4) of each question of the client's question table, by question id.
constexpr std::array<int32_t, Questions> RightAnswers{1, 2, 3, 4, 1, 1};
// The order matters: a gold visit gives the first general in this list that the player lacks.
constexpr std::array<const char*, 5> GeneralPool{"wujiang_machao", "wujiang_huangzhong", "wujiang_zhaoyun",
                                                 "wujiang_guanyu", "wujiang_zhangfei"};

// One player's stored visit state. The defaults are what a player without a row starts with, so
// they must describe an idle patrol from state 1 to state 2 and no event round yet.
struct VisitRow
{
    // Number of whole days on the request's clock, not a timestamp; goldUsed counts for this day
    // only.
    int64_t goldDay = 0;
    int32_t goldUsed = 0;
    int32_t status = 0;
    int64_t patrolEnd = 0;
    int32_t from = 1;
    int32_t to = 2;
    // Zero lies before any positive request time, so the first event request opens round 0.
    int64_t eventsEnd = 0;
    // Number of the next round to be dealt, not of the one on the map: RollEvents raises it after
    // writing the events.
    int64_t round = 0;
};

struct EventRow
{
    int32_t pos = 0;
    int32_t type = 0;
    int32_t question = 0;
};

// States are numbered from 1, so the remainder is taken before adding one: 12 gives 13, and 13
// gives 13 % 13 + 1 = 1.
int32_t NextState(int32_t state)
{
    return state % States + 1;
}

// Adds to the stack the player holds, or starts a new one. PutStockCount receives the resulting
// total, not the amount added, so the held stack has to be read first.
Result<void> PutTokens(Database& db, const PlayerScope& p, const char* token, int32_t add)
{
    auto found = FindStockItem(db, p, Text(token));
    if (!found)
        return found.error();
    auto item = *found ? *found : MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(token);
    item->itemType = VisitTokenItemType;
    item->count += add;
    return PutStockCount(db, p, item);
}

/// The player's row; a player without one starts idle with the first tokens of both kinds.
Result<VisitRow> LoadVisits(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT gold_day, gold_used, patrol_status, patrol_end, patrol_from, patrol_to, events_end, "
                         "events_round FROM conquest_visits WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    if (rows->empty())
    {
        // The tokens are given only while no row exists. The Save in AddVisit then writes the row,
        // which keeps the next load from giving them again.
        for (const char* token : {ConquestSmallToken, ConquestLargeToken})
            if (auto put = PutTokens(db, p, token, VisitStartTokens); !put)
                return put.error();
        return VisitRow{};
    }
    const SqlRow& r = rows->front();
    VisitRow v;
    v.goldDay = SqlInt(r[0]);
    v.goldUsed = static_cast<int32_t>(SqlInt(r[1]));
    v.status = static_cast<int32_t>(SqlInt(r[2]));
    v.patrolEnd = SqlInt(r[3]);
    // The second arguments repeat the defaults of VisitRow, states 1 and 2; keep the two in step.
    v.from = static_cast<int32_t>(SqlInt(r[4], 1));
    v.to = static_cast<int32_t>(SqlInt(r[5], 2));
    v.eventsEnd = SqlInt(r[6]);
    v.round = SqlInt(r[7]);
    return v;
}

// Replaces the whole row. The values go in by position, so their order has to match the columns of
// conquest_visits, and a new VisitRow field needs a place here as well as in the SELECT of
// LoadVisits.
Result<void> Save(Database& db, const PlayerScope& p, const VisitRow& v)
{
    return db.Execute("INSERT OR REPLACE INTO conquest_visits VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, v.goldDay, int64_t{v.goldUsed}, int64_t{v.status}, v.patrolEnd,
                       int64_t{v.from}, int64_t{v.to}, v.eventsEnd, v.round});
}

/// The day's count starts again on a new day.
void RollDay(VisitRow& v, int64_t now)
{
    // Compares for inequality, so a clock set back to an earlier day also starts a fresh count.
    // With now at 100 days and 5 hours the day is 100, and the count holds until now reaches 101
    // full days.
    if (v.goldDay != now / DayMs)
    {
        v.goldDay = now / DayMs;
        v.goldUsed = 0;
    }
}

/// A patrol whose end has passed is over.
void RollPatrol(VisitRow& v, int64_t now)
{
    // Only a patrol under way can become over, so calling this again, or on an idle patrol,
    // changes nothing. The end itself counts as passed: a patrol with patrolEnd equal to now is
    // over.
    if (v.status == 1 && now >= v.patrolEnd)
        v.status = 2;
}

// Gold to end a patrol at once, at 200 gold per 1440 minutes, counting whole minutes and rounding
// down.
int32_t FinishPrice(int64_t leftMs)
{
    const int64_t minutes = leftMs > 0 ? leftMs / 60000 : 0;
    // 15840 is 11 * 1440, so whatever would come to less than 11 gold costs the minimum of 10.
    // With 79 minutes left 79 * 200 = 15800 gives 10, with 80 minutes 16000 / 1440 gives 11, and
    // with 14 hours 168000 / 1440 gives 116.
    return minutes * 200 < 15840 ? 10 : static_cast<int32_t>(minutes * 200 / 1440);
}

Ref<ZevSpendMat> Mat(const char* token, int32_t hours)
{
    auto m = MakeRef<ZevSpendMat>();
    m->name = Text(token);
    m->needCount = 1;
    m->hours = hours;
    return m;
}

// Builds the patrol record from the visit and the player as they are at this moment, so handlers
// call it after they have changed the status, the end time or the player's money.
Ref<ZevSilverLookFor> SilverOf(const VisitRow& v, const PlayerScope& p, int64_t now)
{
    auto s = MakeRef<ZevSilverLookFor>();
    s->lookForStatus = v.status;
    s->needSiliver = ConquestPatrolSilver;
    // A time left in milliseconds, not a point on the clock; it is 0 for an idle or finished
    // patrol.
    s->nextRecoverTime = v.status == 1 && v.patrolEnd > now ? v.patrolEnd - now : 0;
    s->visitStateID = v.from;
    s->nextVisitStateID = v.to;
    // The 5 and 10 hours shown here have to agree with what ZlzyLingDiSpeed takes off for the same
    // tokens.
    s->horesSpend.Add(Mat(ConquestSmallToken, 5));
    s->horesSpend.Add(Mat(ConquestLargeToken, 10));
    s->playerInfo = PlayerRecordOf(p);
    return s;
}

// The remaining count is right only for the current day, so RollDay must have run on the row
// before this is called.
Ref<ZevGoldLookFor> GoldOf(const VisitRow& v)
{
    auto g = MakeRef<ZevGoldLookFor>();
    g->leaveCount = ConquestGoldVisits - v.goldUsed;
    g->totalCount = ConquestGoldVisits;
    g->needGold = ConquestGoldVisitPrice;
    return g;
}

Ref<ZevRewardItem> Reward(const std::string& name, int32_t count)
{
    auto r = MakeRef<ZevRewardItem>();
    r->itemName = Text(name);
    r->count = count;
    return r;
}

/// Adds the rewards to the player: silver, new generals (an owned one gives nothing more), stock items.
template <class Reply> Result<void> Grant(Database& db, PlayerScope& p, Reply& reply)
{
    // Works through reply.rewards, so the caller must have filled that list completely. The kind
    // of reward is told by its name alone: "silver", the prefix "wujiang_", or otherwise the id of
    // a stock item.
    for (const Ref<ZevRewardItem>& r : reply.rewards)
    {
        const std::string name = r->itemName.str();
        if (name == "silver")
            p.state.silver += r->count;
        else if (name.starts_with("wujiang_"))
        {
            if (!p.Find(name))
            {
                GeneralRecord g;
                g.name = name;
                p.state.generals.push_back(g);
            }
            // Looked up again because g above is a local that was pushed into the list. An owned
            // general is found here too, so the reply carries its summary even though nothing was
            // added.
            if (const GeneralRecord* g = p.Find(name))
                reply.infos.Add(SummaryOf(*g));
        }
        else
        {
            auto found = FindStockItem(db, p, r->itemName);
            if (!found)
                return found.error();
            auto item = *found ? *found : MakeRef<ZevPackageItemInfo>();
            item->itemId = r->itemName;
            item->itemType = VisitTokenItemType;
            item->count += r->count;
            if (auto put = PutStockCount(db, p, item); !put)
                return put.error();
            reply.packageItems.Add(item);
        }
    }
    // Saves the whole player state, not just the rewards. ZlzyTianZiLookFor takes its gold before
    // calling Grant and depends on this save to store the payment.
    if (auto saved = p.Save(db); !saved)
        return saved.error();
    reply.playerInfo = PlayerRecordOf(p);
    return {};
}

// Reads the events still open, in order of place. Resolved ones have been deleted, so an empty
// result is normal in the middle of a round.
Result<std::vector<EventRow>> Events(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT pos_id, type, question_id FROM conquest_random_events WHERE account_id = ? AND "
                         "zone = ? ORDER BY pos_id",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    std::vector<EventRow> out;
    for (const SqlRow& r : *rows)
        out.push_back({static_cast<int32_t>(SqlInt(r[0])), static_cast<int32_t>(SqlInt(r[1])),
                       static_cast<int32_t>(SqlInt(r[2]))});
    return out;
}

/// A new round of events once the last one's time has passed.
Result<void> RollEvents(Database& db, const PlayerScope& p, VisitRow& v, int64_t now)
{
    // While the round lasts nothing is dealt, even if each of its events is resolved.
    if (now < v.eventsEnd)
        return {};
    // Unresolved events of the last round go first; otherwise they would stay on the map beside
    // the new ones at other places.
    if (auto gone =
            db.Execute("DELETE FROM conquest_random_events WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
        !gone)
        return gone.error();
    for (int32_t i = 0; i < EventsPerRound; ++i)
    {
        // A running number over all rounds that fixes place and question, so the sequence is the
        // same for each player. Round 0 has k = 0, 1, 2: question 1 at place 1, a chest at place
        // 2, question 3 at place 3. Round 1 has k = 3, 4, 5: question 4 at place 4, a chest at
        // place 5, question 6 at place 6.
        const int64_t k = v.round * EventsPerRound + i;
        const int32_t pos = static_cast<int32_t>(k % EventPlaces) + 1;
        const int32_t type = i % 2 == 0 ? Question : Chest;
        const int32_t question = type == Question ? static_cast<int32_t>(k % Questions) + 1 : 0;
        if (auto put = db.Execute("INSERT OR REPLACE INTO conquest_random_events VALUES (?, ?, ?, ?, ?)",
                                  {p.accountId, p.zone, int64_t{pos}, int64_t{type}, int64_t{question}});
            !put)
            return put.error();
    }
    // Round and end time change only in memory here; AddVisit stores them after the handler. The
    // new round is timed from now, not from the old end, so a player who stayed away for hours
    // gets one new round, not several.
    ++v.round;
    v.eventsEnd = now + ConquestEventRoundMs;
    return {};
}

// Used both to show an event's rewards in the list and to pay them, so the player is paid what was
// announced as long as his first general stays the same. Silver comes first; a question for a
// player without generals pays silver alone.
List<Ref<ZevRewardItem>> EventRewards(const EventRow& e, const PlayerScope& p)
{
    auto list = List<Ref<ZevRewardItem>>::New();
    list.Add(Reward("silver", EventSilverReward));
    // The question's speaker: the token of the player's first general.
    if (e.type == Question && !p.state.generals.empty())
        list.Add(Reward("jiangling_" + p.state.generals.front().name, 1));
    if (e.type == Chest)
        list.Add(Reward(ConquestSmallToken, 1));
    return list;
}

Ref<ZevRandomEventItem> EventOf(const EventRow& e, const PlayerScope& p)
{
    auto item = MakeRef<ZevRandomEventItem>();
    item->posID = e.pos;
    item->type = e.type;
    item->questionID = e.question;
    item->rewards = EventRewards(e, p);
    return item;
}

// Deletes the event's row, which is what makes it payable once: later requests for the place find
// nothing until a new round puts an event there.
Result<void> Resolve(Database& db, const PlayerScope& p, int32_t pos)
{
    return db.Execute("DELETE FROM conquest_random_events WHERE account_id = ? AND zone = ? AND pos_id = ?",
                      {p.accountId, p.zone, int64_t{pos}});
}

// Returns a pointer into the given vector, or null when no event is open at that place. The vector
// must outlive the pointer and must not grow meanwhile.
const EventRow* Find(const std::vector<EventRow>& events, int32_t pos)
{
    for (const EventRow& e : events)
        if (e.pos == pos)
            return &e;
    return nullptr;
}

// The shape of a visit handler. It may change the VisitRow freely without storing it, but has to
// save changes to the player itself.
template <class Req, class Resp>
using VisitAct = std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, RequestContext&, VisitRow&)>;

/// Loads the caller and his visits, acts, and stores the visits unless the act failed.
template <class Req, class Resp>
void AddVisit(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<VisitAct<Req, Resp>> act)
{
    // PlayerSave::ByAct goes with handlers that save the player themselves, through Grant or
    // p.Save. A new handler that changes p.state needs one of the two.
    RegisterOnPlayer(
        table, request, PlayerSave::ByAct,
        [act = std::move(act)](Req& req, PlayerScope& p, RequestContext& context) -> Result<ReplyOf<Resp>>
        {
            auto visits = LoadVisits(context.database, p);
            if (!visits)
                return visits.error();
            // A failed act returns before Save, so its changes to the row are dropped. A refusal
            // is an ordinary reply and does reach Save, which keeps a rolled day or patrol.
            auto reply = act(req, p, context, *visits);
            if (!reply)
                return reply;
            if (auto saved = Save(context.database, p, *visits); !saved)
                return saved.error();
            return reply;
        },
        &LoadStockPlayer);
}

// Reads for the client, yet may change the row: a new day or a finished patrol is rolled here and
// stored by AddVisit.
Result<ReplyOf<ZevInitConquerLookFor>> ZlzyPatrolAreaConfig(ServerAccept&, PlayerScope& p, RequestContext& c, VisitRow& v)
{
    const int64_t now = c.now;
    RollDay(v, now);
    RollPatrol(v, now);
    ZevInitConquerLookFor reply;
    reply.goldLookFor = GoldOf(v);
    reply.silverLookFor = SilverOf(v, p, now);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevrespTianziLookFor>> ZlzyTianZiLookFor(ServerAccept&, PlayerScope& p, RequestContext& c, VisitRow& v)
{
    RollDay(v, c.now);
    ZevrespTianziLookFor reply;
    // The daily limit is checked before the gold, so a player with neither visits nor gold left is
    // told 1, not 2. Both refusals leave gold and count untouched.
    if (v.goldUsed >= ConquestGoldVisits)
        reply.status = 1;
    else if (p.state.gold < ConquestGoldVisitPrice)
        reply.status = 2;
    if (reply.status != 0)
    {
        reply.goldLookFor = GoldOf(v);
        return ReplyOf(reply);
    }
    p.state.gold -= ConquestGoldVisitPrice;
    ++v.goldUsed;
    // The fallback for a player who owns the whole pool. The count was just raised, so visits 1 to
    // 5 pick indexes 1, 2, 3, 4 and 0; Grant then adds no general and answers the owned one's
    // summary.
    std::string general = GeneralPool[static_cast<std::size_t>(v.goldUsed) % GeneralPool.size()];
    for (const char* name : GeneralPool)
        if (!p.Find(name))
        {
            general = name;
            break;
        }
    reply.rewards.Add(Reward(general, 1));
    // Two different fight souls, numbered 1 to 6 by the visit of the day: visit 1 gives 3 and 4,
    // visit 5 gives 1 and 2.
    for (int32_t i = 1; i <= 2; ++i)
        reply.rewards.Add(Reward("fightsoul_" + std::to_string((v.goldUsed + i) % 6 + 1), 1));
    if (auto granted = Grant(c.database, p, reply); !granted)
        return granted.error();
    reply.goldLookFor = GoldOf(v);
    return ReplyOf(reply);
}

// Starts a patrol from idle only. The silver is saved before the row is marked under way, so a
// failed save leaves no patrol begun. The client tells a refusal from the unchanged record, as
// there is no status code for it.
Result<ReplyOf<ZevSilverLookFor>> ZlzyLingDiLookForBegin(ServerAccept&, PlayerScope& p, RequestContext& c, VisitRow& v)
{
    const int64_t now = c.now;
    RollPatrol(v, now);
    // A patrol under way, one to collect or too little silver: the record as it stands.
    if (v.status == 0 && p.state.silver >= ConquestPatrolSilver)
    {
        p.state.silver -= ConquestPatrolSilver;
        if (auto saved = p.Save(c.database); !saved)
            return saved.error();
        v.status = 1;
        v.patrolEnd = now + ConquestPatrolMs;
    }
    return ReplyOf(*SilverOf(v, p, now));
}

Result<ReplyOf<ZevRespUpToSilverLookFor>> ZlzyLingDiSpeed(ZevReqUpToSilverLookFor& req, PlayerScope& p, RequestContext& c, VisitRow& v)
{
    const int64_t now = c.now;
    RollPatrol(v, now);
    ZevRespUpToSilverLookFor reply;
    if (v.status == 1)
    {
        // Three cases follow: one of the two known tokens, no token at all, which means paying
        // with gold, and any other name, which changes nothing.
        const bool small = req.spendMat && req.spendMat->name.str() == ConquestSmallToken;
        const bool large = req.spendMat && req.spendMat->name.str() == ConquestLargeToken;
        if (small || large)
        {
            auto tokens = FindStockItem(c.database, p, req.spendMat->name);
            if (!tokens)
                return tokens.error();
            if (*tokens && (*tokens)->count >= 1)
            {
                (*tokens)->count -= 1;
                if (auto put = PutStockCount(c.database, p, *tokens); !put)
                    return put.error();
                // May move the end before now, for example a large token with 4 hours left. The
                // RollPatrol below then turns the patrol over, and the surplus hours are lost.
                v.patrolEnd -= (small ? 5 : 10) * HourMs;
                reply.item = *tokens;
            }
        }
        else if (!req.spendMat)
        {
            // The time left is above zero here, because RollPatrol would have ended the patrol
            // otherwise. With too little gold the patrol runs on and reply.gold is not set.
            const int32_t price = FinishPrice(v.patrolEnd - now);
            if (p.state.gold >= price)
            {
                p.state.gold -= price;
                if (auto saved = p.Save(c.database); !saved)
                    return saved.error();
                v.patrolEnd = now;
                reply.gold = price;
            }
        }
        // Rolled a second time so that a patrol ended by this very request is already answered,
        // and stored, as over.
        RollPatrol(v, now);
    }
    reply.silverLookFor = SilverOf(v, p, now);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevRespLingDiLookForReward>> ZlzyLingDiLookForEnd(ServerAccept&, PlayerScope& p, RequestContext& c, VisitRow& v)
{
    const int64_t now = c.now;
    RollPatrol(v, now);
    ZevRespLingDiLookForReward reply;
    if (v.status != 2)
    {
        // Refusals: 1 while the patrol is still under way, 2 when there is none to collect.
        reply.status = v.status == 1 ? 1 : 2;
        reply.silverLookFor = SilverOf(v, p, now);
        return ReplyOf(reply);
    }
    reply.rewards.Add(Reward("silver", PatrolSilverReward));
    reply.rewards.Add(Reward(ConquestSmallToken, 1));
    if (auto granted = Grant(c.database, p, reply); !granted)
        return granted.error();
    // Reset only after Grant has succeeded. On an error the row is not stored, so the patrol stays
    // over and can be collected later.
    v.status = 0;
    v.patrolEnd = 0;
    // The start must take the old goal before the goal moves on: 1 to 2 becomes 2 to 3, and 12 to
    // 13 becomes 13 to 1.
    v.from = v.to;
    v.to = NextState(v.to);
    reply.silverLookFor = SilverOf(v, p, now);
    return ReplyOf(reply);
}

// The only handler that deals a new round, so the client has to ask for the list before new events
// can be opened or answered.
Result<ReplyOf<ZevRespRandomEventItem>> ZlzyRandomEvent(ServerAccept&, PlayerScope& p, RequestContext& c, VisitRow& v)
{
    const int64_t now = c.now;
    if (auto rolled = RollEvents(c.database, p, v, now); !rolled)
        return rolled.error();
    auto events = Events(c.database, p);
    if (!events)
        return events.error();
    ZevRespRandomEventItem reply;
    reply.nextTime = v.eventsEnd - now;
    for (const EventRow& e : *events)
        reply.randomEventList.Add(EventOf(e, p));
    return ReplyOf(reply);
}

Result<ReplyOf<ZevRespRandomEventReward>> ZlzyRandomEventtRewards(ZevReqRandomEventReward& req, PlayerScope& p, RequestContext& c, VisitRow&)
{
    auto events = Events(c.database, p);
    if (!events)
        return events.error();
    ZevRespRandomEventReward reply;
    const EventRow* e = Find(*events, req.posID);
    // Both the stored event and the request must say chest, so a question cannot be collected here
    // without an answer. The reply then goes out without success being set.
    if (!e || e->type != Chest || req.type != Chest)
        return ReplyOf(reply);
    reply.success = true;
    reply.randomEventItem = EventOf(*e, p);
    reply.rewards = EventRewards(*e, p);
    // The row is deleted before the rewards are granted, so a failed delete pays nothing. e stays
    // valid, as it points into the local vector and not into the table.
    if (auto gone = Resolve(c.database, p, e->pos); !gone)
        return gone.error();
    if (auto granted = Grant(c.database, p, reply); !granted)
        return granted.error();
    return ReplyOf(reply);
}

Result<ReplyOf<ZevRespRandomEventQuestion>> ZlzyRandomEventtQuestion(ZevReqRandomEventQuestion& req, PlayerScope& p, RequestContext& c,
                                              VisitRow&)
{
    auto events = Events(c.database, p);
    if (!events)
        return events.error();
    ZevRespRandomEventQuestion reply;
    const EventRow* e = Find(*events, req.posID);
    // The question id must match the one stored at that place. A mismatch, such as an answer to an
    // earlier round's question, does not use up the event.
    if (!e || e->type != Question || e->question != req.questionID)
        return ReplyOf(reply);
    reply.randomEventItem = EventOf(*e, p);
    // One answer a question: a wrong one takes it off the map too.
    if (auto gone = Resolve(c.database, p, e->pos); !gone)
        return gone.error();
    // The range check guards the array index, since the id comes from the table; question 3 reads
    // RightAnswers[2], which is 3.
    const bool right = e->question >= 1 && e->question <= Questions &&
                       RightAnswers[static_cast<std::size_t>(e->question - 1)] == req.answerID;
    if (!right)
        return ReplyOf(reply);
    reply.isCorrect = true;
    reply.rewards = EventRewards(*e, p);
    if (auto granted = Grant(c.database, p, reply); !granted)
        return granted.error();
    return ReplyOf(reply);
}
} // namespace

// Touches only a patrol stored as under way; for an idle or finished one no row matches. The
// status stays 1 in the table even when leftMs is 0 or less, until the next handler that rolls the
// patrol.
Result<void> SetConquestPatrolLeft(Database& database, int64_t accountId, const std::string& zone, int64_t now,
                                   int64_t leftMs)
{
    return database.Execute("UPDATE conquest_visits SET patrol_end = ? WHERE account_id = ? AND zone = ? AND "
                            "patrol_status = 1",
                            {now + leftMs, accountId, zone});
}

void RegisterConquestVisitHandlers(HandlerTable& table)
{
    // The request descriptor fixes the reply type, and the lambda passes the call on to the
    // function of the same name.
    AddVisit<ServerAccept>(table, Requests::ZlzyPatrolAreaConfig,
                           [](ServerAccept& accept, PlayerScope& p, RequestContext& context, VisitRow& v) -> Result<ReplyOf<ZevInitConquerLookFor>>
                           { return ZlzyPatrolAreaConfig(accept, p, context, v); });
    AddVisit<ServerAccept>(table, Requests::ZlzyTianZiLookFor,
                           [](ServerAccept& accept, PlayerScope& p, RequestContext& c, VisitRow& v) -> Result<ReplyOf<ZevrespTianziLookFor>>
                           { return ZlzyTianZiLookFor(accept, p, c, v); });
    AddVisit<ServerAccept>(table, Requests::ZlzyLingDiLookForBegin,
                           [](ServerAccept& accept, PlayerScope& p, RequestContext& c, VisitRow& v) -> Result<ReplyOf<ZevSilverLookFor>>
                           { return ZlzyLingDiLookForBegin(accept, p, c, v); });
    AddVisit<ZevReqUpToSilverLookFor>(table, Requests::ZlzyLingDiSpeed,
                                      [](ZevReqUpToSilverLookFor& req, PlayerScope& p, RequestContext& c, VisitRow& v) -> Result<ReplyOf<ZevRespUpToSilverLookFor>>
                                      { return ZlzyLingDiSpeed(req, p, c, v); });
    AddVisit<ServerAccept>(table, Requests::ZlzyLingDiLookForEnd,
                           [](ServerAccept& accept, PlayerScope& p, RequestContext& c, VisitRow& v) -> Result<ReplyOf<ZevRespLingDiLookForReward>>
                           { return ZlzyLingDiLookForEnd(accept, p, c, v); });
    AddVisit<ServerAccept>(table, Requests::ZlzyRandomEvent,
                           [](ServerAccept& accept, PlayerScope& p, RequestContext& c, VisitRow& v) -> Result<ReplyOf<ZevRespRandomEventItem>>
                           { return ZlzyRandomEvent(accept, p, c, v); });
    AddVisit<ZevReqRandomEventReward>(table, Requests::ZlzyRandomEventtRewards, &ZlzyRandomEventtRewards);
    AddVisit<ZevReqRandomEventQuestion>(table, Requests::ZlzyRandomEventtQuestion, &ZlzyRandomEventtQuestion);
}
} // namespace zev::devserver
