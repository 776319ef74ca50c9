/*
 * Drives the reward centre window end to end on the test fixture: open it, choose tabs, then read
 * the centre's own state, its list rows and the panel handles it caches. Panels arrive some frames
 * after a choice, so the tests settle and run frames before they look at a new panel. Two things
 * recur: the object identity of a cached panel, which must survive a change of tab, and the top
 * bar's refresh hook, which must belong to the panel on show. Server replies are put straight into
 * the pay cache, so a test decides when the window gets to see them.
 */
#include "api/state_testing.h"
#include "engine/ui/panel.h"
#include "events/gifts/call_out_gift_zev_ui_manager.h"
#include "events/gifts/spendgold_zev_ui_manager.h"
#include "events/jiangli/growthfund_zev_ui_manager.h"
#include "events/jiangli/jiangli_testing.h"
#include "events/jiangli/life_time_card_gift_zev_ui_manager.h"
#include "events/jiangli/monthcard_zev_ui_manager.h"
#include "events/jiangli/vipgift_zev_ui_manager.h"
#include "events/rows/zev_jiang_li_item_prop.h"
#include "events/rows/zev_jiang_li_list.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "ui/lists/zev_list_base.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Copies the ids into a plain vector, so that one comparison checks both their order and that
// nothing extra is listed.
std::vector<int32_t> Tabs(const jiangliZevUIManager& centre)
{
    return std::vector<int32_t>(centre.tabIds.begin(), centre.tabIds.end());
}

// Returns a list rather than a single id, so a test can tell no marked row from one row or from
// two marked at once. Dead row handles and rows without the tab component are skipped.
std::vector<int32_t> MarkedRows(const jiangliZevUIManager& centre)
{
    std::vector<int32_t> marked;
    for (const Handle<GameObject>& row : centre.jiangLiList->ZevItems())
        if (auto* tab = row ? row->GetComponent<ZevJiangLiItemProp>() : nullptr; tab && tab->ZevChecked())
            marked.push_back(tab->ZevValue());
    return marked;
}
} // namespace

TEST(JiangLiPanelBase, CompleteZeroPadsOnlyBelowTen)
{
    // 9 and 10 sit on either side of the boundary: 9 gains a zero and 10 stays as it is.
    for (const auto& [num, text] :
         std::vector<std::pair<int64_t, std::string>>{{0, "00"}, {9, "09"}, {10, "10"}, {59, "59"}})
        EXPECT_EQ(ZevJiangLiUIBaseCore::ZevCompleteZero(num), text) << num;
}

TEST_F(JiangLiTest, TheCentreListsItsVisibleTabsInTableOrderAndOpensTheFirst)
{
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    // The shipped table lists 1, 2, 3, 4, 6, 11, 12, 13, 16, 17: 12 and 13 never show, 11 and 17 only while
    // their checks hold.
    EXPECT_EQ(Tabs(*centre), (std::vector<int32_t>{1, 2, 3, 4, 6, 16}));
    // The first listed id becomes the current one, and its panel opens without a click.
    EXPECT_EQ(centre->currentId, 1);
    EXPECT_TRUE(centre->monthCardObj);
    EXPECT_EQ(centre->currentObj.Get(), centre->monthCardObj.Get());
    EXPECT_EQ(MarkedRows(*centre), (std::vector<int32_t>{1}));
}

// The rule is static, so it is asked here without opening the centre.
TEST_F(JiangLiTest, EachTabIdIsListedByItsRule)
{
    // Id 7 depends on this one player field. It is switched on for the table below and off again
    // at the end, which covers both answers.
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowGiftCode, true);
    // Ids 12 and 13 are refused outright. Ids such as 15 and 99 have no rule of their own and
    // count as shown, although 15 is not among the ids of the shipped table.
    for (const auto& [id, shown] : std::vector<std::pair<int32_t, bool>>{{0, false},
                                                                         {1, true},
                                                                         {2, true},
                                                                         {3, true},
                                                                         {4, true},
                                                                         {5, false},
                                                                         {6, true},
                                                                         {7, true},
                                                                         {8, false},
                                                                         {9, false},
                                                                         {10, false},
                                                                         {11, false},
                                                                         {12, false},
                                                                         {13, false},
                                                                         {14, false},
                                                                         {15, true},
                                                                         {16, true},
                                                                         {17, false},
                                                                         {99, true}})
        EXPECT_EQ(jiangliZevUIManager::IsTabShown(id), shown) << id;
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowGiftCode, false);
    EXPECT_FALSE(jiangliZevUIManager::IsTabShown(7));
}

