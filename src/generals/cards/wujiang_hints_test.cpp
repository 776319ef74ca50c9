#include "api/city/hint_checks.h"
#include "generals/cards/cards_testing.h"
#include "generals/cards/wujiang_hints.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class WuJiangHintsTest : public testing::CardsTest
{
protected:
    void TearDown() override
    {
        HintHooks::Clear();
        CardsTest::TearDown();
    }
};

TEST_F(WuJiangHintsTest, TheGeneralListsDotFollowsTheOwnedGeneralsHints)
{
    RegisterWuJiangHints();
    Rules().maxWuJiangStar = 5;
    Rules().starupLevelId = -11; // the stage id of a player without campaign progress
    auto souls = AddGeneral("wujiang_souls", false);
    souls->soulCount = 10; // enough for a star, but not owned
    EXPECT_FALSE(ZevHasJiangCe(*wrapper));
    auto owned = AddGeneral("wujiang_a", true);
    owned->soulCount = 10;
    owned->nextStarupSoul = 10;
    EXPECT_TRUE(ZevHasJiangCe(*wrapper));
    owned->star = 5;
    EXPECT_FALSE(ZevHasJiangCe(*wrapper));
}
} // namespace
} // namespace zev
