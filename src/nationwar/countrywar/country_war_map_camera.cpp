// The war map's view side: its own camera over the map plane, panned by one finger and zoomed by two, eased
// to a target on real time, and the selected war team's marker standing or marching.

#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/root.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/scale_manager.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zev::countrywar
{
namespace
{
using CountryWarWindow = CountryWarZevUIManager;
// Length of an eased camera move, in real seconds.
constexpr float CameraMoveSeconds = 0.2f;

// A vector shorter than 1e-5 becomes (0, 0) instead of being divided by a length near zero. Update
// relies on this for a finger that rests while the other one moves.
Vector2 Normalized(Vector2 v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-5f ? Vector2(v.x / length, v.y / length) : Vector2(0, 0);
}

float Length(Vector2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float SquaredDistance(Vector2 a, Vector2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Uses the loading view when there is one and the hooks otherwise. The camera move calls it once
// with true when it starts and once with false when it ends.
void BlockInput(bool on)
{
    if (ZevLoading* loading = ZevLoading::instance())
        on ? loading->ShowCollider() : loading->HideCollider();
    else if (on)
        LoadingHooks::showLoadCollider();
    else
        LoadingHooks::hideLoadCollider();
}

} // namespace

// Sets up the map's view on the first enable: scales the zoom values, reads the pan bounds,
// creates an orthographic camera that draws just the map's layer, and hides the main scene.
void CountryWarWindow::ZevDoEnable()
{
    // The camera's existence marks the setup as done. Without this return a second enable would
    // multiply the zoom speed and limits by the scale again and add another camera.
    if (m_CfwCam.Get())
        return;
    LocalUtils::Utils::SetLayer(m_MapRoot, LayerManager::UI3DFxLayer());
    const ScaleManager* scaler = ScaleManager::instance();
    const float s = scaler ? scaler->Scale() : 1.0f;
    m_ZoomSpeed *= s;
    m_MinFiledValue *= s;
    m_MaxFiledValue *= s;
    if (const ui::BoxCollider* bounds = m_BgBounds.Get())
    {
        const ui::Rect r = bounds->worldRect();
        m_BoundsMin = Vector3{r.xMin, r.yMin, 0};
        m_BoundsMax = Vector3{r.xMax, r.yMax, 0};
    }
    GameObject& camObject = gameObject().world().CreateObject("CountryWarMapCam");
    Camera& camera = camObject.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 0;
    camera.cullingMask = LayerManager::GetLayerMask(LayerManager::UI3DFxLayer());
    camera.orthographic = true;
    // The map opens fully zoomed out. LateUpdate later eases the camera's size towards
    // m_FiledValue, so both start from the same number.
    m_FiledValue = m_MaxFiledValue;
    camera.orthographicSize = m_FiledValue;
    camera.nearClipPlane = -200;
    camera.farClipPlane = 200;
    camObject.transform().SetPosition(Vector3{0, 0, 0});
    camObject.transform().SetLocalRotation(Quaternion::identity());
    // Taps on the map go through this camera, so its event mask is the same layer that it draws.
    ui::UiCamera& receiver = camObject.AddComponent<ui::UiCamera>();
    receiver.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::UI3DFxLayer()));
    m_CfwCam = Handle<GameObject>(camObject);
    m_PlayerCamera = Handle<Camera>(camera);
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(false);
    // Has to come after m_PlayerCamera is set, since it returns early without a camera and the pan
    // limits would stay unset.
    ConstrainToBounds();
}

// Turns the map bounds into limits for the camera's centre by taking half the view off each side.
// With size 300 on a 1600x800 screen the half width is 600, so bounds of -1000 to 1000 in x leave
// the centre -400 to 400. It must run again after each change of the camera's size.
void CountryWarWindow::ConstrainToBounds()
{
    const Camera* camera = m_PlayerCamera.Get();
    if (!camera)
        return;
    const float size = camera->orthographicSize;
    // At least 1, so a screen height of 0 does not lead to a division by zero.
    const float height = static_cast<float>(std::max(1, Screen::height()));
    m_CameraHalfWidth = size * static_cast<float>(Screen::width()) / height;
    m_RightLimit = m_BoundsMax.x - m_CameraHalfWidth;
    m_LeftLimit = m_BoundsMin.x + m_CameraHalfWidth;
    m_Uplimit = m_BoundsMax.y - size;
    m_Downlimit = m_BoundsMin.y + size;
}

int32_t CountryWarWindow::TouchCount()
{
    return TouchInput::touchCount();
}

bool CountryWarWindow::IsPhoneTouch()
{
    return TouchInput::touchCount() > 0;
}

// Compares squared finger distances: 2 means the fingers spread, 1 that they closed, 0 that the
// change is within 50. As the values are squared, the margin shrinks in pixels as the fingers
// part: 100 to 101 pixels apart gives 10000 to 10201 and counts, while 20 to 21 gives 400 to 441
// and does not.
int32_t CountryWarWindow::IsEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2)
{
    const float o = SquaredDistance(oP1, oP2);
    const float n = SquaredDistance(nP1, nP2);
    if (o < n - 50)
        return 2;
    if (o > n + 50)
        return 1;
    return 0;
}

