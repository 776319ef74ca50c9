/*
 * Checks the reward functions against a fake server and real cache objects. A test fills the
 * caches, calls a function, looks at the request the server received, replies to it and then reads
 * the caches and the callback's result. The fixture supplies a small "DailyTask" table and helpers
 * that return the very objects they put in the caches, so changes made in place show up.
 * Table-driven tests reset the shared state at the start of each case, because a reply changes it.
 */
#include "api/api_testing.h"
#include "api/events/tasks_api.h"
#include "api/facade_fields.h"
#include "core/msg_def.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
// Tests reach the caches through wrapper and the captured requests through server, both inherited
// from FacadeTest.
class TasksApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // Columns pair up by position: t_a has sort 9, t_b 1, t_c 5 and t_d 2. The last two cells
        // are "x" and empty, to exercise the fallback to 0.
        const auto root = MakeRoot({{"DailyTask",
                                     {{"id", {"t_a", "t_b", "t_c", "t_d", "t_x", "t_e"}},
                                      {"sort", {"9", "1", "5", "2", "x", ""}}}}});
        // The loader captures root by value, so the table outlives this function. Unloading
        // afterwards makes the next lookup go through this loader.
        ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
        ResTableContainer::UnloadAll();
    }
    void TearDown() override
    {
        DropTables();
        FacadeTest::TearDown();
    }

    // Finished means curTime equals totalTime, 3 of 3, which is the edge of the comparison in
    // ZevsyncDailyTask; unfinished is 1 of 3. The returned task is the cached object itself.
    Ref<ZevTaskContent> AddTask(const char* id, int32_t type, bool finished, int32_t power = 0, bool clicked = false)
    {
        auto task = MakeRef<ZevTaskContent>();
        task->taskId = Text(id);
        task->taskType = type;
        task->totalTime = 3;
        task->curTime = finished ? 3 : 1;
        task->clickReward = clicked;
        task->activityPower = power;
        FacadeState(*wrapper).taskCache->taskContents.Add(task);
        return task;
    }

    // The lambda can capture a local by reference because ZevsyncDailyTask answers before it
    // returns.
    std::vector<std::string> Daily(int32_t kind)
    {
        Ref<DailyTaskInfo> got;
        ZevsyncDailyTask(*wrapper, kind, [&](const Ref<DailyTaskInfo>& info) { got = info; }, nullptr);
        std::vector<std::string> ids;
        if (got)
            for (const auto& t : got->tasks)
                ids.push_back(t->taskId.str());
        return ids;
    }

    // Installs a new chest record in the facade and returns it, so a test can watch the same
    // object change when a reply is handled.
    Ref<ZevInitTaskVitalityBox> Boxes(std::vector<std::pair<const char*, int32_t>> boxes, int32_t vitality)
    {
        auto record = MakeRef<ZevInitTaskVitalityBox>();
        record->curVitality = vitality;
        for (const auto& [id, status] : boxes)
        {
            auto box = MakeRef<ZevDailyTaskVitalityBox>();
            box->boxId = Text(id);
            box->status = status;
            record->dailyTaskVitalityBoxes.Add(box);
        }
        FacadeFields(*wrapper).dailyTaskBoxCache = record;
        return record;
    }
};

