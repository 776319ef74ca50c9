/*
 * Drives the controller with guide tables built in code, a stepped engine and windows whose
 * handlers record their calls. A test usually lays out rows with Steps, builds the window's
 * objects, announces the window through ChangeWindow, lets frames pass and compares what is hinted
 * and clicked. Steps has to come before ChangeWindow, as it rebuilds the guides and forgets the
 * current one. The engine owns the objects, so the fixture keeps a plain pointer to the
 * controller.
 */
#include "boot/start/login_hooks.h"
#include "boot/start/zone_hooks.h"
#include "core/type_binders.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "guide/guide_tables_testing.h"
#include "guide/zev_new_guide_controller.h"
#include "guide/zev_new_guide_helpler.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::StepHeader;

/// A window whose handlers the guide tables name.
class GuideTestWindow final : public UIManager
{
public:
    std::set<std::string> hintable; // objects the hint condition accepts
    std::vector<std::string> calls;
    Handle<GameObject> named;

    Variant CanHint(std::span<const Variant> args)
    {
        const Handle<GameObject> sender = args.empty() ? Handle<GameObject>() : args[0].AsHandle<GameObject>();
        return Variant(sender && hintable.count(sender->name) > 0);
    }
    // The argument is logged with the call, so a test can see which table value reached the
    // handler. An empty Variant answers that no object was found.
    Variant FindNamed(std::span<const Variant> args)
    {
        calls.push_back("FindNamed " + (args.empty() ? std::string() : args[0].AsString()));
        return named ? Variant(named) : Variant();
    }
    Variant DoAct(std::span<const Variant> args)
    {
        const Handle<GameObject> sender = args.empty() ? Handle<GameObject>() : args[0].AsHandle<GameObject>();
        calls.push_back("DoAct " + (sender ? sender->name : std::string("-")));
        return {};
    }
};

// Every guide is open unless its index is in locked; the level arguments play no part.
class UnlockAll final : public INewGuideHelper
{
public:
    std::set<int32_t> locked;
    bool checkUnlock(int32_t index, int32_t, int32_t) const override { return locked.count(index) == 0; }
};

class GuideControllerTest : public ::testing::Test
{
protected:
    // The guide object starts inactive, so ChangeWindow has to activate it before its routines can
    // run. The helper is set because without one isUnlocked refuses every guide.
    void SetUp() override
    {
        GameObject& guideObject = engine.CreateObject("guide");
        guideObject.SetActive(false);
        controller = &guideObject.AddComponent<ZevNewGuideController>();
        controller->SetGuideHelper(&helper);
    }
    // The time scale and the guide tables are not part of the fixture, so a pause test that fails
    // halfway would otherwise disturb the next test.
    void TearDown() override
    {
        Time::SetTimeScale(1);
        testing::ForgetGuideTables();
    }

