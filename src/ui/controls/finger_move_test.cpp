/*
 * Drives FingerMove and Align through an Engine and checks what they leave behind. The swipe tests
 * call OnPress and OnDrag directly, in the press, drag, release order of a real gesture, and read
 * the callbacks, the log and the fields. The Align tests finish all their setup first and then
 * step the engine once, because Start does the move.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/controls/finger_move.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
TEST(FingerMoveTest, OnlyADragBeyondTenUnitsIsASwipe)
{
    struct Case
    {
        std::vector<float> drags;
        int lefts;
        int rights;
    };
    // The sum decides, not a single drag: exactly 10 either way is no swipe, -6 and -5 make -11
    // and a left swipe, and 20 with -15 leaves 5 and none.
    const Case cases[] = {
        {{-10}, 0, 0}, {{10}, 0, 0}, {{-11}, 1, 0}, {{11}, 0, 1}, {{-6, -5}, 1, 0}, {{20, -15}, 0, 0},
    };
    Engine engine;
    FingerMove& finger = engine.CreateObject("panel").AddComponent<FingerMove>();
    // One component serves all cases, so a sum or flag left over from one would spoil the next.
    // The callbacks are replaced each round because they refer to that round's counters.
    for (const Case& c : cases)
    {
        int lefts = 0;
        int rights = 0;
        finger.onSlideLeft = [&lefts] { ++lefts; };
        finger.onSlideRight = [&rights] { ++rights; };
        finger.OnPress(true);
        // The vertical part of 99 must not count; if it did, the small cases would turn into
        // swipes.
        for (float x : c.drags)
            finger.OnDrag({x, 99});
        finger.OnPress(false);
        EXPECT_EQ(lefts, c.lefts) << c.drags[0];
        EXPECT_EQ(rights, c.rights) << c.drags[0];
        EXPECT_FALSE(finger.isTouch);
        EXPECT_EQ(finger.deltaX, 0);
    }
}

TEST(FingerMoveTest, WithoutCallbacksASwipeOnlyWarns)
{
    Engine engine;
    LogCapture log;
    FingerMove& finger = engine.CreateObject("panel").AddComponent<FingerMove>();
    finger.OnPress(true);
    finger.OnDrag({-11, 0});
    finger.OnPress(false);
    EXPECT_TRUE(log.Contains(LogType::Warning, "slide left not implement"));
    finger.OnPress(true);
    finger.OnDrag({11, 0});
    finger.OnPress(false);
    EXPECT_TRUE(log.Contains(LogType::Warning, "slide right not implement"));
}

TEST(FingerMoveTest, DragsWithoutAPressAreIgnored)
{
    Engine engine;
    FingerMove& finger = engine.CreateObject("panel").AddComponent<FingerMove>();
    int lefts = 0;
    finger.onSlideLeft = [&lefts] { ++lefts; };
    finger.OnDrag({-50, 0});
    EXPECT_EQ(finger.deltaX, 0);
    finger.OnPress(true);
    finger.OnPress(false);
    EXPECT_EQ(lefts, 0);
}

TEST(FingerMoveTest, RegistersUnderItsName)
{
    Engine engine;
    GameObject& object = engine.CreateObject("panel");
    EXPECT_NE(dynamic_cast<FingerMove*>(object.AddComponent("FingerMove")), nullptr);
}

TEST(AlignTest, TakesXAndYFromTheirSourcesLocalPositionsWithOffsets)
{
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    // With world positions the expected x would be 1035 instead of 35.
    parent.transform().SetLocalPosition({1000, 1000, 0});
    GameObject& xs = engine.CreateObject("xs");
    xs.transform().SetParent(&parent.transform());
    xs.transform().SetLocalPosition({30, 7, 0});
    GameObject& ys = engine.CreateObject("ys");
    ys.transform().SetLocalPosition({8, -40, 0});
    GameObject& target = engine.CreateObject("target");
    target.transform().SetLocalPosition({1, 2, 3});
    Align& align = target.AddComponent<Align>();
    align.XAlign = xs;
    align.YAlign = ys;
    align.xOffset = 5;
    align.yOffset = -5;
    engine.Step(Engine::DefaultStep);
    // x is 30 + 5, y is -40 - 5, and z keeps the target's own 3.
    EXPECT_EQ(target.transform().localPosition(), (Vector3{35, -45, 3}));
}

TEST(AlignTest, WithoutSourcesTheObjectStays)
{
    Engine engine;
    GameObject& target = engine.CreateObject("target");
    target.transform().SetLocalPosition({1, 2, 3});
    target.AddComponent<Align>();
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(target.transform().localPosition(), (Vector3{1, 2, 3}));
}
} // namespace
} // namespace zev
