/*
 * Opens the wise skill window on a cached reply that the fixture fills, then compares its widgets
 * with that data. Skills, records and item counts are set before Open, and later changes reach the
 * widgets through a click, a refresh or a server reply. The activation tests follow the whole
 * path: the button press sends a request or a toast, the test answers through the fake server, and
 * the reply updates cache, selection, success panel and fight gain. The redirected guide window
 * records the parameters it is opened with, for which the types at the end have to be registered.
 */
#include "api/city/inventory_api.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "generals/recruit/wise_skill_list.h"
#include "generals/recruit/wise_skill_window_testing.h"
#include "generals/recruit/wise_skill_zev_ui_manager.h"
#include "generals/recruit/zev_selected_wise_skill_panel.h"
#include "generals/recruit/zev_wise_skill_description_panel.h"
#include "generals/recruit/zev_wise_skill_intesify_item.h"
#include "generals/recruit/zev_wise_skill_item.h"
#include "generals/recruit/zev_wiseskill_active_success_panel.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
/// The window a redirected change opens, to read the parameters it received.
class GuideWindow final : public RecordingWindow
{
};

// Adds the unsorted three-skill setup and a shortcut to the selected panel to the shared window
// fixture.
class WiseSkillWindowOpenTest : public WiseSkillWindowTest
{
protected:
    // The insertion order differs from the rank order on purpose: added as junshi_huogong, 101,
    // 102, expected as 101, 102, junshi_huogong. A window that skipped the sort would fail the
    // list test.
    void ThreeSkills()
    {
        AddSkill("junshi_huogong", 0);
        AddSkill("101", 1);
        AddSkill("102", 2);
        AddData("junshi_huogong", 1, 1); // rank 3
        AddData("101", 0);               // rank 1
        AddData("102", 3, 10);           // rank 2
    }
    // Dereferences the handle without a check, so call it after the window has been asserted to be
    // open.
    ZevSelectedWiseSkillPanel& Panel(WiseSkillZevUIManager& w) { return *w._selectedWiseSkillPanel; }
};

TEST_F(WiseSkillWindowOpenTest, ListsTheSkillsByRankInTheCachesOwnListAndSelectsTheFirst)
{
    ThreeSkills();
    // Taken before Open, so it still refers to the cache's list afterwards. Seeing the new order
    // through it, together with SameAs below, proves that the window sorts that list in place and
    // keeps no copy.
    const List<Ref<ZevWiseSkillData>> cached = Resp().wiseSkillDatas;
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(cached.Count(), 3u);
    EXPECT_EQ(cached[0]->skillId.str(), "101");
    EXPECT_EQ(cached[1]->skillId.str(), "102");
    EXPECT_EQ(cached[2]->skillId.str(), "junshi_huogong");
    EXPECT_TRUE(window->_wiseSkillDatas.SameAs(cached));
    EXPECT_EQ(window->CurrentWiseSkill(), cached[0]);
    ASSERT_NE(window->_wiseSkillList.Get(), nullptr);
    EXPECT_EQ(window->_wiseSkillList->ZevItems().size(), 3u);
    EXPECT_EQ(window->_wiseSkillList->ZevCheckedValue(), cached[0]);

    // Eight cells, on a grid of three columns without its last place.
    ASSERT_EQ(window->_wiseSkillIntesifyItems.size(), 8u);
    // Index 7 is 2 * 3 + 1, the third row and the middle column, hence an x of 0 and a y below the
    // centre.
    const Vector3 last = window->_wiseSkillIntesifyItems[7]->transform().localPosition();
    EXPECT_EQ(last.x, 0);
    EXPECT_EQ(last.y, -110);
    EXPECT_FALSE(Shown(window->_intensifyWindow));
}

