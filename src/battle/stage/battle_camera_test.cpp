/*
 * Tests the battle camera's modes, setup and poses, opening and closing, slow time and the measure
 * of visible road. Most tests install small tables through the fixture, set the level's mode,
 * generals or road edge, and then read back the camera's state or its transform. Expected numbers
 * follow from simple geometry, so a changed formula shows up as a wrong value. Where a test needs
 * time to pass it calls Step; the others drive the pose or the camera directly.
 */
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_testing.h"
#include "core/anim/time_source.h"
#include "engine/base/mathf.h"

#include <cmath>

namespace zev
{
namespace
{
using testing::BattleCameraTest;
using testing::CamDef;
using testing::ExpectNear;

TEST(BattleCameraModeTest, PVPLikeModesFilmAsPVPWorldBossesAsBossTheRestAsPVE)
{
    using M = BattleCamera::CamMode;
    // One entry for each LevelMode in the order of its values, so moving a mode means moving its
    // entry. A mode added at the end without an entry would be compared with the CamMode whose
    // value is 0.
    const M want[LevelModeCount] = {M::PVE,  M::PVE, M::PVP, M::PVE, M::PVP, M::PVE, M::PVE, M::PVP,
                                    M::Boss, M::PVP, M::PVE, M::PVE, M::PVP, M::PVE, M::Boss};
    for (int32_t m = 0; m < LevelModeCount; ++m)
    {
        SCOPED_TRACE(m);
        EXPECT_EQ(BattleCamera::GetCamMode(static_cast<LevelMode>(m)), want[m]);
    }
}

// Adds nothing to the shared fixture; it gives the tests below a suite name of their own.
class BattleCameraSetupTest : public BattleCameraTest
{
};

TEST_F(BattleCameraSetupTest, PVPStartsAtItsPoseWithTheFocusOnTheGroundAhead)
{
    struct Case
    {
        LevelMode mode;
        float firstRangeSpeed;
        Vector3 pos;
    };
    // In PVE_SHOWSKILL the first warrior's rangeSpeed1 decides how far back the camera stands: z
    // is -14.5 for 3 and -10.5 for 0. The other two modes share one position.
    const Case cases[] = {{LevelMode::PVE_SHOWSKILL, 3, {9.5f, 10, -14.5f}},
                          {LevelMode::PVE_SHOWSKILL, 0, {9.5f, 10, -10.5f}},
                          {LevelMode::PVP, 3, {10, 10, -9.5f}},
                          {LevelMode::PVE_HEROS, 0, {10, 10, -9.5f}}};
    // No table is supplied, so the expected pose does not depend on table data.
    UseTables({});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        level.mode = c.mode;
        auto warrior = MakeRef<WarriorData>();
        warrior->rangeSpeed1 = c.firstRangeSpeed;
        level.warriors = List<Ref<WarriorData>>{warrior};
        // The cases share one camera, so what the last case left must be cleared before Init.
        bc->ClearStates();
        bc->Init(c.mode, "");
        EXPECT_EQ(bc->camMode, BattleCamera::CamMode::PVP);
        ExpectNear(bc->pos, c.pos);
        ExpectNear(camTransform().position(), c.pos);
        ExpectNear(camTransform().eulerAngles(), {35, 315, 0}, 1e-3f);
        EXPECT_NEAR(bc->focusPos.y, 0, 1e-4f);
        // focusToPos runs from the focus on the ground back to the camera. Added to the focus it
        // gives pos, and its direction is the reverse of the view.
        ExpectNear(bc->focusPos + bc->focusToPos, c.pos);
        ExpectNear(bc->focusToPos.normalized(), -camTransform().forward());
        EXPECT_FLOAT_EQ(camera().fieldOfView, 38);
        EXPECT_FLOAT_EQ(camera().nearClipPlane, 0.1f);
        EXPECT_FLOAT_EQ(camera().farClipPlane, 800);
    }
}

TEST_F(BattleCameraSetupTest, PosesTakeTheirDefaultsAndAnUnknownKindGivesNoPose)
{
    // After the kind, the cells are three for position, three for angles, then the view angle, its
    // minimum and maximum, and three for the offset.
    UseTables({CamDef({{"blank", "static"},
                       {"own_bounds", "static", "1", "2", "3", "0", "90", "0", "35", "0", "-2"},
                       {"ranged", "player_maxmin", "0", "10", "-10", "45", "0", "0", "40", "30", "50", "1", "0", "2"},
                       {"odd", "foo", "1", "1", "1"},
                       {"", "static"}})});
    LogCapture log;
    const Ref<BattleCamera::Cam> blank = BattleCamera::CamDict::NewInstance("blank");
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->name, "blank");
    EXPECT_FLOAT_EQ(blank->fov, 40);
    EXPECT_FLOAT_EQ(blank->minFov, 40);
    EXPECT_FLOAT_EQ(blank->maxFov, 40);
    ExpectNear(blank->pos, Vector3::zero());

