/*
 * Drives the inventory screen through its public handlers, with a test server that records
 * requests and with lists of toasts, alerts and opened windows. A typical test puts items in the
 * player's hold, opens the screen, clicks, steps two frames so that the request is sent, then
 * feeds a reply and checks the state. The fixture attaches its panels by hand, which leaves the
 * grid and choice list out and lets the screen run on its state alone.
 */
#include "city/inventory/inventory_testing.h"
#include "city/inventory/package_window_state.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "city/inventory/zev_package_use_detail_prop.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Tab = packageZevUIManager::ETABTYPE;

class PackageScreenTest : public InventoryTest
{
protected:
    void SetUp() override
    {
        // The handles are assigned before ZevInitOther runs. No ObjectListContainer is added to
        // the window, so BindTemplate returns early and does not replace them.
        InventoryTest::SetUp();
        GameObject& object = Child("ui_win_package");
        window = &object.AddComponent<packageZevUIManager>();
        sell = &Child("sellPanel", &object).AddComponent<ZevPackageSellDetailProp>();
        // Starts hidden, so that finding it active later proves a click opened it.
        sell->gameObject().SetActive(false);
        window->state->sellDetail = Handle<ZevPackageSellDetailProp>(*sell);
        choosePanel = &Child("choseRewardObj", &object);
        choosePanel->SetActive(false);
        window->state->choosePanel = Handle<GameObject>(*choosePanel);
        window->ZevInitOther();
    }

    /// Adds the batch-use panel (templates with more than 17 objects have it).
    ZevPackageUseDetailProp& AddUsePanel()
    {
        auto& panel = Child("usePanel", &window->gameObject()).AddComponent<ZevPackageUseDetailProp>();
        // Can be set after ZevInitOther, because the handlers look at useDetail on each click.
        // Adding it switches batch use from sending directly to asking for a total.
        window->state->useDetail = Handle<ZevPackageUseDetailProp>(panel);
        return panel;
    }

    void Open() { window->ZevDoInitShow(UIManager::Pars::New(), nullptr); }
    void Select(const char* id)
    {
        // Searches the current page, so the item has to be on the page that is open. The assertion
        // below ends this helper but not the calling test.
        for (const auto& item : window->state->pageItems)
            if (item->itemId.view() == id)
                window->OnItemZevClick(item);
        ASSERT_TRUE(window->state->currentItem && window->state->currentItem->itemId.view() == id);
    }

    /// The fight souls held and the current VIP level's limit.
    void FightSouls(int32_t held, int32_t limit)
    {
        // Limit and held count are set separately: the limit through a VIP record for level 0, the
        // held count by filling the cache with souls numbered from 1, so 3 held gives ids 1, 2 and
        // 3.
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 0;
        vip->vipFightSoulNum = limit;
        Rules().vipLevelInfos.Add(vip);
        List<Ref<FightSoulItem>> souls = List<Ref<FightSoulItem>>::New();
        for (int32_t i = 0; i < held; ++i)
        {
            auto soul = MakeRef<FightSoulItem>();
            soul->id = i + 1;
            souls.Add(soul);
        }
        facade->State().fightSoulCache->ZevUpdateFightSouls(souls);
    }

    std::vector<std::string> PageIds() const
    {
        std::vector<std::string> ids;
        for (const auto& item : window->state->pageItems)
            ids.push_back(item->itemId.str());
        return ids;
    }

    /// The last "useItem" request sent.
    const ZevPackageUseItem* LastUse() const
    {
        // Walks from the newest request back and gives null when none matches, which callers
        // assert before reading. The url check is what makes the cast below valid.
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.view() == "useItem")
                return static_cast<const ZevPackageUseItem*>((*it)->message.get());
        return nullptr;
    }
    Ref<ZevPackageResp> Reply(std::initializer_list<Ref<ZevPackageItemInfo>> items, bool success = true)
    {
        auto reply = MakeRef<ZevPackageResp>();
        reply->success = success;
        for (const auto& item : items)
            reply->items.Add(item);
        return reply;
    }
    Ref<ZevRewardItem> Reward(const char* name, int32_t count)
    {
        auto reward = MakeRef<ZevRewardItem>();
        reward->itemName = Text(name);
        reward->count = count;
        return reward;
    }

    packageZevUIManager* window = nullptr;
    ZevPackageSellDetailProp* sell = nullptr;
    GameObject* choosePanel = nullptr;
};
} // namespace

