// The conquest map's own camera: one finger pans, two pinch, the wheel zooms, and a state selection flies the
// camera onto the state. Methods of ConquerZevUIManager.
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/my_tween.h"
#include "core/layer_manager.h"
#include "core/parse.h"
#include "engine/game_object.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/ui/root.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "ui/scale_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zev
{
using ConquerWindow = ConquerZevUIManager;

namespace
{
constexpr float DesignWidthRates = 1;
// Compared with squared finger distances, so it is in squared units: fingers 10 apart must reach
// about 12.3 (100 to 150), while fingers 100 apart need only about 100.25.
constexpr float PinchDeadZone = 50;
constexpr float ParallelAngle = 50;
constexpr float RadToDeg = 57.29578f;
constexpr float WheelFactor = 4;
// Share of the remaining gap to FiledValue that a frame with two touches closes: from 510 towards
// 450 the first such frame gives 474.
constexpr float PinchEase = 0.6f;

void SetLayerDeep(GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.transform().children())
        SetLayerDeep(child->gameObject(), layer);
}

// A cell that does not parse as a number counts as 0.
float StateColumn(int32_t stateID, const char* column)
{
    const Text cell =
        ResTableFullNameWrapper::GetItem(Text(ConquerWindow::StateTbl), Text(std::to_string(stateID)), Text(column));
    return ParseFloatOr(cell, 0.0f);
}

// A zero vector stays zero instead of being divided by its length. In the pinch test a finger with
// no movement thus gives a dot product of 0, an angle of 90 degrees, which is not taken as
// parallel.
Vector2 Normalized(Vector2 v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? Vector2{v.x / length, v.y / length} : Vector2{0, 0};
}

float SquaredDistance(Vector2 a, Vector2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

int32_t ConquerWindow::TouchCount()
{
    return TouchInput::touchCount();
}

// Builds the camera at the widest zoom and gives the drawing mask and the UI event mask the same
// layer, so input is matched to what this camera shows. The panel must be on that layer too, which
// ZevSetMapLayer sees to.
void ConquerWindow::ZevCreateMapCamera()
{
    GameObject& object = gameObject().world().CreateObject("MapCam");
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 0;
    camera.cullingMask = LayerManager::GetLayerMask(LayerManager::UI3DFxLayer());
    FiledValue = maxFiledValue;
    camera.orthographicSize = FiledValue;
    // The camera stays at z 0, so the negative near plane lets it draw objects on both sides of
    // that depth.
    camera.nearClipPlane = -200;
    camera.farClipPlane = 200;
    camera.orthographic = true;
    object.transform().SetLocalPosition(Vector3{0, 0, 0});
    ui::UiCamera& events = object.AddComponent<ui::UiCamera>();
    events.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::UI3DFxLayer()));
    cfwCam = Handle<GameObject>(object);
    PlayerCamera = Handle<Camera>(camera);
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(false);
}

// Every limit is worked out from its Base constant, never from its present value, so the method
// can run again without the scale multiplying up.
void ConquerWindow::ZevSetMapLayer()
{
    if (GameObject* panel = mapPanel.Get())
        SetLayerDeep(*panel, LayerManager::UI3DFxLayer());
    const ScaleManager* scales = ScaleManager::instance();
    xscal = scales ? scales->XRate() : DesignWidthRates;
    yscal = scales ? scales->YRate() : DesignWidthRates;
    const float s = scales ? scales->Scale() : 1.0f;
    // Only the horizontal limits are capped: a wide screen that would give 1300 still ends at 720.
    RightLimit = std::min(BaseRightLimit * xscal, MaxRightLimit);
    LeftLimit = std::max(BaseLeftLimit * xscal, MinLeftLimit);
    Uplimit = BaseUplimit * yscal;
    Downlimit = BaseDownlimit * yscal;
    zoomSpeed = BaseZoomSpeed * s;
    minFiledValue = BaseMinFiledValue * s;
    maxFiledValue = BaseMaxFiledValue * s;
    FiledValue = maxFiledValue;
}

