/*
 * Answers the carnival requests: it lists the activities a player sees, with the state of their
 * rows, and pays the gold of the rows he claims. CarnivalFor picks the player's activities, and
 * the list and gift handlers go through it, so a claim is checked against the same choice that was
 * listed. RowStatus reads a row's state and TakeRow changes it; both must use the same claim name
 * and key, or a paid row would look unpaid. The running activities are one immutable vector shared
 * by the registered handlers, while what differs per player is read from the database.
 */
#include "devserver/events/carnival_handlers.h"

#include "core/crypto/base64.h"
#include "devserver/events/carnival_sample.h"
#include "devserver/events/carnival_shop_handlers.h"
#include "devserver/events/event_claims.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/requests/carnival.h"
#include "protocol/requests/recharge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// RowStatus gives one of three states: 0 while the count is short, 1 when the row can be claimed,
// 2 once its claim is stored. They go out unchanged as ReceivedStatus.
constexpr int32_t CarnivalReached = 1;
constexpr int32_t CarnivalTaken = 2;

// Ties an activity type to the request that claims its rows. The request's name doubles as the
// claim name passed to the claim store, so renaming a request would make rows already taken under
// the old name look open again.
struct GoalKind
{
    int32_t type;
    const RequestDescriptor<rightActivityClickReq, ZevGetHuoDongGiftResp>* request;

    // A descriptor's name is a whole string literal, so its data is terminated text.
    [[nodiscard]] const char* Claim() const { return request->name.data(); }
};
// The types must stay distinct, because GoalOf stops at the first match. An entry here is enough
// to add a goal kind: GetActivityList finds it for the listing and RegisterCarnivalHandlers
// registers its request.
constexpr GoalKind GoalKinds[] = {{1, &Requests::GetNewDailyPayGift},       {2, &Requests::GetNewSpendGoldGift},
                                  {3, &Requests::GetNewAccConsumptionGift}, {6, &Requests::GetNewAccPayGift},
                                  {7, &Requests::GetNewAccLoginGift},       {8, &Requests::GetNewLianXuGift}};

