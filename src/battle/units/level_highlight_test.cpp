/*
 * Checks the highlight of a level on both of its outputs, the local intensity of the units and the
 * global shader state. The tests follow the releaser count through lighting and ending, as that
 * count and not the number of lit units decides when the scene returns to normal.
 */
#include "battle/units/level_highlight.h"
#include "battle/level/level_testing.h"
#include "battle/stage/render_switches.h"
#include "engine/render/shader.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class LevelHighlightTest : public testing::LevelTest
{
protected:
    LevelHighlight& highlight() { return level->SkillHighlight(); }
    void ExpectDimmed(bool dimmed)
    {
        // The two keywords must stay opposite; checking one alone would miss a state with both on
        // or both off.
        EXPECT_EQ(Shader::IsKeywordEnabled("HIGHLIGHT_ON"), dimmed);
        EXPECT_EQ(Shader::IsKeywordEnabled("HIGHLIGHT_OFF"), !dimmed);
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Intensity"), dimmed ? 0.3f : 1.0f);
    }
};

TEST_F(LevelHighlightTest, TheLastReleaserClearsEveryHighlightTargetsIncluded)
{
    Soldier& first = Enter(CampType::Red, 10);
    Soldier& second = Enter(CampType::Red, 10);
    Soldier& target = Enter(CampType::Black, 10);
    highlight().Enable(&first, LevelHighlight::Type::Release);
    highlight().Enable(&second, LevelHighlight::Type::Release);
    highlight().Enable(&target, LevelHighlight::Type::Hitable);
    EXPECT_EQ(highlight().Count(), 2);
    // The unit factor over the scene factor: 1.5 / 0.3 for the releaser, 1.2 / 0.3 for the target
    // below.
    EXPECT_FLOAT_EQ(first.localIntensity, 5);
    EXPECT_FLOAT_EQ(target.localIntensity, 4);
    ExpectDimmed(true);
    // The count falls from 2 to 1, so scene and target stay as they are.
    highlight().DisableOne();
    ExpectDimmed(true);
    EXPECT_FLOAT_EQ(target.localIntensity, 4);
    highlight().DisableOne();
    ExpectDimmed(false);
    for (const Soldier* unit : {&first, &second, &target})
        EXPECT_FLOAT_EQ(unit->localIntensity, 1);
    EXPECT_TRUE(highlight().highlighted.empty());
    highlight().DisableOne(); // nothing left to end
    EXPECT_EQ(highlight().Count(), 0);
}

TEST_F(LevelHighlightTest, ATargetAloneDimsTheSceneAndTheDeadAreNotLit)
{
    Soldier& target = Enter(CampType::Black, 10);
    Soldier& releaser = Enter(CampType::Red, 10);
    // A life of 0 makes this unit dead on entry, so Enable turns it away before it touches the
    // count or the scene.
    Soldier& dead = Enter(CampType::Red, 0);
    highlight().Enable(&dead, LevelHighlight::Type::Release);
    highlight().Enable(nullptr, LevelHighlight::Type::Release);
    EXPECT_EQ(highlight().Count(), 0);
    EXPECT_FALSE(Shader::IsKeywordEnabled("HIGHLIGHT_ON"));
    EXPECT_FLOAT_EQ(dead.localIntensity, 1);
    highlight().Enable(&target, LevelHighlight::Type::Hitable);
    // A target dims the scene without being counted, so the count is still 0 here.
    EXPECT_EQ(highlight().Count(), 0);
    ExpectDimmed(true);
    highlight().Enable(&releaser, LevelHighlight::Type::Release);
    EXPECT_EQ(highlight().Count(), 1);
    // The count goes from 1 to 0, which also clears the target that was lit before the releaser
    // came.
    highlight().DisableOne();
    ExpectDimmed(false);
    EXPECT_FLOAT_EQ(target.localIntensity, 1);
    EXPECT_FLOAT_EQ(dead.localIntensity, 1);
}
} // namespace
} // namespace zev
