/*
 * Drives the scripts of the special levels frame by frame and checks which phase they reach, then
 * compares the packed level files with their sources. The fixture puts a recorder in place of the
 * dialogue hook: keys collect in shown, and the latest closing callback waits in open until
 * CloseDialogue plays the reader. A test enters its units first, then calls Run, Frames and
 * CloseDialogue in that order.
 */
#include "battle/level/level_testing.h"
#include "core/global_delegate.h"
#include "engine/platform/fs.h"
#include "engine/time.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class SpecialLevelsTest : public testing::LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // The lambda captures this, so TearDown has to empty the hook before the fixture dies; a
        // later dialogue would otherwise write into a destroyed object.
        GlobalDelegate::debate =
            [this](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text&, bool)
        {
            shown.push_back(key.str());
            open = std::move(onFinished);
        };
    }
    void TearDown() override { GlobalDelegate::debate = {}; }

    void Run(int32_t specId)
    {
        level->specId = specId;
        level->leveling = true;
        level->special.StartSpecDeamon();
    }
    void Frames(int32_t count)
    {
        // Thirty frames make 1.5 s of engine time, 100 make 5 s.
        for (int32_t i = 0; i < count; ++i)
            engine.Step(0.05f);
    }
    void CloseDialogue()
    {
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(open);
        // The callback is moved out and open emptied before the call, so a dialogue that the
        // callback opens is kept for the next CloseDialogue.
        auto close = std::move(open);
        open = {};
        close();
    }

    std::vector<std::string> shown;
    std::function<void()> open;
};

TEST_F(SpecialLevelsTest, LevelThreeStopsTimeForItsOpeningAndWaitsForTheMainSkillOfUnitOne)
{
    Enter(CampType::Red, 10);
    Enter(CampType::Red, 10); // no main skill: never ready
    Run(3);
    Frames(30);
    ASSERT_EQ(shown, std::vector<std::string>{"PVE_01_S_1"});
    EXPECT_LT(Time::timeScale(), 0.001f);
    Frames(10); // the dialogue stays open as long as the player reads
    EXPECT_EQ(level->SpecPhase(), 0);
    CloseDialogue();
    Frames(5);
    EXPECT_EQ(level->SpecPhase(), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // Five more seconds change nothing, because the script waits for a skill that this unit never
    // has ready.
    Frames(100);
    EXPECT_EQ(level->SpecPhase(), 1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SpecialLevelsTest, LevelThreeWithoutItsPlayerUnitsStaysInItsPhase)
{
    Run(3);
    Frames(30);
    CloseDialogue();
    Frames(50);
    EXPECT_EQ(level->SpecPhase(), 1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(SpecialLevelsTest, ClearingTheBattleStateEndsTheScript)
{
    Run(3);
    Frames(30);
    level->ClearState();
    level->leveling = false;
    EXPECT_TRUE(level->special.specDeamon.IsDone());
    EXPECT_EQ(level->SpecPhase(), 0);
}

TEST_F(SpecialLevelsTest, ADialogueClosedAfterTheTeardownMovesNoPhaseOfTheNextLevel)
{
    Run(3);
    Frames(30);
    ASSERT_TRUE(open); // the opening line is being read
    level->ClearState();
    level->leveling = false;
    // The test still holds the callback after ClearState, as a dialogue on screen would; calling
    // it must leave the cleared phase at 0.
    CloseDialogue();
    Frames(5);
    EXPECT_EQ(level->SpecPhase(), 0);
}

TEST_F(SpecialLevelsTest, TheMainSkillTapMovesOnlyTheProloguesPhaseSeven)
{
    const struct
    {
        int32_t specId;
        int32_t phase;
        // Only level 5 in phase 7 moves on; its neighbours 6 and 8, and phase 7 of other levels,
        // stay put.
        int32_t after;
    } cases[] = {{5, 7, 8}, {5, 6, 6}, {5, 8, 8}, {3, 7, 7}, {0, 7, 7}};
    for (const auto& c : cases)
    {
        level->specId = c.specId;
        level->updateSpecPhase(c.phase);
        level->special.releaseMainSkill();
        EXPECT_EQ(level->SpecPhase(), c.after) << c.specId << " " << c.phase;
    }
}
TEST(ShippedLevelsTest, ThePackedLevelFilesAreWhatTheirSourcesWrite)
{
    // The levels pack carries the written files; a source changed without them would ship a stale level.
    const std::filesystem::path shipped = ZEV_SHIPPED_LEVEL_DIR;
    // EXPECT rather than ASSERT lets one run name each stale file.
    for (const char* name : {"spec1", "spec2", "spec3", "spec4", "spec5", "showSkill"})
        EXPECT_EQ(Fs::ReadAllBytes(shipped / name),
                  Fs::ReadAllBytes(std::filesystem::path(ZEV_SAMPLE_LEVEL_DIR) / name))
            << name << ": copy the file the build wrote into the pack";
    EXPECT_EQ(Fs::ReadAllBytes(shipped / "allWarrior"),
              Fs::ReadAllBytes(std::filesystem::path(ZEV_SAMPLE_DATA_DIR) / "allWarrior"));
}
} // namespace
} // namespace zev
