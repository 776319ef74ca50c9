/*
 * Tests object picking, drag spinning, touch feedback and the pointer effect by feeding simulated
 * mouse and touch input to an engine that is stepped by hand. The fixture builds two cameras and
 * two models and records the name of each picked object in one list, which the picking tests
 * compare with the expected order. Input is acted on during a step, so every press and release is
 * followed by one before its result is checked.
 */
#include "core/type_binders.h"
#include "engine/base/quaternion.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "resources/item_display_testing.h"
#include "ui/effects/fx_player_stand_in_testing.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/picking/couple_back_fx_manager.h"
#include "ui/picking/go_to_single_effect.h"
#include "ui/picking/zev_object_picker.h"
#include "ui/picking/zev_spin_with_mouse.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// Each row pairs a template name with its prefab path; SetUp appends these rows to the display
// mapping and loads both as one text.
constexpr const char* PickingMapping = "fx_loop,Sources/Product/UI/Effects/fx_loop.prefab\r\n"
                                       "fx_once,Sources/Product/UI/Effects/fx_once.prefab\r\n"
                                       "couplebackfx,Sources/Product/UI/Story/couplebackfx.prefab\r\n"
                                       "GoToSingleEffect,Sources/Product/UI/Story/GoToSingleEffect.prefab\r\n";

// Counts the clicks delivered to its object, so the spin test can show that the release ending a
// drag is not one of them.
class Clicks final : public Behaviour, public ui::EventReceiver
{
public:
    int32_t clicks = 0;
    void OnClick() override { ++clicks; }
};

/// A perspective main camera at the origin looking along z, the widget camera "Before3DUICamera" and
/// two generals under the UI 3D root, each with a body collider one level down.
class PickingTest : public testing::ItemDisplayTest
{
protected:
    void SetUp() override
    {
        ItemDisplayTest::SetUp();
        manager->LoadAssetMapping(std::string(testing::ItemDisplayMapping) + PickingMapping);
        GameObject& eye = engine.CreateObject("MainCamera");
        mainCam = &eye.AddComponent<Camera>();
        mainCam->cullingMask = 1;
        beforeLayer = LayerMask::NameToLayer("BeforeUILayer");
        GameObject& front = engine.CreateObject("Before3DUICamera");
        front.SetLayer(beforeLayer);
        before = &front.AddComponent<ui::UiCamera>();
        before->depth = 5;
        // A mask has one bit per layer: the main camera's mask of 1 selects layer 0, and this one
        // selects beforeLayer alone. The cover widgets are put on that layer so that this camera
        // handles them.
        before->cullingMask = 1u << beforeLayer;
        root3D = &engine.CreateObject("UI3DRoot");
        root3D->AddComponent<UI3DManager>();
        // The models stand four units apart at the same distance. Their colliders are one unit
        // wide, covering x from -2.5 to -1.5 and from 1.5 to 2.5, so a pixel on one centre cannot
        // hit the other.
        generalA = &MakeGeneral("A", {-2, 0, 10});
        generalB = &MakeGeneral("B", {2, 0, 10});
        picker = &ZevObjectPicker::ZevCreate(eye, mainCam);
        for (GameObject* g : {generalA, generalB})
            picker->ZevListen(*g, [this](GameObject* picked) { picks.push_back(picked->name); });
    }

    void TearDown() override
    {
        // The delegate set by some tests is static and would otherwise carry over into the next
        // test.
        UIDelegate::Clear();
        ItemDisplayTest::TearDown();
    }

    GameObject& MakeGeneral(const std::string& name, Vector3 at)
    {
        GameObject& general = engine.CreateObject(name);
        general.transform().SetParent(&root3D->transform(), false);
        general.transform().SetPosition(at);
        // The collider sits on a child, so a pick that reports "A" or "B" instead of "body" shows
        // that the hit was traced up to the model.
        GameObject& body = engine.CreateObject("body");
        body.transform().SetParent(&general.transform(), false);
        body.AddComponent<BoxCollider>().size = {1, 2, 1};
        return general;
    }

