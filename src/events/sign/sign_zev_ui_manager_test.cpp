// The monthly sign-in on the shipped templates: only a signable day signs, the popup doubles from the day's VIP
// level while the cell keeps the base count, gold gains are reported, a new general checks its destinies, and
// the cumulative reward shows up to four cells and claims once.

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "engine/bridge/java_bridge.h"
#include "events/events_testing.h"
#include "events/sign/sign_zev_ui_manager.h"
#include "events/sign/zev_sign_reward_prop.h"
#include "events/sign/zev_sign_reward_scroll_list.h"
#include "gamedata/state/event_caches.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/signin.h"
#include "resources/sdk_report_hooks.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Fixture for the tests below. Month builds the server's state, Open caches it and shows the
// window, and AnswerSign plays the server once a click has sent a request. What goes out to the
// SDK is collected in BridgeRecorder and in reported, so a test that opens the window more than
// once has to allow for earlier entries.
class SignTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        ServeShippedWindows({"ui_win_sign", "ui_win_home*", "ui_item_*"}); // and its own rows
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // The hook captures this fixture, so it must not outlive it; TearDown resets it.
        SdkReportHooks::logUnlockedAchievementItem = [this](const Text& item) { reported.push_back(item.str()); };
        Player().gold = 100;
    }

    void TearDown() override
    {
        // The hook is static. Left set, a sign in a later test would write into a destroyed
        // fixture.
        SdkReportHooks::logUnlockedAchievementItem = nullptr;
        EventsTest::TearDown();
    }

    /// Thirty days; day 3 signable (1), days 1 and 2 signed, day 3 doubled from VIP 3, day 4 a general.
    static Ref<SignInitResp> Month(int32_t totalItems, int32_t totalStatus)
    {
        auto state = MakeRef<SignInitResp>();
        state->month = 7;
        state->monthSignTotal = 2;
        for (int32_t d = 1; d <= 30; ++d)
        {
            auto day = MakeRef<SignReward>();
            day->day = d;
            // Status 2 is signed, 1 is signable and 0 is neither, which leaves day 3 as the single
            // day that can be signed.
            day->signStatus = d < 3 ? 2 : (d == 3 ? 1 : 0);
            day->vipLevel = d == 3 ? 3 : 0;
            // The count is ten times the day, so day 3 gives 30 gold. Day 5 is a soul, the
            // counterpart to the general of day 4.
            day->rewardItem = Reward(d == 4 ? "wujiang_sign" : (d == 5 ? "soul_sign" : "money_gold"), 10 * d);
            state->signRewards.Add(day);
        }
        state->totalSignReward = MakeRef<TotalSignReward>();
        state->totalSignReward->currentDay = 2;
        state->totalSignReward->needDay = 7;
        state->totalSignReward->status = totalStatus;
        // The counts run 100, 101 and so on, so that entries of the same item can be told apart.
        for (int32_t i = 0; i < totalItems; ++i)
            state->totalSignReward->rewarItemList.Add(Reward("money_silver", 100 + i));
        return state;
    }

    // Caches the state before showing the window, so that the window finds it on opening. The
    // result can be null, which the tests assert against.
    signZevUIManager* Open(const Ref<SignInitResp>& state)
    {
        facade->State().signCache->ZevUpdateSignInitResp(state);
        controller->ShowWindow(Current(), Text("ui_win_sign"), UIManager::Pars::New(), false, nullptr);
        Settle();
        return Window<signZevUIManager>("ui_win_sign");
    }

    ZevSignRewardProp* CellOfDay(signZevUIManager& w, int32_t day)
    {
        // Rows without an object, a cell or a bound value are skipped. The result is null when no
        // row holds the day.
        for (const Handle<GameObject>& row : w.signRewardScrollList->ZevItems())
            if (auto* cell = row ? row->GetComponent<ZevSignRewardProp>() : nullptr)
                if (cell->val && cell->val->day == day)
                    return cell;
        return nullptr;
    }

    /// Signs the day and answers with the player's new gold and, for a general, the general itself.
    void AnswerSign(int32_t day, bool success, int32_t gold, const char* general = nullptr)
    {
        // A failed assertion returns from this helper alone, and the calling test runs on. It also
        // guards Sent, which dereferences the open request unchecked.
        ASSERT_TRUE(server->Open("SignToday"));
        EXPECT_EQ(Sent<SignReq>("SignToday").day, day);
        auto reply = MakeRef<SignResp>();
        reply->success = success;
        // A refused day stays signable, as it was before the request.
        reply->signStatus = success ? 2 : 1;
        reply->monthSignTotal = 3;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        // The reply gets its own copy of the player, so that setting the new gold leaves the
        // current record as it was and a gain can still be measured.
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        reply->playerInfo->gold = gold;
        if (general)
        {
            reply->info = MakeRef<WuJiangBase>();
            reply->info->name = Text(general);
            reply->info->isWuJiang = true;
        }
        server->Reply<SignResp>("SignToday", reply);
        Settle();
    }

    // The caller must name the message type that was really sent, because the cast is unchecked,
    // and the request must still be open.
    template <class T> T Sent(const std::string& url)
    {
        return *static_cast<const T*>(server->Open(url)->message.get());
    }

    // Item names in the order in which the hook received them.
    std::vector<std::string> reported;
};

