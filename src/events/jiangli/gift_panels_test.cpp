/*
 * Drives the reward centre's gift tabs against a test server and checks what the player and the
 * statistics bridge get to see. A typical test puts a state into the pay cache, opens the tab with
 * TabPanel, calls a click handler and answers the request it sent. It then compares labels, row
 * order, toasts, the "give" reports and the received-items popups. The state has to be cached
 * before the tab opens, because the panel binds it on load. Several tests keep their reference to
 * the cached state and change it in place, so the panel sees the change at its next load or bind.
 */
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/countdown_text.h"
#include "events/jiangli/caishen_zev_ui_manager.h"
#include "events/jiangli/draw_steps.h"
#include "events/jiangli/giftcode_zev_ui_manager.h"
#include "events/jiangli/jiangli_testing.h"
#include "events/jiangli/levelgift_zev_ui_manager.h"
#include "events/jiangli/logingift_zev_ui_manager.h"
#include "events/jiangli/lookforgift_zev_ui_manager.h"
#include "events/jiangli/paydaygift_zev_ui_manager.h"
#include "events/jiangli/paygift_zev_ui_manager.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "events/rows/zev_level_gift_list.h"
#include "events/rows/zev_login_gift_list.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
std::string GiftPanelsTextOf(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

// Builds a gift whose progress is complete (1 of 1), with a single gold reward; tests vary the
// status, where the row order puts 1 first, then 0, then 2.
Ref<ZevHuoDongGift> Gift(int32_t id, int32_t status, int32_t gold = 10)
{
    auto gift = MakeRef<ZevHuoDongGift>();
    gift->id = id;
    gift->ReceivedStatus = status;
    gift->count = 1;
    gift->needCount = 1;
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_gold");
    item->count = gold;
    gift->rewarItemList.Add(item);
    return gift;
}

// Works for the reply types that share these field names. Both times are milliseconds counted from
// now: a startTime above 0 is still to come. Note that timesup is true while the activity runs,
// hence the parameter's name.
template <class S> Ref<S> Timed(int32_t activity, int64_t startMs, int64_t endMs, bool running)
{
    auto state = MakeRef<S>();
    state->activityID = activity;
    state->startTime = startMs;
    state->endTime = endMs;
    state->timesup = running;
    state->startTimeString = Text("6.1");
    state->endTimeString = Text("6.7");
    return state;
}

/// A host for the countdown routine alone.
class CountdownHost final : public Behaviour
{
};
} // namespace

class GiftPanelsTest : public JiangLiTest
{
protected:
    // Opens the centre, chooses the tab and takes the panel from the object the centre cached for
    // it. The id and the cache member must belong to the same tab, such as 3 with levelGiftObj.
    // The result is null when the centre did not open, so tests assert on it before use.
    template <class T> T* TabPanel(int32_t id, Handle<GameObject> jiangliZevUIManager::*cache)
    {
        centre = OpenCentre();
        if (!centre)
            return nullptr;
        Choose(*centre, id);
        return PanelOf<T>(centre->*cache);
    }

    // Needs rows with an id; the level and login tests collect level and day in loops of their
    // own.
    template <class T> std::vector<int32_t> Ids(const T& list)
    {
        std::vector<int32_t> ids;
        for (const auto& gift : list.dataValues)
            ids.push_back(gift->id);
        return ids;
    }

    // Set by TabPanel and null before it; kept so that a test can switch tabs again afterwards.
    jiangliZevUIManager* centre = nullptr;
};