TEST_F(TasksApiTest, DailyTasksTakeTheirKindFinishedFirstThenByTheTablesSort)
{
    AddTask("t_b", 0, false); // sort 1, unfinished
    AddTask("t_a", 1, true);  // sort 9, finished
    AddTask("t_c", 2, true);  // sort 5
    AddTask("t_d", 3, false); // sort 2
    AddTask("t_x", 2, true);  // "x" reads 0
    AddTask("t_e", 0, true, 0, true); // already taken: never listed
    AddTask("t_missing", 3, true);    // no row: sort 0
    // Finished tasks lead with sorts 0, 0, 5 and 9, then the unfinished with 1 and 2. Kind 2 drops
    // only t_a, the one task of type 1, and kind 5 matches nothing.
    const struct
    {
        int32_t kind;
        std::vector<std::string> ids;
    } cases[] = {
        {-1, {"t_x", "t_missing", "t_c", "t_a", "t_b", "t_d"}},
        {1, {"t_a"}},
        {2, {"t_x", "t_missing", "t_c", "t_b", "t_d"}},
        {5, {}},
    };
    for (const auto& c : cases)
    {
        // t_x and t_missing are both finished with sort 0, and std::sort promises no order between
        // them, so the pair is put into one fixed order before comparing.
        std::vector<std::string> got = Daily(c.kind);
        // Equal sort numbers may come in either order.
        if (c.kind != 1 && got.size() >= 2 && got[0] == "t_missing")
            std::swap(got[0], got[1]);
        EXPECT_EQ(got, c.ids) << "kind " << c.kind;
    }
    // The list is answered from the cache alone, so no request may have gone out.
    EXPECT_EQ(server->sent.size(), 0u);
}

TEST_F(TasksApiTest, TheDailyAnswerIsANewListOfTheCachedTasks)
{
    const Ref<ZevTaskContent> task = AddTask("t_a", 1, true);
    Ref<DailyTaskInfo> got;
    ZevsyncDailyTask(*wrapper, -1, [&](const Ref<DailyTaskInfo>& info) { got = info; }, nullptr);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->tasks.Count(), 1u);
    // Same object, not a copy: a later change to the cached task is visible through the answer.
    EXPECT_EQ(got->tasks[0], task);
    // The list around it is a different one, so a receiver may reorder or trim it without touching
    // the cache.
    EXPECT_FALSE(got->tasks.SameAs(FacadeState(*wrapper).taskCache->taskContents));
}

TEST_F(TasksApiTest, ATaskRewardAddsItsVitalityAndCopiesTheChestsAsFarAsBothListsReach)
{
    // Each case starts with chests b1 and b2 at status 2 and vitality 20, with t_a worth 15. Known
    // tasks end at 20 + 15 = 35. Chests are matched by position, so the reply's b9 overwrites the
    // id in b1's slot as well as its status.
    const struct
    {
        const char* taskId;
        std::vector<std::pair<const char*, int32_t>> reply;
        std::vector<std::pair<std::string, int32_t>> after;
        int32_t vitality;
    } cases[] = {
        {"t_a", {{"b1", 1}, {"b2", 1}, {"b3", 1}}, {{"b1", 1}, {"b2", 1}}, 35}, // more than cached
        {"t_a", {{"b9", 3}}, {{"b9", 3}, {"b2", 2}}, 35},                       // fewer
        {"t_a", {{"b1", 3}, {"b2", 1}}, {{"b1", 3}, {"b2", 1}}, 35},            // equal
        {"nope", {{"b1", 1}, {"b2", 1}}, {{"b1", 1}, {"b2", 1}}, 20},           // not cached: vitality stays
    };
    for (const auto& c : cases)
    {
        // Starts over for each case: the previous reply has already changed the record, and a
        // leftover t_a would be listed twice.
        FacadeState(*wrapper).taskCache->taskContents->clear();
        AddTask("t_a", 1, true, 15);
        const auto record = Boxes({{"b1", 2}, {"b2", 2}}, 20);
        std::pair<bool, bool> got{false, false};
        bool called = false;
        ZevclickDailyTaskReward(
            *wrapper, Text(c.taskId),
            [&](bool ok, bool up)
            {
                got = {ok, up};
                called = true;
            },
            nullptr);
        auto sent = server->Open("clickReward");
        ASSERT_TRUE(sent);
        // This request is sent without the retry flag, unlike the level gift's further down.
        EXPECT_FALSE(sent->retry);
        // The id is sent even for "nope": a task missing from the cache affects the vitality, not
        // the request.
        EXPECT_EQ(std::static_pointer_cast<const ServerAccept>(sent->message)->accStr.str(), c.taskId);
        auto reply = MakeRef<DailyTaskResp>();
        reply->success = true;
        reply->levelup = true;
        for (const auto& [id, status] : c.reply)
        {
            auto box = MakeRef<ZevDailyTaskVitalityBox>();
            box->boxId = Text(id);
            box->status = status;
            reply->dailyTaskVitalityBoxes.Add(box);
        }
        server->Reply<DailyTaskResp>("clickReward", reply);
        ASSERT_TRUE(called) << c.taskId;
        EXPECT_EQ(got, std::make_pair(true, true));
        // Read through the record created before the call, which shows that the handler changed it
        // in place.
        EXPECT_EQ(record->curVitality, c.vitality);
        std::vector<std::pair<std::string, int32_t>> after;
        for (const auto& box : record->dailyTaskVitalityBoxes)
            after.emplace_back(box->boxId.str(), box->status);
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(TasksApiTest, AChestRewardUpdatesTheChestsAndPassesTheReply)
{
    // b1 is the chest being opened; b2 and the vitality of 40 are there to show what must stay the
    // same.
    const auto record = Boxes({{"b1", 1}, {"b2", 2}}, 40);
    Ref<ZevDailyTaskVitalityRewardResp> got;
    ZevgetVitalityBoxreWard(
        *wrapper, Text("b1"), [&](const Ref<ZevDailyTaskVitalityRewardResp>& r) { got = r; }, nullptr);
    auto sent = server->Open("getVitalityBoxreWard");
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::static_pointer_cast<const ServerAccept>(sent->message)->accStr.str(), "b1");
    auto reply = MakeRef<ZevDailyTaskVitalityRewardResp>();
    reply->success = true;
    // The reply lists one chest while two are cached, so only the first slot may change.
    auto box = MakeRef<ZevDailyTaskVitalityBox>();
    box->boxId = Text("b1");
    box->status = 3;
    reply->dailyTaskVitalityBoxes.Add(box);
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->gold = 77;
    server->Reply<ZevDailyTaskVitalityRewardResp>("getVitalityBoxreWard", reply);
    EXPECT_EQ(got, reply);
    EXPECT_EQ(record->dailyTaskVitalityBoxes[0]->status, 3);
    EXPECT_EQ(record->dailyTaskVitalityBoxes[1]->status, 2);
    EXPECT_EQ(record->curVitality, 40);
    // The gold arrives through FoldRewards, which shows that the rewards were folded along with
    // the chest states.
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 77);
}

