/*
 * Checks the fallback answers of empty hooks and that hooks set during one Engine's life are gone
 * in the next.
 */
#include "core/wise_skill_hooks.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(WiseSkillHooksTest, EmptyHooksAnswerOneAndASecondEngineSeesNoneOfTheFirstsHooks)
{
    {
        // The hooks are static and would outlive this block by themselves; the first Engine must
        // be destroyed before the second starts.
        Engine first;
        EXPECT_EQ(WiseSkillHooks::FightAddCoefficient(List<Text>{Text("101")}), 1.0f);
        WiseSkillHooks::fightAddCoefficient = [](const List<Text>&) { return 2.0f; };
        WiseSkillHooks::addPressHelper = [](const Text&, Handle<GameObject>, Vector3) {};
        EXPECT_EQ(WiseSkillHooks::FightAddCoefficient(List<Text>()), 2.0f);
    }
    Engine second;
    EXPECT_FALSE(WiseSkillHooks::fightAddCoefficient);
    EXPECT_FALSE(WiseSkillHooks::addPressHelper);
    EXPECT_EQ(WiseSkillHooks::DataFightAddCoefficient(List<Ref<ZevWiseSkillData>>()), 1.0f);
}
} // namespace
} // namespace zev
