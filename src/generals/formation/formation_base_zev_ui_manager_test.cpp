/*
 * Drives a formation window through taps on rows, slots and tabs, and checks the line-up, fight
 * total, toasts and alerts that follow. Unless a test brings its own, there are six candidates
 * worth 100 each, so an expected total is 100 times the generals placed. Fixture and window share
 * one response object: a test that writes into it directly calls LoadValue before checking, while
 * taps and slot clicks update it themselves.
 */
#include "generals/formation/formation_base_zev_ui_manager.h"
#include "generals/formation/formation_testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Names = std::vector<std::string>;

class FormationBaseTest : public FormationFixture<FormationWuJiangEx>
{
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        // The character code gives the position type: 'a' is 97, so 97 % 2 = 1, and 'b' is 98, so
        // 0; the six split evenly into a, c, e and b, d, f.
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            Add(General(name, name[0] % 2, 100));
        window->LoadValue(info);
    }
};

TEST_F(FormationBaseTest, PlacingFillsTheSlotsFromTheFirstAndMarksTheRow)
{
    struct Case
    {
        Names placed;
        std::string tapped;
        Names slots;
        std::string fight;
    };
    const std::vector<Case> cases = {
        {{}, "a", {"a", "-", "-", "-", "-"}, "100"},
        {{"a", "b", "c", "d"}, "e", {"a", "b", "c", "d", "e"}, "500"},
    };
    for (const Case& c : cases)
    {
        // The cases share one response, so the names left by the case before have to go first.
        info->formationWuJiangs->clear();
        for (const std::string& name : c.placed)
            info->formationWuJiangs.Add(Text(name));
        window->LoadValue(info);
        Tap(c.tapped);
        EXPECT_EQ(Slots(), c.slots) << c.tapped;
        EXPECT_EQ(FightLabel(), c.fight) << c.tapped;
        EXPECT_TRUE(RowOf(c.tapped)->isSelected) << c.tapped;
    }
    EXPECT_TRUE(toasts.empty());
}

TEST_F(FormationBaseTest, ASixthGeneralIsRefusedAndNothingChanges)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        Tap(name);
    Tap("f");
    EXPECT_EQ(toasts, Names{"formationwujiangfull"});
    EXPECT_EQ(Placed(), (Names{"a", "b", "c", "d", "e"}));
    EXPECT_FALSE(RowOf("f")->isSelected);
    EXPECT_EQ(FightLabel(), "500");
}

TEST_F(FormationBaseTest, TakingDownAMiddleSlotMovesTheLaterGeneralsForward)
{
    for (const char* name : {"a", "b", "c"})
        Tap(name);
    // Slot 1 holds "b"; its removal moves "c" from slot 2 to slot 1 and drops the total from 300
    // to 200.
    window->formationWuJiangs[1]->DoOnClick(Variant());
    EXPECT_EQ(Slots(), (Names{"a", "c", "-", "-", "-"}));
    EXPECT_EQ(SlotTitle(2), "waitForBattle");
    EXPECT_FALSE(RowOf("b")->isSelected);
    EXPECT_EQ(FightLabel(), "200");
}

TEST_F(FormationBaseTest, TappingAPlacedRowTakesItsGeneralDown)
{
    for (const char* name : {"a", "b", "c"})
        Tap(name);
    Tap("a");
    EXPECT_EQ(Placed(), (Names{"b", "c"}));
    EXPECT_EQ(Slots(), (Names{"b", "c", "-", "-", "-"}));
    EXPECT_FALSE(RowOf("a")->isSelected);
}

TEST_F(FormationBaseTest, EmptySlotsAndLockedRowsIgnoreTaps)
{
    Tap("a");
    window->formationWuJiangs[3]->DoOnClick(Variant());
    RowOf("b")->isLock = true;
    Tap("b");
    EXPECT_EQ(Placed(), Names{"a"});
    EXPECT_TRUE(toasts.empty());
}

TEST_F(FormationBaseTest, TabsListOnlyTheirPositionTypeAndTheCurrentTabKeepsTheList)
{
    // Position type: odd first letter ("a", "c", "e") is back.
    const auto names = [this]
    {
        Names shown;
        for (const auto& row : *window->CandidateRows())
            shown.push_back(row->wuJiangEx->wuJiang->name.str());
        return shown;
    };
    window->OnPageChanged(1, {});
    EXPECT_EQ(names(), (Names{"b", "d", "f"}));
    const auto before = window->CandidateRows();
    // Choosing the tab that is already open must hand back the same list object, hence the pointer
    // comparison.
    window->OnPageChanged(1, {});
    EXPECT_EQ(window->CandidateRows().operator->(), before.operator->());
    window->OnPageChanged(2, {});
    EXPECT_EQ(names(), (Names{"a", "c", "e"}));
    // No tab has the number 7, so the choice is ignored and the back tab from the step before
    // stays.
    window->OnPageChanged(7, {});
    EXPECT_EQ(window->formationTab, FormationTab::Back);
    window->OnPageChanged(0, {});
    EXPECT_EQ(names().size(), 6u);
}

