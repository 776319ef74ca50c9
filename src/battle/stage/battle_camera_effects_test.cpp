/*
 * Steps a battle camera frame by frame, 30 to the second, and checks its timed effects and touch
 * gestures through the camera's own fields. Most expectations are frame counts: an effect of 0.5 s
 * needs 15 steps, and the tests step a few more before looking at the end state. One fixture runs
 * with empty tables, the other fills them with rotation, zoom and victory shot rows. Battles are
 * opened after the tables are in place, and gesture tests then step past the opening wait so that
 * the view has left its fixed start.
 */
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_testing.h"
#include "core/anim/time_source.h"
#include "engine/base/mathf.h"
#include "engine/input/input_driver.h"
#include "engine/input/touch_input.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::BattleCameraTest;
using testing::CamDef;
using testing::ExpectNear;
using Tween = BattleCamera::TweenType;

/// An empty table root and a PVP battle to film, beside the camera: Start in SetUp, after the camera is made.
struct EffectsPart
{
    // Holds a reference to the fixture's camera pointer, not a copy, because the pointer is set
    // only later, in SetUp.
    EffectsPart(testing::TablesPart& t, testing::ScriptedLevel& l, BattleCamera*& b) : tables(t), level(l), bc(b) {}

    void Start() { tables.UseTables({}); }
    /// A PVP battle filmed from its fixed start (the follow waits 3 s before it moves anything).
    void OpenPVP()
    {
        level.mode = LevelMode::PVP;
        // Closing and clearing first lets one test open several battles in a row, each without
        // effects left over from the last.
        bc->Close();
        bc->ClearStates();
        bc->Init(LevelMode::PVP, "");
        bc->Open(false);
    }

    testing::TablesPart& tables;
    testing::ScriptedLevel& level;
    BattleCamera*& bc;
};

class BattleCameraEffectsTest : public BattleCameraTest
{
protected:
    void SetUp() override
    {
        BattleCameraTest::SetUp();
        effects.Start();
    }
    void OpenPVP() { effects.OpenPVP(); }

    // Refers to members of the base fixture, which are constructed before this one.
    EffectsPart effects{tableRoot, level, bc};
};

TEST_F(BattleCameraEffectsTest, ZoomsToZeroOrFromNoDollyFinishAtOnce)
{
    int finished = 0;
    // The callback runs inside the call itself, so no frame has to be stepped before the count is
    // checked.
    bc->Zoom(0, 5, Tween::Linear, false, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bc->IsZooming());
    bc->ZoomDefault(5, Tween::Linear, false, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(bc->zoomDist, 0);
}

TEST_F(BattleCameraEffectsTest, AZoomRunsOnRealTimeAndJumpsWhenItsTimeIsTooShort)
{
    struct Case
    {
        float target;
        float speed;
        Tween tween;
        float timeScale;
        int framesToEnd; // counting the starting frame as 0
    };
    const Case cases[] = {
        {3, 3, Tween::Linear, 1, 30},     // 1 s
        {3, 3, Tween::Linear, 0.1f, 30},  // the same pace under slow time
        {3, 30000, Tween::Linear, 1, 0},  // below 0.001 s: the first frame
        {3, 0, Tween::Linear, 1, 0},      // no speed: no endless zoom
        {3, 3, Tween::EaseOutBack, 1, 0}, // ends as soon as its clamped progress is 1
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.speed << " " << static_cast<int>(c.tween) << " " << c.timeScale);
        // Puts the dolly back to 0; otherwise the next case would start at its target and have no
        // way to go.
        bc->ClearStates();
        CurrentTimeSource().SetTimeScale(c.timeScale);
        bool done = false;
        bc->Zoom(c.target, c.speed, c.tween, false, [&] { done = true; });
        int frames = 0;
        // The cap of 100 frames makes an endless zoom fail the test instead of hanging it. A zoom
        // that ends inside the call leaves frames at 0.
        while (!done && frames < 100)
        {
            Step();
            ++frames;
        }
        EXPECT_FLOAT_EQ(bc->zoomDist, c.target);
        // The overshooting tween reaches 1 somewhere before its full 30 frames, so only a range is
        // checked.
        if (c.tween == Tween::EaseOutBack)
        {
            EXPECT_GT(frames, 0);
            EXPECT_LT(frames, 30);
        }
        else
            EXPECT_EQ(frames, c.framesToEnd);
    }
}

