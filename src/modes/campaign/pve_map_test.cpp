// The chapter map opened through the window manager from its packed template: opening parameters, chapter
// and difficulty changes, arrows and swipes, stage clicks and the fight it starts from event 125.

#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/scene_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/pvexiaoguandetail_zev_ui_manager.h"
#include "modes/campaign/zev_pve_da_guan_item.h"
#include "modes/campaign/zev_pve_da_guan_list.h"
#include "modes/campaign/zev_pve_popup_pro.h"
#include "modes/campaign/zev_pve_xiao_guan_item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/controls/finger_move.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Map = pveZevUIManager;

// Opens the real map window by its registered name, so each test runs the same path as the game:
// parameters, request, asset loading, then binding. The cursors such as currentXiaoGuan are static
// members of Map and are read through the class, even when no map is open.
class PveMapTest : public CampaignTest
{
protected:
    Map* OpenMap(const UIManager::Pars& pars = {}) { return Open<Map>("ui_win_pve", pars); }
    // Reads the chapter from the bound reply and not from the cursor. The result is -1 when no
    // chapter is bound, which matches no chapter id used in these tests.
    static int32_t ShownChapter(const Map& map)
    {
        return map.pveInfo && map.pveInfo->currentDaGuan && map.pveInfo->currentDaGuan->info
                   ? map.pveInfo->currentDaGuan->info->id
                   : -1;
    }
    std::string CurrentName() const { return controller->currentWindow.str(); }
    static std::string Title(const Map& map) { return map.titleLabel ? map.titleLabel->text() : "<none>"; }
    // Builds one name list of the start message: a Variant list of strings, used for the generals
    // and for the wise skills.
    static VariantList Team(std::initializer_list<const char*> names)
    {
        VariantList list;
        for (const char* n : names)
            list.emplace_back(std::string(n));
        return list;
    }
};

// Two parameters set both cursors to chapter 1 and stage 3 and ask for the detail. The second
// opening passes none, so the static cursors still say 1 and 3, but with fewer than two parameters
// no detail opens.
TEST_F(PveMapTest, OpeningOnAStageShowsItsChapterThenItsDetailAndTheCursorsStay)
{
    Map* map = OpenMap({Variant(1), Variant(3)});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ShownChapter(*map), 1);
    EXPECT_EQ(Title(*map), "Chapter 1");
    Settle(); // the detail opens once the map's own opening ended
    ASSERT_EQ(CurrentName(), "ui_win_pvexiaoguandetail");
    auto* detail = Window<pvexiaoguandetailZevUIManager>("ui_win_pvexiaoguandetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->xiaoguanData, Stage(1, 3)); // the cached record itself
    EXPECT_EQ(detail->daguanName->text(), "stage 1-3");

    controller->ReturnHome(Current(), nullptr);
    Settle();
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ShownChapter(*map), 1);
    EXPECT_EQ(CurrentName(), "ui_win_pve"); // no parameters: no detail
    EXPECT_EQ(Map::currentXiaoGuan, 3);
}

// The hook sets the chapter and stage cursors back to 0, and the map then shows the frontier
// chapter 2 although chapter 1 was shown before. Slots count from 0 and stages from 1, so
// normalSlots[4] is stage 5, the frontier, and normalSlots[5] is the first closed stage.
TEST_F(PveMapTest, AfterTheLogoutHookTheMapOpensOnTheFrontier)
{
    OpenMap({Variant(1)});
    controller->ReturnHome(Current(), nullptr);
    Settle();
    SceneHooks::clearCampaignStage();
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ShownChapter(*map), 2);
    // The frontier stage carries the current effect's flag; stages beyond it are closed.
    EXPECT_TRUE(map->normalSlots[4]->isCurrent);
    EXPECT_FALSE(map->normalSlots[3]->isCurrent);
    EXPECT_EQ(map->normalSlots[5]->icon->spriteName, "ui_com_guanqia2");
    EXPECT_EQ(map->normalSlots[4]->icon->spriteName, "ui_com_guanqia1");
    EXPECT_FLOAT_EQ(map->normalSlots[4]->transform().localPosition().x, 50);
}

// Neighbouring stars stand 28 apart, centred on 0: one star at 0, two at -14 and 14, three at -28,
// 0 and 28. With three stars star1 takes the middle and star2 the left, so the order of the fields
// is not the order on screen.
TEST_F(PveMapTest, StarsArePlacedByTheirCount)
{
    Stage(1, 1)->star = 1;
    Stage(1, 2)->star = 2;
    Stage(1, 3)->star = 3;
    Map* map = OpenMap({Variant(1)});
    ASSERT_NE(map, nullptr);
    const auto x = [](const Handle<GameObject>& star) { return star->transform().localPosition().x; };
    const auto on = [](const Handle<GameObject>& star) { return star->activeSelf(); };
    const ZevPVEXiaoGuanItem& one = *map->normalSlots[0];
    const ZevPVEXiaoGuanItem& two = *map->normalSlots[1];
    const ZevPVEXiaoGuanItem& three = *map->normalSlots[2];
    EXPECT_TRUE(on(one.star1) && !on(one.star2) && !on(one.star3));
    EXPECT_FLOAT_EQ(x(one.star1), 0);
    EXPECT_FLOAT_EQ(x(two.star1), -14);
    EXPECT_FLOAT_EQ(x(two.star2), 14);
    EXPECT_FLOAT_EQ(x(three.star1), 0);
    EXPECT_FLOAT_EQ(x(three.star2), -28);
    EXPECT_FLOAT_EQ(x(three.star3), 28);
}

