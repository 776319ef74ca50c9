#include "battle/stage/plane_shadow.h"
#include "battle/stage/stage_testing.h"
#include "engine/base/log.h"
#include "engine/transform.h"
#include "resources/quality_manager.h"

#include <gtest/gtest.h>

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
        spine.transform().SetParent(&hips.transform(), false);
        hips.transform().SetParent(&model.transform(), false);
        spine.transform().SetLocalPosition({0.5f, 1.2f, -0.25f});
        model.transform().SetPosition({2, 0, 3});
        model.transform().SetEulerAngles({0, 30, 0});
    }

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
    spine.transform().SetLocalPosition({1, 1, 1});
    Step(1);
    EXPECT_EQ(shadow.shadow->transform().position(), (Vector3{3, 0.03f, 4}));

    EXPECT_EQ(&PlaneShadow::Decorate(model, 5), &shadow); // a second decoration keeps the first and its height
    EXPECT_EQ(shadow.ShadowHeight(), PlaneShadow::DEF_HEIGHT);
    shadow.SetShadowHeight(0.5f);
    Step(1);
    EXPECT_EQ(shadow.shadow->transform().position().y, 0.5f);
}

TEST_F(PlaneShadowTest, SwitchedOffItHidesAndStaysHiddenUntilShow)
{
    PlaneShadow& shadow = PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT);
    QualityManager::ReloadQualityVars(0);
    Step(1);
    EXPECT_TRUE(shadow.hide);
    EXPECT_FALSE(shadow.shadow->activeSelf());
    QualityManager::ReloadQualityVars(1);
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
    LogCapture log;
    PlaneShadow& shadow = PlaneShadow::Decorate(prop, PlaneShadow::DEF_HEIGHT);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    Step(1);
    EXPECT_EQ(shadow.shadow->transform().position(), (Vector3{-1, 0.03f, 4}));
}

TEST_F(PlaneShadowTest, DestroyingTheDecoratorFreesTheShadow)
{
    PlaneShadow& shadow = PlaneShadow::Decorate(model, PlaneShadow::DEF_HEIGHT);
    const Handle<GameObject> plane = shadow.shadow;
    engine.world().Destroy(shadow);
    Step(2); // freed from the decorator's destroy step, at the end of the next frame
    EXPECT_FALSE(plane);
}
} // namespace
} // namespace zev