TEST_F(GiftPanelsTest, TheCountdownSplitsDaysAndAClockOfTwoDigitParts)
{
    struct Case
    {
        int64_t ms;
        int64_t days;
        const char* clock;
    };
    // The first case is 26 hours, 3 minutes and 4 seconds, so one day goes to days and 02:03:04
    // stays on the clock. Half a second is cut down to zero, not rounded up, and a negative time
    // counts as zero. In the last case 100 hours become 4 days and 4 hours, so the hours on the
    // clock stay below 24.
    for (const Case& c :
         {Case{((24 + 2) * 3600 + 3 * 60 + 4) * 1000LL, 1, "02:03:04"}, Case{40'000, 0, "00:00:40"},
          Case{500, 0, "00:00:00"}, Case{-3000, 0, "00:00:00"}, Case{100LL * 3600 * 1000, 4, "04:00:00"}})
    {
        SCOPED_TRACE(c.ms);
        const events::CountdownParts parts = events::SplitMs(c.ms);
        EXPECT_EQ(parts.days, c.days);
        EXPECT_EQ(events::ClockText(parts), c.clock);
    }
}

TEST_F(GiftPanelsTest, ACountdownWhoseClockStandsStillEndsSoItsOwnerRereads)
{
    auto& host = engine.CreateObject("host").AddComponent<CountdownHost>();
    int64_t remaining = 5000;
    std::vector<int64_t> shown;
    std::vector<bool> finished;
    events::Countdown countdown;
    // Reads the local variable by reference, so the test moves the clock by changing it between
    // frames.
    countdown.remaining = [&] { return remaining; };
    countdown.show = [&](events::CountdownParts parts) { shown.push_back(parts.seconds); };
    countdown.finished = [&](bool ended) { finished.push_back(ended); };
    // The countdown is passed as a named object and not moved, because the second half of the test
    // starts it again.
    host.StartRoutine(events::RunCountdown(Handle<Behaviour>(host), countdown));
    EXPECT_EQ(shown, (std::vector<int64_t>{5})); // the first pass shows at once
    for (int second = 0; second < 2; ++second)
    {
        remaining -= 1000; // the facade's clock moves each whole second
        // Thirty frames make up one second here, which is one pass of the countdown: 5000 ms
        // becomes 4000, then 3000.
        StepFrames(30);
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{5, 4, 3}));
    EXPECT_TRUE(finished.empty());
    StepFrames(30); // this second the clock did not move
    // The pass reads 3000 ms again, so the routine stops and reports false: it gave up while time
    // was left. Nothing new is shown for that pass, which the unchanged count of 3 confirms.
    EXPECT_EQ(finished, (std::vector<bool>{false}));
    EXPECT_EQ(shown.size(), 3u);

    remaining = 1000;
    shown.clear();
    finished.clear();
    host.StartRoutine(events::RunCountdown(Handle<Behaviour>(host), countdown));
    // Set after the start, because the first pass runs at once and must still find 1000 ms. The
    // next pass then reads 0 and finishes with true, the sign that the time really ran out.
    remaining = 0;
    StepFrames(30);
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

TEST_F(GiftPanelsTest, LevelGiftsListUnclaimedByLevelAndAClaimReportsItsGoldAndMovesTheRow)
{
    auto gifts = MakeRef<ZevLevelGiftResp>();
    for (const auto& [level, received] : {std::pair{10, false}, std::pair{20, true}, std::pair{30, false}})
    {
        auto gift = MakeRef<ZevLevelGiftItem>();
        gift->level = level;
        gift->received = received;
        gift->rewardItems.Add(Reward("money_gold", 80));
        gifts->items.Add(gift);
    }
    facade->State().payCache->ZevUpdateLevelGiftResp(gifts);
    // The balance before the claim; the reply raises it to 180, and the report is checked against
    // that step.
    Player().gold = 100;
    auto* panel = TabPanel<levelgiftZevUIManager>(3, &jiangliZevUIManager::levelGiftObj);
    ASSERT_TRUE(panel);
    ZevLevelGiftList* list = panel->levelGiftList.Get();
    ASSERT_TRUE(list);
    std::vector<int32_t> levels;
    for (const auto& gift : list->dataValues)
        levels.push_back(gift->level);
    // Levels 10 and 30 are unclaimed and come first in level order; the claimed 20 follows
    // although it is lower than 30.
    EXPECT_EQ(levels, (std::vector<int32_t>{10, 30, 20}));
    const auto rowsBefore = list->ZevItems();

    Choose(*centre, 1);
    Choose(*centre, 3); // chosen again: the same rows, nothing rebuilt
    EXPECT_EQ(list->ZevItems(), rowsBefore);

    // Index 1 is level 30 in the order just checked. The reference is held separately because the
    // rows are sorted anew after the claim.
    const Ref<ZevLevelGiftItem> thirty = list->dataValues[1];
    panel->OnGetBtnZevClick(thirty);
    const auto* req = Request<ZevRewardLevelGiftReq>("RewardLevelGift");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->Level, 30);
    auto reply = MakeRef<ZevRewardLevelGiftResp>();
    reply->success = true;
    reply->item = MakeRef<ZevLevelGiftItem>();
    reply->item->level = 30;
    // The claimed flag in the reply is what moves the row; the test does not touch the list
    // itself.
    reply->item->received = true;
    reply->playerInfo = PlayerWith(180);
    Answer("RewardLevelGift", reply);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    // Argument 5 is the gold gained, 180 - 100 = 80; argument 6 names the reason with the level,
    // and argument 7 is the balance after the claim.
    EXPECT_EQ(gives[0].args[5].AsInt(), 80);
    EXPECT_EQ(gives[0].args[6].AsString(), "LevelGift_30");
    EXPECT_EQ(gives[0].args[7].AsInt(), 180);
    levels.clear();
    for (const auto& gift : list->dataValues)
        levels.push_back(gift->level);
    // Level 10 is now the sole unclaimed row; 20 and 30 are both claimed and follow by level.
    EXPECT_EQ(levels, (std::vector<int32_t>{10, 20, 30}));
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(panel->viewObj);
    EXPECT_EQ(panel->viewObj->transform().localPosition(), (Vector3{-113, 33, 0}));
}

