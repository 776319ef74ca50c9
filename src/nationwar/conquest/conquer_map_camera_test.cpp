/*
 * Drives the conquest map's camera with simulated touches and wheel turns, one frame at a time,
 * and checks where it stands and how much it shows. Each test opens a map of three states, puts
 * the camera or its limits at known values, feeds input and steps frames so that the window's
 * Update and LateUpdate run. The expected numbers follow from the pan speed, the limits and the
 * zoom easing. Touch state outlives a step, so a test that presses again first releases and lets
 * frames pass.
 */
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_testing.h"

#include <functional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class ConquerCameraTest : public ConquestTest
{
protected:
    ConquerZevUIManager* Open()
    {
        return OpenMap(SummaryOf({StateOf(1, 0), StateOf(2, 0), StateOf(3, 0)}), ConfigOf());
    }

    // Both helpers follow the handles unchecked, so the map must be open and its camera alive.
    static Vector3 At(const ConquerZevUIManager& map) { return map.cfwCam->transform().localPosition(); }
    static float Size(const ConquerZevUIManager& map) { return map.PlayerCamera->orthographicSize; }
};

// Ten pixels count as 5, times a speed of 2 at the widest view and 1 at the closest: the camera
// goes 10 or 5 to the left.
TEST_F(ConquerCameraTest, OneFingerPansHalfItsMovementTimesTheZoomsSpeed)
{
    ConquerZevUIManager* map = Open();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->cfwCam);
    struct Case
    {
        const char* what;
        bool closest;
        float want;
    };
    const Case cases[] = {{"widest view", false, -10}, {"closest zoom", true, -5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        map->cfwCam->transform().SetLocalPosition(Vector3{0, 0, 0});
        map->FiledValue = c.closest ? map->minFiledValue : map->maxFiledValue;
        // MoveSpeed is computed at the end of the camera step, so this frame makes it fit the
        // FiledValue just set, ready for the drag.
        InputDriver::PressTouch(0, Vector2{600, 300}); // the first frame of a touch sets the speed only
        StepFrames(1);
        EXPECT_FLOAT_EQ(At(*map).x, 0);
        InputDriver::MoveTouch(0, Vector2{610, 300});
        StepFrames(1);
        EXPECT_FLOAT_EQ(At(*map).x, c.want) << "the map follows the finger";
        InputDriver::ReleaseTouch(0, Vector2{610, 300});
        // The frame of the release still counts the finger; the second one lets the next case
        // start with no touch.
        StepFrames(2);
    }
}

TEST_F(ConquerCameraTest, APanThatWouldCrossALimitEndsExactlyOnIt)
{
    ConquerZevUIManager* map = Open();
    ASSERT_NE(map, nullptr);
    // Close enough to both limits that the 40 pixel drag would overshoot: at the widest view it
    // would lead to 680 and -690.
    map->cfwCam->transform().SetLocalPosition(Vector3{640, -650, 0});
    InputDriver::PressTouch(0, Vector2{600, 300});
    StepFrames(1);
    InputDriver::MoveTouch(0, Vector2{560, 340}); // the camera goes right and down
    StepFrames(1);
    EXPECT_FLOAT_EQ(At(*map).x, map->RightLimit);
    EXPECT_FLOAT_EQ(At(*map).y, map->Downlimit);
    InputDriver::ReleaseTouch(0, Vector2{560, 340});
    StepFrames(2);
}

TEST_F(ConquerCameraTest, TheLimitsFollowTheScreenAreCappedAndNeverCompoundWhenShownAgain)
{
    // The screen size has to be set before the ScaleManager starts and the map opens, as the
    // limits are taken from its rates.
    ui::UiSystem::Current()->SetScreenSize(2560, 720);
    engine.CreateObject("ScaleManager").AddComponent<ScaleManager>().Init();
    ConquerZevUIManager* map = Open();
    ASSERT_NE(map, nullptr);
    // Repeats the layer setup on the same window; limits scaled from their own last value would
    // drift from round to round.
    for (int shown = 1; shown <= 3; ++shown)
    {
        SCOPED_TRACE(shown);
        map->ZevSetMapLayer();
        EXPECT_FLOAT_EQ(map->RightLimit, 720) << "not 1300";
        EXPECT_FLOAT_EQ(map->LeftLimit, -715) << "not -1400";
        EXPECT_FLOAT_EQ(map->Uplimit, 780);
        EXPECT_FLOAT_EQ(map->Downlimit, -660);
        EXPECT_FLOAT_EQ(map->maxFiledValue, 510);
        EXPECT_FLOAT_EQ(map->minFiledValue, 300);
    }
}

TEST_F(ConquerCameraTest, AFlyToStopsAtTheHorizontalLimitLeavesTheHeightFreeAndALaterOneReplacesIt)
{
    ConquerZevUIManager* map = Open();
    ASSERT_NE(map, nullptr);
    // State 12 of the shipped table lies at x -640: beyond nothing; state 8 at 560, 280; state 11 at 420, 640.
    map->LeftLimit = -600;
    map->StartStatePos(12);
    // Holds with no frame stepped: the routine runs up to its first wait as soon as it is started.
    EXPECT_FALSE(ConquerZevUIManager::isEnabelMapMove) << "no touches while flying";
    FinishFlight();
    EXPECT_FLOAT_EQ(At(*map).x, -600);
    EXPECT_FLOAT_EQ(At(*map).y, 300);
    EXPECT_FLOAT_EQ(Size(*map), 400);
    EXPECT_FLOAT_EQ(map->FiledValue, 400);

    // Below the 640 of state 11, so a height held to the limit would show up as 500.
    map->Uplimit = 500;
    map->StartStatePos(8);
    // Lets the first flight get under way, so that the second has something to replace.
    StepFrames(3);
    map->StartStatePos(11);
    std::vector<float> xs;
    // Records x in each frame until touches come back, with 60 frames as a bound should they never
    // do so.
    for (int frame = 0; frame < 60 && !ConquerZevUIManager::isEnabelMapMove; ++frame)
    {
        StepFrames(1);
        xs.push_back(At(*map).x);
    }
    FinishFlight();
    EXPECT_FLOAT_EQ(At(*map).x, 420);
    EXPECT_FLOAT_EQ(At(*map).y, 640) << "the height is not limited";
    // The camera comes from the left, so a value above 420 could only stem from the flight towards
    // 560. The small margin allows for float rounding.
    for (float x : xs)
        EXPECT_LE(x, 420.0f + 1e-3f) << "the first flight, towards 560, no longer moves the camera";
}