TEST_F(TasksApiTest, SigningADayChangesEveryRewardOfThatDayAndNoOther)
{
    const auto& sign = FacadeState(*wrapper).signCache->signInitResp;
    ASSERT_TRUE(sign);
    // Day 3 appears twice, so an update that stopped at the first match would fail; days 2 and 4
    // guard the neighbours.
    for (const int32_t day : {2, 3, 3, 4})
    {
        auto reward = MakeRef<SignReward>();
        reward->day = day;
        reward->signStatus = 1;
        sign->signRewards.Add(reward);
    }
    bool ok = false;
    ZevSignToday(*wrapper, 3, [&](bool s) { ok = s; }, nullptr);
    auto sent = server->Open("SignToday");
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::static_pointer_cast<const SignReq>(sent->message)->day, 3);
    // No general and no package item are set, so the handler's two optional branches are passed
    // over.
    auto reply = MakeRef<SignResp>();
    reply->success = true;
    reply->signStatus = 2;
    reply->monthSignTotal = 3;
    reply->totalSignReward = MakeRef<TotalSignReward>();
    reply->totalSignReward->currentDay = 3;
    server->Reply<SignResp>("SignToday", reply);
    EXPECT_TRUE(ok);
    std::vector<int32_t> statuses;
    for (const auto& r : sign->signRewards)
        statuses.push_back(r->signStatus);
    // Only the two entries of day 3 move from 1 to the reply's status 2.
    EXPECT_EQ(statuses, (std::vector<int32_t>{1, 2, 2, 1}));
    EXPECT_EQ(sign->monthSignTotal, 3);
    ASSERT_TRUE(sign->totalSignReward);
    EXPECT_EQ(sign->totalSignReward->currentDay, 3);
}

