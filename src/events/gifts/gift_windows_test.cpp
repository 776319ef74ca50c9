/*
 * Drives the condition gift, first recharge and small daily pay windows against a test server and
 * a seeded player cache. The tests put their records in the cache first, because the windows read
 * them on opening, then call the click handlers directly and check labels, buttons, requests and
 * popups. Records are shared by reference between test and window, so several steps edit a record
 * in place and look for the effect. StepFrames and Settle let queued work run before the results
 * are read.
 */
#include "api/state_testing.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "events/gifts/condition_gift_reward_item.h"
#include "events/gifts/condition_gift_zev_ui_manager.h"
#include "events/gifts/day_pay_little_zev_ui_manager.h"
#include "events/gifts/firstpaygift_zev_ui_manager.h"
#include "events/jiangli/jiangli_testing.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
std::string TextOf(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

bool Clickable(const Handle<GameObject>& button)
{
    // Clickable means that a box collider is found and enabled; a null button or a missing
    // collider reads as false.
    const auto* collider = button ? button->GetComponentInChildren<ui::BoxCollider>(true) : nullptr;
    return collider && collider->enabled();
}

// Builds one tier. In these tests status 0 is unpaid, 1 is paid but not claimed, and 2 is claimed.
// The item id comes from the trade id, so trade 5 gives "condition_5", which the claim test
// expects in its request.
Ref<ZevConditionGiftTab> Tier(int32_t tradeId, int32_t status, std::size_t rewards,
                              const char* first = "item_exp_small")
{
    auto tier = MakeRef<ZevConditionGiftTab>();
    tier->tradeId = tradeId;
    tier->status = status;
    tier->price = 6;
    tier->itemId = Text("condition_" + std::to_string(tradeId));
    tier->title1 = Text("t" + std::to_string(tradeId));
    for (std::size_t i = 0; i < rewards; ++i)
    {
        auto item = MakeRef<ZevRewardItem>();
        // The caller's name goes to the first reward and the rest are fillers: two rewards with
        // "soul_guanyu" give soul_guanyu and item_exp_big.
        item->itemName = Text(i == 0 ? first : "item_exp_big");
        item->count = 2;
        tier->rewardItems.Add(item);
    }
    return tier;
}
} // namespace

class GiftWindowsTest : public JiangLiTest
{
protected:
    // Opens the window, runs two frames so that it can bind, then looks it up by name. The result
    // may be null, so the tests assert on it before use.
    template <class T> T* Open(const char* name, const UIManager::Pars& pars = UIManager::Pars::New())
    {
        JiangLiTest::Open<T>(name, pars, true);
        StepFrames(2);
        return Window<T>(name);
    }

    Ref<ZevConditionGiftResp> Pack(std::vector<Ref<ZevConditionGiftTab>> tiers, int64_t leaveMs)
    {
        auto pack = MakeRef<ZevConditionGiftResp>();
        pack->giftID = Text("cg1");
        pack->giftName = Text("Pack");
        pack->isConditionGift = true;
        pack->leaveTime = leaveMs;
        for (auto& tier : tiers)
            pack->conditionGiftTabs.Add(tier);
        // The cached list is replaced before the pack is added, so a second call in one test
        // leaves just the newer pack, at index 0.
        testing::SetPlayerField(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                                List<Ref<ZevConditionGiftResp>>::New());
        testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, pack);
        return pack;
    }
};

