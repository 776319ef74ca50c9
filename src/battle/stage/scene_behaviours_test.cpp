/*
 * Drives the scene behaviours frame by frame through the engine and checks what they leave on
 * their objects: active flags, directions and clip speeds. The last test calls the unit hooks
 * directly and checks that they reach the stage's weapon, shadow and effect-name code.
 */
#include "battle/stage/scene_behaviours.h"
#include "battle/stage/stage_hooks.h"
#include "battle/stage/stage_testing.h"
#include "core/unit_delegate.h"
#include "engine/anim/animation.h"
#include "engine/template.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using SceneBehavioursTest = testing::StageTest;

TEST_F(SceneBehavioursTest, DelayedChildrenShowWhenTheirDelayHasPassed)
{
    // The object is made inactive so that its Start waits for SetActive below. There are three
    // objects and two delays, which leaves c without one.
    const auto tpl = Template::FromJson(
        R"({"name":"fx_delay","active":false,
            "components":[{"type":"DelayEffectInChildren","NeedDelayObjList":["@a","@b","@c"],
                           "DelayDurationList":[0.5,0]}],
            "children":[{"name":"a"},{"name":"b"},{"name":"c"}]})");
    ASSERT_TRUE(tpl);
    GameObject& fxObject = engine.world().Instantiate(*tpl.value());
    auto* delay = fxObject.GetComponent<DelayEffectInChildren>();
    ASSERT_NE(delay, nullptr);
    ASSERT_EQ(delay->NeedDelayObjList.size(), 3u);
    const Transform& root = fxObject.transform();
    // One digit per child in the order a, b, c, so "010" means that only b is active.
    auto shown = [&root]
    {
        std::string flags;
        for (const char* name : {"a", "b", "c"})
            flags += root.Find(name)->gameObject().activeSelf() ? '1' : '0';
        return flags;
    };
    fxObject.SetActive(true);
    EXPECT_EQ(shown(), "111"); // nothing happens before its start
    Step(1);
    EXPECT_EQ(shown(), "010");
    // Checks both sides of the 0.5 second delay: a is still hidden after 14 frames in all and
    // shown after 16.
    Step(13);
    EXPECT_EQ(shown(), "010");
    Step(2);
    EXPECT_EQ(shown(), "110");
    Step(2);
    // The routine has to end by itself once the longest delay is over.
    EXPECT_EQ(delay->RunningRoutineCount(), 0);
    EXPECT_EQ(shown(), "110"); // an object without a delay never shows
}

TEST_F(SceneBehavioursTest, AnObjectTurnsToTheBattleCameraFullyOrAboutTheVerticalOnly)
{
    GameObject& camera = engine.CreateObject("BattleCam");
    camera.transform().SetPosition({0, 10, -10});
    struct Case
    {
        bool lookMode;
        Vector3 forward;
    };
    const float d = 0.70710677f;
    // From the origin the camera lies along (0, 10, -10), which normalised is (0, 0.707, -0.707).
    // With LookMode the vertical part drops out and (0, 0, -1) is left.
    const Case cases[] = {{false, {0, d, -d}}, {true, {0, 0, -1}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lookMode);
        GameObject& board = engine.CreateObject("board");
        auto& look = board.AddComponent<LookAtMainCamera>();
        // Awake has already run inside AddComponent, as the camera check below shows; setting
        // LookMode now is in time because only Update reads it.
        look.LookMode = c.lookMode;
        EXPECT_EQ(look.CameraTran.Get(), &camera.transform());
        Step(1);
        EXPECT_NEAR(Vector3::Distance(board.transform().forward(), c.forward), 0, 1e-4f);
        if (c.lookMode)
        {
            EXPECT_NEAR(Vector3::Distance(board.transform().up(), Vector3::up()), 0, 1e-4f);
        }
    }
    // Destroyed at once rather than at the end of a frame, so that the next object's Awake finds
    // no camera and its rotation stays untouched.
    engine.world().DestroyImmediate(camera);
    GameObject& alone = engine.CreateObject("alone");
    alone.AddComponent<LookAtMainCamera>();
    Step(1);
    EXPECT_EQ(alone.transform().rotation(), Quaternion::identity());
}

TEST_F(SceneBehavioursTest, AniSpeedHalvesEveryClipAtItsStart)
{
    GameObject& model = engine.CreateObject("model");
    auto& animation = model.AddComponent<Animation>();
    // Both clips must be added before the step, because AniSpeed goes through the states once, at
    // its start.
    animation.AddClip(cache->SharedAnimationClip("idle"), "idle");
    animation.AddClip(cache->SharedAnimationClip("win"), "win");
    model.AddComponent<AniSpeed>();
    Step(1);
    for (const auto& state : animation.States())
        EXPECT_EQ(state->speed(), 0.5f) << state->name();
}

TEST_F(SceneBehavioursTest, TheEffectPlayerFillsTheModelHooksOfTheStage)
{
    // The test does not fill the hooks itself; they must already be set when the fixture is up.
    ASSERT_TRUE(UnitDelegate::decorateWeapon && UnitDelegate::decorateWeaponData && UnitDelegate::decoratePlaneShadow &&
                UnitDelegate::setShadowHeight && UnitDelegate::addSpecialFxNames);
    testing::StageUnitStandIn& unit = MakeUnit("unit");
    Component* binder = UnitDelegate::decorateWeapon(*unit.LeftHand(), Text("wep_sword"), 0);
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->gameObject().transform().parent(), unit.LeftHand());
    // False because the unit has no plane shadow yet; the same call succeeds once one has been
    // added.
    EXPECT_FALSE(UnitDelegate::setShadowHeight(unit.gameObject(), 1));
    UnitDelegate::decoratePlaneShadow(unit.gameObject(), 0.03f);
    EXPECT_TRUE(UnitDelegate::setShadowHeight(unit.gameObject(), 1));
    List<Text> names;
    UnitDelegate::addSpecialFxNames(names);
    // The fixture's table leaves name 3 empty, and it still counts: the list gets an entry for
    // every index.
    EXPECT_EQ(names.Count(), 14u);
}
} // namespace
} // namespace zev