TEST_F(WiseSkillWindowOpenTest, AReplyWithoutSkillsOpensWithNothingSelected)
{
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    // With no record to select, both the current skill and the object lookup must give null and
    // not reach into an empty list.
    EXPECT_EQ(window->CurrentWiseSkill(), nullptr);
    EXPECT_EQ(window->CheckWiseSkillObj(), nullptr);
}

TEST_F(WiseSkillWindowOpenTest, TheSelectedPanelShowsEachStateWithItsBar)
{
    // One row of the table: the record, need and item count to set, then the texts, bar fill and
    // visible parts expected from them.
    struct Case
    {
        int32_t state;
        int32_t level;
        int32_t exp;
        int32_t activateItemNum;
        int32_t owned;
        const char* own;
        const char* percentage;
        float fill;
        bool activeBtn, intensifyBtn, advancePanel, description, chip;
    };
    // In state 0 the bar counts items against the need, so 4 of 10 fills 0.4. In state 1 it counts
    // experience: 50 of 200 fills 0.25, where 200 is twice the 100 that level3 requires, matching
    // the 2 handed to AddSkill. At level 30 in state 3 the numbers give way to a fixed text and a
    // full bar.
    const Case cases[] = {
        {0, 1, 0, 10, 4, "4fragments", "4/10", 0.4f, true, false, false, true, true},
        {0, 1, 0, 0, 0, "0fragments", "0/0", 1.0f, true, false, false, true, true}, // nothing needed: full
        {1, 3, 50, 10, 0, "3level", "50/200", 0.25f, false, true, false, true, false},
        {3, 30, 0, 10, 0, "30level", "Max level", 1.0f, false, false, false, true, false},
    };
    auto level3 = MakeRef<ZevIntensify>();
    level3->level = 3;
    level3->requiredExp = 100;
    Resp().skillIntensifys.Add(level3);
    auto skill = AddSkill("101", 1, 10, 2);
    auto data = AddData("101", 0);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    // The same window serves all the rows, so each bind also has to undo what the previous state
    // left visible. skill and data are changed in place, which works because the window reads
    // these shared objects.
    for (const Case& c : cases)
    {
        // Names the failing row by its percentage text, as the checks below are the same lines for
        // every row.
        SCOPED_TRACE(c.percentage);
        skill->activateItemNum = c.activateItemNum;
        data->state = c.state;
        data->intensifyLevel = c.level;
        data->exp = c.exp;
        SetItem("wiseskillChip_101", c.owned);
        // The click comes last, after record, need and item count are set, because it is what
        // makes the panel draw them.
        window->OnWiseSkillItemZevClick(data);
        ZevSelectedWiseSkillPanel& panel = Panel(*window);
        EXPECT_EQ(LabelText(panel._own), c.own);
        EXPECT_EQ(LabelText(panel._pencentage), c.percentage);
        EXPECT_FLOAT_EQ(panel._front->fillAmount(), c.fill);
        EXPECT_EQ(Shown(panel._activeBtn), c.activeBtn);
        EXPECT_EQ(Shown(panel._intensifyBtn), c.intensifyBtn);
        EXPECT_EQ(Shown(panel._advancePanel), c.advancePanel);
        EXPECT_EQ(panel._desPanel->gameObject().activeSelf(), c.description);
        EXPECT_EQ(Shown(panel._chip), c.chip);
        // The chip part and the experience part exclude each other: items count before activation,
        // experience after it.
        EXPECT_EQ(Shown(panel._exp), !c.chip);
        EXPECT_EQ(Shown(panel._levelObj), c.state != 0);
    }
}

