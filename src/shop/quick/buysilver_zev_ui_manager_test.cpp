/*
 * Plays the money tree window against the quick-buy fixture, where the server's replies are given
 * by hand and toasts, alerts and bridge calls are recorded. The fixture first puts the player, the
 * rules and a cached offer in place; a test then opens the window, calls its click handlers
 * directly and checks what was sent, shown or spent. A tree without a playable skeleton sends its
 * shake at once, which keeps the pricing and gate tests free of timing. The tests that call
 * GrowTree give it a skeleton, so there the request waits for the animation's end and frames must
 * be stepped.
 */
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "shop/quick/buysilver_zev_ui_manager.h"
#include "shop/quick/quick_testing.h"
#include "shop/quick/zev_buy_silver_result_item.h"
#include "shop/quick/zev_buy_silver_result_list.h"

#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
std::string BuysilverLabelText(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

// The sprite name tells a button's state: the tests expect "ui_com_anniu1" on a button that may be
// pressed and "ui_com_anniu2" on one that is greyed.
std::string BuysilverLook(const Handle<GameObject>& button)
{
    const auto* sprite = button ? button->GetComponent<ui::Sprite>() : nullptr;
    return sprite ? sprite->spriteName : std::string("<none>");
}

Ref<ZevBuySilverResult> Result(int32_t multiple, int32_t addSilver, int32_t gold)
{
    auto r = MakeRef<ZevBuySilverResult>();
    r->multiple = multiple;
    r->addSilver = addSilver;
    r->gold = gold;
    return r;
}

class MoneyTreeTest : public QuickBuyTest
{
protected:
    void SetUp() override
    {
        QuickBuyTest::SetUp();
        // Must equal the row's vip below: the daily limit is looked up by VIP level and is 0
        // without a row, here 20.
        Player().VipLevel = 1;
        auto row = MakeRef<ZevBuyCount>();
        row->vip = 1;
        row->silverCount = 20;
        Rules().buyCountList = List<Ref<ZevBuyCount>>{row};
        // The gates are level 20 and stage 10; the player at level 30 and stage 25 passes both, so
        // a test that wants a refusal lowers one of them.
        Rules().cashcowLevel = 20;
        Rules().cashcowLevelId = 10;
        SetPlayer(30, 25);
        auto cached = MakeRef<ZevBuySilver>();
        cached->price = 10;
        cached->num = 2000;
        cached->buyCount = 0;
        // Ten shakes cost 90 in place of 100, so 89 gold is exactly one short.
        cached->tenOldPrice = 100;
        cached->tenPrice = 90;
        facade->State().payCache->ZevUpdateBuySilver(cached);
    }

    buysilverZevUIManager* OpenTree() { return Open<buysilverZevUIManager>("ui_win_buysilver"); }

    // Answers the shake request that a click has sent, so the click comes first. `buyCount` is the
    // day's new total and not the size of this purchase: one shake after 11 is answered with 12.
    void AnswerShakes(std::vector<Ref<ZevBuySilverResult>> results, int32_t buyCount)
    {
        auto reply = MakeRef<ZevBuySilverResp>();
        // A copy of the cached record keeps the prices, while the changes below leave the cache
        // itself as it was until the reply is handled.
        reply->resp = MakeRef<ZevBuySilver>(*facade->State().payCache->ZevGetBuySilver());
        reply->resp->success = true;
        reply->resp->buyCount = buyCount;
        reply->addSilver = 1; // the reply's own sum is not what the window shows
        reply->playerInfo = MakeRef<ZevPlayerInfo>(Player());
        for (auto& r : results)
            reply->results.Add(r);
        Answer<ZevBuySilverResp>("BuySilver", reply);
    }
};
} // namespace

