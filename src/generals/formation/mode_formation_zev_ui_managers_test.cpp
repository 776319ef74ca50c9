/*
 * Runs the always-attack and tower formation screens against a test server and cache. Each test
 * first puts generals and their carried-over state into the facade's caches, then opens the
 * window, because the screen reads them while opening. Taps and button clicks go through the
 * widgets' own handlers, and the results are read back from rows, slots and the recorded fight
 * calls. The last tests remove the facade to check that the screens report the broken program and
 * still finish opening.
 */
#include "engine/base/log.h"
#include "engine/ui/slider.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "generals/formation/pve_formation_testing.h"
#include "generals/formation/tongtianformation_zev_ui_manager.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang_item.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class ModeFormationTest : public PveFormationTest
{
protected:
    // Hides the base Own, whose second number is posType: here the numbers are fight and life, so
    // Own("a", 100, 10) means fight 100 and life 10. The base call must stay qualified, or this
    // method would call itself.
    Ref<WuJiangBase> Own(const std::string& name, int32_t fight, int32_t life)
    {
        Ref<WuJiangBase> general = PveFormationTest::Own(name, 0, fight);
        general->life = life;
        return general;
    }
    // The loss is the blood already gone, not what is left: life 1200 with a loss of 900 leaves
    // 300.
    void Blood(const char* name, bool dead, int32_t loss)
    {
        auto record = MakeRef<ZevAlwaysAttackWuJiang>();
        record->name = Text(name);
        record->isDead = dead;
        record->bloodLoss = loss;
        facade->State().alwaysAttackCache->ZevUpdateAlwaysAttackWuJiang(record);
    }
    void TowerDead(const char* name)
    {
        auto item = MakeRef<ZevTongTianWuJiangItem>();
        item->name = Text(name);
        item->isDead = true;
        facade->State().tongTianCache->info->wuJiangs.Add(item);
    }
    // The lambda is wrapped in ModeFormationFight before it is shared, because the screen takes
    // the action out of the Variant by that type.
    Variant Fight()
    {
        return Fn(ModeFormationFight([this](const VariantList& values) { fights.push_back(values); }));
    }
    /// The facade goes, as in a program that never made one.
    void DropFacade()
    {
        engine.world().Destroy(facade->gameObject());
        engine.RunFrames(1);
        // Clearing the pointer keeps later steps of a test from reaching the destroyed object.
        facade = nullptr;
    }
    // Opens the window on top of the current one and waits until it settles. Callers check the
    // result for null before using it.
    template <class Screen> Screen* OpenMode(const char* window, const UIManager::Pars& pars)
    {
        controller->uiManager->ZevShowWindow(Current(), Text(window), pars, false, nullptr);
        EXPECT_TRUE(Settle());
        return Window<Screen>(window);
    }
    // Reads the screen's candidate data, not the row widgets, so the order is the sorted one and
    // spare rows do not appear.
    template <class Screen> static Names ModeRows(const Screen& screen)
    {
        Names shown;
        for (const Ref<FormationWuJiangExt<typename Screen::Entry>>& row : *screen.CandidateRows())
            shown.push_back(row->wuJiangEx->wuJiang->name.str());
        return shown;
    }
    // Searches the row widgets instead and returns the first match, so a test's generals need
    // different names. Null means that no row shows the name.
    template <class Item, class Screen> static Item* ModeRow(const Screen& screen, const std::string& name)
    {
        for (const Handle<GameObject>& row : screen.list->ZevItems())
            if (auto* item = row->template GetComponent<Item>();
                item && item->val && item->val->wuJiangEx->wuJiang->name.str() == name)
                return item;
        return nullptr;
    }
    template <class Item, class Screen> void TapModeRow(const Screen& screen, const std::string& name)
    {
        // The click handler ignores taps that follow too quickly, so some frames pass before each
        // one.
        StepFrames(4);
        Item* item = ModeRow<Item>(screen, name);
        ASSERT_NE(item, nullptr) << name;
        item->onDetailZevClick->OnClick();
    }
    // Keeps one entry per slot with "-" for an empty one, so a comparison also checks the position
    // of each general.
    template <class Screen> static Names ModeSlots(const Screen& screen)
    {
        Names shown;
        for (const auto& slot : screen.formationWuJs)
        {
            const Text name = slot->ZevwuJiangName();
            shown.push_back(name.IsNullOrEmpty() ? "-" : name.str());
        }
        return shown;
    }
};

using AlwaysAttack = alwaysAttackformationZevUIManager;
using AlwaysAttackRow = ZevAlwaysAttackFormationWuJiangItem;
using Tower = tongtianformationZevUIManager;
using TowerRow = ZevTongTianFormationWuJiangItem;

