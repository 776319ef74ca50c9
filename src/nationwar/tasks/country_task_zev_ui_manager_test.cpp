// The country task window from the shipped template and tables against a scripted server: the bars and chests
// of both rows, the claims and what they redraw, and the activity's countdown on the virtual clock.

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/country_vitality_box_reward_prop.h"
#include "nationwar/tasks/country_task_zev_ui_manager.h"
#include "nationwar/tasks/tasks_testing.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using VitalityRows = std::initializer_list<std::pair<int64_t, int32_t>>;

// The tests share one pattern: Sample builds the record, OpenTask opens the window on it, and the
// checks read the window's own labels, bars and chests. Claims go out by calling the window's
// click handlers directly, and the scripted server answers only when a test calls Reply.
class CountryTaskWindowTest : public TasksTest
{
protected:
    // The task record is the single parameter the window gets. Open settles the window before it
    // looks it up, so a test can read the drawn state at once, after checking the pointer.
    CountryTaskZevUIManager* OpenTask(const Ref<ZevInitCountryTaskVitalityBox>& info)
    {
        auto pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(info));
        return Open<CountryTaskZevUIManager>("ui_win_CountryTask", pars);
    }

    // Statuses run 0 taken, 1 claimable, 2 not reached, so the country row holds one chest of each
    // kind. The country's 250 lies halfway between the thresholds 200 and 300. The personal value
    // 3 lies below the first threshold 5 although that chest has status 1, which gives the
    // personal bar a negative step from its first chest.
    static Ref<ZevInitCountryTaskVitalityBox> Sample(int64_t leaveTime = 3'600'000)
    {
        return Task(leaveTime, 250, Boxes<ZevTaskVitalityBox, int64_t>(VitalityRows{{100, 0}, {200, 1}, {300, 2}}), 3,
                    Boxes<ZevTaskVitalityBox, int64_t>(VitalityRows{{5, 1}, {10, 2}}));
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // No fraction of a bar is -1, so a missing sprite fails the comparison instead of being
    // dereferenced.
    static float Fill(const Handle<ui::Sprite>& bar) { return bar ? bar->fillAmount() : -1.0f; }

    // An accepted claim of the second country chest. The record comes from a new Sample, not from
    // the one the window was opened with, so a changed time or status in the window must have come
    // from this reply.
    Ref<ZevCountryTaskRewardResp> Claimed(int64_t leaveTime)
    {
        auto resp = MakeRef<ZevCountryTaskRewardResp>();
        resp->status = 0;
        resp->countryTaskInfo = Sample(leaveTime)->countryTaskVitalityBox;
        // The chest with the threshold 200 goes from claimable (1) to taken (0).
        resp->countryTaskInfo->countryTaskVitalityBoxes[1]->status = 0;
        return resp;
    }

    /// Steps until the countdown's label changes (a pass takes a second), and answers the new text.
    std::string NextLabel(CountryTaskZevUIManager& w)
    {
        // The old text is kept by value, as the label changes during the wait. If the text stays
        // the same until the limit, the old text is returned again: this is how "00:00:00" gets in
        // twice in the countdown test.
        const std::string before = TextOf(w.leaveTime);
        (void)engine.RunUntil([&] { return TextOf(w.leaveTime) != before; }, 45);
        return TextOf(w.leaveTime);
    }
};

TEST_F(CountryTaskWindowTest, DrawsTheTaskTextsBarsAndOneChestPerBoxAlongTheBar)
{
    auto* w = OpenTask(Sample());
    ASSERT_TRUE(w);
    EXPECT_EQ(TextOf(w->title), "Country campaign");
    EXPECT_EQ(TextOf(w->desc), "Lead Wei to victory on the war map");
    EXPECT_EQ(TextOf(w->activityPower), "Country kills 250");
    EXPECT_EQ(TextOf(w->totalactivity), "Target 300");
    EXPECT_EQ(TextOf(w->singleActivityPower), "kills 3");
    // The last chest with a status other than 2 is the second, at 2/3. Half of the step to the
    // next is done: 2/3 + 1/3 * (250 - 200) / (300 - 200) = 0.8333.
    EXPECT_NEAR(Fill(w->progress), 0.8333f, 1e-3f);
    // The first chest counts as reached by its status, so the fill is 0.5 + 0.5 * (3 - 5) / (10 -
    // 5) = 0.3, the same number as 3/5 of the first half.
    EXPECT_NEAR(Fill(w->singleProgress), 3.0f / 5.0f * 0.5f, 1e-3f);
    // The sizes are asserted, not just expected, because the loop below indexes the chests.
    ASSERT_EQ(w->rewards.size(), 3u);
    ASSERT_EQ(w->singleRewards.size(), 2u);
    const float width = static_cast<float>(w->progress->width());
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // Positions count from the bar's centre: the three chests stand at -1/6, 1/6 and 1/2 of
        // the width, the last one on the right end.
        EXPECT_FLOAT_EQ(w->rewards[i]->transform().localPosition().x,
                        (static_cast<float>(i + 1) / 3.0f - 0.5f) * width);
    }
}

