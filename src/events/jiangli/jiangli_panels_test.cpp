/*
 * Drives the reward centre's card, VIP and growth fund panels, and the windows around them,
 * against a recorded server. A test puts records into the pay cache or a reply, opens the centre
 * or a window, calls a handler directly and then checks labels, toasts, alerts and requests sent.
 * Set-up has to come before opening, because the panels read the cache when they load. Where a
 * claim is made, the test plays the server with Answer and checks the reported gain and the window
 * afterwards.
 */
#include "api/state_testing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "events/jiangli/growthfund_zev_ui_manager.h"
#include "events/jiangli/jiangli_testing.h"
#include "events/jiangli/life_time_card_gift_zev_ui_manager.h"
#include "events/jiangli/life_time_card_zev_ui_manager.h"
#include "events/jiangli/monthcard_zev_ui_manager.h"
#include "events/jiangli/monthcardgift_zev_ui_manager.h"
#include "events/jiangli/vipgift_zev_ui_manager.h"
#include "events/jiangli/viplevelup_zev_ui_manager.h"
#include "events/jiangli/zev_growth_fund_list.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/startup.h"
#include "shop/pay/pay_zev_ui_manager.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Clickable means an enabled collider on the button or below it. A missing button or collider
// reads as not clickable.
bool JiangliPanelsClickable(const Handle<GameObject>& button)
{
    const auto* collider = button ? button->GetComponentInChildren<ui::BoxCollider>(true) : nullptr;
    return collider && collider->enabled();
}

std::string JiangliPanelsTextOf(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

Ref<ZevWelfareItem> Welfare(int32_t id, int32_t status, int32_t needCount)
{
    auto row = MakeRef<ZevWelfareItem>();
    row->id = id;
    row->status = status;
    row->needCount = needCount;
    return row;
}

// The default price of 100 is within the test player's 500 gold, so a test about affordability has
// to set its own price.
Ref<ZevVIPLevelGiftItem> LevelGift(int32_t level, int32_t status, int32_t price = 100)
{
    auto gift = MakeRef<ZevVIPLevelGiftItem>();
    gift->vipLevel = level;
    gift->status = status;
    gift->nowPrice = price;
    return gift;
}

Ref<ZevGrowthFundLevelItem> FundLevel(int32_t level, int32_t status, int32_t gold)
{
    auto item = MakeRef<ZevGrowthFundLevelItem>();
    item->level = level;
    item->status = status;
    item->gold = gold;
    return item;
}
} // namespace

class JiangLiPanelsTest : public JiangLiTest
{
protected:
    // The base set-up comes first, as the recorder being switched here belongs to the fixture it
    // prepares.
    void SetUp() override
    {
        JiangLiTest::SetUp();
        dialogs.RecordPrices(true);
    }

    // The month card is on display as soon as the centre opens, so no tab is chosen. The centre
    // goes back through the reference, and a centre that fails to open gives null.
    monthcardZevUIManager* MonthPanel(jiangliZevUIManager*& centre)
    {
        centre = OpenCentre();
        return centre ? PanelOf<monthcardZevUIManager>(centre->monthCardObj) : nullptr;
    }

    // The member pointer names the centre's field that holds the tab's object. It is read after
    // Choose, because choosing the tab is what fills it.
    template <class T> T* TabPanel(int32_t id, Handle<GameObject> jiangliZevUIManager::*cache)
    {
        jiangliZevUIManager* centre = OpenCentre();
        if (!centre)
            return nullptr;
        Choose(*centre, id);
        return PanelOf<T>(centre->*cache);
    }
};

