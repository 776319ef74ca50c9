/*
 * Opens the daily gift window on prepared checkBuyGift answers and follows it through paying and
 * the reward popup. One helper builds the answers from three choices: gift offered, grant given,
 * VIP level after the grant. Another answers the payment requests one by one, after which the
 * window asks checkBuyGift a second time. That second answer decides whether the window opens the
 * level-up, stays or leaves.
 */
#include "api/state_testing.h"
#include "core/settings.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "shop/quick/buygift_zev_ui_manager.h"
#include "shop/quick/quick_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
Ref<ZevRewardItem> Reward(const char* name, int32_t count)
{
    auto r = MakeRef<ZevRewardItem>();
    r->itemName = Text(name);
    r->count = count;
    return r;
}

std::string Look(const Handle<GameObject>& button)
{
    const auto* sprite = button ? button->GetComponent<ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName : std::string("<none>");
}

class BuyGiftTest : public QuickBuyTest
{
protected:
    void SetUp() override
    {
        QuickBuyTest::SetUp();
        // The default level of a grant in Answer is 3 as well, so the level rises only where a
        // test passes a higher one.
        Player().VipLevel = 3;
    }

    Ref<ZevCheckBuyGiftResp> Answer(bool gift, bool grant, int32_t grantedVip = 3)
    {
        auto resp = MakeRef<ZevCheckBuyGiftResp>();
        resp->hasShowItem = gift;
        // Both inner objects are filled in even when their flags are false, so the window has to
        // go by the flags and not by the objects being there.
        resp->showItem = MakeRef<ZevBuyGiftShowItem>();
        if (gift)
        {
            resp->showItem->id = 41;
            resp->showItem->itemId = Text("gift_daily");
            resp->showItem->price = 6;
            resp->showItem->point = 60;
            resp->showItem->items.Add(Reward("item_cailiao_1", 5));
        }
        resp->hasRewardItem = grant;
        resp->buyGiftResp = MakeRef<ZevBuyGiftResp>();
        // A copy of the player, so setting the granted level leaves the live record at its old
        // level.
        resp->buyGiftResp->playerInfo = MakeRef<ZevPlayerInfo>(Player());
        resp->buyGiftResp->playerInfo->VipLevel = grantedVip;
        if (grant)
            resp->buyGiftResp->rewardItems.Add(Reward("item_cailiao_2", 2));
        return resp;
    }

    buygiftZevUIManager* OpenWith(Ref<ZevCheckBuyGiftResp> first)
    {
        controller->ShowWindow(Current(), Text("ui_win_buygift"), {}, false, nullptr);
        // The check goes out only after the window's assets are cached, so frames are run until
        // the request is open; answering earlier would find none.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("checkBuyGift") != nullptr; }, DefaultFrameBound));
        // The fixture's own Answer hides the base template of the same name, so the base class has
        // to be named in the call.
        QuickBuyTest::Answer<ZevCheckBuyGiftResp>("checkBuyGift", std::move(first));
        Settle();
        return Window<buygiftZevUIManager>("ui_win_buygift");
    }

    /// Presses pay and carries the payment through to the check of the order.
    void PayThrough(buygiftZevUIManager& window)
    {
        // The requests form a chain in which each answer brings on the next one, so they must be
        // answered in this order.
        window.OnPayBtnZevClick(Variant());
        ASSERT_NE(server->Open("DoBuyGift"), nullptr);
        QuickBuyTest::Answer<ServerAccept>("DoBuyGift", MakeRef<ServerAccept>());
        const auto* order = Request<ZevCreateOrderReq>("CreateOnlyOrder");
        ASSERT_NE(order, nullptr);
        // The product id is the id of the gift that Answer builds.
        EXPECT_EQ(order->productId, 41);
        auto created = MakeRef<ZevCreateOrderResp>();
        created->created = true;
        created->serialNum = Text("SN-9");
        QuickBuyTest::Answer<ZevCreateOrderResp>("CreateOnlyOrder", created);
        QuickBuyTest::Answer<SignOrderResp>("getKeshNeedfulInfo", MakeRef<SignOrderResp>());
        ASSERT_EQ(submitted.size(), 1u);
        // The serial number from the created order must reach the SDK, along with the gift's 60
        // points as text.
        EXPECT_EQ(submitted[0].order, Text("SN-9"));
        EXPECT_EQ(submitted[0].point, Text("60"));
        ASSERT_TRUE(payBack);
        // Plays the SDK's return to the game. The order check has to be open after two more
        // frames.
        payBack(Text(""));
        StepFrames(2);
        auto checked = MakeRef<ZevCheckOrderResp>();
        checked->success = true;
        QuickBuyTest::Answer<ZevCheckOrderResp>("checkUnionOrder", checked);
    }
};
} // namespace

