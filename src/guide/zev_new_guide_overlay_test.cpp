/*
 * Drives the overlay through a real engine, world and event system. A test installs step tables,
 * puts a target button under a window, calls ChangeWindow and steps frames until the controller's
 * routine has built the clone. It then looks at the clone, the panels, the time scale and the
 * recorded clicks. Dialogue and depth offset are replaced through global hooks, which TearDown
 * clears again. The finger effect is tested apart, by calling PlayFx directly.
 */
#include "boot/scene_hooks.h"
#include "core/global_delegate.h"
#include "core/type_binders.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/template.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "guide/guide_tables_testing.h"
#include "guide/zev_new_guide_controller.h"
#include "guide/zev_new_guide_helpler.h"
#include "ui/scale_manager.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::StepHeader;

// Has no behaviour of its own; the tests tell windows apart by the name of the object it sits on.
class OverlayTestWindow final : public UIManager
{
};

/// Stands in for the experience-potion cell, which the guide reaches by its registered name.
class PotionCellStandIn final : public Component
{
public:
    Handle<GameObject> useButton;
    void HideBtn() { useButton->SetActive(false); }
};

// Lets every guide start, so no test here depends on account data.
class ZevNewGuideOverlayOpenGuides final : public INewGuideHelper
{
public:
    bool checkUnlock(int32_t, int32_t, int32_t) const override { return true; }
};