TEST_F(GiftWindowsTest, AConditionPackShowsItsTiersAndPlacesItsRewardsAroundTheMiddle)
{
    // 3'725'000 ms is 3725 s, that is 1 hour, 2 minutes and 5 seconds.
    auto pack = Pack({Tier(1, 0, 1), Tier(2, 0, 2, "soul_guanyu"), Tier(3, 0, 3, "wujiang_zhangfei")}, 3'725'000);
    auto* window = Open<ConditionGiftZevUIManager>("ui_win_conditiongift");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curResp, pack);
    EXPECT_EQ(TextOf(window->timeLabel), "conditionGift_leavetime"); // the key's text takes 01, 02 and 05
    struct Case
    {
        int32_t tab;
        std::vector<float> xs;
        const char* general;
    };
    // Rewards stand 120 apart around x = 0, so the first of n sits at -(n - 1) * 60: two give -60
    // and 60, three give -120, 0 and 120. A "soul_" reward yields the general's name without the
    // prefix, a "wujiang_" one keeps its full name, and a plain item yields no general.
    for (const Case& c : {Case{0, {0}, ""}, Case{1, {-60, 60}, "guanyu"}, Case{2, {-120, 0, 120}, "wujiang_zhangfei"}})
    {
        SCOPED_TRACE(c.tab);
        window->OnPageChange(c.tab, {});
        std::vector<float> xs;
        // Cells that the tier does not use may be null or inactive, so they are left out of the
        // comparison.
        for (const auto& cell : window->rewards)
            if (cell && cell->gameObject().activeSelf())
                xs.push_back(cell->gameObject().transform().localPosition().x);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(window->wuJiangName.str(), c.general);
        // The skill button must be visible exactly when the tier's rewards name a general.
        EXPECT_EQ(Shown(window->showSkillBtn.Get()), std::string(c.general) != "");
    }
    // Two tiers hide the third tab; each unpaid tier is payable until it is paid.
    Pack({Tier(7, 0, 1), Tier(8, 2, 1)}, 1000);
    // The cache was swapped under the open window, so the new pack is handed over through the same
    // handler that a click on a gift entry uses.
    window->ConditionGiftItemClick(facade->PlayerFields().conditionGiftRespsCache[0]);
    EXPECT_TRUE(Shown(window->tabs[1].Get()));
    EXPECT_FALSE(Shown(window->tabs[2].Get()));
    EXPECT_TRUE(facade->PlayerFields().allConditionTradeDic.at(7));
    EXPECT_FALSE(facade->PlayerFields().allConditionTradeDic.contains(8)); // claimed already
}

TEST_F(GiftWindowsTest, TheConditionTimeCountsWholeHoursAndShowsPlainZerosWhenOut)
{
    // 100 hours is more than four days, which shows that hours are not wrapped into days or cut to
    // two digits.
    auto pack = Pack({Tier(1, 0, 1)}, 100LL * 3600 * 1000);
    // Supplies a one-line language file so that the label shows the three numbers; without a text
    // for the key the label shows the key itself, as in the test before.
    Localization::SetLanguageSource(
        [](std::string_view)
        {
            const std::string_view file = "conditionGift_leavetime = {0}h{1}m{2}s\n";
            return std::optional(std::vector<uint8_t>(file.begin(), file.end()));
        });
    // Loaded before the window opens, so that its first label text already uses the format.
    Localization::instance()->LoadLanguage(Text("en"));
    auto* window = Open<ConditionGiftZevUIManager>("ui_win_conditiongift");
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(window->timeLabel), "100h00m00s");
    // The window holds this same record, so a new leave time appears at its next label update,
    // which 30 frames are enough to reach.
    pack->leaveTime = 3'725'000;
    StepFrames(30);
    EXPECT_EQ(TextOf(window->timeLabel), "01h02m05s");
    pack->leaveTime = 0;
    StepFrames(30);
    // At zero the numbers lose their padding: 0h0m0s, not 00h00m00s.
    EXPECT_EQ(TextOf(window->timeLabel), "0h0m0s");
    // The language source is static and outlives the test, so it is reset to keep this text out of
    // later ones.
    Localization::SetLanguageSource({});
}

TEST_F(GiftWindowsTest, ATierPaidSinceLoginAsksToWaitAndAClaimedOneToasts)
{
    Pack({Tier(5, 0, 1), Tier(6, 2, 1)}, 60'000);
    auto* window = Open<ConditionGiftZevUIManager>("ui_win_conditiongift");
    ASSERT_TRUE(window);
    // Marks trade 5 as paid on the client while its tier still has status 0. In that gap a press
    // must bring up the waiting alert and create no second order.
    facade->PayConditionTrade(5);
    window->OnPayBtnZevClick(Variant());
    StepFrames(2);
    // The entry joins the alert's title key and text key with a slash; the spelling of the key is
    // part of the comparison.
    EXPECT_EQ(alerts, (std::vector<std::string>{"tip/condtionGift_hasPayTips"}));
    EXPECT_EQ(server->Count("CreateOnlyOrder"), 0);
    // Tab 1 holds tier 6 with status 2. Its button is off, so the handler is called directly to
    // reach the toast.
    window->OnPageChange(1, {});
    EXPECT_FALSE(Clickable(window->payBtn));
    window->OnPayBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(toasts.back(), "conditionGift_hasReceivedTips");
    // A tier still payable starts an order, and pressing again starts another.
    auto trades = facade->PlayerFields().allConditionTradeDic;
    // Turning the entry back to true makes trade 5 payable again; the edited copy then has to be
    // written back to the player.
    trades[5] = true;
    testing::SetPlayerField(*facade, &FacadePlayerFields::allConditionTradeDic, trades);
    // Tier 6 is still the current one here, so tab 0 must be chosen before paying for tier 5.
    window->OnPageChange(0, {});
    window->OnPayBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("CreateOnlyOrder"), 1);
}

