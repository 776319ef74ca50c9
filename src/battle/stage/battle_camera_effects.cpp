// Effects layered over the mode routine: dolly zoom, look-at, close-ups, tracking, shake, slow
// time, touch gestures, transit and the victory shot.
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_level.h"
#include "battle/stage/battle_camera_tables.h"
#include "core/anim/time_source.h"
#include "core/util/utils.h"
#include "engine/base/mathf.h"
#include "engine/game_object.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <utility>

namespace zev
{
namespace
{
using LocalUtils::Utils;
using LocalUtils::AdditionalMath::Vec3MeanFilter;
using LocalUtils::Animations::MyTween;

// This frame's unscaled step: zooms and moves keep their pace under slow time. Summed step by step rather than
// read off the clock as differences, which lose precision as the clock grows, so that they last the same however
// late the battle runs.
float RealStep()
{
    return CurrentTimeSource().unscaledDeltaTime();
}

float GameStep()
{
    return CurrentTimeSource().deltaTime();
}

// FLT_MAX in all three components marks lastFocusPos as holding no saved focus. Exact equality
// works because the marker is assigned whole and not computed.
bool IsInfinity(const Vector3& v)
{
    return v.x == FLT_MAX && v.y == FLT_MAX && v.z == FLT_MAX;
}

// The spherical blend of two directions, their lengths blended linearly.
Vector3 SlerpVector(Vector3 a, Vector3 b, float t)
{
    t = Mathf::Clamp01(t);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A vector of almost no length has no direction, and dividing by its length below would blow
    // up, so such a pair is blended linearly.
    if (la < 1e-6f || lb < 1e-6f)
        return Vector3::Lerp(a, b, t);
    // Direction and length are blended apart: from (2,0,0) to (0,0,4) at t 0.5 the result points
    // 45° between them and is 3 long.
    const Quaternion turn = Quaternion::Slerp(Quaternion::identity(), Quaternion::FromToRotation(a, b), t);
    return (turn * (a / la)) * Mathf::LerpUnclamped(la, lb, t);
}
} // namespace

// The body runs up to its first wait inside StartRoutine, so callers must empty the slot before
// they come here.
void BattleCamera::StartInSlot(RoutineHandle& slot, Routine body)
{
    RoutineHandle started = StartRoutine(std::move(body));
    // A routine that ended in its first step emptied the slot itself, and its finish may have
    // filled it again.
    if (!started.IsDone())
        slot = started;
}

void BattleCamera::Zoom(float targetDis, float zoomSpeed, TweenType tweenType, bool preempt,
                        std::function<void()> onFinish)
{
    if (!zoom.IsDone())
    {
        // The dropped call's onFinish is dropped with it.
        if (!preempt)
            return;
        // A stopped routine never reaches its own clean-up or its onFinish, so the slot is emptied
        // here by hand.
        StopRoutine(zoom);
        zoom = {};
    }
    StartInSlot(zoom, DoZoom(targetDis, zoomSpeed, tweenType, false, std::move(onFinish)));
}

void BattleCamera::ZoomDefault(float zoomSpeed, TweenType tweenType, bool preempt, std::function<void()> onFinish)
{
    if (!zoom.IsDone())
    {
        if (!preempt)
            return;
        StopRoutine(zoom);
        zoom = {};
    }
    // The 0 is the dolly distance to return to; the true flag keeps DoZoom from taking it for a
    // zoom to 0, which it skips.
    StartInSlot(zoom, DoZoom(0, zoomSpeed, tweenType, true, std::move(onFinish)));
}

Routine BattleCamera::DoZoom(float targetDis, float zoomSpeed, TweenType tweenType, bool toDefault,
                             std::function<void()> onFinish)
{
    // Zoom to 0 moves nothing (going back is ZoomDefault's job); ZoomDefault from no dolly neither.
    const bool nothingToDo = toDefault ? std::fabs(zoomDist) < 0.001f : targetDis == 0;
    if (!nothingToDo)
    {
        // Starting from the current dolly lets a preempting zoom carry on from where the stopped
        // one was, without a jump.
        const float start = zoomDist;
        // Speed is distance per second: from 0 to 3 at speed 3 takes 1 s. A speed of 0 gives an
        // infinite or undefined duration, which the progress test below catches.
        const float duration = std::fabs(targetDis - start) / zoomSpeed;
        float elapsed = 0;
        for (bool first = true;; first = false)
        {
            if (!first)
                elapsed += RealStep();
            // A speed of 0 or below (an endless or undefined duration) jumps like a short one.
            const float t = elapsed / duration;
            // The negated comparisons are also true for NaN, so an undefined duration ends the
            // zoom. The clamp cuts a tween that overshoots to 1, which ends the zoom at that
            // moment rather than at its full duration.
            const float p = !(zoomSpeed > 0) || !(duration >= 0.001f) || t >= 1
                                ? 1.0f
                                : Mathf::Clamp01(MyTween::Tween(tweenType, 0, 1, t));
            zoomDist = start + (targetDis - start) * p;
            if (p >= 1)
                break;
            co_await NextFrame();
        }
    }
    // The slot is emptied before onFinish, so that the callback can start another zoom without
    // preempting.
    zoom = {};
    if (onFinish)
        onFinish();
}

// Shares the lookAt slot with LookDefault and TrackZ, so at most one of them moves the view at a
// time. A busy slot drops the call and its onFinish unless preempt is set.
void BattleCamera::LookAt(Vector3 newLookPos, float sec, TweenType tweenType, bool preempt,
                          std::function<void()> onFinish)
{
    if (!lookAt.IsDone())
    {
        if (!preempt)
            return;
        StopRoutine(lookAt);
        lookAt = {};
    }
    StartInSlot(lookAt, DoLookAt(newLookPos, sec, tweenType, false, std::move(onFinish)));
}

void BattleCamera::LookDefault(float sec, TweenType tweenType, bool preempt, std::function<void()> onFinish)
{
    // With no saved focus there is nowhere to go back to: nothing starts, and onFinish is not
    // called.
    if (IsInfinity(lastFocusPos))
        return;
    if (!lookAt.IsDone())
    {
        if (!preempt)
            return;
        StopRoutine(lookAt);
        lookAt = {};
    }
    StartInSlot(lookAt, DoLookAt(lastFocusPos, sec, tweenType, true, std::move(onFinish)));
}

Routine BattleCamera::DoLookAt(Vector3 target, float sec, TweenType tweenType, bool toSaved,
                               std::function<void()> onFinish)
{
    // The look-back reads the saved focus afresh each frame.
    const auto goal = [this, target, toSaved] { return toSaved ? lastFocusPos : target; };
    // A goal nearer than 0.1 is not worth a move: the focus stays put, but the slot is still
    // emptied and onFinish still runs.
    if (std::fabs(sec) >= 0.001f && Vector3::Distance(focusPos, goal()) >= 0.1f)
    {
        // The filter starts from the current focus so that samples from before the move don't pull
        // on it. The move uses 2, and 6 is set again once it ends.
        vec3Filter.Prewarm(focusPos, 2);
        const Vector3 start = focusPos;
        float elapsed = 0;
        while (elapsed < sec)
        {
            const float p = MyTween::Tween(tweenType, 0, 1, elapsed / sec);
            focusPos = vec3Filter.Filter(Vector3::Lerp(start, goal(), p));
            // The camera position is moved along with the focus, which keeps the offset between
            // them unchanged during the look.
            pos = focusPos + focusToPos;
            co_await NextFrame();
            elapsed += RealStep();
        }
        vec3Filter.Prewarm(focusPos, 6);
    }
    lookAt = {};
    if (onFinish)
        onFinish();
}

void BattleCamera::StartCloseup(const Handle<Behaviour>& target, float sec)
{
    const Behaviour* unit = target.Get();
    if (!unit)
        return;
    // Recorded before the mode test, so Boss mode also remembers the unit although its view is
    // left alone.
    closeupTarget = target;
    if (camMode == CamMode::Boss)
        return;
    const BattleCameraLevel* level = BattleCameraLevel::Current();
    const Vector3 at = unit->transform().position();
    StartCloseup(level ? level->UnitPos(*unit) : Vector2{at.x, at.z}, sec);
}

void BattleCamera::StartCloseup(Vector2 groundPos, float sec)
{
    // A saved focus is kept, so nested close-ups return to the view before the first one.
    if (IsInfinity(lastFocusPos))
        lastFocusPos = focusPos;
    LookAt(Utils::ToVec3(groundPos), sec, TweenType::EaseOutCubic, true, {});
    // This speed covers the dolly from 0 in sec seconds, in step with the look-at. In a nested
    // close-up the dolly may already be there, and the zoom then ends at once.
    Zoom(CLOSEUP_DIST, CLOSEUP_DIST / sec, TweenType::Linear, true, {});
}

void BattleCamera::StopCloseup(const Handle<Behaviour>& target, float sec)
{
    // Only the latest target can end the close-up. After close-ups on A and then B, stopping A
    // does nothing.
    if (!target || target != closeupTarget || camMode == CamMode::Boss)
        return;
    LookDefault(sec, TweenType::EaseOutCubic, true,
                [this]
                {
                    // Cleared only when the look-back has ended, because DoLookAt reads
                    // lastFocusPos in each frame of it. If a new close-up preempts the look-back,
                    // this never runs and the first view stays saved.
                    closeupTarget = nullptr;
                    lastFocusPos = Infinity;
                });
    ZoomDefault(CLOSEUP_DIST / sec, TweenType::Linear, true, {});
}

void BattleCamera::TrackZ(const Handle<GameObject>& gb, float sec)
{
    // Tracking has no preempt choice: it replaces whatever look-at or tracking holds the slot, and
    // the replaced routine's onFinish is lost.
    if (!lookAt.IsDone())
        StopRoutine(lookAt);
    lookAt = {};
    StartInSlot(lookAt, DoTrackZ(gb, sec));
}

// The handle is taken by value because the routine outlives the caller's argument. It is tested
// again after each wait, since the object may be destroyed meanwhile.
Routine BattleCamera::DoTrackZ(Handle<GameObject> gb, float sec)
{
    float elapsed = 0;
    Vector3 last = gb ? gb->transform().position() : Vector3::zero();
    while (gb && elapsed < sec)
    {
        const Vector3 now = gb->transform().position();
        // Only the change in z is added, so the camera's x and y and its distance to the object
        // are kept. An object going from z 3 to 7 takes pos.z from -10 to -6.
        pos.z += now.z - last.z;
        last = now;
        co_await NextFrame();
        // Tracking counts game time, so slow time stretches it together with the object it
        // follows.
        elapsed += GameStep();
    }
    // Poses stay away for the whole time, even when the object went early.
    if (elapsed < sec)
        co_await WaitSeconds(sec - elapsed);
    lookAt = {};
}

void BattleCamera::Shake(float strength, float duringSec)
{
    // A running shake wins over a new one, however strong; there is no preempting here.
    if (!shake.IsDone())
        return;
    StartInSlot(shake, DoShake(strength, duringSec));
}

Routine BattleCamera::DoShake(float strength, float duringSec)
{
    float elapsed = 0;
    while (elapsed <= duringSec)
    {
        const float step = GameStep();
        // Fades from 1 to 0 over the duration. The loop also runs once for a duration of 0, where
        // the division would be 0/0.
        const float fade = duringSec > 0 ? 1.0f - elapsed / duringSec : 0.0f;
        // A fresh random direction each frame, with a length of fade * strength * step: strength
        // 30 at a step of 1/30 s starts at 1 unit and is down to 0.5 halfway.
        shakeOffSet = ShakeRandom().OnUnitSphere() * fade * strength * step;
        co_await NextFrame();
        elapsed += GameStep();
    }
    shake = {};
    shakeOffSet = Vector3::zero();
}

void BattleCamera::SlowTime(float factor, float duringSec, std::function<void(float)> onUpdate)
{
    // A flag guards slow time instead of a slot, so StopSpecialEffect leaves it running. The
    // ignored call's onUpdate is never called.
    if (slowing)
        return;
    StartRoutine(DoSlowTime(factor, duringSec, std::move(onUpdate)));
}

Routine BattleCamera::DoSlowTime(float factor, float duringSec, std::function<void(float)> onUpdate)
{
    slowing = true;
    TimeSource& clock = CurrentTimeSource();
    clock.SetTimeScale(factor);
    // The fixed step shrinks by the same factor as the time scale, so there are as many fixed
    // steps per real second as before.
    clock.SetFixedDeltaTime(defFixedDeltaTime * factor);
    float elapsed = 0;
    // Measured in real time; in game time a factor of 0.2 would make the effect last five times as
    // long.
    while (elapsed < duringSec)
    {
        if (onUpdate)
            onUpdate(elapsed / duringSec);
        co_await NextFrame();
        elapsed += RealStep();
    }
    // Progress inside the loop stays below 1, so the final 1 is reported here. A duration of 0
    // reports only this.
    if (onUpdate)
        onUpdate(1);
    clock.SetTimeScale(1);
    clock.SetFixedDeltaTime(defFixedDeltaTime);
    slowing = false;
}

void BattleCamera::StopSpecialEffect()
{
    if (!zoom.IsDone())
        StopRoutine(zoom);
    if (!shake.IsDone())
        StopRoutine(shake);
    zoom = {};
    shake = {};
    // The stopped routines can't restore these themselves. Their onFinish callbacks don't run
    // either.
    zoomDist = 0;
    shakeOffSet = Vector3::zero();
}

void BattleCamera::CheckTouch()
{
    // No gesture is sampled while a zoom or a turn is running, so the two never overlap from here.
    if (!zoom.IsDone() || rotating)
        return;
    const int32_t count = TouchInput::touchCount();
    if (count == 2 && zoomInfo)
    {
        const Vector2 between = TouchInput::GetTouch(0).position - TouchInput::GetTouch(1).position;
        // Squared distances are enough, as the two samples are only compared with each other: 200
        // px then 300 px apart gives 40000 < 90000, which is spreading.
        zoomDeltaDs.push_back(between.sqrMagnitude());
        if (zoomDeltaDs.size() >= 2)
        {
            // Fingers spreading dolly in; closing (or still) ones go back.
            if (zoomDeltaDs[0] < zoomDeltaDs[1])
                Zoom(zoomInfo->maxZoomDist, zoomInfo->speed, zoomInfo->tweenType, false, {});
            else
                ZoomDefault(zoomInfo->speed, zoomInfo->tweenType, false, {});
            zoomDeltaDs.clear();
        }
    }
    else if (count == 1 && rotateInfo)
    {
        const Touch touch = TouchInput::GetTouch(0);
        // The time test guards the division that turns the movement into pixels per second.
        if (touch.phase == TouchPhase::Moved && touch.deltaTime > 0)
            StartRoutine(DoRotate(*rotateInfo, touch.deltaPosition / touch.deltaTime));
    }
}

Routine BattleCamera::DoRotate(CamRotation info, Vector2 velocity)
{
    const float strength = velocity.magnitude();
    // Leaves before the division by strength below, and before the rotating flag is raised.
    if (strength == 0)
        co_return;
    const ui::UiSystem* screen = ui::UiSystem::Current();
    const float reported = screen ? screen->screenDpi() : 0.0f;
    const float dpi = reported > 0 ? reported : 100.0f;
    rotating = true;
    // Swipe speed in inches per second as a share of maxInch; at or above maxInch the turn is the
    // full maxAngle.
    const float rate = Mathf::Clamp01(strength / (dpi * maxInch));
    const Vector2 dir = velocity / strength;
    Vector3 axis;
    float angle = rate * maxAngle;
    // The stronger direction decides alone between yaw and pitch; an even diagonal goes to pitch.
    if (std::fabs(dir.x) > std::fabs(dir.y))
    {
        axis = Vector3::up();
        if (dir.x > 0)
            angle = -angle;
        // A range of 0 to 360 adds up to 360 and means no limit; 100 to 145 adds up to 245 and is
        // enforced.
        if (info.minX + info.maxX < 360)
        {
            const Vector3 flat{focusToPos.x, 0, focusToPos.z};
            const float a = Vector3::Angle(flat, Vector3::right());
            // Angle gives only 0 to 180, so the side of z widens it to a full circle: an offset
            // along +x is at 0, along -z at 90 and along +z at 270.
            const float yaw = flat.z > 0 ? 360 - a : a;
            // The turn is cut to the room left on its side: at yaw 135 with maxX 145, a turn of
            // 100 becomes 10.
            angle = angle > 0 ? Mathf::Min(angle, info.maxX - yaw) : Mathf::Max(angle, info.minX - yaw);
        }
    }
    else
    {
        // A positive turn about this level axis lowers the camera. The angle from up, a, is 0
        // overhead and 90 level with the focus, and is 45 for an offset of (0,10,-10).
        axis = Vector3::Cross(Vector3::up(), focusToPos).normalized();
        if (dir.y > 0)
            angle = -angle;
        const float a = Vector3::Angle(Vector3::up(), focusToPos);
        angle = angle > 0 ? Mathf::Min(angle, info.maxY - a) : Mathf::Max(angle, info.minY - a);
    }
    if (std::fabs(angle) >= 1)
    {
        const Vector3 start = focusToPos;
        const Quaternion full = Quaternion::AngleAxis(angle, axis);
        std::function<void(float)> turn = [this, start, full, type = info.tweenType](float t)
        {
            // Each frame turns the starting offset afresh, so rounding errors don't add up over
            // the turn.
            const Quaternion q = Quaternion::Slerp(Quaternion::identity(), full, MyTween::Tween(type, 0, 1, t));
            focusToPos = q * start;
        };
        co_await Utils::TimeLerp01(std::fabs(angle) / angleSpeed, false, turn, false);
    }
    rotating = false;
}

Routine BattleCamera::DoTransitTo(float sec, Vector3 newFocusPos, Vector3 newFocusToPos, float fov,
                                  std::function<void()> onFinish)
{
    Vec3MeanFilter offsetFilter(2);
    offsetFilter.Prewarm(focusToPos);
    vec3Filter.Prewarm(focusPos, 2);
    const Vector3 oldFocus = focusPos;
    const Vector3 oldOffset = focusToPos;
    Camera* c = camera();
    // Without a camera the blend runs from fov to fov and changes nothing.
    const float oldFov = c ? c->fieldOfView : fov;
    Vec3MeanFilter* offsets = &offsetFilter; // lives in this frame, past the child's end
    std::function<void(float)> move =
        [this, offsets, oldFocus, oldOffset, oldFov, newFocusPos, newFocusToPos, fov](float t)
    {
        const float p = MyTween::Tween(TweenType::EaseOutQuad, 0, 1, t);
        focusPos = vec3Filter.Filter(Vector3::Lerp(oldFocus, newFocusPos, p));
        // The offset is blended as a direction and a length, so the camera swings round the focus
        // instead of cutting straight past it.
        focusToPos = offsets->Filter(SlerpVector(oldOffset, newFocusToPos, p));
        if (Camera* cam = camera())
            cam->fieldOfView = Mathf::Lerp(oldFov, fov, p);
        transform().SetRotation(Quaternion::LookRotation(-focusToPos, Vector3::up()));
    };
    co_await Utils::TimeLerp01(sec, true, move, true);
    vec3Filter.Prewarm(focusPos, 6);
    if (onFinish)
        onFinish();
}

void BattleCamera::PlaySpecialWin(const Handle<GameObject>& player)
{
    // Looked up before anything is stopped: a theme without a shot leaves running effects as they
    // are.
    const std::optional<CamSpecWin> shot = CamSpecWinDict::Get(camTheme);
    if (!shot)
        return;
    // Every other routine stops first (this one would stop itself if it cleared from inside).
    ClearStates();
    StartRoutine("DoSpecialWin", DoSpecialWin(*shot, player));
}

Routine BattleCamera::DoSpecialWin(CamSpecWin shot, Handle<GameObject> player)
{
    // A player that no longer exists is skipped, and the camera is still placed from the shot's
    // own data.
    if (GameObject* p = player.Get())
    {
        p->transform().SetPosition(shot.playerPos);
        p->transform().SetRotation(shot.playerRot);
    }
    Transform& t = transform();
    t.SetPosition(shot.camPos);
    t.SetRotation(shot.camRot);
    if (Camera* c = camera())
        c->fieldOfView = shot.camFov;
    if (shot.rotAngle > 0)
    {
        // The arm from player to camera. Turning it about world up keeps the height and distance:
        // (0,2,-5) turned by 90° becomes (-5,2,0).
        const Vector3 dir = shot.camPos - shot.playerPos;
        std::function<void(float)> orbit = [this, shot, dir](float k)
        {
            const float a = Mathf::LerpAngle(0, shot.rotAngle, k);
            const Quaternion yaw = Quaternion::AngleAxis(a, Vector3::up());
            transform().SetPosition(shot.playerPos + yaw * dir);
            transform().SetRotation(shot.camRot * yaw);
        };
        co_await Utils::TimeLerp01(shot.rotSec, false, orbit, false);
    }
}
} // namespace zev
