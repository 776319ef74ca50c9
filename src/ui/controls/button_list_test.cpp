/*
 * Drives a real bar through the engine and checks which buttons are shown, where they stand, how
 * opaque they are and whether they take touches. The fixture builds a window with one bar, and the
 * tests change the unlocked set, call the bar and then step frames. Checks made without stepping
 * prove that something happens within the call itself. Bar states are static and outlive each
 * test, so SetUp clears them before it builds the bar.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "testing/scoped_data_root.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "ui/controls/button_list.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
constexpr float Frame = 1.0f / 60.0f;

/// A right-to-left bar of five candidates (the last named "LuaBtn") and a shadow, under a window.
/// The game's time scale is 0: the bar runs on real time.
class ButtonListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ButtonList::Clear();
        // The user goes in before the bar is built, because the bar's key ends with the user's
        // name.
        LocalPlayerData::SetCurrentUser("alice");
        Time::SetTimeScale(0);
        bar = &MakeBar();
    }

    // A second call refills buttons with the new bar's objects, while bar still points to the
    // first one.
    ButtonList& MakeBar()
    {
        GameObject& window = engine.CreateObject("ui_win_main");
        GameObject& barObject = engine.CreateObject("menu");
        // The parent is set before the component is added, since the key contains the window's
        // name.
        barObject.transform().SetParent(&window.transform());
        buttons.clear();
        ButtonList& list = barObject.AddComponent<ButtonList>();
        for (const char* name : {"btnA", "btnB", "btnC", "btnD", "LuaBtn"})
        {
            GameObject& button = engine.CreateObject(name);
            button.transform().SetParent(&barObject.transform());
            button.AddComponent<ui::BoxCollider>();
            GameObject& icon = engine.CreateObject("icon");
            icon.transform().SetParent(&button.transform());
            icon.AddComponent<ui::Sprite>();
            list.candiButtons.emplace_back(button);
            buttons.push_back(&button);
        }
        GameObject& shadow = engine.CreateObject("shadow");
        shadow.transform().SetParent(&barObject.transform());
        list.shadow = shadow;
        return list;
    }

    // The check reads unlocked each time it is called, so a test can change the set between two
    // calls on the bar.
    ButtonList::ValidCheck Unlocked()
    {
        return [this](GameObject& b) { return unlocked.count(b.name) > 0; };
    }

    [[nodiscard]] std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const Handle<GameObject>& b : bar->buttons)
            names.push_back(b->name);
        return names;
    }
    // Reads the icon's sprite, as the button object itself has none; the icon has to be child 0.
    [[nodiscard]] static float Alpha(GameObject* b)
    {
        return b->transform().GetChild(0)->gameObject().GetComponent<ui::Sprite>()->alpha;
    }
    [[nodiscard]] static bool Touchable(GameObject* b) { return b->GetComponent<ui::BoxCollider>()->enabled(); }
    [[nodiscard]] static float X(GameObject* b) { return b->transform().localPosition().x; }

    // Runs whole frames until the time is covered, so the last one may go slightly past it.
    // Expectations therefore keep some distance from the moment an animation ends.
    void StepFor(float seconds)
    {
        for (float t = 0; t < seconds; t += Frame)
            engine.Step(Frame);
    }

    // Members are destroyed in reverse order, so the data root outlives the engine.
    ScopedDataRoot data{"zev-buttonlist"};
    Engine engine;
    ButtonList* bar = nullptr;
    std::vector<GameObject*> buttons;
    std::set<std::string> unlocked{"btnA", "btnC", "LuaBtn"};
};

TEST_F(ButtonListTest, TheKeyIsTheObjectPathAndTheUser)
{
    EXPECT_EQ(bar->selfName, "menu.ui_win_main.alice");
}

TEST_F(ButtonListTest, TheFirstBringingInLineShowsThePassingButtonsAtOnce)
{
    int finished = 0;
    bar->ForeachEnable(Unlocked(), [&finished] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnC", "LuaBtn"}));
    EXPECT_FALSE(buttons[1]->activeSelf());
    // Slot 0 is centred at x -43, half of the width 86, and each further slot lies 86 + 14 = 100
    // to the left. y is half of the height 100.
    EXPECT_EQ(buttons[2]->transform().localPosition(), (Vector3{-43 - 100, 50, 0}));
    // Three of the five candidates are shown: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(bar->GetShadowRate(), 0.6f);
    EXPECT_TRUE(bar->inited);
}

TEST_F(ButtonListTest, ALaterUnlockMovesTheFollowingButtonsThenFadesInThenCallsBack)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    unlocked.insert("btnB");
    int finished = 0;
    // The bar already has its records now, so btnB is queued for an animation and the callback
    // waits for its end.
    bar->ForeachEnable(Unlocked(), [&finished] { ++finished; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnC", "LuaBtn"})); // not yet
    engine.Step(Frame); // the insert's first frame: activated, transparent
    EXPECT_TRUE(buttons[1]->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(buttons[1]), 0);
    EXPECT_FLOAT_EQ(X(buttons[1]), -143); // slot 1
    // btnC is now on its way from slot 1 at -143 to slot 2 at -243, and btnB stays transparent
    // until that gap is open.
    StepFor(0.2f);
    EXPECT_LT(X(buttons[2]), -143);
    EXPECT_GT(X(buttons[2]), -243);
    EXPECT_FLOAT_EQ(Alpha(buttons[1]), 0);
    EXPECT_FALSE(Touchable(buttons[0]));
    StepFor(0.1f); // the move is over
    EXPECT_FLOAT_EQ(X(buttons[2]), -243);
    EXPECT_FLOAT_EQ(X(buttons[4]), -343);
    // The shadow already counts btnB, 4 / 5 = 0.8, although its fade is still to come.
    EXPECT_FLOAT_EQ(bar->GetShadowRate(), 0.8f);
    EXPECT_EQ(finished, 0);
    StepFor(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Alpha(buttons[1]), 1);
    EXPECT_TRUE(Touchable(buttons[0]));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnB", "btnC", "LuaBtn"}));
}

TEST_F(ButtonListTest, AFailingCheckRemovesAtOnceAndALuaButtonKeepsItsState)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    // LuaBtn fails the check from here on as well, yet it stays shown: after the first call its
    // record decides, not the check.
    unlocked = {"btnA"};
    int finished = 0;
    bar->ForeachEnable(Unlocked(), [&finished] { ++finished; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "LuaBtn"}));
    EXPECT_FALSE(buttons[2]->activeSelf());
    EXPECT_EQ(finished, 1); // nothing to animate
    unlocked = {"btnA", "btnD"};
    bar->ForeachEnable(Unlocked(), nullptr);
    StepFor(1);
    // btnD takes its place by candidate order, ahead of LuaBtn, and not at the end.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnD", "LuaBtn"}));
}

TEST_F(ButtonListTest, HasNewUnlockThenBringingInLineAnimatesOnce)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    unlocked.insert("btnD");
    // Asking does not use up the unlock: the call after it still brings btnD in.
    EXPECT_TRUE(bar->hasNewUnlock(Unlocked()));
    bar->ForeachEnable(Unlocked(), nullptr);
    StepFor(1.5f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnC", "btnD", "LuaBtn"}));
    EXPECT_FALSE(bar->hasNewUnlock(Unlocked()));
}

TEST_F(ButtonListTest, HasNewUnlockIsFalseBeforeTheFirstBringingInLine)
{
    // Three candidates pass the check, but with no earlier state to compare against nothing counts
    // as new.
    EXPECT_FALSE(bar->hasNewUnlock(Unlocked()));
}

TEST_F(ButtonListTest, TheShadowFollowsTheShareOfShownButtons)
{
    unlocked = {"btnA", "btnB", "btnC", "btnD", "LuaBtn"};
    bar->ForeachEnable(Unlocked(), nullptr);
    EXPECT_FLOAT_EQ(bar->GetShadowRate(), 1);
    EXPECT_EQ(bar->shadow->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(ButtonListTest, TheFadeFormAppendsAndFadesWithoutMovement)
{
    bar->disableMoveAni = true;
    bar->ForeachEnable(Unlocked(), nullptr);
    unlocked.insert("btnB");
    int finished = 0;
    bar->ForeachEnable(Unlocked(), [&finished] { ++finished; });
    // btnB goes to the end and not between btnA and btnC, so no other button has to move. It is in
    // the list at once, before its fade has run.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnC", "LuaBtn", "btnB"}));
    EXPECT_FALSE(Touchable(buttons[1]));
    EXPECT_FLOAT_EQ(X(buttons[2]), -143);
    // Long enough for the fadeInSec default of 0.25.
    StepFor(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Alpha(buttons[1]), 1);
    EXPECT_TRUE(Touchable(buttons[1]));
}

TEST_F(ButtonListTest, WithStayFirstTheFirstButtonStaysDuringASlideOut)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    int finished = 0;
    bar->SlideOut([&finished] { ++finished; });
    // Half of the slideTime default of 0.5, so btnC is caught partly faded.
    StepFor(0.25f);
    EXPECT_FLOAT_EQ(Alpha(buttons[0]), 1);
    EXPECT_LT(Alpha(buttons[2]), 1);
    StepFor(0.35f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Alpha(buttons[0]), 1);
    EXPECT_TRUE(Touchable(buttons[0]));
    EXPECT_FLOAT_EQ(Alpha(buttons[2]), 0);
    EXPECT_FALSE(Touchable(buttons[2]));
    // A slide hides buttons through alpha and touch alone; their objects stay active.
    EXPECT_TRUE(buttons[2]->activeSelf());
    // The slide-out ends with btnC on the first button's spot, from which the slide-in takes it
    // back to -143.
    EXPECT_EQ(buttons[2]->transform().localPosition(), buttons[0]->transform().localPosition());
    EXPECT_FALSE(bar->shadow->activeSelf());

    bar->SlideIn([&finished] { ++finished; });
    StepFor(0.6f);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(X(buttons[2]), -143);
    EXPECT_FLOAT_EQ(Alpha(buttons[2]), 1);
    EXPECT_TRUE(Touchable(buttons[2]));
    EXPECT_TRUE(bar->shadow->activeSelf());
}

// No frame is stepped here, so all the end states and both callbacks must come from the calls
// themselves.
TEST_F(ButtonListTest, TheDirectFormsReachTheEndStatesAtOnce)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    int finished = 0;
    bar->DirectSlideOut([&finished] { ++finished; });
    EXPECT_FLOAT_EQ(Alpha(buttons[2]), 0);
    EXPECT_FALSE(Touchable(buttons[2]));
    EXPECT_TRUE(Touchable(buttons[0]));
    EXPECT_FALSE(bar->shadow->activeSelf());
    bar->DirectSlideIn([&finished] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(Alpha(buttons[2]), 1);
    EXPECT_TRUE(Touchable(buttons[2]));
    EXPECT_TRUE(bar->shadow->activeSelf());
}

TEST_F(ButtonListTest, TwoSingleButtonChangesRunOneAfterTheOther)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    std::vector<std::string> order;
    bar->SetButtonActive("btnB", true, [&order] { order.push_back("B"); });
    // Queued behind the insert of btnB. Its callback would add "never", and order still holds only
    // "B" once LuaBtn has gone.
    bar->SetButtonActive("LuaBtn", false, [&order] { order.push_back("never"); });
    StepFor(0.1f);
    EXPECT_TRUE(buttons[4]->activeSelf()); // waits for the insert
    StepFor(0.6f);
    EXPECT_EQ(order, std::vector<std::string>{"B"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnB", "btnC"}));
    EXPECT_FALSE(buttons[4]->activeSelf());
    // The Lua button stays off whatever the check says; btnB follows the check again.
    bar->ForeachEnable(Unlocked(), nullptr);
    // btnB goes because it is not in unlocked. LuaBtn is in the set but keeps the off state from
    // SetButtonActive.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnC"}));
}

TEST_F(ButtonListTest, RemovingAButtonClosesTheGap)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    bar->SetButtonActive("btnA", false, nullptr);
    StepFor(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnC", "LuaBtn"}));
    // Each remaining button moves up one slot: btnC from -143 to -43, LuaBtn from -243 to -143.
    EXPECT_FLOAT_EQ(X(buttons[2]), -43);
    EXPECT_FLOAT_EQ(X(buttons[4]), -143);
}

TEST_F(ButtonListTest, AnUnknownNameOrAnUninitialisedBarOnlyWarns)
{
    LogCapture log;
    int called = 0;
    // btnA is a valid name, but the bar has no records before its first ForeachEnable, so the
    // request is dropped along with its callback.
    bar->SetButtonActive("btnA", true, [&called] { ++called; });
    EXPECT_TRUE(log.Contains(LogType::Warning, "SetButtonActive(btnA)"));
    bar->ForeachEnable(Unlocked(), nullptr);
    bar->SetButtonActive("nope", true, [&called] { ++called; });
    EXPECT_TRUE(log.Contains(LogType::Warning, "no button named nope"));
    StepFor(0.5f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"btnA", "btnC", "LuaBtn"}));
}

TEST_F(ButtonListTest, TwoAccountsKeepSeparateStatesAndClearForgetsThem)
{
    bar->ForeachEnable(Unlocked(), nullptr);
    LocalPlayerData::SetCurrentUser("bob");
    unlocked = {"btnB"};
    // Both bars have the same object path, so only the user's name keeps their keys apart.
    ButtonList& other = MakeBar();
    other.ForeachEnable(Unlocked(), nullptr);
    EXPECT_EQ(ButtonList::allLists().size(), 2u);
    // Record 0 belongs to btnA, which is unlocked for alice but not for bob.
    EXPECT_TRUE(ButtonList::allLists().at("menu.ui_win_main.alice")[0].btnActive);
    EXPECT_FALSE(ButtonList::allLists().at("menu.ui_win_main.bob")[0].btnActive);
    ButtonList::Clear();
    EXPECT_TRUE(ButtonList::allLists().empty());
}
} // namespace
} // namespace zev