TEST_F(PackageScreenTest, TabsMapToPagesAndEveryUnknownIndexShowsEverything)
{
    // 2 to 8 are the tabs with a type of their own; 0, 1, 9, -1 and 42 cover the default on both
    // sides of that range.
    const std::vector<std::pair<int32_t, Tab>> cases = {
        {0, Tab::ALL},       {1, Tab::ALL},      {2, Tab::WUPIN},     {3, Tab::XIAOHAOPIN},
        {4, Tab::CAILIAO},   {5, Tab::JIANGHUN}, {6, Tab::JIANGLING}, {7, Tab::Horse},
        {8, Tab::horseSoul}, {9, Tab::ALL},      {-1, Tab::ALL},      {42, Tab::ALL},
    };
    for (const auto& [index, tab] : cases)
        EXPECT_EQ(packageZevUIManager::TabOf(index), tab) << index;
}

TEST_F(PackageScreenTest, EachPageKeepsItsKindsInTheFixedOrder)
{
    // Items are added in a different order from the one expected, so the result cannot come from
    // insertion order. The horse of type 8 is missing from the expected list, as it does not
    // belong on the item pages.
    Held("item_lookfor_1", 6, 1);
    Held("box_gold", 0, 2);
    Held("item_tili_1", 2, 3);
    Held("item_xiaohao_jingyan_1", 3, 4);
    Held("item_cannotuse", 1, 1);
    Held("skill_book1", 4, 9);
    Held("item_mat_a", 4, 2);
    Held("item_mat_b", 4, 7);
    Held("box_horse_custom", 10, 1);
    Held("horse_red", 8, 1);
    Held("horsesoul_red", 9, 1);
    Open();
    EXPECT_EQ(window->currentType, Tab::ALL);
    // item_mat_b with 7 comes before item_mat_a with 2, yet skill_book1 with 9 is last of the
    // three, so count alone does not set the order.
    EXPECT_EQ(PageIds(), (std::vector<std::string>{"item_lookfor_1", "box_gold", "box_horse_custom", "horsesoul_red",
                                                   "item_xiaohao_jingyan_1", "item_tili_1", "item_cannotuse",
                                                   "item_mat_b", "item_mat_a", "skill_book1"}));
    EXPECT_EQ(window->state->currentItem->itemId.view(), "item_lookfor_1");

    // Page 5 has no items and must come out empty, and the unknown index 9 must give the same list
    // as the opening page.
    const std::vector<std::pair<int32_t, std::vector<std::string>>> pages = {
        {2, {"item_cannotuse"}},
        {3, {"item_lookfor_1", "box_gold", "box_horse_custom", "item_xiaohao_jingyan_1", "item_tili_1"}},
        {4, {"item_mat_b", "item_mat_a", "skill_book1"}},
        {5, {}},
        {9,
         {"item_lookfor_1", "box_gold", "box_horse_custom", "horsesoul_red", "item_xiaohao_jingyan_1", "item_tili_1",
          "item_cannotuse", "item_mat_b", "item_mat_a", "skill_book1"}},
    };
    for (const auto& [index, ids] : pages)
    {
        window->ZevOnPageChanged(index);
        EXPECT_EQ(PageIds(), ids) << index;
    }
    // The loop ended on page 9, which has items and a selection, so going back to page 5 shows
    // that the selection is really cleared.
    window->ZevOnPageChanged(5);
    EXPECT_EQ(window->state->currentItem, nullptr); // an empty page clears the panel
}

TEST_F(PackageScreenTest, PageEightOnlyRecordsTheKind)
{
    Held("item_cannotuse", 1, 1);
    Held("item_tili_1", 2, 3);
    Open();
    // Page 2 lists one of the two items, so a rebuild or a fallback to the full list on page 8
    // would change the ids compared below.
    window->ZevOnPageChanged(2);
    window->ZevOnPageChanged(8);
    EXPECT_EQ(window->currentType, Tab::horseSoul);
    EXPECT_EQ(PageIds(), (std::vector<std::string>{"item_cannotuse"}));
}

