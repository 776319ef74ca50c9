// The country daily tasks window from the shipped templates and tables against a scripted server: its rows, its
// vitality bar, and the two claims with their toasts, popups and currency report.

#include "boot/gen_sdk_helper.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/zev_vitality_box_reward_prop.h"
#include "nationwar/tasks/country_daily_task_zev_ui_manager.h"
#include "nationwar/tasks/tasks_testing.h"
#include "nationwar/tasks/zev_country_daily_task_item.h"
#include "nationwar/tasks/zev_country_daily_task_list.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Rows = std::initializer_list<std::pair<int32_t, int32_t>>;

// Builds one task record for a scripted reply. Name and count pairs become reward entries in the
// order given, which the reward text assertions depend on. For example, cur 3 and total 5 make a
// task still running, while 5 and 5 make one whose claim button shows.
Ref<ZevTaskContent> DailyTask(const char* id, int32_t cur, int32_t total, int32_t power,
                              std::initializer_list<std::pair<const char*, int32_t>> rewards)
{
    auto task = MakeRef<ZevTaskContent>();
    task->taskId = Text(id);
    task->curTime = cur;
    task->totalTime = total;
    task->activityPower = power;
    for (const auto& [name, count] : rewards)
    {
        auto reward = MakeRef<ZevTaskContent::ZevReward>();
        reward->id = Text(name);
        reward->count = count;
        task->rewards.Add(reward);
    }
    return task;
}

// Every test here starts from OpenDaily(Daily(...)), so the sample tasks and their order matter:
// row 0 is unfinished and row 1 is ready to claim.
class CountryDailyTaskWindowTest : public TasksTest
{
protected:
    // The second number of each pair becomes the box's status: 1 can be claimed, 2 sends nothing
    // when clicked, and 0 is what a box carries after its claim. The task and vitality records are
    // new on each call, so a later reply is not the record the window already holds.
    static Ref<ZevInitCountryDailyTask> Daily(int32_t vitality, Rows boxes)
    {
        auto daily = MakeRef<ZevInitCountryDailyTask>();
        daily->myBoxInfo = MakeRef<ZevInitTaskVitalityBox>();
        daily->myBoxInfo->curVitality = vitality;
        daily->myBoxInfo->dailyTaskVitalityBoxes = Boxes<ZevDailyTaskVitalityBox, int32_t>(boxes);
        daily->tasks.Add(DailyTask("cwdaily_move", 3, 5, 0, {{"money_silver", 100}}));
        daily->tasks.Add(DailyTask("cwdaily_fight", 5, 5, 20, {{"money_silver", 100}, {"money_gold", 5}}));
        return daily;
    }

    // The window asks for its record itself while opening, so the reply can only be given once
    // that request is open. The wait is bounded: if no request comes the result is null, which the
    // callers catch with ASSERT_TRUE.
    CountryDailyTaskZevUIManager* OpenDaily(const Ref<ZevInitCountryDailyTask>& reply)
    {
        CountryWarHelper::ShowWindow(Current(), Text("ui_win_CountryDailyTask"), UIManager::Pars::New(), false,
                                     nullptr);
        if (!engine.RunUntil([this] { return server->Open("initCWDailyTask") != nullptr; }, DefaultFrameBound))
            return nullptr;
        server->Reply("initCWDailyTask", reply);
        Settle();
        return Window<CountryDailyTaskZevUIManager>("ui_win_CountryDailyTask");
    }

    // Gives null when there is no such row or it lacks the component, so a test can assert on the
    // result before using it.
    static ZevCountryDailyTaskItem* Row(CountryDailyTaskZevUIManager& w, size_t i)
    {
        const auto rows = w.dailyTaskList->ZevItems();
        return i < rows.size() ? rows[i]->GetComponent<ZevCountryDailyTaskItem>() : nullptr;
    }