TEST_F(BattleCameraEffectsTest, ABusySlotDropsACallUnlessItPreemptsAndEmptiesBeforeItsFinish)
{
    std::vector<std::string> calls;
    bc->Zoom(4, 1, Tween::Linear, false, [&] { calls.push_back("first"); });
    bc->Zoom(2, 1, Tween::Linear, false, [&] { calls.push_back("dropped"); });
    Step(10);
    // The first zoom has reached about 0.33 after 10 frames. The remaining 0.67 at speed 100 takes
    // about 0.007 s, too long to end inside the call but done by the next frame. The first zoom's
    // finish must not appear in the list.
    bc->Zoom(1, 100, Tween::Linear, true,
             [&]
             {
                 calls.push_back(bc->IsZooming() ? "busy" : "second");
                 // From its own finish a new zoom finds the slot free.
                 bc->Zoom(2, 100, Tween::Linear, false, [&] { calls.push_back("third"); });
             });
    Step(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third"}));
    EXPECT_FLOAT_EQ(bc->zoomDist, 2);

    calls.clear();
    bc->LookAt({5, 0, 5}, 1, Tween::Linear, false, [&] { calls.push_back("look"); });
    bc->LookAt({9, 0, 9}, 1, Tween::Linear, false, [&] { calls.push_back("dropped"); });
    // One second is 30 frames, so the first look has ended; the second was dropped and leaves no
    // entry.
    Step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"look"}));
    EXPECT_TRUE(bc->lookAt.IsDone());
}

TEST_F(BattleCameraEffectsTest, ALookAtEasesTheFocusThroughTheFilterAndCarriesTheCamera)
{
    bc->focusPos = {0, 0, 0};
    bc->focusToPos = {0, 10, -10};
    bool done = false;
    bc->LookAt({0, 0, 0.05f}, 1, Tween::Linear, false, [&] { done = true; });
    EXPECT_TRUE(done); // within 0.1: nothing moves
    done = false;
    bc->LookAt({6, 0, 0}, 1, Tween::Linear, false, [&] { done = true; });
    // Halfway through the second a linear move would be at 3; the filter averages in earlier
    // samples, so the focus is still a little short of it.
    Step(15);
    EXPECT_GT(bc->focusPos.x, 2);
    EXPECT_LT(bc->focusPos.x, 3);
    ExpectNear(bc->pos, bc->focusPos + Vector3{0, 10, -10});
    Step(20);
    EXPECT_TRUE(done);
    EXPECT_NEAR(bc->focusPos.x, 6, 0.4f); // within the filter's lag
}

