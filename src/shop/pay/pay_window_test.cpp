/*
 * Tests the recharge window against a fake server: what a click on a gift sends or warns, how an
 * order goes on to signing and submission, how card gates close and reopen, and what the pages
 * show for a VIP level. The fixture fills player, rules and gift cache first, because the window
 * reads them while it opens. Tests then answer the recorded requests by name and compare the
 * warnings, toasts, alerts and window requests that were collected.
 */
#include "core/settings.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "shop/pay/pay_zev_ui_manager.h"
#include "shop/pay/zev_pay_item_list.h"
#include "shop/pay/zev_pay_item_prop.h"
#include "shop/pay/zev_pay_start.h"
#include "shop/pay/zev_vip_right_prop.h"
#include "shop/shop_testing.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The count is fixed at 60, so the 60 in expected texts comes from here and not from the item id:
// a gold_300 gift also gives 60.
Ref<ZevGiftItem> Gift(int32_t id, const char* itemId, int32_t giftType, bool isCanBuy = true, float price = 6)
{
    auto item = MakeRef<ZevGiftItem>();
    item->id = id;
    item->itemId = Text(itemId);
    item->giftType = giftType;
    item->isCanBuy = isCanBuy;
    item->price = price;
    item->count = 60;
    return item;
}

Ref<ZevCreateOrderResp> Created(bool created, const char* serial)
{
    auto resp = MakeRef<ZevCreateOrderResp>();
    resp->created = created;
    resp->serialNum = Text(serial);
    return resp;
}

std::string LabelText(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

class PayWindowTest : public ShopTest
{
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        // The gates are static and outlive a window, so a test that closes one could otherwise
        // affect the next.
        payZevUIManager::CardGate::canBuyMonthCard = true;
        payZevUIManager::CardGate::canBuyGrowFund = true;
        payZevUIManager::CardGate::canBuyLifeTimeCard = true;
        Rules().maxVipLevel = 5;
        Rules().unlockJTLevel = 20;
        Rules().vipLimitShow = List<int32_t>::New();
        // Indexed by the VIP level shown: from level 3 the next one opens at VIP 2, from level 4
        // at VIP 3. With a top level of 5, entries 0, 1 and 5 are not consulted, because the first
        // and the last level have branches of their own.
        for (int32_t limit : {0, 0, 0, 2, 3, 9})
            Rules().vipLimitShow.Add(limit);
        Player().VipLevel = 2;
        Player().currentMoney = 250;
        Player().nextVipNeedMoney = 300;
        gifts = List<Ref<ZevGiftItem>>::New();
        gifts.Add(Gift(1, "gold_60", 0));
        gifts.Add(Gift(2, "monthcard", 1));
        gifts.Add(Gift(3, "gold_300", 3, true, 6.5f));
        facade->State().payCache->gifts = gifts;
    }

    payZevUIManager* OpenPay(bool rights = false)
    {
        auto pars = UIManager::Pars::New();
        // The order is fixed by ZevDoInitShow: first the update callback, then whether to open on
        // the rights page.
        pars.Add(ActionPar([this] { ++updates; }));
        pars.Add(Variant(rights));
        return Open<payZevUIManager>("ui_win_pay", pars);
    }

    /// Presses the item and answers the order; true when the facade went on to sign it.
    bool Buy(payZevUIManager& window, const Ref<ZevGiftItem>& item, Ref<ZevCreateOrderResp> order)
    {
        window.ClickOnItem(item);
        if (!server->Open("CreateOnlyOrder"))
            return false;
        Answer<ZevCreateOrderResp>("CreateOnlyOrder", std::move(order));
        return server->Open("getKeshNeedfulInfo") != nullptr;
    }

    List<Ref<ZevGiftItem>> gifts;
    int updates = 0;
};
} // namespace