    const Ref<BattleCamera::Cam> own = BattleCamera::CamDict::NewInstance("own_bounds");
    ASSERT_TRUE(own);
    // The bounds 0 and -2 are not positive, so both fall back to the pose's own view angle of 35.
    EXPECT_FLOAT_EQ(own->minFov, 35);
    EXPECT_FLOAT_EQ(own->maxFov, 35);
    // A yaw of 90 degrees turns forward into right.
    ExpectNear(own->rot * Vector3::forward(), Vector3::right());

    const Ref<BattleCamera::Cam> ranged = BattleCamera::CamDict::NewInstance("ranged");
    ASSERT_TRUE(ranged);
    EXPECT_FLOAT_EQ(ranged->minFov, 30);
    EXPECT_FLOAT_EQ(ranged->maxFov, 50);
    ExpectNear(ranged->offset, {1, 0, 2});
    EXPECT_NE(ranged.get(), BattleCamera::CamDict::NewInstance("ranged").get()); // each step its own

    EXPECT_TRUE(log.Contains(LogType::Error, "not such camType foo"));
    EXPECT_FALSE(BattleCamera::CamDict::Has("odd"));
    EXPECT_FALSE(BattleCamera::CamDict::NewInstance("odd"));
    // The row with the unknown kind and the row with the empty name are left out, which leaves
    // blank, own_bounds and ranged.
    EXPECT_EQ(BattleCamera::CamDict::cams().size(), 3u);
}

TEST_F(BattleCameraSetupTest, APlayerSpreadPoseWidensItsViewWithTheGenerals)
{
    UseTables({CamDef({{"spread", "player_maxmin", "5", "10", "-10", "45", "315", "0", "40", "30", "50", "0", "0", "2"},
                       {"along", "player_maxmin", "0", "10", "-10", "45", "0", "0", "40"}})});
    // A view that runs along the centre line never meets it: focus and offset stay zero.
    const Ref<BattleCamera::Cam> along = BattleCamera::CamDict::NewInstance("along");
    ExpectNear(along->focusToPos, Vector3::zero());
    struct Case
    {
        Vector2 min;
        Vector2 max;
        float fov;
    };
    // The view angle grows with the diagonal of the generals' box. A single point gives the
    // minimum of 30, a 9 by 12 box has a diagonal of 15 and gives the maximum of 50, and a 6 by 8
    // box has 10, which gives about 43.33.
    const Case cases[] = {{{1, 4}, {1, 4}, 30}, {{0, 0}, {9, 12}, 50}, {{-2, 0}, {4, 8}, 30 + 20 * 10 / 15.0f}};
    for (const Case& c : cases)
    {
        const Ref<BattleCamera::Cam> pose = BattleCamera::CamDict::NewInstance("spread");
        // At construction the focus is where the view meets the road's centre line.
        ExpectNear(pose->focusPos, {0, 0, -5});
        // Yaw 315 changes x and z by equal amounts, so from x = 5, z = -10 the view reaches x = 0
        // at z = -5. The focus is put on the ground there, which leaves (5, 10, -5) back to the
        // camera.
        ExpectNear(pose->focusToPos, {5, 10, -5});
        level.playerBox = std::make_pair(c.min, c.max);
        pose->Update();
        EXPECT_NEAR(pose->fov, c.fov, 1e-4f);
        const Vector2 centre = (c.min + c.max) * 0.5f;
        // The box's y is the z of the road, and 2 is the pose's z offset. In the third case the
        // centre is (1, 4), so the focus is (1, 0, 6).
        ExpectNear(pose->focusPos, {centre.x, 0, centre.y + 2});
        // The vector found at construction stays fixed, so the camera moves with its focus; the
        // third case puts it at (6, 10, 1).
        ExpectNear(pose->pos, pose->focusPos + Vector3{5, 10, -5});
        Vector2 mn;
        Vector2 mx;
        EXPECT_TRUE(pose->GetActivePlayerMaxMin(mn, mx));
        EXPECT_EQ(mx, c.max);

        // Without generals the pose keeps what it had.
        level.playerBox.reset();
        const Vector3 before = pose->pos;
        pose->Update();
        ExpectNear(pose->pos, before);
        EXPECT_NEAR(pose->fov, c.fov, 1e-4f);
        EXPECT_FALSE(pose->GetActivePlayerMaxMin(mn, mx));
    }
}