// Adds a cached accumulated-login state with one tab of type 1 that holds one item, id 7 with
// status 1.
class LeiJiTest : public TasksApiTest
{
protected:
    // Kept as a member because the tab holds a reference to the same object; reading its status
    // after a reply reads the cache.
    Ref<ZevLeiJiLoginGiftItem> item = MakeRef<ZevLeiJiLoginGiftItem>();
    void SetUp() override
    {
        // The base set-up runs first, since the state below is stored through the wrapper that it
        // provides.
        TasksApiTest::SetUp();
        auto state = MakeRef<ZevLeiJiLoginGiftResp>();
        auto tab = MakeRef<ZevLeiJiLoginTab>();
        tab->tabType = 1;
        item->id = 7;
        item->status = 1;
        tab->leiJiItems.Add(item);
        state->tabs.Add(tab);
        FacadeState(*wrapper).payCache->leiJiLoginGiftResp = state;
    }
};

TEST_F(LeiJiTest, AnAccumulatedLoginRewardMarksOnlyTheCachedItemOfASuccess)
{
    // The expected status is 2 only when success, type and id all match. The two misses still
    // expect 50 gold, because an unmatched item does not stop the rewards from being folded.
    const struct
    {
        bool success;
        int32_t type;
        int32_t id;
        int32_t status;
        int32_t gold;
    } cases[] = {
        {false, 1, 7, 1, 0}, // refused: nothing folded, the reply still passed
        {true, 2, 7, 1, 50}, // no such tab
        {true, 1, 8, 1, 50}, // no such item
        {true, 1, 7, 2, 50},
    };
    for (const auto& c : cases)
    {
        // Undoes the previous case: a successful reply leaves gold at 50, and a match leaves the
        // status at 2.
        item->status = 1;
        FacadeState(*wrapper).playerInfo->gold = 0;
        Ref<LeiJiLoginGiftRewardResp> got;
        ZevGetLeiJiLoginReward(*wrapper, c.type, c.id, [&](const Ref<LeiJiLoginGiftRewardResp>& r) { got = r; },
                               nullptr);
        auto sent = server->Open("getAccLoginGift");
        ASSERT_TRUE(sent);
        EXPECT_FALSE(sent->retry);
        auto reply = MakeRef<LeiJiLoginGiftRewardResp>();
        reply->success = c.success;
        // The refused reply carries the same 50 gold as the others, so an expected 0 shows that
        // the fold was skipped and not that there was nothing to fold.
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->gold = 50;
        server->Reply<LeiJiLoginGiftRewardResp>("getAccLoginGift", reply);
        // Holds for the refusal too, which is how a caller learns that the claim failed.
        EXPECT_EQ(got, reply);
        EXPECT_EQ(item->status, c.status) << c.type << "/" << c.id;
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, c.gold);
    }
}

TEST_F(TasksApiTest, GoalTasksComeClaimableThenInProgressThenReceivedEachByTaskId)
{
    // In the second case "10" precedes "9" because the character 1 sorts before 9; a numeric
    // comparison would swap them. Status 7 ends behind 3 although its id "a" is the smallest.
    const struct
    {
        std::vector<std::pair<int32_t, const char*>> in;
        std::vector<std::pair<int32_t, std::string>> out;
    } cases[] = {
        {{{3, "a"}, {0, "b"}, {1, "c"}}, {{1, "c"}, {0, "b"}, {3, "a"}}},
        // An unknown status goes last; ids compare as text.
        {{{7, "a"}, {3, "b"}, {1, "10"}, {1, "9"}, {0, "z"}}, {{1, "10"}, {1, "9"}, {0, "z"}, {3, "b"}, {7, "a"}}},
    };
    for (const auto& c : cases)
    {
        auto tasks = List<Ref<ZevGoalTaskItem>>::New();
        for (const auto& [status, id] : c.in)
        {
            auto t = MakeRef<ZevGoalTaskItem>();
            t->status = status;
            t->taskId = Text(id);
            tasks.Add(t);
        }
        const auto& sorted = ZevGetGoaltaskItems(tasks);
        // The function returns the list it was given, now sorted, and not a copy.
        EXPECT_TRUE(sorted.SameAs(tasks));
        std::vector<std::pair<int32_t, std::string>> got;
        for (const auto& t : sorted)
            got.emplace_back(t->status, t->taskId.str());
        EXPECT_EQ(got, c.out);
    }
}