TEST_F(JiangLiTest, PanelsLieAboveTheTabListAndAChoiceCreatesAPanelOnceAndHidesTheOthers)
{
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    // The depth is a static value that opening the centre sets, so it has to be read after
    // OpenCentre.
    const int32_t d = jiangliZevUIManager::depth();
    const auto* tabPanel = centre->jiangLiList->gameObject().GetComponent<ui::Panel>();
    ASSERT_TRUE(tabPanel);
    EXPECT_EQ(d, tabPanel->depth);
    auto* month = PanelOf<monthcardZevUIManager>(centre->monthCardObj);
    ASSERT_TRUE(month);
    ASSERT_EQ(month->panels.size(), 2u);
    // The month card's two panels lie 3 and 4 above the tab list, so with the list at depth 10
    // they would be at 13 and 14.
    EXPECT_EQ(month->panels[0]->depth, d + 3);
    EXPECT_EQ(month->panels[1]->depth, d + 4);

    Choose(*centre, 4);
    // The object's address is kept so that the second choice of tab 1 can be shown to bring back
    // the same object and not a new one.
    GameObject* monthObject = centre->monthCardObj.Get();
    ASSERT_TRUE(centre->vipGiftObj);
    EXPECT_FALSE(monthObject->activeSelf());
    Choose(*centre, 1);
    EXPECT_EQ(centre->monthCardObj.Get(), monthObject);
    EXPECT_TRUE(monthObject->activeSelf());
    EXPECT_FALSE(centre->vipGiftObj->activeSelf());
    // Counts month card panels under the window itself, because the cached handle alone would not
    // reveal a second copy left beside the first.
    std::size_t monthPanels = 0;
    for (Transform* child : centre->window->transform().children())
        monthPanels += child->gameObject().GetComponent<monthcardZevUIManager>() ? 1 : 0;
    EXPECT_EQ(monthPanels, 1u);

    // Another listed tab marks its row and shows its own panel in place of the shown one.
    Choose(*centre, 2);
    EXPECT_EQ(MarkedRows(*centre), (std::vector<int32_t>{2}));
    ASSERT_TRUE(centre->loginGiftObj);
    EXPECT_TRUE(centre->loginGiftObj->activeSelf());
    EXPECT_FALSE(monthObject->activeSelf());
    // An unlisted id without a panel marks no row and keeps the shown panel.
    Choose(*centre, 15);
    EXPECT_TRUE(MarkedRows(*centre).empty());
    EXPECT_EQ(centre->currentId, 15);
    EXPECT_TRUE(centre->loginGiftObj->activeSelf());
}

// Covers the route through the handler name, where the id arrives as a Variant rather than by a
// direct call.
TEST_F(JiangLiTest, AnotherWindowChoosesATabByTheHandlersNameWithTheId)
{
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    // As the limited-general preview does once the centre has opened.
    centre->Invoke(Variant(3), Text("ZevOnJiangLiItemZevClick"));
    Settle();
    // The id and the row mark are checked before the extra frames run; the panel itself is looked
    // for after them.
    EXPECT_EQ(centre->currentId, 3);
    EXPECT_EQ(MarkedRows(*centre), (std::vector<int32_t>{3}));
    StepFrames(3);
    ASSERT_TRUE(centre->levelGiftObj);
    EXPECT_EQ(centre->currentObj.Get(), centre->levelGiftObj.Get());
    EXPECT_FALSE(centre->monthCardObj->activeSelf());
    centre->Invoke(Variant(4), Text("ZevOnJiangLiItemZevClick"));
    Settle();
    StepFrames(3);
    ASSERT_TRUE(centre->vipGiftObj);
    EXPECT_EQ(centre->currentObj.Get(), centre->vipGiftObj.Get());
}

TEST_F(JiangLiTest, ASlowPanelFinishingAfterAnotherChoiceStaysHiddenAndLeavesTheTopBarWithTheShownOne)
{
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    GameObject* monthObject = centre->monthCardObj.Get();
    // The VIP panel starts loading; the month card, cached, shows at once.
    centre->ZevOnJiangLiItemZevClick(4);
    // Both choices are made with no frame between them, so tab 4 is still loading when tab 1
    // becomes current.
    centre->ZevOnJiangLiItemZevClick(1);
    Settle();
    // These frames let the VIP panel finish late. It must then be cached, which the next lines
    // check, yet stay inactive.
    StepFrames(5);
    ASSERT_TRUE(centre->vipGiftObj);
    EXPECT_FALSE(centre->vipGiftObj->activeSelf());
    EXPECT_EQ(centre->currentObj.Get(), monthObject);
    EXPECT_TRUE(monthObject->activeSelf());
    EXPECT_EQ(centre->currentId, 1);
    // The top bar's refresh reloads the month card panel: a card bought meanwhile shows.
    MonthCardReply([](ZevMonthCardResp& card) { card.remainDays = 12; });
    ASSERT_TRUE(topBarRefresh);
    topBarRefresh();
    auto* month = monthObject->GetComponent<monthcardZevUIManager>();
    // The label changes from the refresh alone. Had the late VIP panel kept the hook, the month
    // card would not have been reloaded and 12 of 30 days would not show.
    EXPECT_EQ(month->remainDay->text(), "12/30");
}