// Collects touch input into m_TouchMove for panning and m_FiledValue for zooming; LateUpdate then
// applies both to the camera.
void CountryWarWindow::Update()
{
    RefreshTime();
    // Must stay above the return below: a running move switches m_IsEnabelMapMove off, so a step
    // placed after that return would never be reached and the move would never end.
    if (cameraMoveActive)
        StepCameraMove();
    if (!m_IsEnabelMapMove || !IsPhoneTouch())
    {
        // Cleared when no finger is down and also while map moves are off, so a finger held
        // through a camera move has to press again before it can drag.
        m_CanDragMap = false;
        return;
    }
    const int32_t count = TouchCount();
    const zev::Touch first = TouchInput::GetTouch(0);
    if (Input::GetMouseButtonDown(0) || first.phase == TouchPhase::Began)
    {
        Vector2 pixel = first.position;
        if (Input::GetMouseButtonDown(0))
        {
            const Vector3 at = Input::mousePosition();
            pixel = {at.x, at.y};
        }
        ui::UiSystem* system = ui::UiSystem::Current();
        const ui::UiCamera* camera = m_UILayerCamera.Get();
        // Only a press that starts off the UI widgets begins a drag. The test is made at the press
        // alone, so a drag in progress goes on when the finger passes over a widget.
        const bool onWidget = system && camera && system->events().Raycast(pixel, *camera, m_UILayerMask) != nullptr;
        if (!onWidget)
            m_CanDragMap = true;
    }
    if (m_CanDragMap && count == 1)
        m_TouchMove = Vector2(first.deltaPosition.x * 0.5f, first.deltaPosition.y * 0.5f);
    if (count < 2)
        return;
    const zev::Touch second = TouchInput::GetTouch(1);
    // A newly placed finger sets the starting distance; otherwise the first comparison would use
    // positions left from an earlier pinch.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began)
    {
        m_OldPosition1 = first.position;
        m_OldPosition2 = second.position;
    }
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved)
        return;
    const Vector2 p1 = first.position;
    const Vector2 p2 = second.position;
    const Vector2 n1 = Normalized(first.deltaPosition);
    const Vector2 n2 = Normalized(second.deltaPosition);
    // Rounding can push the dot product slightly past 1, for which acos returns NaN, hence the
    // clamp.
    const float dot = std::clamp(n1.x * n2.x + n1.y * n2.y, -1.0f, 1.0f);
    // Fingers moving within 50 degrees of each other count as a shared swipe, not a pinch. If one
    // finger rests, its direction is (0, 0), the dot product is 0 and the angle 90 degrees, so the
    // gesture still passes.
    if (std::acos(dot) * 57.29578f < 50)
        return;
    m_Distance = Length(first.deltaPosition);
    const int32_t enlarge = IsEnlarge(m_OldPosition1, m_OldPosition2, p1, p2);
    // Spreading the fingers shrinks the orthographic size, which brings the map closer; closing
    // them enlarges it. Just the target changes here.
    if (enlarge == 2)
        m_FiledValue = std::clamp(m_FiledValue - m_Distance * m_ZoomSpeed, m_MinFiledValue, m_MaxFiledValue);
    else if (enlarge == 1)
        m_FiledValue = std::clamp(m_FiledValue + m_Distance * m_ZoomSpeed, m_MinFiledValue, m_MaxFiledValue);
    // Moves the baseline forward even when IsEnlarge gave 0, so the next comparison starts from
    // this frame's positions.
    m_OldPosition1 = p1;
    m_OldPosition2 = p2;
}