// The fallen general has the highest fight, 500, and still sorts last; the living ones follow by
// fight, 300 before 100.
TEST_F(ModeFormationTest, AlwaysAttackShowsTheBloodCarriedOverAndDeadGeneralsSortLastAndIgnoreTaps)
{
    Own("wounded", 100, 1200);
    Own("fresh", 300, 1000);
    Own("fallen", 500, 800);
    Blood("wounded", false, 900);
    Blood("fallen", true, 800);
    // The stored line-up names the fallen general on purpose, to show that opening leaves it out.
    facade->State().alwaysAttackCache->alwaysAttackInfo->wuJiangs = List<Text>{Text("wounded"), Text("fallen")};
    AlwaysAttack* screen = OpenMode<AlwaysAttack>("ui_win_alwaysAttackformation", ParsOf({Fight(), Variant(1)}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ModeRows(*screen), (Names{"fresh", "wounded", "fallen"}));
    EXPECT_EQ(ModeSlots(*screen), (Names{"wounded", "-", "-", "-", "-"})); // the fallen one is not placed

    // A quarter of the blood left, in the row and in the slot; a full general's slot is full.
    EXPECT_FLOAT_EQ(ModeRow<AlwaysAttackRow>(*screen, "wounded")->blood->value(), 0.25f);
    EXPECT_FLOAT_EQ(screen->formationWuJs[0]->blood->value(), 0.25f);
    EXPECT_FALSE(screen->formationWuJs[1]->blood->gameObject().activeSelf());
    // The tapped general takes the first free slot, index 1. It has no blood record, so nothing is
    // lost and its bar is full.
    TapModeRow<AlwaysAttackRow>(*screen, "fresh");
    EXPECT_FLOAT_EQ(screen->formationWuJs[1]->blood->value(), 1.0f);

    AlwaysAttackRow* fallen = ModeRow<AlwaysAttackRow>(*screen, "fallen");
    EXPECT_TRUE(fallen->isDead->activeSelf());
    EXPECT_TRUE(fallen->cover->activeSelf());
    EXPECT_FLOAT_EQ(fallen->blood->value(), 0.0f);
    // A tap on a dead row changes no slot and shows no message either.
    TapModeRow<AlwaysAttackRow>(*screen, "fallen");
    EXPECT_EQ(ModeSlots(*screen), (Names{"wounded", "fresh", "-", "-", "-"}));
    EXPECT_TRUE(toasts.empty());

    screen->OnFightBtnZevClick(Variant());
    ASSERT_EQ(fights.size(), 1u);
    ASSERT_EQ(fights[0].size(), 3u);
    // The names come without the empty slots: five slots with two generals give two entries.
    EXPECT_EQ(NamesOf(fights[0][0]), (Names{"wounded", "fresh"}));
    EXPECT_EQ(fights[0][1].AsInt(), 1);
    EXPECT_TRUE(fights[0][2].AsList().empty());
}

// Opening sorts to b, d, a, c: fight 300, 200, 100, then the dead c in spite of its 500. Once d is
// locked it falls behind a, although 200 is more than 100, which gives b, a, d, c.
TEST_F(ModeFormationTest, DeadLockedAndAliveRowsSortByThePairThenByFight)
{
    Own("a", 100, 10);
    Own("b", 300, 10);
    Own("c", 500, 10);
    Own("d", 200, 10);
    TowerDead("c");
    Tower* screen = OpenMode<Tower>("ui_win_tongtianformation", ParsOf({Fight(), Variant(2)}));
    ASSERT_NE(screen, nullptr);
    // A separate list of the same row objects: sorting it leaves the screen's own order alone,
    // which is why ModeRows still gives the opening order below.
    List<Tower::RowRef> rows = List<Tower::RowRef>::New();
    for (const auto& row : *screen->CandidateRows())
        rows.Add(row);
    (*rows)[1]->isLock = true; // d, alive and locked
    screen->SortWuJiangList(rows);
    Names order;
    for (const auto& row : *rows)
        order.push_back(row->wuJiangEx->wuJiang->name.str());
    EXPECT_EQ(ModeRows(*screen), (Names{"b", "d", "a", "c"}));
    EXPECT_EQ(order, (Names{"b", "a", "d", "c"}));
}

// A back level of 0 is raised to 1, both in the screen and in what the fight action receives.
TEST_F(ModeFormationTest, TheTowerHandsOnAtLeastOneBackLevelAndItsDeadRowsIgnoreTaps)
{
    Own("alive", 300, 10);
    Own("dead", 500, 10);
    TowerDead("dead");
    // The dead general is stored first, so the expected slots show that the living one moves up
    // and leaves no gap.
    facade->State().tongTianCache->info->formation->wuJiangs = List<Text>{Text("dead"), Text("alive")};
    Tower* screen = OpenMode<Tower>("ui_win_tongtianformation", ParsOf({Fight(), Variant(0)}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->backLevel, 1);
    EXPECT_EQ(ModeSlots(*screen), (Names{"alive", "-", "-", "-", "-"}));
    TowerRow* dead = ModeRow<TowerRow>(*screen, "dead");
    EXPECT_TRUE(dead->isDead->activeSelf());
    EXPECT_TRUE(dead->cover->activeSelf());
    TapModeRow<TowerRow>(*screen, "dead");
    EXPECT_EQ(ModeSlots(*screen), (Names{"alive", "-", "-", "-", "-"}));
    screen->OnFightBtnZevClick(Variant());
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(NamesOf(fights[0][0]), Names{"alive"});
    EXPECT_EQ(fights[0][1].AsInt(), 1);
}

// The update action is the third parameter of the tower screen. It is counted through a local
// variable, so the screen's calls have to happen before the test ends.
TEST_F(ModeFormationTest, TheTowersUpdateActionRunsAfterASuccessfulOptimise)
{
    Own("alive", 300, 10);
    facade->State().tongTianCache->info->formation->wuJiangs = List<Text>{Text("alive")};
    int32_t updates = 0;
    Tower* screen =
        OpenMode<Tower>("ui_win_tongtianformation",
                        ParsOf({Fight(), Variant(2), Fn(std::function<void()>([&updates] { ++updates; }))}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->backLevel, 2);
    Rules().unLockOptimize = 0;
    screen->OnOptimizeBtnZevClick(Variant());
    // The click alone sends nothing: it asks for confirmation, and lastSure holds the confirm
    // action that leads to the request.
    ASSERT_TRUE(lastSure);
    lastSure();
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("optimize") != nullptr; }, DefaultFrameBound));
    auto reply = MakeRef<ZevOptimizeFormationResp>();
    reply->success = true;
    server->Reply("optimize", reply);
    // Waits for the count because the reply is handled in a later frame, not inside Reply.
    ASSERT_TRUE(engine.RunUntil([&updates] { return updates == 1; }, DefaultFrameBound));
}