    Vector2 PixelOf(const GameObject& object) const
    {
        const Vector3 s = mainCam->WorldToScreenPoint(object.transform().position());
        return {s.x, s.y};
    }

    /// A widget on the before-3D layer covering the pixel.
    GameObject& CoverWithWidget(Vector2 pixel)
    {
        GameObject& widget = engine.CreateObject("cover");
        widget.SetLayer(beforeLayer);
        // Turns a pixel into a position with pixel (640, 360) at the origin: (740, 400) becomes
        // (100, 40). The collider is 100 wide and high, so it reaches 50 to each side of that
        // point.
        widget.transform().SetPosition({pixel.x - 640, pixel.y - 360, 0});
        widget.AddComponent<ui::Widget>();
        widget.AddComponent<ui::BoxCollider>().size = {100, 100, 0};
        return widget;
    }

    // Press and release get a step each, so the picker sees them in different frames.
    void Click(Vector2 down, Vector2 up)
    {
        InputDriver::MouseDown(0, down);
        engine.Step(Engine::DefaultStep);
        InputDriver::MouseUp(0, up);
        engine.Step(Engine::DefaultStep);
    }

    Camera* mainCam = nullptr;
    ui::UiCamera* before = nullptr;
    int32_t beforeLayer = 0;
    GameObject* root3D = nullptr;
    GameObject* generalA = nullptr;
    GameObject* generalB = nullptr;
    ZevObjectPicker* picker = nullptr;
    std::vector<std::string> picks;
};
} // namespace

TEST_F(PickingTest, TheReleaseDecidesWhichGeneralIsPicked)
{
    // The press on A only has to hit something; the object under the release is the one reported,
    // hence "B".
    Click(PixelOf(*generalA), PixelOf(*generalB));
    EXPECT_EQ(picks, (std::vector<std::string>{"B"}));
    // A press on nothing, or a release on nothing, picks nothing; so does an unregistered object.
    Click({640, 700}, PixelOf(*generalB));
    Click(PixelOf(*generalA), {640, 700});
    // Once A is unregistered, even a press and release both on A add nothing, so the list still
    // holds the single "B".
    picker->ZevRemove(*generalA);
    Click(PixelOf(*generalA), PixelOf(*generalA));
    EXPECT_EQ(picks, (std::vector<std::string>{"B"}));
    // The first touch works like the primary button.
    InputDriver::PressTouch(3, PixelOf(*generalB));
    engine.Step(Engine::DefaultStep);
    InputDriver::ReleaseTouch(3, PixelOf(*generalB));
    engine.Step(Engine::DefaultStep);
    // The second "B" comes from the touch alone. Its finger id is 3, so the first touch need not
    // have id 0.
    EXPECT_EQ(picks, (std::vector<std::string>{"B", "B"}));
}

TEST_F(PickingTest, AWidgetInFrontOfAGeneralBlocksThePressAndTheRelease)
{
    // Only A is covered; B stays free, which lets the clicks below block the press, the release or
    // both.
    CoverWithWidget(PixelOf(*generalA));
    Click(PixelOf(*generalA), PixelOf(*generalA));
    // Here the press on B is accepted and the release over the covered A is refused.
    Click(PixelOf(*generalB), PixelOf(*generalA));
    // A blocked release forgets its press: the next release after a blocked press picks nothing.
    Click(PixelOf(*generalA), PixelOf(*generalB));
    EXPECT_TRUE(picks.empty());
    // Shows that the picker still works, so the empty list above is due to the cover and not to a
    // picker that has stopped.
    Click(PixelOf(*generalB), PixelOf(*generalB));
    EXPECT_EQ(picks, (std::vector<std::string>{"B"}));
}