// The need is 10 items: with 4 the red dot stays off, with exactly 10 it comes on, so the limit
// itself counts as enough.
TEST_F(WiseSkillWindowOpenTest, AnInactiveCellIsShadedAndShowsTheRedDotOnlyWithEnoughItems)
{
    AddSkill("101", 1, 10);
    AddData("101", 0);
    SetItem("wiseskillChip_101", 4);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    auto* cell = window->_wiseSkillList->ZevItems()[0]->GetComponent<ZevWiseSkillItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->_shade));
    EXPECT_FALSE(Shown(cell->_levelObj));
    EXPECT_FALSE(Shown(cell->_hint));
    EXPECT_EQ(LabelText(cell->_name), "Skill 101");
    SetItem("wiseskillChip_101", 10);
    // Refreshes the cell by hand so that the dot is judged again with the new item count.
    cell->ZevRefresh();
    EXPECT_TRUE(Shown(cell->_hint));
    // Once the skill can be activated, the lookup returns the object of its cell.
    EXPECT_EQ(window->CheckWiseSkillObj(), &cell->gameObject());
}

// State 1 must ignore the press, while state 2 swaps the manager object for the advance
// description until the release.
TEST_F(WiseSkillWindowOpenTest, PressingTheIconShowsTheAdvanceDescriptionOnlyWhileWaitingToAdvance)
{
    AddSkill("101");
    auto data = AddData("101", 1, 10);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    ZevSelectedWiseSkillPanel& panel = Panel(*window);
    GameObject& advanceDescription = panel._advanceDesPanel->gameObject();
    // Calls the panel's handler directly; the presses further down go through the icon, which also
    // proves that the icon is connected to it.
    panel.ZevOnSelectedWiseSkillZevPress(true);
    EXPECT_FALSE(advanceDescription.activeSelf());
    EXPECT_TRUE(Shown(panel._managerObj));

    data->state = 2;
    // Selecting the record again lets the panel take up state 2 before the press.
    window->OnWiseSkillItemZevClick(data);
    panel._selectedWiseSkillItem->OnPress(true);
    EXPECT_TRUE(advanceDescription.activeSelf());
    EXPECT_FALSE(Shown(panel._managerObj));
    panel._selectedWiseSkillItem->OnPress(false);
    EXPECT_FALSE(advanceDescription.activeSelf());
    EXPECT_TRUE(Shown(panel._managerObj));
}

// One item short, 9 of 10, is the closest case that must still be refused, with a toast in place
// of the request.
TEST_F(WiseSkillWindowOpenTest, ActivationShortOfItemsSendsNothing)
{
    AddSkill("101", 1, 10);
    AddData("101", 0);
    SetItem("wiseskillChip_101", 9);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnActiveBtnZevClick(Variant());
    // Comparing the whole vector also rules out a second toast.
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough items"}));
    EXPECT_EQ(server->Count("ActivateWiseSkill"), 0);
}