TEST_F(TasksApiTest, LoginAndLevelGiftsAndTheCarnivalTabsSortInPlace)
{
    auto login = MakeRef<ZevLoginGiftResp>();
    // Status 1 leads with days 3 and 5, then status 0 on day 2 and status 2 on day 1. Status 9 has
    // the smallest day, 0, and still comes last, so the status outranks the day.
    for (const auto& [status, day] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {0, 2}, {1, 5}, {1, 3}, {9, 0}})
    {
        auto i = MakeRef<ZevLoginGiftItem>();
        i->status = status;
        i->day = day;
        login->items.Add(i);
    }
    FacadeState(*wrapper).payCache->loginGiftResp = login;
    std::vector<int32_t> days;
    for (const auto& i : ZevGetLoginGiftItems(*wrapper))
        days.push_back(i->day);
    EXPECT_EQ(days, (std::vector<int32_t>{3, 5, 2, 1, 0}));

    auto level = MakeRef<ZevLevelGiftResp>();
    // The received gift has the lowest level, so it would come first if the received flag were
    // ignored.
    for (const auto& [received, lv] : std::vector<std::pair<bool, int32_t>>{{true, 10}, {false, 30}, {false, 20}})
    {
        auto i = MakeRef<ZevLevelGiftItem>();
        i->received = received;
        i->level = lv;
        level->items.Add(i);
    }
    FacadeState(*wrapper).payCache->levelGiftResp = level;
    std::vector<int32_t> levels;
    for (const auto& i : ZevGetLevleGiftItems(*wrapper))
        levels.push_back(i->level);
    EXPECT_EQ(levels, (std::vector<int32_t>{20, 30, 10}));

    auto third = List<Ref<ThirdSingleActivity>>::New();
    // Reachable entries 4 and 9 come before 0 and 1, although their ids are larger; within each
    // group the ids rise.
    for (const auto& [can, id] : std::vector<std::pair<bool, int32_t>>{{false, 1}, {true, 9}, {false, 0}, {true, 4}})
    {
        auto e = MakeRef<ThirdSingleActivity>();
        e->isCan = can;
        e->giftID = id;
        third.Add(e);
    }
    std::vector<int32_t> ids;
    for (const auto& e : ZevGetJiaNianHuaGiftItems(third))
        ids.push_back(e->giftID);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 9, 0, 1}));

    auto first = List<Ref<FirstSingleActivity>>::New();
    // The ids are chosen to run against the statuses: sorted by id alone the result would be 0, 1,
    // 3, 8, the exact reverse of what is expected.
    for (const auto& [status, id] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {4, 0}, {0, 3}, {1, 8}})
    {
        auto e = MakeRef<FirstSingleActivity>();
        e->ReceivedStatus = status;
        e->giftID = id;
        first.Add(e);
    }
    ids.clear();
    // The element type of the list selects the overload, here the one that sorts by reward status.
    for (const auto& e : ZevGetJiaNianHuaGiftItems(first))
        ids.push_back(e->giftID);
    EXPECT_EQ(ids, (std::vector<int32_t>{8, 3, 1, 0}));
}