// The rows build on each other: each gives the input of one frame and the state after it, starting
// from where the row before ended.
TEST_F(ConquerCameraTest, ATraceOfTouchesAndTheWheelMovesAndZoomsTheCameraFrameByFrame)
{
    ConquerZevUIManager* map = Open();
    ASSERT_NE(map, nullptr);
    map->cfwCam->transform().SetLocalPosition(Vector3{0, 0, 0});
    map->PlayerCamera->orthographicSize = 510;
    map->FiledValue = 510;
    struct Frame
    {
        const char* what;
        std::function<void()> input;
        float x;
        float y;
        float filed;
        float size;
    };
    const std::vector<Frame> frames = {
        {"a finger goes down",
         [] {
             InputDriver::PressTouch(0, Vector2{600, 300});
         },
         0, 0, 510, 510},
        {"it drags 20 left and 10 up",
         [] {
             // Halved to 10 and 5, then doubled by the widest view's speed, and turned round: 20
             // right and 10 down.
             InputDriver::MoveTouch(0, Vector2{580, 310});
         },
         20, -10, 510, 510},
        {"the wheel zooms in while it rests",
         [] {
             InputDriver::Scroll(Vector2{0, 5});
         },
         20, -10, 450, 510}, // 510 − 5 × 4 × 3; the size waits
        {"a second finger goes down",
         [] {
             // Two touches clear the pan and let the size ease: 510 - 0.6 × 60 = 474. The press
             // also stores both positions for the next comparison.
             InputDriver::PressTouch(1, Vector2{700, 300});
         },
         20, -10, 450, 474}, // two fingers: 60 % of the way to 450
        {"they spread apart",
         []
         {
             // The squared gap grows from 14500 to 19700, well past the dead zone, so this is a
             // spread. The size then closes 60 % of the 54 left to 420, giving 441.6.
             InputDriver::MoveTouch(0, Vector2{570, 310});
             InputDriver::MoveTouch(1, Vector2{710, 300});
         },
         20, -10, 420, 441.6f}, // the first finger moved 10 (× 3): zoom in to 420
        {"both lift",
         []
         {
             // Lifted fingers are no longer moving, so the target stays at 420 while the size
             // eases once more, by 0.6 × 21.6 = 12.96.
             InputDriver::ReleaseTouch(0, Vector2{570, 310});
             InputDriver::ReleaseTouch(1, Vector2{710, 300});
         },
         20, -10, 420, 428.64f}, // the release frame still counts both fingers
        {"nothing touches", [] {}, 20, -10, 420, 428.64f},
    };
    // The last row shows that easing stops with the touches: the size stays at 428.64, short of
    // its target.
    for (const Frame& f : frames)
    {
        SCOPED_TRACE(f.what);
        f.input();
        StepFrames(1);
        EXPECT_NEAR(At(*map).x, f.x, 1e-3);
        EXPECT_NEAR(At(*map).y, f.y, 1e-3);
        EXPECT_NEAR(map->FiledValue, f.filed, 1e-3);
        EXPECT_NEAR(Size(*map), f.size, 1e-3);
    }
}

// Both fingers go 20 to the right, an angle of 0, so the input step returns before it zooms or
// stores positions. The pan was cleared earlier in the same step.
TEST_F(ConquerCameraTest, FingersMovingTheSameWayNeitherZoomNorPanAndKeepTheLastPositions)
{
    ConquerZevUIManager* map = Open();
    ASSERT_NE(map, nullptr);
    map->cfwCam->transform().SetLocalPosition(Vector3{0, 0, 0});
    InputDriver::PressTouch(0, Vector2{600, 300});
    InputDriver::PressTouch(1, Vector2{700, 300});
    StepFrames(1);
    const float filed = map->FiledValue;
    InputDriver::MoveTouch(0, Vector2{620, 300});
    InputDriver::MoveTouch(1, Vector2{720, 300});
    StepFrames(1);
    EXPECT_FLOAT_EQ(map->FiledValue, filed);
    EXPECT_FLOAT_EQ(At(*map).x, 0);
    EXPECT_FLOAT_EQ(map->oldPosition1.x, 600);
    EXPECT_FLOAT_EQ(map->oldPosition2.x, 700);
    // The squared distance only goes from 100 to 104, a change of 4.
    EXPECT_EQ(ConquerZevUIManager::isEnlarge({0, 0}, {10, 0}, {0, 0}, {10, 2}), 0) << "within 50 squared units";
    EXPECT_EQ(ConquerZevUIManager::isEnlarge({0, 0}, {10, 0}, {0, 0}, {20, 0}), 2);
    EXPECT_EQ(ConquerZevUIManager::isEnlarge({0, 0}, {20, 0}, {0, 0}, {10, 0}), 1);
}
} // namespace
} // namespace zev::testing
