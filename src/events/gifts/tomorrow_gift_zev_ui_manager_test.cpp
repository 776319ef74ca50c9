// The tomorrow gift on the shipped template: the general of its soul reward, the countdown in total hours on the
// facade's clock until the claim opens, and a claim that re-reads its tab whatever the reply says.

#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/events_testing.h"
#include "events/gifts/tomorrow_gift_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Lets the facade's clock advance once per frame. The loop has no exit of its own, so a test
// starts it only when time should begin to pass.
Routine TomorrowGiftFacadeClock(ZevHttpWrapper* facade)
{
    for (;;)
    {
        co_await NextFrame();
        facade->RefreshTimePass();
    }
}

class TomorrowGiftTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_win_TomorrowGift", "ui_win_home*", "ui_item_*"}); // and its own rows
    }

    // Builds a gift with a single tab, trade id 4, and two rewards. The first reward is the
    // caller's choice, so a test can decide whether the gift holds a soul; the second is always 50
    // money_gold.
    static Ref<ZevConditionGiftResp> Gift(int64_t delay, const char* first, int32_t status = 0)
    {
        auto gift = MakeRef<ZevConditionGiftResp>();
        gift->giftID = Text("tomorrow");
        gift->isConditionGift = false;
        gift->delayTime = delay;
        auto tab = MakeRef<ZevConditionGiftTab>();
        tab->tradeId = 4;
        tab->status = status;
        tab->itemId = Text("tomorrow_4");
        tab->rewardItems.Add(Reward(first, 1));
        tab->rewardItems.Add(Reward("money_gold", 50));
        gift->conditionGiftTabs.Add(tab);
        return gift;
    }

    // The gift is handed to the facade before the window opens, and the window gets the same
    // object as its parameter. Both therefore work on one gift, which the clock and claim tests
    // depend on.
    TomorrowGiftZevUIManager* Open(const Ref<ZevConditionGiftResp>& gift)
    {
        auto list = List<Ref<ZevConditionGiftResp>>::New();
        list.Add(gift);
        ZevUpdateConditionGifts(*facade, list);
        auto pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(gift));
        controller->ShowWindow(Current(), Text("ui_win_TomorrowGift"), pars, false, nullptr);
        Settle();
        return Window<TomorrowGiftZevUIManager>("ui_win_TomorrowGift");
    }

    // A missing button or component counts as closed, so a broken template cannot pass as an open
    // claim.
    static bool ClaimOpen(const TomorrowGiftZevUIManager& w)
    {
        const auto* button = w.btnGetFirstPay ? w.btnGetFirstPay->GetComponent<ui::Button>() : nullptr;
        return button && button->isEnabled();
    }
};

TEST_F(TomorrowGiftTest, TheCountdownShowsTotalHours)
{
    // More than a day is used on purpose: 26 hours would read 02 if the hours were wrapped at 24.
    EXPECT_EQ(TomorrowGiftZevUIManager::TotalHours((26 * 3600 + 5 * 60 + 7) * 1000LL), "26:05:07");
    EXPECT_EQ(TomorrowGiftZevUIManager::TotalHours(0), "00:00:00");
}

TEST_F(TomorrowGiftTest, TheSoulsGeneralShowsTheSkillButtonAndOpensItsSkillWindow)
{
    struct Case
    {
        const char* first;
        const char* general;
    };
    // A fresh window first: a gift without a soul leaves the name as it was.
    for (const Case c : {Case{"item_book", ""}, Case{"soul_caocao", "caocao"}})
    {
        SCOPED_TRACE(c.first);
        // Cleared for each case, so the comparison below sees only what this case requested.
        requested.clear();
        TomorrowGiftZevUIManager* w = Open(Gift(0, c.first));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->wuJiangName.str(), c.general);
        EXPECT_EQ(Shown(w->showSkillBtn.Get()), std::string(c.general) != "");
        // The handler is called directly even when the button is hidden, which covers its own
        // check for an empty name: "item_book" must request nothing.
        w->OnShowSkillBtnZevClick(Variant());
        Settle();
        EXPECT_EQ(requested, std::string(c.general) != "" ? std::vector<std::string>{"ui_win_showskill"}
                                                          : std::vector<std::string>{});
        // The window is closed only if it is still there, so the next case opens it afresh.
        if (Window<TomorrowGiftZevUIManager>("ui_win_TomorrowGift"))
        {
            w->OnCloseBtnZevClick(Variant());
            Settle();
        }
    }
}