TEST_F(CountryTaskWindowTest, ChestsShowTheirPictureByPositionAndStatusAndGlowOnlyWhileClaimable)
{
    auto* w = OpenTask(Sample());
    ASSERT_TRUE(w);
    struct Case
    {
        size_t index;
        int32_t status;
        const char* sprite;
        bool glow;
    };
    // Positions 0 and 1 share the copper picture and differ by status only; position 2 moves on to
    // silver.
    const Case cases[] = {{0, 0, "ui_box_copper_open", false},
                          {1, 1, "ui_box_copper_shine", true},
                          {2, 2, "ui_box_silver_closed", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        CountryVitalityBoxRewardProp* box = w->rewards[c.index].Get();
        ASSERT_TRUE(box);
        UI3DFX* fx = box->fx.Get();
        ASSERT_TRUE(fx);
        // The effect is put by hand into a ready state that has not played. Without the reset of
        // isPlayed, a play left from the binding at opening would pass for one made by the binding
        // below.
        fx->isInitialized = true;
        fx->bInCache = false;
        fx->isPlayed = false;
        // Binds the same record and action again, so that the status alone decides whether the
        // effect plays.
        box->ZevBindValue(static_cast<int32_t>(c.index), box->myVal, box->clickAction);
        EXPECT_EQ(fx->isPlayed, c.glow);
        EXPECT_EQ(box->count->text(), std::to_string(box->myVal->vitality));
        EXPECT_EQ(box->icon->spriteName, c.sprite); // row = the chest's position in table "boxreward"
    }
}

TEST_F(CountryTaskWindowTest, AChestShowsItsFirstTwoNamedRewardsAndItsDetailWhilePressed)
{
    auto* w = OpenTask(Sample());
    ASSERT_TRUE(w);
    CountryVitalityBoxRewardProp* box = w->rewards[0].Get();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->items.size(), 4u);
    auto record = MakeRef<ZevTaskVitalityBox>();
    record->status = 2;
    record->vitality = 100;
    // The empty name comes first to show that an unnamed reward hides its own cell and does not
    // let the next reward move up into it.
    for (const char* name : {"", "item_gem", "item_stone"})
        record->items.Add(Item(name, 1));
    box->ZevBindValue(0, record, nullptr);
    EXPECT_FALSE(box->items[0]->activeSelf()) << "an unnamed first reward";
    EXPECT_TRUE(box->items[1]->activeSelf());
    EXPECT_FALSE(box->items[2]->activeSelf()) << "the template's state: binding shows two cells only";

    ui::Panel* detail = box->detailPanel.Get();
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->gameObject().activeSelf());
    // Read before the press, since the press itself raises the chest and would change the answer.
    const int32_t above = controller->CalcDepthOffset() + 1; // over everything shown before the press
    box->OnPress(true);
    EXPECT_TRUE(detail->gameObject().activeSelf());
    const int32_t depth = box->depth;
    EXPECT_EQ(depth, above);
    EXPECT_EQ(detail->depth, depth);
    box->OnPress(false);
    EXPECT_FALSE(detail->gameObject().activeSelf());
    // A second press must keep the first depth; a new computation would count the chest's own
    // raised depth and climb with each press.
    box->OnPress(true);
    EXPECT_EQ(box->depth, depth) << "computed on the first press only";
}

