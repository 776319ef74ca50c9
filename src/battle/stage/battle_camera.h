#pragma once

#include "battle/stage/level_mode.h"
#include "core/anim/my_tween.h"
#include "core/math/mean_filter.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/quaternion.h"
#include "engine/base/random.h"
#include "engine/base/vector.h"
#include "engine/routine.h"

#include <cfloat>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
class BattleCameraLevel;
class Camera;
class GameObject;

/// Films every 3D battle: a singleton on the scene object "BattleCam", beside the engine camera it
/// drives, enabled only while a battle is shown. A battle runs ClearStates → Init → Open → effects →
/// Close. Poses ("cam_def"), sequences and the mode routines move `focusPos` and `pos`; the final
/// placement in LateUpdate adds the dolly and the shake. Every routine runs on this object, so
/// ClearStates and Close stop them all. Zoom, look-at, slow time and transit keep unscaled real time;
/// blends, rotation, shake, tracking and the orbit keep game time. Main thread only.
class BattleCamera final : public SingletonBehaviour<BattleCamera>
{
public:
    using TweenType = LocalUtils::Animations::MyTween::TweenType;

    enum class CamMode : int32_t
    {
        PVP = 0,
        Boss = 1,
        PVE = 2,
    };
    enum class PVECamState : int32_t
    {
        Normal = 0,
        Alarm = 1,
        Boss = 2,
    };
    enum class SpecCamState : int32_t
    {
        Begin = 0,
        MeetBoss = 1,
    };
    enum class SpecXzState : int32_t
    {
        Begin = 0,
        ZhaoYunZhiBai,
        ZhaoYunRun,
        SeeWeiYan,
        WeiYanHuanRao,
        MeetWeiYan,
        ZhaoYunChuXian,
        ZhaoYunKillXiaoBing,
        Normalbattle,
        KillXiaoBing,
        SiMayiChuChang,
        WeiYanDaoQian,
        SiMaYiDialog,
        ZhuGeLiangChuChang,
        SiMaYiShengQi,
        ChongFeng,
        End,
    };

    // Poses (battle_camera_poses.h) and sequences (battle_camera_sequences.h).
    class Cam;
    class CamStatic;
    class CamPlayerMaxMin;
    class CamPlayerZ;
    class CamDict;
    class CamSeq;
    class CamSeqDict;

    /// Swipe rotation limits of a battle mode, degrees.
    struct CamRotation
    {
        float minX = 0;
        float minY = 0;
        float maxX = 0;
        float maxY = 0;
        TweenType tweenType = TweenType::EaseInQuad;
    };
    /// Pinch zoom of a battle mode: dolly distance of a spread, units per second.
    struct CamZoom
    {
        float minZoomDist = 0; ///< kept, not used
        float maxZoomDist = 0;
        float speed = 0;
        TweenType tweenType = TweenType::EaseInQuad;
    };
    /// One victory shot.
    struct CamSpecWin
    {
        Vector3 playerPos;
        Quaternion playerRot;
        Vector3 camPos;
        Quaternion camRot;
        float camFov = 30;
        float rotAngle = 0; ///< degrees of the orbit; 0 or less: a still shot
        float rotSec = 0;
    };
    // The mode tables (battle_camera_tables.h).
    class CamRotationInfo;
    class CamZoomInfo;
    class CamSpecWinDict;

    static constexpr float CLOSEUP_DIST = 4.0f;
    /// "No value": all three components the largest float.
    static constexpr Vector3 Infinity{FLT_MAX, FLT_MAX, FLT_MAX};

    Ref<Cam> nowCam;                 ///< empty before a sequence has set one
    Ref<CamSeqDict> nowCamSeqDict;   ///< the running battle's sequences
    float defFixedDeltaTime = 0.02f; ///< the physics step at wake
    RoutineHandle nowMainRoutine;
    RoutineHandle zoom;
    RoutineHandle lookAt; ///< while busy, poses do not move the camera
    RoutineHandle shake;
    Handle<Behaviour> closeupTarget; ///< the unit of the running close-up
    Vector3 lastFocusPos = Infinity; ///< saved by a close-up
    bool slowing = false;
    bool rotating = false;
    LocalUtils::AdditionalMath::Vec3MeanFilter vec3Filter{5};
    Vector3 focusToPos; ///< from the focus point to the camera
    Vector3 focusPos;   ///< the ground point looked at
    Vector3 shakeOffSet;
    Vector3 pos; ///< before dolly and shake
    float zoomDist = 0;
    float maxInch = 4; ///< inches per second of swipe that give the full rotation
    float maxAngle = 100;
    float defRotateSec = 1;
    float angleSpeed = 100; ///< degrees per second
    std::vector<float> zoomDeltaDs;
    std::optional<CamRotation> rotateInfo;
    std::optional<CamZoom> zoomInfo;
    std::string camTheme;
    CamMode camMode = CamMode::PVP;
    float WorldBossFocusLength = 0;
    bool UserControled = false; ///< stored only

