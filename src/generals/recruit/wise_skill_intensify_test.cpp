/*
 * Plays the strategist window's intensify and advance flows against a fake server. A fixture fills
 * the cached reply and the inventory, opens the window and calls its button handlers; the tests
 * then look at the open request, answer it, and check toasts, alerts and widgets. Stock and reply
 * rows are mostly set before opening, because the widgets read them when they bind. `record` is
 * the cached skill data itself, so a test can see whether a reply was written into it.
 */
#include "api/generals/wise_skill_api.h"
#include "engine/base/log.h"
#include "generals/recruit/wise_skill_intensify_success_panel.h"
#include "generals/recruit/wise_skill_window_testing.h"
#include "generals/recruit/wise_skill_zev_ui_manager.h"
#include "generals/recruit/zev_selected_wise_skill_panel.h"
#include "generals/recruit/zev_wise_skill_advance_item.h"
#include "generals/recruit/zev_wise_skill_intesify_item.h"
#include "generals/recruit/zev_wiseskill_advance_success_panel.h"
#include "protocol/messages/inventory.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
/// The advance cost of skill "101" from its first stage: five of its chips and `gold` gold.
Ref<ZevAdvanceConsume> AdvanceCostOf101(int32_t gold)
{
    auto cost = MakeRef<ZevAdvanceConsume>();
    cost->skillId = Text("101");
    // Matches advance level 0, the stage both fixtures start from.
    cost->level = 0;
    cost->consume1Id = Text("wiseskillChip_101");
    cost->consume1Num = 5;
    cost->consume2Id = Text("money_gold");
    cost->consume2Num = gold;
    return cost;
}

class WiseSkillIntensifyTest : public WiseSkillWindowTest
{
protected:
    /// Skill 101 in the intensify state at level 2, two shared materials (listed out of order by the
    /// reply, kept sorted by the facade's load).
    WiseSkillZevUIManager* OpenIntensifying()
    {
        AddSkill("101", 1, 10);
        // In order: state 1, intensify level 2, advance level 0 and 5 experience towards the next
        // level.
        record = AddData("101", 1, 2, 0, 5);
        // Gives level 2 its requirement of 100, the right-hand number in the progress text
        // "15/100".
        auto level2 = MakeRef<ZevIntensify>();
        level2->level = 2;
        level2->requiredExp = 100;
        Resp().skillIntensifys.Add(level2);
        for (const auto& [id, exp] : {std::pair{"junshu_exp2", 20}, std::pair{"junshu_exp1", 5}})
        {
            auto item = MakeRef<ZevIntensifyItem>();
            item->itemId = Text(id);
            item->exp = exp;
            Resp().intensifyItems.Add(item);
        }
        // Called by hand because the rows above were put straight into the reply. It has to run
        // before the window binds its cells, which take the materials in list order.
        ZevSortWiseskillIntensifyConsumes(*facade);
        WiseSkillZevUIManager* window = Open();
        if (window)
            window->OnIntensifyBtnZevClick(Variant());
        return window;
    }
    // Needs an intensify request that is still open, so tests call it after the tap and before the
    // reply.
    const ZevIntensifyWiseSkillReq& SentIntensify() const
    {
        return *std::static_pointer_cast<const ZevIntensifyWiseSkillReq>(server->Open("IntensifyWiseSkill")->message);
    }
    // `exp` is the experience standing in the level after the feed, while `added` is the gain the
    // toast names. The two are independent: 15 and 10 in the single-feed test.
    Ref<ZevIntensifyWiseSkillResp> Reply(int32_t state, int32_t level, int32_t exp, int64_t added)
    {
        auto reply = MakeRef<ZevIntensifyWiseSkillResp>();
        reply->wiseSkillData = Data("101", state, level, 0, exp);
        reply->totalAddExp = added;
        return reply;
    }
    // Counts each cell's own active flag, which is what ZevLoadIntensifyWindowData switches.
    static int ShownCells(const WiseSkillZevUIManager& w)
    {
        int n = 0;
        for (const auto& cell : w._wiseSkillIntesifyItems)
            n += cell->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    ZevWiseSkillIntesifyItem& Cell(WiseSkillZevUIManager& w, size_t i) { return *w._wiseSkillIntesifyItems[i]; }

    Ref<ZevWiseSkillData> record;
};

TEST_F(WiseSkillIntensifyTest, TheCellsHoldTheFragmentThenTheSharedMaterialsAndSpareCellsStayHidden)
{
    SetItem("wiseskillChip_101", 2);
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->_intensifyWindow));
    // One fragment plus two shared materials; the five other cells are hidden.
    EXPECT_EQ(ShownCells(*window), 3);
    EXPECT_EQ(Cell(*window, 0)._itemId.str(), "wiseskillChip_101");
    // Here `count` is the experience one piece gives, 10 from AddSkill, not the 2 pieces held,
    // which stand in _own.
    EXPECT_EQ(Cell(*window, 0).count, 10);
    EXPECT_EQ(LabelText(Cell(*window, 0)._exp), "【Exp+10】");
    EXPECT_EQ(LabelText(Cell(*window, 0)._own), "x2");
    EXPECT_TRUE(Shown(Cell(*window, 0)._hint));
    EXPECT_FALSE(Shown(Cell(*window, 0)._addBtn));
    EXPECT_EQ(Cell(*window, 1)._itemId.str(), "junshu_exp1"); // by experience, ascending
    EXPECT_EQ(Cell(*window, 2)._itemId.str(), "junshu_exp2");
    // None of this material is held, so the cell is shaded, offers the add button and hides its
    // owned label.
    EXPECT_TRUE(Shown(Cell(*window, 2)._shade));
    EXPECT_TRUE(Shown(Cell(*window, 2)._addBtn));
    EXPECT_FALSE(Cell(*window, 2)._own->gameObject().activeSelf());
}