TEST_F(SignTest, OnlyASignableDaySignsAndThePopupDoublesFromTheDaysVipLevel)
{
    struct Case
    {
        int32_t vip;
        int32_t popupCount;
    };
    // Day 3 gives 30 gold and doubles from VIP 3: at level 3 the popup shows 60, at level 2 it
    // stays at 30.
    for (const Case c : {Case{3, 60}, Case{2, 30}})
    {
        SCOPED_TRACE(c.vip);
        Player().VipLevel = c.vip;
        Player().gold = 100;
        BridgeRecorder::Clear();
        signZevUIManager* w = Open(Month(2, 0));
        ASSERT_TRUE(w);
        EXPECT_FALSE(Shown(&w->rewardPanel->gameObject()));
        // Day 2 is already signed and day 4 is not yet signable, so neither click may send a
        // request.
        for (const int32_t day : {2, 4})
            w->OnSignBtnZevClick(w->signInitResp->signRewards[day - 1]);
        EXPECT_FALSE(server->Open("SignToday"));

        // The pointer is read again after the reply, so the sign must update this cell in place.
        ZevSignRewardProp* cell = CellOfDay(*w, 3);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->labelCount->text(), "x30");
        EXPECT_TRUE(Shown(cell->notSign.Get()));
        EXPECT_EQ(cell->VipLabel->text(), "VIP3");
        w->OnSignBtnZevClick(w->signInitResp->signRewards[2]);
        AnswerSign(3, true, 130);
        EXPECT_TRUE(Shown(&w->rewardPanel->gameObject()));
        EXPECT_EQ(w->rewardItemProp->lbCount->text(), "x" + std::to_string(c.popupCount));
        EXPECT_EQ(cell->labelCount->text(), "x30");
        EXPECT_TRUE(Shown(cell->signed_.Get()));
        EXPECT_FALSE(Shown(cell->notSign.Get()));
        // The doubling must not be written into the shared reward record, or the cell would show
        // it at the next bind.
        EXPECT_EQ(w->signInitResp->signRewards[2]->rewardItem->count, 30);
        const auto gives = BridgeRecorder::CallsOf("give");
        ASSERT_EQ(gives.size(), 1U);
        // The gain is the difference in the player's gold, 130 - 100 = 30, even where the popup
        // shows 60.
        EXPECT_EQ(gives[0].args[5].AsInt(), 30);
        EXPECT_EQ(gives[0].args[6].AsString(), "Sign");
        EXPECT_EQ(reported.back(), "money_gold");
        // Closes the window so that the next case opens it on a new month.
        w->OncloseZevClick(Variant());
        Settle();
    }
}