TEST_F(BuyGiftTest, TheThreeAnswerShapes)
{
    // A gift keeps the window open after the popup, even with a grant. A grant alone shows the
    // other button look and leaves when the popup closes. With neither there is a warning, and its
    // callback leaves. "<kept>" skips the look check, because that path does not touch the button.
    const struct
    {
        bool gift, grant;
        const char* look;
        const char* warning;
        bool popup, staysAfterPopup;
    } cases[] = {
        {true, true, "ui_com_anniu1", "", true, true},
        {false, false, "<kept>", "Hint/noTodayBuyGift", false, false},
        {false, true, "ui_com_anniu14", "", true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.gift ? "gift" : "") + (c.grant ? " grant" : ""));
        warnings.clear();
        received.clear();
        auto* window = OpenWith(Answer(c.gift, c.grant));
        ASSERT_NE(window, nullptr);
        // The answer also sets the player's showBuyGift, which the pay button tests later.
        EXPECT_EQ(facade->PlayerFields().showBuyGift, c.gift);
        if (std::string(c.look) != "<kept>")
        {
            EXPECT_EQ(Look(window->payBtn), c.look);
        }
        EXPECT_EQ(received.size(), c.popup ? 1u : 0u);
        if (c.popup)
            received[0].close();
        else
        {
            ASSERT_EQ(warnings, std::vector<std::string>{c.warning});
            ASSERT_TRUE(lastBack);
            lastBack();
        }
        Settle();
        const bool open = Window<buygiftZevUIManager>("ui_win_buygift") != nullptr;
        EXPECT_EQ(open, c.staysAfterPopup);
        if (open)
        {
            // A window that stayed open is closed here, so the next case starts from a new one.
            window->OnCloseBtnZevClick(Variant());
            Settle();
        }
    }
}

TEST_F(BuyGiftTest, PaymentsSwitchedOffOrNoGiftTodayToastAndSendNothing)
{
    auto* window = OpenWith(Answer(true, false));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Settings::UseLoadedText(R"({"IsNoPay": true})", "test"));
    window->OnPayBtnZevClick(Variant());
    // Bringing back the normal settings lets the second press get past the payment switch, so it
    // stops at the gift test. The window still holds the gift in resp; only the player's field
    // says there is none.
    Settings::Reload();
    testing::SetPlayerField(*facade, &FacadePlayerFields::showBuyGift, false);
    window->OnPayBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"payfunctionnotopen", "todaynoGift"}));
    EXPECT_EQ(server->Count("DoBuyGift"), 0);
}

TEST_F(BuyGiftTest, TheSdksOwnPayPageTakesDoBuyGiftButNoOrder)
{
    auto* window = OpenWith(Answer(true, false));
    ASSERT_NE(window, nullptr);
    // is3rdSubmit is the answer that matters here. submit does nothing, since no order gets as far
    // as being submitted.
    struct ThirdParty final : ZevPaySdk
    {
        [[nodiscard]] bool HideSubmit() const override { return false; }
        [[nodiscard]] bool is3rdSubmit() const override { return true; }
        void submit(const Text&, const Text&, const Text&, const Text&, int32_t, int32_t) override {}
    } thirdParty;
    StateHooks::paySdk = &thirdParty;
    window->OnPayBtnZevClick(Variant());
    ASSERT_NE(server->Open("DoBuyGift"), nullptr);
    QuickBuyTest::Answer<ServerAccept>("DoBuyGift", MakeRef<ServerAccept>());
    EXPECT_EQ(server->Count("CreateOnlyOrder"), 0);
    // The hook holds the address of a local object, so it must not keep it past the end of this
    // test.
    StateHooks::paySdk = nullptr;
}

TEST_F(BuyGiftTest, AGrantThatRaisesTheVipLevelOpensTheLevelUpWithTheOldLevel)
{
    auto* window = OpenWith(Answer(true, false));
    ASSERT_NE(window, nullptr);
    PayThrough(*window);
    ASSERT_NE(server->Open("checkBuyGift"), nullptr);
    // The second answer has no gift but grants level 4, against the 3 stored when the pay button
    // was pressed.
    QuickBuyTest::Answer<ZevCheckBuyGiftResp>("checkBuyGift", Answer(false, true, 4));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_cailiao_2", 2}}));
    // The level-up must wait until the reward popup is closed.
    EXPECT_TRUE(requested.empty());
    received[0].close();
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_viplevelup"});
    EXPECT_EQ(window->oldVipLevel, 3);
}

TEST_F(BuyGiftTest, AGrantWithoutALevelChangeLeavesUnlessAGiftIsStillOffered)
{
    // The granted level equals the old one in both rounds, so only the gift still on offer decides
    // whether the window stays.
    for (const bool stillOffered : {true, false})
    {
        SCOPED_TRACE(stillOffered);
        auto* window = OpenWith(Answer(true, false));
        ASSERT_NE(window, nullptr);
        // PayThrough expects exactly one submitted order, so the one from the round before has to
        // go.
        submitted.clear();
        PayThrough(*window);
        // Cleared just before the second answer, so the count of one belongs to this grant's
        // popup.
        received.clear();
        QuickBuyTest::Answer<ZevCheckBuyGiftResp>("checkBuyGift", Answer(stillOffered, true, 3));
        ASSERT_EQ(received.size(), 1u);
        received[0].close();
        Settle();
        EXPECT_TRUE(requested.empty());
        const bool open = Window<buygiftZevUIManager>("ui_win_buygift") != nullptr;
        EXPECT_EQ(open, stillOffered);
        if (open)
        {
            window->OnCloseBtnZevClick(Variant());
            Settle();
        }
    }
}
} // namespace zev::testing
