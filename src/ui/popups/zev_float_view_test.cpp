/*
 * Tests the toast on a hand-built object tree stepped by a real engine, then once on the packed
 * template. Run advances by real time, so the tests can change the time scale and tell the rest's
 * clock from the float's. Position checks during the rise carry a tolerance, because the label
 * moves only once a frame.
 */
#include "core/layer_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "resources/item_display_testing.h"
#include "ui/popups/zev_float_view.h"
#include "ui/template_containers.h"
#include "ui/window_hooks.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class ZevFloatViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameObject& root = engine.CreateObject("floatView");
        // Kept inactive until the containers are filled, since AfterAwake reads them once and
        // doesn't look again.
        root.SetActive(false);
        GameObject& panelObject = engine.CreateObject("window");
        panelObject.transform().SetParent(&root.transform());
        auto& panel = panelObject.AddComponent<ui::Panel>();
        GameObject& labelObject = engine.CreateObject("content");
        labelObject.transform().SetParent(&panelObject.transform());
        // The odd x and y prove that a show resets both, while z has to stay 3.
        labelObject.transform().SetLocalPosition({40, 77, 3});
        auto& label = labelObject.AddComponent<ui::Label>();
        panelObject.SetActive(false);
        root.AddComponent<UIPanelContainer>().panels = {Handle<ui::Panel>(panel)};
        root.AddComponent<UILabelContainer>().labels = {Handle<ui::Label>(label)};
        view = &root.AddComponent<ZevFloatView>();
        root.SetActive(true);
    }
    // The hook is static, so a binding to this view must not reach the next test.
    void TearDown() override { WindowHooks::Clear(); }

    bool Shown() const { return view->window->gameObject().activeSelf(); }
    Vector3 Pos() const { return view->content->gameObject().transform().localPosition(); }
    /// Steps until `seconds` of real time have passed.
    void Run(double seconds)
    {
        // The microsecond taken off keeps rounding in the summed steps from costing one more
        // frame.
        const double end = Time::realTimeAsDouble() + seconds - 1e-6;
        while (Time::realTimeAsDouble() < end)
            engine.Step(Engine::DefaultStep);
    }

    Engine engine;
    ZevFloatView* view = nullptr;
};

TEST_F(ZevFloatViewTest, AToastRestsAtZeroThenRisesOnRealTimeAndHides)
{
    view->ZevShow(Text("[ff0000]Full[-]"));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(view->content->text(), "[ff0000]Full[-]");
    EXPECT_EQ(view->content->pivot, ui::Pivot::Center);
    EXPECT_EQ(view->window->depth, 8); // no window manager: base 3, + 5
    EXPECT_EQ(Pos(), (Vector3{0, 0, 3}));
    Run(0.4);
    EXPECT_EQ(Pos().y, 0);
    // Rest of 0.5 s plus 1.0 s of the 2.0 s rise gives half of 230, so 115. At 115 units a second
    // the tolerance of 5 allows about 0.04 s.
    Run(0.1 + 1.0);
    EXPECT_NEAR(Pos().y, 115, 5);
    EXPECT_TRUE(Shown());
    // The extra step covers the frame in which the elapsed time reaches moveTime.
    Run(1.0 + Engine::DefaultStep);
    EXPECT_FALSE(Shown());
    EXPECT_LE(Pos().y, 230);
}

TEST_F(ZevFloatViewTest, PausedGameTimeStretchesOnlyTheRest)
{
    Time::SetTimeScale(0);
    view->ZevShow(Text("a"), 1.0f, 0.5f);
    Run(3);
    EXPECT_EQ(Pos().y, 0); // resting while the game is paused
    Time::SetTimeScale(1);
    // This much game time ends the rest; the next 0.5 s is half of the 1 s rise, again 115.
    Run(0.5);
    Time::SetTimeScale(0);
    Run(0.5);
    EXPECT_NEAR(Pos().y, 115, 8); // the float goes on in real time
    Run(0.6);
    EXPECT_FALSE(Shown());
    Time::SetTimeScale(1);
}

TEST_F(ZevFloatViewTest, ASecondShowRestartsFromRestWithTheNewText)
{
    view->ZevShow(Text("first"));
    Run(1.5);
    ASSERT_GT(Pos().y, 0);
    view->ZevShow(Text("second"));
    EXPECT_EQ(view->content->text(), "second");
    // Still inside the new rest of 0.5 s, so a y of 0 shows that the first toast's routine no
    // longer moves the label.
    Run(0.4);
    EXPECT_EQ(Pos().y, 0);
    // Together with the 0.4 s above this makes 2.6 s, just past the full 2.5 s.
    Run(2.2);
    EXPECT_FALSE(Shown());
}

TEST_F(ZevFloatViewTest, AZeroMoveTimeHidesRightAfterTheRest)
{
    view->ZevShow(Text("x"), 0.0f, 0.5f);
    Run(0.45);
    EXPECT_TRUE(Shown());
    Run(0.1);
    EXPECT_FALSE(Shown());
}

TEST_F(ZevFloatViewTest, HidingStopsTheToastAndALaterShowWorks)
{
    view->RegisterHooks();
    // The first time stops the toast in its rest, the second in the middle of its rise.
    for (double at : {0.2, 1.0})
    {
        SCOPED_TRACE(at);
        view->ZevShow(Text("x"));
        Run(at);
        WindowHooks::hideFloatHint();
        EXPECT_FALSE(Shown());
        const float y = Pos().y;
        Run(0.5);
        EXPECT_EQ(Pos().y, y);
    }
    view->ZevShow(Text("again"));
    Run(1.5);
    EXPECT_TRUE(Shown());
    EXPECT_GT(Pos().y, 0);
}

TEST_F(ZevFloatViewTest, LayersMoveWithTheWholeTree)
{
    view->SetViewNot3DFXLayer(9);
    EXPECT_EQ(view->content->gameObject().layer(), 9);
    view->ResetLayer();
    EXPECT_EQ(view->content->gameObject().layer(), LayerManager::Before3DUILayer());
    EXPECT_EQ(view->gameObject().layer(), LayerManager::Before3DUILayer());
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
class PackedFloatViewTest : public testing::ItemDisplayTest
{
};

TEST_F(PackedFloatViewTest, ThePackedTemplateGivesTheToastItsPanelAndLabel)
{
    bool cached = false;
    cache->CacheAssets(false, "first", nullptr, [&] { cached = true; }, {"floatView"});
    ASSERT_TRUE(engine.RunUntil([&] { return cached; }, testing::DefaultFrameBound));
    GameObject* object = cache->CreateObject("floatView");
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<ZevFloatView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->window);
    ASSERT_TRUE(view->content);
    view->ZevShow(Text("hello"));
    EXPECT_TRUE(view->window->gameObject().activeSelf());
    EXPECT_EQ(view->content->text(), "hello");
    // 90 frames have to outlast the default 2.5 s of rest and rise.
    StepFrames(90);
    EXPECT_FALSE(view->window->gameObject().activeSelf());
}
} // namespace
} // namespace zev
