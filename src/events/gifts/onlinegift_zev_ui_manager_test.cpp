// The online-time gifts from the shipped template: the wait in total minutes, the reward cells for one and two
// rewards, the countdown on the facade clock, a refused claim without a popup, and the last gift's end.

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "engine/bridge/java_bridge.h"
#include "engine/transform.h"
#include "events/events_testing.h"
#include "events/gifts/onlinegift_zev_ui_manager.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Endless routine that calls RefreshTimePass once per frame. It holds a raw pointer, so the facade
// must outlive it.
Routine OnlinegiftFacadeClock(ZevHttpWrapper* facade)
{
    for (;;)
    {
        // The wait comes first in each pass. Without it the loop would never hand control back to
        // the engine.
        co_await NextFrame();
        facade->RefreshTimePass();
    }
}

class OnlineGiftTest : public EventsTest
{
protected:
    // Clears the recorded bridge calls so that counts of "give" start from zero, and sets 100 gold
    // as the base for the later total of 110.
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_win_onlinegift", "ui_win_home*"});
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        Player().gold = 100;
    }

    // The wait is in milliseconds. Two rewards give 10 gold and 11 silver, one gives only the
    // gold, and zero adds nothing to the list.
    static Ref<ZevOnlineGiftResp> State(int64_t nextTime, int32_t rewards, bool all = false)
    {
        auto state = MakeRef<ZevOnlineGiftResp>();
        state->nextTime = nextTime;
        state->allRecieved = all;
        for (int32_t i = 0; i < rewards; ++i)
            state->rewarItemList.Add(Reward(i == 0 ? "gold" : "silver", 10 + i));
        return state;
    }

    onlinegiftZevUIManager* Open(const Ref<ZevOnlineGiftResp>& state)
    {
        // The state has to be in the cache before the window opens, because the window draws from
        // there and gets no state as a parameter.
        facade->State().payCache->ZevUpdateOnlineGiftResp(state);
        controller->ShowWindow(Current(), Text("ui_win_onlinegift"), UIManager::Pars::New(), false, nullptr);
        Settle();
        return Window<onlinegiftZevUIManager>("ui_win_onlinegift");
    }

    // A missing Button component counts as not clickable, but lingquBtn itself must be set.
    static bool Clickable(const onlinegiftZevUIManager& w)
    {
        const auto* b = w.lingquBtn->GetComponent<ui::Button>();
        return b && b->isEnabled();
    }
};

TEST_F(OnlineGiftTest, TheWaitShowsInTotalMinutes)
{
    struct Case
    {
        int64_t ms;
        const char* text;
    };
    // 545,000 ms is 545 s, or 9 min 5 s. 3,900,000 ms is 65 min and must not roll over into hours.
    for (const Case c : {Case{545'000, "09:05"}, Case{3'900'000, "65:00"}, Case{1'000, "00:01"}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(onlinegiftZevUIManager::WaitText(c.ms).str(), c.text);
    }
}

TEST_F(OnlineGiftTest, OneRewardIsCentredTwoStandApart)
{
    struct Case
    {
        int32_t rewards;
        float x0;
        bool second;
    };
    // Two cells stand at -60 and 60. A single one sits at 0 with the second hidden, so the second
    // position is checked only in the first case.
    for (const Case c : {Case{2, -60, true}, Case{1, 0, false}})
    {
        SCOPED_TRACE(c.rewards);
        onlinegiftZevUIManager* w = Open(State(545'000, c.rewards));
        ASSERT_TRUE(w);
        EXPECT_FLOAT_EQ(w->reward0->gameObject().transform().localPosition().x, c.x0);
        EXPECT_EQ(Shown(&w->reward1->gameObject()), c.second);
        if (c.second)
        {
            EXPECT_FLOAT_EQ(w->reward1->gameObject().transform().localPosition().x, 60);
        }
        EXPECT_EQ(w->time->text(), "09:05");
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(OnlineGiftTest, TheFacadeClockBringsTheGiftDueAndAnEarlyTapOnlyToasts)
{
    onlinegiftZevUIManager* w = Open(State(2'000, 1));
    ASSERT_TRUE(w);
    // The clock routine has not started yet, so the full 2,000 ms remain and the tap must end in a
    // toast.
    w->OnLingquBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"onlinegifttime"}));
    facade->StartRoutine("clock", OnlinegiftFacadeClock(facade));
    // An empty time text marks the gift as due. The frame bound makes a stuck countdown fail the
    // test instead of hanging it.
    ASSERT_TRUE(engine.RunUntil([&] { return w->time->text().empty(); }, DefaultFrameBound));
    EXPECT_TRUE(Clickable(*w));
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(OnlineGiftTest, ARefusedClaimShowsNothingAndTheLastGiftEndsTheChain)
{
    onlinegiftZevUIManager* w = Open(State(0, 1));
    ASSERT_TRUE(w);

    w->OnLingquBtnZevClick(Variant());
    auto refused = MakeRef<ZevGetOnlineGiftResp>();
    // The refusal carries the same due gift, so the second tap below can claim it again.
    refused->resp = State(0, 1);
    server->Reply<ZevGetOnlineGiftResp>("GetOnlineGift", refused);
    Settle();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(BridgeRecorder::CallsOf("give").empty());

    w->OnLingquBtnZevClick(Variant());
    auto last = MakeRef<ZevGetOnlineGiftResp>();
    last->success = true;
    last->resp = State(0, 0, true);
    last->playerInfo = MakeRef<ZevPlayerInfo>();
    // Copying the current player first leaves gold as the one changed figure: 100 plus the gift's
    // 10.
    last->playerInfo->CopyFrom(facade->State().playerInfo);
    last->playerInfo->gold = 110;
    server->Reply<ZevGetOnlineGiftResp>("GetOnlineGift", last);
    Settle();
    ASSERT_EQ(received.size(), 1u);
    // The answer's own state lists no rewards, so the popup's 10 gold cannot have been read from
    // that list.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 10}}));
    EXPECT_EQ(BridgeRecorder::CallsOf("give").size(), 1u);
    EXPECT_EQ(w->time->text(), "onlinegiftallreceived");
    EXPECT_FALSE(Clickable(*w));
    // Drops earlier toasts so that the comparison sees just the one from this tap.
    toasts.clear();
    w->OnLingquBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"onlinegiftallreceived"}));
}
} // namespace
} // namespace zev::testing