// The lock is checked before the level. Stage 2-6 is locked and gives the first toast; stage 2-2
// is open but now needs level 40, which the player has not reached, and gives the second. Neither
// click opens the detail window.
TEST_F(PveMapTest, ClosedStagesAreRefusedWithTheirReason)
{
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->OnXiaoGuanZevClick(Stage(2, 6)); // beyond the frontier
    Stage(2, 2)->level = 40;
    map->OnXiaoGuanZevClick(Stage(2, 2));
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{"pvexiaoguanlocked", "UnLockLevel"}));
    EXPECT_EQ(CurrentName(), "ui_win_pve");
}

// Both hard chapters are locked, so the popup has no chapter to offer and refuses by itself. The
// difficulty changes only once a chapter detail has arrived, so currentModel stays 0.
TEST_F(PveMapTest, HardWithNoneUnlockedIsRefusedAndTheNormalMapStays)
{
    MakeCampaign(2, 5, {false, false});
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->popups[1]->OnPopupZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"pvelocked_hard"});
    EXPECT_EQ(Map::currentModel, 0);
    EXPECT_EQ(ShownChapter(*map), 2);
}

// Hard chapters count from 101. Here 101 is open and 102 locked, so 101 is the last unlocked one
// and becomes both the shown chapter and currentHardDaGuan. The two sprite names at the end tell
// the selected popup from the others.
TEST_F(PveMapTest, HardShowsItsLastUnlockedChapterOnTheEliteLayer)
{
    MakeCampaign(2, 5, {true, false});
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->popups[1]->OnPopupZevClick();
    Settle();
    EXPECT_EQ(Map::currentModel, 1);
    EXPECT_EQ(ShownChapter(*map), 101);
    EXPECT_EQ(Map::currentHardDaGuan, 101);
    EXPECT_TRUE(map->eliteLayer->activeSelf());
    EXPECT_FALSE(map->normalLayer->activeSelf());
    EXPECT_EQ(map->eliteSlots[0]->xiaoGuan, Stage(101, 1));
    EXPECT_EQ(map->popups[1]->background->spriteName, "ui_com_btn9");
    EXPECT_EQ(map->popups[0]->background->spriteName, "ui_com_btn10");
}

// The chapter index says 101 is open, so the popup lets the click through, but the detail in the
// reply says it is locked. The reply decides: difficulty and shown chapter stay as they were.
TEST_F(PveMapTest, AChapterThatArrivesLockedAfterASwitchIsIgnored)
{
    MakeCampaign(2, 5, {true});
    auto& details = *facade->State().pveCache->daGuanDetails; // chapter 101 is asked of the server
    // Without the cached detail the click has to send a request, which the test then answers
    // itself.
    std::erase_if(details, [](const Ref<ZevDaGuanDetail>& d) { return d->info->id == 101; });
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->popups[1]->OnPopupZevClick();
    auto reply = MakeRef<ZevDaGuanDetail>();
    reply->info = MakeRef<ZevDaGuanInfo>();
    reply->info->id = 101;
    reply->info->difficulty = 1;
    reply->info->locked = true;
    server->Reply<ZevDaGuanDetail>("LoadPVEDaGuanDetail", reply);
    Settle();
    EXPECT_EQ(Map::currentModel, 0);
    EXPECT_EQ(ShownChapter(*map), 2);
}

// The shown chapter goes 2, 2, 3, 3, 2, 1, 1. A swipe counts only beyond 10 units, so -10 does
// nothing and -11 moves on.
TEST_F(PveMapTest, SwipesAndArrowsStepBetweenOpenChapters)
{
    MakeCampaign(3, 2, {});
    Map* map = OpenMap({Variant(2)});
    ASSERT_NE(map, nullptr);
    FingerMove& finger = *map->fingerMove;
    // Settling after each swipe matters: the chapter cursor moves only when the detail has
    // arrived, and the next step is counted from that cursor.
    const auto swipe = [&](float dx)
    {
        finger.OnPress(true);
        finger.OnDrag({dx, 0});
        finger.OnPress(false);
        Settle();
    };
    swipe(-10);
    EXPECT_EQ(ShownChapter(*map), 2) << "10 units is no swipe";
    swipe(-11); // to the left: the next chapter
    EXPECT_EQ(ShownChapter(*map), 3);
    swipe(-30); // the last unlocked chapter: nothing further
    EXPECT_EQ(ShownChapter(*map), 3);
    map->OnLeftBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(ShownChapter(*map), 2);
    EXPECT_EQ(Title(*map), "Chapter 2");
    swipe(12); // to the right: the previous chapter
    EXPECT_EQ(ShownChapter(*map), 1);
    map->OnLeftBtnZevClick(Variant()); // chapter 1 is the first
    Settle();
    EXPECT_EQ(ShownChapter(*map), 1);
}