/// The guide object as the scene set-up makes it from its packed template, over a window at depth base 13.
class GuideOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // DepthBase reaches this hook when there is no UIController, which makes the depths
        // predictable: the shade at 53, for instance.
        UIDelegate::CalcDepthOffset = [](const Handle<GameObject>&) { return 13; };
        const auto text = Fs::ReadAllText("res/packs/ui_scene/guide.json");
        ASSERT_TRUE(text);
        auto tpl = Template::FromJson(*text, "guide.json");
        ASSERT_TRUE(tpl);
        GameObject& guide = engine.world().Instantiate(**tpl);
        guide.SetActive(false);
        controller = &guide.AddComponent<ZevNewGuideController>();
        controller->SetGuideHelper(&helper);
        window = &engine.CreateObject("ui_win_main").AddComponent<OverlayTestWindow>();
    }
    void TearDown() override
    {
        // These hooks, the time scale and the tables outlive the fixture. The dialogue hooks also
        // capture locals of a test by reference, so one left behind would refer to variables that
        // are gone.
        UIDelegate::CalcDepthOffset = {};
        GlobalDelegate::debate = {};
        Time::SetTimeScale(1);
        testing::ForgetGuideTables();
    }

    // Installs one guide with index 1 and the given rows as its steps. The tables must be in place
    // before InitGuide runs. Rows may be shorter than the header, as most tests fill only the
    // first columns.
    void Steps(const std::vector<std::vector<std::string>>& rows)
    {
        testing::UseGuideTables(
            {{"guide", {"index", "skip", "skipServer"}, {{"1", "0", "1"}}}, {"guide_1", StepHeader(), rows}});
        controller->InitGuide();
    }
    /// A 120 x 60 button centred at (x, y) whose real clicks are recorded.
    GameObject& Button(const char* name, float x, float y)
    {
        GameObject& button = engine.CreateObject(name);
        button.transform().SetParent(&window->gameObject().transform(), false);
        button.transform().SetPosition({x, y, 0});
        button.AddComponent<ui::Sprite>().SetSize(120, 60);
        auto& box = button.AddComponent<ui::BoxCollider>();
        box.size = {120, 60, 0};
        // Off the origin on purpose of the check: a click panel that took over only the size would
        // keep another centre.
        box.center = {4, -2, 0};
        button.AddComponent<OnClickWrapper>().onClick = [this](Handle<GameObject> obj) { clicks.push_back(obj->name); };
        return button;
    }
    // Each frame advances half a second. Two frames leave a routine started in the first one a
    // further frame to run in.
    void Frames(int n = 2)
    {
        for (int i = 0; i < n; ++i)
            engine.Step(0.5f);
    }
    // The clone is expected as the first child of the controller's parent object; null means that
    // object is empty.
    GameObject* Clone() const
    {
        const Transform& into = controller->parent->transform();
        return into.childCount() > 0 ? &into.GetChild(0)->gameObject() : nullptr;
    }
    // Shifts coordinates measured from the screen centre to pixels on a 1280 x 720 screen: (200,
    // -100) becomes (840, 260).
    static Vector2 Pixel(float x, float y) { return {x + 640, y + 360}; }

    Engine engine;
    ZevNewGuideOverlayOpenGuides helper;
    ZevNewGuideController* controller = nullptr;
    OverlayTestWindow* window = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(GuideOverlayTest, TheTargetsCloneShowsAboveTheShadeWithTheArrowBubbleAndClickPanelOnIt)
{
    // The second row names a window this test never opens, so a step remains after the first and
    // the guide is not used up.
    Steps({{"1", "ui_win_main", "Go", "", "tap here"}, {"2", "ui_win_other", "x"}});
    GameObject& go = Button("Go", 200, -100);
    go.AddComponent<UIEvent>();
    go.AddComponent<ui::ScrollForwarder>();
    controller->ChangeWindow(window);
    Frames();

    ASSERT_TRUE(controller->IsHinting());
    EXPECT_TRUE(controller->window->activeInHierarchy());
    EXPECT_TRUE(controller->shadow->activeInHierarchy());
    // The order matters more than the numbers: shade 53, overlay window 54, click panel 63, so the
    // clone is drawn over the shade and the panel lies on top of both.
    EXPECT_EQ(controller->shadow->GetComponent<ui::Panel>()->depth, 13 + 40);
    EXPECT_EQ(controller->window->GetComponent<ui::Panel>()->depth, 13 + 41);
    EXPECT_EQ(controller->ClicBtnPanel->depth, 13 + 50);

    GameObject* clone = Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform().position(), (Vector3{200, -100, 0}));
    EXPECT_EQ(clone->layer(), controller->parent->layer());
    EXPECT_EQ(clone->GetComponent<UIEvent>(), nullptr);
    EXPECT_EQ(clone->GetComponent<ui::ScrollForwarder>(), nullptr);
    // The touch area has moved: it is gone from the clone and its size and centre are found on the
    // click panel below.
    EXPECT_EQ(clone->GetComponent<ui::BoxCollider>(), nullptr);
    const auto* click = controller->ClicBtnPanel->GetComponent<ui::BoxCollider>();
    EXPECT_EQ(click->size, (Vector3{120, 60, 0}));
    EXPECT_EQ(click->center, (Vector3{4, -2, 0}));
    EXPECT_EQ(controller->ClicBtnPanel->transform().position(), (Vector3{200, -100, 0}));
    EXPECT_EQ(controller->hintLabel->text(), "tap here");
    // A short target in the lower half: the arrow stands above it, pointing down at 90 degrees.
    EXPECT_EQ(controller->arrow->transform().position(), (Vector3{200, -100 + 30 + 20, 0}));
    EXPECT_NEAR(controller->arrow->transform().localEulerAngles().z, 90, 1e-3f);
    // The arrow stands at y -50 and the bubble 61 above it, at y 11. Its x is still the target's
    // 200, so no sideways shift was needed.
    EXPECT_EQ(controller->hint->transform().position(), (Vector3{200, -50 + 61, 0}));
    // The original keeps its own components.
    EXPECT_NE(go.GetComponent<UIEvent>(), nullptr);
    EXPECT_NE(go.GetComponent<ui::BoxCollider>(), nullptr);
}