TEST_F(PickingTest, TheRootOfAHitIsTheModelUnderTheUI3DRootOrTheTopOfAFreeHierarchy)
{
    // None of these three is placed under the UI 3D root, so the climb from leaf has no model
    // level to stop at and ends at top.
    GameObject& top = engine.CreateObject("top");
    GameObject& mid = engine.CreateObject("mid");
    mid.transform().SetParent(&top.transform(), false);
    GameObject& leaf = engine.CreateObject("leaf");
    leaf.transform().SetParent(&mid.transform(), false);
    Transform* body = generalA->transform().GetChild(0);
    struct Case
    {
        const char* what;
        Transform* hit;
        Transform* want;
    };
    // Under the UI 3D root the climb stops one level below it, so the body gives generalA and not
    // the root. The root itself and a null hit come back unchanged.
    const Case cases[] = {
        {"a model's part", body, &generalA->transform()},
        {"the model itself", &generalA->transform(), &generalA->transform()},
        {"the UI 3D root", &root3D->transform(), &root3D->transform()},
        {"deep in a free hierarchy", &leaf.transform(), &top.transform()},
        {"nothing", nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZevObjectPicker::ZevFindRoot(c.hit), c.want);
    }
}

TEST_F(PickingTest, DraggingAModelSpinsItAboutTheVerticalAxisAndTheReleaseIsNoClick)
{
    // The main camera's object also gets a UI camera with World3D events, so that touches reach
    // the collider on the model as UI events.
    auto& world = mainCam->gameObject().AddComponent<ui::UiCamera>();
    world.eventType = ui::EventType::World3D;
    // The spin component sits on the body that receives the drag, while its target is the model
    // above it, so the turn has to show on generalB.
    GameObject& model = generalB->transform().GetChild(0)->gameObject();
    auto& spin = model.AddComponent<ZevSpinWithMouse>();
    spin.target = Handle<Transform>(generalB->transform());
    auto& clicks = model.AddComponent<Clicks>();
    engine.Step(Engine::DefaultStep);

    (void)ui::UiSystem::For(engine); // made before the touches it takes
    const Vector2 at = PixelOf(*generalB);
    InputDriver::PressTouch(1, at);
    engine.Step(Engine::DefaultStep);
    InputDriver::MoveTouch(1, {at.x + 100, at.y});
    engine.Step(Engine::DefaultStep);
    InputDriver::ReleaseTouch(1, {at.x + 100, at.y});
    engine.Step(Engine::DefaultStep);
    const Vector3 euler = generalB->transform().localEulerAngles();
    // A drag of 100 to the right turns the model by -50 degrees, half a degree per pixel in the
    // opposite sense; as an Euler angle that reads 360 - 50 = 310.
    EXPECT_NEAR(euler.y, 310, 1e-3f);
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_EQ(clicks.clicks, 0);

    // The new turn comes before the current rotation: a tilted model turns about the parent's vertical.
    generalB->transform().SetLocalRotation(Quaternion::Euler(30, 0, 0));
    // Called directly, without the event system: -20 at half a degree per unit, with the sign
    // reversed, is a turn of +10 degrees.
    spin.OnDrag({-20, 0});
    // The left factor is applied last, in the parent's axes. With the factors swapped, the model
    // would turn about its own axis, which is tilted by 30 degrees.
    const Quaternion want = Quaternion::AngleAxis(10, Vector3::up()) * Quaternion::Euler(30, 0, 0);
    // Compares the angle between the rotations and not their components, because a quaternion and
    // its negative describe the same rotation.
    EXPECT_NEAR(Quaternion::Angle(generalB->transform().localRotation(), want), 0, 1e-2f);
}