TEST_F(BattleCameraEffectsTest, NestedCloseupsReturnToTheFirstFocusAndBossModeOnlyRecords)
{
    // The steps below add up to 80 frames, less than the 90 of the opening wait, so only the
    // close-ups move the focus.
    OpenPVP();
    const Vector3 start = bc->focusPos;
    GameObject& a = engine.CreateObject("general_a");
    a.transform().SetPosition({3, 0, 8});
    auto& unitA = a.AddComponent<Behaviour>();
    GameObject& b = engine.CreateObject("general_b");
    b.transform().SetPosition({-2, 0, 12});
    auto& unitB = b.AddComponent<Behaviour>();

    bc->StartCloseup(Handle<Behaviour>(unitA), 0.5f);
    Step(20);
    EXPECT_NEAR(bc->focusPos.x, 3, 0.3f);
    EXPECT_FLOAT_EQ(bc->zoomDist, BattleCamera::CLOSEUP_DIST);
    bc->StartCloseup(Handle<Behaviour>(unitB), 0.5f);
    Step(20);
    // The second close-up began at the first unit, yet the saved focus is still the view from
    // before both.
    ExpectNear(bc->lastFocusPos, start);
    bc->StopCloseup(Handle<Behaviour>(unitA), 0.8f); // not the target: nothing
    EXPECT_TRUE(bc->lookAt.IsDone());
    bc->StopCloseup(Handle<Behaviour>(unitB), 0.8f);
    // The look back takes 0.8 s, or 24 frames. Its finish must have run for the target and the
    // saved focus to be cleared.
    Step(40);
    ExpectNear(bc->focusPos, start, 0.3f);
    EXPECT_EQ(bc->zoomDist, 0);
    EXPECT_FALSE(bc->closeupTarget);
    EXPECT_EQ(bc->lastFocusPos, BattleCamera::Infinity);

    // Set directly, without opening a boss battle. A close-up then stores its target but starts no
    // routine, and stopping it leaves the target stored.
    bc->camMode = BattleCamera::CamMode::Boss;
    bc->StartCloseup(Handle<Behaviour>(unitA), 0.5f);
    EXPECT_TRUE(bc->closeupTarget == Handle<Behaviour>(unitA));
    EXPECT_TRUE(bc->lookAt.IsDone());
    EXPECT_FALSE(bc->IsZooming());
    bc->StopCloseup(Handle<Behaviour>(unitA), 0.5f);
    EXPECT_TRUE(bc->closeupTarget == Handle<Behaviour>(unitA));
}

TEST_F(BattleCameraEffectsTest, TrackingFollowsTheObjectAlongTheRoadAndHoldsTheSlotForItsTime)
{
    GameObject& arrow = engine.CreateObject("arrow");
    arrow.transform().SetPosition({1, 2, 3});
    bc->pos = {0, 10, -10};
    bc->TrackZ(Handle<GameObject>(arrow), 1.6f);
    // The object moves in x as well, but only its 4 units along z reach the camera: -10 becomes
    // -6.
    arrow.transform().SetPosition({5, 2, 7});
    Step();
    ExpectNear(bc->pos, {0, 10, -6});

    GameObject& gone = engine.CreateObject("gone");
    const Handle<GameObject> handle(gone);
    engine.world().DestroyImmediate(gone);
    // The handle is already dead when tracking starts, so nothing is followed and the slot is
    // simply held for the full second: still busy after 29 frames, free after 31.
    bc->TrackZ(handle, 1.0f); // stops the running track
    Step(29);
    EXPECT_FALSE(bc->lookAt.IsDone());
    Step(2);
    EXPECT_TRUE(bc->lookAt.IsDone());
    ExpectNear(bc->pos, {0, 10, -6});
}

TEST_F(BattleCameraEffectsTest, ASecondShakeOrSlowTimeWhileOneRunsIsIgnored)
{
    OpenPVP();
    bc->Shake(30, 0.5f);
    bc->Shake(1000, 5);
    Step();
    // Strength 30 times a step of 1/30 s bounds the offset at 1; the second shake with strength
    // 1000 would go far beyond that.
    EXPECT_LE(bc->shakeOffSet.magnitude(), 30 * Engine::DefaultStep + 1e-4f);
    EXPECT_GT(bc->shakeOffSet.magnitude(), 0);
    Step(15);
    EXPECT_TRUE(bc->shake.IsDone());
    EXPECT_EQ(bc->shakeOffSet, Vector3::zero());

    std::vector<float> progress;
    // Read before the slowdown, to check that the fixed step comes back to it.
    const float fixedStep = CurrentTimeSource().fixedDeltaTime();
    bc->SlowTime(0.2f, 0.1f, [&](float p) { progress.push_back(p); });
    // Its callback would record -1, so finding none proves that the second call was ignored.
    bc->SlowTime(0.5f, 10, [&](float) { progress.push_back(-1); });
    EXPECT_FLOAT_EQ(CurrentTimeSource().timeScale(), 0.2f);
    // 0.1 s of real time is 3 frames. Measured in game time at scale 0.2 it would take 15, and the
    // final 1 would be missing.
    Step(4);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), -1.0f), 0);
    EXPECT_FLOAT_EQ(CurrentTimeSource().timeScale(), 1);
    EXPECT_FLOAT_EQ(CurrentTimeSource().fixedDeltaTime(), fixedStep);
    EXPECT_FALSE(bc->slowing);
}