TEST_F(WiseSkillIntensifyTest, ACellFeedsItsOwnMaterialOrSaysItIsLacking)
{
    SetItem("wiseskillChip_101", 1);
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    // Cell 2 holds a material the player has none of, so the tap ends in a toast and sends no
    // request.
    Cell(*window, 2).IntensifyItemClick();
    EXPECT_EQ(toasts, (std::vector<std::string>{"No material"}));
    EXPECT_EQ(server->Count("IntensifyWiseSkill"), 0);

    Cell(*window, 0).OnIntensifyItemZevClick->OnClick();
    ASSERT_EQ(server->Count("IntensifyWiseSkill"), 1);
    // 0 is the Single mode, and the request names the material of the tapped cell.
    EXPECT_EQ(SentIntensify().levelUpType, 0);
    EXPECT_EQ(SentIntensify().item->itemId.str(), "wiseskillChip_101");
    // Set before the reply because the cell is rebound while the reply is handled and reads the
    // stock at that moment. Emptying it is what brings up the shade checked below.
    SetItem("wiseskillChip_101", 0); // the reply's inventory
    server->Reply("IntensifyWiseSkill", Reply(1, 2, 15, 10));
    // Experience without a level: the toast, the rebound cell, no success panel.
    EXPECT_EQ(toasts.back(), "Exp +10");
    EXPECT_TRUE(Shown(Cell(*window, 0)._shade));
    EXPECT_FALSE(window->_intensifySuccessPanel->gameObject().activeSelf());
    EXPECT_TRUE(Shown(window->_intensifyWindow));
    // The 5 experience from the fixture plus the 10 just fed, over the 100 that level 2 asks.
    EXPECT_EQ(LabelText(window->_selectedWiseSkillPanel->_pencentage), "15/100");
}

