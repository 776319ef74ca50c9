/*
 * Runs the plane shadow on a small three-node model and checks where the quad stands, when it is
 * shown and when it is freed. The fixture builds the model, each test decorates it, and stepping
 * the engine lets Update act before the result is read. The last test ties UpdateIdle to Update by
 * making one change at a time and comparing the state on both sides of a step.
 */
#include "battle/stage/plane_shadow.h"
#include "battle/stage/stage_testing.h"
#include "engine/base/log.h"
#include "engine/transform.h"
#include "resources/quality_manager.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
class PlaneShadowTest : public testing::StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        QualityManager::ReloadQualityVars(1); // unit shadows on
        // The chain is general, then Bip Pelvis, then Bip Spine1, so the search has to go below
        // the model's direct children, and a turn of the middle node moves the spine without
        // moving the model.
        spine.transform().SetParent(&hips.transform(), false);
        hips.transform().SetParent(&model.transform(), false);
        spine.transform().SetLocalPosition({0.5f, 1.2f, -0.25f});
        model.transform().SetPosition({2, 0, 3});
        // A starting turn of 30 degrees makes it visible that binding resets the model's rotation.
        model.transform().SetEulerAngles({0, 30, 0});
    }

    // The engine belongs to the base class, so it is already built when these initialisers run,
    // and the objects exist before SetUp links them.
    GameObject& model = engine.CreateObject("general");
    GameObject& hips = engine.CreateObject("Bip Pelvis");
    GameObject& spine = engine.CreateObject("Bip Spine1");
};

TEST_F(PlaneShadowTest, TheShadowFollowsTheSpineAtItsHeight)
{
    PlaneShadow& shadow = PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT);
    EXPECT_EQ(model.transform().rotation(), Quaternion::identity());
    ASSERT_TRUE(shadow.shadow);
    EXPECT_EQ(shadow.shadow->transform().parent(), &model.transform());
    EXPECT_EQ(shadow.pivot.Get(), &spine.transform());
    // With the model at (2, 0, 3) and no longer turned, this puts the spine at x 3 and z 4; its y
    // of 1 must not reach the shadow.
    spine.transform().SetLocalPosition({1, 1, 1});
    Step(1);
    EXPECT_EQ(shadow.shadow->transform().position(), (Vector3{3, 0.03f, 4}));

    EXPECT_EQ(&PlaneShadow::Decorate(model, 5), &shadow); // a second decoration keeps the first and its height
    EXPECT_EQ(shadow.ShadowHeight(), PlaneShadow::DEF_HEIGHT);
    // Nothing else moves here, so the step has to notice the height by itself.
    shadow.SetShadowHeight(0.5f);
    Step(1);
    EXPECT_EQ(shadow.shadow->transform().position().y, 0.5f);
}

TEST_F(PlaneShadowTest, SwitchedOffItHidesAndStaysHiddenUntilShow)
{
    PlaneShadow& shadow = PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT);
    // Level 0 has actorShadow 0 in the fixture's graphicMatrix table and level 1 has 1.
    QualityManager::ReloadQualityVars(0);
    Step(1);
    EXPECT_TRUE(shadow.hide);
    EXPECT_FALSE(shadow.shadow->activeSelf());
    QualityManager::ReloadQualityVars(1);
    // Several frames with shadows on again show that Update hides the quad but does not bring it
    // back.
    Step(3);
    EXPECT_FALSE(shadow.shadow->activeSelf());
    shadow.Show();
    shadow.Show();
    EXPECT_TRUE(shadow.shadow->activeSelf());
    shadow.Hide();
    EXPECT_FALSE(shadow.shadow->activeSelf());
}

TEST_F(PlaneShadowTest, AModelWithoutSpineIsFollowedByItsRootWithOneLog)
{
    GameObject& prop = engine.CreateObject("barrel");
    prop.transform().SetPosition({-1, 0, 4});
    // The capture has to exist before Decorate, since the warning is logged while binding.
    LogCapture log;
    PlaneShadow& shadow = PlaneShadow::Decorate(prop, PlaneShadow::DEF_HEIGHT);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    Step(1);
    EXPECT_EQ(shadow.shadow->transform().position(), (Vector3{-1, 0.03f, 4}));
}

TEST_F(PlaneShadowTest, DestroyingTheDecoratorFreesTheShadow)
{
    PlaneShadow& shadow = PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT);
    // The handle is copied out first, because the component that holds it is about to be
    // destroyed.
    const Handle<GameObject> plane = shadow.shadow;
    engine.world().Destroy(shadow);
    Step(2); // freed from the decorator's destroy step, at the end of the next frame
    EXPECT_FALSE(plane);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// Idle must mean that the step would leave the shadow as it is, and each change it follows must wake it.
TEST_F(PlaneShadowTest, IdleOnlyWhileTheStepWouldLeaveTheShadowWhereItStands)
{
    struct Case
    {
        const char* name;
        std::function<void(PlaneShadow&)> change;
    };
    // The cases run in order on one scene and build on each other: the second starts with the
    // spine at (1, 1, 1), where the first left it. Lifting the model carries the quad up with it,
    // from 0.03 to about 1.03, and the step has to bring it back down. Turning the pelvis moves
    // the spine but not the quad, which hangs under the model's root.
    const std::vector<Case> cases = {
        {"the spine moved", [this](PlaneShadow&) { spine.transform().SetLocalPosition({1, 1, 1}); }},
        {"the spine moved up only", [this](PlaneShadow&)
         { spine.transform().SetLocalPosition({0.5f, 2, -0.25f}); }},
        {"the model lifted", [this](PlaneShadow&) { model.transform().SetPosition({2, 1, 3}); }},
        {"a node between model and spine turned", [this](PlaneShadow&)
         { hips.transform().SetLocalEulerAngles({0, 45, 0}); }},
        {"the shadow itself moved", [](PlaneShadow& s) { s.shadow->transform().SetPosition({7, 0, 7}); }},
        {"a new height", [](PlaneShadow& s) { s.SetShadowHeight(0.5f); }},
        {"shadows switched off", [](PlaneShadow&) { QualityManager::ReloadQualityVars(0); }},
    };
    PlaneShadow& shadow = PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QualityManager::ReloadQualityVars(1);
        shadow.Show();
        Step(1);
        // Each case must start from idle, or the change could not be shown to be what woke it.
        ASSERT_TRUE(shadow.UpdateIdle());
        c.change(shadow);
        EXPECT_FALSE(shadow.UpdateIdle());
        // Read after the change and before the step, so that the comparison below sees only what
        // the step did.
        const Vector3 before = shadow.shadow->transform().position();
        const bool shown = shadow.shadow->activeSelf();
        Step(1);
        EXPECT_TRUE(shadow.UpdateIdle());
        // The step did change it: an answer of idle would have left it behind.
        EXPECT_TRUE(shadow.shadow->transform().position() != before || shadow.shadow->activeSelf() != shown);
    }
}
} // namespace
} // namespace zev