void ConquerWindow::ZevRecycle3DObj()
{
    conquest_widgets::RecycleMapCamera(cfwCam, PlayerCamera);
}

// Input is read here and applied in LateUpdate, so touchMove and FiledValue are fresh when the
// camera uses them in the same frame.
void ConquerWindow::Update()
{
    ZevHandleInput();
}

void ConquerWindow::LateUpdate()
{
    ZevMoveCamera();
}

// Returns 2 when the fingers spread, 1 when they close in and 0 inside the dead zone. From 10
// apart to 20 apart, 100 < 400 - 50 gives 2.
int32_t ConquerWindow::isEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2)
{
    const float before = SquaredDistance(oP1, oP2);
    const float after = SquaredDistance(nP1, nP2);
    if (before < after - PinchDeadZone)
        return 2;
    if (before > after + PinchDeadZone)
        return 1;
    return 0;
}

// Only sets targets: touchMove for the pan and FiledValue for the zoom. ZevMoveCamera carries them
// out. The wheel counts only while exactly one finger is down.
void ConquerWindow::ZevHandleInput()
{
    const int32_t touches = TouchCount();
    if (!isEnabelMapMove || touches <= 0)
        return;
    if (touches == 1)
    {
        const Touch finger = TouchInput::GetTouch(0);
        // The half is made up by MoveSpeed, which runs from 1 to 2: at the widest view the camera
        // moves as far as the finger, at the closest half as far.
        touchMove = Vector2{finger.deltaPosition.x / 2, finger.deltaPosition.y / 2};
        const float wheel = Input::mouseScrollDelta().y;
        FiledValue = std::clamp(FiledValue - wheel * WheelFactor * zoomSpeed, minFiledValue, maxFiledValue);
        return;
    }
    // Without this the last one-finger movement would go on panning the map during a pinch.
    touchMove = Vector2{0, 0};
    const Touch first = TouchInput::GetTouch(0);
    const Touch second = TouchInput::GetTouch(1);
    // A newly placed finger restarts the comparison, so isEnlarge never measures against positions
    // of an earlier pinch.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began)
    {
        oldPosition1 = first.position;
        oldPosition2 = second.position;
    }
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved)
        return;
    const Vector2 d1 = Normalized(first.deltaPosition);
    const Vector2 d2 = Normalized(second.deltaPosition);
    // Rounding can push the product of two unit vectors just past 1, where acos returns NaN.
    const float dot = std::clamp(d1.x * d2.x + d1.y * d2.y, -1.0f, 1.0f);
    if (std::acos(dot) * RadToDeg < ParallelAngle)
        return; // both fingers move the same way: neither a pinch nor a pan
    // The gap between the fingers decides only the direction; the amount comes from the first
    // finger alone. If it moves 10 with a zoomSpeed of 3, FiledValue changes by 30.
    distance = std::sqrt(first.deltaPosition.x * first.deltaPosition.x + first.deltaPosition.y * first.deltaPosition.y);
    const int32_t direction = isEnlarge(oldPosition1, oldPosition2, first.position, second.position);
    if (direction == 2)
        FiledValue = std::clamp(FiledValue - distance * zoomSpeed, minFiledValue, maxFiledValue);
    else if (direction == 1)
        FiledValue = std::clamp(FiledValue + distance * zoomSpeed, minFiledValue, maxFiledValue);
    oldPosition1 = first.position;
    oldPosition2 = second.position;
}