TEST_F(PickingTest, TouchFeedbackPlaysAboveTheCurrentWindowForTheFirstTouchOnly)
{
    testing::FxPlayerStandIn::Install(engine);
    // A fixed offset makes the expected depths plain sums of 40 and the class constants.
    UIDelegate::CalcDepthOffset = [](const Handle<GameObject>&) { return 40; };
    bool cached = false;
    cache->CacheAssets(false, "first", {}, [&cached] { cached = true; }, {"couplebackfx", "GoToSingleEffect"});
    // Caching reports through a callback, so the engine is run until it arrives; the frame bound
    // turns a load that never ends into a failure instead of a hang.
    ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound));
    GameObject* instance = cache->CreateObject("couplebackfx");
    ASSERT_NE(instance, nullptr);
    auto* feedback = dynamic_cast<CoupleBackFxManager*>(instance->AddComponent("CoupleBackFxManager"));
    ASSERT_NE(feedback, nullptr);
    // Without a controller the offset would count as 0 and the window's depth would be 85 instead
    // of 125.
    engine.CreateObject("root").AddComponent<UIController>();
    StepFrames(3); // Start shows both panels; the effects cache their templates
    EXPECT_TRUE(feedback->window->gameObject().activeSelf());

    InputDriver::PressTouch(0, {700, 400});
    engine.Step(Engine::DefaultStep);
    // 40 + 85 = 125, and 40 + 86 = 126 for the second panel, which therefore lies directly above
    // the first.
    EXPECT_EQ(feedback->window->depth, 125);
    EXPECT_EQ(feedback->window1->depth, 126);
    // The manager converts the pixel through this same camera, so the positions can be compared
    // for exact equality.
    const Vector3 at = before->ScreenToWorldPoint({700, 400});
    EXPECT_TRUE(feedback->coupleBackFx->transform().position() == at);
    // Waits for the effect instead of checking at once, since it may take some frames after Play
    // until it reports playing.
    ASSERT_TRUE(engine.RunUntil([&] { return feedback->coupleBackFx1->IsPlaying(); }, testing::DefaultFrameBound));

    // A second finger while the first is held changes nothing.
    feedback->window->depth = 0;
    InputDriver::PressTouch(1, {100, 100});
    engine.Step(Engine::DefaultStep);
    // The 0 written above is a marker: had Update acted on the second finger, the depth would be
    // 125 again. The first touch is still held and is past its Began phase, so Update returns
    // early.
    EXPECT_EQ(feedback->window->depth, 0);
    EXPECT_TRUE(feedback->coupleBackFx->transform().position() == at);
}

