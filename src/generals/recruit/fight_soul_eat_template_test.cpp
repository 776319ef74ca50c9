// The fight-soul page, the devour screen and the bag row from their packed templates.
#include "gamedata/state/arena_caches.h"
#include "generals/recruit/eatsoul_zev_ui_manager.h"
#include "generals/recruit/fight_soul_testing.h"
#include "generals/recruit/fightsoul_zev_ui_manager.h"
#include "generals/recruit/zev_fight_soul_list.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Runs the screens on their real templates, with a general who wears one soul at position 0 and a
// bag holding an experience stack and a two-value soul.
class FightSoulTemplateTest : public FightSoulTest
{
protected:
    void SetUp() override
    {
        FightSoulTest::SetUp();
        std::string mapping;
        // Each name becomes one "name,path" line ending in \r\n. A template left out of this list
        // would have no path to load from.
        for (const char* name : {"ui_win_fightsoul", "ui_item_fightsoul", "ui_win_eatsoul"})
            mapping += std::string(name) + ",Sources/Product/UI/WuJiangDetail/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Hands the window name back unchanged, so ShowWindow is asked for and ends on the same
        // name, which the wait on currentWindow relies on.
        UIController::checkWindowHook = [](const Text& name) { return name; };
        general = General("wujiang_a", 30);
        auto worn = Position(0, Soul(1, 1, 3));
        // These two numbers are the source of the "20/100" expected on the devour screen.
        worn->curExp = 20;
        worn->needExp = 100;
        general->fightSouls.Add(worn);
        auto souls = List<Ref<FightSoulItem>>::New();
        souls.Add(Soul(5, 6, 3));
        souls.Add(Soul(6, 7, 6, 2));
        facade->State().fightSoulCache->ZevUpdateFightSouls(souls);
    }
    Ref<ZevWuJiang> general;
};

TEST_F(FightSoulTemplateTest, ThePackedPageBindsItsFivePositions)
{
    GameObject& parent = engine.CreateObject("detail");
    Handle<GameObject> kept;
    fightsoulZevUIManager::Show(Handle<GameObject>(parent), Handle<GameObject>(), general, nullptr,
                                [&kept](const Handle<GameObject>& object) { kept = object; });
    // The page arrives through the callback some frames later. The frame bound turns a load that
    // never finishes into a failure instead of an endless loop.
    ASSERT_TRUE(engine.RunUntil([&] { return static_cast<bool>(kept); }, DefaultFrameBound));
    auto* page = kept->GetComponent<fightsoulZevUIManager>();
    ASSERT_NE(page, nullptr);
    // A handle that did not bind to its object in the template would be empty here, so this
    // catches renamed or missing children in each of the cells.
    for (const auto& cell : page->fightSoulItems)
    {
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->click && cell->hint && cell->valuePanel);
    }
    EXPECT_EQ(LabelText(page->fightSoulItems[0]->type), "Metal");
    // The general has a record for position 0 only, so the last cell falls back to its lock hint.
    EXPECT_EQ(LabelText(page->fightSoulItems[4]->hint), "opens at 50");
    EXPECT_EQ(LabelText(page->equipBtnL), "fightsoul_yijianequip");
}

TEST_F(FightSoulTemplateTest, ThePackedScreenListsTheBagInItsRows)
{
    // The parameters are read by place: the general first, then position 0, whose soul gives the
    // title "Metal", then an empty value.
    auto pars = List<Variant>::New();
    pars.Add(Variant::Shared(general));
    pars.Add(Variant(0));
    pars.Add(Variant());
    controller->ShowWindow(Current(), Text(eatsoulZevUIManager::WindowName), pars, true, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == eatsoulZevUIManager::WindowName; },
                                DefaultFrameBound));
    auto* window = dynamic_cast<eatsoulZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LabelText(window->title), "Metal");
    EXPECT_EQ(LabelText(window->expValue), "20/100");
    ASSERT_TRUE(window->list && window->pageTable && window->successPanel && window->levelUpAnim);
    // A second wait is needed because the list may build its rows after the window has become
    // current; taking front() of an empty list would be undefined.
    ASSERT_TRUE(engine.RunUntil([&] { return !window->list->ZevItems().empty(); }, DefaultFrameBound));
    auto* first = window->list->ZevItems().front()->GetComponent<ZevFightSoulListItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelText(first->level), "x7"); // the experience stack comes first
    EXPECT_EQ(LabelText(first->value), "exp 250");

    // A tap on the row reaches the screen: the experience piece is eaten at once.
    ASSERT_TRUE(first->onDetailZevClick);
    // Goes through the row's own click wrapper, so the path from row to list to screen is tested,
    // not just the request.
    first->onDetailZevClick->onClick(Handle<GameObject>(first->onDetailZevClick->gameObject()));
    EXPECT_EQ(Sent("EatFightSoulExp"), 1);
}
} // namespace
} // namespace zev::testing