// Walks ClickOnItem through gift types and gate states. Types 0 and 3 start an order even with
// isCanBuy false; types 1, 2 and 5 need isCanBuy and an open gate. The CantBuy text is expected
// when isCanBuy is false, the Wait text when just the gate is shut.
TEST_F(PayWindowTest, ThePurchaseStartChecksEachGateInOrder)
{
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    const struct
    {
        int32_t giftType;
        bool isCanBuy;
        bool gateOpen;
        const char* warning; // empty: the order request goes out
    } cases[] = {
        {0, false, false, ""},
        {3, false, false, ""},
        {1, true, true, ""},
        {1, false, true, "BuyTitle/monthCardCantBuy"},
        {1, true, false, "BuyTitle/monthcardWait"},
        {2, true, true, ""},
        {2, false, true, "BuyTitle/growthFundCantBuy"},
        {2, true, false, "BuyTitle/growthFundWait"},
        {5, true, true, ""},
        {5, false, false, "BuyTitle/lifeTimeCardCantBuy"},
        {5, true, false, "BuyTitle/lifeTimeCardWait"},
        {4, true, true, "-"}, // an unknown type neither buys nor warns
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.giftType) + (c.isCanBuy ? " can buy" : " cannot buy") +
                     (c.gateOpen ? ", gate open" : ", gate shut"));
        // Sets the three gates alike, so a case needs one flag whichever gate its gift type reads.
        payZevUIManager::CardGate::canBuyMonthCard = c.gateOpen;
        payZevUIManager::CardGate::canBuyGrowFund = c.gateOpen;
        payZevUIManager::CardGate::canBuyLifeTimeCard = c.gateOpen;
        warnings.clear();
        const int before = server->Count("CreateOnlyOrder");
        window->ClickOnItem(Gift(7, "gold_60", c.giftType, c.isCanBuy));
        const bool sent = server->Count("CreateOnlyOrder") > before;
        if (std::string(c.warning).empty())
        {
            EXPECT_TRUE(sent);
            EXPECT_TRUE(warnings.empty());
            server->Drop("CreateOnlyOrder");
        }
        else
        {
            EXPECT_FALSE(sent);
            // The dash marks the case that expects neither an order nor a warning.
            EXPECT_EQ(warnings, std::string(c.warning) == "-" ? std::vector<std::string>{}
                                                               : std::vector<std::string>{c.warning});
        }
    }
}

TEST_F(PayWindowTest, NoPayInTheLocalConfigurationBlocksEveryPurchaseWithAToast)
{
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Settings::UseLoadedText(R"({"IsNoPay": true})", "test"));
    window->ClickOnItem(gifts[0]);
    Settings::Reload();
    EXPECT_EQ(server->Count("CreateOnlyOrder"), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"payfunctionnotopen"});
}

// Runs two unusable answers through the same purchase. Either must end in the order error, without
// a signing request and with nothing submitted.
TEST_F(PayWindowTest, AnOrderTheServerDidNotCreateIsNeverPaid)
{
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    for (auto order : {Created(false, "SN-9"), Created(true, "")})
    {
        warnings.clear();
        EXPECT_FALSE(Buy(*window, gifts[0], order));
        EXPECT_EQ(warnings, std::vector<std::string>{"error/doordererror"});
    }
    EXPECT_EQ(server->Count("getKeshNeedfulInfo"), 0);
    EXPECT_TRUE(submitted.empty());
}

// Follows one order over both requests. The gift's itemId becomes the pid and the created serial
// becomes the orderId; after signing, the submitted order carries the price as "6.5", without
// padding zeros, and the count 60 as its points.
TEST_F(PayWindowTest, AnOrderIsSignedWithTheRowsNameAndHandedOnWithItsGeneralDecimalPrice)
{
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Buy(*window, gifts[2], Created(true, "SN-1")));
    const auto* sign = Request<SignOrderReq>("getKeshNeedfulInfo");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->pid, Text("gold_300"));
    EXPECT_EQ(sign->orderId, Text("SN-1"));
    auto signedOrder = MakeRef<SignOrderResp>();
    signedOrder->notifyId = Text("n1");
    signedOrder->gameSign = Text("g1");
    Answer<SignOrderResp>("getKeshNeedfulInfo", signedOrder);
    ASSERT_EQ(submitted.size(), 1u);
    // The name comes from the table row of gold_300, while the text below is composed from the
    // gift's count, hence 300 in one and 60 in the other.
    EXPECT_EQ(submitted[0].productName, Text("300元宝")); // from "payItem"
    EXPECT_EQ(submitted[0].productText, Text("获得60元宝"));
    EXPECT_EQ(submitted[0].money, Text("6.5"));
    EXPECT_EQ(submitted[0].point, Text("60"));
}