TEST_F(WiseSkillIntensifyTest, OnlyFragmentsSendModesOneAndTwoAtOnceWithAnEmptyItem)
{
    SetItem("wiseskillChip_101", 3);
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    // Both buttons run in the same window. The reply keeps state 1, so the window stays open and
    // the second round starts from the same conditions.
    for (const auto& [handler, mode] : {std::pair{&WiseSkillZevUIManager::OnLevelUpOnceBtnZevClick, 1},
                                        std::pair{&WiseSkillZevUIManager::OnOneKeyIntensifyBtnZevClick, 2}})
    {
        (window->*handler)(Variant());
        EXPECT_TRUE(alerts.empty());
        ASSERT_NE(server->Open("IntensifyWiseSkill"), nullptr);
        EXPECT_EQ(SentIntensify().levelUpType, mode);
        // Bulk modes name no material, so the id goes out empty.
        EXPECT_EQ(SentIntensify().item->itemId.str(), "");
        // 35 added to the fixture's 5 makes 40, short of 100, so the level stays 2.
        server->Reply("IntensifyWiseSkill", Reply(1, 2, 40, 35));
    }
    EXPECT_EQ(toasts.back(), "Exp +35");
}

TEST_F(WiseSkillIntensifyTest, SharedMaterialsWithoutFragmentsAskFirstAndCancelClosesTheWindow)
{
    // Four shared pieces and no fragment, the one combination that leads to the question.
    SetItem("junshu_exp1", 4);
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    window->OnLevelUpOnceBtnZevClick(Variant());
    ASSERT_EQ(alerts, (std::vector<std::string>{"Note/Use shared materials?"}));
    EXPECT_EQ(server->Count("IntensifyWiseSkill"), 0);
    ASSERT_TRUE(lastCancel);
    lastCancel();
    EXPECT_FALSE(Shown(window->_intensifyWindow));
    EXPECT_EQ(server->Count("IntensifyWiseSkill"), 0);

    // Cancelling closed the window, so it is opened again before the other mode is tried.
    window->OnIntensifyBtnZevClick(Variant());
    window->OnOneKeyIntensifyBtnZevClick(Variant());
    EXPECT_EQ(alerts.back(), "Note/Use all shared materials?");
    ASSERT_TRUE(lastSure);
    lastSure();
    ASSERT_EQ(server->Count("IntensifyWiseSkill"), 1);
    // The confirmed request carries mode 2, that of the second question, not the mode 1 cancelled
    // earlier.
    EXPECT_EQ(SentIntensify().levelUpType, 2);
}

// With an empty inventory the toast comes before any question, so there is neither an alert nor a
// request.
TEST_F(WiseSkillIntensifyTest, NoMaterialAtAllSendsNothing)
{
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    window->OnOneKeyIntensifyBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"No material"}));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(server->Count("IntensifyWiseSkill"), 0);
}

TEST_F(WiseSkillIntensifyTest, AReplyThatFillsTheStageShowsTheSuccessPanelAndClosesTheWindow)
{
    SetItem("wiseskillChip_101", 5);
    // The advance panel that replaces the intensify button needs this row to show its cost.
    Resp().advanceConsumes.Add(AdvanceCostOf101(5));
    // An empty passive record for the skill, put in the reply before opening so that the window
    // can find it by skill id.
    auto passive = MakeRef<WiseSkillPassiveInfo>();
    passive->skillId = Text("101");
    Resp().wiseSkillPassDatas.Add(passive);
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    window->OnOneKeyIntensifyBtnZevClick(Variant());
    // State 2 and level 3: the level gain opens the success panel, and the state closes the
    // intensify window.
    auto reply = Reply(2, 3, 0, 300);
    reply->wiseSkillPassiveInfo = MakeRef<WiseSkillPassiveInfo>();
    // The reply's passive record has no skill id set. The window matches on the id it kept when
    // sending.
    reply->wiseSkillPassiveInfo->passsiveItems.Add(Passive(2, 40));
    server->Reply("IntensifyWiseSkill", reply);

    EXPECT_TRUE(window->_intensifySuccessPanel->gameObject().activeSelf());
    EXPECT_EQ(LabelText(window->_intensifySuccessPanel->_level), "3");
    // Checked through the reference made before the window opened, which proves that the values
    // were copied into that record and not put in its place.
    EXPECT_EQ(passive->passsiveItems.Count(), 1u);
    EXPECT_FALSE(Shown(window->_intensifyWindow));
    ZevSelectedWiseSkillPanel& panel = *window->_selectedWiseSkillPanel;
    EXPECT_TRUE(Shown(panel._advancePanel));
    EXPECT_FALSE(Shown(panel._intensifyBtn));
    // Five chips held against the five the cost asks. The fake reply doesn't touch the inventory,
    // so none are deducted.
    EXPECT_EQ(LabelText(panel._wiseSkillAdvanceItem1->_own), "5/5");
    window->OnLevelupCloseZevClick(Variant());
    EXPECT_FALSE(window->_intensifySuccessPanel->gameObject().activeSelf());
}

