// The spend-gold and call-out panels and the daily-spend frame on the shipped templates, driven by the facade's
// clock on the virtual clock: claims only inside the activity's window, the countdown's end and its restart on
// a stalled clock, the gain report, and the call-out go button and its way to the chat.

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "chat/windows/zev_chat_window.h"
#include "city/kit/window_kit.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "events/events_testing.h"
#include "events/gifts/call_out_gift_zev_ui_manager.h"
#include "events/gifts/dailyconsumejl_zev_ui_manager.h"
#include "events/gifts/spendgold_zev_ui_manager.h"
#include "events/gifts/timed_gift_time.h"
#include "events/rows/zev_jiang_li_item_prop.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Moves the facade's time on once per frame, without end. Until a test starts it, the remaining
// times stand still, which is how the stalled clock is produced.
Routine TimedGiftPanelsFacadeClock(ZevHttpWrapper* facade)
{
    for (;;)
    {
        co_await NextFrame();
        facade->RefreshTimePass();
    }
}

// Holds what the tests of both panels share: a host object, the panel object kept between openings
// and a count of the refresh calls.
class TimedGiftTest : public EventsTest
{
protected:
    // The base set-up has to run first, since the mapping, the engine and the player used below
    // come from it.
    void SetUp() override
    {
        EventsTest::SetUp();
        // The shipped mapping has no home window; the test window stands in for it.
        manager->LoadAssetMapping(ShippedMapping() +
                                  "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n");
        // Only the frame, the home window and item templates are let through under their own
        // names. The conditional applies to the whole chain of || tests, not just to the last one.
        UIController::checkWindowHook = [](const Text& name)
        {
            const std::string n = name.str();
            return n == "ui_win_dailyconsumejl" || n.starts_with("ui_win_home") || n.starts_with("ui_item_") ? name
                                                                                                             : Text("");
        };
        // The recorder is static and can carry calls from an earlier test, which would upset the
        // exact count of "give" calls.
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // The starting amount for the gain check: a granted reply that sets 120 means a gain of
        // 20.
        Player().gold = 100;
        host = &engine.CreateObject("host");
    }

    // Builds a record with activity 31 and two gifts: gift 1 needs 100 and gives 20 gold, gift 2
    // needs 1000 and gives 40. Some amounts in between, such as 150, unlock just the first.
    static Ref<ZevSpendGoldGiftResp> Spend(int64_t startTime, int64_t endTime)
    {
        auto state = MakeRef<ZevSpendGoldGiftResp>();
        state->activityID = 31;
        // The same condition the claim itself checks, so the view and the claim agree: 0 and 90000
        // is running, 5000 and 90000 is not.
        state->timesup = startTime <= 0 && endTime > 0;
        state->startTime = startTime;
        state->endTime = endTime;
        state->startTimeString = Text("5.1");
        state->endTimeString = Text("5.7");
        for (const auto& [id, need] : std::vector<std::pair<int32_t, int32_t>>{{1, 100}, {2, 1000}})
        {
            auto gift = MakeRef<ZevHuoDongGift>();
            gift->id = id;
            gift->needCount = need;
            gift->rewarItemList.Add(Reward("money_gold", 20 * id));
            state->huoDongGifts.Add(gift);
        }
        return state;
    }

    // Opens P under the host and waits for its callback. The first call passes no cached object
    // and later calls pass the kept one, so repeated calls exercise reuse. Null comes back if no
    // object or no P on it was delivered, hence the ASSERT_TRUE after the calls.
    template <class P> P* ShowPanel()
    {
        // The panel's templates load over several frames; the callback may come after this returns.
        auto shown = std::make_shared<bool>(false);
        P::Show(
            host, cached.Get(), [this] { ++updates; },
            [shown, this](GameObject* object)
            {
                cached = object ? Handle<GameObject>(*object) : Handle<GameObject>();
                *shown = true;
            });
        (void)engine.RunUntil([&] { return *shown; }, DefaultFrameBound);
        Settle();
        return cached ? cached->GetComponent<P>() : nullptr;
    }

    GameObject* host = nullptr;
    Handle<GameObject> cached;
    int32_t updates = 0;
};

