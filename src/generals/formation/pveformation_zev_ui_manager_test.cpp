/*
 * Drives the campaign formation screen from outside: a test opens it with a positional parameter
 * list, taps rows and buttons, and reads back slots, row order, toasts and requests. The shared
 * fixture owns three generals whose fights differ, so the expected row order is unambiguous. What
 * the screen hands over is collected in fights or scriptCalls, while a save shows up as an open
 * "ChangeFormation" request. Such a request waits until the test replies to it or fails it, so the
 * saving tests click, run the engine until the request is there, then answer and settle.
 */
#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "generals/formation/pve_formation_testing.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_wise_skill_formation_item.h"
#include "protocol/messages/generals_detail.h"
#include "ui/controls/ui_page_table.h"
#include "ui/lists/scroll_list_core.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
/// Stand-ins for the script host's boxed values.
struct ScriptFunction
{
};
// Empty types are enough here, since the hooks tell a script value by the shared type it holds and
// not by its content.
struct ScriptTable
{
};

// Fixture with one general of position type 1 (liubei) and two of type 0, so a condition on the
// position visibly changes the list.
class PveFormationScreenTest : public PveFormationTest
{
protected:
    void SetUp() override
    {
        PveFormationTest::SetUp();
        // The second argument is the position type and the third the fight; sorted by fight this
        // gives zhaoyun 300, liubei 200, guanyu 100, whatever the order of owning.
        Own("guanyu", 0, 100);
        Own("zhaoyun", 0, 300);
        Own("liubei", 1, 200);
    }
    /// The script host answers for the stand-ins and records its calls.
    void FillScriptHost(const Ref<ZevFormation>& scripted)
    {
        ScriptValueHooks::isFunction = [](const Variant& v) { return v.AsShared<ScriptFunction>() != nullptr; };
        ScriptValueHooks::isTable = [](const Variant& v) { return v.AsShared<ScriptTable>() != nullptr; };
        ScriptValueHooks::call = [this](const Variant& function, const VariantList& args)
        {
            EXPECT_NE(function.AsShared<ScriptFunction>(), nullptr);
            scriptCalls.push_back(args);
        };
        ScriptValueHooks::formation = [scripted] { return scripted; };
    }
    // Null while no such request is open, which lets RunUntil poll it. The pointer is borrowed
    // from the request, so fetch it anew instead of keeping it across a reply.
    const ZevChangeFormationReq* SentChange() const
    {
        const auto sent = server->Open("ChangeFormation");
        return sent ? static_cast<const ZevChangeFormationReq*>(sent->message.get()) : nullptr;
    }
    // Turns protocol texts into plain strings, so that a failed comparison prints readable names.
    // The list itself must not be null.
    static Names TextsOf(const List<Text>& texts)
    {
        Names names;
        for (const Text& t : *texts)
            names.push_back(t.str());
        return names;
    }

    // One argument list per call; the line-up arrives as a single argument that is itself a list
    // of three values.
    std::vector<VariantList> scriptCalls;
};