// Runs three signs in one window: a refused day 3, a soul on day 5 and a general on day 4. The
// order matters, because reported must still be empty after the refusal and hold just the soul
// after the second sign.
TEST_F(SignTest, ARefusedSignChangesNothingAndAGeneralDayChecksItsDestiniesButASoulDoesNot)
{
    auto destiny = MakeRef<ZevDestiny>();
    destiny->id = 5;
    destiny->wuJiangs.Add(Text("wujiang_sign"));
    Rules().destinyItems.Add(destiny);
    auto state = Month(2, 0);
    // Index 3 is day 4 and index 4 is day 5. Both are made signable next to day 3.
    state->signRewards[3]->signStatus = 1;
    state->signRewards[4]->signStatus = 1;
    signZevUIManager* w = Open(state);
    ASSERT_TRUE(w);

    w->OnSignBtnZevClick(state->signRewards[2]);
    AnswerSign(3, false, 100);
    EXPECT_FALSE(Shown(&w->rewardPanel->gameObject()));
    EXPECT_TRUE(reported.empty());

    w->OnSignBtnZevClick(state->signRewards[4]);
    AnswerSign(5, true, 100);
    // The gold stays at 100, so there is no gain to report, yet the item itself is still reported.
    EXPECT_TRUE(BridgeRecorder::CallsOf("give").empty());
    EXPECT_EQ(reported, (std::vector<std::string>{"soul_sign"}));
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_destinyunlock"), 0);

    w->OnSignBtnZevClick(state->signRewards[3]);
    AnswerSign(4, true, 100, "wujiang_sign");
    // The destiny above lists this general, so signing it asks for the unlock window once.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_destinyunlock"), 1);
    ZevSignRewardProp* general = CellOfDay(*w, 4);
    ASSERT_TRUE(general);
    // A general's cell has its count blanked, although the reward holds 40.
    EXPECT_EQ(general->labelCount->text(), "");
    EXPECT_FALSE(Shown(general->soul.Get()));
    ZevSignRewardProp* soul = CellOfDay(*w, 5);
    ASSERT_TRUE(soul);
    EXPECT_TRUE(Shown(soul->soul.Get()));
}

TEST_F(SignTest, TheCumulativeRewardShowsUpToFourCellsAndClaimsOnlyWhenClaimable)
{
    struct Case
    {
        int32_t items;
        int32_t shown;
    };
    // Five items exceed the four cells, so the fifth is not shown.
    for (const Case c : {Case{2, 2}, Case{5, 4}})
    {
        SCOPED_TRACE(c.items);
        signZevUIManager* w = Open(Month(c.items, 0));
        ASSERT_TRUE(w);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(&w->totalRewardProps[i]->gameObject()), i < c.shown) << i;
        EXPECT_EQ(w->totalRewardCount->text(), "[ff5a00]2[-][ffe5d2]/7[-]");
        // Status 0 is not claimable, so the click must send nothing.
        w->OnTotalSignBtnZevClick(Variant());
        EXPECT_FALSE(server->Open("GetTotalSignReward"));
        w->OncloseZevClick(Variant());
        Settle();
    }

    // Status 1 makes the same reward claimable.
    signZevUIManager* w = Open(Month(2, 1));
    ASSERT_TRUE(w);
    w->OnTotalSignBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("GetTotalSignReward"));
    auto reply = MakeRef<GetTotalSignRewardResp>();
    reply->success = true;
    // The next reward arrives without items, so the items reported as received below must come
    // from the reward held before the claim.
    reply->totalSignReward = MakeRef<TotalSignReward>();
    reply->totalSignReward->currentDay = 0;
    reply->totalSignReward->needDay = 14;
    reply->totalSignReward->status = 0;
    server->Reply<GetTotalSignRewardResp>("GetTotalSignReward", reply);
    Settle();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].items,
              (std::vector<std::pair<std::string, int32_t>>{{"money_silver", 100}, {"money_silver", 101}}));
    // The progress label now follows the reply, 0 of 14 instead of 2 of 7.
    EXPECT_EQ(w->totalRewardCount->text(), "[ff5a00]0[-][ffe5d2]/14[-]");
}
} // namespace
} // namespace zev::testing