const GoalKind* GoalOf(int32_t type)
{
    for (const GoalKind& kind : GoalKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// The colon keeps pairs apart: activity 1 with gift 12 gives "1:12" and activity 11 with gift 2
// gives "11:2", while both would read "112" without it.
std::string CarnivalKeyOf(int32_t activityId, int32_t giftId)
{
    return std::to_string(activityId) + ":" + std::to_string(giftId);
}

Ref<ZevRewardItem> CarnivalGold(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_gold");
    item->count = count;
    return item;
}

// The catalogue's activities whose check button shows their rules (the sample's own show none).
constexpr std::pair<int32_t, const char*> Rules[] = {
    {105, "When the event ends, its rewards go by the day's gold spending ranking."}};

const char* RuleOf(int32_t activityId)
{
    for (const auto& [id, rule] : Rules)
        if (id == activityId)
            return rule;
    return nullptr;
}

// Both task types store their claims under this one name, so the activity id inside CarnivalKeyOf
// is what separates row 1 of one task activity from row 1 of another.
constexpr const char* TaskClaim = Requests::GetDailyTaskGift.name.data();
constexpr int32_t RankShown = 10;

bool IsTask(int32_t type)
{
    return type == 18 || type == 19;
}

bool IsRanking(int32_t type)
{
    return type == 9 || type == 10 || type == 20 || type == 21;
}

/// The claim's kind of task: the second task type (19) claims with 2, the first with 1.
int32_t ReceivedTypeOf(int32_t type)
{
    // Anything other than 19 gives 1, including types that are no task, so GetDailyTaskGift
    // selects by IsTask before it compares this value.
    return type == 19 ? 2 : 1;
}

Result<int32_t> RowStatus(RequestContext& context, const PlayerScope& p, const char* claim,
                          const CarnivalActivity& activity, const CarnivalRow& row);

/// A task activity's rows: the row's id is its task type, each of sub-type 0.
Result<Ref<FifthActivity>> TasksOf(RequestContext& context, const PlayerScope& p, const CarnivalActivity& activity)
{
    auto tasks = MakeRef<FifthActivity>();
    tasks->activityID = activity.activityID;
    for (const CarnivalRow& row : activity.rows)
    {
        auto status = RowStatus(context, p, TaskClaim, activity, row);
        if (!status)
            return status.error();
        auto task = MakeRef<FifthSingleActivity>();
        task->activityTarget = Text(activity.title);
        // The row id goes out as the task type, and GetDailyTaskGift expects that same number back
        // as giftID.
        task->taskType = row.giftID;
        task->havaCount = row.havaCount;
        task->needCount = row.needCount;
        task->ReceivedStatus = *status;
        task->rewarItemList.Add(CarnivalGold(row.gold));
        tasks->fifthSinglelist.Add(task);
    }
    return tasks;
}

/// A ranking activity's rows: the zone's stored players by level, the highest first, each with his player id
/// (which "RankPlayerDetail" answers), and the asking player's own place (0: not among them).
Result<Ref<SecondActivity>> RankingOf(RequestContext& context, const PlayerScope& p, const CarnivalActivity& activity)
{
    auto rows = context.database.Query("SELECT account_id FROM player_state WHERE zone = ?", {p.zone});
    if (!rows)
        return rows.error();
    std::vector<std::pair<PlayerState, int64_t>> players;
    for (const auto& row : *rows)
    {
        const int64_t account = SqlInt(row[0]);
        auto state = PlayerStore(context.database).Load(account, p.zone);
        if (!state)
            return state.error();
        players.emplace_back(std::move(*state), account);
    }
    // Stable, so players of equal level keep the order in which the query returned them.
    std::ranges::stable_sort(players, [](const auto& x, const auto& y) { return x.first.level > y.first.level; });
    auto ranking = MakeRef<SecondActivity>();
    ranking->activityID = activity.activityID;
    ranking->consume = Text(std::to_string(p.state.level));
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        const int32_t rank = static_cast<int32_t>(i) + 1;
        if (players[i].second == p.accountId)
            ranking->myRank = rank;
        // Goes on instead of stopping, since the asking player may stand below the shown ranks: at
        // place 14 he gets myRank 14 while the list still ends at 10.
        if (rank > RankShown)
            continue;
        auto entry = MakeRef<SecondSingleActivity>();
        entry->rank = rank;
        entry->nickName = Text(players[i].first.nickName);
        entry->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
        entry->playerBaseInfo->playerID = Text(PlayerIdOf(players[i].second));
        entry->playerBaseInfo->playerName = Text(players[i].first.nickName);
        entry->playerBaseInfo->level = players[i].first.level;
        // Falls by 10 a rank: 100 for the first, 90 for the second, 10 for the tenth. The floor of
        // 10 would start to matter at rank 11, where the formula gives 0.
        entry->rewardItemList.Add(CarnivalGold(std::max(10, 100 - 10 * (rank - 1))));
        ranking->secondsinglelist.Add(entry);
    }
    return ranking;
}

Result<int32_t> StatusOf(RequestContext& context, const PlayerScope& p, const GoalKind& kind,
                         const CarnivalActivity& activity, const CarnivalRow& row)
{
    return RowStatus(context, p, kind.Claim(), activity, row);
}

// A stored claim outranks the counts, so a taken row stays 2 whatever its counts say. Otherwise 1
// of 1 gives 1 and 1 of 10 gives 0.
Result<int32_t> RowStatus(RequestContext& context, const PlayerScope& p, const char* claim,
                          const CarnivalActivity& activity, const CarnivalRow& row)
{
    auto taken = EventClaimed(context.database, p, claim, CarnivalKeyOf(activity.activityID, row.giftID));
    if (!taken)
        return taken.error();
    return *taken ? CarnivalTaken : (row.havaCount >= row.needCount ? CarnivalReached : 0);
}

/// Takes a reached row once, paying its gold; whether it was taken now.
Result<bool> TakeRow(RequestContext& context, PlayerScope& p, const char* claim, const CarnivalActivity& activity,
                     const CarnivalRow& row)
{
    // Comes before the claim is written: a claim stored for an unreached row would block it once
    // its count is met.
    if (row.havaCount < row.needCount)
        return false;
    auto claimed = TakeEventClaim(context.database, p, claim, CarnivalKeyOf(activity.activityID, row.giftID));
    if (!claimed)
        return claimed.error();
    if (!*claimed)
        return false;
    // Changes the caller's own scope, so the player record a gift handler builds afterwards
    // already shows the new gold.
    p.state.gold += row.gold;
    if (auto saved = p.Save(context); !saved)
        return saved.error();
    return true;
}

// Gives each activity an entry on the left, then fills at most one of the task, ranking and goal
// lists on the right, according to its type.
ReplyOf<TotalDataResp> GetActivityList(const std::shared_ptr<const std::vector<CarnivalActivity>>& shared, firstJiaNianHuaReq&,
                             RequestContext& context)
{
    TotalDataResp reply;
    reply.leftdata = MakeRef<LeftData>();
    reply.rightdata = MakeRef<RightData>();
    auto p = PlayerScope::Load(context);
    // With the carnival off, a caller without a stored role still gets its empty list.
    if (!p && shared->empty())
        return ReplyOf(reply);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto listed = CarnivalFor(*shared, context, *p);
    if (!listed)
        return ServerFailure(context.name, listed.error().message);
    for (const CarnivalActivity& activity : *listed)
    {
        auto entry = MakeRef<LeftSingledata>();
        entry->activityID = activity.activityID;
        entry->activityType = activity.activityType;
        entry->activityTitle = Text(activity.title);
        entry->activityIntro = Text(activity.title);
        entry->activityContent = Text(activity.title);
        entry->endTime = activity.endTime;
        if (const char* rule = RuleOf(activity.activityID))
        {
            entry->isShowRule = true;
            entry->activityRule = Text(rule);
        }
        reply.leftdata->leftsingledata.Add(entry);
        // Stands before the type branches because their continue statements would otherwise skip
        // it for tasks, rankings and types without goals.
        if (auto shop = AddCarnivalShopRecords(context, *p, activity, *reply.rightdata); !shop)
            return ServerFailure(context.name, shop.error().message);
        if (IsTask(activity.activityType))
        {
            auto tasks = TasksOf(context, *p, activity);
            if (!tasks)
                return ServerFailure(context.name, tasks.error().message);
            reply.rightdata->fifthSingleActivity.Add(*tasks);
            continue;
        }
        if (IsRanking(activity.activityType))
        {
            auto ranking = RankingOf(context, *p, activity);
            if (!ranking)
                return ServerFailure(context.name, ranking.error().message);
            reply.rightdata->secondactivitylist.Add(*ranking);
            continue;
        }
        const GoalKind* kind = GoalOf(activity.activityType);
        if (!kind)
            continue;
        auto goals = MakeRef<FirstActivity>();
        goals->activityID = activity.activityID;
        for (const CarnivalRow& row : activity.rows)
        {
            auto status = StatusOf(context, *p, *kind, activity, row);
            if (!status)
                return ServerFailure(context.name, status.error().message);
            auto goal = MakeRef<FirstSingleActivity>();
            goal->giftID = row.giftID;
            goal->havaCount = row.havaCount;
            goal->needCount = row.needCount;
            goal->ReceivedStatus = *status;
            goal->activityTarget = Text(activity.title);
            goal->rewardItemList.Add(CarnivalGold(row.gold));
            goals->firstsinglelist.Add(goal);
        }
        reply.rightdata->firstactivitylist.Add(goals);
    }
    return ReplyOf(reply);
}

// Claims one goal row for the request kind that was called. A row that is short or already taken
// is no error: the reply comes back with success false and the row's present state. A row that
// cannot be found is refused as a bad request.
ReplyOf<ZevGetHuoDongGiftResp> GetGoalGift(const std::shared_ptr<const std::vector<CarnivalActivity>>& shared, const GoalKind& kind,
                         rightActivityClickReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto listed = CarnivalFor(*shared, context, *p);
    if (!listed)
        return ServerFailure(context.name, listed.error().message);
    // Both pointers lead into listed, which has to outlive their last use below. The type test
    // ties the activity to the request: activity 1 of type 6 is found through GetNewAccPayGift and
    // refused through GetNewDailyPayGift.
    const CarnivalActivity* activity = nullptr;
    for (const CarnivalActivity& a : *listed)
        if (a.activityID == request.activityID && a.activityType == kind.type)
            activity = &a;
    const CarnivalRow* row = nullptr;
    if (activity)
        for (const CarnivalRow& r : activity->rows)
            if (r.giftID == request.giftID)
                row = &r;
    if (!row)
        return BadRequestReply(context, "no such carnival row");
    auto took = TakeRow(context, *p, kind.Claim(), *activity, *row);
    if (!took)
        return ServerFailure(context.name, took.error().message);
    // Read again after TakeRow, so a row taken just now reports 2 rather than the 1 it had before.
    auto status = StatusOf(context, *p, kind, *activity, *row);
    if (!status)
        return ServerFailure(context.name, status.error().message);
    ZevGetHuoDongGiftResp reply;
    reply.success = *took;
    reply.gift = MakeRef<ZevHuoDongGift>();
    reply.gift->id = row->giftID;
    reply.gift->count = row->havaCount;
    reply.gift->needCount = row->needCount;
    reply.gift->ReceivedStatus = *status;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<ZevGetHuoDongGiftResp> GetDailyTaskGift(const std::shared_ptr<const std::vector<CarnivalActivity>>& shared,
                              GetHuoDongTaskGiftReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto listed = CarnivalFor(*shared, context, *p);
    if (!listed)
        return ServerFailure(context.name, listed.error().message);
    const CarnivalActivity* activity = nullptr;
    for (const CarnivalActivity& a : *listed)
        if (a.activityID == request.activityID && IsTask(a.activityType))
            activity = &a;
    const CarnivalRow* row = nullptr;
    // Type 18 expects receivedType 1 and type 19 expects 2. On a mismatch, or with a sub-task
    // other than 0, row stays null and the request is refused even if the gift id exists.
    if (activity && request.receivedType == ReceivedTypeOf(activity->activityType) && request.subTaskId == 0)
        for (const CarnivalRow& r : activity->rows)
            if (r.giftID == request.giftID)
                row = &r;
    if (!row)
        return BadRequestReply(context, "no such carnival task");
    auto took = TakeRow(context, *p, TaskClaim, *activity, *row);
    if (!took)
        return ServerFailure(context.name, took.error().message);
    auto status = RowStatus(context, *p, TaskClaim, *activity, *row);
    if (!status)
        return ServerFailure(context.name, status.error().message);
    ZevGetHuoDongGiftResp reply;
    reply.success = *took;
    reply.gift = MakeRef<ZevHuoDongGift>();
    reply.gift->id = row->giftID;
    reply.gift->count = row->havaCount;
    reply.gift->needCount = row->needCount;
    reply.gift->ReceivedStatus = *status;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Works from the request alone: no player is loaded and no activity looked up, so a type that the
// carnival does not list gets an answer too.
ReplyOf<SigleActivityResp> GetSigleActivity(SigleActivityReq& request, RequestContext&)
{
    SigleActivityResp reply;
    reply.type = request.type;
    SigleActivityReq payload;
    payload.type = request.type;
    reply.datas = Text(Base64Encode(Serialize(payload)));
    return ReplyOf(reply);
}
} // namespace

// Ids follow the position, starting at 1, and claims are stored by id. Reordering or inserting
// titles therefore moves a player's stored claims to whichever title now holds the number.
std::vector<CarnivalActivity> CarnivalOfTitles(const std::vector<std::string>& titles)
{
    std::vector<CarnivalActivity> activities;
    int32_t id = 0;
    for (const std::string& title : titles)
    {
        CarnivalActivity activity;
        activity.activityID = ++id;
        activity.title = title;
        // The fields are the row's id, its count, the needed count and the gold. Row 1 stands at 1
        // of 1 and can be claimed for 30; row 2 stands at 1 of 10 and stays open.
        activity.rows = {{1, 1, 1, 30}, {2, 1, 10, 80}};
        activities.push_back(std::move(activity));
    }
    return activities;
}

std::vector<CarnivalActivity> SampleCarnival()
{
    std::vector<CarnivalActivity> activities(6);
    activities[0] = {1, 6, "Total Top-up", 3 * 86400000LL, {{1, 1, 1, 30}, {2, 1, 10, 80}}, {}, {}};
    activities[1] = {2, 18, "Daily Tasks", 86400000LL, {{1, 1, 1, 20}, {2, 0, 3, 40}}, {}, {}};
    activities[2] = {3, 10, "Power Ranking", 5 * 86400000LL, {}, {}, {}};
    activities[3] = {4, 14, "Flash Sale", 2 * 86400000LL, {}, {{1, 30, 500}, {2, 60, 1200}}, {}};
    activities[4] = {5, 4, "Lantern Riddles", 86400000LL, {}, {}, {}};
    activities[5] = {6, 22, "Notices", 7 * 86400000LL, {}, {}, "Log in on each day of the carnival to join its events."};
    return activities;
}

// Each type occurs once across the sample and the further entries, so choosing a type in
// CarnivalFor brings in one activity. Keep ids distinct too, since claims and RuleOf go by them.
std::vector<CarnivalActivity> SampleCarnivalCatalogue()
{
    const std::vector<CarnivalRow> goals = {{1, 1, 1, 30}, {2, 1, 10, 80}};
    const std::vector<CarnivalOffer> offers = {{1, 30, 500}, {2, 60, 1200}};
    std::vector<CarnivalActivity> catalogue = SampleCarnival();
    const std::vector<CarnivalActivity> further = {
        {101, 1, "Daily Top-up", 86400000LL, goals, {}, {}},
        {102, 2, "Daily Spending", 86400000LL, goals, {}, {}},
        {103, 7, "Total Logins", 3 * 86400000LL, goals, {}, {}},
        {104, 8, "Top-up Streak", 3 * 86400000LL, goals, {}, {}},
        {105, 21, "Spending Ranking", 5 * 86400000LL, {}, {}, {}},
        {106, 11, "Timed Exchange", 2 * 86400000LL, {}, offers, {}},
        {107, 13, "Total Exchange", 2 * 86400000LL, {}, offers, {}},
        {108, 15, "Daily Offers", 86400000LL, {}, offers, {}},
        {109, 16, "Server Rush", 86400000LL, {}, offers, {}},
        {110, 17, "Server Offers", 2 * 86400000LL, {}, offers, {}},
        // Script panels: the exploration's entry and the event battle whose stage "initGeneralBattle" answers.
        {111, 12, "Exploration Journey", 3 * 86400000LL, {}, {}, {}},
        {112, 23, "Warlords' Campaign", 3 * 86400000LL, {}, {}, {}},
        // Script panels that open the online gifts, the reward general and the legion flag chooser.
        {113, 24, "Online Gifts", 3 * 86400000LL, {}, {}, {}},
        {114, 25, "General's Gift", 7 * 86400000LL, {}, {}, {}},
        {115, 26, "Legion Flags", 3 * 86400000LL, {}, {}, {}},
    };
    catalogue.insert(catalogue.end(), further.begin(), further.end());
    return catalogue;
}

// Choosing types replaces the running list instead of adding to it. The result keeps the
// catalogue's order, not the order of the choice, and a type the catalogue does not know adds
// nothing, so a choice of unknown types alone gives an empty list.
Result<std::vector<CarnivalActivity>> CarnivalFor(const std::vector<CarnivalActivity>& running, RequestContext& context,
                                                  const PlayerScope& player)
{
    auto types = SampleCarnivalTypes(context.database, player.accountId, player.zone);
    if (!types)
        return types.error();
    if (types->empty())
        return running;
    std::vector<CarnivalActivity> listed;
    // The temporary catalogue lives until the loop ends, and nothing else refers to it, so its
    // elements can be moved out.
    for (CarnivalActivity& activity : SampleCarnivalCatalogue())
        if (std::ranges::find(*types, activity.activityType) != types->end())
            listed.push_back(std::move(activity));
    return listed;
}

void RegisterCarnivalHandlers(HandlerTable& table, std::vector<CarnivalActivity> activities)
{
    // Each handler's copy of this pointer keeps the activities alive after this function returns;
    // being const, they can be read by several handlers without one changing them for another.
    auto shared = std::make_shared<const std::vector<CarnivalActivity>>(std::move(activities));
    table.RegisterTyped(Requests::GetActivityList, [shared](firstJiaNianHuaReq& request, RequestContext& context) -> ReplyOf<TotalDataResp>
                                                    { return GetActivityList(shared, request, context); });
    // The lambda's reference leads to an element of GoalKinds, which has static storage, so it
    // stays valid for as long as the handler does. A reference to a local copy would dangle.
    for (const GoalKind& kind : GoalKinds)
        table.RegisterTyped(
            *kind.request, [shared, &kind](rightActivityClickReq& request, RequestContext& context)
            { return GetGoalGift(shared, kind, request, context); });
    table.RegisterTyped(Requests::GetDailyTaskGift,
                                               [shared](GetHuoDongTaskGiftReq& request, RequestContext& context)
                                               { return GetDailyTaskGift(shared, request, context); });
    RegisterCarnivalShopHandlers(table, shared);
    table.RegisterTyped<SigleActivityReq>(Requests::GetSigleActivity, &GetSigleActivity);
}
} // namespace zev::devserver
