/*
 * Builds units from templates and checks the curve that arrives on the component. One test feeds a
 * valid curve and samples it before, between and after its keys; the other feeds a malformed one
 * and expects a warning and an empty curve.
 */
#include "core/animation_edit.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/template.h"
#include "testing/template_builder.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(AnimationEditTest, ReadsItsCurveFromTheTemplateInTimeOrder)
{
    Engine engine;
    TemplateBuilder unit("unit");
    // Keys out of order: the curve sorts them.
    unit.Add("AnimationEdit",
             {{"aniCurve", VariantList{VariantList{100.0f, 1.0f, 0.0f, 0.0f}, VariantList{0.0f, 0.0f, 0.0f, 0.0f}}}});
    GameObject& object = engine.world().Instantiate(*unit.Build());
    const AnimationEdit* edit = object.GetComponent<AnimationEdit>();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->aniCurve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(edit->aniCurve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(edit->aniCurve.Evaluate(50), 0.5f); // flat tangents: the smooth step's midpoint
    // The smooth step 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(edit->aniCurve.Evaluate(25), 0.15625f);
    // Past the last key, at 100, the curve holds that key's value.
    EXPECT_FLOAT_EQ(edit->aniCurve.Evaluate(300), 1);
    EXPECT_EQ(edit->aniCurve.ToVariant().AsList().size(), 2u);
}

TEST(AnimationEditTest, ABadCurveIsWarnedAndLeavesTheCurveEmpty)
{
    Engine engine;
    LogCapture log;
    TemplateBuilder unit("unit");
    // This key has two numbers where the valid keys above have four.
    unit.Add("AnimationEdit", {{"aniCurve", VariantList{VariantList{0.0f, 1.0f}}}});
    GameObject& object = engine.world().Instantiate(*unit.Build());
    const AnimationEdit* edit = object.GetComponent<AnimationEdit>();
    ASSERT_NE(edit, nullptr);
    // The component is still created; only its property keeps the default.
    EXPECT_TRUE(edit->aniCurve.keys.empty());
    EXPECT_FLOAT_EQ(edit->aniCurve.Evaluate(1), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "aniCurve"));
}
} // namespace zev