TEST_F(MoneyTreeTest, TheLevelAndStageGatesToastAndSendNothing)
{
    const struct
    {
        int32_t level, stage;
        const char* toast;
    } cases[] = {{19, 25, "cashcowUnlock"}, {30, 8, "cashcowUnlockLevelId"}};
    // Each case fails one gate and passes the other: level 19 is below 20 with stage 25 reached,
    // then stage 8 is below 10 with level 30 reached.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.toast);
        SetPlayer(c.level, c.stage);
        toasts.clear();
        auto* tree = OpenTree();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(BuysilverLook(tree->buyBtn), "ui_com_anniu2");
        tree->OnBuyBtnZevClick(Variant());
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(server->Open("BuySilver"), nullptr);
        // The window is closed and settled so that the next case opens it afresh with its own
        // player values.
        tree->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(MoneyTreeTest, NineShakesLeftDisableTenButOneStillShakes)
{
    auto shakes = MakeRef<ZevBuySilver>(*facade->State().payCache->ZevGetBuySilver());
    // 20 a day less 11 used leaves 9: enough for one shake, one too few for ten.
    shakes->buyCount = 11;
    facade->State().payCache->ZevUpdateBuySilver(shakes);
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(BuysilverLook(tree->buyBtn), "ui_com_anniu1");
    EXPECT_EQ(BuysilverLook(tree->buyTenBtn), "ui_com_anniu2");
    tree->OnBuyTenBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/buysilvercountnotenough"});
    EXPECT_EQ(server->Open("BuySilver"), nullptr);
    tree->OnBuyBtnZevClick(Variant());
    const auto* sent = Request<BuyReq>("BuySilver");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->count, 1);
    // A tree that cannot play its shake leaves the input free at once.
    EXPECT_FALSE(colliderUp);
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty()) << "nothing is spent before the server answers";
    // The reply carries no result rows, yet the spending is still reported: one shake at the price
    // of 10, under the name "BuySilver_1".
    AnswerShakes({}, 12);
    const auto consume = BridgeRecorder::CallsOf("consume");
    ASSERT_EQ(consume.size(), 1u);
    EXPECT_EQ(consume[0].args[5], Variant(int32_t{10}));
    EXPECT_EQ(consume[0].args[6], Variant(std::string("BuySilver_1")));
}

TEST_F(MoneyTreeTest, ShortGoldForTenOffersRecharge)
{
    Player().gold = 89;
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    tree->OnBuyTenBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/buy_gold"});
    EXPECT_EQ(server->Open("BuySilver"), nullptr);
    ASSERT_TRUE(lastSure);
    // Runs the alert's confirm action as a press would. The fixture records the recharge window's
    // name and drops the window, so the name in `requested` is the proof.
    lastSure();
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_pay"});
}

TEST_F(MoneyTreeTest, TenShakesListTheResultsAndTheirOwnSum)
{
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    tree->OnBuyTenBtnZevClick(Variant());
    ASSERT_NE(server->Open("BuySilver"), nullptr);
    EXPECT_EQ(Request<BuyReq>("BuySilver")->count, 10);
    std::vector<Ref<ZevBuySilverResult>> results;
    // Nine rows of 2000 and one doubled row of 4000 make 22000. The reply's own addSilver is 1, so
    // the total label can only match if the rows are summed.
    for (int i = 0; i < 10; ++i)
        results.push_back(Result(i == 3 ? 2 : 1, 2000 * (i == 3 ? 2 : 1), 9));
    AnswerShakes(results, 10);
    EXPECT_EQ(BuysilverLabelText(tree->tenTotalLabel), "22000");
    ASSERT_TRUE(tree->tenPanel);
    EXPECT_TRUE(tree->tenPanel->activeSelf());
    ASSERT_NE(tree->resultList.Get(), nullptr);
    EXPECT_EQ(tree->resultList->dataValues.Count(), 10u);
    EXPECT_EQ(tree->buySilver->buyCount, 10);
}