TEST_F(PayWindowTest, AMonthCardWaitsThreeHundredRealSecondsAfterItsReply)
{
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    const Handle<payZevUIManager> self(*window);
    auto reply = MakeRef<ZevCheckOrderResp>();
    // A failed reply closes the gate too, because OnPayReply does not look at success for that.
    reply->success = false;
    payZevUIManager::OnPayReply(self, gifts[1], reply);
    EXPECT_FALSE(payZevUIManager::CardGate::canBuyMonthCard);
    // 299 seconds are still short of 300. The extra frame lets RefreshCard make its check, as
    // passing time alone changes no gate.
    engine.Step(299.f);
    StepFrames(1);
    window->ClickOnItem(gifts[1]);
    EXPECT_EQ(warnings, std::vector<std::string>{"BuyTitle/monthcardWait"});
    // Now at least 301 seconds have passed, so the next check reopens the gate.
    engine.Step(2.f);
    StepFrames(1);
    EXPECT_TRUE(payZevUIManager::CardGate::canBuyMonthCard);
    window->ClickOnItem(gifts[1]);
    EXPECT_EQ(server->Count("CreateOnlyOrder"), 1);
}

// The player's level is raised before OnPayReply, as the caches take a reply first. The reply
// brings the old level 2 and the player has 3, so the level-up window is requested.
TEST_F(PayWindowTest, AReplyThatRaisedTheVipLevelAsksForTheLevelUpWindowWithTheOldLevel)
{
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    Player().VipLevel = 3;
    auto reply = MakeRef<ZevCheckOrderResp>();
    reply->success = true;
    reply->oldLevel = 2;
    payZevUIManager::OnPayReply(Handle<payZevUIManager>(*window), gifts[0], reply);
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_viplevelup"});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(LabelText(window->labels[4]), "VIP3");

    // Closed meanwhile: only the class-wide gate changes.
    requested.clear();
    window->OnCloseBtnZevClick(Variant());
    Settle();
    ASSERT_EQ(Window<payZevUIManager>("ui_win_pay"), nullptr);
    // An empty handle stands for the closed window. The same reply would ask for the level-up
    // window if one were alive; here the gate closes and OnPayReply returns before labels,
    // callback or window request.
    payZevUIManager::OnPayReply(Handle<payZevUIManager>(), gifts[1], reply);
    EXPECT_FALSE(payZevUIManager::CardGate::canBuyMonthCard);
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(updates, 1);
}

// Binds one row repeatedly with different gifts. For type 0 the first-pay bonus 9 replaces
// addCount 5 in the text, and a zero addCount without first pay leaves the bonus out. For type 1
// the daily line appears at level 30 but not at level 10, with the unlock at 20; type 3 has it at
// level 10 as well.
TEST_F(PayWindowTest, RechargeRowsComposeTheirTextsAndBadge)
{
    struct Case
    {
        int32_t giftType;
        bool isFirstPay;
        int32_t addCount;
        int32_t level; // the player's, against unlockJTLevel 20
        const char* itemId;
        const char* desc;
        const char* badge;
    };
    const Case cases[] = {
        {0, true, 5, 30, "gold_60", "获得60元宝首充额外赠送9元宝", "ui_chongzhi_shuangbei1"},
        {0, false, 5, 30, "gold_60", "获得60元宝额外赠送5元宝", "ui_chongzhi_shuangbei1"},
        {0, false, 0, 30, "gold_60", "获得60元宝", ""},
        {1, true, 5, 30, "monthcard", "立得60元宝\n每日再领元宝", "ui_chongzhi_tujian2"},
        {1, false, 0, 10, "monthcard", "立得60元宝", "ui_chongzhi_tujian2"},
        {3, false, 0, 10, "monthcard", "立得60元宝\n每日再领元宝", ""},
    };
    GameObject& row = engine.CreateObject("row");
    payZevUIManager* window = OpenPay();
    ASSERT_NE(window, nullptr);
    GameObject* first = window->payList ? window->payList->ZevFindObjOfVal(gifts[0]).Get() : nullptr;
    ASSERT_NE(first, nullptr);
    ZevPayItemProp* prop = first->GetComponent<ZevPayItemProp>();
    ASSERT_NE(prop, nullptr);
    (void)row;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.giftType) + " " + std::to_string(c.isFirstPay) + " " +
                     std::to_string(c.addCount) + " " + std::to_string(c.level));
        Player().Level = c.level;
        auto item = Gift(1, c.itemId, c.giftType);
        item->isFirstPay = c.isFirstPay;
        item->addCount = c.addCount;
        item->firstAddCount = 9;
        prop->SetZevValue(item);
        EXPECT_EQ(LabelText(prop->descLabel), c.desc);
        ASSERT_TRUE(prop->badge);
        EXPECT_EQ(prop->badge->gameObject().activeSelf(), std::string(c.badge) != "");
        if (std::string(c.badge) != "")
        {
            EXPECT_EQ(prop->badge->spriteName, c.badge);
        }
    }
    EXPECT_EQ(LabelText(prop->nameLabel), "月卡");
}