// With no parameters at all the back level still becomes 1, and the click ends without a message
// or a call.
TEST_F(ModeFormationTest, WithoutAFightActionTheFightButtonDoesNothing)
{
    Own("alive", 300, 10);
    AlwaysAttack* screen = OpenMode<AlwaysAttack>("ui_win_alwaysAttackformation", ParsOf({}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->backLevel, 1);
    screen->OnFightBtnZevClick(Variant());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(fights.empty());
}

// The plain formation screen is covered here along with the two modes, since the same rule holds
// for all three.
TEST_F(ModeFormationTest, AScreenOpenedWithoutAFacadeStillFinishesOpeningAndLogsTheBrokenProgramOnce)
{
    struct Case
    {
        const char* window;
        // The expected text ends at the colon, so the test fixes the file that logs but not the
        // position inside it.
        const char* file;
    };
    const Case cases[] = {
        {"ui_win_pveformation", "src/generals/formation/pveformation_zev_ui_manager.cpp:"},
        {"ui_win_alwaysAttackformation", "src/generals/formation/always_attackformation_zev_ui_manager.cpp:"},
        {"ui_win_tongtianformation", "src/generals/formation/tongtianformation_zev_ui_manager.cpp:"}};
    DropFacade();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.window);
        // Created anew for each window and before it opens, so the count of one error belongs to
        // that window alone.
        const LogCapture log;
        // The three screens have different classes, so the window is fetched by its common base.
        UIManager* screen = OpenMode<UIManager>(c.window, ParsOf({Fight(), Variant(1)}));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, c.file));
        EXPECT_TRUE(log.Contains(LogType::Error, "facade is missing"));
        // Steps back so that the next case opens from the same starting window.
        controller->uiManager->ZevReturnBack(Handle<GameObject>(screen->gameObject()), nullptr);
        ASSERT_TRUE(Settle());
    }
}

// The facade is present when the question is asked and gone when it is confirmed, so the confirm
// action has to look it up again.
TEST_F(ModeFormationTest, AnOptimiseConfirmedAfterTheFacadeWentLogsTheBrokenProgram)
{
    Own("alive", 300, 10);
    facade->State().tongTianCache->info->formation->wuJiangs = List<Text>{Text("alive")};
    Tower* screen = OpenMode<Tower>("ui_win_tongtianformation", ParsOf({Fight(), Variant(2)}));
    ASSERT_NE(screen, nullptr);
    Rules().unLockOptimize = 0;
    screen->OnOptimizeBtnZevClick(Variant());
    ASSERT_TRUE(lastSure);
    DropFacade();
    // Capturing starts after the facade is dropped, so only errors logged by the confirm action
    // are counted.
    const LogCapture log;
    lastSure();
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "src/generals/formation/formation_optimize.cpp:"));
}
} // namespace
} // namespace zev::testing