TEST_F(PackageScreenTest, UsingOneSendsAndTheReplyRefreshesTheItem)
{
    // The pointer is kept to show that the reply updates this same object, from 3 to 2, and does
    // not put a new one in its place.
    const auto tili = Held("item_tili_1", 2, 3);
    Open();
    Select("item_tili_1");
    window->OnUseBtnZevClick(Variant());
    StepFrames(2);
    const ZevPackageUseItem* req = LastUse();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->itemId.view(), "item_tili_1");
    EXPECT_FALSE(req->isBatchUse);
    EXPECT_EQ(req->useCount, 1);
    server->Reply("useItem", Reply({Stack("item_tili_1", 2, 2)}));
    EXPECT_EQ(window->state->currentItem, tili);
    EXPECT_EQ(tili->count, 2);
}

TEST_F(PackageScreenTest, AFightSoulBoxAtTheLimitToastsButAnExperienceBoxIsUsed)
{
    // Held equals the limit, the lowest value that blocks. The experience box is then used under
    // the same full store, so its id is the one thing that lets it through.
    FightSouls(5, 5);
    Held("box_fightsoul_1", 0, 2);
    Held("box_fightsoulexp_1", 0, 2);
    Open();
    Select("box_fightsoul_1");
    window->OnUseBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("useItem"), 0);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("huntsoulfull"), std::string::npos) << toasts[0];
    Select("box_fightsoulexp_1");
    window->OnUseBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("useItem"), 1);
}

TEST_F(PackageScreenTest, AnExperienceItemOpensTheGeneralWindowInsteadOfSending)
{
    Held("item_xiaohao_jingyan_1", 3, 2);
    Open();
    // Select is not needed, because opening the screen picks the first item of the page and this
    // is the sole one held.
    window->OnUseBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("useItem"), 0);
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_wujiangdetail"}));
}

TEST_F(PackageScreenTest, AChoiceBoxOpensTheChoicesAndNothingCheckedToasts)
{
    const auto box = Held("box_choose", 0, 3);
    box->rewardItems.Add(Reward("item_a", 2));
    Open();
    window->OnUseBtnZevClick(Variant());
    EXPECT_TRUE(choosePanel->activeSelf());
    EXPECT_EQ(server->Count("useItem"), 0);
    // Nothing has been picked yet, so this shows the toast. The fixture has no choice list, and
    // the later pick therefore reaches the handler through chosenReward.
    window->OnSureChooseRewardZevClick(Variant());
    EXPECT_EQ(toasts.size(), 1u);
    window->ZevOnChooseItemClick(box->rewardItems[0]);
    window->OnSureChooseRewardZevClick(Variant());
    StepFrames(2);
    const ZevPackageUseItem* req = LastUse();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->rewardName.view(), "item_a");
    EXPECT_EQ(req->useCount, 1);
}

TEST_F(PackageScreenTest, BatchChoicesAreMultipliedAndAZeroTotalSendsNothing)
{
    const auto box = Held("box_choose", 0, 9);
    box->rewardItems.Add(Reward("item_a", 2));
    box->rewardItems.Add(Reward("item_b", 5));
    auto& use = AddUsePanel();
    Open();
    window->OnBatchUseBtnZevClick(Variant());
    EXPECT_TRUE(use.gameObject().activeSelf());
    // A total of 0 stops the confirm before the choices open; the same click with 3 opens them.
    use.counter.total = 0;
    window->OnconfirmBatchUseZevClick(Variant());
    EXPECT_FALSE(choosePanel->activeSelf());
    use.counter.total = 3;
    window->OnconfirmBatchUseZevClick(Variant());
    EXPECT_TRUE(choosePanel->activeSelf());
    // The conversion is called directly, as there is no list to read the shown entries from: 2
    // times 3 is 6 and 5 times 3 is 15.
    const auto shown = packageZevUIManager::ZevConvertRewardList(box->rewardItems, 3);
    EXPECT_EQ(shown[0]->count, 6);
    EXPECT_EQ(shown[1]->count, 15);
    EXPECT_EQ(box->rewardItems[0]->count, 2); // the box's own choices stay
    // The picked copy carries 15, but the request is expected to hold its name and the panel's
    // count of 3.
    window->ZevOnChooseItemClick(shown[1]);
    window->OnSureChooseRewardZevClick(Variant());
    StepFrames(2);
    const ZevPackageUseItem* req = LastUse();
    ASSERT_NE(req, nullptr);
    EXPECT_TRUE(req->isBatchUse);
    EXPECT_EQ(req->useCount, 3);
    EXPECT_EQ(req->rewardName.view(), "item_b");
}