TEST_F(BattleCameraEffectsTest, TheShakeDrawsFromTheBattleNotFromTheGlobalGenerator)
{
    std::vector<std::vector<Vector3>> runs;
    // Two runs with different global seeds but the same battle seed: the camera must take the same
    // path in both, which fails if the shake draws from the global generator.
    for (const int32_t globalSeed : {1, 999})
    {
        Random::Global().InitState(globalSeed);
        level.random.InitState(77);
        OpenPVP();
        bc->Shake(30, 0.4f);
        std::vector<Vector3> positions;
        // 12 frames are exactly the 0.4 s of the shake.
        for (int i = 0; i < 12; ++i)
        {
            (void)Random::Global().NextUInt(); // the UI draws meanwhile
            Step();
            positions.push_back(camTransform().position());
        }
        runs.push_back(positions);
        bc->Close();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i)
        EXPECT_EQ(runs[0][i], runs[1][i]) << "frame " << i;
    // Guards against a camera that doesn't shake at all, which would pass the comparison above.
    EXPECT_NE(runs[0][0], runs[0][11]);
}

TEST_F(BattleCameraEffectsTest, StoppingTheSpecialEffectsEndsZoomAndShakeButNotTheLookAt)
{
    bool zoomed = false;
    bc->Zoom(3, 1, Tween::Linear, false, [&] { zoomed = true; });
    bc->Shake(10, 2);
    bc->LookAt({5, 0, 5}, 1, Tween::Linear, false, {});
    Step(3);
    bc->StopSpecialEffect();
    EXPECT_FALSE(bc->IsZooming());
    EXPECT_TRUE(bc->shake.IsDone());
    EXPECT_EQ(bc->zoomDist, 0);
    EXPECT_EQ(bc->shakeOffSet, Vector3::zero());
    // The look-at lasts 30 frames and only 3 have passed, so it must still hold its slot.
    EXPECT_FALSE(bc->lookAt.IsDone());
    Step(40);
    EXPECT_FALSE(zoomed);
}

class BattleCameraGestureTest : public BattleCameraTest
{
protected:
    void SetUp() override
    {
        BattleCameraTest::SetUp();
        effects.Start();
    }
    void OpenPVP() { effects.OpenPVP(); }
    // The default yaw range of 0 to 360 means no limit. The PVE_HEROS and PVE_DEF rows each hold
    // one cell that can't be parsed, for the test of left-out rows.
    void UseModeTables(std::string minX = "0", std::string maxX = "360")
    {
        UseTables(
            {testing::Rows("cam_rotation", {"levelMode", "minX", "maxX", "minY", "maxY", "tweenType"},
                           {{"PVP", minX, maxX, "10", "80", "Linear"}, {"PVE_HEROS", "0", "x", "0", "90", "Linear"}}),
             testing::Rows("cam_zoom", {"levelMode", "minZoomDist", "maxZoomDist", "speed", "tweenType"},
                           {{"PVP", "0", "6", "12", "Linear"}, {"PVE_DEF", "0", "6", "12", "NoSuchTween"}})});
    }
    /// One finger moving (dx, dy) pixels in one frame.
    void Swipe(float dx, float dy)
    {
        // Press and move fall in separate frames, so that the second step sees a moving touch with
        // a distance and a time to divide by.
        InputDriver::PressTouch(1, {600, 300});
        Step();
        InputDriver::MoveTouch(1, {600 + dx, 300 + dy});
        Step();
        InputDriver::ReleaseTouch(1, {600 + dx, 300 + dy});
    }
    // Measured from +z towards +x, unlike the yaw in DoRotate, which starts at +x; it serves only
    // to compare two views.
    [[nodiscard]] float Yaw() const { return std::atan2(bc->focusToPos.x, bc->focusToPos.z) * Mathf::Rad2Deg; }

