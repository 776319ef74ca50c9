/*
 * Exercises touch, mouse and key routing against a real engine, with no renderer or window in the
 * code. The fixture builds a small tree of panels and targets under one root, and each target
 * carries a recorder that writes into one shared log, so a test can compare the exact order of
 * notifications across objects. Input arrives in two ways: directly through calls such as TapAt,
 * Tap and Raycast, or as InputDriver events followed by an engine step. The later tests add
 * cameras and check how pixels become world points and which camera gets the touch first.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zev::ui
{
namespace
{
// Records every notification it receives as "<object>:<event>".
class Recorder final : public Behaviour, public EventReceiver
{
public:
    // Must point at a vector before the first notification arrives, because Put dereferences it
    // without a check. Recorders in a test share one vector, which is what makes the order between
    // two objects visible.
    std::vector<std::string>* log = nullptr;
    void Put(const std::string& what) { log->push_back(gameObject().name + ":" + what); }
    void OnClick() override { Put("click"); }
    void OnDoubleClick() override { Put("double"); }
    void OnPress(bool p) override { Put(p ? "press" : "release"); }
    void OnSelect(bool s) override { Put(s ? "select" : "deselect"); }
    void OnDragStart() override { Put("dragstart"); }
    // Logs just the x part, cut to a whole number, so a move from x 30 to x 50 reads "drag20".
    void OnDrag(Vector2 d) override { Put("drag" + std::to_string(static_cast<int>(d.x))); }
    void OnDragEnd() override { Put("dragend"); }
    // The entry belongs to the object dropped on and names the dragged one: "slot:drop<item" means
    // that item was let go over slot.
    void OnDrop(GameObject* g) override { Put("drop<" + (g ? g->name : std::string("?"))); }
    void OnHover(bool h) override { Put(h ? "hover" : "leave"); }
    void OnKey(int32_t k) override { Put("key" + std::to_string(k)); }
};

// Members initialise in declaration order, so the engine must stay first: the UI system, the event
// system and the root are all references obtained through it.
class EventSystemTest : public ::testing::Test
{
protected:
    Engine engine;
    UiSystem& ui = UiSystem::For(engine);
    EventSystem& events = ui.events();
    std::vector<std::string> log;
    GameObject& root = engine.CreateObject("root");

    // Passing false to SetParent keeps the local transform, so a new panel sits at the root's
    // origin. World coordinates given to MakeTarget are then also local ones, as long as nobody
    // moves or scales the parents first.
    Panel& MakePanel(const std::string& name, int32_t depth)
    {
        GameObject& go = engine.CreateObject(name);
        go.transform().SetParent(&root.transform(), false);
        auto& p = go.AddComponent<Panel>();
        p.depth = depth;
        return p;
    }

    // A 100 x 100 target centred at the world point (x, y) under the parent.
    GameObject& MakeTarget(const std::string& name, Transform& parent, float x, float y, int32_t depth = 0)
    {
        GameObject& go = engine.CreateObject(name);
        go.transform().SetParent(&parent, false);
        go.transform().SetPosition({x, y, 0});
        go.AddComponent<Widget>().depth = depth;
        go.AddComponent<BoxCollider>();
        go.AddComponent<Recorder>().log = &log;
        return go;
    }

    // The screen pixel of a world point (the default mapping centres the world on the screen).
    static Vector2 Pixel(float x, float y) { return {x + 640, y + 360}; }
};
} // namespace

// Both targets cover world x 5: "deep" spans -50 to 50 and "shallow" -40 to 60. The widget depth
// of 999 loses because its panel's depth is 1 against 2; widget depths matter just between targets
// whose panels don't settle it.
TEST_F(EventSystemTest, PanelDepthWinsBeforeWidgetDepth)
{
    Panel& low = MakePanel("low", 1);
    Panel& high = MakePanel("high", 2);
    GameObject& deepWidget = MakeTarget("deep", low.transform(), 0, 0, 999);
    GameObject& shallowWidget = MakeTarget("shallow", high.transform(), 10, 0, 0);
    EXPECT_EQ(events.Raycast(Pixel(5, 0)), &shallowWidget);
    EXPECT_EQ(events.Raycast(Pixel(-45, 0)), &deepWidget); // only the deep one covers this point

    // Changing the field is enough to turn the result round at the next raycast; the test runs no
    // engine step or rebuild in between.
    high.depth = 0;
    EXPECT_EQ(events.Raycast(Pixel(5, 0)), &deepWidget);
}

// Panel and widget depths are the same here, so the object created later, which has the higher id,
// has to win. This keeps the result of a full tie predictable.
TEST_F(EventSystemTest, EqualDepthsGoToTheHigherId)
{
    Panel& p = MakePanel("p", 1);
    MakeTarget("first", p.transform(), 0, 0, 3);
    GameObject& second = MakeTarget("second", p.transform(), 0, 0, 3);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &second);
}

// The plain object has a collider but no widget, and its child has a widget but no collider. The
// hit is ranked with the child's depth 7 and so beats the sibling's 6; were the missing widget
// counted as depth 0, the sibling would win.
TEST_F(EventSystemTest, ColliderWithoutWidgetTakesTheDeepestWidgetBelowIt)
{
    Panel& p = MakePanel("p", 1);
    GameObject& plain = engine.CreateObject("plain");
    plain.transform().SetParent(&p.transform(), false);
    plain.AddComponent<BoxCollider>();
    GameObject& child = engine.CreateObject("child");
    child.transform().SetParent(&plain.transform(), false);
    child.AddComponent<Widget>().depth = 7;
    MakeTarget("sibling", p.transform(), 0, 0, 6);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &plain);
}

// The clip region is 100 x 100 round the list's origin, so it shows y -50 to 50. The second row at
// y 150 has a collider there and a higher panel than the button, yet the button gets the tap
// because the hidden row is skipped rather than swallowing it.
TEST_F(EventSystemTest, RowsOutsideTheirListsClipRegionTakeNoTapAndLetItThrough)
{
    // A list 100 high at the origin above a button at (0, 150); its rows are 100 apart, the second one hidden.
    Panel& page = MakePanel("page", 1);
    GameObject& button = MakeTarget("button", page.transform(), 0, 150);
    Panel& list = MakePanel("list", 2);
    list.clipping = Clipping::Clip;
    list.clipSize = {100, 100};
    GameObject& first = MakeTarget("first", list.transform(), 0, 0);
    GameObject& second = MakeTarget("second", list.transform(), 0, 150);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &first);
    EXPECT_EQ(events.Raycast(Pixel(0, 150)), &button);
    EXPECT_FALSE(events.IsOnTop(second));
    EXPECT_TRUE(events.IsClippedAway(second));
    EXPECT_FALSE(events.IsClippedAway(first));
    events.TapAt(Pixel(0, 150));
    EXPECT_EQ(log, (std::vector<std::string>{"button:press", "button:select", "button:release", "button:click"}));

    // Scrolled by a row, the second row is shown and takes the tap over the button; the first is hidden.
    list.transform().SetPosition({0, -150, 0});
    // The offset moves the region against the panel's own shift: -150 + 150 = 0, so the window
    // stays at y -50 to 50 while the rows slide. The second row goes from y 150 to 0 and the first
    // from 0 to -150, where it is cut off.
    list.clipOffset = {0, 150};
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &second);
    EXPECT_EQ(events.Raycast(Pixel(0, -150)), nullptr);
    EXPECT_TRUE(events.IsClippedAway(first));
    EXPECT_FALSE(events.IsClippedAway(second));

    // A list inside a clipped panel is cut by both regions, and a region that only bounds dragging cuts nothing.
    GameObject& outerObject = engine.CreateObject("outer");
    auto& outer = outerObject.AddComponent<Panel>();
    outer.clipping = Clipping::Clip;
    outer.clipSize = {60, 60};
    // Keeping the local position leaves the list at y -150, since the outer panel is at the
    // origin. The outer region reaches only to 30, so y 40 is inside the list's region but outside
    // the outer one, and nothing is hit.
    list.transform().SetParent(&outerObject.transform(), false);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &second);
    EXPECT_EQ(events.Raycast(Pixel(0, 40)), nullptr);
    outer.clipping = Clipping::ConstrainOnly;
    EXPECT_EQ(events.Raycast(Pixel(0, 40)), &second);
}

// The search tries the centre first, then a 7 x 7 grid of points row by row from the top left. The
// cases pick covers that leave a known first free point, and the tap that follows proves the
// returned pixel really reaches the target.
TEST_F(EventSystemTest, ACoveredTargetIsReachedAtTheFirstUncoveredPointOfItsGridFromTheTopLeft)
{
    // The target spans -50..50 each way; a cover on a higher panel lies over part of it. The grid's cells are a
    // seventh of its side, their centres 50/7 in from its edges.
    struct Case
    {
        const char* what;
        float coverX, coverY; ///< the 100 x 100 cover's centre; none when NaN
        std::optional<Vector2> reached;
    };
    // About 42.86, with cell centres 14.29 apart. In the third case the cover spans x -80 to 20
    // and y -20 to 80, so the top row's first five centres, up to 14.29, are hidden and the sixth,
    // at 28.57, is free. In the fourth the cover begins at y -30, which hides the row at -28.57
    // and leaves the one at -42.86.
    constexpr float Edge = 50 - 50.0f / 7; // the outer cells' centres
    constexpr float Step = 100.0f / 7;
    const float none = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"uncovered: its centre", none, none, Pixel(0, 0)},
        {"covered from x -20 on: the top left cell", 30, 0, Pixel(-Edge, Edge)},
        {"covered up to x 20 and from y -20 up: the top row's first cell right of it", -30, 30,
         Pixel(-Edge + 5 * Step, Edge)},
        {"covered from y -30 up: the bottom row, from its left", 0, 20, Pixel(-Edge, -Edge)},
        {"covered whole: none", 0, 0, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameObject& page = engine.CreateObject("page");
        page.transform().SetParent(&root.transform(), false);
        page.AddComponent<Panel>().depth = 1;
        GameObject& target = MakeTarget("target", page.transform(), 0, 0);
        // NaN compares unequal even to itself, so the "no cover" marker has to be tested with
        // isnan and not with ==.
        if (!std::isnan(c.coverX))
        {
            Panel& popup = MakePanel("popup", 2);
            // Moves the popup from the root to the page, so that destroying the page at the end of
            // the case removes the cover too. A cover left behind would hide the next case's
            // target.
            popup.transform().SetParent(&page.transform(), false);
            MakeTarget("cover", popup.transform(), c.coverX, c.coverY);
        }
        const std::optional<Vector2> at = events.ReachablePointOf(target);
        // Has to be an ASSERT: when the two disagree, the lines below would read an empty
        // optional.
        ASSERT_EQ(at.has_value(), c.reached.has_value());
        if (at)
        {
            EXPECT_NEAR(at->x, c.reached->x, 1e-3f);
            EXPECT_NEAR(at->y, c.reached->y, 1e-3f);
            log.clear();
            events.TapAt(*at);
            EXPECT_EQ(log, (std::vector<std::string>{"target:press", "target:select", "target:release",
                                                      "target:click"}));
        }
        engine.world().DestroyImmediate(page);
    }

    // What takes no tap is reached nowhere, uncovered as it is.
    GameObject& label = engine.CreateObject("label");
    label.transform().SetParent(&root.transform(), false);
    label.AddComponent<Widget>();
    // The label has a widget but no collider, so no raycast can return it and the search comes
    // back empty.
    EXPECT_FALSE(events.ReachablePointOf(label));
}

// The button hangs straight below the root with no panel above it, which shows that a target needs
// none to be hit. IsOverUI still reports true once the tap has ended.
TEST_F(EventSystemTest, TapSendsPressSelectReleaseAndClick)
{
    GameObject& button = MakeTarget("button", root.transform(), 0, 0);
    EXPECT_TRUE(events.Tap(button));
    EXPECT_EQ(log, (std::vector<std::string>{"button:press", "button:select", "button:release", "button:click"}));
    EXPECT_TRUE(events.IsOverUI());
}

// Both targets lie at the same place, the upper with widget depth 5 against 1. Switching off
// either the collider or the whole object hands the point to the lower one, and switching it on
// again restores the first result.
TEST_F(EventSystemTest, DisabledColliderLetsTapsThrough)
{
    Panel& p = MakePanel("p", 1);
    MakeTarget("below", p.transform(), 0, 0, 1);
    GameObject& above = MakeTarget("above", p.transform(), 0, 0, 5);
    above.GetComponent<BoxCollider>()->SetEnabled(false);
    events.TapAt(Pixel(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"below:press", "below:select", "below:release", "below:click"}));

    // An inactive object's collider lets them through as well.
    above.GetComponent<BoxCollider>()->SetEnabled(true);
    above.SetActive(false);
    log.clear();
    EXPECT_EQ(events.Raycast(Pixel(0, 0))->name, "below");
    above.SetActive(true);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &above);
}

// The blocker is as large as the 1280 x 720 screen and sits on a panel of depth 50. Tap goes
// through hit testing and returns false because the button doesn't get it, whereas SimulateClick
// notifies the button directly, and without the select that a real tap sends.
TEST_F(EventSystemTest, BlockerTakesEveryTapButNotSimulateClick)
{
    Panel& window = MakePanel("window", 1);
    GameObject& button = MakeTarget("button", window.transform(), 0, 0);
    Panel& blockerPanel = MakePanel("blockerPanel", 50);
    GameObject& blocker = engine.CreateObject("blocker");
    blocker.transform().SetParent(&blockerPanel.transform(), false);
    blocker.AddComponent<BoxCollider>().size = {1280, 720, 0};
    blocker.AddComponent<Recorder>().log = &log;

    EXPECT_FALSE(events.Tap(button));
    events.TapAt(Pixel(-600, 300));
    for (const auto& entry : log)
        EXPECT_EQ(entry.rfind("blocker:", 0), 0u) << entry;

    log.clear();
    events.SimulateClick(button);
    EXPECT_EQ(log, (std::vector<std::string>{"button:press", "button:release", "button:click"}));
}

// The drag starts only with the move to 50, beyond the 40 px threshold, and each drag carries the
// distance from the previous move, not from the press: 50 - 30 = 20, then 300 - 50 = 250. The two
// moves stay separate although one step follows both. Release comes before the drag's end, and the
// drop on the object below comes last, with no click.
TEST_F(EventSystemTest, DragPastTheThresholdIsNotAClick)
{
    GameObject& item = MakeTarget("item", root.transform(), 0, 0);
    GameObject& slot = MakeTarget("slot", root.transform(), 300, 0);
    InputDriver::PressTouch(1, Pixel(0, 0));
    engine.Step(Engine::DefaultStep);
    InputDriver::MoveTouch(1, Pixel(30, 0)); // within 40 px: no drag yet
    InputDriver::MoveTouch(1, Pixel(50, 0));
    InputDriver::MoveTouch(1, Pixel(300, 0));
    InputDriver::ReleaseTouch(1, Pixel(300, 0));
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(log, (std::vector<std::string>{"item:press", "item:select", "item:dragstart", "item:drag20",
                                             "item:drag250", "item:release", "item:dragend", "slot:drop<item"}));
    (void)item;
    (void)slot;
}

// 39 px is just inside the 40 px limit. Only the last entry is compared, since the click closes
// the sequence.
TEST_F(EventSystemTest, SmallMoveWithinTheClickThresholdStillClicks)
{
    MakeTarget("item", root.transform(), 0, 0);
    InputDriver::PressTouch(1, Pixel(0, 0));
    InputDriver::MoveTouch(1, Pixel(39, 0));
    InputDriver::ReleaseTouch(1, Pixel(39, 0));
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(log.back(), "item:click");
}

// The press hook runs while the touch is being handled, so CurrentTouch gives the touch to mark.
// The release is still sent, but the click is left out even though the finger never moved.
TEST_F(EventSystemTest, MarkAsDragSuppressesTheClick)
{
    GameObject& item = MakeTarget("item", root.transform(), 0, 0);
    auto& hooks = EventHooks::For(item);
    auto mark = [this](GameObject*, bool pressed)
    {
        if (pressed)
            events.CurrentTouch()->MarkAsDrag();
    };
    hooks.onPress.Add(Delegate<void(GameObject*, bool)>::FromFunction(mark));
    events.TapAt(Pixel(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"item:press", "item:select", "item:release"}));
}

// One step between the first two taps keeps them within the quarter second. The eight steps after
// the double click exceed it, so the third tap counts as a new single click.
TEST_F(EventSystemTest, TwoClicksWithinAQuarterSecondMakeADoubleClick)
{
    MakeTarget("item", root.transform(), 0, 0);
    events.TapAt(Pixel(0, 0));
    engine.Step(Engine::DefaultStep);
    events.TapAt(Pixel(0, 0));
    EXPECT_EQ(log.back(), "item:double");

    log.clear();
    for (int i = 0; i < 8; ++i) // 8/30 s > 0.25 s
        engine.Step(Engine::DefaultStep);
    events.TapAt(Pixel(0, 0));
    EXPECT_EQ(log.back(), "item:click");
}

// Nothing lies at this point, so the fallback object receives the tap, including the click.
// IsOverUI nevertheless stays false, which lets a caller tell a tap on the UI from one that merely
// landed on the fallback.
TEST_F(EventSystemTest, MissesGoToTheFallbackTargetAndAreNotOverUi)
{
    GameObject& fallback = engine.CreateObject("fallback");
    fallback.AddComponent<Recorder>().log = &log;
    events.fallbackTarget = fallback;
    events.TapAt(Pixel(500, 300));
    EXPECT_EQ(log.back(), "fallback:click");
    EXPECT_FALSE(events.IsOverUI());
}

TEST_F(EventSystemTest, SpyAndGlobalHooksSeeEventsBeforeTheTarget)
{
    GameObject& item = MakeTarget("item", root.transform(), 0, 0);
    std::vector<std::string> order;
    auto spy = [&](const UiEvent& e)
    {
        // The spy is told of the tap's other events as well, so without this filter the order
        // would hold more than one "spy".
        if (e.kind == EventKind::Click)
            order.push_back("spy");
    };
    events.eventSpy = Delegate<void(const UiEvent&)>::FromFunction(spy);
    auto global = [&](GameObject*) { order.push_back("global"); };
    events.globalHooks.onClick.Add(Delegate<void(GameObject*)>::FromFunction(global));
    auto own = [&](GameObject*) { order.push_back("own"); };
    EventHooks::For(item).onClick.Add(Delegate<void(GameObject*)>::FromFunction(own));
    events.Tap(item);
    EXPECT_EQ(order, (std::vector<std::string>{"spy", "global", "own"}));
}

// The hover leaves a before it enters b, and both moves count although one step handles the whole
// batch. The key goes to b because the mouse press selected it.
TEST_F(EventSystemTest, KeysGoToTheSelectedObjectAndHoverFollowsTheMouse)
{
    MakeTarget("a", root.transform(), 0, 0);
    MakeTarget("b", root.transform(), 300, 0);
    InputDriver::MouseMove(Pixel(0, 0));
    InputDriver::MouseMove(Pixel(300, 0));
    InputDriver::MouseDown(0, Pixel(300, 0));
    InputDriver::MouseUp(0, Pixel(300, 0));
    InputDriver::KeyDown(KeyCode::Return);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a:hover", "a:leave", "b:hover", "b:press", "b:select", "b:release",
                                             "b:click", "b:key13"}));
}

// The high camera sees layer 5 alone, so it finds onUi and the low camera is never asked, although
// onDefault has depth 100 against 0. On layer 6 the high camera finds nothing; the low one then
// sees both targets, and the widget depth decides.
TEST_F(EventSystemTest, CamerasAreTriedByDepthAndFilterByEventMask)
{
    GameObject& camHigh = engine.CreateObject("camHigh");
    auto& high = camHigh.AddComponent<UiCamera>();
    high.depth = 5;
    high.eventMask = 1u << 5;
    GameObject& camLow = engine.CreateObject("camLow");
    camLow.AddComponent<UiCamera>().depth = 1;

    GameObject& onDefault = MakeTarget("onDefault", root.transform(), 0, 0, 100);
    GameObject& onUi = MakeTarget("onUi", root.transform(), 0, 0, 0);
    onUi.SetLayer(5);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &onUi); // the higher camera hits first, whatever the depth
    onUi.SetLayer(6);
    EXPECT_EQ(events.Raycast(Pixel(0, 0)), &onDefault);
}

// The expected scales are the smaller of the two screen ratios to 1280 x 720: 1080 / 720 = 1.5 for
// the wide screen and 1024 / 1280 = 0.8 for the narrow one.
TEST_F(EventSystemTest, RootScaleAndCameraMapPixelsToWorld)
{
    ui.SetScreenSize(2340, 1080);
    GameObject& cam = engine.CreateObject("cam");
    auto& camera = cam.AddComponent<UiCamera>();
    root.AddComponent<Root>().SetScale(Root::FitScale(2340, 1080));
    EXPECT_FLOAT_EQ(root.GetComponent<Root>()->scale(), 1.5f);
    EXPECT_FLOAT_EQ(Root::FitScale(1024, 768), 0.8f);
    // A 100-unit widget 100 units right of the centre spans 75..225 px right of the screen centre.
    GameObject& target = MakeTarget("t", root.transform(), 0, 0);
    // Set as a local position because the root is scaled by now: 100 units become 150 px, and the
    // half width of 50 becomes 75 px.
    target.transform().SetLocalPosition({100, 0, 0});
    EXPECT_EQ(events.Raycast({1170 + 80, 540}), &target);
    EXPECT_EQ(events.Raycast({1170 + 70, 540}), nullptr);
    const Vector2 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint({300, 200}));
    EXPECT_FLOAT_EQ(back.x, 300);
    EXPECT_FLOAT_EQ(back.y, 200);
}
} // namespace zev::ui

namespace zev::ui
{
// At 1280 x 720 the quarter covers pixels 640 to 1280 by 360 to 720, so its centre is (960, 540)
// and its aspect 640 / 360. With a half height of 90 the corner lies 160 right of the camera and
// 90 above it.
TEST_F(EventSystemTest, ACameraMapsTouchesThroughItsOwnSizeAndViewport)
{
    ui.SetScreenSize(1280, 720);
    GameObject& cam = engine.CreateObject("selection");
    auto& camera = cam.AddComponent<UiCamera>();
    camera.rect = {0.5f, 0.5f, 0.5f, 0.5f}; // the top right quarter
    camera.SetOrthographicSize(90);
    cam.transform().SetLocalPosition({1000, 0, 0});
    // The viewport's centre is the camera's position; its top right corner is (size·aspect, size) off it.
    const Vector3 centre = camera.ScreenToWorldPoint({960, 540});
    EXPECT_NEAR(centre.x, 1000, 1e-3f);
    EXPECT_NEAR(centre.y, 0, 1e-3f);
    const Vector3 corner = camera.ScreenToWorldPoint({1280, 720});
    EXPECT_NEAR(corner.x, 1000 + 90 * (640.0f / 360.0f), 1e-2f);
    EXPECT_NEAR(corner.y, 90, 1e-3f);
    EXPECT_TRUE(camera.ContainsPixel({1000, 600}));
    EXPECT_FALSE(camera.ContainsPixel({100, 600}));

    // An engine camera on the same object is the same camera: its size, depth and mask hold.
    Camera& engineCamera = cam.AddComponent<Camera>();
    engineCamera.orthographic = true;
    engineCamera.orthographicSize = 2;
    engineCamera.depth = 7;
    engineCamera.cullingMask = 1 << 3;
    EXPECT_NEAR(camera.ScreenToWorldPoint({1280, 720}).y, 2, 1e-5f);
    EXPECT_FLOAT_EQ(camera.EffectiveDepth(), 7);
    EXPECT_TRUE(camera.HandlesLayer(3));
    EXPECT_FALSE(camera.HandlesLayer(0));

    // Neither camera supplies a size now: the UI camera's own is 0, and the engine camera's is
    // passed over once it isn't orthographic. The top edge then lies at half the screen height,
    // 720 / 2 = 360.
    camera.SetOrthographicSize(0);
    engineCamera.orthographic = false;
    EXPECT_NEAR(camera.ScreenToWorldPoint({1280, 720}).y, 360, 1e-3f); // back to H/2
}
} // namespace zev::ui

namespace zev::ui
{
// The engine camera's rectangle covers pixel rows 180 to 540, so row 100 is outside and row 300
// inside. The viewport is 360 px high, and its top edge lies at -40 + 100 = 60 in the world, a
// point that must map back to pixel row 540.
TEST_F(EventSystemTest, AnEngineCameraOnTheObjectLendsItsViewportToTouches)
{
    ui.SetScreenSize(1280, 720);
    GameObject& cam = engine.CreateObject("selection");
    auto& camera = cam.AddComponent<UiCamera>();
    Camera& engineCamera = cam.AddComponent<Camera>();
    engineCamera.orthographic = true;
    engineCamera.orthographicSize = 100;
    engineCamera.rect = ViewportRect{0, 0.25f, 1, 0.5f}; // the middle half of the height
    cam.transform().SetLocalPosition({0, -40, 0});
    EXPECT_FALSE(camera.ContainsPixel({640, 100}));
    EXPECT_TRUE(camera.ContainsPixel({640, 300}));
    // The viewport's centre (the screen's centre here) is the camera's position, its top edge `size` above.
    EXPECT_NEAR(camera.ScreenToWorldPoint({640, 360}).y, -40, 1e-3f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({640, 540}).y, 60, 1e-3f);
    EXPECT_NEAR(camera.aspect(), 1280.0f / 360.0f, 1e-4f);
    const Vector2 back = camera.WorldToScreenPoint({0, 60, 0});
    EXPECT_NEAR(back.y, 540, 1e-3f);
}

TEST_F(EventSystemTest, AWorldCameraHitsPhysicsCollidersAndAOneCameraFormKeepsToItsMask)
{
    ui.SetScreenSize(1280, 720);
    GameObject& eye = engine.CreateObject("eye");
    eye.AddComponent<Camera>(); // perspective, at the origin, looking along z
    auto& world = eye.AddComponent<UiCamera>();
    world.eventType = EventType::World3D;
    GameObject& model = engine.CreateObject("model");
    model.transform().SetPosition({0, 0, 10});
    // Needs the zev:: prefix, because inside this namespace the plain name means the UI collider,
    // which isn't the one a World3D camera looks for.
    model.AddComponent<zev::BoxCollider>().size = {2, 2, 2};
    model.AddComponent<Recorder>().log = &log;
    EXPECT_EQ(events.Raycast({640, 360}), &model);
    EXPECT_EQ(events.Raycast({40, 360}), nullptr); // beside it
    model.SetLayer(4);
    world.eventMask = ~(1u << 4);
    EXPECT_EQ(events.Raycast({640, 360}), nullptr);
    world.eventMask = 0xFFFFFFFFu;

    // A widget camera in front takes the touch; asked alone with another mask, it lets it through.
    GameObject& front = engine.CreateObject("front");
    // Depth 5 puts this camera ahead of the world camera, so the button hides the model in the
    // plain raycast. The overload that takes a camera and a mask asks that camera alone, which is
    // why the world camera still finds the model behind the button.
    auto& flat = front.AddComponent<UiCamera>();
    flat.depth = 5;
    GameObject& button = MakeTarget("button", root.transform(), 0, 0);
    button.SetLayer(8);
    EXPECT_EQ(events.Raycast({640, 360}), &button);
    EXPECT_EQ(events.Raycast({640, 360}, flat, 1u << 8), &button);
    EXPECT_EQ(events.Raycast({640, 360}, flat, 1u << 5), nullptr);
    EXPECT_EQ(events.Raycast({640, 360}, world, 0xFFFFFFFFu), &model);

    // Touches on the model reach it through the world camera.
    button.SetActive(false);
    events.TapAt({640, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"model:press", "model:select", "model:release", "model:click"}));
}
} // namespace zev::ui