TEST_F(WiseSkillWindowOpenTest, ActivationCopiesThePassiveBonusesAndShowsTheRisingFightGain)
{
    AddSkill("101", 1, 10);
    AddData("101", 0);
    auto passive = MakeRef<WiseSkillPassiveInfo>();
    passive->skillId = Text("101");
    Resp().wiseSkillPassDatas.Add(passive);
    // Remembers the list object itself. The check after the reply shows that the bonuses were
    // copied into this list and the list was not replaced, so other holders of it see them too.
    const auto ownItems = passive->passsiveItems;
    SetItem("wiseskillChip_101", 10);
    auto general = General("wujiang_guanyu", 1000);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    // Has to be read before the general's fight changes, as the expected gain is the difference to
    // this value.
    const int64_t before = ZevTopFight(*facade);

    window->OnActiveBtnZevClick(Variant());
    ASSERT_EQ(server->Count("ActivateWiseSkill"), 1);
    // Raised after the press and before the reply, so the gain must come from a value read while
    // the reply is handled.
    general->fight = 2234; // the reply's generals carry the new fight
    auto reply = MakeRef<ZevActivateWiseSkillResp>();
    reply->wiseSkillData = Data("101", 1, 1);
    reply->wiseSkillPassiveInfo = MakeRef<WiseSkillPassiveInfo>();
    reply->wiseSkillPassiveInfo->skillId = Text("101");
    reply->wiseSkillPassiveInfo->passsiveItems.Add(Passive(1, 300));
    server->Reply("ActivateWiseSkill", reply);

    EXPECT_TRUE(passive->passsiveItems.SameAs(ownItems));
    ASSERT_EQ(passive->passsiveItems.Count(), 1u);
    EXPECT_EQ(Resp().wiseSkillDatas[0]->state, 1); // the facade copied the reply into the cache
    // The selection moves on to the record that the reply carried.
    EXPECT_EQ(window->CurrentWiseSkill(), reply->wiseSkillData);
    EXPECT_TRUE(Shown(window->_activeSuccessPanel));
    auto* success = window->_activeSuccessPanel->GetComponent<ZevWiseskillActiveSuccessPanel>();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(LabelText(success->_name), "Skill 101");
    EXPECT_TRUE(Shown(Panel(*window)._intensifyBtn));

    const int64_t gain = ZevTopFight(*facade) - before;
    // Stops here when there is no gain, since the panel and label checks below would then mean
    // nothing.
    ASSERT_GT(gain, 0);
    EXPECT_TRUE(Shown(window->fightAddPanel));
    EXPECT_EQ(LabelText(window->fightAdd), "+" + std::to_string(gain));
    // After ten frames the panel must have risen above its start height of 0, and it then has to
    // hide by itself within the limit given to RunUntil.
    StepFrames(10);
    EXPECT_GT(window->fightAddPanel->transform().localPosition().y, 0);
    ASSERT_TRUE(engine.RunUntil([&] { return !Shown(window->fightAddPanel); }, 120));

    window->OnConfirmBtnZevClick(Variant());
    EXPECT_FALSE(Shown(window->_activeSuccessPanel));
}

// The test adds no general and changes no fight, so the success panel opens without the gain
// panel. The reply also leaves wiseSkillPassiveInfo unset, which the handling must tolerate.
TEST_F(WiseSkillWindowOpenTest, ActivationWithoutAFightRiseShowsNoGain)
{
    AddSkill("101", 1, 1);
    AddData("101", 0);
    SetItem("wiseskillChip_101", 1);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnActiveBtnZevClick(Variant());
    auto reply = MakeRef<ZevActivateWiseSkillResp>();
    reply->wiseSkillData = Data("101", 1, 1);
    server->Reply("ActivateWiseSkill", reply);
    EXPECT_TRUE(Shown(window->_activeSuccessPanel));
    EXPECT_FALSE(Shown(window->fightAddPanel));
}

TEST_F(WiseSkillWindowOpenTest, TheActivationItemsDropGuideAsksForNoCount)
{
    AddSkill("101", 1, 10);
    AddData("101", 0);
    WiseSkillZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    // Opens "ui_win_a" in place of the requested guide, so the request keeps the real window name
    // while the recording window receives the parameters.
    redirect = Text("ui_win_a");
    window->OnAddBtnZevClick(Variant());
    // Lets the opening finish before the window is looked up.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(requested.back(), "ui_win_dropguide");
    auto* guide = Window<RecordingWindow>("ui_win_a");
    ASSERT_NE(guide, nullptr);
    // Exactly two parameters are expected: the item's key and a count of 0, even though activation
    // needs 10.
    ASSERT_EQ(guide->receivedPars.Count(), 2u);
    EXPECT_EQ(guide->receivedPars[0].AsString(), "wiseskillChip_101");
    EXPECT_EQ(guide->receivedPars[1].AsInt(), 0);
}
} // namespace
} // namespace zev::testing

ZEV_REGISTER_TYPE(zev::testing::RecordingWindow).Base<zev::UIManager>();
// Registered under a name other than its class name. The base entry links it to RecordingWindow,
// the type by which the test looks up "ui_win_a".
ZEV_REGISTER_TYPE_AS(zev::testing::GuideWindow, "aZevUIManager").Base<zev::testing::RecordingWindow>();