TEST_F(PickingTest, ThePointerMarksAWidgetOfTheCurrentWindowUntilAClick)
{
    testing::FxPlayerStandIn::Install(engine);
    UIDelegate::CalcDepthOffset = [](const Handle<GameObject>&) { return 40; };
    bool cached = false;
    cache->CacheAssets(false, "first", {}, [&cached] { cached = true; }, {"GoToSingleEffect"});
    ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound));
    GameObject* instance = cache->CreateObject("GoToSingleEffect");
    ASSERT_NE(instance, nullptr);
    auto* pointer = dynamic_cast<GoToSingleEffect*>(instance->AddComponent("GoToSingleEffect"));
    ASSERT_NE(pointer, nullptr);
    // Runs the registered binder by hand; it fills WindowHooks::HideGoToEffect, which the end of
    // this test calls.
    ASSERT_TRUE(TypeBinders::Bind("GoToSingleEffect", *pointer));

    auto& controller = engine.CreateObject("root").AddComponent<UIController>();
    GameObject& window = engine.CreateObject("ui_win_main");
    window.SetLayer(beforeLayer);
    // Makes this window the current one; Show compares its argument with the name of the object
    // that carries this UIManager.
    controller.uiManager = Handle<UIManager>(window.AddComponent<UIManager>());
    GameObject& button = engine.CreateObject("btn");
    button.SetLayer(beforeLayer);
    button.transform().SetParent(&window.transform(), false);
    GameObject& inner = engine.CreateObject("go");
    inner.SetLayer(beforeLayer);
    inner.transform().SetParent(&button.transform(), false);
    // A world position away from the origin, so that an effect left at its starting place would
    // not pass the position check below.
    inner.transform().SetPosition({30, -40, 0});
    StepFrames(2);

    struct Case
    {
        const char* window;
        const char* path;
    };
    // One case for each refusal in Show: another window's name, a path that does not exist, an
    // empty window name and an empty path.
    for (const Case c :
         {Case{"ui_win_other", "btn/go"}, Case{"ui_win_main", "btn/none"}, Case{"", "btn/go"}, Case{"ui_win_main", ""}})
    {
        SCOPED_TRACE(std::string(c.window) + " " + c.path);
        pointer->Show(c.window, c.path);
        // Place waits a single frame, so after three steps a routine started by mistake would
        // already have called Play.
        StepFrames(3);
        EXPECT_FALSE(pointer->_fx->IsPlaying());
    }
    pointer->Show("ui_win_main", "btn/go");
    ASSERT_TRUE(engine.RunUntil([&] { return pointer->_fx->IsPlaying(); }, testing::DefaultFrameBound));
    // 40 + 84 = 124, one below the lower panel of the touch feedback at the same offset.
    EXPECT_EQ(pointer->_panel->depth, 124);
    EXPECT_EQ(pointer->_panel->gameObject().layer(), beforeLayer);
    EXPECT_TRUE(pointer->_fx->transform().position() == Vector3(30, -40, 0));
    // An assertion and not an expectation, because calling the hook on the next line requires it
    // to be set.
    ASSERT_TRUE(WindowHooks::HideGoToEffect);
    WindowHooks::HideGoToEffect(); // what every click does
    ASSERT_TRUE(engine.RunUntil([&] { return !pointer->_fx->IsPlaying(); }, testing::DefaultFrameBound));
}
} // namespace zev

namespace zev
{
// A frame whose pick step was answered idle must leave the picks and the held press as they were.
TEST_F(PickingTest, ThePickStepIsAnsweredIdleOnlyInFramesItWouldChangeNothing)
{
    bool idle = false;
    // Registered one rank past the input devices, so the question is put to the picker with this
    // frame's input already in place.
    engine.AddFrameHook(Phase::Input, HookRank::InputDevices + 1, [&] { idle = picker->UpdateIdle(); });
    const Vector2 nothing{640, 700};
    const std::vector<std::pair<Vector2, Vector2>> clicks = {
        {PixelOf(*generalA), PixelOf(*generalB)}, // picks B
        {nothing, PixelOf(*generalB)},            // a release after a press on nothing
        {PixelOf(*generalA), nothing},            // a release on nothing clears the press
        {nothing, nothing},
    };
    // Counts the frames that changed something, so the test cannot pass merely because nothing
    // ever happened.
    int32_t changed = 0;
    // Steps once and compares the number of picks and the held press before and after. Only a
    // changed frame forces the answer to be "not idle"; an unchanged one may have been answered
    // either way.
    const auto frame = [&]
    {
        const std::pair<size_t, bool> before{picks.size(), picker->isMouseDown};
        engine.Step(Engine::DefaultStep);
        if (std::pair<size_t, bool>{picks.size(), picker->isMouseDown} == before)
            return;
        ++changed;
        EXPECT_FALSE(idle);
    };
    for (const auto& [down, up] : clicks)
    {
        InputDriver::MouseDown(0, down);
        frame();
        // A second frame without new input, in which a held press must simply stay held.
        frame();
        InputDriver::MouseUp(0, up);
        frame();
        frame();
        // The release was handled one frame earlier and nothing is held, so this quiet frame must
        // be answered idle. Without this check, a picker that never reports idle would pass.
        EXPECT_TRUE(idle);
    }
    // Of the four clicks only the first has both a press on a model and a release on one, so there
    // is a single pick.
    EXPECT_EQ(picks, (std::vector<std::string>{"B"}));
    EXPECT_EQ(changed, 4); // two presses on A held, released twice
}
} // namespace zev