// Steps build on one another: the goal-task entry is switched on by one reply and off again by a
// later one, so their order matters.
TEST_F(TasksApiTest, RequestRowsSendTheirNamesFieldsAndFlagsAndFoldInOrder)
{
    FacadeState(*wrapper).payCache->levelGiftResp = MakeRef<ZevLevelGiftResp>();
    // Kept outside the list so that the check after the reply sees whether this very object was
    // updated, not replaced by the reply's item.
    auto cachedLevel = MakeRef<ZevLevelGiftItem>();
    cachedLevel->level = 20;
    FacadeState(*wrapper).payCache->levelGiftResp->items.Add(cachedLevel);
    FacadeState(*wrapper).payCache->loginGiftResp = MakeRef<ZevLoginGiftResp>();
    auto cachedDay = MakeRef<ZevLoginGiftItem>();
    cachedDay->day = 4;
    cachedDay->status = 1;
    FacadeState(*wrapper).payCache->loginGiftResp->items.Add(cachedDay);

    bool level = false;
    ZevGetLevelGift(*wrapper, 20, [&](bool ok) { level = ok; }, nullptr);
    auto sent = server->Open("RewardLevelGift");
    ASSERT_TRUE(sent);
    // The level gift is sent with the retry flag set, while the goal-task request below is sent
    // without it.
    EXPECT_TRUE(sent->retry);
    EXPECT_EQ(std::static_pointer_cast<const ZevRewardLevelGiftReq>(sent->message)->Level, 20);
    auto levelReply = MakeRef<ZevRewardLevelGiftResp>();
    levelReply->success = true;
    // Level 20 is the merge key. It matches the cached entry, whose received flag should then
    // follow the reply's.
    levelReply->item = MakeRef<ZevLevelGiftItem>();
    levelReply->item->level = 20;
    levelReply->item->received = true;
    server->Reply<ZevRewardLevelGiftResp>("RewardLevelGift", levelReply);
    EXPECT_TRUE(level);
    EXPECT_TRUE(cachedLevel->received);

    bool login = false;
    ZevGetLoginGift(*wrapper, 4, [&](bool ok) { login = ok; }, nullptr);
    sent = server->Open("RewardLoginGift");
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::static_pointer_cast<const ZevRewardLoginGiftReq>(sent->message)->day, 4);
    auto loginReply = MakeRef<ZevRewardLoginGiftResp>();
    loginReply->success = true;
    loginReply->item = MakeRef<ZevLoginGiftItem>();
    loginReply->item->day = 4;
    // The cached day 4 starts at status 1, so the 2 checked below can only have come from this
    // reply.
    loginReply->item->status = 2;
    server->Reply<ZevRewardLoginGiftResp>("RewardLoginGift", loginReply);
    EXPECT_TRUE(login);
    EXPECT_EQ(cachedDay->status, 2);

    // Set to the opposite of the expected result, so the true checked below has to come from the
    // handler.
    FacadeFields(*wrapper).ZevShowGoalTask = false;
    // Both callbacks are empty: the reply must still be folded, and passing it on to an empty
    // callback must do no harm.
    ZevInitGoalTask(*wrapper, nullptr, nullptr);
    sent = server->Open("InitGoalTask");
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->retry);
    server->Reply<ZevGoalTaskResp>("InitGoalTask", MakeRef<ZevGoalTaskResp>());
    EXPECT_TRUE(FacadeFields(*wrapper).ZevShowGoalTask);

    // Counts calls instead of setting a flag, so a second broadcast for the same reply would be
    // noticed.
    int changed = 0;
    struct Listener
    {
        int* count;
        void On(const Variant&) { ++*count; }
    };
    auto listener = std::make_shared<Listener>(Listener{&changed});
    MsgCenter::instance()->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(listener, &Listener::On));
    Ref<ZevRewardGoalTaskTotalResp> total;
    ZevRewardGoalTaskTotal(*wrapper, [&](const Ref<ZevRewardGoalTaskTotalResp>& r) { total = r; }, nullptr);
    // No player info is put in the reply, yet one broadcast is expected: it does not depend on
    // what the reply contains.
    auto totalReply = MakeRef<ZevRewardGoalTaskTotalResp>();
    totalReply->isCloseInterFace = true;
    server->Reply<ZevRewardGoalTaskTotalResp>("RewardGoalTaskTotal", totalReply);
    EXPECT_EQ(total, totalReply);
    // The flag was true after the goal-task reply above, so this shows isCloseInterFace turning it
    // off.
    EXPECT_FALSE(FacadeFields(*wrapper).ZevShowGoalTask);
    EXPECT_EQ(changed, 1);
}
} // namespace
} // namespace zev::testing