TEST_F(BattleCameraSetupTest, ARoadPoseSlidesAlongZOnlyWithTheMeanOfTheGenerals)
{
    UseTables({CamDef({{"road", "player_z", "3", "10", "-10", "45", "0", "0", "", "", "", "0", "0", "-1"}})});
    const Ref<BattleCamera::Cam> pose = BattleCamera::CamDict::NewInstance("road");
    // From a height of 10 with a pitch of 45 degrees the view meets the ground 10 further on, at z
    // = 0.
    ExpectNear(pose->focusPos, {3, 0, 0});
    level.playerBox = std::make_pair(Vector2{-5, 10}, Vector2{5, 20});
    pose->Update();
    // The box's mean z is 15 and the offset takes off 1, giving 14. x stays at 3 although the box
    // is centred on 0.
    ExpectNear(pose->focusPos, {3, 0, 14});
    ExpectNear(pose->pos, {3, 10, 4});
    level.playerBox = std::make_pair(Vector2{-5, 30}, Vector2{5, 40});
    pose->Update(); // the mean of the last samples: 14 and 34
    // The new sample is 35 - 1 = 34, and its mean with 14 is 24, so the focus trails a jump of the
    // generals.
    EXPECT_NEAR(pose->focusPos.z, 24, 1e-4f);
    EXPECT_FLOAT_EQ(pose->fov, 40);
}

TEST_F(BattleCameraSetupTest, OpenStartsOnceAndThePVECameraWithoutAPoseIsLeftAlone)
{
    UseTables({});
    level.mode = LevelMode::PVE;
    level.noEnemy = false;
    bc->Close();
    EXPECT_FALSE(camera().enabled());
    // A recognisable position, so the check after the frames below can tell whether anything has
    // moved the camera.
    camTransform().SetPosition({1, 2, 3});
    bc->ClearStates();
    bc->Init(LevelMode::PVE, "no_such_table");
    bc->Open(false);
    EXPECT_TRUE(camera().enabled());
    EXPECT_TRUE(bc->enabled());
    const RoutineHandle first = bc->nowMainRoutine;
    EXPECT_FALSE(first.IsDone());
    bc->Open(false); // already open: nothing restarts
    EXPECT_TRUE(bc->nowMainRoutine == first);
    // A dolly distance is set as well, since without a pose the PVE camera must not apply that
    // either.
    bc->zoomDist = 5;
    Step(3);
    ExpectNear(camTransform().position(), {1, 2, 3});
    // Without a pose there is no view to measure, so the half length is FLT_MAX and the invisible
    // part begins that far behind the focus.
    EXPECT_EQ(bc->CamHalfLenZ(), FLT_MAX);
    EXPECT_EQ(bc->GetInvisibleBeginZ(), bc->focusPos.z - FLT_MAX);

    // PVP always places the camera: pos plus the dolly along its view.
    bc->Close();
    level.mode = LevelMode::PVP;
    bc->ClearStates();
    bc->Init(LevelMode::PVP, "");
    bc->Open(false);
    bc->zoomDist = 2;
    Step();
    ExpectNear(camTransform().position(), bc->pos + camTransform().forward() * 2);
    bc->Close();
    EXPECT_TRUE(bc->nowMainRoutine.IsDone());
    // The count covers routines other than the main one; any left running could still change the
    // camera after it was closed.
    EXPECT_EQ(bc->RunningRoutineCount(), 0);
}

