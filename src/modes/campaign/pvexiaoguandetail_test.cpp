// The campaign stage detail from its packed template: what it shows by the stage's counts, the checks its
// grey buttons repeat, the bought attempt with its spend report, and the fight road frame by frame.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/pvexiaoguandetail_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zev::testing
{
namespace
{
using PveXiaoGuanDetail = pvexiaoguandetailZevUIManager;

// Lets a test subscribe a lambda to MsgCenter: MsgAction takes an object and a member function, so
// On forwards to onEvent and drops the payload.
struct Probe
{
    std::function<void()> onEvent;
    void On(const Variant&) { onEvent(); }
};
using Map = pveZevUIManager;

// Adds a three-general formation to the campaign fixture, with ways to open the detail directly or
// through the map.
class PveXiaoGuanDetailTest : public CampaignTest
{
protected:
    // Each general goes into the formation by name and into the cache as a record of the same
    // name, so that the window can look up its level. The skill and boss ids reappear in the fight
    // start that the later tests check.
    void SetUp() override
    {
        CampaignTest::SetUp();
        formation = MakeRef<ZevFormation>();
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
        {
            formation->wuJiangs.Add(Text(name));
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->level = 12;
            general->star = 2;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
        formation->wiseSkillIds.Add(Text("ws_1"));
        formation->bossID = Text("boss_x");
        facade->State().wuJCache->formation = formation;
    }

    // Opens the window without the map beneath it, which is enough for tests that start no fight.
    // The parameters are positional: stage, then formation. The stage is shared, so a test can
    // change it afterwards and have the window see the change.
    PveXiaoGuanDetail* OpenDetail(const Ref<ZevXiaoGuan>& stage)
    {
        return Open<PveXiaoGuanDetail>("ui_win_pvexiaoguandetail",
                                       {Variant::Shared(stage), Variant::Shared(formation)});
    }
    /// The map on chapter 2, then the detail of the stage through a click, as the player gets there.
    PveXiaoGuanDetail* OpenFromMap(int32_t stage)
    {
        Map* map = Open<Map>("ui_win_pve");
        // Callers assert on the result, so a map that failed to open ends the test there instead
        // of crashing here.
        if (!map)
            return nullptr;
        map->OnXiaoGuanZevClick(Stage(2, stage));
        // Lets the opening run to its end before the window is looked up.
        Settle();
        return Window<PveXiaoGuanDetail>("ui_win_pvexiaoguandetail");
    }
    // The loading cover that a fight fades in. Tests that start a fight create it before the
    // click; the engine's world owns it.
    ZevBattleLoading& Cover() { return engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>(); }
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    static std::string Look(const Handle<GameObject>& o)
    {
        return o->GetComponentInChildren<ui::Sprite>(true)->spriteName;
    }
    static bool Clickable(const Handle<GameObject>& o) { return o->GetComponent<ui::BoxCollider>()->enabled(); }

    Ref<ZevFormation> formation;
};

// Each row is one state of the stage. Without attempts only the reset button shows; with attempts
// the fight, formation and sweep buttons replace it.
TEST_F(PveXiaoGuanDetailTest, ButtonsFollowTheAttemptsTheStarsAndTheVipLimit)
{
    // The sprite name tells an open button from a grey one. Reset changes from ui_com_anniu1 to
    // ui_com_anniu2 between one and two purchases, the limit here; sweep needs three stars for
    // ui_com_anniu1.
    const struct
    {
        const char* name;
        int32_t leaveCount, star, buyCount;
        bool reset, fight, sweep;
        const char* lookOfShown; // of reset when shown, else of the sweep button
    } cases[] = {
        {"no attempts, purchases left", 0, 3, 1, true, false, false, "ui_com_anniu1"},
        {"no attempts, purchases used up", 0, 3, 2, true, false, false, "ui_com_anniu2"},
        {"attempts, two stars", 3, 2, 0, false, true, true, "ui_com_anniu2"},
        {"attempts, three stars", 3, 3, 0, false, true, true, "ui_com_anniu1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ref<ZevXiaoGuan> stage = Stage(1, 4);
        stage->leaveCount = c.leaveCount;
        stage->star = c.star;
        stage->buyCount = c.buyCount;
        PveXiaoGuanDetail* detail = OpenDetail(stage);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(Shown(detail->reset), c.reset);
        EXPECT_EQ(Shown(detail->tiaozhan), c.fight);
        EXPECT_EQ(Shown(detail->zhenrong), c.fight);
        EXPECT_EQ(Shown(detail->saodang), c.sweep);
        // Reset and sweep do not show together in these rows, so the look is read from whichever
        // one is visible.
        const Handle<GameObject>& looked = c.reset ? detail->reset : detail->saodang;
        EXPECT_EQ(Look(looked), c.lookOfShown);
        EXPECT_TRUE(Clickable(looked)) << "a grey button still takes its click";
        // Attempts left and the daily five are coloured apart: three attempts read
        // "[ff3917]3[-][ffe5d2]/5[-]".
        EXPECT_EQ(detail->leaveCount->text(), "[ff3917]" + std::to_string(c.leaveCount) + "[-][ffe5d2]/5[-]");
        // Closes the window so that the next row opens it with its own stage rather than on top of
        // this one.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(PveXiaoGuanDetailTest, ShowsTitlePowerStarsDropsAndTheTeam)
{
    const Ref<ZevXiaoGuan> stage = Stage(1, 4);
    stage->star = 2;
    stage->pass = true;
    // The stage already carries one drop, so this makes two and puts item_b at index 1, with index
    // 2 the first empty place.
    stage->dropItems.Add(Text("item_b"));
    PveXiaoGuanDetail* detail = OpenDetail(stage);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->daguanName->text(), "stage 1-4");
    EXPECT_EQ(detail->power->text(), "6");
    EXPECT_TRUE(Shown(detail->star1) && Shown(detail->star2) && !Shown(detail->star3));
    ASSERT_EQ(detail->itemList->ZevItems().size(), 5u); // two drops in five places
    EXPECT_EQ(detail->itemList->ZevItems()[1]->GetComponent<ZevDropItem>()->itemName, "item_b");
    EXPECT_TRUE(detail->itemList->ZevItems()[2]->GetComponent<ZevDropItem>()->isNull);
    // The formation holds three generals: slots 0 to 2 show a level, slots 3 and 4 have an empty
    // text.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(detail->wuJiangs[i]->wujiangLevel->text().empty(), i >= 3) << "slot " << i;

    stage->pass = false; // a stage not passed shows no star, whatever it holds
    // Redraws in place from the changed stage, without opening the window again.
    detail->ZevChangeValue();
    EXPECT_FALSE(Shown(detail->star1));
}

TEST_F(PveXiaoGuanDetailTest, AHellStageFollowsTheHellWeekActivity)
{
    const Ref<ZevXiaoGuan> stage = Stage(1, 4);
    // Sixteen activity flags with only index 11 set, the one this window's activity mark depends
    // on.
    for (int32_t i = 0; i < 16; ++i)
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, i == 11);
    stage->daguanID = 215;
    PveXiaoGuanDetail* detail = OpenDetail(stage);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Shown(detail->activityObj));
    // The flags stay as they are, so the chapter id alone makes the difference: 215 shows the
    // mark, 115 hides it.
    stage->daguanID = 115;
    detail->ZevChangeValue();
    EXPECT_FALSE(Shown(detail->activityObj));
}

// Walks through the sweep's checks in their order: stars first, then tokens. Each refused click
// leaves the detail as the current window.
TEST_F(PveXiaoGuanDetailTest, AGreySweepShowsItsCheckAndOpensNothing)
{
    const Ref<ZevXiaoGuan> stage = Stage(1, 4);
    stage->star = 2;
    PveXiaoGuanDetail* detail = OpenDetail(stage);
    ASSERT_NE(detail, nullptr);
    detail->OnSaoDangZevClick(Variant());
    Settle();
    // Comparing the whole list also proves that the click gave no second toast.
    EXPECT_EQ(toasts, std::vector<std::string>{"saodangthreestar"});
    EXPECT_EQ(controller->currentWindow, "ui_win_pvexiaoguandetail");

    stage->star = 3; // three stars, no token: the token alert
    detail->OnSaoDangZevClick(Variant());
    Settle();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("saodanglingnotenough"), std::string::npos);
    // With three stars and one token both checks pass, and the same click now opens the sweep
    // window.
    GiveTokens(1);
    detail->OnSaoDangZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_saodang");
}

// Covers the two refusals of a purchase: the limit is used up, or the player's VIP level has no
// purchases at all.
TEST_F(PveXiaoGuanDetailTest, APurchaseBeyondTheVipLimitIsRefusedByItsAlert)
{
    const Ref<ZevXiaoGuan> stage = Stage(1, 4);
    stage->leaveCount = 0;
    // Two purchases are the limit at VIP 0, so the next one is refused.
    stage->buyCount = 2;
    PveXiaoGuanDetail* detail = OpenDetail(stage);
    ASSERT_NE(detail, nullptr);
    detail->OnResetZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("buycountnotenough"), std::string::npos);

    Rules().buyCountList[0]->pveGuanQiaCount = 0; // not open at VIP 0; VIP 1 opens it
    // The higher VIP row is what makes the refusal "not open" instead of "not enough".
    auto vip1 = MakeRef<ZevBuyCount>();
    vip1->vip = 1;
    vip1->pveGuanQiaCount = 3;
    Rules().buyCountList.Add(vip1);
    // Set back to 0 so that used-up purchases cannot be the reason for the second refusal.
    stage->buyCount = 0;
    detail->OnResetZevClick(Variant());
    // Alerts add up over the test, so the second refusal is entry 1.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[1].find("buycountnotopen"), std::string::npos);
    // Neither refusal may send a request or report a spend.
    EXPECT_EQ(server->Count("BuyPVECount"), 0);
    EXPECT_EQ(Reports(), "none");
}

// Follows one purchase through alert, confirmation, request and reply, and checks at each step
// that the spend is reported only after the grant.
TEST_F(PveXiaoGuanDetailTest, ABoughtAttemptIsReportedOnceGrantedAndRedraws)
{
    const Ref<ZevXiaoGuan> stage = Stage(2, 3);
    stage->leaveCount = 0;
    stage->buyCount = 1;
    PveXiaoGuanDetail* detail = OpenDetail(stage);
    ASSERT_NE(detail, nullptr);
    detail->OnResetZevClick(Variant());
    // The alert carries the price of 20, which comes back in the spend report below.
    ASSERT_EQ(alerts, std::vector<std::string>{"BuyTitle/PVEBuyHint/20"});
    EXPECT_EQ(Reports(), "none");
    // Runs the confirm action of the alert just shown.
    lastSure();
    EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
    const auto* req = Request<ZevBuyPVECountReq>("BuyPVECount");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->daguanID, 2);
    EXPECT_EQ(req->xiaoguanID, 3);

    auto reply = MakeRef<ZevBuyPVECountResp>();
    reply->success = true;
    reply->xiaoGuan = MakeRef<ZevXiaoGuan>();
    // The reply starts as a copy of the stage and then changes only the counts: attempts from 0 to
    // 5, purchases from 1 to 2.
    reply->xiaoGuan->CopyFrom(stage);
    reply->xiaoGuan->leaveCount = 5;
    reply->xiaoGuan->buyCount = 2;
    server->Reply<ZevBuyPVECountResp>("BuyPVECount", reply);
    Settle();
    // The report names the price 20 and the item BuyPVECount_2_3, built from chapter 2 and stage
    // 3.
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,20,BuyPVECount_2_3,500,1)");
    Settle();
    EXPECT_EQ(detail->leaveCount->text(), "[ff3917]5[-][ffe5d2]/5[-]");
    // With attempts again, the fight button takes the place of the reset button.
    EXPECT_FALSE(Shown(detail->reset));
    EXPECT_TRUE(Shown(detail->tiaozhan));
}