// The sum is 90,061 seconds: 25 hours, 1 minute and 1 second. Days takes 24 of the hours, so the
// clock shows 01 and not 25.
TEST_F(TimedGiftTest, CountdownTextsShowWholeDaysThenTwoDigitHoursMinutesAndSeconds)
{
    const int64_t ms = ((24 + 1) * 3600 + 61) * 1000LL;
    EXPECT_EQ(timedgift::Days(ms), 1);
    EXPECT_EQ(timedgift::Clock(ms), "01:01:01");
    EXPECT_EQ(timedgift::Clock(9 * 1000), "00:00:09");
    EXPECT_EQ(timedgift::Days(-5), 0);
}

TEST_F(TimedGiftTest, ASpendGoldClaimGoesOutOnlyInsideTheActivitysWindow)
{
    struct Case
    {
        int64_t start, end;
        bool sends;
    };
    // The cases are not begun, over and running. The one that sends stands last, so the refused
    // cases are checked before any claim request has gone out.
    for (const Case c : {Case{5000, 90000, false}, Case{0, 0, false}, Case{0, 90000, true}})
    {
        SCOPED_TRACE(std::to_string(c.start) + "/" + std::to_string(c.end));
        toasts.clear();
        // Each round puts a new record straight into the cache, and the panel takes it up because
        // it asks the facade on every load.
        facade->State().payCache->spendgoldGiftResp = Spend(c.start, c.end);
        spendgoldZevUIManager* panel = ShowPanel<spendgoldZevUIManager>();
        ASSERT_TRUE(panel);
        panel->OnGetBtnZevClick(panel->myResp->huoDongGifts[0]);
        EXPECT_EQ(server->Open("GetSpendGoldGift") != nullptr, c.sends);
        // A toast and a request exclude each other: exactly one of them is expected in each case.
        EXPECT_EQ(toasts.empty(), c.sends);
        if (!c.sends)
        {
            EXPECT_EQ(toasts, (std::vector<std::string>{kit::Loc("huodongjieshu")}));
        }
    }
}

TEST_F(TimedGiftTest, AGrantedSpendGoldClaimReportsTheGainWithBothIdsAndShowsTheGiftsRewards)
{
    // Has to be set before the record goes into the cache, where the statuses are worked out from
    // it: 150 reaches the 100 of gift 1, status 1, but not the 1000 of gift 2, status 0.
    Player().todaySpendGold = 150;
    facade->State().payCache->ZevUpdateSpendGoldGiftResp(Spend(0, 90000));
    spendgoldZevUIManager* panel = ShowPanel<spendgoldZevUIManager>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->myResp->huoDongGifts[0]->ReceivedStatus, 1);
    EXPECT_EQ(panel->myResp->huoDongGifts[1]->ReceivedStatus, 0);
    EXPECT_EQ(panel->timeLabel->text(), "5.1~5.7");

    panel->OnGetBtnZevClick(panel->myResp->huoDongGifts[0]);
    // The reply arrives but does not report success, so neither rewards nor a refresh may follow.
    auto refused = MakeRef<ZevGetHuoDongGiftResp>();
    server->Reply<ZevGetHuoDongGiftResp>("GetSpendGoldGift", refused);
    Settle();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(updates, 0);

    // The first request has been answered, so the granted reply needs a new claim to answer.
    panel->OnGetBtnZevClick(panel->myResp->huoDongGifts[0]);
    auto granted = MakeRef<ZevGetHuoDongGiftResp>();
    granted->success = true;
    granted->playerInfo = MakeRef<ZevPlayerInfo>();
    // Starting from a copy of the current player leaves gold as the only changed value, 100 to
    // 120, which matches the reward of 20.
    granted->playerInfo->CopyFrom(facade->State().playerInfo);
    granted->playerInfo->gold = 120;
    granted->gift = MakeRef<ZevHuoDongGift>();
    granted->gift->id = 1;
    granted->gift->ReceivedStatus = 2;
    granted->gift->rewarItemList.Add(Reward("money_gold", 20)); // the server answers the whole gift record
    server->Reply<ZevGetHuoDongGiftResp>("GetSpendGoldGift", granted);
    Settle();
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1U);
    EXPECT_EQ(gives[0].args[5].AsInt(), 20);
    // The reported name joins activity id 31 and gift id 1.
    EXPECT_EQ(gives[0].args[6].AsString(), "SpendGoldGift_31_1");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_gold", 20}}));
    // One refresh after two claims: the refused one did not count.
    EXPECT_EQ(updates, 1);
}