TEST_F(TomorrowGiftTest, TheClaimOpensWhenTheDelayRunsOutOnTheFacadeClock)
{
    TomorrowGiftZevUIManager* w = Open(Gift(2'000, "soul_caocao"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(ClaimOpen(*w));
    EXPECT_TRUE(Shown(&w->desp->gameObject()));
    // The clock routine has not been started yet, so the full 2,000 ms are still shown as
    // "00:00:02".
    EXPECT_EQ(w->desp->text(),
              Format(kit::Loc("TomorrowGift_tips"), {FormatArg(std::string("00:00:02")),
                                                     FormatArg(ZevDropHelper::ZevDropTitle(Text("caocao")).str())}));
    EXPECT_EQ(w->btnDesp->text(), kit::Loc("TomorrowGift_receive"));
    facade->StartRoutine("clock", TomorrowGiftFacadeClock(facade));
    // Nothing reloads the window by hand here; the claim can open only through the countdown
    // noticing that the delay is gone.
    ASSERT_TRUE(engine.RunUntil([&] { return ClaimOpen(*w); }, DefaultFrameBound));
    EXPECT_FALSE(Shown(&w->desp->gameObject()));
}

TEST_F(TomorrowGiftTest, AClaimRereadsItsTabByTradeIdAndShowsThePopupOnlyOnSuccess)
{
    const auto gift = Gift(0, "money_silver");
    TomorrowGiftZevUIManager* w = Open(gift);
    ASSERT_TRUE(w);
    ASSERT_TRUE(ClaimOpen(*w));
    w->OnReceiveZevClick(Variant());
    const auto sent = server->Open("getConditionalReward");
    ASSERT_TRUE(sent);
    // The request names the tab by its item id, while the window finds it again by trade id.
    EXPECT_EQ(static_cast<const ZevConditionGiftReq*>(sent->message.get())->itemId.str(), "tomorrow_4");

    // Refused: the facade's merged state still replaces the shown tab; no popup.
    auto refused = MakeRef<ConditionalRewardResp>();
    // The refused reply carries the same tab with status 2, and success is left unset, which
    // separates the update of the tab from the popup.
    refused->conditionGiftResps = List<Ref<ZevConditionGiftResp>>::New();
    refused->conditionGiftResps.Add(Gift(0, "money_silver", 2));
    server->Reply<ConditionalRewardResp>("getConditionalReward", refused);
    Settle();
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(w->items);
    EXPECT_EQ(w->items->status, 2);
    // Compares the references, not the contents: the window must hold the tab that is now in the
    // gift's list.
    EXPECT_EQ(w->items, gift->conditionGiftTabs[0]);
    EXPECT_EQ(w->btnDesp->text(), kit::Loc("TomorrowGift_received"));

    toasts.clear();
    w->OnReceiveZevClick(Variant());
    // A received gift is answered with a toast alone; no second request may be open.
    EXPECT_FALSE(server->Open("getConditionalReward"));
    EXPECT_EQ(toasts, (std::vector<std::string>{kit::Loc("TomorrowGift_received")}));

    // Set back by hand so that the next click gets past the check for status 2 and sends a
    // request.
    w->items->status = 0;
    w->OnReceiveZevClick(Variant());
    ASSERT_TRUE(server->Open("getConditionalReward"));
    auto granted = MakeRef<ConditionalRewardResp>();
    granted->success = true;
    // The granted reply brings no gifts, so the tab keeps its rewards. The popup's items must then
    // come from the window's tab, not from the reply.
    granted->conditionGiftResps = List<Ref<ZevConditionGiftResp>>::New();
    server->Reply<ConditionalRewardResp>("getConditionalReward", granted);
    Settle();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].items,
              (std::vector<std::pair<std::string, int32_t>>{{"money_silver", 1}, {"money_gold", 50}}));
}
} // namespace
} // namespace zev::testing