TEST_F(MoneyTreeTest, TheCritTextShowsOnlyAboveOneAndTheRowShowsGoldAndSilver)
{
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    ZevBuySilverResultItem* row = tree->singleResult.Get();
    ASSERT_NE(row, nullptr);
    const struct
    {
        int32_t multiple;
        // A multiplier of 0 counts as no critical, like 1. It comes last on purpose of order: the
        // same row showed the text for 5 just before, so binding must also hide it again.
        bool crit;
    } cases[] = {{1, false}, {2, true}, {5, true}, {0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.multiple);
        row->ZevBindValue(Result(c.multiple, 300, 10));
        ASSERT_TRUE(row->critLabel);
        EXPECT_EQ(row->critLabel->gameObject().activeSelf(), c.crit);
        EXPECT_EQ(BuysilverLabelText(row->silverLabel), "300");
        EXPECT_EQ(BuysilverLabelText(row->goldLabel), "10");
    }
}

TEST_F(MoneyTreeTest, TheCoinFliesAfterOneShakeAndTheBackgroundClickPutsItBack)
{
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->coin);
    // Taken before the click, since the flight changes the coin's local position.
    const Vector3 home = tree->coin->transform().localPosition();
    tree->OnBuyBtnZevClick(Variant());
    AnswerShakes({Result(1, 2000, 10)}, 1);
    EXPECT_TRUE(tree->singlePanel->activeSelf());
    for (int i = 0; i < 20; ++i)
        engine.Step(0.05f); // into the flight
    EXPECT_GT(tree->coin->transform().localPosition().y, 0.0f);
    // The background click ends the celebration early: the panel hides and the coin is back at its
    // starting height without waiting for the flight.
    tree->OnStretchZevClick(Variant());
    EXPECT_EQ(tree->coin->transform().localPosition().y, home.y);
    EXPECT_FALSE(tree->singlePanel->activeSelf());
    // Another second of frames: a flight that was still running would move the coin away from home
    // again.
    for (int i = 0; i < 20; ++i)
        engine.Step(0.05f);
    EXPECT_EQ(tree->coin->transform().localPosition().y, home.y); // the flight stopped
}

namespace
{
/// Gives the window's tree a skeleton that can play its shake (half a second) and its idle loop.
void GrowTree(buysilverZevUIManager& window)
{
    SkeletonPlayer* tree = window.tree.Get();
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    ASSERT_NE(tree, nullptr);
    auto data = std::make_shared<SkeletonData>();
    data->name = "yaoqianshu";
    data->animations = {{"loop", 1.0f}, {"play", 0.5f}};
    tree->skeletonData = data;
    // The data and the starting animation are set before Initialize, which builds the player's
    // state from them.
    tree->animationName = "loop";
    tree->Initialize(true);
    ASSERT_TRUE(tree->valid());
}
} // namespace

TEST_F(MoneyTreeTest, TheInputIsBlockedWhileTheTreeShakesAndTheShakeIsSentAfter)
{
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    GrowTree(*tree);
    tree->OnBuyBtnZevClick(Variant());
    EXPECT_TRUE(colliderUp);
    EXPECT_EQ(server->Open("BuySilver"), nullptr);
    // One second in four steps, well past the half-second "play", so its end has been handled:
    // input is free, the request is out and the tree is back in "loop".
    for (int i = 0; i < 4; ++i)
        engine.Step(0.25f);
    EXPECT_FALSE(colliderUp);
    EXPECT_NE(server->Open("BuySilver"), nullptr);
    ASSERT_NE(tree->tree->Current(0), nullptr);
    EXPECT_EQ(tree->tree->Current(0)->animationName, "loop");
}

TEST_F(MoneyTreeTest, ClosingDuringTheShakeLowersTheBlockerAndSendsNothing)
{
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    GrowTree(*tree);
    tree->OnBuyTenBtnZevClick(Variant());
    ASSERT_TRUE(colliderUp);
    // Closes while "play" still runs, the moment when both the blocker and the unsent purchase are
    // pending.
    tree->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_FALSE(colliderUp);
    // Steps past the time at which the animation would have ended, to show that no late callback
    // sends or spends anything.
    for (int i = 0; i < 4; ++i)
        engine.Step(0.25f);
    EXPECT_EQ(server->Open("BuySilver"), nullptr);
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty());
}
} // namespace zev::testing
