// The new role's gifts from the shipped template: the claim button by the wait left, the countdown moved by the
// facade clock on the virtual clock, the wait in total hours, a refused claim taken without a popup, and the
// ranking rewards asked every time.

#include "api/zev_http_wrapper.h"
#include "events/events_testing.h"
#include "events/gifts/create_role_reward_zev_ui_manager.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Calls RefreshTimePass once a frame and never returns, so a test that starts it has to wait for a
// condition, not for the routine to end.
Routine FacadeClock(ZevHttpWrapper* facade)
{
    for (;;)
    {
        co_await NextFrame();
        facade->RefreshTimePass();
    }
}

// The tests put a record in the pay cache with Gift before they call Open, because the window
// draws from that record. The updates counter tells how often the action handed to the window has
// run.
class CreateRoleRewardTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_item_receiveditem"}, {"ui_win_CreateRoleReward", "ui_win_home*"});
    }

    // Puts a record with one reward of 50 into the pay cache. The returned reference lets a test
    // compare it with the window's myResp and change the record under an open window.
    Ref<CreateRoleRewardResp> Gift(int64_t nextTime, bool all = false, const char* item = "gold")
    {
        auto gift = MakeRef<CreateRoleRewardResp>();
        gift->nextTime = nextTime;
        gift->allRecieved = all;
        gift->rewarItemList.Add(Reward(item, 50));
        facade->State().payCache->UpdateCreateRoleGift(gift);
        return gift;
    }

    CreateRoleRewardZevUIManager* Open()
    {
        auto pars = UIManager::Pars::New();
        pars.Add(ActionPar([this] { ++updates; }));
        controller->ShowWindow(Current(), Text("ui_win_CreateRoleReward"), pars, false, nullptr);
        Settle();
        return Window<CreateRoleRewardZevUIManager>("ui_win_CreateRoleReward");
    }

    static bool ButtonOn(const CreateRoleRewardZevUIManager& w)
    {
        // A missing Button component also counts as off.
        const auto* b = w.lingquBtn->GetComponent<ui::Button>();
        return b && b->isEnabled();
    }

    int32_t updates = 0;
};

TEST_F(CreateRoleRewardTest, TheWaitShowsInTotalHours)
{
    struct Case
    {
        int64_t ms;
        const char* text;
    };
    // 90'061'000 ms is 90,061 s: 25 hours take 90,000, one minute takes 60 and one second is left.
    // The hours run past 24 instead of turning into days, and 5'000 shows the zero padding.
    for (const Case c : {Case{90'061'000, "25:01:01"}, Case{5'000, "00:00:05"}, Case{3'600'000, "01:00:00"},
                         Case{0, "00:00:00"}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CreateRoleRewardZevUIManager::WaitText(c.ms).str(), c.text);
    }
}

TEST_F(CreateRoleRewardTest, TheButtonOpensOnlyWhenTheWaitIsOver)
{
    struct Case
    {
        int64_t nextTime;
        // Expected state. A wait of 0 and one of -5 both count as over, while "all received" keeps
        // the button off even at 0.
        bool all, button, label;
    };
    // All received first: it leaves the label as the template has it.
    for (const Case c : {Case{0, true, false, false}, Case{0, false, true, false}, Case{-5, false, true, false},
                         Case{90'061'000, false, false, true}})
    {
        SCOPED_TRACE(std::to_string(c.nextTime) + (c.all ? " all" : ""));
        Gift(c.nextTime, c.all);
        CreateRoleRewardZevUIManager* w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(ButtonOn(*w), c.button);
        EXPECT_EQ(Shown(w->time.Get()), c.label);
        if (c.label)
        {
            EXPECT_EQ(w->time->text(), "25:01:01");
        }
        // Each case closes its window and settles, so the next Open starts from a closed one.
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(CreateRoleRewardTest, TheFacadeClockRunsTheCountdownAndEnablesTheButtonWithoutAReply)
{
    // Three seconds leave room to see 00:00:01 on the label before the wait runs out.
    Gift(3'000);
    CreateRoleRewardZevUIManager* w = Open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(ButtonOn(*w));
    facade->StartRoutine("clock", FacadeClock(facade));
    // Seeing this text first proves that the label is redrawn during the countdown, not just
    // hidden at its end.
    ASSERT_TRUE(engine.RunUntil([&] { return w->time->text() == "00:00:01"; }, DefaultFrameBound));
    ASSERT_TRUE(engine.RunUntil([&] { return ButtonOn(*w); }, DefaultFrameBound));
    EXPECT_FALSE(Shown(w->time.Get()));
    // No request went out, so the button was enabled by the lowered record alone.
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(CreateRoleRewardTest, ARefusedClaimTakesTheStateButShowsNoPopup)
{
    const Ref<CreateRoleRewardResp> gift = Gift(0, false, "gold");
    CreateRoleRewardZevUIManager* w = Open();
    ASSERT_TRUE(w);

    // The refusal comes first and leaves the wait at 0, so the second pass still has a claim to
    // make. Its reply also replaces the 50 gold on offer with 9 silver.
    for (const bool success : {false, true})
    {
        SCOPED_TRACE(success);
        w->OnLingquBtnZevClick(Variant());
        auto reply = MakeRef<GetCreateRoleRewardResp>();
        reply->success = success;
        reply->resp = MakeRef<CreateRoleRewardResp>();
        reply->resp->nextTime = success ? 60'000 : 0;
        reply->resp->rewarItemList.Add(Reward("silver", 9));
        server->Reply<GetCreateRoleRewardResp>("GetCreateRoleGift", reply);
        Settle();
    }
    // Two replies, one popup: the refused one adds nothing here.
    ASSERT_EQ(received.size(), 1u);
    // What was on offer before the granted claim, not the next gift.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"silver", 9}}));
    EXPECT_TRUE(received[0].isPause);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(w->myResp, gift); // the facade's shared record
    // The reply's wait was written into the existing record, not into a new one, which is why the
    // test's own reference sees 60'000 and the button is off again.
    EXPECT_EQ(gift->nextTime, 60'000);
    EXPECT_FALSE(ButtonOn(*w));

    // Set straight on the shared record, so the click meets it without a new reply. It must end in
    // the toast, with the count of sent requests unchanged.
    gift->allRecieved = true;
    toasts.clear();
    const size_t sent = server->sent.size();
    w->OnLingquBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"createRoleRewardreceived"}));
    EXPECT_EQ(server->sent.size(), sent);
}

TEST_F(CreateRoleRewardTest, TheRankingButtonAsksTypeSevenEveryTime)
{
    Gift(0);
    CreateRoleRewardZevUIManager* w = Open();
    ASSERT_TRUE(w);
    // The second pass proves that the first answer is not reused: a new request has to be open
    // again.
    for (int32_t i = 0; i < 2; ++i)
    {
        w->OnRewardBtnZevClick(Variant());
        auto open = server->Open("CheckRankReward");
        ASSERT_TRUE(open);
        const auto* req = static_cast<const ZevCheckRewardReq*>(open->message.get());
        EXPECT_EQ(req->rewardType, 7);
        // Cleared before the reply, so the check below sees just the window this pass asked for.
        requested.clear();
        server->Reply<ZevCheckRewardResp>("CheckRankReward", MakeRef<ZevCheckRewardResp>());
        Settle();
        EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_rankreward"}));
    }
}
} // namespace
} // namespace zev::testing
