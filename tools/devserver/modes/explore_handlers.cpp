/*
 * Serves a player's exploration in one zone: sending generals off, telling the time left, paying
 * the rewards, the single visit and the choice of chapter. A handler runs as a change on a
 * Journey, which WithJourney loads through JourneyMode and hands over with the player and the
 * request's clock. Nothing is scheduled: the start time is stored and the time left is worked out
 * when asked. The events are not stored either; Record derives them from generals and grade, so a
 * start and the later collection see the same rewards.
 */
#include "devserver/modes/explore_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/campaign.h"
#include "protocol/requests/generals_detail.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// The status of a journey under way; a collected or never started one has status 0.
constexpr int32_t Exploring = 1;
constexpr int32_t NoGold = 927;
constexpr int32_t VisitGold = 20;
constexpr int32_t VisitVip = 0;
constexpr int64_t VisitPeriodMs = 8LL * 3600 * 1000;
constexpr const char* StartCity = "Luoyang"; // the text of "explorestartcity"
constexpr const char* Cities[] = {"Xuchang", "Chengdu", "Luoyang"};
// These four names are merged into the pool of DailyGenerals, so that pool never has fewer than
// four entries and its three picks sit at different places.
constexpr const char* Featured[] = {"wujiang_zhaoyun", "wujiang_guanyu", "wujiang_zhangfei", "wujiang_machao"};
// The order matters: a visit gives the first name here that the player does not own yet.
constexpr const char* VisitGenerals[] = {"wujiang_zhaoyun", "wujiang_machao", "wujiang_huangzhong", "wujiang_jiangwei",
                                         "wujiang_weiyan"};

// One player's exploration in one zone, kept in two tables: status, grade, generals and chapter in
// side_explore, the two times in explore_times. The defaults stand for a player with no rows: no
// journey, chapter 0 and a visit that is free at once.
struct Journey
{
    int32_t status = 0;
    int32_t grade = 0;
    std::vector<std::string> generals;
    int32_t levelId = 0;
    // Milliseconds on the request clock. It keeps its old value after a collection, when LeftMs no
    // longer reads it.
    int64_t startedMs = 0;
    int64_t freeAtMs = 0;