// Applies what Update gathered: first the zoom, then the pan within the limits that follow from
// the new size.
void CountryWarWindow::LateUpdate()
{
    GameObject* camObject = m_CfwCam.Get();
    if (!m_IsEnabelMapMove || !camObject || !IsPhoneTouch())
        return;
    Camera* camera = m_PlayerCamera.Get();
    if (TouchCount() >= 2 && camera)
    {
        camera->orthographicSize =
            LocalUtils::Animations::MyTween::Linear(camera->orthographicSize, m_FiledValue, 0.6f);
        // The visible area has changed, so the limits must be renewed before the pan below is
        // checked against them.
        ConstrainToBounds();
    }
    m_XOffset = -m_TouchMove.x * m_MoveSpeed;
    m_YOffset = -m_TouchMove.y * m_MoveSpeed;
    const Vector3 c = camObject->transform().position();
    // This also takes effect with no drag at all: after zooming out near an edge, the offset
    // becomes the distance back to the limit and the camera is drawn inside again.
    if (c.x + m_XOffset <= m_LeftLimit)
        m_XOffset = m_LeftLimit - c.x;
    else if (c.x + m_XOffset >= m_RightLimit)
        m_XOffset = m_RightLimit - c.x;
    if (c.y + m_YOffset <= m_Downlimit)
        m_YOffset = m_Downlimit - c.y;
    else if (c.y + m_YOffset >= m_Uplimit)
        m_YOffset = m_Uplimit - c.y;
    camObject->transform().SetPosition(Vector3{c.x + m_XOffset, c.y + m_YOffset, c.z});
    // Pan speed for the next frame, growing with the visible area: 2 at the smallest size, 3 at
    // the largest. With limits of 100 and 300, a size of 200 gives 2 + 100 / 200 = 2.5.
    m_MoveSpeed = 2 - (m_MinFiledValue - m_FiledValue) / (m_MaxFiledValue - m_MinFiledValue);
    // Update writes this only during a one-finger drag, so without the reset the last pan would
    // repeat on frames that bring no new one.
    m_TouchMove = Vector2(0, 0);
}

// Starts an eased move to m_MapTargetPosition, which the caller sets beforehand. When the war
// status check fails, nothing moves and onFinished is not called. Without a camera, or when it
// already stands at the target, onFinished runs at once and this call blocks no input.
void CountryWarWindow::MoveMapCamera(Action onFinished)
{
    if (!CountryWarHelper::CheckCountryWarStatus())
        return;
    GameObject* camObject = m_CfwCam.Get();
    const Vector3 from = camObject ? camObject->transform().position() : Vector3{};
    // When the view is larger than the map, the left limit lies right of the right one. std::clamp
    // needs its low bound not above its high one, so std::min lowers it and the target becomes the
    // right limit; the vertical axis works the same way.
    const Vector3 to{std::clamp(m_MapTargetPosition.x, std::min(m_LeftLimit, m_RightLimit), m_RightLimit),
                     std::clamp(m_MapTargetPosition.y, std::min(m_Downlimit, m_Uplimit), m_Uplimit), 0};
    if (!camObject || (from.x == to.x && from.y == to.y && from.z == to.z))
    {
        if (onFinished)
            onFinished();
        return;
    }
    if (cameraMoveActive)
    {
        // A newer target replaces the running move; the blocking collider is already shown.
        cameraMoveDone = nullptr;
    }
    else
        BlockInput(true);
    // Keeps touches from panning or zooming against the eased move; StepCameraMove switches it
    // back on.
    m_IsEnabelMapMove = false;
    cameraMoveActive = true;
    cameraMoveStart = Time::realTimeAsDouble();
    cameraMoveFrom = from;
    cameraMoveTo = to;
    cameraMoveDone = std::move(onFinished);
}

void CountryWarWindow::StepCameraMove()
{
    GameObject* camObject = m_CfwCam.Get();
    const double elapsed = Time::realTimeAsDouble() - cameraMoveStart;
    // A camera that is gone ends the move immediately, so the input block is lifted in that case
    // too.
    if (camObject && elapsed < CameraMoveSeconds)
    {
        const float t = std::clamp(static_cast<float>(elapsed) / CameraMoveSeconds, 0.0f, 1.0f);
        camObject->transform().SetPosition(
            LocalUtils::Animations::MyTween::EaseOutQuad(cameraMoveFrom, cameraMoveTo, t));
        return;
    }
    // Sets the exact target, as the last eased step usually falls short of it.
    if (camObject)
        camObject->transform().SetPosition(cameraMoveTo);
    cameraMoveActive = false;
    m_IsEnabelMapMove = true;
    BlockInput(false);
    // The state is reset and the callback taken out before it is called, so a callback that starts
    // another move does not have its new state overwritten here.
    Action done = std::move(cameraMoveDone);
    cameraMoveDone = nullptr;
    if (done)
        done();
}