TEST_F(PveXiaoGuanDetailTest, TheMainStateReloadClosesTheWindow)
{
    PveXiaoGuanDetail* detail = OpenDetail(Stage(1, 4));
    ASSERT_NE(detail, nullptr);
    detail->ZevAfterReloadValue();
    Settle();
    EXPECT_EQ(Window<PveXiaoGuanDetail>("ui_win_pvexiaoguandetail"), nullptr);
}

// The reload reaches each open window, covered ones too. The detail may close itself only while it
// is the current window; otherwise it would send the map above it back.
TEST_F(PveXiaoGuanDetailTest, TheMainStateReloadLeavesACoveredWindowWhereItIs)
{
    PveXiaoGuanDetail* detail = OpenDetail(Stage(1, 4));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(Open<Map>("ui_win_pve"), nullptr); // over the detail
    // Must exist before the reload, as it is what catches the log line checked below.
    LogCapture log;
    controller->tranverseEachWindow([](UIManager& w) { w.ZevAfterReloadValue(); }); // as the daily reload does
    Settle();
    EXPECT_FALSE(log.Contains("no window to return back"));
    EXPECT_EQ(controller->currentWindow, Text("ui_win_pve"));
    EXPECT_NE(Window<PveXiaoGuanDetail>("ui_win_pvexiaoguandetail"), nullptr);
}