// The reply carries a level gain and a closing state, yet its code 7 keeps both from taking
// effect: the record stays at level 2 and no success panel opens.
TEST_F(WiseSkillIntensifyTest, AFailedReplyKeepsTheWindowAsItWas)
{
    SetItem("wiseskillChip_101", 5);
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    window->OnLevelUpOnceBtnZevClick(Variant());
    auto reply = Reply(2, 3, 0, 300);
    reply->code = 7;
    server->Reply("IntensifyWiseSkill", reply);
    EXPECT_TRUE(Shown(window->_intensifyWindow));
    EXPECT_EQ(record->intensifyLevel, 2);
    EXPECT_FALSE(window->_intensifySuccessPanel->gameObject().activeSelf());
}

TEST_F(WiseSkillIntensifyTest, TheDropGuideOfACellShowsTheOwnedCountAlone)
{
    WiseSkillZevUIManager* window = OpenIntensifying();
    ASSERT_NE(window, nullptr);
    // Sets which window the add button leads to, so that a recording window takes the guide's
    // place and keeps the parameters it gets.
    redirect = Text("ui_win_a");
    Cell(*window, 1).OnAddBtnZevClick->OnClick();
    ASSERT_TRUE(Settle());
    auto* guide = Window<RecordingWindow>("ui_win_a");
    ASSERT_NE(guide, nullptr);
    // Two parameters: the item id and the owned count, 0 here. The advance items pass three, with
    // the required count in second place.
    ASSERT_EQ(guide->receivedPars.Count(), 2u);
    EXPECT_EQ(guide->receivedPars[0].AsString(), "junshu_exp1");
    EXPECT_EQ(guide->receivedPars[1].AsInt(), 0);
}

// Fixture for a skill ready to advance: state 2, intensify level 10, advance level 0.
class WiseSkillAdvanceTest : public WiseSkillWindowTest
{
protected:
    WiseSkillZevUIManager* OpenAdvancing(bool withCost = true)
    {
        AddSkill("101", 1, 10);
        record = AddData("101", 2, 10, 0);
        if (withCost)
            Resp().advanceConsumes.Add(AdvanceCostOf101(100));
        return Open();
    }
    /// The five chips the cost asks and `gold` held, the advancing window open and its advance tapped.
    WiseSkillZevUIManager* AdvanceHolding(int32_t gold)
    {
        // The stock is set before the window opens and the tap follows at once, so a test gets the
        // window with the request already sent or refused.
        SetItem("wiseskillChip_101", 5);
        SetItem("money_gold", gold);
        WiseSkillZevUIManager* window = OpenAdvancing();
        if (window)
            window->OnAdvanceBtnZevClick(Variant());
        return window;
    }
    Ref<ZevWiseSkillData> record;
};