    /// Table "guide" with guides 1 and 2 (2 kept for its index only) and the step rows of guide 1.
    void Steps(const std::vector<std::vector<std::string>>& rows,
               const std::vector<std::vector<std::string>>& second = {})
    {
        // In a row the third value is the object, the fourth the hint condition, the sixth the
        // return step, the seventh the count, the eighth the pause, the ninth sub and the
        // thirteenth the action; rows may stop early. skipServer is 1 so that a finished step
        // needs no facade.
        testing::UseGuideTables({{"guide", {"index", "skip", "skipServer"}, {{"1", "0", "1"}, {"2", "0", "1"}}},
                                 {"guide_1", StepHeader(), rows},
                                 {"guide_2", StepHeader(), second}});
        controller->InitGuide();
    }
    GuideTestWindow& Window(const char* name)
    {
        GameObject& object = engine.CreateObject(name);
        return object.AddComponent<GuideTestWindow>();
    }
    GameObject& Child(GameObject& parent, const char* name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    /// A child with a click wrapper that records its clicks.
    GameObject& Button(GameObject& parent, const char* name)
    {
        GameObject& child = Child(parent, name);
        auto& wrapper = child.AddComponent<OnClickWrapper>();
        wrapper.onClick = [this](Handle<GameObject> obj) { clicks.push_back(obj->name); };
        return child;
    }
    // RefreshGuide lets one frame pass between finding a target and taking it, so a hint can be
    // expected only after some frames.
    void Frames(int n = 2)
    {
        for (int i = 0; i < n; ++i)
            engine.Step(0.5f); // the click wrappers' debounce is a fraction of this
    }
    std::string Hinted() const
    {
        const ZevGuideStepItem* target = controller->HintedTarget();
        return controller->IsHinting() && target && target->clickObj ? target->clickObj->name : std::string("-");
    }
    void Click()
    {
        const ZevGuideStepItem* target = controller->HintedTarget();
        ASSERT_NE(target, nullptr);
        controller->onClick(target->clickObj);
    }

    Engine engine;
    UnlockAll helper;
    ZevNewGuideController* controller = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(GuideControllerTest, AGuideIsEnteredOnItsWindowAndEachGuidedClickPerformsTheRealOne)
{
    Steps({{"1", "ui_win_main", "Bar/Go", "", "go"}, {"2", "ui_win_main", "Bar/Next"}, {"3", "ui_win_other", "Back"}});
    GuideTestWindow& main = Window("ui_win_main");
    GameObject& bar = Child(main.gameObject(), "Bar");
    Button(bar, "Go");
    Button(bar, "Next");

    controller->ChangeWindow(&main);
    Frames();
    EXPECT_EQ(controller->CurrentGuideID(), 1);
    EXPECT_EQ(Hinted(), "Go");
    Click();
    EXPECT_EQ(clicks, std::vector<std::string>{"Go"});
    Frames();
    EXPECT_EQ(Hinted(), "Next");
    Click();
    Frames();
    // The next step belongs to another window: nothing shows until that window opens.
    EXPECT_EQ(Hinted(), "-");
    // With both steps of the window done, the refresh after the click finds step 3, which names
    // another window, and gives no step.
    EXPECT_EQ(controller->CurrentStep(), nullptr);
    const auto& steps = controller->guides()[0]->steps;
    EXPECT_TRUE(steps[0]->finished);
    EXPECT_TRUE(steps[1]->finished);
    EXPECT_FALSE(steps[2]->finished);

    GuideTestWindow& other = Window("ui_win_other");
    Button(other.gameObject(), "Back");
    controller->ChangeWindow(&other);
    Frames();
    EXPECT_EQ(Hinted(), "Back");
    Click();
    EXPECT_TRUE(controller->guides()[0]->isFinished);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Next", "Back"}));
}

TEST_F(GuideControllerTest, ATargetThatAppearsLaterIsFoundByTheSearchEachFrame)
{
    Steps({{"1", "ui_win_main", "Late"}});
    GuideTestWindow& main = Window("ui_win_main");
    controller->ChangeWindow(&main);
    Frames(3);
    EXPECT_EQ(Hinted(), "-");
    Button(main.gameObject(), "Late");
    Frames();
    EXPECT_EQ(Hinted(), "Late");
}

// The slash rules out a window method, so the search is a mere look-up and can wait as an idle
// condition. All 100 frames can then be skipped while the object is missing; once it exists the
// condition holds, RefreshGuide is due and 0 frames are skipped.
TEST_F(GuideControllerTest, WhileATargetsPathFindsNothingTheFramesArePassedAndItsAppearanceIsDue)
{
    Steps({{"1", "ui_win_main", "Bar/Late"}});
    GuideTestWindow& main = Window("ui_win_main");
    GameObject& bar = Child(main.gameObject(), "Bar");
    controller->ChangeWindow(&main);
    engine.Step(Engine::DefaultStep);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(engine.SkipIdleFrames(100, {}), 100) << engine.WhatIsDue();
    Button(bar, "Late");
    EXPECT_NE(engine.WhatIsDue().find("RefreshGuide"), std::string::npos) << engine.WhatIsDue();
    EXPECT_EQ(engine.SkipIdleFrames(100, {}), 0);
    Frames();
    EXPECT_EQ(Hinted(), "Late");
}

// None of the names is a path to the button, which hangs under Holder, so a hint can come only
// through the handler. The sub column is passed as its argument: hero_7 in the first case, nothing
// in the second.
TEST_F(GuideControllerTest, APathWithoutSlashFallsBackToTheRegisteredWindowMethodWithTheDataName)
{
    struct Case
    {
        const char* objName;
        const char* sub;
        const char* hinted;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"FindNamed", "hero_7", "Picked", {"FindNamed hero_7"}},
        {"findnamed", "", "Picked", {"FindNamed "}}, // case ignored
        {"Missing/FindNamed", "hero_7", "-", {}},    // a path is only a path
        {"NotRegistered", "", "-", {}},
    };
    for (const Case& c : cases)
    {
        Steps({{"1", "ui_win_main", c.objName, "", "", "", "", "", c.sub}});
        GuideTestWindow& main = Window("ui_win_main");
        GameObject& holder = Child(main.gameObject(), "Holder");
        main.named = Handle<GameObject>(Button(holder, "Picked"));
        controller->ChangeWindow(&main);
        Frames();
        EXPECT_EQ(Hinted(), c.hinted) << c.objName;
        // A handler that was not called would slip through the comparison below, which skips an
        // empty list. There, a call in a case that expects none is compared with a dash and fails.
        if (!c.calls.empty())
        {
            ASSERT_FALSE(main.calls.empty()) << c.objName;
        }
        if (!main.calls.empty())
        {
            EXPECT_EQ(main.calls.front(), c.calls.empty() ? std::string("-") : c.calls.front()) << c.objName;
        }
        engine.world().Destroy(main.gameObject());
    }
}

// For three children, sub 2 gives c1 alone and count 2 gives c0 and c1. With both 0, or with sub
// 5, all three are taken in order.
TEST_F(GuideControllerTest, AContainerGivesOneChildOrItsFirstChildrenAsTargets)
{
    struct Case
    {
        const char* sub;
        const char* count;
        bool grid;
        std::vector<std::string> hintedInTurn;
    };
    const Case cases[] = {
        {"2", "0", true, {"c1"}},
        {"0", "2", true, {"c0", "c1"}},
        {"0", "0", false, {"c0", "c1", "c2"}},
        {"5", "0", false, {"c0", "c1", "c2"}}, // more than it holds: the children
    };
    for (const Case& c : cases)
    {
        clicks.clear();
        // The second step lies in another window, so the guide stays open and no further hint
        // shows once the children are used up.
        Steps({{"1", "ui_win_main", "List", "", "", "", c.count, "", c.sub}, {"2", "ui_win_other", "x"}});
        GuideTestWindow& main = Window("ui_win_main");
        GameObject& list = Child(main.gameObject(), "List");
        if (c.grid)
            list.AddComponent<ui::Grid>();
        for (const char* name : {"c0", "c1", "c2"})
            Button(Child(list, name), "btn").name = name; // the click wrapper sits below each cell
        controller->ChangeWindow(&main);
        Frames();
        std::vector<std::string> seen;
        // The limit of 5 exceeds the three children and ends the loop should hints keep coming.
        while (Hinted() != "-" && seen.size() < 5)
        {
            seen.push_back(Hinted());
            Click();
            Frames();
        }
        EXPECT_EQ(seen, c.hintedInTurn) << c.sub << "/" << c.count;
        EXPECT_EQ(clicks, c.hintedInTurn) << c.sub << "/" << c.count;
        engine.world().Destroy(main.gameObject());
    }
}

// checkCondHint asks the condition frame by frame and remembers which targets it has hinted. The
// button b has index 1 and is hinted first, since a is refused; accepting it again brings no
// second hint. When both are accepted, a at index 0 comes first and has not been hinted yet.
TEST_F(GuideControllerTest, AHintConditionHintsEachAcceptedTargetOnce)
{
    Steps({{"1", "ui_win_main", "List", "CanHint"}, {"2", "ui_win_other", "x"}});
    GuideTestWindow& main = Window("ui_win_main");
    GameObject& list = Child(main.gameObject(), "List");
    Button(list, "a");
    Button(list, "b");
    controller->ChangeWindow(&main);
    Frames(3);
    EXPECT_EQ(Hinted(), "-"); // the condition refuses every target
    main.hintable = {"b"};
    Frames();
    EXPECT_EQ(Hinted(), "b");
    Click();
    Frames(3);
    EXPECT_EQ(Hinted(), "-"); // b was hinted once already
    main.hintable = {"a", "b"};
    Frames();
    EXPECT_EQ(Hinted(), "a");
}

// The table spells the handler in lower case and still reaches DoAct, with the target as its
// sender; the button's own click must not run.
TEST_F(GuideControllerTest, ANamedActionReplacesTheTargetsOwnClick)
{
    Steps({{"1", "ui_win_main", "Go", "", "", "", "", "", "", "", "", "", "doact"}, {"2", "ui_win_other", "x"}});
    GuideTestWindow& main = Window("ui_win_main");
    Button(main.gameObject(), "Go");
    controller->ChangeWindow(&main);
    Frames();
    Click();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(main.calls, std::vector<std::string>{"DoAct Go"});
}

TEST_F(GuideControllerTest, APauseStepStopsTimeUntilTheClickOrAWindowChange)
{
    for (const bool leaveByClick : {true, false})
    {
        Steps({{"1", "ui_win_main", "Go", "", "", "", "", "1"}, {"2", "ui_win_other", "x"}});
        // A value other than 1 shows that the saved scale comes back and not merely a default.
        Time::SetTimeScale(0.75f);
        GuideTestWindow& main = Window("ui_win_main");
        Button(main.gameObject(), "Go");
        controller->ChangeWindow(&main);
        Frames();
        ASSERT_EQ(Hinted(), "Go");
        EXPECT_EQ(Time::timeScale(), 0.0f);
        if (leaveByClick)
            Click();
        else
            controller->ChangeWindow(&Window("ui_win_other"));
        EXPECT_EQ(Time::timeScale(), 0.75f) << leaveByClick;
        engine.world().Destroy(main.gameObject());
    }
}

// The button appears only after the window has changed, and in the old window, where a search left
// running would have found it.
TEST_F(GuideControllerTest, AQuickWindowChangeEndsTheEarlierWindowsSearch)
{
    Steps({{"1", "ui_win_main", "Late"}});
    GuideTestWindow& main = Window("ui_win_main");
    controller->ChangeWindow(&main);
    Frames();
    controller->ChangeWindow(&Window("ui_win_other"));
    Button(main.gameObject(), "Late");
    Frames(3);
    EXPECT_EQ(Hinted(), "-");
    EXPECT_TRUE(controller->Targets().empty());
}

TEST_F(GuideControllerTest, AClickArrivingDuringAGuidedClickIsIgnored)
{
    Steps({{"1", "ui_win_main", "Go"}, {"2", "ui_win_main", "Next"}, {"3", "ui_win_other", "x"}});
    GuideTestWindow& main = Window("ui_win_main");
    GameObject& go = Button(main.gameObject(), "Go");
    Button(main.gameObject(), "Next");
    // The wrapper's callback is replaced by one that records the click and calls back into the
    // controller while isInClick is set. The nested call must return without marking or clicking
    // anything, so Go is recorded once and Next stays open.
    go.GetComponent<OnClickWrapper>()->onClick = [this](Handle<GameObject> obj)
    {
        clicks.push_back(obj->name);
        controller->onClick(obj); // a second touch while the first click runs
    };
    controller->ChangeWindow(&main);
    Frames();
    Click();
    EXPECT_EQ(clicks, std::vector<std::string>{"Go"});
    const auto& steps = controller->guides()[0]->steps;
    EXPECT_TRUE(steps[0]->finished);
    EXPECT_FALSE(steps[1]->finished);
}

// Step 1 has return step 3, whose window is the bag, so checkUnLock enters there and marks
// steps[0] and steps[1]. steps[2] is then the first open step and its button is hinted.
TEST_F(GuideControllerTest, AGuideIsEnteredAtItsReturnStepsWindowWithTheEarlierStepsDone)
{
    Steps({{"1", "ui_win_main", "Go", "", "", "3"},
           {"2", "ui_win_main", "Go"},
           {"3", "ui_win_bag", "Use"},
           {"4", "ui_win_bag", "Use"}});
    GuideTestWindow& bag = Window("ui_win_bag");
    Button(bag.gameObject(), "Use");
    controller->ChangeWindow(&bag);
    Frames();
    EXPECT_EQ(controller->CurrentGuideID(), 1);
    EXPECT_EQ(Hinted(), "Use");
    const auto& steps = controller->guides()[0]->steps;
    EXPECT_TRUE(steps[0]->finished);
    EXPECT_TRUE(steps[1]->finished);
    EXPECT_FALSE(steps[2]->finished);
}

TEST_F(GuideControllerTest, ALockedGuideIsNotEnteredAndTheNextOneIs)
{
    Steps({{"1", "ui_win_main", "Go"}}, {{"1", "ui_win_main", "Other"}});
    // Guide 1 also fits the window and comes first in the list, so only the lock makes checkUnLock
    // go on to guide 2.
    helper.locked = {1};
    GuideTestWindow& main = Window("ui_win_main");
    Button(main.gameObject(), "Go");
    Button(main.gameObject(), "Other");
    controller->ChangeWindow(&main);
    Frames();
    EXPECT_EQ(controller->CurrentGuideID(), 2);
    EXPECT_EQ(Hinted(), "Other");
}
// The destruction falls between finding and taking the target. The handle is empty when
// RefreshGuide resumes, so it searches again and later finds the new button of the same name.
TEST_F(GuideControllerTest, ATargetDestroyedBeforeItSettledIsSearchedForAgain)
{
    Steps({{"1", "ui_win_main", "Go"}});
    GuideTestWindow& main = Window("ui_win_main");
    GameObject& first = Button(main.gameObject(), "Go");
    controller->ChangeWindow(&main); // found at once; taken a frame later
    engine.world().DestroyImmediate(first);
    Frames(3);
    EXPECT_EQ(Hinted(), "-");
    EXPECT_TRUE(controller->Targets().empty());
    Button(main.gameObject(), "Go");
    Frames();
    EXPECT_EQ(Hinted(), "Go");
}

TEST_F(GuideControllerTest, TheWakingControllerAnswersTheLoginAndWindowHooks)
{
    // Steps is not used, since it would call InitGuide directly; here the guides must come through
    // the login hook.
    testing::UseGuideTables({{"guide", {"index", "skip", "skipServer"}, {{"1", "0", "1"}}},
                             {"guide_1", StepHeader(), {{"1", "ui_win_main", "Go"}}}});
    ASSERT_TRUE(TypeBinders::Bind("ZevNewGuideController", *controller));
    ASSERT_TRUE(LoginHooks::initGuide);
    LoginHooks::initGuide();
    ASSERT_EQ(controller->guides().size(), 1u);
    GuideTestWindow& main = Window("ui_win_main");
    Button(main.gameObject(), "Go");
    ASSERT_TRUE(WindowHooks::changeWindow);
    WindowHooks::changeWindow(&main);
    Frames();
    EXPECT_EQ(Hinted(), "Go"); // guide 1 needs nothing of the facade
    EXPECT_TRUE(ZoneHooks::checkGuide);
}
} // namespace

// The tables reach handlers by the names given here, ignoring case, and no other method of the
// window. A name changed here has to be changed in the test rows too.
ZEV_REGISTER_TYPE(GuideTestWindow)
    .Base<UIManager>()
    .Handler("CanHint", std::function<Variant(GuideTestWindow&, std::span<const Variant>)>(
                            [](GuideTestWindow& w, std::span<const Variant> a) { return w.CanHint(a); }))
    .Handler("FindNamed", std::function<Variant(GuideTestWindow&, std::span<const Variant>)>(
                              [](GuideTestWindow& w, std::span<const Variant> a) { return w.FindNamed(a); }))
    .Handler("DoAct", std::function<Variant(GuideTestWindow&, std::span<const Variant>)>([](GuideTestWindow& w,
                                                                                            std::span<const Variant> a)
                                                                                         { return w.DoAct(a); }));
} // namespace zev