TEST_F(JiangLiTest, TheTopBarRefreshReloadsThePanelShownLastThenTheTabRows)
{
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    Choose(*centre, 4);
    auto* vip = PanelOf<vipgiftZevUIManager>(centre->vipGiftObj);
    ASSERT_TRUE(vip);
    // Finds the row of tab 1 while tab 4 is on show, to prove that the refresh reaches rows other
    // than the chosen one.
    ZevJiangLiItemProp* monthRow = nullptr;
    for (const Handle<GameObject>& row : centre->jiangLiList->ZevItems())
        if (auto* tab = row ? row->GetComponent<ZevJiangLiItemProp>() : nullptr; tab && tab->ZevValue() == 1)
            monthRow = tab;
    ASSERT_TRUE(monthRow);
    EXPECT_FALSE(monthRow->hint->activeSelf());
    // The cached card is edited in place, with no reply and no call to the window, so nothing but
    // the refresh can bring the change to the row.
    auto card = facade->State().payCache->monthCard;
    card->remainDays = 5;
    card->received = false;
    auto gifts = MakeRef<ZevVIPLevelGiftResp>();
    gifts->items.Add(MakeRef<ZevVIPLevelGiftItem>());
    facade->State().payCache->ZevUpdateVIPLevelGiftResp(gifts);
    // Updating the cache does not touch the panel: the list stays empty until the hook runs, then
    // holds the one gift added above.
    EXPECT_EQ(vip->giftList.Count(), 0u);
    ASSERT_TRUE(topBarRefresh);
    topBarRefresh();
    EXPECT_EQ(vip->giftList.Count(), 1u);
    EXPECT_TRUE(monthRow->hint->activeSelf());
}

TEST_F(JiangLiTest, DestroyingAPanelClearsTheTopBarsHook)
{
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    ASSERT_TRUE(topBarRefresh);
    // The destruction is immediate, so the hook must be empty on the next line without a frame
    // passing.
    engine.world().DestroyImmediate(*centre->monthCardObj.Get());
    EXPECT_FALSE(topBarRefresh);
}

TEST_F(JiangLiTest, TheSpendGoldAndCallOutTabsOpenTheirPanelsAndKeepThem)
{
    // The replies and rules are in place before the centre opens, because the visible tabs are
    // worked out while it opens.
    auto callOut = MakeRef<ZevCallOutGiftResp>();
    callOut->timesup = true;
    callOut->reminTime = 60'000;
    callOut->content = Text("Hail");
    facade->State().payCache->ZevUpdateCallOutGift(callOut);
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.unlockChat = 1; });
    auto spend = MakeRef<ZevSpendGoldGiftResp>();
    spend->endTime = 60'000;
    spend->timesup = true;
    facade->State().payCache->ZevUpdateSpendGoldGiftResp(spend);
    jiangliZevUIManager* centre = OpenCentre();
    ASSERT_TRUE(centre);
    // Tab 17 now passes its check and comes last, as in the table. Tab 13 is still missing
    // although its gift is in the cache.
    EXPECT_EQ(Tabs(*centre), (std::vector<int32_t>{1, 2, 3, 4, 6, 16, 17}));

    GameObject* callOutPanel = nullptr;
    // Tab 13 has a panel but no row, so it is chosen by id. Going back to 17 afterwards shows
    // whether its panel was kept.
    for (const int32_t id : {17, 13, 17})
    {
        SCOPED_TRACE(id);
        Choose(*centre, id);
        if (id == 17)
        {
            auto* panel = PanelOf<CallOutGiftZevUIManager>(centre->HanHuaObj);
            ASSERT_TRUE(panel);
            EXPECT_EQ(centre->currentObj.Get(), centre->HanHuaObj.Get());
            EXPECT_EQ(panel->contentLabel->text(), "Hail");
            // The first pass remembers the object, and the last pass compares against it.
            if (!callOutPanel)
                callOutPanel = centre->HanHuaObj.Get();
            EXPECT_EQ(centre->HanHuaObj.Get(), callOutPanel);
            EXPECT_TRUE(centre->HanHuaObj->activeSelf());
        }
        else
        {
            ASSERT_TRUE(PanelOf<spendgoldZevUIManager>(centre->spendgoldGiftObj));
            EXPECT_EQ(centre->currentObj.Get(), centre->spendgoldGiftObj.Get());
            EXPECT_FALSE(centre->HanHuaObj->activeSelf());
        }
    }
}
} // namespace zev::testing