TEST_F(GiftWindowsTest, TheDetailPanelMovesOutAndBackWithItsArrow)
{
    Pack({Tier(1, 0, 1)}, 60'000);
    auto* window = Open<ConditionGiftZevUIManager>("ui_win_conditiongift");
    ASSERT_TRUE(window && window->detailPanel && window->detailArrow);
    window->OnDetailBtnZevClick(Variant());
    // The arrow turns at once, before a frame has run, while the panel needs the following frames
    // to slide to its place.
    EXPECT_NEAR(window->detailArrow->transform().localEulerAngles().z, 180.0f, 1e-3f);
    StepFrames(15);
    EXPECT_FLOAT_EQ(window->detailPanel->transform().localPosition().x, -150.0f);
    window->OnDetailBtnZevClick(Variant());
    EXPECT_NEAR(window->detailArrow->transform().localEulerAngles().z, 0.0f, 1e-3f);
    StepFrames(15);
    // The second press undoes the first: the panel returns from -150 to 150 and the arrow to 0
    // degrees.
    EXPECT_FLOAT_EQ(window->detailPanel->transform().localPosition().x, 150.0f);
}

TEST_F(GiftWindowsTest, AClaimedTierShowsItsRewardsAndIsNoLongerPayable)
{
    auto pack = Pack({Tier(5, 1, 2)}, 60'000);
    auto* window = Open<ConditionGiftZevUIManager>("ui_win_conditiongift");
    ASSERT_TRUE(window);
    // With status 1 the pay button sends a claim for the tier instead of starting an order.
    window->OnPayBtnZevClick(Variant());
    const auto* req = Request<ZevConditionGiftReq>("getConditionalReward");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->itemId, "condition_5");
    auto reply = MakeRef<ConditionalRewardResp>();
    reply->success = true;
    // The reply brings a new pack with the same gift id, whose tier has status 2. The checks below
    // hold if the window moves its current tier over to that state.
    auto after = MakeRef<ZevConditionGiftResp>();
    after->giftID = pack->giftID;
    after->isConditionGift = true;
    after->leaveTime = pack->leaveTime;
    after->conditionGiftTabs.Add(Tier(5, 2, 2));
    reply->conditionGiftResps = List<Ref<ZevConditionGiftResp>>::New();
    reply->conditionGiftResps.Add(after);
    reply->playerInfo = PlayerWith(500);
    Answer("getConditionalReward", reply);
    EXPECT_EQ(window->curTabItem->status, 2);
    EXPECT_FALSE(Clickable(window->payBtn));
    EXPECT_EQ(TextOf(window->boughtLabel), "conditionGift_hasBuy");
}

TEST_F(GiftWindowsTest, TheFirstRechargeButtonFollowsItsStatusAndTheSoulRewardNamesTheSkillGeneral)
{
    auto gift = MakeRef<ZevFirstPayGiftResp>();
    gift->rewardItemList = List<Ref<ZevRewardItem>>::New();
    gift->rewardItemList.Add(Reward("money_gold", 100));
    // The soul reward is second in the list, so the search for a general has to look past the
    // first reward.
    gift->rewardItemList.Add(Reward("soul_guanyu", 10));
    gift->ReceivedStatus = 2;
    facade->State().payCache->ZevUpdateFirstPayGift(gift);
    auto* window = Open<firstpaygiftZevUIManager>("ui_win_firstpaygift");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->firstPayGiftResp, gift); // the cached record itself
    EXPECT_EQ(window->wuJiangName.str(), "guanyu");
    EXPECT_TRUE(Shown(window->showSkillBtn.Get()));
    EXPECT_EQ(TextOf(window->btnLabel), "firstpaygift_gain");
    EXPECT_FALSE(Clickable(window->btn));
    window->OnPayBtnZevClick(Variant()); // claimed: nothing
    StepFrames(2);
    EXPECT_EQ(server->Count("GetFirstPayGift"), 0);

    // The window shares the cached record, so changing its status and calling SetButton is enough;
    // it need not be reopened.
    gift->ReceivedStatus = 1;
    window->SetButton();
    EXPECT_TRUE(Clickable(window->btn));
    window->OnPayBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("GetFirstPayGift"), 1);
    server->Drop("GetFirstPayGift");

    gift->ReceivedStatus = 0;
    window->SetButton();
    EXPECT_EQ(TextOf(window->btnLabel), "firstpaygift_goPay");
    window->OnPayBtnZevClick(Variant());
    Settle();
    // Status 0 leads to the pay window, so the claim count is still the 1 from the step before.
    EXPECT_EQ(server->Count("GetFirstPayGift"), 1);
    EXPECT_TRUE(Window<UIManager>("ui_win_pay"));
}