// Opens the window afresh for each VIP level with the rights page in front. Below the top level of
// 5 the bar shows 250 of 300, about 0.83; at level 5 it is full, next equals current and the
// progress group is hidden. VIP 0 and VIP 1 both select level 1, because the rights page has no
// level 0.
TEST_F(PayWindowTest, TheProgressAndTheRightsPageFollowTheVipLevel)
{
    struct Case
    {
        int32_t vip;
        const char* current;
        const char* next;
        const char* progress;
        float slider;
        int32_t selected;
        bool left, right;
    };
    const Case cases[] = {
        {0, "VIP0", "VIP1", "250/300", 250.f / 300.f, 1, false, true},
        {1, "VIP1", "VIP2", "250/300", 250.f / 300.f, 1, false, true},
        {2, "VIP2", "VIP3", "250/300", 250.f / 300.f, 2, true, true},
        {5, "VIP5", "VIP5", "300/300", 1.f, 5, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vip);
        Player().VipLevel = c.vip;
        payZevUIManager* window = OpenPay(true);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(LabelText(window->labels[4]), c.current);
        EXPECT_EQ(LabelText(window->labels[5]), c.next);
        EXPECT_EQ(LabelText(window->labels[0]), c.progress);
        EXPECT_FLOAT_EQ(window->slider->value(), c.slider);
        EXPECT_EQ(window->progressGroup->activeSelf(), c.vip < 5);
        EXPECT_EQ(window->selectedLevel, c.selected);
        EXPECT_TRUE(window->rightPage->activeSelf());
        EXPECT_FALSE(window->payPage->activeSelf());
        EXPECT_EQ(window->leftArrow->activeSelf(), c.left);
        EXPECT_EQ(window->rightArrow->activeSelf(), c.right);
        window->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(PayWindowTest, TheRightArrowWaitsForTheLevelThatShowsTheNext)
{
    Player().VipLevel = 2; // vipLimitShow: level 3 needs 2, level 4 needs 3
    payZevUIManager* window = OpenPay(true);
    ASSERT_NE(window, nullptr);
    // From 2 to 3: entry 3 asks for VIP 2, which the player has, so the arrow to level 4 stays.
    window->MoveRight();
    EXPECT_EQ(window->selectedLevel, 3);
    EXPECT_TRUE(window->rightArrow->activeSelf());
    EXPECT_EQ(LabelText(window->labels[7]), "VIP4");
    // Level 4 asks for VIP 3, so the right arrow goes while the left one stays.
    window->ZevChangeLevel(1);
    EXPECT_EQ(window->selectedLevel, 4);
    EXPECT_FALSE(window->rightArrow->activeSelf());
    EXPECT_TRUE(window->leftArrow->activeSelf());
    window->ZevChangeLevel(0);
    EXPECT_EQ(window->selectedLevel, 3);
}

// Binds three packs to the same cell. Six rewards fill four cells, while two and one fill as many
// as they have; status 0 and 1 share the buy caption, status 2 has its own.
TEST_F(PayWindowTest, TheRightsCellShowsUpToFourRewardsAndTheButtonByStatus)
{
    payZevUIManager* window = OpenPay(true);
    ASSERT_NE(window, nullptr);
    ZevVIPRightProp* prop = window->rightProp.Get();
    ASSERT_NE(prop, nullptr);
    const struct
    {
        int32_t status;
        int rewards;
        const char* caption;
        int shown;
    } cases[] = {{0, 2, "VIPGift_Buy", 2}, {1, 6, "VIPGift_Buy", 4}, {2, 1, "VIPGift_IsBuy", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.status);
        auto pack = MakeRef<ZevVIPLevelGiftItem>();
        pack->vipLevel = 3;
        pack->status = c.status;
        pack->oriPrice = 800;
        pack->nowPrice = 300;
        for (int i = 0; i < c.rewards; ++i)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = Text("item_cailiao_1");
            reward->count = i + 1;
            pack->rewardItems.Add(reward);
        }
        Ref<ZevVIPLevelGiftItem> bought;
        // The callback writes to a local of this pass; the next pass binds a new one before it
        // clicks.
        prop->ZevBindValue(pack, [&](const Ref<ZevVIPLevelGiftItem>& p) { bought = p; });
        EXPECT_EQ(LabelText(prop->content), "每日可购买体力4次；竞技场次数+2");
        EXPECT_EQ(LabelText(prop->oriPrice), "800");
        EXPECT_EQ(LabelText(prop->nowPrice), "300");
        EXPECT_EQ(LabelText(prop->buyTitle), c.caption);
        int shown = 0;
        for (const auto& cell : prop->items)
            shown += cell && cell->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        // The cell hands on its pack whatever the status is; the test for status 1 is made later,
        // in ReceiveVIPLevelGift.
        prop->OnBtnZevClick(Handle<GameObject>());
        EXPECT_EQ(bought, pack);
    }
}

TEST_F(PayWindowTest, BuyingAVipPackAsksFirstThenShowsItsRewards)
{
    auto pack = MakeRef<ZevVIPLevelGiftItem>();
    pack->vipLevel = 2;
    pack->status = 1;
    pack->nowPrice = 300;
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text("item_cailiao_1");
    reward->count = 3;
    pack->rewardItems.Add(reward);
    auto vipGifts = MakeRef<ZevVIPLevelGiftResp>();
    vipGifts->items.Add(pack);
    // The cache is filled before opening because ZevLoadRightInfo looks up the pack of the
    // selected level, here 2, while the window opens.
    facade->State().payCache->ZevUpdateVIPLevelGiftResp(vipGifts);
    payZevUIManager* window = OpenPay(true);
    ASSERT_NE(window, nullptr);

    Player().gold = 100; // short: the recharge offer, whose confirmation shows the recharge list
    window->ReceiveVIPLevelGift(pack);
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/buy_gold"});
    ASSERT_TRUE(lastSure);
    // The rights page is in front, so the toggle behind the confirmation leads to the recharge
    // list.
    lastSure();
    EXPECT_TRUE(window->payPage->activeSelf());
    EXPECT_EQ(server->Count("RewardVIPLevelGift"), 0);

    alerts.clear();
    Player().gold = 500;
    window->ReceiveVIPLevelGift(pack);
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/VIPGiftBuyHint/300/ui_com_yuanbao"});
    ASSERT_TRUE(lastSure);
    // The claim goes out on confirmation, not when the alert appears.
    lastSure();
    ASSERT_TRUE(server->Open("RewardVIPLevelGift"));
}

// BindVipLevel is static and needs no window, so bare objects with a sprite are enough. For
// example, 15 gives the digits 1 and 5, 7 uses just the first object, and 0 hides both and changes
// the icon.
TEST_F(PayWindowTest, VipBadgesShowOneOrTwoDigits)
{
    GameObject& first = engine.CreateObject("first");
    GameObject& second = engine.CreateObject("second");
    GameObject& icon = engine.CreateObject("icon");
    for (GameObject* o : {&first, &second, &icon})
        o->AddComponent<ui::Sprite>();
    const struct
    {
        int32_t level;
        const char* icon;
        const char* first; // empty: hidden
        const char* second;
    } cases[] = {{0, "ui_com_vip00", "", ""},
                 {7, "ui_com_vip11", "ui_com_vip7", ""},
                 {10, "ui_com_vip11", "ui_com_vip1", "ui_com_vip0"},
                 {15, "ui_com_vip11", "ui_com_vip1", "ui_com_vip5"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        payZevUIManager::BindVipLevel(c.level, &first, &second, &icon);
        EXPECT_EQ(icon.GetComponent<ui::Sprite>()->spriteName, c.icon);
        EXPECT_EQ(first.activeSelf(), std::string(c.first) != "");
        EXPECT_EQ(second.activeSelf(), std::string(c.second) != "");
        // A hidden digit keeps its previous sprite name, so names are compared only while the
        // object is shown.
        if (first.activeSelf())
        {
            EXPECT_EQ(first.GetComponent<ui::Sprite>()->spriteName, c.first);
        }
        if (second.activeSelf())
        {
            EXPECT_EQ(second.GetComponent<ui::Sprite>()->spriteName, c.second);
        }
    }
}
} // namespace zev::testing