TEST_F(GiftPanelsTest, LoginGiftsListClaimableThenOpenThenClaimedByDayWithAnUnknownStatusLast)
{
    auto gifts = MakeRef<ZevLoginGiftResp>();
    // The days are paired with statuses so that neither day order nor plain status order gives the
    // expected list: 1 can be claimed, 0 is open, 2 is claimed and 7 is unknown.
    for (const auto& [day, status] :
         {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}, std::pair{4, 1}, std::pair{5, 7}})
    {
        auto gift = MakeRef<ZevLoginGiftItem>();
        gift->day = day;
        gift->status = status;
        gifts->items.Add(gift);
    }
    facade->State().payCache->ZevUpdateLoginGiftResp(gifts);
    auto* panel = TabPanel<logingiftZevUIManager>(2, &jiangliZevUIManager::loginGiftObj);
    ASSERT_TRUE(panel && panel->LoginGiftList);
    std::vector<int32_t> days;
    for (const auto& gift : panel->LoginGiftList->dataValues)
        days.push_back(gift->day);
    // Status 1 gives days 2 and 4, status 0 day 3, status 2 day 1, and the unknown 7 puts day 5
    // last. Days with the same status stay in ascending order.
    EXPECT_EQ(days, (std::vector<int32_t>{2, 4, 3, 1, 5}));
    panel->OnGetBtnZevClick(panel->LoginGiftList->dataValues[0]);
    const auto* req = Request<ZevRewardLoginGiftReq>("RewardLoginGift");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->day, 2);
}

TEST_F(GiftPanelsTest, AGiftCodeIsSentTrimmedABlankOneNeverAndARefusalToastsItsStatus)
{
    auto* panel = TabPanel<giftcodeZevUIManager>(7, &jiangliZevUIManager::giftCodeObj);
    ASSERT_TRUE(panel && panel->input);
    // Three spaces are not an empty string, so this covers the trimming as well as the empty
    // check.
    panel->input->SetValue("   ");
    panel->OnGiftCodeBtnZevClick(Variant());
    // Toasts are read after a few frames; a handler's toast may not have been recorded when it
    // returns.
    StepFrames(2);
    EXPECT_EQ(toasts, (std::vector<std::string>{"giftcodenull"}));
    EXPECT_EQ(server->Count("RewardGiftCode"), 0);

    panel->input->SetValue("  SPRING200 ");
    panel->OnGiftCodeBtnZevClick(Variant());
    const auto* req = Request<ZevGiftCodeReq>("RewardGiftCode");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->code, "SPRING200");
    auto refused = MakeRef<ZevGiftCodeResp>();
    // Any status but 0 is a refusal, and the number becomes part of the toast: 2 gives
    // "giftcode_2".
    refused->status = 2;
    refused->playerInfo = PlayerWith(777);
    Answer("RewardGiftCode", refused);
    EXPECT_EQ(toasts.back(), "giftcode_2");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Player().gold, 777); // the facade took the reply's player all the same

    // Set again before the click, because the panel notes the balance when the button is pressed.
    // The 777 taken from the refused reply would otherwise be the starting point, and 600 would
    // look like a loss.
    Player().gold = 500;
    // The input still holds the padded code from the refused try, so it is sent again without
    // typing.
    panel->OnGiftCodeBtnZevClick(Variant());
    auto redeemed = MakeRef<ZevGiftCodeResp>();
    redeemed->status = 0;
    redeemed->items.Add(Reward("money_gold", 100));
    redeemed->playerInfo = PlayerWith(600);
    Answer("RewardGiftCode", redeemed);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    // The reason carries the trimmed code, not the text in the input.
    EXPECT_EQ(gives[0].args[6].AsString(), "GiftCode_SPRING200");
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(panel->viewObj);
    EXPECT_EQ(panel->viewObj->transform().localPosition(), (Vector3{-113, 33, 0}));
    EXPECT_EQ(panel->input->value(), "  SPRING200 "); // a redemption keeps the text; the next load empties it
    panel->ZevLoadValue();
    EXPECT_EQ(panel->input->value(), "");
}