    EffectsPart effects{tableRoot, level, bc};
};

TEST_F(BattleCameraGestureTest, AModeRowWithACellThatDoesNotParseCountsAsAbsent)
{
    UseModeTables();
    LogCapture log;
    EXPECT_TRUE(BattleCamera::CamRotationInfo::IsRotatable(LevelMode::PVP));
    EXPECT_FALSE(BattleCamera::CamRotationInfo::IsRotatable(LevelMode::PVE_HEROS));
    // This mode has no row at all, and gives the same answer as a row left out for a bad cell.
    EXPECT_FALSE(BattleCamera::CamRotationInfo::IsRotatable(LevelMode::PVE));
    EXPECT_TRUE(BattleCamera::CamZoomInfo::IsZoomable(LevelMode::PVP));
    EXPECT_FALSE(BattleCamera::CamZoomInfo::IsZoomable(LevelMode::PVE_DEF));
    EXPECT_TRUE(log.Contains(LogType::Error, "cam_rotation: row PVE_HEROS left out"));
    EXPECT_TRUE(log.Contains(LogType::Error, "cam_zoom: row PVE_DEF left out"));
    const auto r = BattleCamera::CamRotationInfo::GetInfo(LevelMode::PVP);
    EXPECT_FLOAT_EQ(r->minY, 10); // cells 0 minX, 1 maxX, 2 minY, 3 maxY
    EXPECT_FLOAT_EQ(r->maxX, 360);
    EXPECT_FLOAT_EQ(r->maxY, 80);
}

TEST_F(BattleCameraGestureTest, ASwipeOfTwoInchesASecondTurnsFiftyDegreesInHalfASecond)
{
    UseModeTables();
    // Movement per frame: 200 px a second over one step, once to the right and once to the left.
    for (const float dx : {200 * Engine::DefaultStep, -200 * Engine::DefaultStep})
    {
        SCOPED_TRACE(dx);
        OpenPVP();
        // The opening wait is 3 s, or 90 frames; a view still moving by itself would spoil the
        // measured turn.
        Step(91); // past the PVP wait
        const float before = Yaw();
        Swipe(dx, 0);
        Step();
        EXPECT_TRUE(bc->rotating);
        // The turn takes 0.5 s, or 15 frames: it is still running after the first step and over
        // after these.
        Step(15);
        EXPECT_FALSE(bc->rotating);
        // Rightwards turns by a negative angle about world up.
        EXPECT_NEAR(Mathf::DeltaAngle(before, Yaw()), dx > 0 ? -50 : 50, 0.05f);
        bc->Close();
    }
}

TEST_F(BattleCameraGestureTest, TheYawLimitCutsATurnAtTheModesBound)
{
    // The bounds add up to less than 360, which switches the yaw limit on.
    UseModeTables("100", "145");
    ui::UiSystem::For(engine).SetScreenDpi(50); // 2 in/s: 100 px/s gives a full turn
    OpenPVP();
    Step(91);
    // The PVP start looks along yaw 315: from the focus the camera lies at 135° from +x.
    const auto currentYaw = [&]
    {
        const Vector3 v{bc->focusToPos.x, 0, bc->focusToPos.z};
        const float a = Vector3::Angle(v, Vector3::right());
        return v.z > 0 ? 360 - a : a;
    };
    const float before = currentYaw();
    // A swipe to the left turns by a positive angle, towards maxX, and is fast enough for the full
    // turn. From 135 only 10° are left up to 145.
    Swipe(-1000 * Engine::DefaultStep, 0);
    Step(40);
    // A full turn would be 100°; cut to 10°, it stops on its last frame at or before the bound
    // (the turn ends without forcing its end value), never past it.
    EXPECT_LE(currentYaw(), 145 + 1e-3f);
    // The lower bound allows for one frame of turning at angleSpeed.
    EXPECT_GE(currentYaw(), 145 - bc->angleSpeed * Engine::DefaultStep - 1e-3f);
    EXPECT_NE(before, currentYaw());
}