// Steps through the direct fight: the cover fades in, the detail closes, and event 125 goes out
// once the map is current again, because the map is what handles it.
TEST_F(PveXiaoGuanDetailTest, TheFightGoesOutOnlyOnceTheMapIsCurrentAgain)
{
    ZevBattleLoading& cover = Cover();
    PveXiaoGuanDetail* detail = OpenFromMap(5);
    ASSERT_NE(detail, nullptr);
    std::vector<std::string> seenAt; // the current window when 125 went out
    auto probe = std::make_shared<Probe>();
    // Records the current window at the moment of the event, which cannot be told afterwards.
    probe->onEvent = [this, &seenAt] { seenAt.push_back(controller->currentWindow.str()); };
    // Subscribed before the click so that an event sent too early would be caught as well.
    MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick, MsgAction(probe, &Probe::On));
    detail->OnTiaoZhanZevClick(Variant());
    EXPECT_TRUE(cover.ZevisShowing());
    StepFrames(1);
    EXPECT_TRUE(seenAt.empty()) << "not before the cover is up";
    EXPECT_EQ(controller->currentWindow, "ui_win_pvexiaoguandetail");
    // Enough frames for the cover to finish its fade, but too few for the detail to finish
    // closing.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    EXPECT_TRUE(seenAt.empty()) << "the cover is up, the detail still closing";
    Settle();
    // A single entry proves both the moment and that the event went out once.
    EXPECT_EQ(seenAt, std::vector<std::string>{"ui_win_pve"});
    RecordingWindow* launcher = Launcher();
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartPVEPB>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->xiaoguanID, 5);
    EXPECT_EQ(start->wuJiangs.Count(), 3u);
    EXPECT_EQ(start->wiseSkillIds[0], "ws_1");
    EXPECT_EQ(start->bossID, "boss_x");
    // Stage 5 is the frontier stage, so the cursor steps on to 6 and a won fight reopens there.
    EXPECT_EQ(Map::currentXiaoGuan, 6);
}