void CountryWarWindow::OnTeamChange(int32_t index, const Handle<GameObject>& /*target*/)
{
    const List<Ref<CountryWarFormation>>& teams = CountryWarHelper::CountryWarFormationList();
    if (!teams || index < 0 || static_cast<std::size_t>(index) >= teams.Count())
        return;
    // BindFormationInfo must run before MoveMapCamera because it computes the target position the
    // camera goes to. The revive check waits for the end of the move, and WhileAlive drops it if
    // the window is gone by then.
    m_CurTeamFormation = teams[static_cast<std::size_t>(index)];
    BindFormationInfo();
    MoveMapCamera(WhileAlive(*this, [this]() { CheckFormationRevive(m_CurTeamFormation); }));
}

void CountryWarWindow::CheckFormationRevive(const Ref<CountryWarFormation>& team)
{
    if (!team || team->status != 2)
        return;
    if (ZevAlertView* alert = ZevAlertView::instance())
        alert->ZevShowWarning(kit::Loc("tip"), kit::Loc("countryWar_reviveTips"), kit::Loc("sure"), nullptr, false);
    else
        AlertHooks::showWarning(kit::Loc("tip"), kit::Loc("countryWar_reviveTips"), kit::Loc("sure"), nullptr, false);
}

// Shows the selected team on the map: moves the location mark to its city, refreshes the team
// panel, places or animates the marker and leaves the camera target in m_MapTargetPosition. It
// does not move the camera itself.
void CountryWarWindow::BindFormationInfo()
{
    // A local reference, so the whole method works on one record even if m_CurTeamFormation
    // changes during a call below.
    const Ref<CountryWarFormation> t = m_CurTeamFormation;
    if (!t)
        return;
    // A value of 0 or less means no city has been marked yet. The old mark is removed only when
    // the city differs, so rebinding the same team does not switch it off and on.
    if (m_LastLocationCityId > 0 && m_LastLocationCityId != t->currentCity)
        if (const auto found = m_CityItems.find(m_LastLocationCityId); found != m_CityItems.end())
            if (CountryWarCityItem* item = found->second.Get())
                item->ShowFormationLocation(false);
    m_LastLocationCityId = t->currentCity;
    if (const auto found = m_CityItems.find(t->currentCity); found != m_CityItems.end())
        if (CountryWarCityItem* item = found->second.Get())
            item->ShowFormationLocation(true);
    if (CountryWarSelectTeamInfo* panel = m_CurSelectTeamInfo.Get())
        panel->BindValue(t);
    GameObject* marker = m_SkeletonObj.Get();
    if (t->status != 4)
    {
        // No march time left: the team stands in its city, so the marker is hidden and the camera
        // target is the city.
        if (t->nextCityTime <= 0)
        {
            m_MapTargetPosition = CountryWarCityTableHelper::CityPosition(t->currentCity);
            if (marker)
                marker->SetActive(false);
            return;
        }
        if (marker)
            marker->SetActive(true);
        const CountryWarTeamMoveInfo m =
            CalculatePosition(t->currentCity, t->nextCity, t->nextCityTime, t->BHalfMoveTime);
        // The camera goes to where the team is on the road now, not to either city.
        m_MapTargetPosition = m.m_CurrentPos;
        SetTweenInfo(m_SkeletonTween.Get(), m, nullptr);
        if (t->BHalfMoveTime)
        {
            const Ref<CountryWarPersonEvent> event = CountryWarHelper::CountryWarPersonEvent();
            LogInfo(Format("开始前往事件发生点，在{0}与{1}城池之间",
                           {FormatArg(CountryWarCityTableHelper::CityName(event ? event->city1 : 0).str()),
                            FormatArg(CountryWarCityTableHelper::CityName(event ? event->city2 : 0).str())}));
        }
        else
            LogInfo(Format("开始从{0}前往{1}", {FormatArg(CountryWarCityTableHelper::CityName(t->currentCity).str()),
                                                FormatArg(CountryWarCityTableHelper::CityName(t->nextCity).str())}));
        return;
    }
    // A remaining time of 0 with the half flag yields the midpoint of the road: between cities at
    // (0, 0) and (100, 40) the team stands at (50, 20).
    const CountryWarTeamMoveInfo m = CalculatePosition(t->currentCity, t->nextCity, 0, true);
    m_MapTargetPosition = m.m_CurrentPos;
    if (marker)
    {
        marker->SetActive(true);
        marker->transform().SetLocalPosition(m.m_CurrentPos);
        marker->transform().SetLocalRotation(m.m_Reverse ? Quaternion::identity() : Quaternion::Euler(0, 180, 0));
    }
    // A tween left over from an earlier march would carry the marker away from the midpoint.
    if (ui::TweenPosition* tween = m_SkeletonTween.Get())
        tween->SetEnabled(false);
    LogInfo("发生遭遇战");
}