TEST_F(GiftPanelsTest, SeekGiftRowsSortByStatusThenIdAndTheTimeAreasFollowTheActivity)
{
    // Not to be read as a date: 0 says the start has passed, and the end lies one day and 02:03:04
    // ahead, which is what the two time labels must show.
    auto state = Timed<ZevLookForGiftResp>(4, 0, ((24 + 2) * 3600 + 3 * 60 + 4) * 1000LL, true);
    for (const auto& [status, id] : {std::pair{2, 1}, std::pair{0, 3}, std::pair{1, 5}, std::pair{1, 2}})
        state->huoDongGifts.Add(Gift(id, status));
    facade->State().payCache->ZevUpdateLookForGiftResp(state);
    auto* panel = TabPanel<lookforgiftZevUIManager>(8, &jiangliZevUIManager::lookForGiftObj);
    ASSERT_TRUE(panel && panel->huoDongGiftList);
    // Status 1 comes first with ids 2 and 5, then status 0 with id 3, then status 2 with id 1. The
    // ids decide only between rows of equal status.
    EXPECT_EQ(Ids(*panel->huoDongGiftList), (std::vector<int32_t>{2, 5, 3, 1}));
    // Remembered so that the second load can be checked for sending no further refresh.
    const int refreshes = server->Count("LoadLookForGift");
    EXPECT_GE(refreshes, 1); // running: refreshed on load
    EXPECT_EQ(GiftPanelsTextOf(panel->leaveDayLabel), "1");
    EXPECT_EQ(GiftPanelsTextOf(panel->leaveTimeLabel), "02:03:04");
    EXPECT_TRUE(Shown(panel->timeObj.Get()));
    EXPECT_FALSE(Shown(panel->endObj.Get()));

    // Not started: the ended area, and a claim only toasts.
    state->startTime = 60'000;
    // Changes the object that is already cached, so the load below picks it up without another
    // cache update.
    state->timesup = false;
    panel->ZevLoadValue();
    EXPECT_FALSE(Shown(panel->timeObj.Get()));
    EXPECT_TRUE(Shown(panel->endObj.Get()));
    EXPECT_EQ(server->Count("LoadLookForGift"), refreshes); // not running: no refresh
    // The row is the claimed one, yet the toast is about the time: the activity check comes first
    // and no claim goes out.
    panel->OnGetBtnZevClick(state->huoDongGifts[0]);
    StepFrames(2);
    EXPECT_EQ(toasts.back(), "huodongjieshu");
    EXPECT_EQ(server->Count("GetLookForGift"), 0);
}

TEST_F(GiftPanelsTest, ARunningActivityWhoseTimeIsUpShowsTheEndedAreaAfterTheFirstPass)
{
    // The flag says running while no time is left, so the countdown, not the flag, has to switch
    // the areas.
    auto state = Timed<ZevPayGiftResp>(7, 0, 0, true);
    state->huoDongGifts.Add(Gift(3, 1));
    facade->State().payCache->ZevUpdatePayGiftResp(state);
    auto* panel = TabPanel<paygiftZevUIManager>(5, &jiangliZevUIManager::payGiftObj);
    ASSERT_TRUE(panel);
    // Gives the countdown's end a chance to take effect before the areas are checked.
    StepFrames(2);
    EXPECT_FALSE(Shown(panel->timeObj.Get()));
    EXPECT_TRUE(Shown(panel->endObj.Get()));
}