TEST_F(BattleCameraGestureTest, PinchSamplesDollyInWhenSpreadingAndBackOtherwise)
{
    UseModeTables();
    OpenPVP();
    Step(91);
    InputDriver::PressTouch(1, {500, 300});
    InputDriver::PressTouch(2, {700, 300});
    Step();
    // The distance goes from 200 to 300 px between two frames, which gives the two samples a
    // decision needs.
    InputDriver::MoveTouch(2, {800, 300});
    Step();
    EXPECT_TRUE(bc->IsZooming());
    InputDriver::ReleaseTouch(1, {500, 300});
    InputDriver::ReleaseTouch(2, {800, 300});
    // The dolly to 6 at speed 12 takes 0.5 s, or 15 frames. The fingers are lifted first, so no
    // new pair is sampled afterwards.
    Step(20);
    EXPECT_FLOAT_EQ(bc->zoomDist, 6);
    // Two fingers held still: equal samples count as closing.
    InputDriver::PressTouch(3, {500, 300});
    InputDriver::PressTouch(4, {700, 300});
    Step(2);
    EXPECT_TRUE(bc->IsZooming());
    // The way back also takes 15 frames. The fingers are still down for the rest, but going back
    // from no dolly changes nothing.
    Step(20);
    EXPECT_EQ(bc->zoomDist, 0);
}

TEST_F(BattleCameraGestureTest, TheVictoryShotPlacesPlayerAndCameraAndOrbits)
{
    // The first row leaves the field of view empty and has no angle or duration, which gives a
    // still shot at 30. The second orbits by 90° in 1 s.
    UseTables({testing::Rows(
        "cam_spec_win",
        {"theme", "px", "py", "pz", "prx", "pry", "prz", "cx", "cy", "cz", "crx", "cry", "crz", "fov", "angle", "sec"},
        {{"still", "1", "0", "2", "0", "180", "0", "1", "3", "-4", "10", "0", "0", ""},
         {"orbit", "0", "0", "0", "0", "0", "0", "0", "2", "-5", "0", "0", "0", "25", "90", "1"}})});
    GameObject& player = engine.CreateObject("player");
    bc->camMode = BattleCamera::CamMode::PVE; // with no pose left the placement stands aside
    bc->camTheme = "none";
    bc->PlaySpecialWin(Handle<GameObject>(player));
    // A theme without a row must leave the camera untouched.
    EXPECT_EQ(bc->camTheme, "none"); // no shot: nothing happened

    bc->camTheme = "still";
    bc->zoomDist = 3;
    bc->PlaySpecialWin(Handle<GameObject>(player));
    EXPECT_EQ(bc->zoomDist, 0); // everything else was cleared
    ExpectNear(player.transform().position(), {1, 0, 2});
    ExpectNear(camTransform().position(), {1, 3, -4});
    EXPECT_FLOAT_EQ(camera().fieldOfView, 30);

    bc->camTheme = "orbit";
    bc->PlaySpecialWin(Handle<GameObject>(player));
    // Half of the 1 s orbit: the arm (0,2,-5) has turned by 45° about the player at the origin.
    Step(15);
    ExpectNear(camTransform().position(), {-5 * std::sin(45 * Mathf::Deg2Rad), 2, -5 * std::cos(45 * Mathf::Deg2Rad)},
               1e-3f);
    // Past the end of the orbit the camera stands at the full 90°, at the same height and looking
    // along +x towards the player.
    Step(20);
    ExpectNear(camTransform().position(), {-5, 2, 0}, 1e-3f);
    ExpectNear(camTransform().forward(), {1, 0, 0}, 1e-4f);
}
} // namespace
} // namespace zev