// Derives the team's place on the road from the time it still needs. With 15000 of 60000 ms left,
// progress is 0.75, so on the way from (0, 0) to (100, 40) it stands at (75, 30) with 15 s to go.
// Besides returning the result, it overwrites the window's origin, destination and current
// position.
CountryWarTeamMoveInfo CountryWarWindow::CalculatePosition(int32_t originCity, int32_t destinationCity, int64_t time,
                                                           bool bHalf)
{
    m_OriginPosition = CountryWarCityTableHelper::CityPosition(originCity);
    m_DestinationPosition = CountryWarCityTableHelper::CityPosition(destinationCity);
    int64_t total = CountryWarHelper::NeighborCityMoveTime();
    // For a half march the midpoint becomes the destination and the half time the total, so
    // progress runs from 0 to 1 over the first half of the road. Both must change together or the
    // position would not match the time.
    if (bHalf)
    {
        const Vector3 mid = CalculateMidPosition(m_OriginPosition, m_DestinationPosition);
        m_DestinationPosition.x = mid.x;
        m_DestinationPosition.y = mid.y;
        total = CountryWarHelper::HalfNeighborCityMoveTime();
    }
    if (time > total)
        LogError(Format("剩余移动时间{0}大于总移动时间{1},请服务器检查！！！", {FormatArg(time), FormatArg(total)}));
    // A march time of 0 from the server stands the team at its target rather than dividing by it.
    const float progress = total == 0 ? 1.0f : 1.0f - static_cast<float>(time) / static_cast<float>(total);
    m_CurPosition.x = m_OriginPosition.x + (m_DestinationPosition.x - m_OriginPosition.x) * progress;
    m_CurPosition.y = m_OriginPosition.y + (m_DestinationPosition.y - m_OriginPosition.y) * progress;
    CountryWarTeamMoveInfo info;
    info.m_CurrentPos = Vector3{m_CurPosition.x, m_CurPosition.y, 0};
    info.m_TargetPos = m_DestinationPosition;
    info.m_DurationTime = static_cast<float>(time) / 1000.0f;
    info.m_Reverse = m_DestinationPosition.x < m_OriginPosition.x;
    return info;
}

Vector3 CountryWarWindow::CalculateMidPosition(Vector3 originPos, Vector3 destinationPos)
{
    return Vector3{originPos.x + (destinationPos.x - originPos.x) * 0.5f,
                   originPos.y + (destinationPos.y - originPos.y) * 0.5f, 0};
}

void CountryWarWindow::SetTweenInfo(ui::TweenPosition* twPosition, const CountryWarTeamMoveInfo& moveInfo,
                                    Action onFinished)
{
    if (!twPosition)
        return;
    GameObject& marker = twPosition->gameObject();
    const Vector3 at = marker.transform().localPosition();
    // The marker is already at the target with no time left, so there is no march to show and it
    // is hidden.
    if (moveInfo.m_TargetPos.x == at.x && moveInfo.m_TargetPos.y == at.y && moveInfo.m_TargetPos.z == at.z &&
        moveInfo.m_DurationTime <= 0)
    {
        marker.SetActive(false);
        return;
    }
    marker.SetActive(true);
    // The marker faces left unturned; for a target to the right, or straight above or below, it is
    // turned by 180 degrees about the vertical axis.
    marker.transform().SetLocalRotation(moveInfo.m_Reverse ? Quaternion::identity() : Quaternion::Euler(0, 180, 0));
    twPosition->from = moveInfo.m_CurrentPos;
    twPosition->to = moveInfo.m_TargetPos;
    twPosition->duration = std::max(moveInfo.m_DurationTime, 0.0f);
    // The end points and duration must be set before this, since the tween restarts from them;
    // otherwise the marker would jump to the previous march's start.
    twPosition->ResetToBeginning();
    twPosition->Play(true);
    if (onFinished)
        onFinished();
}
} // namespace zev::countrywar