void ConquerWindow::ZevMoveCamera()
{
    GameObject* camera = cfwCam.Get();
    const int32_t touches = TouchCount();
    if (!isEnabelMapMove || !camera || !target || touches <= 0)
        return;
    if (touches >= 2)
        if (Camera* view = PlayerCamera.Get())
            view->orthographicSize =
                LocalUtils::Animations::MyTween::Linear(view->orthographicSize, FiledValue, PinchEase);
    // Negated because the camera must go left for the map to follow a finger to the right.
    xOffset = -touchMove.x * MoveSpeed;
    yOffset = -touchMove.y * MoveSpeed;
    const Vector3 at = camera->transform().localPosition();
    // The offset is cut so that the camera lands exactly on the limit. It also brings back a
    // camera that already lies outside, such as one a flight left above Uplimit, even if the
    // finger rests.
    if (at.x + xOffset >= RightLimit)
        xOffset = RightLimit - at.x;
    else if (at.x + xOffset <= LeftLimit)
        xOffset = LeftLimit - at.x;
    if (at.y + yOffset >= Uplimit)
        yOffset = Uplimit - at.y;
    else if (at.y + yOffset <= Downlimit)
        yOffset = Downlimit - at.y;
    camera->transform().SetLocalPosition(Vector3{at.x + xOffset, at.y + yOffset, at.z});
    // 2 at the widest view and 1 at the closest: with a range of 300 to 510, a FiledValue of 405
    // gives 1.5. It takes effect in the next frame, as this frame's pan is done; an empty range
    // would divide by zero.
    const float range = maxFiledValue - minFiledValue;
    MoveSpeed = range != 0 ? 2 - (maxFiledValue - FiledValue) / range : 2;
}

void ConquerWindow::StartStatePos(int32_t stateID)
{
    // Leaving before the routine starts also leaves touches as they were, since SetStatePos is
    // what switches them off.
    if (!gameObject().activeInHierarchy())
        return;
    // By name: a new fly-to replaces one still under way, so only one moves the camera.
    StartRoutine("SetStatePos", SetStatePos(Handle<ConquerWindow>(*this), stateID));
}

// Flies from the camera's present place and size to those in the state's row, then puts it exactly
// on them. The window can go away during any wait, so the handle is resolved anew after each one.
Routine ConquerWindow::SetStatePos(Handle<ConquerWindow> self, int32_t stateID)
{
    if (!self)
        co_return;
    const float start = Time::realTime();
    Vector3 from;
    float fromSize = 0;
    if (GameObject* camera = self->cfwCam.Get())
        from = camera->transform().localPosition();
    if (Camera* view = self->PlayerCamera.Get())
        fromSize = view->orthographicSize;
    const ScaleManager* scales = ScaleManager::instance();
    const float s = scales ? scales->Scale() : 1.0f;
    // Only x is held to the limits; y may end beyond them.
    const Vector3 to{std::clamp(StateColumn(stateID, "pos_x") * self->xscal, self->LeftLimit, self->RightLimit),
                     StateColumn(stateID, "pos_y") * self->yscal, 0};
    const float toSize = StateColumn(stateID, "size") * s;
    // Both the input and the camera step check this flag, so no pan or pinch works against the
    // flight.
    SetEnabelMapMove(false);
    while (true)
    {
        // A window disabled on the way ends the loop early, and the camera then jumps to its goal
        // below.
        ConquerWindow* w = self.Get();
        if (!w || !w->isActiveAndEnabled())
            break;
        const float elapsed = Time::realTime() - start;
        if (elapsed >= FlyTime)
            break;
        const float t = std::clamp(elapsed / FlyTime, 0.0f, 1.0f);
        if (GameObject* camera = w->cfwCam.Get())
            camera->transform().SetLocalPosition(LocalUtils::Animations::MyTween::EaseOutQuad(from, to, t));
        if (fromSize != toSize)
            if (Camera* view = w->PlayerCamera.Get())
                view->orthographicSize = LocalUtils::Animations::MyTween::Linear(fromSize, toSize, t);
        co_await NextFrame();
    }
    if (ConquerWindow* w = self.Get())
    {
        if (GameObject* camera = w->cfwCam.Get())
            camera->transform().SetLocalPosition(to);
        if (Camera* view = w->PlayerCamera.Get())
            view->orthographicSize = toSize;
        // Keeps the zoom target in step; otherwise the next two-finger touch would ease the view
        // back to its size before the flight.
        w->FiledValue = toSize;
    }
    // Touches stay off for a second FlyTime after arrival. A flight replaced by a later one does
    // not get here, so the later one switches them on.
    co_await WaitSeconds(FlyTime);
    if (IsConquestWindowCurrent())
        SetEnabelMapMove(true);
}
} // namespace zev
