/*
 * Calls the battle-end hook directly with a window and a link number, and checks which panel or
 * page becomes active. Each test registers the hook first, then lowers the unlock levels so that
 * no gate refuses the link.
 */
#include "battle/view/end/battle_end_hooks.h"
#include "generals/cards/wujiang_detail_battle_links.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/wujiang_detail_ui_base.h"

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
    // Hidden first, so that each check below shows whether that call opened it.
    window->jingyanWindow->SetActive(false);

    // The cast to the detail window fails for this one, so the hook returns before it looks at the
    // link.
    BattleEndHooks::openDetailPage(*controller->uiManager, 1); // the home window: nothing happens
    EXPECT_FALSE(window->jingyanWindow->activeSelf());
    BattleEndHooks::openDetailPage(*window, 2); // the window alone
    EXPECT_FALSE(window->jingyanWindow->activeSelf());
    BattleEndHooks::openDetailPage(*window, 1);
    EXPECT_TRUE(window->jingyanWindow->activeSelf());
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(BattleEndDetailLinksTest, TheWeaponAndSkillLinksShowTheirPagesForTheShownGeneral)
{
    RegisterBattleEndDetailLinks();
    Rules().equipupLevel = 1;
    Rules().skillupLevel = 1;
    MakeWindow();
    const Ref<ZevWuJiang> general = General("wujiang_a", 10);
    Load(general);
    struct Case
    {
        int32_t link;
        Handle<GameObject> wujiangdetailZevUIManager::*member;
    };
    for (const Case& c :
         {Case{3, &wujiangdetailZevUIManager::weaponUpObj}, Case{4, &wujiangdetailZevUIManager::weaponUpObj},
          Case{5, &wujiangdetailZevUIManager::skillUpObj}})
    {
        // A new hidden page for each link: 3 and 4 use the same window field, so a shared page
        // would already be active for 4.
        GameObject& page = Child(window->gameObject(), "page" + std::to_string(c.link));
        page.SetActive(false);
        window->*c.member = Handle<GameObject>(page);

        BattleEndHooks::openDetailPage(*window, c.link);
        EXPECT_TRUE(Settle());

        EXPECT_TRUE(page.activeSelf()) << c.link;
        // Looked up by the base type, so one check serves both the weapon and the skill page.
        auto* shown = page.GetComponent<WuJiangDetailPage>();
        ASSERT_NE(shown, nullptr) << c.link;
        EXPECT_EQ(shown->wuJiang, general) << c.link;
    }
}
} // namespace zev::testing