// Days left pick the state: -1 offers a purchase, 0 a renewal with "0/30", and 12 a claim with
// "12/30". With days left, the received flag alone turns the button off.
TEST_F(JiangLiPanelsTest, TheMonthCardPageShowsBuyRenewOrClaimByItsDaysLeft)
{
    struct Case
    {
        int32_t remainDays;
        bool received;
        const char* text;
        bool renewal;
        const char* days;
        bool clickable;
    };
    jiangliZevUIManager* centre = nullptr;
    monthcardZevUIManager* panel = MonthPanel(centre);
    ASSERT_TRUE(panel);
    // Until a claim the panel keeps the cache's own record: a purchase's check shows at the next load.
    ASSERT_EQ(panel->monthCardResp, facade->State().payCache->monthCard);
    for (const Case& c :
         {Case{-1, false, "monthCard_buy", false, "", true}, Case{0, false, "monthCard_xufei", true, "0/30", true},
          Case{12, true, "monthCard_lingqu", true, "12/30", false},
          Case{12, false, "monthCard_lingqu", true, "12/30", true}})
    {
        // Edits the cached record in place and loads again, so one panel passes through the four
        // states without being reopened.
        auto card = facade->State().payCache->monthCard;
        card->remainDays = c.remainDays;
        card->received = c.received;
        card->count = 3;
        panel->ZevLoadValue();
        EXPECT_EQ(JiangliPanelsTextOf(panel->lbBtn), c.text) << c.remainDays;
        EXPECT_EQ(Shown(panel->xufei.Get()), c.renewal) << c.remainDays;
        // The days label is compared just when the renewal part is visible; for -1 it is hidden
        // and its text does not matter.
        if (c.renewal)
        {
            EXPECT_EQ(JiangliPanelsTextOf(panel->remainDay), c.days) << c.remainDays;
        }
        EXPECT_EQ(JiangliPanelsClickable(panel->btnLingqu), c.clickable) << c.remainDays << " " << c.received;
        EXPECT_EQ(JiangliPanelsTextOf(panel->monthcardCount), "3");
    }
}

TEST_F(JiangLiPanelsTest, WelfareRowsGoClaimableOpenClaimedEachByNeedWithAnUnknownStatusLast)
{
    auto rows = List<Ref<ZevWelfareItem>>::New();
    // Status 7 has the smallest need, 1, and still must come last, which proves that status
    // outranks need. The two rows of status 1 then show the order within a status: need 2 before
    // need 10.
    for (const auto& row : {Welfare(1, 2, 5), Welfare(2, 0, 3), Welfare(3, 1, 10), Welfare(4, 7, 1), Welfare(5, 1, 2)})
        rows.Add(row);
    monthcardZevUIManager::ZevSortList(rows);
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& row : rows)
        order.emplace_back(row->status, row->needCount);
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 10}, {0, 3}, {2, 5}, {7, 1}}));
}

TEST_F(JiangLiPanelsTest, AWelfareClaimWithoutACardToastsAndSendsNothing)
{
    // The row is claimable by its own status 1, so the missing card is the one thing that can stop
    // the claim.
    MonthCardReply([&](ZevMonthCardResp& card) { card.items.Add(Welfare(9, 1, 3)); });
    jiangliZevUIManager* centre = nullptr;
    monthcardZevUIManager* panel = MonthPanel(centre);
    ASSERT_TRUE(panel);
    panel->OnGetBtnZevClick(panel->monthCardResp->items[0]);
    // Lets frames pass before counting, so a request sent late would still be noticed.
    StepFrames(2);
    EXPECT_EQ(toasts, (std::vector<std::string>{"monthCard_needbuy"}));
    EXPECT_EQ(server->Count("RewardMonthCardWelfare"), 0);
}

TEST_F(JiangLiPanelsTest, ADailyClaimSendsTheCardReportsTheGoldGainedAndShowsTheNewStatesReward)
{
    auto card = facade->State().payCache->monthCard;
    // Twelve days left and nothing received yet is the state in which the button claims instead of
    // leading to a purchase.
    card->remainDays = 12;
    jiangliZevUIManager* centre = nullptr;
    monthcardZevUIManager* panel = MonthPanel(centre);
    ASSERT_TRUE(panel);
    panel->OnLingquBtnZevClick(Variant());
    const auto* request = Request<ServerAccept>("GetMonthCard");
    ASSERT_TRUE(request);
    // The request carries the card's own id, not a row or a status.
    EXPECT_EQ(request->accStr, "mc1");
    auto reply = MakeRef<ZevRewardMonthCardResp>();
    reply->status = true;
    reply->monthCard = MakeRef<ZevMonthCardResp>();
    reply->monthCard->id = Text("mc1");
    reply->monthCard->remainDays = 12;
    reply->monthCard->received = true;
    reply->monthCard->rewardItemList.Add(Reward("money_gold", 100));
    // The reported gain is the difference in the player's gold: 600 after the reply less the 500
    // held before gives the 100 checked below.
    reply->playerInfo = PlayerWith(600);
    Answer("GetMonthCard", reply);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    // Argument 5 is the amount gained, 6 the name of the claim and 7 the gold held afterwards.
    EXPECT_EQ(gives[0].args[5].AsInt(), 100);
    EXPECT_EQ(gives[0].args[6].AsString(), "MonthCard");
    EXPECT_EQ(gives[0].args[7].AsInt(), 600);
    // The panel takes over the reply's record itself, so the button turns off without another
    // load.
    EXPECT_EQ(panel->monthCardResp, reply->monthCard);
    EXPECT_FALSE(JiangliPanelsClickable(panel->btnLingqu));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_gold", 100}}));
    ASSERT_TRUE(panel->viewObj);
    EXPECT_EQ(panel->viewObj->transform().localPosition(), (Vector3{-113, 33, 0}));
}

