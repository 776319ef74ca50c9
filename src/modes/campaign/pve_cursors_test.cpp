// The campaign's cursors: the step before a fight, the step back after a loss, the logout's reset and the
// hooks the program binds.

#include "battle/view/end/battle_end_hooks.h"
#include "boot/scene_hooks.h"
#include "engine/engine.h"
#include "modes/campaign/campaign_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Map = pveZevUIManager;

// Adds nothing to CampaignTest; the separate name groups these tests in a suite of their own.
class PveCursorsTest : public CampaignTest
{
};

TEST_F(PveCursorsTest, AFightStepsTheCursorOnAndALossStepsItBack)
{
    // afterStart and showDaguan are expected after the step forward, the last two fields after the
    // step back. In the first case stage 7 becomes 8 and returns to 7. In the third, stage 5 lies
    // behind the frontier's 8 and stays put, yet the step back still gives 4.
    const struct
    {
        const char* name;
        int32_t model, chapter, stage, frontierChapter, frontierStage, hardFrontier;
        int32_t afterStart;
        bool showDaguan;
        int32_t afterLossChapter, afterLoss;
    } cases[] = {
        {"normal frontier stage 7", 0, 2, 7, 2, 7, 0, 8, false, 2, 7},
        {"frontier stage 10 with more chapters", 0, 2, 10, 2, 10, 0, 10, true, 2, 9},
        {"stage 5 of the frontier chapter, frontier 8", 0, 2, 5, 2, 8, 0, 5, false, 2, 4},
        {"stage 3 of an older chapter", 0, 1, 3, 2, 8, 0, 3, false, 1, 3},
        {"hard frontier chapter, stage 2", 1, 102, 2, 2, 8, 102, 3, false, 102, 2},
        {"hard frontier chapter, stage 4", 1, 102, 4, 2, 8, 102, 4, false, 102, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cursors are statics, so each case writes all of them first; otherwise the previous
        // case's result would leak in.
        facade->SetZevCurrentDaGuanIndex(c.frontierChapter);
        Map::currentModel = c.model;
        Map::currentDaGuan = c.chapter;
        Map::currentXiaoGuan = c.stage;
        Map::currentHardDaGuan = c.hardFrontier;
        Map::showDaguan = false;
        Map::ZevMoveCursorForward(c.frontierChapter, c.frontierStage, 3);
        EXPECT_EQ(Map::currentXiaoGuan, c.afterStart);
        EXPECT_EQ(Map::showDaguan, c.showDaguan);
        // Called through the hook rather than on the map class, so the binding is tested along
        // with the step.
        BattleEndHooks::BackXiaoGuan();
        EXPECT_EQ(Map::currentDaGuan, c.afterLossChapter);
        EXPECT_EQ(Map::currentXiaoGuan, c.afterLoss);
    }
}

TEST_F(PveCursorsTest, TheLastStageOfTheLastChapterSetsNoChapterDialog)
{
    Map::currentDaGuan = 3;
    Map::currentXiaoGuan = 10;
    Map::showDaguan = false;
    // The cursor's chapter equals the third argument, 3, so no chapter follows. Stage 10 of
    // chapter 2 in the table above does raise the flag.
    Map::ZevMoveCursorForward(3, 10, 3);
    EXPECT_FALSE(Map::showDaguan);
    EXPECT_EQ(Map::currentXiaoGuan, 10);
}

TEST_F(PveCursorsTest, ALossOnTheFirstStageOfTheNextChapterGoesBackToTheTenth)
{
    // With the frontier at 2, chapter 3 stage 1 is one step past it, and the way back crosses the
    // chapter border.
    facade->SetZevCurrentDaGuanIndex(2);
    Map::currentDaGuan = 3;
    Map::currentXiaoGuan = 1;
    Map::BackXiaoGuan();
    EXPECT_EQ(Map::currentDaGuan, 2);
    EXPECT_EQ(Map::currentXiaoGuan, 10);

    Map::currentModel = 1;
    Map::currentHardDaGuan = 102;
    Map::currentDaGuan = 102;
    Map::currentXiaoGuan = 1;
    Map::BackXiaoGuan();
    EXPECT_EQ(Map::currentDaGuan, 101);
    // In the hard model the previous chapter is re-entered at stage 4, not 10.
    EXPECT_EQ(Map::currentXiaoGuan, 4);
}

TEST_F(PveCursorsTest, TheLogoutHookSendsChapterAndStageBackToTheFrontier)
{
    Map::currentDaGuan = 5;
    Map::currentXiaoGuan = 3;
    Map::currentModel = 1;
    // An assertion, because the next line calls the hook and cannot go on if it is unbound.
    ASSERT_TRUE(SceneHooks::clearCampaignStage);
    SceneHooks::clearCampaignStage();
    EXPECT_EQ(Map::currentDaGuan, 0);
    EXPECT_EQ(Map::currentXiaoGuan, 0);
    EXPECT_EQ(Map::currentModel, 1); // the difficulty outlives a logout
}

// Uses no fixture because the test controls the engine's lifetime itself: the inner scope destroys
// it before the checks run. The values written there differ from the starting ones, so a reset
// that did not happen would show.
TEST(PveCursorsEngineTest, EachEngineStartsFromTheFirstCursors)
{
    {
        Engine engine;
        Map::currentDaGuan = 7;
        Map::currentXiaoGuan = 2;
        Map::showDaguan = false;
        Map::chapterRewardIdDic[7] = {1, 2, 3};
    }
    EXPECT_EQ(Map::currentDaGuan, 0);
    EXPECT_EQ(Map::currentXiaoGuan, 0);
    EXPECT_TRUE(Map::showDaguan);
    EXPECT_TRUE(Map::chapterRewardIdDic.empty());
}
} // namespace
} // namespace zev::testing