TEST_F(BattleCameraSetupTest, TheWaitFlagWithoutSequencesReadsFalseAndIsLostWhenWritten)
{
    UseTables({});
    EXPECT_FALSE(bc->CamSeqWait());
    // The flag lives in the current sequence dictionary, so without one there is nowhere to keep
    // the value.
    bc->SetCamSeqWait(true);
    EXPECT_FALSE(bc->CamSeqWait());
}

TEST_F(BattleCameraSetupTest, ClearingDuringSlowTimeGivesBackNormalTimeAndTheFixedStep)
{
    UseTables({});
    // Read before the slowdown, because SlowTime scales the fixed step together with the time
    // scale and both must come back.
    const float fixedStep = CurrentTimeSource().fixedDeltaTime();
    bc->SlowTime(0.1f, 5, {});
    EXPECT_FLOAT_EQ(CurrentTimeSource().timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(CurrentTimeSource().fixedDeltaTime(), fixedStep * 0.1f);
    Step(3);
    bc->ClearStates();
    EXPECT_FLOAT_EQ(CurrentTimeSource().timeScale(), 1);
    EXPECT_FLOAT_EQ(CurrentTimeSource().fixedDeltaTime(), fixedStep);
    EXPECT_FALSE(bc->slowing);
    // At 1/30 of a second each, 200 frames last about 6.7 seconds, longer than the 5 asked for, so
    // a slowdown still running would have had time to act.
    Step(200);
    EXPECT_FLOAT_EQ(CurrentTimeSource().timeScale(), 1);
}

// A camera 10 above the road looking straight down with a 60° view sees 2·10·tan 30° of it.
TEST_F(BattleCameraSetupTest, TheVisibleRoadIsMeasuredAlongTheRoadByTheScreenBand)
{
    UseTables({CamDef({{"down", "static", "0", "10", "0", "90", "0", "0", "60"}})});
    bc->nowCam = BattleCamera::CamDict::NewInstance("down");
    bc->nowCam->UpdateCamera(*bc);
    // No frame runs in this test, so the transform is put at the pose's position by hand.
    camTransform().SetPosition({0, 10, 0});
    camera().nearClipPlane = 0.1f;
    // 20 · 0.577 is about 11.55.
    const float want = 2 * 10 * std::tan(30 * Mathf::Deg2Rad);
    struct Case
    {
        float road; // wide: the screen corners lie on the road; narrow: the road's edges cut the screen
    };
    // The same length is expected for each road edge, because the measure runs along the road and
    // not across it.
    for (const Case c : {Case{12}, Case{2}, Case{7}})
    {
        SCOPED_TRACE(c.road);
        level.roadMaxX = c.road;
        EXPECT_NEAR(BattleCamera::Cam::GetCamLenZISO(camera()), want, 1e-3f);
        EXPECT_NEAR(bc->CamHalfLenZ(), want / 2, 1e-3f);
        bc->focusPos = {0, 0, 5};
        // Half the length is about 5.77, so the invisible parts begin at about -0.77 behind the
        // focus and 10.77 ahead of it.
        EXPECT_NEAR(bc->GetInvisibleBeginZ(), 5 - want / 2, 1e-3f);
        EXPECT_NEAR(bc->GetInvisibleEndZ(), 5 + want / 2, 1e-3f);
    }
    EXPECT_NEAR(BattleCamera::Cam::GetCamLenZISO1(camera()), want, 1e-3f);
    EXPECT_NEAR(BattleCamera::Cam::GetCamLenZHorizon(camera()), 0, 1e-3f);

    // Looking over the horizon, a corner ray never reaches the ground: the stretch is unbounded.
    camTransform().SetRotation(Quaternion::Euler(5, 0, 0));
    // With a pitch of 5 degrees and a half angle of 30, the top of the view points 25 degrees
    // above the horizon.
    EXPECT_EQ(BattleCamera::Cam::GetCamLenZISO(camera()), FLT_MAX);
    EXPECT_EQ(BattleCamera::Cam::GetCamLenZISO1(camera()), FLT_MAX);
}
} // namespace
} // namespace zev