// Status 2 claims the pack, 1 sends the player to buy it and 0 does neither, though its label
// still reads as a purchase.
TEST_F(JiangLiPanelsTest, TheGiftPackWindowBuysOrClaimsByItsStatus)
{
    for (const auto& [status, text, clickable] : std::vector<std::tuple<int32_t, std::string, bool>>{
             {2, "monthCardGift_lingqu", true}, {1, "monthCardGift_buy", true}, {0, "monthCardGift_buy", false}})
    {
        MonthCardReply([&](ZevMonthCardResp& card) { card.monthCardGiftStatus = status; });
        controller->ShowWindow(Current(), Text("ui_win_monthcardgift"), UIManager::Pars(), true, nullptr);
        Settle();
        auto* window = Window<monthcardgiftZevUIManager>("ui_win_monthcardgift");
        ASSERT_TRUE(window) << status;
        EXPECT_EQ(JiangliPanelsTextOf(window->btnlabel), text) << status;
        EXPECT_EQ(JiangliPanelsClickable(window->btn), clickable) << status;
        // Called directly, past the collider. For status 0 this shows that the handler itself
        // sends nothing, not merely that the button is off.
        window->OnLingquBtnZevClick(Variant());
        Settle();
        EXPECT_EQ(server->Count("GetMonthCardGift"), status == 2 ? 1 : 0) << status;
        if (status == 1)
        {
            // A purchase goes through the recharge window.
            EXPECT_TRUE(Window<UIManager>("ui_win_pay")) << status;
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
        else
        {
            // Clears the requests so the count belongs to one status: the claim sent for status 2
            // would otherwise still be counted in the last round, which expects 0.
            server->sent.clear();
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
    }
}

TEST_F(JiangLiPanelsTest, TheVipPanelListsTheLevelsUpToTheLastShowLimitReachedAndTheCacheKeepsThemAll)
{
    // At VIP level 4 the last limit reached among 0, 3 and 6 is 3, so the level 4 gift stays off
    // the list although the player has that level.
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.vipLimitShow = List<int32_t>{0, 3, 6}; });
    Player().VipLevel = 4;
    auto gifts = MakeRef<ZevVIPLevelGiftResp>();
    for (const auto& gift : {LevelGift(4, 2), LevelGift(2, 0), LevelGift(3, 1), LevelGift(1, 0)})
        gifts->items.Add(gift);
    facade->State().payCache->ZevUpdateVIPLevelGiftResp(gifts);
    auto* panel = TabPanel<vipgiftZevUIManager>(4, &jiangliZevUIManager::vipGiftObj);
    ASSERT_TRUE(panel);
    std::vector<int32_t> shown;
    for (const auto& gift : panel->giftList)
        shown.push_back(gift->vipLevel);
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 1}));
    // The panel's filter must work on a list of its own; dropping rows from the cached one would
    // lose them for later loads.
    EXPECT_EQ(gifts->items.Count(), 4u);
    EXPECT_TRUE(Shown(panel->giftHint.Get()));
}

TEST_F(JiangLiPanelsTest, OnlyABuyableLevelGiftAsksToConfirmAndTheConfirmationBuysIt)
{
    auto gifts = MakeRef<ZevVIPLevelGiftResp>();
    // Covers one gift per outcome: statuses 0 and 2 cannot be bought, level 3 at 200 is
    // affordable, and level 4 at 900 is not.
    for (const auto& gift : {LevelGift(1, 0), LevelGift(2, 2), LevelGift(3, 1, 200), LevelGift(4, 1, 900)})
        gifts->items.Add(gift);
    facade->State().payCache->ZevUpdateVIPLevelGiftResp(gifts);
    auto* panel = TabPanel<vipgiftZevUIManager>(4, &jiangliZevUIManager::vipGiftObj);
    ASSERT_TRUE(panel);
    for (const auto& gift : gifts->items)
        panel->OnBuyVIPGiftZevClick(gift);
    // 500 gold: level 4's 900 is short.
    ASSERT_EQ(alerts, (std::vector<std::string>{"BuyTitle/VIPGiftBuyHint/200/ui_com_yuanbao"}));
    // Checked first, since calling an empty function would throw instead of failing the test
    // cleanly.
    ASSERT_TRUE(lastSure);
    // Plays the player's confirmation. No request is expected from the click alone; the purchase
    // for level 3 follows from this call.
    lastSure();
    const auto* request = Request<ZevRewardVIPLevelGiftReq>("RewardVIPLevelGift");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->vipLevel, 3);
}