TEST_F(TimedGiftTest, TheSpendGoldCountdownEndsOnTheClockAndRestartsFromTheCacheWhenTheClockStalls)
{
    facade->State().payCache->ZevUpdateSpendGoldGiftResp(Spend(0, 3500));
    spendgoldZevUIManager* panel = ShowPanel<spendgoldZevUIManager>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel->timeObj.Get()));
    EXPECT_FALSE(Shown(panel->endObj.Get()));
    // 3500 ms is cut to 3 whole seconds, not rounded to 4.
    EXPECT_EQ(panel->leaveTimeLabel->text(), "00:00:03");

    // The clock stands: after two displays of the same time the panel rebinds from the cache.
    Player().todaySpendGold = 40;
    // The frames have to span the countdown's one-second wait, since the repeat is noticed only on
    // the pass after it.
    StepFrames(75);
    // The new amount can appear only through another read of the cache, so a count of 40 shows
    // that the restart took place.
    EXPECT_EQ(panel->myResp->huoDongGifts[0]->count, 40);
    EXPECT_TRUE(Shown(panel->timeObj.Get()));

    // Started only now, because a moving clock would have kept the countdown from stalling above.
    facade->StartRoutine("clock", TimedGiftPanelsFacadeClock(facade));
    ASSERT_TRUE(engine.RunUntil([&] { return Shown(panel->endObj.Get()); }, DefaultFrameBound));
    EXPECT_FALSE(Shown(panel->timeObj.Get()));
    EXPECT_LE(panel->myResp->endTime, 0);
}

TEST_F(TimedGiftTest, TheDailySpendFrameShowsOnePanelAboveItAndReusesIt)
{
    facade->State().payCache->ZevUpdateSpendGoldGiftResp(Spend(0, 90000));
    int32_t refreshed = 0;
    auto pars = UIManager::Pars::New();
    // Parameter 0 is the shared action that the frame takes as its refresh; the counter it
    // captures by reference outlives the window.
    pars.Add(Variant::Shared(std::make_shared<std::function<void()>>([&refreshed] { ++refreshed; })));
    const int32_t base = controller->CalcDepthOffset();
    controller->ShowWindow(Current(), Text("ui_win_dailyconsumejl"), pars, false, nullptr);
    Settle();
    auto* frame = Window<dailyconsumejlZevUIManager>("ui_win_dailyconsumejl");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->panelObj);
    GameObject* first = frame->panelObj.Get();
    auto* panel = first->GetComponent<spendgoldZevUIManager>();
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->panels.empty());
    // The panel's own panels take the depth above the window it opened over, in their order.
    auto depthsFrom = [&](int32_t from)
    {
        for (std::size_t i = 0; i < panel->panels.size(); ++i)
            EXPECT_EQ(panel->panels[i]->depth, from + static_cast<int32_t>(i)) << i;
    };
    const int32_t from = panel->panels[0]->depth;
    // Only a lower bound here, because opening the window may itself take up depths after base was
    // read. The second opening below can be checked exactly.
    EXPECT_GE(from, base);
    depthsFrom(from);
    ASSERT_TRUE(panel->onUpdate);
    // Calling the panel's refresh has to reach the action given to the frame, which shows that it
    // was passed all the way through.
    panel->onUpdate();
    EXPECT_EQ(refreshed, 1);

    // Opening the same window object again hands its kept panel back instead of making a second one.
    const int32_t again = controller->CalcDepthOffset();
    bool ready = false;
    frame->InitShow(pars, [&ready] { ready = true; });
    Settle();
    EXPECT_TRUE(ready);
    EXPECT_EQ(frame->panelObj.Get(), first);
    ASSERT_TRUE(frame->window);
    int32_t panelsUnder = 0;
    // Counts the spend-gold panels directly under the holder; a second one would mean the kept
    // object was not reused.
    for (Transform* child : frame->window->transform().children())
        panelsUnder += child->gameObject().GetComponent<spendgoldZevUIManager>() != nullptr ? 1 : 0;
    EXPECT_EQ(panelsUnder, 1);
    depthsFrom(again);
    frame->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_FALSE(Window<dailyconsumejlZevUIManager>("ui_win_dailyconsumejl"));
}