TEST_F(GuideOverlayTest, OnlyATouchOnTheClickPanelReachesTheTargetAndPerformsItsClick)
{
    Steps({{"1", "ui_win_main", "Go"}, {"2", "ui_win_other", "x"}});
    Button("Go", 200, -100);
    // A second button with a working click handler, so an empty click list after the first tap
    // shows that the touch was held back.
    Button("Other", -300, 200);
    controller->ChangeWindow(window);
    Frames();
    ASSERT_TRUE(controller->IsHinting());
    ui::EventSystem& events = ui::UiSystem::For(engine).events();

    events.TapAt(Pixel(-300, 200)); // the shade takes it
    Frames();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(controller->IsHinting());

    // No frame is stepped after this tap, so the click, the finished step and the removal of the
    // overlay must all happen while the touch is handled.
    events.TapAt(Pixel(200, -100));
    EXPECT_EQ(clicks, std::vector<std::string>{"Go"});
    EXPECT_TRUE(controller->guides()[0]->steps[0]->finished);
    EXPECT_FALSE(controller->IsHinting());
    EXPECT_FALSE(controller->window->activeInHierarchy());
    EXPECT_FALSE(controller->shadow->activeInHierarchy());
    EXPECT_EQ(Clone(), nullptr);
}

TEST_F(GuideOverlayTest, ADisabledButtonShowsEnabledOnTheCloneOnly)
{
    Steps({{"1", "ui_win_main", "Go"}, {"2", "ui_win_other", "x"}});
    GameObject& go = Button("Go", 0, 100);
    // The button component sits on a child, which makes the overlay search below the clone's root.
    GameObject& face = engine.CreateObject("face");
    face.transform().SetParent(&go.transform(), false);
    face.AddComponent<ui::Button>().SetIsEnabled(false);
    controller->ChangeWindow(window);
    Frames();
    GameObject* clone = Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetComponentInChildren<ui::Button>(true)->isEnabled());
    EXPECT_FALSE(face.GetComponent<ui::Button>()->isEnabled());
}

TEST_F(GuideOverlayTest, APotionCellOnTheCloneHidesItsUseButtonThere)
{
    Steps({{"1", "ui_win_main", "Go"}, {"2", "ui_win_other", "x"}});
    GameObject& go = Button("Go", 0, 100);
    GameObject& use = engine.CreateObject("use");
    use.transform().SetParent(&go.transform(), false);
    go.AddComponent<PotionCellStandIn>().useButton = Handle<GameObject>(use);
    controller->ChangeWindow(window);
    Frames();
    GameObject* clone = Clone();
    ASSERT_NE(clone, nullptr);
    // The clone's handle must point at the clone's own child. If it still pointed at the target's,
    // the wrong object would be hidden and both checks would fail.
    EXPECT_FALSE(clone->transform().Find("use")->gameObject().activeSelf());
    EXPECT_TRUE(use.activeSelf());
}

TEST_F(GuideOverlayTest, AHiddenTargetIsShownOnceActiveAndOneDestroyedFirstShowsNothing)
{
    // The first round activates the waiting target, the second destroys it. Both take the routine
    // through its wait loop first.
    for (const bool destroy : {false, true})
    {
        Steps({{"1", "ui_win_main", "Go"}, {"2", "ui_win_other", "x"}});
        GameObject& go = Button("Go", 0, 100);
        go.SetActive(false);
        controller->ChangeWindow(window);
        Frames(3);
        EXPECT_FALSE(controller->IsHinting()) << destroy;
        // In the second round the first round's clone was still up before Steps ran, so setting up
        // the tables again or changing the window has to clear it.
        EXPECT_EQ(Clone(), nullptr) << destroy;
        if (destroy)
            engine.world().DestroyImmediate(go);
        else
            go.SetActive(true);
        Frames();
        EXPECT_EQ(controller->IsHinting(), !destroy) << destroy;
        EXPECT_EQ(Clone() != nullptr, !destroy) << destroy;
        // Removes the button so that the next round does not have two objects named Go under the
        // window.
        if (!destroy)
            engine.world().DestroyImmediate(go);
    }
}