TEST_F(JiangLiPanelsTest, AtVipZeroTheGiftClaimToastsAndSendsNothing)
{
    // Set before the tab opens, so both the load and the claim see level 0.
    Player().VipLevel = 0;
    auto* panel = TabPanel<vipgiftZevUIManager>(4, &jiangliZevUIManager::vipGiftObj);
    ASSERT_TRUE(panel);
    panel->OnVipLingquBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"conquerVisit_tianziresp_3"}));
    EXPECT_EQ(server->Count("RewardVIPGift"), 0);
}

TEST_F(JiangLiPanelsTest, TheLevelUpPopupShowsTheNextLevelsNeedBelowTheTopLevelAndTheMarkAtIt)
{
    // With a top level of 5, level 3 is below it and shows what is still needed, while level 5
    // shows the mark instead.
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.maxVipLevel = 5; });
    auto gifts = MakeRef<ZevVIPLevelGiftResp>();
    auto gift = LevelGift(3, 1);
    gift->rewardItems.Add(Reward("money_gold", 50));
    gifts->items.Add(gift);
    gifts->items.Add(LevelGift(5, 1));
    facade->State().payCache->ZevUpdateVIPLevelGiftResp(gifts);
    // Runs on across both rounds because the sent requests are not cleared: the count is 1 after
    // the first popup and 2 after the second.
    int32_t asked = 0;
    for (const auto& [level, top] : std::vector<std::pair<int32_t, bool>>{{3, false}, {5, true}})
    {
        Player().VipLevel = level;
        Player().currentMoney = 320;
        Player().nextVipNeedMoney = 400;
        auto pars = UIManager::Pars::New();
        // The first parameter is the old level, passed here as text; the popup shows it as "VIP2".
        pars.Add(Variant(std::string("2")));
        controller->ShowWindow(Current(), Text("ui_win_viplevelup"), pars, true, nullptr);
        Settle();
        auto* popup = Window<viplevelupZevUIManager>("ui_win_viplevelup");
        ASSERT_TRUE(popup) << level;
        EXPECT_EQ(JiangliPanelsTextOf(popup->spOldLevel), "VIP2");
        EXPECT_EQ(JiangliPanelsTextOf(popup->spCurrentLevel), "VIP" + std::to_string(level));
        EXPECT_EQ(Shown(popup->needPayObj.Get()), !top) << level;
        EXPECT_EQ(Shown(popup->maxLevel.Get()), top) << level;
        EXPECT_EQ(server->Count("updataCache"), ++asked) << level;
        // Answers the popup's request before the window closes, so none is left waiting when the
        // next round opens its own.
        Answer("updataCache", MakeRef<UpdataCacheResp>());
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    EXPECT_EQ(BridgeRecorder::CallsOf("vipLevelup").size(), 2u);
}

TEST_F(JiangLiPanelsTest, TheLevelUpPopupOverTheRechargeWindowGoesBackAndSwitchesItsPage)
{
    controller->ShowWindow(Current(), Text("ui_win_pay"), UIManager::Pars::New(), true, nullptr);
    Settle();
    auto* pay = Window<payZevUIManager>("ui_win_pay");
    ASSERT_TRUE(pay);
    // Remembered before the popup opens, because the test is about the page being switched,
    // whichever one it starts on.
    const bool pageBefore = pay->isVipRight;
    auto pars = UIManager::Pars::New();
    pars.Add(Variant(0));
    controller->ShowWindow(Current(), Text("ui_win_viplevelup"), pars, true, nullptr);
    Settle();
    auto* popup = Window<viplevelupZevUIManager>("ui_win_viplevelup");
    ASSERT_TRUE(popup);
    popup->ongotoBtnZevClick(Variant(Current()));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_pay");
    // The same pointer proves that the popup went back to the open recharge window and did not
    // build a second one.
    EXPECT_EQ(Window<payZevUIManager>("ui_win_pay"), pay);
    EXPECT_NE(pay->isVipRight, pageBefore);
    EXPECT_TRUE(requested.empty());
}

