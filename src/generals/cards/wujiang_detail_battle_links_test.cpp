#include "battle/view/end/battle_end_hooks.h"
#include "generals/cards/wujiang_detail_battle_links.h"
#include "generals/cards/wujiang_detail_test_fixture.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using BattleEndDetailLinksTest = DetailTest;
} // namespace

TEST_F(BattleEndDetailLinksTest, TheLevelUpLinkOpensThePotionPanelOnlyOnTheDetailWindow)
{
    RegisterBattleEndDetailLinks();
    ASSERT_TRUE(BattleEndHooks::openDetailPage);
    Rules().levelupLevel = 1;
    MakeWindow();
    Load(General("wujiang_a", 10));
    window->jingyanWindow->SetActive(false);

    BattleEndHooks::openDetailPage(*controller->uiManager, 1); // the home window: nothing happens
    EXPECT_FALSE(window->jingyanWindow->activeSelf());
    BattleEndHooks::openDetailPage(*window, 2); // the window alone
    EXPECT_FALSE(window->jingyanWindow->activeSelf());
    BattleEndHooks::openDetailPage(*window, 1);
    EXPECT_TRUE(window->jingyanWindow->activeSelf());
}
} // namespace zev::testing