TEST_F(GuideOverlayTest, AWindowChangeWhileAHintShowsHidesTheOverlayAndDestroysTheClone)
{
    Steps({{"1", "ui_win_main", "Go"}, {"2", "ui_win_other", "x"}});
    Button("Go", 0, 100);
    controller->ChangeWindow(window);
    Frames();
    ASSERT_NE(Clone(), nullptr);
    // The checks follow without a frame in between, so ChangeWindow itself has to hide the overlay
    // and destroy the clone.
    controller->ChangeWindow(&engine.CreateObject("ui_win_bag").AddComponent<OverlayTestWindow>());
    EXPECT_FALSE(controller->IsHinting());
    EXPECT_FALSE(controller->window->activeInHierarchy());
    EXPECT_FALSE(controller->shadow->activeInHierarchy());
    EXPECT_EQ(Clone(), nullptr);
}

TEST_F(GuideOverlayTest, AStepsDialoguePlaysBeforeItsFirstHintOnlyAndAPauseCoversIt)
{
    Steps({{"1", "ui_win_main", "Go", "", "", "", "", "1", "", "talk_1"}, {"2", "ui_win_other", "x"}});
    // Neither 0 nor 1, so restoring the saved scale can be told from staying paused or resetting
    // to normal speed.
    Time::SetTimeScale(0.5f);
    std::vector<std::string> played;
    std::function<void()> finish;
    // Records the dialogue and keeps its end callback, so the test decides when the dialogue is
    // over. The suffix shows that the last argument arrived as true.
    GlobalDelegate::debate =
        [&](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text&, bool redialog)
    {
        played.push_back(key.str() + (redialog ? " again" : ""));
        finish = std::move(onFinished);
    };
    Button("Go", 0, 100);
    controller->ChangeWindow(window);
    Frames();
    EXPECT_EQ(played, std::vector<std::string>{"talk_1 again"});
    EXPECT_FALSE(controller->IsHinting()); // not before the dialogue ends
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(finish);
    finish();
    // The target is already active, so the routine runs through to Show inside the callback and no
    // frame is needed.
    EXPECT_TRUE(controller->IsHinting());

    // The same step hinted again after a window change: no second dialogue.
    controller->ChangeWindow(&engine.CreateObject("ui_win_bag").AddComponent<OverlayTestWindow>());
    // Leaving the window gives back the 0.5 saved when the step paused the game.
    EXPECT_EQ(Time::timeScale(), 0.5f);
    controller->ChangeWindow(window);
    Frames();
    // The step was marked as dialoged when the first dialogue ended, so this hint goes straight to
    // DoHint.
    EXPECT_EQ(played.size(), 1u);
    EXPECT_TRUE(controller->IsHinting());
}

TEST_F(GuideOverlayTest, ADialogueEndingAfterTheWindowChangedHintsNothing)
{
    Steps({{"1", "ui_win_main", "Go", "", "", "", "", "", "", "talk_1"}, {"2", "ui_win_other", "x"}});
    std::function<void()> finish;
    // In the dialogue's place: the story ends only after the window changed, which a tap cannot time.
    GlobalDelegate::debate = [&](const Text&, std::function<void()>, std::function<void()> onFinished, const Text&,
                                 bool) { finish = std::move(onFinished); };
    Button("Go", 0, 100);
    controller->ChangeWindow(window);
    Frames();
    ASSERT_TRUE(finish);
    controller->ChangeWindow(&engine.CreateObject("ui_win_bag").AddComponent<OverlayTestWindow>());
    // The guard in Hint must drop this late callback. Stepping frames afterwards also catches a
    // routine that was started but had not yet shown anything.
    finish();
    Frames();
    EXPECT_FALSE(controller->IsHinting());
    EXPECT_EQ(Clone(), nullptr);
}