// The same road with the formation window on top: its fight action has to close that window and
// the detail before the map starts the fight.
TEST_F(PveXiaoGuanDetailTest, TheFormationPathClosesBothWindowsBeforeTheFight)
{
    Cover();
    PveXiaoGuanDetail* detail = OpenFromMap(2);
    ASSERT_NE(detail, nullptr);
    detail->OnZhenRongZevClick(Variant());
    Settle();
    ASSERT_EQ(controller->currentWindow, FormationStandIn);
    auto* formationWindow = Current()->GetComponent<RecordingWindow>();
    // Of the six parameters, 0 is the formation, 1 the action to run on fight and 2 the caption
    // key.
    ASSERT_EQ(formationWindow->receivedPars.Count(), 6u);
    EXPECT_EQ(formationWindow->receivedPars[0].AsShared<ZevFormation>(), formation);
    EXPECT_EQ(formationWindow->receivedPars[2].AsString(), "fight");
    const auto fight = formationWindow->receivedPars[1].AsShared<pveformationZevUIManager::FightAction>();
    ASSERT_TRUE(fight && *fight);
    // Two generals in another order than the fixture's, so that wujiang_c in first place below
    // proves the player's choice is sent and not the stored formation.
    VariantList names{Variant(std::string("wujiang_c")), Variant(std::string("wujiang_a"))};
    (*fight)(VariantList{Variant(names), Variant(VariantList{}), Variant(VariantList{})});
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = Launcher();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(Window<PveXiaoGuanDetail>("ui_win_pvexiaoguandetail"), nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartPVEPB>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->xiaoguanID, 2); // an older stage of the frontier chapter: no step on
    EXPECT_EQ(start->wuJiangs[0], "wujiang_c");
    EXPECT_EQ(Map::currentXiaoGuan, 2);
}