TEST_F(GiftPanelsTest, ARechargeGiftClaimReportsTheActivityAndGiftInItsReason)
{
    auto state = Timed<ZevPayGiftResp>(7, 0, 3'600'000, true);
    state->huoDongGifts.Add(Gift(3, 1, 50));
    facade->State().payCache->ZevUpdatePayGiftResp(state);
    // With 950 in the reply the report must carry 950 - 900 = 50, the same as the gift's reward.
    Player().gold = 900;
    auto* panel = TabPanel<paygiftZevUIManager>(5, &jiangliZevUIManager::payGiftObj);
    ASSERT_TRUE(panel);
    panel->OnGetBtnZevClick(state->huoDongGifts[0]);
    const auto* req = Request<ZevGetHuoDongGiftReq>("GetPayGift");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->activityID, 7);
    EXPECT_EQ(req->giftID, 3);
    auto reply = MakeRef<ZevGetHuoDongGiftResp>();
    reply->success = true;
    reply->gift = Gift(3, 2, 50);
    reply->playerInfo = PlayerWith(950);
    Answer("GetPayGift", reply);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    EXPECT_EQ(gives[0].args[5].AsInt(), 50);
    // The reason joins the activity id 7 and the gift id 3, the two numbers the request carried.
    EXPECT_EQ(gives[0].args[6].AsString(), "PayGift_7_3");
    EXPECT_EQ(gives[0].args[7].AsInt(), 950);
    // Read through the cached state, which shows that the claimed gift from the reply reached the
    // cache and not just the panel.
    EXPECT_EQ(state->huoDongGifts[0]->ReceivedStatus, 2);
    ASSERT_EQ(received.size(), 1u);
}

TEST_F(GiftPanelsTest, TheSeekButtonToastsTheLevelBeforeTheStage)
{
    facade->State().payCache->ZevUpdateLookForGiftResp(Timed<ZevLookForGiftResp>(4, 0, 60'000, false));
    // Level 40 and stage 99 are required. The player at level 30 and stage 5 misses both, so the
    // first toast proves which check comes first; at level 50 only the stage is still missing.
    Rules().lookForLevel = 40;
    Rules().lookForLevelId = 99;
    auto* panel = TabPanel<lookforgiftZevUIManager>(8, &jiangliZevUIManager::lookForGiftObj);
    ASSERT_TRUE(panel);
    SetPlayer(30, 5);
    // Drops whatever opening the tab may have toasted, so that the count of 2 belongs to the two
    // clicks.
    toasts.clear();
    panel->OnLookForBtnZevClick(Variant());
    SetPlayer(50, 5);
    panel->OnLookForBtnZevClick(Variant());
    StepFrames(2);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], "lookForClick");
    EXPECT_EQ(toasts[1], "lookForClickLevelId");
}