// Call-out

class CallOutTest : public TimedGiftTest
{
protected:
    // Adds a chat window to the set-up, since the go step looks for its instance and does nothing
    // without one.
    void SetUp() override
    {
        TimedGiftTest::SetUp();
        chat = &engine.CreateObject("chat").AddComponent<ZevChatWindow>();
        Settle();
    }

    // Keeps timesup and reminTime in step: 90 seconds left while running, otherwise 0. A status of
    // 2 stands for received.
    static Ref<ZevCallOutGiftResp> CallOut(bool running, int32_t status)
    {
        auto gift = MakeRef<ZevCallOutGiftResp>();
        gift->timesup = running;
        gift->reminTime = running ? 90'000 : 0;
        gift->status = status;
        gift->content = Text("Long live the emperor");
        gift->ruleContent = Text("Say it in the zone chat");
        gift->rewardItemList.Add(Reward("money_gold", 8));
        return gift;
    }

    // A missing button also counts as off, so the false results mean something only because the
    // same panel is expected to be on in between.
    static bool GoEnabled(const CallOutGiftZevUIManager& panel)
    {
        return panel.btnLingqu && panel.btnLingqu->isEnabled();
    }

    ZevChatWindow* chat = nullptr;
};

// Takes one panel through three states: not running is off, running with status 0 is on, and
// status 2 is off again although time is left.
TEST_F(CallOutTest, AReusedPanelTurnsItsGoButtonOnWhenTheGiftRunsAndOffOnceReceived)
{
    facade->State().payCache->ZevUpdateCallOutGift(CallOut(false, 0));
    CallOutGiftZevUIManager* panel = ShowPanel<CallOutGiftZevUIManager>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(GoEnabled(*panel));
    EXPECT_TRUE(Shown(panel->endObj.Get()));
    EXPECT_EQ(panel->contentLabel->text(), "Long live the emperor");
    // A click before the gift runs must end in the toast alone.
    panel->OnGoBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{kit::Loc("huodongjieshu")}));

    // The same cached record starts running; the reused panel shows it on its next load.
    auto running = CallOut(true, 0);
    running->timesup = true;
    running->reminTime = 90'000;
    facade->State().payCache->ZevUpdateCallOutGift(running);
    // The same pointer proves the reuse. The panel already has a record, so this load binds it
    // without a new fetch.
    ASSERT_EQ(ShowPanel<CallOutGiftZevUIManager>(), panel);
    EXPECT_FALSE(server->Open("hanHuaInit")); // the panel keeps the facade's record
    EXPECT_TRUE(GoEnabled(*panel));
    EXPECT_TRUE(Shown(panel->timeObj.Get()));

    // Changed directly in the record the panel holds, so it has to be bound by hand for the button
    // to follow.
    panel->myResp->status = 2;
    panel->ZevBindPayGift();
    EXPECT_FALSE(GoEnabled(*panel));
}

TEST_F(CallOutTest, GoStepsBackThenHandsTheTextToChatChannelOne)
{
    // Opens a window first, so that go has something to step back from; the check for ui_win_home
    // at the end depends on it.
    controller->ChangeWindow(Current(), Text("ui_win_dailyconsumejl"), UIManager::Pars::New(), false, nullptr);
    Settle();
    ASSERT_EQ(controller->currentWindow.str(), "ui_win_dailyconsumejl");
    facade->State().payCache->ZevUpdateCallOutGift(CallOut(true, 0));
    CallOutGiftZevUIManager* panel = ShowPanel<CallOutGiftZevUIManager>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(server->Open("hanHuaInit")); // a running gift asks the server once on its first load
    // A channel other than 1 is chosen beforehand, so that the later check for 1 proves that go
    // switched it.
    chat->SetZevCurrentChatType(3);
    panel->OnGoBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(chat->ZevCurrentChatType(), 1);
    EXPECT_EQ(chat->chatContent.str(), "Long live the emperor");
    EXPECT_TRUE(chat->isMain);
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_home");
    EXPECT_TRUE(toasts.empty());
}
} // namespace
} // namespace zev::testing