// The window goes away while the cover is still fading in, so the continuation finds it closed:
// the cover has to hide again and no fight may start.
TEST_F(PveXiaoGuanDetailTest, ACoverUpAfterTheWindowClosedIsHiddenAndNoFightStarts)
{
    ZevBattleLoading& cover = Cover();
    PveXiaoGuanDetail* detail = OpenFromMap(5);
    ASSERT_NE(detail, nullptr);
    detail->OnTiaoZhanZevClick(Variant());
    // The cover counts as showing right after the click, before a frame has passed.
    ASSERT_TRUE(cover.ZevisShowing());
    ExpectNoFightOnceClosed(detail->gameObject(), cover);
}

// A sweep or a purchase needs the facade's player state: without one (a broken program) each click logs where
// it stopped, once however often it is clicked, and opens and sends nothing.
TEST_F(PveXiaoGuanDetailTest, ASweepOrAPurchaseWithoutTheFacadeLogsItsLineOnce)
{
    const Ref<ZevXiaoGuan> swept = Stage(1, 4);
    PveXiaoGuanDetail* detail = OpenDetail(swept);
    ASSERT_NE(detail, nullptr);
    engine.world().Destroy(facade->gameObject());
    // A frame lets the destruction take effect; the assertion below checks that the instance is
    // gone.
    StepFrames(1);
    // The fixture's pointer would otherwise refer to the destroyed facade.
    facade = nullptr;
    ASSERT_EQ(ZevHttpWrapper::instance(), nullptr);
    const LogCapture log;
    for (int i = 0; i < 2; ++i)
        detail->OnSaoDangZevClick(Variant());
    // Without attempts left, the reset click follows the purchase path.
    swept->leaveCount = 0;
    for (int i = 0; i < 2; ++i)
        detail->OnResetZevClick(Variant());
    Settle();
    // Four clicks but two errors: one for the sweep and one for the purchase, each logged on its
    // first click only.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    // The lines come from the shared stage detail code, not from the campaign window's own source.
    EXPECT_TRUE(log.Contains(LogType::Error, "src/modes/stages/stage_detail_window.cpp:"));
    EXPECT_TRUE(log.Contains(LogType::Error, ": facade is missing: ignored"));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(controller->currentWindow, "ui_win_pvexiaoguandetail");
}
} // namespace
} // namespace zev::testing