TEST_F(JiangLiPanelsTest, TheGrowthFundListsItsPurchaseRowFirstAndAnswersEachRowsClickByStatusAndLevel)
{
    auto fundItem = MakeRef<ZevGiftItem>();
    // The fund's gift item supplies the purchase row's gold, 300, and the price; it has to be in
    // the cache before the tab loads.
    fundItem->giftType = 2;
    fundItem->count = 300;
    fundItem->price = 98;
    facade->State().payCache->gifts.Add(fundItem);
    auto fund = MakeRef<ZevGrowthFundResp>();
    fund->id = Text("fund_1");
    fund->isBought = true;
    // Added out of order on purpose, so the expected order below can come only from the panel's
    // own path and not from the input.
    for (const auto& level : {FundLevel(10, 1, 100), FundLevel(40, 1, 400), FundLevel(20, 2, 200)})
        fund->levelItems.Add(level);
    facade->State().payCache->ZevUpdateGrowthFunds(List<Ref<ZevGrowthFundResp>>{fund});
    auto* panel = TabPanel<growthfundZevUIManager>(6, &jiangliZevUIManager::growthFundObj);
    ASSERT_TRUE(panel);
    auto levels = [&]
    {
        std::vector<std::pair<int32_t, int32_t>> shown;
        for (const auto& row : panel->growthFundList->dataValues)
            shown.emplace_back(row->level, row->status);
        return shown;
    };
    // The purchase row (level 0, the fund's gold) is claimed once bought.
    EXPECT_EQ(levels(), (std::vector<std::pair<int32_t, int32_t>>{{10, 1}, {40, 1}, {0, 2}, {20, 2}}));
    // Index 2 is the purchase row, level 0, whose gold comes from the gift item's count and not
    // from a level of the fund.
    EXPECT_EQ(panel->growthFundList->dataValues[2]->gold, 300);
    EXPECT_EQ(JiangliPanelsTextOf(panel->buyBtnLb), "VIPGift_IsBuy");

    // These rows are made up here and are not in the list; the handler judges the item it is
    // given. Level 50 at status 0 checks that "not bought" wins over the level message, and level
    // 40 at status 1 that the level is checked at all.
    for (const auto& [row, toast] : std::vector<std::pair<Ref<ZevGrowthFundLevelItem>, std::string>>{
             {FundLevel(50, 0, 1), "growthfundnotbought"},
             {FundLevel(20, 2, 1), "growthfundreceived"},
             {FundLevel(40, 1, 1), "growthfundlevelnotenough"}})
    {
        toasts.clear();
        panel->OnGrowthFundItemZevClick(row);
        EXPECT_EQ(toasts, (std::vector<std::string>{toast}));
    }
    EXPECT_EQ(server->Count("RewardGrowthFund"), 0);

    // Row 0 is level 10 at status 1, the one row the player's level allows to be claimed.
    panel->OnGrowthFundItemZevClick(panel->growthFundList->dataValues[0]);
    const auto* request = Request<ZevRewardGrowthFundReq>("RewardGrowthFund");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, "fund_1");
    EXPECT_EQ(request->level, 10);
    auto reply = MakeRef<ZevRewardGrowthFundResp>();
    reply->success = true;
    reply->resp = MakeRef<ZevGrowthFundResp>();
    reply->resp->id = Text("fund_1");
    // The reply carries just the claimed level, so the other rows must keep the values they had.
    reply->resp->levelItems.Add(FundLevel(10, 2, 100));
    reply->playerInfo = PlayerWith(600);
    Answer("RewardGrowthFund", reply);
    // Level 10 has moved from the front to between 0 and 20: its status became 2, and the list was
    // bound again as a whole.
    EXPECT_EQ(levels(), (std::vector<std::pair<int32_t, int32_t>>{{40, 1}, {0, 2}, {10, 2}, {20, 2}}));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_gold", 100}}));
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    EXPECT_EQ(gives[0].args[6].AsString(), "GrowthFund_10");
}