TEST_F(FormationBaseTest, AStoredNameWithoutACandidateShowsAnEmptySlotAndStays)
{
    info->formationWuJiangs.Add(Text("gone"));
    info->formationWuJiangs.Add(Text("b"));
    window->LoadValue(info);
    // "gone" keeps slot 0 though nothing can be shown there, adds nothing to the total, and "c"
    // later goes in behind both names.
    EXPECT_EQ(Slots(), (Names{"-", "b", "-", "-", "-"}));
    EXPECT_EQ(FightLabel(), "100");
    Tap("c");
    EXPECT_EQ(Placed(), (Names{"gone", "b", "c"}));
}

TEST_F(FormationBaseTest, TheFightLabelShowsTheExactSumAboveFloatPrecision)
{
    info->wuJiangs->clear();
    Add(General("big", 0, 123'000'000));
    Add(General("small", 0, 456'789));
    info->formationWuJiangs.Add(Text("big"));
    info->formationWuJiangs.Add(Text("small"));
    window->LoadValue(info);
    // A float of this size moves in steps of 8 and would turn 123456789 into 123456792, so a sum
    // held in one would fail here.
    EXPECT_EQ(window->fightVal, 123'456'789);
    EXPECT_EQ(FightLabel(), "123456789");
}

TEST_F(FormationBaseTest, TheConfirmCheckRefusesAnEmptyLineUp)
{
    EXPECT_FALSE(window->CheckHasFormationWujiang());
    EXPECT_EQ(toasts, Names{"chooseformationwujiang"});
    Tap("a");
    EXPECT_TRUE(window->CheckHasFormationWujiang());
    window->OnFightBtnZevClick(Variant());
    EXPECT_EQ(window->fightClicks, 1);
}

TEST_F(FormationBaseTest, OptimiseRefusalsComeInTheirOrder)
{
    Rules().unLockOptimize = 30;
    // All three refusals apply at the first click: the flag is set, the line-up is empty and level
    // 20 is below 30. Each later step lifts one, which reveals the next in order.
    SetPlayer(20, 1);
    window->canNotOptimize = true;
    window->OnOptimizeBtnZevClick(Variant());
    window->canNotOptimize = false;
    window->OnOptimizeBtnZevClick(Variant());
    Tap("a");
    window->OnOptimizeBtnZevClick(Variant());
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[0], "CanNotOptimize");
    EXPECT_EQ(toasts[1], "haveNoFormationTips");
    EXPECT_EQ(toasts[2].rfind("LockOptimize", 0), 0u) << toasts[2];
    EXPECT_TRUE(alerts.empty());
    SetPlayer(30, 1);
    window->OnOptimizeBtnZevClick(Variant());
    EXPECT_EQ(alerts, Names{"tip/optimize_tips"});
}

TEST_F(FormationBaseTest, AutoIndexAndUnlockedCandidatesFollowTheLineUp)
{
    EXPECT_EQ(window->GetAutoIndex(), 0);
    for (const char* name : {"a", "b", "c", "d", "e"})
        Tap(name);
    EXPECT_EQ(window->GetAutoIndex(), -1);
    EXPECT_TRUE(window->IsExistUnlockedWuJiang());
    // Frees a place for "f", leaving b, c, d, e, f; "a" is now free, but it belongs to the other
    // tab and does not count below.
    window->formationWuJiangs[0]->DoOnClick(Variant());
    Tap("f");
    window->OnPageChanged(1, {});
    // Front ("b", "d", "f") is all placed.
    EXPECT_FALSE(window->IsExistUnlockedWuJiang());
}

TEST_F(FormationBaseTest, CheckingAPositionMarksOnlyThatSlot)
{
    window->CheckFormationPos(2);
    for (size_t i = 0; i < window->formationWuJiangs.size(); ++i)
        EXPECT_EQ(window->formationWuJiangs[i]->ZevisChecked(), i == 2) << i;
}
} // namespace
} // namespace zev::testing
