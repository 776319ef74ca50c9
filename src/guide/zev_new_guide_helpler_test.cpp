/*
 * Checks the unlock rules against a fake account. The fixture folds player data and generals into
 * the wrapper's caches, then asks the singleton helper, which reads that state through the facade.
 */
#include "api/api_testing.h"
#include "api/modes/campaign_api.h"
#include "api/state_testing.h"
#include "guide/zev_new_guide_helpler.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class GuideUnlockTest : public testing::FacadeTest
{
protected:
    void AddGeneral(int32_t level, bool owned, int32_t souls, int32_t soulsNeeded)
    {
        auto general = MakeRef<WuJiangBase>();
        // Level and ownership both go into the name, giving wujiang_14o or wujiang_2s, so the
        // generals added here stay distinct.
        general->name = Text("wujiang_" + std::to_string(level) + (owned ? "o" : "s"));
        general->level = level;
        general->isWuJiang = owned;
        general->soulCount = souls;
        general->soulRescruit = soulsNeeded;
        wrapper->State().wuJCache->ZevUpdateWuJiangInfo(general);
    }
    // Passes level 0 and the account's own stage, so both thresholds hold and only the guide's
    // special condition decides.
    bool Open(int32_t index) { return Open(index, 0, CurrentLevelIdForGuide(*wrapper)); }
    bool Open(int32_t index, int32_t level, int32_t levelId)
    {
        return ZevNewGuideHelpler::instance()->checkUnlock(index, level, levelId);
    }
};

TEST_F(GuideUnlockTest, GuideOneIsAlwaysOpenAndTheOthersNeedTheLevelAndStage)
{
    testing::FoldPlayerReply(*wrapper, [&](ZevPlayerInfo& player) { player.Level = 10; });
    const int32_t stage = CurrentLevelIdForGuide(*wrapper);
    struct Case
    {
        int32_t index, level, levelId;
        bool open;
    };
    // Both thresholds are inclusive: at level 10 a demand of 10 opens and 11 does not, and the
    // stage behaves alike.
    const Case cases[] = {
        {1, 99, 999, true},      {5, 10, stage, true},     {5, 11, stage, false},
        {5, 0, stage - 1, true}, {5, 0, stage + 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Open(c.index, c.level, c.levelId), c.open) << c.index << " " << c.level << " " << c.levelId;
}

TEST_F(GuideUnlockTest, TheSpecialGuidesNeedWhatTheyTeach)
{
    // A fresh account: no immortal, no general at level 15, nothing to summon, no strategist skill.
    for (const int32_t index : {16, 19, 31, 32})
        EXPECT_FALSE(Open(index)) << index;
    AddGeneral(14, true, 0, 0);
    EXPECT_FALSE(Open(19));
    AddGeneral(15, true, 0, 0);
    EXPECT_TRUE(Open(19));
    // Nine souls of the ten needed keep guide 31 shut; ten of ten below open it.
    AddGeneral(1, false, 9, 10);
    EXPECT_FALSE(Open(31));
    AddGeneral(2, false, 10, 10);
    EXPECT_TRUE(Open(31));
}
} // namespace
} // namespace zev