// The map opens on chapter 2, so row 1 carries the "on" icon and row 0 the "off" one. Chapter 3 is
// locked and its row refuses clicks.
TEST_F(PveMapTest, TheChapterListChecksTheShownChapterAndRefusesClosedRows)
{
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    std::vector<ZevPVEDaGuanItem*> rows;
    for (const Handle<GameObject>& row : map->daGuanList->ZevItems())
        rows.push_back(row->GetComponent<ZevPVEDaGuanItem>());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->icon->spriteName, "on_2");
    EXPECT_EQ(rows[0]->icon->spriteName, "off_1");
    EXPECT_TRUE(rows[2]->lockObj->activeSelf());
    EXPECT_FALSE(rows[2]->ZevCanClickDetail());
    // Hands the row's object to the list as a click on it would, which runs the whole way from
    // list to map to detail request.
    map->daGuanList->OnDetailZevClickEvent(Handle<GameObject>(rows[0]->gameObject()));
    Settle();
    EXPECT_EQ(ShownChapter(*map), 1);
    EXPECT_EQ(rows[0]->icon->spriteName, "on_1");
}

// A failed request never reports the opening as finished, so the window manager gives up after its
// timeout, drops the map and keeps the home window current.
TEST_F(PveMapTest, AFailedFirstLoadLeavesThePlayerWhereHeWas)
{
    // With no cached chapter the opening must ask the server, which gives the test a request to
    // fail.
    facade->State().pveCache->daGuanDetails->clear();
    controller->initShowTimeout = 0.5f;
    controller->ShowWindow(Current(), Text("ui_win_pve"), {}, false, nullptr);
    // The request has to be open before it can be failed, so the test waits for it first.
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("LoadPVEDaGuanDetail") != nullptr; }, DefaultFrameBound));
    server->Fail("LoadPVEDaGuanDetail", "refused");
    Settle();
    (void)engine.RunUntil([this] { return !controller->isShowingWindow; }, 200);
    Settle();
    EXPECT_EQ(CurrentName(), "ui_win_home");
    EXPECT_EQ(Window<Map>("ui_win_pve"), nullptr);
}

// The same message is sent twice: once with a window above the map, where nobody may react, and
// once with the map on top again.
TEST_F(PveMapTest, Event125StartsTheFightOnlyWhileTheMapIsEnabled)
{
    facade->State().wuJCache->formation = MakeRef<ZevFormation>();
    facade->State().wuJCache->formation->bossID = Text("boss_x");
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // No stage is clicked in this test, so the stage cursor is set by hand. Chapter 2 is already
    // in its cursor from the opening.
    Map::currentXiaoGuan = 5; // the frontier stage
    Open<RecordingWindow>("ui_win_c"); // a window above: the map is disabled
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick,
                                     Variant(VariantList{Variant(Team({"wujiang_a"})), Variant(VariantList{})}));
    Settle();
    EXPECT_EQ(Launcher(), nullptr);
    controller->ReturnBack(Current(), nullptr);
    Settle();

    // A value other than 0 makes the reset at the start of the fight visible.
    BattleScreenStatics::star = 3;
    MsgCenter::instance()->Broadcast(
        MsgDef::Notify_StartFightClick,
        Variant(VariantList{Variant(Team({"wujiang_a", "wujiang_b"})), Variant(Team({"ws_1"})), Variant()}));
    Settle();
    auto* launcher = Launcher();
    ASSERT_NE(launcher, nullptr);
    // One request in total also proves that the first message asked for no battle window.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_BattleTemp"), 1);
    ASSERT_EQ(launcher->receivedPars.Count(), 2u);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartPVEPB>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->daguanID, 2);
    EXPECT_EQ(start->xiaoguanID, 5); // the stage fought; the cursor has moved on
    EXPECT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wuJiangs[1], "wujiang_b");
    EXPECT_EQ(start->wiseSkillIds[0], "ws_1");
    EXPECT_EQ(start->bossID, "boss_x");
    EXPECT_TRUE(launcher->receivedPars[1].AsBool());
    EXPECT_EQ(BattleScreenStatics::star, 0);
    // The fight started on the frontier stage 2-5, so the cursor steps from 5 to 6 while the start
    // record keeps 5.
    EXPECT_EQ(Map::currentXiaoGuan, 6);
    EXPECT_EQ(Window<Map>("ui_win_pve"), nullptr); // replaced: only the cursors remain
}
} // namespace
} // namespace zev::testing