TEST_F(GuideOverlayTest, TheLogoutResetEndsAPausedHintAndRestoresTheTimeScale)
{
    Steps({{"1", "ui_win_main", "Go", "", "", "", "", "1"}, {"2", "ui_win_other", "x"}});
    // Binding is what installs the reset hook asserted below, so it has to come before the hook is
    // used.
    ASSERT_TRUE(TypeBinders::Bind("ZevNewGuideController", *controller));
    Time::SetTimeScale(0.8f);
    Button("Go", 0, 100);
    controller->ChangeWindow(window);
    Frames();
    ASSERT_TRUE(controller->IsHinting());
    ASSERT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(SceneHooks::resetGuide);
    SceneHooks::resetGuide();
    EXPECT_EQ(Time::timeScale(), 0.8f);
    EXPECT_FALSE(controller->IsHinting());
    EXPECT_FALSE(controller->shadow->activeInHierarchy());
    EXPECT_EQ(Clone(), nullptr);
    Frames();
    EXPECT_FALSE(controller->IsHinting()); // nothing comes back by itself
}

TEST_F(GuideOverlayTest, TheFingerDrawsAboveItsPanelWithParticlesScaledByTheUiScale)
{
    // A scale other than 1 makes a missing multiplication visible: the glow's 2 must become 3.
    engine.CreateObject("ScaleManager").AddComponent<ScaleManager>().scale = 1.5f;
    GameObject& fx = engine.CreateObject("fx");
    auto& glow = fx.AddComponent<ParticleSystem>();
    glow.startSizeMultiplier = 2;
    GameObject& hand = engine.CreateObject("hand");
    // The root has a particle system and this child a plain renderer, so both branches of the
    // traversal in PlayFx are taken.
    hand.transform().SetParent(&fx.transform(), false);
    hand.AddComponent<Renderer>();
    fx.SetActive(false);

    struct Case
    {
        bool withPanel;
        int32_t queue;
    };
    // With a panel, the effect is drawn 100 above the panel's explicit queue of 3200; without one,
    // the fixed 3100 applies.
    for (const Case c : {Case{true, 3200 + 100}, Case{false, 3100}})
    {
        GameObject& holder = engine.CreateObject("holder");
        holder.SetLayer(5);
        if (c.withPanel)
        {
            auto& panel = holder.AddComponent<ui::Panel>();
            panel.renderQueue = ui::RenderQueueMode::Explicit;
            panel.baseRenderQueue = 3200;
        }
        GameObject& target = engine.CreateObject("target");
        target.transform().SetParent(&holder.transform(), false);
        // Differs from the holder's layer 5, so finding 7 on the copy and its child shows that the
        // layer came from the target.
        target.SetLayer(7);
        target.transform().SetLocalPosition({30, 40, 0});
        ZevNewGuideController::PlayFx(fx, target);

        ASSERT_EQ(target.transform().childCount(), 1);
        GameObject& copy = target.transform().GetChild(0)->gameObject();
        EXPECT_TRUE(copy.activeInHierarchy());
        EXPECT_EQ(copy.transform().localPosition(), Vector3{});
        EXPECT_EQ(copy.layer(), 7);
        EXPECT_EQ(copy.transform().GetChild(0)->gameObject().layer(), 7);
        auto* system = copy.GetComponent<ParticleSystem>();
        EXPECT_FLOAT_EQ(system->startSizeMultiplier, 3.0f);
        EXPECT_EQ(system->renderer().material().renderQueue, c.queue) << c.withPanel;
        EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<Renderer>()->material().renderQueue, c.queue)
            << c.withPanel;
        EXPECT_FLOAT_EQ(glow.startSizeMultiplier, 2.0f); // the kept instance is untouched
    }
}
} // namespace

ZEV_REGISTER_TYPE(OverlayTestWindow).Base<UIManager>();
// The registered name has to match the one the overlay searches for, and HideBtn must be
// registered as a handler because the overlay calls it only through the type information.
ZEV_REGISTER_TYPE_AS(PotionCellStandIn, "ZevYaoShuiPropItem")
    .Property("useButton", &PotionCellStandIn::useButton)
    .Handler("HideBtn", &PotionCellStandIn::HideBtn);
} // namespace zev