    // Grade 1 started at 1,000,000 and asked at 4,600,000 gives 7,200,000 - 3,600,000 = 3,600,000
    // ms. An overdue journey gives 0 rather than a negative number.
    [[nodiscard]] int64_t LeftMs(int64_t now) const
    {
        if (status != Exploring)
            return 0;
        return std::max<int64_t>(0, ExploreGradeSeconds(grade) * 1000 - (now - startedMs));
    }
};

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty text gives an empty list. With
// no further comma find returns npos, which min cuts to the length, and the step past it ends the
// loop.
std::vector<std::string> ExploreSplit(const std::string& list)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (start < list.size())
    {
        const auto end = std::min(list.find(',', start), list.size());
        if (end > start)
            out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Takes account and zone instead of a PlayerScope because AddExploreMainData has no scope to give.
// A missing row is no error, and the two tables are read independently, so either may lack one.
Result<Journey> LoadJourney(Database& db, int64_t accountId, const std::string& zone)
{
    Journey j;
    auto rows = db.Query("SELECT status, grade, generals, level_id FROM side_explore WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    if (!rows->empty())
    {
        const SqlRow& row = (*rows)[0];
        j.status = static_cast<int32_t>(SqlInt(row[0]));
        j.grade = static_cast<int32_t>(SqlInt(row[1]));
        j.generals = ExploreSplit(SqlText(row[2]));
        j.levelId = static_cast<int32_t>(SqlInt(row[3]));
    }
    auto times = db.Query("SELECT started_ms, free_at_ms FROM explore_times WHERE account_id = ? AND zone = ?",
                          {accountId, zone});
    if (!times)
        return times.error();
    if (!times->empty())
    {
        j.startedMs = SqlInt((*times)[0][0]);
        j.freeAtMs = SqlInt((*times)[0][1]);
    }
    return j;
}

// Writes the times after the first write has succeeded. The conflict clause turns the insert into
// an update for a player who already has a row. The values go in by position, so they must follow
// the column order of the tables.
Result<void> SaveJourney(Database& db, const PlayerScope& p, const Journey& j)
{
    // Joined with commas and none at the end, the form ExploreSplit reads back.
    std::string generals;
    for (const std::string& g : j.generals)
        generals += (generals.empty() ? "" : ",") + g;
    auto saved = db.Execute("INSERT INTO side_explore VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                            "UPDATE SET status = excluded.status, grade = excluded.grade, generals = "
                            "excluded.generals, level_id = excluded.level_id",
                            {p.accountId, p.zone, int64_t{j.status}, int64_t{j.grade}, generals, int64_t{j.levelId}});
    if (!saved)
        return saved;
    return db.Execute("INSERT INTO explore_times VALUES (?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE SET "
                      "started_ms = excluded.started_ms, free_at_ms = excluded.free_at_ms",
                      {p.accountId, p.zone, j.startedMs, j.freeAtMs});
}

// Builds an event with an empty combo text; Record replaces that text for the departure.
Ref<ZevEventResult> Event(int32_t eventId, int32_t seconds, const char* city, const char* reward, int32_t count)
{
    auto r = MakeRef<ZevEventResult>();
    r->eventId = eventId;
    r->index = 1;
    r->seconds = seconds;
    r->city = Text(city);
    r->rewardName = Text(reward);
    r->rewardCount = count;
    r->comboWuJiang = Text("");
    return r;
}

/// The journey's results, the same for the same generals and grade: each general's departure, then events at a
/// third and two thirds of the time and a few seconds before the end.
Ref<ZevExploreResp> Record(const Journey& j, int64_t now)
{
    auto resp = MakeRef<ZevExploreResp>();
    resp->status = j.status;
    resp->grade = j.grade;
    resp->leaveTime = j.LeftMs(now);
    resp->nextFreeTime = std::max<int64_t>(0, j.freeAtMs - now);
    // Without a journey the reply has status, grade and the two times but no items, so
    // GetExploreReward has to call this before it resets the status.
    if (j.status != Exploring)
        return resp;
    // Unlike the stored list this one ends in a comma: "wujiang_guanyu,wujiang_zhangfei,".
    std::string combo;
    for (const std::string& g : j.generals)
        combo += g + ",";
    const auto total = static_cast<int32_t>(ExploreGradeSeconds(j.grade));
    // The amounts grow with the grade: grade 3 gives 150, 300 and 3 per general where grade 1
    // gives 50, 100 and 1.
    const int32_t scale = std::max(1, j.grade);
    for (size_t i = 0; i < j.generals.size(); ++i)
    {
        // The position shifts event id, city and second, so the generals do not get identical
        // entries. At grade 1 (7200 s) the first has events 1, 2, 3 at 2400, 4800 and 7195 s, the
        // second 2, 3, 1 at 2401, 4801 and 7196 s. With the three generals StartExplore allows,
        // the last event falls at 7197 s, still inside the journey.
        const auto g = static_cast<int32_t>(i);
        auto item = MakeRef<ZevExploreItem>();
        item->wuJiang = Text(j.generals[i]);
        // The id -1 marks the departure, which carries no reward and is skipped when the rewards
        // are summed.
        auto departure = Event(-1, 0, StartCity, "", 0);
        departure->comboWuJiang = Text(combo);
        item->results.Add(departure);
        item->results.Add(Event(1 + g % 3, total / 3 + g, Cities[i % 3], "exp_wujiang", 50 * scale));
        item->results.Add(Event(1 + (g + 1) % 3, 2 * total / 3 + g, Cities[(i + 1) % 3], "money_silver", 100 * scale));
        item->results.Add(Event(1 + (g + 2) % 3, total - 5 + g, Cities[(i + 2) % 3], "item_cailiao_1", scale));
        resp->items.Add(item);
    }
    return resp;
}

// Picks three neighbours from the player's generals followed by the featured ones he lacks,
// starting one place after the chapter. With guanyu and zhangfei owned the pool is guanyu,
// zhangfei, zhaoyun, machao: chapter 0 gives places 1, 2, 3 and chapter 2 wraps to 3, 0, 1.
List<Text> DailyGenerals(const PlayerState& state, int32_t levelId)
{
    List<Text> out = List<Text>::New();
    std::vector<std::string> pool;
    for (const GeneralRecord& g : state.generals)
        pool.push_back(g.name);
    for (const char* name : Featured)
        if (std::find(pool.begin(), pool.end(), name) == pool.end())
            pool.emplace_back(name);
    // A negative chapter is raised to 0 before the cast, which would otherwise turn it into a huge
    // index.
    for (size_t i = 0; i < 3; ++i)
        out.Add(Text(pool[(static_cast<size_t>(std::max(0, levelId)) + i + 1) % pool.size()]));
    return out;
}

// Chooses among the owned generals by chapter modulo their number; with two owned, chapters 0 and
// 2 name the same one. The featured names step in for an empty list, where the modulo would divide
// by zero.
Text WeeklyGeneral(const PlayerState& state, int32_t levelId)
{
    if (state.generals.empty())
        return Text(Featured[static_cast<size_t>(std::max(0, levelId)) % std::size(Featured)]);
    return Text(state.generals[static_cast<size_t>(std::max(0, levelId)) % state.generals.size()].name);
}

// The load and save pair handed to ActOnPlayer; the handlers here do not call SaveJourney
// themselves.
const ModeState<Journey> JourneyMode{
    [](Database& db, const PlayerScope& p) { return LoadJourney(db, p.accountId, p.zone); }, &SaveJourney};

// The change answers its reply, null when the player lacks the gold.
template <class Reply>
ReplyOf<Reply> WithJourney(RequestContext& context,
                           const std::function<Result<Ref<Reply>>(PlayerScope&, Journey&, int64_t)>& change)
{
    // An error from the change becomes a server failure, a null reference the gold refusal, and
    // anything else is copied out as the reply. A start or collection that the rules refuse is
    // therefore a normal reply with success false.
    return ActOnPlayer(context.name, context, JourneyMode,
                       [&](PlayerScope& p, Journey& j) -> ReplyOf<Reply>
                       {
                           auto reply = change(p, j, p.now);
                           if (!reply)
                               return ServerFailure(context.name, reply.error());
                           if (!*reply)
                               return HandlerReply::Error(NoGold, "not enough gold");
                           return **reply;
                       });
}

ReplyOf<ZevExploreResp> LoadExploreResp(ServerAccept&, RequestContext& context)
{
    return WithJourney<ZevExploreResp>(
        context, [](PlayerScope&, Journey& j, int64_t now) -> Result<Ref<ZevExploreResp>> { return Record(j, now); });
}

ReplyOf<ZevStartExploreResp> StartExplore(ZevStartExploreReq& req, RequestContext& context)
{
    return WithJourney<ZevStartExploreResp>(
        context,
        [&req](PlayerScope& p, Journey& j, int64_t now) -> Result<Ref<ZevStartExploreResp>>
        {
            auto reply = MakeRef<ZevStartExploreResp>();
            // One to three generals and a grade from 1 to 3 are required; in the loop below a
            // single null or unowned name then refuses the whole start.
            bool owned = !req.wuJiangs.IsNullOrEmpty() && req.wuJiangs.Count() <= 3 && req.grade >= 1 && req.grade <= 3;
            for (const Text& name : req.wuJiangs)
                owned = owned && !name.IsNull() && p.Find(name.str()) != nullptr;
            // A refused start leaves the journey as it was, and the reply still shows the one
            // under way.
            reply->success = j.status != Exploring && owned;
            if (reply->success)
            {
                j.status = Exploring;
                j.grade = req.grade;
                j.generals.clear();
                for (const Text& name : req.wuJiangs)
                    j.generals.push_back(name.str());
                // LeftMs counts from this moment. The chapter and the free visit are not touched
                // by a start.
                j.startedMs = now;
            }
            reply->resp = Record(j, now);
            return reply;
        });
}

ReplyOf<ZevExploreRewardResp> GetExploreReward(ServerAccept&, RequestContext& context)
{
    return WithJourney<ZevExploreRewardResp>(
        context,
        [](PlayerScope& p, Journey& j, int64_t now) -> Result<Ref<ZevExploreRewardResp>>
        {
            auto reply = MakeRef<ZevExploreRewardResp>();
            // A journey can be collected from the millisecond its time is up. An idle one also has
            // 0 left, so the status must be tested too.
            reply->success = j.status == Exploring && j.LeftMs(now) <= 0;
            if (reply->success)
            {
                // Recomputed from the stored generals and grade while the status still says
                // exploring; after the reset Record would return no items.
                const Ref<ZevExploreResp> done = Record(j, now);
                std::vector<Ref<ZevRewardItem>> sums;
                for (const Ref<ZevExploreItem>& item : *done->items)
                    for (const Ref<ZevEventResult>& r : *item->results)
                    {
                        if (r->eventId == -1)
                            continue;
                        // Keeps one sum per reward name, in order of first appearance. Two
                        // generals at grade 2 give 200 exp_wujiang, 400 money_silver and 4
                        // item_cailiao_1.
                        auto found =
                            std::find_if(sums.begin(), sums.end(),
                                         [&](const Ref<ZevRewardItem>& s) { return s->itemName == r->rewardName; });
                        if (found == sums.end())
                        {
                            auto s = MakeRef<ZevRewardItem>();
                            s->itemName = r->rewardName;
                            sums.push_back(s);
                            // push_back may move the elements and invalidate the iterator, so it
                            // is taken anew.
                            found = sums.end() - 1;
                        }
                        (*found)->count += r->rewardCount;
                    }
                for (const Ref<ZevRewardItem>& s : sums)
                {
                    if (s->itemName == "money_silver")
                        p.state.silver += s->count;
                    reply->rewardItems.Add(s);
                }
                // This reset makes a second collection fail; chapter and free time stay as they
                // are.
                j.status = 0;
                j.grade = 0;
                j.generals.clear();
            }
            reply->resp = Record(j, now);
            // Taken after the silver was added, so that the reply shows the new balance.
            reply->playerInfo = PlayerRecordOf(p);
            return reply;
        });
}

ReplyOf<ZevExploreVisitResp> ExploreVisit(ServerAccept&, RequestContext& context)
{
    return WithJourney<ZevExploreVisitResp>(
        context,
        [](PlayerScope& p, Journey& j, int64_t now) -> Result<Ref<ZevExploreVisitResp>>
        {
            // freeAtMs starts at 0, so the first visit costs nothing. A paid visit leaves it alone
            // and does not push the next free one back.
            const bool free = now >= j.freeAtMs;
            if (!free)
            {
                // Leaves before player or journey is changed; WithJourney turns the null reference
                // into the gold refusal.
                if (p.state.gold < VisitGold)
                    return Ref<ZevExploreVisitResp>();
                p.state.gold -= VisitGold;
            }
            else
                j.freeAtMs = now + VisitPeriodMs;
            auto reply = MakeRef<ZevExploreVisitResp>();
            reply->success = true;
            const auto add = [&reply](const std::string& name, int32_t count)
            {
                auto item = MakeRef<ZevRewardItem>();
                item->itemName = Text(name);
                item->count = count;
                reply->rewardItems.Add(item);
            };
            // A general the player has and one he has not yet: the window names the first, the second is new.
            if (!p.state.generals.empty())
                add(p.state.generals[0].name, 1);
            for (const char* name : VisitGenerals)
                if (!p.Find(name))
                {
                    add(name, 1);
                    GeneralRecord gained;
                    gained.name = name;
                    p.state.generals.push_back(gained);
                    auto general = MakeRef<WuJiangBase>();
                    general->name = Text(name);
                    general->isWuJiang = true;
                    reply->infos.Add(general);
                    // One new general per visit; a player who owns all of these names gets none.
                    break;
                }
            add("money_silver", 500);
            p.state.silver += 500;
            add("item_cailiao_1", 2);
            add("item_cuihuo_1", 1);
            add("exp_wujiang", 200);
            // The four fixed rewards plus an owned and a new general make six. If one of the two
            // generals is absent there are five, and one more item fills the place.
            while (reply->rewardItems.Count() < 6)
                add("item_cailiao_1", 1);
            reply->playerInfo = PlayerRecordOf(p);
            reply->resp = Record(j, now);
            return reply;
        });
}

ReplyOf<ZevChangeExploreLevelIdResp> ChangeExploreLevelId(ZevChangeExploreLevelIdReq& req, RequestContext& context)
{
    return WithJourney<ZevChangeExploreLevelIdResp>(
        context,
        [&req](PlayerScope& p, Journey& j, int64_t) -> Result<Ref<ZevChangeExploreLevelIdResp>>
        {
            // The chapter is a 0-based index of the normal chapters; a journey under way keeps its chapter.
            if (j.status != Exploring)
                j.levelId = std::max(0, req.levelId);
            auto reply = MakeRef<ZevChangeExploreLevelIdResp>();
            // The chapter as kept, which can differ from the one asked for.
            reply->levelId = j.levelId;
            reply->weeklyWuJiang = WeeklyGeneral(p.state, j.levelId);
            reply->dailyWuJiangs = DailyGenerals(p.state, j.levelId);
            return reply;
        });
}
} // namespace

int64_t ExploreGradeSeconds(int32_t grade)
{
    switch (grade)
    {
    case 2:
        return 4 * 3600;
    case 3:
        return 8 * 3600;
    default:
        return 2 * 3600;
    }
}

// Reads the journey without ActOnPlayer and writes nothing back. When the load fails, ext stays
// untouched.
Result<void> AddExploreMainData(Database& database, int64_t accountId, const std::string& zone,
                                const PlayerState& state, ZevMainPBRespExt& ext, int64_t now)
{
    auto j = LoadJourney(database, accountId, zone);
    if (!j)
        return j.error();
    auto init = MakeRef<ZevInitExploreResp>();
    init->resp = Record(*j, now);
    init->exploreVisitMoney = VisitGold;
    init->exploreVisitVIP = VisitVip;
    init->levelId = j->levelId;
    init->weeklyWuJiang = WeeklyGeneral(state, j->levelId);
    init->dailyWuJiangs = DailyGenerals(state, j->levelId);
    ext.initExploreResp = init;
    return {};
}

void RegisterExploreHandlers(HandlerTable& table)
{
    // The type in angle brackets must fit the handler's first parameter; ServerAccept stands for
    // the requests whose body is ignored.
    table.RegisterTyped<ServerAccept>(Requests::LoadExploreResp, LoadExploreResp);
    table.RegisterTyped<ZevStartExploreReq>(Requests::StartExplore, StartExplore);
    table.RegisterTyped<ServerAccept>(Requests::GetExploreReward, GetExploreReward);
    table.RegisterTyped<ServerAccept>(Requests::ExploreVisit, ExploreVisit);
    table.RegisterTyped<ZevChangeExploreLevelIdReq>(Requests::ChangeExploreLevelId, ChangeExploreLevelId);
}
} // namespace zev::devserver