// Follows the whole round trip: stored line-up, opening from the main city, one change, save,
// reload and the screen closing itself.
TEST_F(PveFormationScreenTest, TheMainCityEntryOpensTheScreenAndItsSavedLineUpComesBackInTheMainData)
{
    // The cached formation must be set before the main window opens the screen, because the first
    // slot is expected to show it.
    facade->State().wuJCache->formation = Stored({"zhaoyun"});
    OpenMain();
    Main()->OnFormationZevClick(Variant());
    ASSERT_TRUE(Settle());
    pveformationZevUIManager* screen = Window<pveformationZevUIManager>("ui_win_pveformation");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Slots(*screen), (Names{"zhaoyun", "-", "-", "-", "-"}));
    EXPECT_EQ(Rows(*screen), (Names{"zhaoyun", "liubei", "guanyu"})); // fight descending
    EXPECT_EQ(screen->btnLabel->text(), kit::Loc("sure"));
    EXPECT_EQ(screen->fight->text(), "300");

    // Adding liubei's 200 to zhaoyun's 300 gives the 500 expected below.
    TapRow(*screen, "liubei");
    EXPECT_EQ(Slots(*screen), (Names{"zhaoyun", "liubei", "-", "-", "-"}));
    EXPECT_EQ(screen->fight->text(), "500");
    EXPECT_TRUE(RowItem(*screen, "liubei")->selected->activeSelf());

    facade->MarkMainDataStale(); // the reload asks the server
    Click(*screen, "Window/FightBtn");
    ASSERT_TRUE(engine.RunUntil([this] { return SentChange() != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(TextsOf(SentChange()->wuJiangs), (Names{"zhaoyun", "liubei"}));
    server->Reply("ChangeFormation", Stored({"zhaoyun", "liubei"}));
    // Waiting for this request proves that the answered save starts a reload of the main data;
    // with data that still counted as fresh no request would go out.
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("syncMainInfo") != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(TextsOf(BattleFormation(*facade)->wuJiangs), (Names{"zhaoyun", "liubei"}));
    ASSERT_TRUE(Settle());
    // The main city passes no fight action, so the screen saves by itself and then steps back.
    EXPECT_EQ(Window<pveformationZevUIManager>("ui_win_pveformation"), nullptr);
}

// Runs the same screen through several parameter lists and compares what it kept of each position
// with what the list held.
TEST_F(PveFormationScreenTest, ParametersAreReadByPositionWithTheirDefaults)
{
    FillScriptHost(Stored({}));
    const Variant script = Variant::Shared(std::make_shared<ScriptFunction>());
    // Lets only liubei through, so the row list shows whether the condition at position three
    // (counted from zero) was applied.
    const Variant backOnly =
        Fn(pveformationZevUIManager::Condition([](const Ref<WuJiangBase>& w) { return w->posType == 1; }));
    const Variant check = Fn(pveformationZevUIManager::FormationCheck([](const List<Text>&) { return true; }));
    const Variant update = Fn(pveformationZevUIManager::UpdateAction([] {}));
    // Which of the screen's parameters came through, in the order fight, script fight, check, update, no optimise,
    // empty line-up allowed.
    struct Taken
    {
        bool fight, lua, check, update, noOptimize, emptyAllowed;
    };
    struct Case
    {
        const char* what;
        UIManager::Pars pars;
        Taken taken;
        // The caption is expected in each case, also when the position before it is null.
        const char* caption;
        Names rows;
    };
    // The last two cases differ only in a trailing null. It raises the count from three to four,
    // and then the script function is taken neither as a fight action nor as a script one.
    const Case cases[] = {
        {"formation and caption only",
         ParsOf({Variant::Shared(Stored({})), Variant(), Variant("fight")}),
         {false, false, false, false, false, false},
         "fight",
         {"zhaoyun", "liubei", "guanyu"}},
        {"every position",
         ParsOf({Variant::Shared(Stored({})), Recorder(), Variant("sure"), backOnly, check, update, Variant(true),
                 Variant(true)}),
         {true, false, true, true, true, true},
         "sure",
         {"liubei"}},
        {"a script function with exactly three",
         ParsOf({Variant::Shared(Stored({})), script, Variant("go")}),
         {false, true, false, false, false, false},
         "go",
         {"zhaoyun", "liubei", "guanyu"}},
        {"a script function with four",
         ParsOf({Variant::Shared(Stored({})), script, Variant("go"), Variant()}),
         {false, false, false, false, false, false},
         "go",
         {"zhaoyun", "liubei", "guanyu"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        pveformationZevUIManager* screen = Open(c.pars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(static_cast<bool>(screen->onFight), c.taken.fight);
        EXPECT_EQ(!screen->onLuaFight.IsNull(), c.taken.lua);
        EXPECT_EQ(static_cast<bool>(screen->formationCheck), c.taken.check);
        EXPECT_EQ(static_cast<bool>(screen->onUpdate), c.taken.update);
        EXPECT_EQ(screen->canNotOptimize, c.taken.noOptimize);
        EXPECT_EQ(screen->canUnloadAllWuJiang, c.taken.emptyAllowed);
        EXPECT_EQ(screen->btnLabel->text(), c.caption);
        EXPECT_EQ(Rows(*screen), c.rows);
        // Closing and settling before the next round makes each case start from a newly opened
        // screen, so no parameter of the previous case is left over.
        screen->OnCloseBtnZevClick(Variant());
        ASSERT_TRUE(Settle());
    }
}

// With a script table in the first position the line-up comes from the script host's formation,
// here liubei with strategist s1.
TEST_F(PveFormationScreenTest, AScriptOpenerGetsTheScriptsFormationAndItsFunctionTheLineUp)
{
    FillScriptHost(Stored({"liubei"}, {"s1"}));
    pveformationZevUIManager* screen =
        Open(ParsOf({Variant::Shared(std::make_shared<ScriptTable>()),
                     Variant::Shared(std::make_shared<ScriptFunction>()), Variant("go")}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Slots(*screen), (Names{"liubei", "-", "-", "-", "-"}));
    Click(*screen, "Window/FightBtn");
    ASSERT_EQ(scriptCalls.size(), 1u);
    // The script function gets one argument, and the names, ids and records sit inside it; a
    // native fight action gets the three values directly.
    ASSERT_EQ(scriptCalls[0].size(), 1u);
    const VariantList& values = scriptCalls[0][0].AsList();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(NamesOf(values[0]), Names{"liubei"});
    EXPECT_EQ(NamesOf(values[1]), Names{"s1"});
    ASSERT_EQ(values[2].AsList().size(), 1u);
    EXPECT_EQ(values[2].AsList()[0].AsShared<ZevWiseSkillData>()->skillId.str(), "s1");
    // Handing the line-up to the script replaces the save, so no request may be open.
    EXPECT_EQ(server->Open("ChangeFormation"), nullptr);
}

// Covers the refusal of an empty line-up and the hand-over to a native fight action.
TEST_F(PveFormationScreenTest, TheFightActionGetsTheLineUpOnlyWhenSomeoneIsPlacedAndTheScreenStaysOpen)
{
    pveformationZevUIManager* screen =
        Open(ParsOf({Variant::Shared(Stored({}, {"s2"})), Recorder(), Variant("fight")}));
    ASSERT_NE(screen, nullptr);
    Click(*screen, "Window/FightBtn");
    // A stored strategist alone does not count as a placed general: s2 is set, yet the tap ends in
    // a toast.
    EXPECT_TRUE(fights.empty());
    EXPECT_EQ(toasts, Names{"chooseformationwujiang"});

    // Tapped against the fight order on purpose: guanyu (100) goes first and must stay first in
    // the names, which follow the slots and not the ranking.
    TapRow(*screen, "guanyu");
    TapRow(*screen, "zhaoyun");
    screen->OnFightBtnZevClick(Variant());
    ASSERT_EQ(fights.size(), 1u);
    ASSERT_EQ(fights[0].size(), 3u);
    EXPECT_EQ(NamesOf(fights[0][0]), (Names{"guanyu", "zhaoyun"}));
    EXPECT_EQ(NamesOf(fights[0][1]), Names{"s2"});
    // The third value carries the player's own record of s2, found at index 1 of the skill answer.
    EXPECT_EQ(fights[0][2].AsList()[0].AsShared<ZevWiseSkillData>(),
              facade->PlayerFields().wiseSkillResp->wiseSkillDatas[1]);
    // Settling first gives a close that was wrongly started the time to finish before the window
    // is looked up.
    ASSERT_TRUE(Settle());
    EXPECT_NE(Window<pveformationZevUIManager>("ui_win_pveformation"), nullptr);
}

// liubei has position type 1 and is filtered out, but his stored place is kept: slot 0 looks empty
// and zhaoyun stays in slot 1 instead of moving up.
TEST_F(PveFormationScreenTest, AConditionLeavesGeneralsOutAndTheirStoredNamesStayAsEmptySlots)
{
    const Variant frontOnly =
        Fn(pveformationZevUIManager::Condition([](const Ref<WuJiangBase>& w) { return w->posType == 0; }));
    pveformationZevUIManager* screen =
        Open(ParsOf({Variant::Shared(Stored({"liubei", "zhaoyun"})), Recorder(), Variant("fight"), frontOnly}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Rows(*screen), (Names{"zhaoyun", "guanyu"}));
    EXPECT_EQ(Slots(*screen), (Names{"-", "zhaoyun", "-", "-", "-"}));
    // Only the general who is shown counts: zhaoyun's 300, without liubei's 200.
    EXPECT_EQ(screen->fight->text(), "300");
    screen->OnFightBtnZevClick(Variant());
    ASSERT_EQ(fights.size(), 1u);
    // The hidden name is still part of the line-up handed over, so confirming does not drop it
    // from the stored order.
    EXPECT_EQ(NamesOf(fights[0][0]), (Names{"liubei", "zhaoyun"}));
}

TEST_F(PveFormationScreenTest, WithAFormationCheckTheButtonIsEnabledWithFiveOrWithNoneWhenAnEmptyLineUpMayBeConfirmed)
{
    // Two more generals bring the number owned to five, enough to fill the slots.
    Own("zhangfei", 0, 50);
    Own("machao", 0, 40);
    // Records the names of each check; returning false refuses the line-up.
    std::vector<Names> checked;
    const Variant check = Fn(pveformationZevUIManager::FormationCheck(
        [&checked](const List<Text>& names)
        {
            Names shown;
            for (const Text& n : *names)
                shown.push_back(n.str());
            checked.push_back(shown);
            return false;
        }));
    pveformationZevUIManager* screen = Open(ParsOf({Variant::Shared(Stored({})), Recorder(), Variant("sure"), Variant(),
                                                    check, Variant(), Variant(true), Variant(true)}));
    ASSERT_NE(screen, nullptr);
    // Nobody is placed, but the last parameter allows an empty line-up, so the button starts in
    // its enabled look.
    EXPECT_EQ(ButtonLook(*screen), "ui_com_anniu1");
    const char* order[] = {"zhaoyun", "liubei", "guanyu", "zhangfei", "machao"};
    // One to four placed generals give the disabled look, and the fifth enables it again.
    for (int32_t placed = 1; placed <= 5; ++placed)
    {
        SCOPED_TRACE(placed);
        TapRow(*screen, order[placed - 1]);
        EXPECT_EQ(ButtonLook(*screen), placed == 5 ? "ui_com_anniu1" : "ui_com_anniu2");
    }
    // Emptied again, without a check only a positive fight enables it.
    screen->formationCheck = {};
    // A second tap on a selected row takes that general out, so going through the same names again
    // empties the slots.
    for (const char* name : order)
        TapRow(*screen, name);
    EXPECT_EQ(Slots(*screen), (Names{"-", "-", "-", "-", "-"}));
    EXPECT_EQ(ButtonLook(*screen), "ui_com_anniu2");
    TapRow(*screen, "machao");
    EXPECT_EQ(ButtonLook(*screen), "ui_com_anniu1");

    // A tap in the disabled look still reaches the check, with the five slots' names.
    screen->formationCheck = [&checked](const List<Text>& names)
    {
        // Replaces the recorder from above and keeps just the first two names, which are the two
        // slots filled here.
        checked.push_back({names[0].str(), names[1].str()});
        return false;
    };
    TapRow(*screen, "liubei");
    Click(*screen, "Window/FightBtn");
    // Exactly one entry also shows that repainting the button in the earlier steps did not run the
    // check; only the tap on the button did.
    EXPECT_EQ(checked, (std::vector<Names>{{"machao", "liubei"}}));
    EXPECT_TRUE(fights.empty());
}

// Opened without a fight action, the screen sends the line-up itself, and a failed save still
// leads back to the home window.
TEST_F(PveFormationScreenTest, WithoutACallbackTheScreenSavesAndStepsBackAlsoWhenTheSaveFails)
{
    pveformationZevUIManager* screen = Open(ParsOf({Variant::Shared(Stored({}, {"s1"})), Variant(), Variant("sure")}));
    ASSERT_NE(screen, nullptr);
    // Nobody placed: refused, so one tap never wipes the stored formation.
    Click(*screen, "Window/FightBtn");
    // A few frames let a wrongly sent save reach the server, so the count of 0 means something.
    StepFrames(3);
    EXPECT_EQ(server->Count("ChangeFormation"), 0);
    EXPECT_EQ(toasts, Names{"chooseformationwujiang"});

    TapRow(*screen, "liubei");
    screen->OnFightBtnZevClick(Variant());
    ASSERT_TRUE(engine.RunUntil([this] { return SentChange() != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(TextsOf(SentChange()->wuJiangs), Names{"liubei"});
    // The strategist was not touched in this test; the stored s1 is sent along with the new
    // general.
    EXPECT_EQ(TextsOf(SentChange()->wiseSkillIds), Names{"s1"});
    server->Fail("ChangeFormation", "-1");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Window<pveformationZevUIManager>("ui_win_pveformation"), nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

// Counterpart of the refusal above: the last parameter is true, so taking out the only general and
// confirming sends an empty list.
TEST_F(PveFormationScreenTest, AnEmptyLineUpIsSavedWhenItMayBeConfirmed)
{
    pveformationZevUIManager* screen = Open(ParsOf({Variant::Shared(Stored({"zhaoyun"})), Variant(), Variant("sure"),
                                                    Variant(), Variant(), Variant(), Variant(false), Variant(true)}));
    ASSERT_NE(screen, nullptr);
    TapRow(*screen, "zhaoyun");
    screen->OnFightBtnZevClick(Variant());
    ASSERT_TRUE(engine.RunUntil([this] { return SentChange() != nullptr; }, DefaultFrameBound));
    EXPECT_TRUE(SentChange()->wuJiangs->empty());
}

// Walks to the strategist page and back, checking that the two pages replace each other and that a
// choice made there reaches the fight values.
TEST_F(PveFormationScreenTest, TheStrategistPageListsTheSkillsFromItsPackedRowsAndItsSureButtonReturns)
{
    SetPlayer(25, 1);
    pveformationZevUIManager* screen =
        Open(ParsOf({Variant::Shared(Stored({"zhaoyun"})), Recorder(), Variant("fight")}));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->_addWiseSkillItems.size(), 3u);
    EXPECT_TRUE(screen->bossItem);
    screen->_addWiseSkillItems[0]->gameObject().GetComponent<OnClickWrapper>()->OnClick();
    EXPECT_EQ(screen->_formationState, ZevFormationState::WiseSkill);
    EXPECT_FALSE(screen->list->gameObject().activeSelf());
    Names skills;
    // The list may hold filler rows without a skill, so rows with no value or an empty id are
    // passed over before comparing.
    for (const Handle<GameObject>& row : screen->_wiseSkillFormationItemList->ZevItems())
        if (auto* item = row->GetComponent<ZevWiseSkillFormationItem>();
            item && item->val && !item->val->skillId.IsNullOrEmpty())
            skills.push_back(item->val->skillId.str());
    EXPECT_EQ(skills, (Names{"s1", "s2"}));
    screen->_wiseSkillFormationItemList->ZevItems()[1]
        ->GetComponent<ZevWiseSkillFormationItem>()
        ->onDetailZevClick->OnClick();
    // Read before the sure button is clicked: picking the second row already changed the line-up,
    // and the button merely returns to the generals.
    EXPECT_EQ(NamesOf(Variant(screen->FightValues()[1])), Names{"s2"});

    Click(*screen, "Window/wiseSkill/btns/Sure");
    EXPECT_EQ(screen->_formationState, ZevFormationState::Formation);
    EXPECT_TRUE(screen->list->gameObject().activeSelf());
}

// The rows are zhaoyun, liubei, guanyu. Row 0 is also the answer for an unknown name, so a caller
// cannot tell a miss from a hit on the first row.
TEST_F(PveFormationScreenTest, CheckWuJiangObjFindsTheFirstUnselectedRowOfThatGeneralElseRowZero)
{
    pveformationZevUIManager* screen =
        Open(ParsOf({Variant::Shared(Stored({"zhaoyun"})), Recorder(), Variant("fight")}));
    ASSERT_NE(screen, nullptr);
    const std::vector<Handle<GameObject>> rows = screen->list->ZevItems();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(screen->CheckWuJiangObj(Text("liubei")), rows[1]);
    EXPECT_EQ(screen->CheckWuJiangObj(Text("guanyu")), rows[2]);
    EXPECT_EQ(screen->CheckWuJiangObj(Text("zhaoyun")), rows[0]); // selected: row 0 as the fallback
    EXPECT_EQ(screen->CheckWuJiangObj(Text("nobody")), rows[0]);
}
} // namespace
} // namespace zev::testing

namespace zev::testing
{
namespace
{
// Runs on the base fixture, because it needs its own set: one general of position type 0 and two
// of type 1.
TEST_F(PveFormationTest, TheTemplatesTabsListFrontBackAndAllGenerals)
{
    Own("guanyu", 0, 100);
    Own("liubei", 1, 200);
    Own("zhugeliang", 1, 300);
    pveformationZevUIManager* screen = Open(ParsOf({Variant::Shared(Stored({})), Recorder(), Variant("fight")}));
    ASSERT_NE(screen, nullptr);
    struct Case
    {
        const char* tab;
        Names rows;
    };
    // tab1 keeps position type 0, tab2 type 1, and tab0 comes last to show that it lifts the
    // filter again. Within a tab the higher fight comes first.
    const Case cases[] = {
        {"tab1", {"guanyu"}}, {"tab2", {"zhugeliang", "liubei"}}, {"tab0", {"zhugeliang", "liubei", "guanyu"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tab);
        screen->transform()
            .Find(std::string("Window/tabs/") + c.tab)
            ->gameObject()
            .GetComponent<UIPageItem>()
            ->OnClick();
        EXPECT_EQ(Rows(*screen), c.rows);
    }
}
} // namespace
} // namespace zev::testing