    // A missing object counts as not shown, so EXPECT_FALSE on it also passes for an unbound
    // handle.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(CountryDailyTaskWindowTest, RowsShowProgressOrTheClaimButtonAndTheirRewardsAndPower)
{
    auto* w = OpenDaily(Daily(35, {{20, 1}, {50, 2}, {100, 2}}));
    ASSERT_TRUE(w);
    ZevCountryDailyTaskItem* running = Row(*w, 0);
    ZevCountryDailyTaskItem* done = Row(*w, 1);
    ASSERT_TRUE(running && done);
    EXPECT_EQ(running->title->text(), "March");
    EXPECT_EQ(running->desc->text(), "Move war teams 5 times");
    // The inner colour covers just the 3 and ends at the first [-]; the outer one runs on to the
    // end of the text.
    EXPECT_EQ(running->time->text(), "[ffe5d2][ff3917]3[-]/5[-]");
    EXPECT_TRUE(running->time->gameObject().activeSelf());
    EXPECT_FALSE(Shown(running->lingjiangObj));
    // The running task gives 0 power, which must appear as an empty label and not as "power +0".
    EXPECT_EQ(running->activityPower->text(), "");
    EXPECT_FALSE(done->time->gameObject().activeSelf());
    EXPECT_TRUE(Shown(done->lingjiangObj));
    EXPECT_FALSE(Shown(done->gotoObj));
    EXPECT_EQ(done->activityPower->text(), "power +20");
    // Each reward's text is "<title> x<count>" (these sample items have no title): two blanks between the
    // texts, none at the ends.
    EXPECT_EQ(ZevCountryDailyTaskItem::GetRewardDesp(done->ZevValue()->rewards[1]).str(), " x5");
    // The joined text is " x100", two blanks and " x5" with the blank at the front removed, which
    // leaves three blanks in the middle.
    EXPECT_EQ(done->rewardLabel->text(), "x100   x5");

    EXPECT_EQ(w->activityPower->text(), "35");
    // 35 lies halfway between the boxes at 20 and 50, and the bar stands at 0.5, not at 35/100:
    // the fill follows the boxes' places along the bar.
    EXPECT_NEAR(w->progress->fillAmount(), 0.5f, 1e-4f);
    ASSERT_EQ(w->rewards.size(), 3u);
}

TEST_F(CountryDailyTaskWindowTest, BoxClaimsSendOnlyForClaimableBoxesAndARefusalToastsItsStatus)
{
    auto* w = OpenDaily(Daily(35, {{20, 1}, {50, 2}, {100, 2}}));
    ASSERT_TRUE(w);
    // Box 1 has status 2, so the click must end in the window without reaching the server; box 0
    // has status 1 and sends one request.
    w->OnDailyTaskBoxRewardZevClick(w->rewards[1]->myVal);
    EXPECT_EQ(server->Count("getCWDailyBoxReward"), 0);
    w->OnDailyTaskBoxRewardZevClick(w->rewards[0]->myVal);
    ASSERT_EQ(server->Count("getCWDailyBoxReward"), 1);
    auto refused = MakeRef<ZevCountryDailyTaskVitalityRewardResp>();
    refused->status = 3;
    server->Reply("getCWDailyBoxReward", refused);
    StepFrames(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"refused three"});
    // A refusal leaves the status at 1, which is what allows the same box to be clicked again
    // below.
    EXPECT_EQ(w->rewards[0]->myVal->status, 1);

    // Copied before the second claim to prove that a successful reply rebinds the existing box
    // objects instead of creating new ones.
    const std::vector<Handle<ZevVitalityBoxRewardProp>> before = w->rewards;
    w->OnDailyTaskBoxRewardZevClick(w->rewards[0]->myVal);
    auto claimed = MakeRef<ZevCountryDailyTaskVitalityRewardResp>();
    claimed->status = 0;
    claimed->boxInfo = Daily(35, {{20, 0}, {50, 2}, {100, 2}})->myBoxInfo;
    server->Reply("getCWDailyBoxReward", claimed);
    StepFrames(2);
    EXPECT_EQ(w->rewards, before);
    EXPECT_EQ(w->rewards[0]->myVal->status, 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].isPause);
}

TEST_F(CountryDailyTaskWindowTest, ATaskClaimReportsGoldToTheSdkOnlyWhenGoldRose)
{
    engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    auto* w = OpenDaily(Daily(35, {{20, 1}, {50, 2}, {100, 2}}));
    ASSERT_TRUE(w);
    struct Case
    {
        int32_t goldAfter;
        const char* want; // the amount and reason the SDK is told, or null
    };
    // Both rounds receive the same 50 gold item and end at 150 gold, but the first starts at 100
    // and the second at 150. The report must therefore come from the change in the player's gold
    // (150 - 100 = 50), not from the reward list.
    const Case cases[] = {{150, ",50,DailyTask,150,"}, {150, nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.goldAfter);
        // The recorder keeps calls between rounds, so without this the second round would still
        // count the first report.
        BridgeRecorder::Clear();
        Player().gold = c.want ? 100 : 150;
        w->onLingjiangZevClick(Row(*w, 1)->ZevValue());
        auto resp = MakeRef<CountryDailyTaskResp>();
        resp->status = 0;
        resp->items = List<Ref<ZevRewardItem>>::New();
        resp->items.Add(Item("money_gold", 50));
        resp->playerInfo = MakeRef<ZevPlayerInfo>();
        resp->playerInfo->gold = c.goldAfter;
        resp->dailyTaskInfo = Daily(55, {{20, 0}, {50, 1}, {100, 2}});
        server->Reply("getCWDailyTaskReward", resp);
        StepFrames(2);
        const auto calls = BridgeRecorder::CallsOf("give");
        ASSERT_EQ(calls.size(), c.want ? 1u : 0u);
        if (c.want)
        {
            // Commas around each argument make the search match whole values: ",50," cannot be
            // found inside ",150,".
            std::string give = ",";
            for (const Variant& arg : calls[0].args)
                give += arg.ToString() + ",";
            EXPECT_NE(give.find(c.want), std::string::npos) << give;
        }
    }
    EXPECT_EQ(w->activityPower->text(), "55");
    EXPECT_EQ(received.back().items, (std::vector<std::pair<std::string, int32_t>>{{"money_gold", 50}}));
    EXPECT_FALSE(received.back().isPause);
    BridgeRecorder::Clear();
}
} // namespace
} // namespace zev::testing