TEST_F(GiftWindowsTest, TheSkillButtonOpensTheSoulGeneralsSkillsAndNothingWithoutAGeneral)
{
    auto gift = MakeRef<ZevFirstPayGiftResp>();
    gift->rewardItemList = List<Ref<ZevRewardItem>>::New();
    gift->rewardItemList.Add(Reward("soul_guanyu", 10));
    facade->State().payCache->ZevUpdateFirstPayGift(gift);
    auto* window = Open<firstpaygiftZevUIManager>("ui_win_firstpaygift");
    ASSERT_TRUE(window);
    // Opening the gift window is itself a request, so the list is cleared to hold just what the
    // press opens.
    requested.clear();
    window->OnShowSkillBtnZevClick(Variant(window->showSkillBtn));
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_showskill"});

    requested.clear();
    window->wuJiangName = Text("");
    window->OnShowSkillBtnZevClick(Variant());
    Settle();
    EXPECT_TRUE(requested.empty());
}

TEST_F(GiftWindowsTest, FromTheBattleEndTheSkillButtonHidesEvenWithASoulReward)
{
    auto gift = MakeRef<ZevFirstPayGiftResp>();
    gift->rewardItemList = List<Ref<ZevRewardItem>>::New();
    gift->rewardItemList.Add(Reward("soul_guanyu", 10));
    facade->State().payCache->ZevUpdateFirstPayGift(gift);
    // The battle-end flag is read by position: it is the second parameter, so an empty first one
    // has to hold its place.
    auto pars = UIManager::Pars::New();
    pars.Add(Variant());
    pars.Add(Variant(true));
    auto* window = Open<firstpaygiftZevUIManager>("ui_win_firstpaygift", pars);
    ASSERT_TRUE(window);
    Transform* skill = window->gameObject().transform().Find("Panel/Content/ShowSkillBtn");
    ASSERT_TRUE(skill);
    EXPECT_FALSE(skill->gameObject().activeSelf());
}

TEST_F(GiftWindowsTest, TheSmallDailyPayOpensTheFirstTabNotClaimedAndAClaimMarksTheCachedItem)
{
    auto resp = MakeRef<ZevDayPayLittleResp>();
    // The pairs are id and status: 1 is claimed, 2 can be claimed and 3 is unpaid. The first tab
    // not claimed is therefore id 2, at index 1.
    for (const auto& [id, status] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 0}})
    {
        auto item = MakeRef<ZevDayPayLittleItem>();
        item->id = id;
        item->status = status;
        item->accMoney = id * 10;
        item->rewardItems.Add(Reward("money_gold", 10));
        item->rewardItems.Add(Reward("item_exp_small", 1));
        resp->items.Add(item);
    }
    facade->State().payCache->ZevUpdateDayPayLittleResp(resp);
    auto* window = Open<DayPayLittleZevUIManager>("ui_win_dayPayLittle");
    ASSERT_TRUE(window && window->curTabItem);
    EXPECT_EQ(window->curTabItem->id, 2);
    // Two rewards per item fill cells 0 and 1 and leave cell 2 hidden.
    EXPECT_TRUE(Shown(window->cells[1].Get()));
    EXPECT_FALSE(Shown(window->cells[2].Get()));
    EXPECT_EQ(TextOf(window->btnLabel), "dayPayLittle_CanReceive");
    window->OnPayBtnZevClick(Variant());
    const auto* req = Request<ZevDayPayLittleReq>("chaoZhiGiftReward");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->id, 2);
    auto reply = MakeRef<DayPayLittleRewardResp>();
    reply->success = true;
    reply->playerInfo = PlayerWith(500);
    Answer("chaoZhiGiftReward", reply);
    // The reply names no item, so the window itself has to set the status, and it does so on the
    // shared cached record.
    EXPECT_EQ(resp->items[1]->status, 2);
    EXPECT_FALSE(Clickable(window->btn));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].isPause);
}
} // namespace zev::testing