TEST_F(CountryTaskWindowTest, OnlyAClaimableChestSendsAndAClaimRedrawsTheSameChestsWithOneCountdown)
{
    auto guanYu = MakeRef<WuJiangBase>();
    guanYu->name = Text("wujiang_guanyu");
    guanYu->isWuJiang = true;
    // The general has to be known before the claim: his name is expected among the names handed to
    // the reward view below.
    testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{guanYu});
    auto* w = OpenTask(Sample());
    ASSERT_TRUE(w);
    // A copy of the handles, compared after the claim to show that the chests were bound again and
    // not built anew.
    const std::vector<Handle<CountryVitalityBoxRewardProp>> before = w->rewards;
    // Chest 0 is already taken and chest 2 is not reached, so neither may send a request.
    for (size_t i : {0u, 2u})
        w->OnCountryTaskBoxRewardZevClick(w->rewards[i]->myVal);
    EXPECT_EQ(server->Count("getCountryTaskReward"), 0);

    w->OnCountryTaskBoxRewardZevClick(w->rewards[1]->myVal);
    ASSERT_EQ(server->Count("getCountryTaskReward"), 1);
    server->Reply("getCountryTaskReward", Claimed(10'000));
    StepFrames(2);
    EXPECT_EQ(w->rewards, before);
    EXPECT_EQ(w->boxInfo->countryTaskVitalityBox->leaveTime, 10'000);
    EXPECT_EQ(w->rewards[1]->myVal->status, 0);
    ASSERT_EQ(received.size(), 1u);
    // The two gems are the reward that Boxes puts into the claimed chest.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_gem", 2}}));
    EXPECT_EQ(received[0].names, std::vector<std::string>{"wujiang_guanyu"});
    EXPECT_TRUE(received[0].isPause);
    // The countdown restarted from the reply's time: one routine writes the label, from 10 s down.
    EXPECT_EQ(TextOf(w->leaveTime), "00:00:10");
    // The window opened with an hour left. If that first countdown still ran, its texts near one
    // hour would turn up between these.
    EXPECT_EQ(NextLabel(*w), "00:00:09");
    EXPECT_EQ(NextLabel(*w), "00:00:08");
}

TEST_F(CountryTaskWindowTest, ARefusedClaimChangesNothingAndAnEndedActivityOnlyToasts)
{
    auto* w = OpenTask(Sample());
    ASSERT_TRUE(w);
    w->OnSingleTaskBoxRewardZevClick(w->singleRewards[0]->myVal);
    ASSERT_EQ(server->Count("getCountryTaskPersonalReward"), 1);
    auto refused = MakeRef<ZevSingleTaskRewardResp>();
    refused->status = 4;
    // The refusal brings a record with no values set, so a window that took it over would lose the
    // personal value 3 checked below.
    refused->singleTaskInfo = MakeRef<ZevSingleTaskVitalityBox>();
    server->Reply("getCountryTaskPersonalReward", refused);
    StepFrames(2);
    EXPECT_EQ(w->boxInfo->singleTaskVitalityBox->singleVitality, 3);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(CountryTaskWindowTest, AnActivityOverAtOpeningShowsItAndClaimsOnlyToast)
{
    auto* over = OpenTask(Sample(0));
    ASSERT_TRUE(over);
    EXPECT_EQ(TextOf(over->leaveTime), "over");
    // This chest has the claimable status 1, so only the ended time can hold the request back.
    over->OnCountryTaskBoxRewardZevClick(over->rewards[1]->myVal);
    EXPECT_EQ(server->Count("getCountryTaskReward"), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"over"});
}

TEST_F(CountryTaskWindowTest, CountdownCountsWholeSecondsDownThenShowsTheActivityOver)
{
    auto* w = OpenTask(Sample(5'500));
    ASSERT_TRUE(w);
    std::vector<std::string> shown{TextOf(w->leaveTime)};
    // The bound of ten texts ends the loop even if the label never reaches "over".
    while (shown.back() != "over" && shown.size() < 10)
        shown.push_back(NextLabel(*w));
    // The pass that takes the 500 ms left below zero shows zero too, a second before the activity ends.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:05", "00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00",
                                               "00:00:00", "over"}));
    // More frames after the end must not bring the countdown back.
    StepFrames(60);
    EXPECT_EQ(TextOf(w->leaveTime), "over");
    // 90'061 seconds are 25 hours, 1 minute and 1 second: hours run past 24 and are not turned
    // into days.
    EXPECT_EQ(CountryTaskZevUIManager::LeaveTimeText(90'061'000), "25:01:01");
}

TEST_F(CountryTaskWindowTest, AMissingTaskRowLeavesTheCountryRowEmptyButDrawsThePersonalRow)
{
    auto info = Sample();
    // The id has no row in the table, while the record still carries its three country boxes.
    info->countryTaskVitalityBox->taskID = Text("no_such_task");
    auto* w = OpenTask(info);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->rewards.empty());
    EXPECT_EQ(TextOf(w->title), "");
    EXPECT_EQ(w->singleRewards.size(), 2u);
    EXPECT_EQ(TextOf(w->singleActivityPower), "kills 3");
}
} // namespace
} // namespace zev::testing