TEST_F(GiftPanelsTest, ThePayDayTotalShowsOneCellPerRewardAndNothingWithoutATotal)
{
    auto state = Timed<ZevPayDayGiftResp>(9, 0, 60'000, true);
    facade->State().payCache->ZevUpdatePayDayGiftResp(state);
    auto* panel = TabPanel<paydaygiftZevUIManager>(9, &jiangliZevUIManager::payDayGiftObj);
    ASSERT_TRUE(panel);
    EXPECT_EQ(GiftPanelsTextOf(panel->timeLabel), "6.1--6.7");
    // Runs from no total gift over one reward to two on the same panel, so the later rounds also
    // prove that cells hidden before are shown again.
    for (std::size_t rewards : {std::size_t{0}, std::size_t{1}, std::size_t{2}})
    {
        SCOPED_TRACE(rewards);
        if (rewards == 0)
            state->totalGift = nullptr;
        else
        {
            state->totalGift = Gift(100, 1);
            // Gift() already put one reward in; a fresh list makes the number of entries equal to
            // the loop's count.
            state->totalGift->rewarItemList = List<Ref<ZevRewardItem>>::New();
            for (std::size_t i = 0; i < rewards; ++i)
                state->totalGift->rewarItemList.Add(Reward("money_gold", 10));
        }
        panel->ZevBindTotalGift();
        // The description depends on there being a total gift at all, while the two cells below
        // depend on the number of its rewards.
        EXPECT_EQ(GiftPanelsTextOf(panel->totalDesp).empty(), rewards == 0);
        EXPECT_EQ(Shown(panel->vipRewards[0].Get()), rewards >= 1);
        EXPECT_EQ(Shown(panel->vipRewards[1].Get()), rewards >= 2);
        const auto* sprite = panel->totalRewardBtn->GetComponentInChildren<ui::Sprite>(true);
        ASSERT_TRUE(sprite);
        // Without a total the sprite name must be cleared, not left as it was.
        EXPECT_EQ(sprite->spriteName, rewards == 0 ? "" : "ui_com_lingjiang1");
    }
}

TEST_F(GiftPanelsTest, TheGodOfWealthShowsTheFirstRecordsAndChecksBeforeADraw)
{
    auto state = MakeRef<ZevCaiShenResp>();
    state->timesup = true;
    // That is 51 hours, split into 2 whole days for the day label and 03:00:00 for the clock.
    state->endTime = (2 * 24 + 3) * 3600 * 1000LL;
    state->needGold = 100;
    state->rewardItemList = MakeRef<ZevCaiShenRewardItemList>();
    // Seven records for five labels: the extra two must be left out without failing.
    for (int i = 0; i < 7; ++i)
    {
        auto record = MakeRef<ZevCaiShenRewardItem>();
        record->playerName = Text("p" + std::to_string(i));
        state->rewardItemList->items.Add(record);
    }
    facade->State().payCache->ZevUpdateCaiShenResp(state);
    auto* panel = TabPanel<caishenZevUIManager>(10, &jiangliZevUIManager::caiShenObj);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->rewardLabels.size(), 5u);
    for (const auto& label : panel->rewardLabels)
        EXPECT_FALSE(GiftPanelsTextOf(label).empty());
    EXPECT_EQ(GiftPanelsTextOf(panel->leaveDayLabel), "2");
    // The localized "day" text reads as its own key here, and it stands directly before the clock.
    EXPECT_EQ(GiftPanelsTextOf(panel->leaveTimeLabel), "day03:00:00");

    // Now fewer records than labels: labels 3 and 4 still hold text from the first bind and must
    // be emptied. The new records have no values set, yet their text is not empty, because the
    // localized frame remains.
    state->rewardItemList->items = List<Ref<ZevCaiShenRewardItem>>::New();
    for (int i = 0; i < 3; ++i)
        state->rewardItemList->items.Add(MakeRef<ZevCaiShenRewardItem>());
    panel->ZevBindValue();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(GiftPanelsTextOf(panel->rewardLabels[i]).empty(), i >= 3) << i;

    // The checks in their order: the time first, then every draw taken, then the VIP level.
    struct Case
    {
        int64_t start;
        int64_t end;
        bool all;
        int32_t vip;
        const char* toast;
        bool alert;
    };
    // Each case takes away the reason for the previous refusal. The first would fail on time,
    // draws and VIP level alike but toasts just the time; the second fails on draws, the third
    // raises the VIP alert without a toast, and the last, with VIP level 0, passes.
    for (const Case& c :
         {Case{1, 100, true, 9, "huodongjieshu", false}, Case{0, 100, true, 9, "caishenallreceived", false},
          Case{0, 100, false, 9, nullptr, true}, Case{0, 100, false, 0, nullptr, false}})
    {
        // Both records are emptied per case, so a message from the case before cannot satisfy this
        // one.
        toasts.clear();
        alerts.clear();
        const bool passed = jiangli::CheckDraw({c.start, c.end, c.all, c.vip});
        StepFrames(1);
        EXPECT_EQ(passed, !c.toast && !c.alert);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(alerts.size(), c.alert ? 1u : 0u);
    }
}

TEST_F(GiftPanelsTest, ADrawThatWinsLessThanItCostsReportsNothingAndShowsTheWonGold)
{
    auto state = MakeRef<ZevCaiShenResp>();
    state->timesup = true;
    state->endTime = 3'600'000;
    state->needGold = 100;
    facade->State().payCache->ZevUpdateCaiShenResp(state);
    Player().gold = 500;
    auto* panel = TabPanel<caishenZevUIManager>(10, &jiangliZevUIManager::caiShenObj);
    ASSERT_TRUE(panel);
    // The load's refresh and the sync routine's first one go first.
    for (int i = 0; i < 3 && server->Open("RefreshCaiShen"); ++i)
        Answer("RefreshCaiShen", state);
    // A tree that can play delays nothing visible to this call, so the request is looked for after
    // the frames below.
    panel->OnGetBtnZevClick(Variant());
    StepFrames(2);
    ASSERT_TRUE(server->Open("RewardCaiShen"));
    auto reply = MakeRef<ZevRewardCaiShenResp>();
    reply->success = true;
    reply->resp = state;
    reply->rewardGold = 40;
    // From 500, the draw costs 100 and wins 40, which leaves 440. The balance drops by 60, so
    // there is no gain to report.
    reply->playerInfo = PlayerWith(440);
    Answer("RewardCaiShen", reply);
    EXPECT_TRUE(BridgeRecorder::CallsOf("give").empty());
    ASSERT_EQ(received.size(), 1u);
    // The popup takes the 40 from rewardGold; the change of the balance would have given -60.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_gold", 40}}));
}
} // namespace zev::testing