    void AfterAwake() override;
    /// The final placement, after the units have moved.
    void LateUpdate() override;

    // The battle's lifecycle (battle_camera.cpp).
    void Init(LevelMode mode, std::string theme);
    void ClearStates();
    void Open(bool openWait);
    void Close();
    [[nodiscard]] static CamMode GetCamMode(LevelMode mode);
    void StartCamera(bool openWait);
    [[nodiscard]] bool CamSeqWait() const;
    void SetCamSeqWait(bool value);
    [[nodiscard]] Vector3 FocusPos() const { return focusPos; }
    [[nodiscard]] Vector3 Pos() const { return pos; }
    void SetPos(Vector3 value) { pos = value; }
    /// Half the visible stretch of road; the largest float without a pose.
    [[nodiscard]] float CamHalfLenZ();
    [[nodiscard]] float GetInvisibleBeginZ() { return focusPos.z - CamHalfLenZ(); }
    [[nodiscard]] float GetInvisibleEndZ() { return focusPos.z + CamHalfLenZ(); }
    /// The engine camera on this object, or null.
    [[nodiscard]] Camera* engineCamera();

    // Effects (battle_camera_effects.cpp). A busy slot drops a call unless preempt is set, which stops
    // the running routine without its onFinish; a routine empties its slot before its onFinish.
    [[nodiscard]] bool IsZooming() const { return !zoom.IsDone(); }
    void Zoom(float targetDis, float zoomSpeed, TweenType tweenType, bool preempt, std::function<void()> onFinish);
    void ZoomDefault(float zoomSpeed, TweenType tweenType, bool preempt, std::function<void()> onFinish);
    void LookAt(Vector3 newLookPos, float sec, TweenType tweenType, bool preempt, std::function<void()> onFinish);
    void LookDefault(float sec, TweenType tweenType, bool preempt, std::function<void()> onFinish);
    void StartCloseup(const Handle<Behaviour>& target, float sec);
    void StartCloseup(Vector2 groundPos, float sec);
    void StopCloseup(const Handle<Behaviour>& target, float sec);
    void TrackZ(const Handle<GameObject>& gb, float sec);
    void Shake(float strength, float duringSec);
    void SlowTime(float factor, float duringSec, std::function<void(float)> onUpdate);
    void PlaySpecialWin(const Handle<GameObject>& player);
    void StopSpecialEffect();
    void CheckTouch();
    Routine DoTransitTo(float sec, Vector3 newFocusPos, Vector3 newFocusToPos, float fov,
                        std::function<void()> onFinish);

    // Mode routines (battle_camera.cpp, battle_camera_scripts.cpp).
    Routine DoPVPCam();
    Routine DoStartWorldBoss();
    Routine DoPVECam(bool openWait);
    Routine DoPVESpecCam1(bool openWait);
    Routine DoPVESpecCam4();
    Routine DoPVESpecCam5(bool openWait);

    /// The table the plain PVE routine plays when the level names none ("" when the mode has none).
    [[nodiscard]] static std::string PVESequenceTable(LevelMode mode);

private:
    /// Keeps a follow pose following; an empty pose leaves the camera where it is.
    void UpdatePose();
    /// Makes nowCamSeqDict the sequences of the named table.
    void UseSequences(const std::string& table);
    /// Plays a situation of the current sequences and waits for it.
    Routine Play(std::string situation);
    Routine FollowSpecPhaseOne();
    Routine DoZoom(float targetDis, float zoomSpeed, TweenType tweenType, bool toDefault,
                   std::function<void()> onFinish);
    Routine DoLookAt(Vector3 target, float sec, TweenType tweenType, bool toSaved, std::function<void()> onFinish);
    Routine DoShake(float strength, float duringSec);
    Routine DoSlowTime(float factor, float duringSec, std::function<void(float)> onUpdate);
    Routine DoTrackZ(Handle<GameObject> gb, float sec);
    Routine DoRotate(CamRotation info, Vector2 velocity);
    Routine DoSpecialWin(CamSpecWin shot, Handle<GameObject> player);
    /// Starts body in the slot unless it ended in its first step (then its own finish emptied it).
    void StartInSlot(RoutineHandle& slot, Routine body);
    Random& ShakeRandom();

    Random fallbackRandom;    // only while no level is bound
    Handle<Camera> engineCam; // typed, so the per-frame reads skip the cached lookup's cast
};
} // namespace zev