TEST_F(WiseSkillAdvanceTest, AdvanceItemsShowOwnedOverRequiredAndAskTheGuideForTheRequiredCount)
{
    // 3 is short of the required 5 and 7 is above it. The label shows the true count in both
    // cases, not one capped at 5.
    for (const int32_t owned : {3, 7})
    {
        SCOPED_TRACE(owned);
        SetItem("wiseskillChip_101", owned);
        WiseSkillZevUIManager* window = OpenAdvancing();
        ASSERT_NE(window, nullptr);
        ZevWiseSkillAdvanceItem& cost = *window->_selectedWiseSkillPanel->_wiseSkillAdvanceItem1;
        EXPECT_EQ(LabelText(cost._own), std::to_string(owned) + "/5");
        EXPECT_TRUE(Shown(cost._hint));
        redirect = Text("ui_win_a");
        cost._addBtn->OnClick();
        ASSERT_TRUE(Settle());
        auto* guide = Window<RecordingWindow>("ui_win_a");
        ASSERT_NE(guide, nullptr);
        ASSERT_EQ(guide->receivedPars.Count(), 3u);
        // The guide receives the required 5, not the number held, which is why both rounds expect
        // the same value.
        EXPECT_EQ(guide->receivedPars[1].AsInt(), 5);
        // The guide's refresh after a sweep rebinds the panel.
        SetItem("wiseskillChip_101", owned + 1);
        LogCapture log;
        // The third parameter is a callback. Running it after the stock grew by one turns 3/5 into
        // 4/5 and 7/5 into 8/5.
        ParAction(guide->receivedPars[2])();
        EXPECT_TRUE(log.Contains("DoUpdateValue!!!"));
        EXPECT_EQ(LabelText(cost._own), std::to_string(owned + 1) + "/5");
        guide->ZevReturnBack(Handle<GameObject>(guide->gameObject()), nullptr);
        ASSERT_TRUE(Settle());
        // Empties the lists the fixture filled, since the next round's OpenAdvancing adds the same
        // skill, data and cost again and would leave duplicates.
        Resp().wiseSkills = List<Ref<ZevWiseSkill>>::New();
        Resp().wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
        Resp().advanceConsumes = List<Ref<ZevAdvanceConsume>>::New();
        // Leaves the window so that the next round opens it afresh with the other stock.
        controller->ReturnHome();
        ASSERT_TRUE(Settle());
    }
}

TEST_F(WiseSkillAdvanceTest, WithoutACostRowOnlyALineIsLogged)
{
    WiseSkillZevUIManager* window = OpenAdvancing(false);
    ASSERT_NE(window, nullptr);
    // Starts after the window is open, so that the line found comes from the tap.
    LogCapture log;
    window->OnAdvanceBtnZevClick(Variant());
    EXPECT_TRUE(log.Contains("Max advance level"));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(server->Count("AdvanceWiseSkill"), 0);
}

TEST_F(WiseSkillAdvanceTest, ShortCostsSayTheItemsAreLacking)
{
    // The chips are covered and the gold is one short of 100, so a single missing cost is enough
    // to refuse.
    WiseSkillZevUIManager* window = AdvanceHolding(99);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough items"}));
    EXPECT_EQ(server->Count("AdvanceWiseSkill"), 0);
}

TEST_F(WiseSkillAdvanceTest, AdvancingFromTheFirstStageShowsTenThenTwenty)
{
    WiseSkillZevUIManager* window = AdvanceHolding(100);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(server->Count("AdvanceWiseSkill"), 1);
    auto reply = MakeRef<ZevAdvanceWiseSkillResp>();
    // State 1 again, the intensify level still 10 and the advance level raised from 0 to 1.
    reply->wiseSkillData = Data("101", 1, 10, 1);
    server->Reply("AdvanceWiseSkill", reply);

    EXPECT_TRUE(Shown(window->_advanceSuccessPanel));
    auto* panel = window->_advanceSuccessPanel->GetComponent<ZevWiseskillAdvanceSuccessPanel>();
    ASSERT_NE(panel, nullptr);
    // Both sides have intensify level 10, so the labels follow the advance level: 0 shows 10 and 1
    // shows 20. They differ because the window copied the record before sending.
    EXPECT_EQ(LabelText(panel->_levelPre), "10");
    EXPECT_EQ(LabelText(panel->_levelLater), "20");
    EXPECT_EQ(record->advanceLevel, 1); // the cache's record took the reply
    // State 1 brings the intensify button back, so feeding can go on in the new stage.
    EXPECT_TRUE(Shown(window->_selectedWiseSkillPanel->_intensifyBtn));
    EXPECT_FALSE(Shown(window->fightAddPanel)); // advancing shows no fight gain
    window->OnConfirmBtnZevClick(Variant());
    EXPECT_FALSE(Shown(window->_advanceSuccessPanel));
}
} // namespace
} // namespace zev::testing