TEST_F(JiangLiPanelsTest, ASecondCentreAfterAPurchaseShowsTheBoughtFund)
{
    auto fund = MakeRef<ZevGrowthFundResp>();
    fund->id = Text("fund_1");
    // One level at status 0 in a fund not yet bought, so the first centre starts with nothing to
    // claim.
    fund->levelItems.Add(FundLevel(10, 0, 100));
    facade->State().payCache->ZevUpdateGrowthFunds(List<Ref<ZevGrowthFundResp>>{fund});
    auto* first = TabPanel<growthfundZevUIManager>(6, &jiangliZevUIManager::growthFundObj);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->growthFundList->dataValues[0]->status, 0);
    controller->ReturnBack(Current(), nullptr);
    Settle();
    // The purchase's order check marks the cached fund bought.
    fund->isBought = true;
    // Changes the record the cache was given, without a new update call, so the second centre must
    // read it afresh to show this.
    fund->levelItems[0]->status = 1;
    auto* second = TabPanel<growthfundZevUIManager>(6, &jiangliZevUIManager::growthFundObj);
    ASSERT_TRUE(second);
    std::vector<std::pair<int32_t, int32_t>> shown;
    for (const auto& row : second->growthFundList->dataValues)
        shown.emplace_back(row->level, row->status);
    // The purchase row went from status 0 to 2 because each load builds it from isBought, and it
    // now stands behind the claimable level 10.
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{10, 1}, {0, 2}}));
}

TEST_F(JiangLiPanelsTest, TheLifetimeCardShowsTheCacheThenAsksTheServerOnceInItsLife)
{
    auto card = facade->State().payCache->lifeTimeCard;
    // Bought and already received makes the claim button appear but stay off, which tells the
    // cached state apart from the server's answer that follows.
    card->isbuy = true;
    card->received = true;
    auto* panel = TabPanel<LifeTimeCardZevUIManager>(16, &jiangliZevUIManager::lifeTimeCardObj);
    ASSERT_TRUE(panel);
    EXPECT_EQ(JiangliPanelsTextOf(panel->lbBtn), "monthCard_lingqu");
    EXPECT_FALSE(JiangliPanelsClickable(panel->btnLingqu));
    EXPECT_EQ(server->Count("InitLifeTimeCard"), 1);
    // An untouched record counts as not bought, so the answer must turn the panel back to an offer
    // with a working button.
    auto fresh = MakeRef<LifeTimeCardResp>();
    Answer("InitLifeTimeCard", fresh);
    EXPECT_EQ(JiangliPanelsTextOf(panel->lbBtn), "monthCard_buy");
    EXPECT_TRUE(JiangliPanelsClickable(panel->btnLingqu));
    EXPECT_FALSE(panel->refreshLifeTimeCard);
    panel->ZevUpdateValue();
    // Drops the record and loads again. The count staying at 1 shows that the refreshLifeTimeCard
    // flag holds back the request, not the presence of a record.
    panel->myResp = nullptr;
    panel->ZevLoadValue();
    StepFrames(2);
    EXPECT_EQ(server->Count("InitLifeTimeCard"), 1);
}

// An item named "soul_zhaoyun" yields the name "zhaoyun" and shows the skill button. With
// "money_gold" in its place the name stays empty and the button hidden.
TEST_F(JiangLiPanelsTest, ALifetimeGiftPackWithASoulOffersThatGeneralsSkills)
{
    for (const auto& [item, name] :
         std::vector<std::pair<std::string, std::string>>{{"soul_zhaoyun", "zhaoyun"}, {"money_gold", ""}})
    {
        auto card = facade->State().payCache->lifeTimeCard;
        card->lifeTimeCardGiftStatus = 1;
        // A fresh list each round, so the soul of the first round is not still among the items in
        // the second.
        card->buyItemList = List<Ref<ZevRewardItem>>::New();
        card->buyItemList.Add(Reward("money_gold", 10));
        // Placed second, after plain gold, so the window has to look past the first item to find
        // the soul.
        card->buyItemList.Add(Reward(item.c_str(), 1));
        controller->ShowWindow(Current(), Text("ui_win_lifetimecardgift"), UIManager::Pars(), true, nullptr);
        Settle();
        auto* window = Window<LifeTimeCardGiftZevUIManager>("ui_win_lifetimecardgift");
        ASSERT_TRUE(window) << item;
        EXPECT_EQ(window->wuJiangName.str(), name);
        EXPECT_EQ(Shown(window->showSkillBtn.Get()), !name.empty()) << item;
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}
} // namespace zev::testing