TEST_F(PackageScreenTest, WithoutAUsePanelAFightSoulBatchBeyondTheRoomAsksFirst)
{
    // The room is 5 minus 3, which is 2, and 2 boxes are held, so this tests the exact edge at
    // which the question appears.
    FightSouls(3, 5);
    Held("box_fightsoul_1", 0, 2);
    Held("box_tili", 0, 4);
    Open();
    Select("box_fightsoul_1");
    window->OnBatchUseBtnZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    StepFrames(2);
    EXPECT_EQ(server->Count("useItem"), 0);
    lastSure();
    StepFrames(2);
    ASSERT_NE(LastUse(), nullptr);
    EXPECT_TRUE(LastUse()->isBatchUse);
    server->Reply("useItem", Reply({Stack("box_fightsoul_1", 0, 1)}));
    // A box of another kind skips the question, so the alert count stays at 1 while a second
    // request goes out.
    Select("box_tili");
    window->OnBatchUseBtnZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(server->Count("useItem"), 2);
}

TEST_F(PackageScreenTest, ConfirmingABatchOfFightSoulsBeyondTheRoomAsksFirst)
{
    FightSouls(3, 5);
    // The experience box gets past the first click, since IsFightSoulBox rejects it, but the
    // confirm step looks at the prefix alone. A total of 3 against a room of 2 then asks.
    Held("box_fightsoulexp_1", 0, 9);
    auto& use = AddUsePanel();
    Open();
    window->OnBatchUseBtnZevClick(Variant());
    use.counter.total = 3;
    window->OnconfirmBatchUseZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    StepFrames(2);
    EXPECT_EQ(server->Count("useItem"), 0);
    lastSure();
    StepFrames(2);
    ASSERT_NE(LastUse(), nullptr);
    EXPECT_EQ(LastUse()->useCount, 3);
    // 9 held minus 3 used leaves 6, which must show up on the selected item.
    server->Reply("useItem", Reply({Stack("box_fightsoulexp_1", 0, 6)}));
    EXPECT_EQ(window->state->currentItem->count, 6);
}

TEST_F(PackageScreenTest, SoulsTokensAndTheInheritStoneCannotBeSold)
{
    // One id for each rule of CanSell: two prefixes and one whole id. The items go straight to the
    // click handler, so the screen does not have to be opened.
    for (const char* id : {"soul_wujiang_a", "jiangling_wujiang_a", "inherite_stone"})
    {
        toasts.clear();
        auto item = Stack(id, 1, 3, 10);
        window->OnItemZevClick(item);
        window->OnSellBtnZevClick(Variant());
        EXPECT_EQ(toasts.size(), 1u) << id;
        EXPECT_FALSE(sell->gameObject().activeSelf()) << id;
    }
}

TEST_F(PackageScreenTest, SellingPartKeepsTheItemAndAZeroCountSendsNothing)
{
    const auto item = Held("item_a", 1, 10, 25);
    Held("item_b", 1, 3, 7);
    Open();
    Select("item_a");
    window->OnSellBtnZevClick(Variant());
    EXPECT_TRUE(sell->gameObject().activeSelf());
    // Confirming with 0 must send nothing, so the single request counted later belongs to the sale
    // of 4.
    sell->counter.total = 0;
    window->OnconfirmSellZevClick(Variant());
    StepFrames(2);
    EXPECT_EQ(server->Count("sellItem"), 0);
    sell->counter.total = 4;
    window->OnconfirmSellZevClick(Variant());
    StepFrames(2);
    ASSERT_EQ(server->Count("sellItem"), 1);
    server->Reply("sellItem", Reply({Stack("item_a", 1, 6, 25)}));
    EXPECT_EQ(window->state->currentItem, item);
    EXPECT_EQ(item->count, 6);
    ASSERT_EQ(received.size(), 1u);
    // 10 held and 6 left means 4 sold, at 25 each, which makes 100 silver.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"money_silver", 100}}));
}

TEST_F(PackageScreenTest, ARefusedSaleChangesNothing)
{
    const auto item = Held("item_a", 1, 10, 25);
    Open();
    window->OnSellBtnZevClick(Variant());
    sell->counter.total = 10;
    window->OnconfirmSellZevClick(Variant());
    StepFrames(2);
    // On refusal the success handler is skipped, so the selection stays, no money is shown and the
    // sell panel remains open.
    server->Reply("sellItem", Reply({}, false));
    EXPECT_EQ(window->state->currentItem, item);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(sell->gameObject().activeSelf());
}

} // namespace zev::testing
