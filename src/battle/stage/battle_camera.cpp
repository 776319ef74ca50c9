/*
 * Turns a battle's mode and level into a running camera. Init chooses the mode and the starting
 * placement, Open starts the one main routine for that mode, and that routine moves focusPos and
 * pos, which LateUpdate turns into the transform each frame. ClearStates also empties the theme
 * that Init stores, so it has to run before Init and not between Init and Open.
 */
#include "battle/stage/battle_camera.h"

#include "battle/stage/battle_camera_level.h"
#include "battle/stage/battle_camera_poses.h"
#include "battle/stage/battle_camera_sequences.h"
#include "battle/stage/battle_camera_tables.h"
#include "battle/stage/level_surroundings.h"
#include "core/anim/time_source.h"
#include "core/settings.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/ray.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "protocol/messages/battle_units.h"

#include <utility>

namespace zev
{
namespace
{
using LocalUtils::Utils;
} // namespace

void BattleCamera::AfterAwake()
{
    if (!camera())
        gameObject().AddComponent<Camera>();
    vec3Filter = LocalUtils::AdditionalMath::Vec3MeanFilter(5);
    // ClearStates puts this physics step back, so it has to be read before anything slows the
    // clock.
    defFixedDeltaTime = CurrentTimeSource().fixedDeltaTime();
    // Degrees per second, 100 / 1 = 100 with the defaults. defRotateSec is a divisor and must not
    // be 0.
    angleSpeed = maxAngle / defRotateSec;
    zoomDeltaDs.clear();
}

// Keeps the camera in a handle and looks it up again when the handle gives null. The result can
// still be null, so callers have to check it.
Camera* BattleCamera::engineCamera()
{
    if (Camera* c = engineCam.Get())
        return c;
    engineCam = camera();
    return engineCam.Get();
}

void BattleCamera::LateUpdate()
{
    // Init places the camera only in PVP mode, so in PVE pos means nothing until a sequence has
    // set a pose; until then the transform is left alone.
    if (camMode == CamMode::PVE && !nowCam)
        return;
    Transform& t = transform();
    // focusToPos points from the focus to the camera, so its negative is the viewing direction.
    // The turn has to come before the dolly, which moves along the new forward.
    if (rotating)
        t.SetRotation(Quaternion::LookRotation(-focusToPos, Vector3::up()));
    // Dolly and shake go into a local copy. Added to pos itself, they would pile up from frame to
    // frame.
    Vector3 at = pos + t.forward() * zoomDist;
    if (!shake.IsDone())
        at += shakeOffSet;
    t.SetPosition(at);
}

void BattleCamera::Init(LevelMode mode, std::string theme)
{
    camTheme = std::move(theme);
    if (Camera* c = camera())
    {
        c->fieldOfView = 38;
        c->nearClipPlane = 0.1f;
        c->farClipPlane = 800;
        c->clearFlags = CameraClearFlags::Skybox;
    }
    camMode = GetCamMode(mode);
    if (camMode == CamMode::PVP)
    {
        Transform& t = transform();
        t.SetRotation(Quaternion::Euler(35, 315, 0));
        pos = {10, 10, -9.5f};
        if (mode == LevelMode::PVE_SHOWSKILL)
        {
            bool ranged = false;
            if (const BattleCameraLevel* level = BattleCameraLevel::Current())
            {
                const List<Ref<WarriorData>> warriors = level->GetWarriorData(CampType::Red);
                // A first red warrior with a positive rangeSpeed1 moves the preview camera 4 units
                // further back, z -14.5 instead of -10.5. No level or an empty list keeps the
                // nearer place.
                ranged = warriors.Count() > 0 && warriors[0] && warriors[0]->rangeSpeed1 > 0;
            }
            pos = ranged ? Vector3{9.5f, 10, -14.5f} : Vector3{9.5f, 10, -10.5f};
        }
        t.SetPosition(pos);
        const Vector3 forward = t.forward();
        // Finds the ground point in the middle of the view. From a height of 10 at a pitch of 35
        // degrees, d is 10 / sin 35°, about 17.4, and focusPos lies that far ahead of pos.
        float d = 0;
        (void)Plane(Vector3::up(), Vector3::zero()).Raycast(Ray(pos, forward), d);
        focusToPos = forward * -d;
        focusPos = pos - focusToPos;
    }
    rotateInfo = CamRotationInfo::GetInfo(mode);
    zoomInfo = CamZoomInfo::GetInfo(mode);
}

void BattleCamera::ClearStates()
{
    // Routines are stopped first so that none can write to the fields reset below. Their handles
    // are then emptied by hand, because a stopped routine does not reach its own finish.
    StopAllRoutines();
    zoomDist = 0;
    nowCam = nullptr;
    nowCamSeqDict = nullptr;
    nowMainRoutine = {};
    zoom = {};
    lookAt = {};
    shake = {};
    shakeOffSet = Vector3::zero();
    lastFocusPos = Infinity;
    slowing = false;
    rotating = false;
    TimeSource& clock = CurrentTimeSource();
    // Slow motion may have been stopped halfway, so the time scale and the physics step are
    // restored here.
    clock.SetTimeScale(1);
    clock.SetFixedDeltaTime(defFixedDeltaTime);
    zoomDeltaDs.clear();
    closeupTarget = nullptr;
    camTheme.clear();
}

void BattleCamera::Open(bool openWait)
{
    Camera* c = camera();
    // A camera that is already on means the battle is being shown; returning keeps a second main
    // routine from starting beside the first.
    if (c && c->enabled())
        return;
    if (c)
        c->SetEnabled(true);
    SetEnabled(true);
    StartCamera(openWait);
}

void BattleCamera::Close()
{
    // This also drops the theme, so the next battle needs Init again before Open.
    ClearStates();
    if (Camera* c = camera())
        c->SetEnabled(false);
    SetEnabled(false);
}

BattleCamera::CamMode BattleCamera::GetCamMode(LevelMode mode)
{
    // The PVP-like test reads the level's own mode, the boss test the given one.
    const BattleCameraLevel* level = BattleCameraLevel::Current();
    if (level ? level->IsPVPLikeBattleLevel() : IsPVPLikeMode(mode))
        return CamMode::PVP;
    // Reached only when the PVP test fails, so a boss mode in a PVP-like level gets the PVP
    // camera.
    if (mode == LevelMode::PVE_WORLDBOSS || mode == LevelMode::PVE_LIMIT_WORLDBOSS)
        return CamMode::Boss;
    return CamMode::PVE;
}

void BattleCamera::StartCamera(bool openWait)
{
    switch (camMode)
    {
    case CamMode::PVP:
        nowMainRoutine = StartRoutine("DoPVPCam", DoPVPCam());
        break;
    case CamMode::Boss:
        nowMainRoutine = StartRoutine("DoStartWorldBoss", DoStartWorldBoss());
        break;
    case CamMode::PVE:
    {
        const BattleCameraLevel* level = BattleCameraLevel::Current();
        // Without a level the id counts as 0, which leads to the plain PVE routine.
        switch (level ? level->SpecId() : 0)
        {
        case 5:
            nowMainRoutine = StartRoutine("DoPVESpecCam5", DoPVESpecCam5(openWait));
            break;
        case 4:
            nowMainRoutine = StartRoutine("DoPVESpecCam4", DoPVESpecCam4());
            break;
        case 1:
            nowMainRoutine = StartRoutine("DoPVESpecCam1", DoPVESpecCam1(openWait));
            break;
        default:
            nowMainRoutine = StartRoutine("DoPVECam", DoPVECam(openWait));
            break;
        }
        break;
    }
    }
}

bool BattleCamera::CamSeqWait() const
{
    return nowCamSeqDict && nowCamSeqDict->WaitFlag;
}

void BattleCamera::SetCamSeqWait(bool value)
{
    if (nowCamSeqDict)
        nowCamSeqDict->WaitFlag = value;
}

float BattleCamera::CamHalfLenZ()
{
    const Camera* c = engineCamera();
    // With the largest float as half length, the range around focusPos covers the whole road, so
    // nothing counts as out of view before a pose exists.
    if (!nowCam || !c)
        return FLT_MAX;
    return Cam::GetCamHalfLenZ(*c);
}

void BattleCamera::UpdatePose()
{
    if (nowCam)
        nowCam->UpdateCamera(*this);
}

void BattleCamera::UseSequences(const std::string& table)
{
    camTheme = table;
    // An empty name still creates a dictionary, one without a table, so nowCamSeqDict is never
    // null after this call.
    nowCamSeqDict = table.empty() ? MakeRef<CamSeqDict>() : MakeRef<CamSeqDict>(table);
}

Routine BattleCamera::Play(std::string situation)
{
    co_await CamSeqDict::PlaySeqs(nowCamSeqDict, this, std::move(situation));
}

std::string BattleCamera::PVESequenceTable(LevelMode mode)
{
    switch (mode)
    {
    case LevelMode::PVE:
        if (LevelSurroundings::ShowsAuditWindow())
            return Settings::GetString("auditPVECam", "camseq_pve_atk");
        return "camseq_pve_atk";
    case LevelMode::PVE_ALLWAYSATTACK:
    case LevelMode::PVE_GUOGUAN:
        return "camseq_pve_always";
    case LevelMode::PVE_DEF:
        return "camseq_pve_def";
    case LevelMode::PVE_SIEGE:
        return "camseq_pve_atk";
    default:
        return {};
    }
}

Routine BattleCamera::DoPVPCam()
{
    vec3Filter.Prewarm(focusPos, -1);
    const BattleCameraLevel* atStart = BattleCameraLevel::Current();
    const bool preview = atStart && atStart->GameMode() == LevelMode::PVE_SHOWSKILL;
    co_await WaitSeconds(preview ? 2.0f : 3.0f);
    for (;;)
    {
        // The level is fetched anew each frame, since it may have gone while the routine was
        // waiting; only the preview choice is kept from the start.
        const BattleCameraLevel* level = BattleCameraLevel::Current();
        Vector2 avg;
        // While a look-at runs it owns the camera. When the level reports no average position, the
        // focus stays where it was.
        if (lookAt.IsDone() && level &&
            (preview ? level->GetAvgPosOf(CampType::Red, true, false, avg) : level->GetAvgPosOfLiveAll(avg)))
        {
            focusPos = vec3Filter.Filter(Utils::ToVec3(avg));
            pos = focusPos + focusToPos;
        }
        CheckTouch();
        co_await NextFrame();
    }
}

Routine BattleCamera::DoStartWorldBoss()
{
    if (camTheme.empty())
        camTheme = "camseq_world_boss";
    // The argument is camTheme itself; assigning a string to itself leaves it unchanged, so the
    // name is still valid when the table is made.
    UseSequences(camTheme);
    co_await Play("begin");
    // Has to follow the opening sequence, because it takes the direction in which that left the
    // camera. The focus is set WorldBossFocusLength ahead, so pos does not jump when the loop
    // recomputes it.
    focusToPos = transform().forward() * -WorldBossFocusLength;
    focusPos = pos - focusToPos;
    for (;;)
    {
        if (lookAt.IsDone())
            pos = focusPos + focusToPos;
        CheckTouch();
        co_await NextFrame();
    }
}

Random& BattleCamera::ShakeRandom()
{
    // The reference is to the level's own generator, so each shake draw advances the battle's
    // random stream.
    if (BattleCameraLevel* level = BattleCameraLevel::Current())
        return level->battleRandom();
    return fallbackRandom;
}

ZEV_REGISTER_TYPE(BattleCamera)
    .Property("WorldBossFocusLength", &BattleCamera::WorldBossFocusLength)
    .Property("maxInch", &BattleCamera::maxInch)
    .Property("maxAngle", &BattleCamera::maxAngle)
    .Property("defRotateSec", &BattleCamera::defRotateSec);
} // namespace zev
