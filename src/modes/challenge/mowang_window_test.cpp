// The demon king window from its packed template: the buff area and fight button by the fight window and the
// attempts (kept in step on the virtual clock), the bought buffs as shown and the purchase dialog's text, the
// spend report before the purchase, the ranking's check-out rule, and the fight road through the formation
// window to the battle launcher.

#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/mowang_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
using MowangWindowMode = mowangZevUIManager;

// Opens the real window against the test server. The tests change the held record through MoWang()
// and check how the window follows it.
class MoWangWindowTest : public ChallengeTest
{
protected:
    MowangWindowMode* OpenMode()
    {
        MowangWindowMode* mode = Open<MowangWindowMode>("ui_win_mowang");
        // Opening the window triggers reloads, which are answered here so that each test starts
        // from a loaded window.
        AnswerReloads();
        return mode;
    }
    static bool Clickable(const Handle<ui::Button>& b)
    {
        // The button counts as clickable when its collider is enabled, because that is what the
        // window switches.
        return b && b->gameObject().GetComponent<ui::BoxCollider>()->enabled();
    }
};

// 0.25 lies halfway between 0.2 and 0.3 and goes to the even digit, giving 0.2, where rounding
// halves up would give 0.3. 0.35 goes to 0.4 by the same rule. The line depends on the rounded
// value but the dialog on the raw one, so 0.04 shows no line and still asks about changing a buff.
TEST_F(MoWangWindowTest, BoughtBuffsShowRoundedToOneDecimalTiesToEven)
{
    const struct
    {
        double value;
        bool shown;
        const char* line;
        const char* dialog;
    } cases[] = {
        {0.04, false, "", "changebuff"}, // rounds to nothing, yet was bought
        {0.16, true, "attack +0.2", "changebuff"}, {0.25, true, "attack +0.2", "changebuff"},
        {0.35, true, "attack +0.4", "changebuff"}, {0, false, "", "buybuff"},
    };
    MowangWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        MoWang().buffValueAttack = c.value;
        mode->ZevLoadValue();
        EXPECT_EQ(Shown(mode->currentAttackObj), c.shown);
        if (c.shown)
        {
            // The text is checked only for a visible line, since a hidden one may still hold the
            // text of an earlier case.
            EXPECT_EQ(mode->currentAttack->text(), c.line);
        }
        EXPECT_STREQ(MowangWindowMode::ZevBuffDialogKey(c.value), c.dialog);
    }
}

TEST_F(MoWangWindowTest, TheBuffAreaAndFightButtonFollowTheFightWindowWithinASecond)
{
    MowangWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(Shown(mode->buffLayout));
    EXPECT_TRUE(Clickable(mode->fightBtn));
    EXPECT_EQ(mode->attackLimit->text(), "5..10");
    EXPECT_EQ(mode->lifeMoney->text(), "x30");
    // Setting the flag to false is what hides the area and disables the button, whatever its name
    // suggests. Only the held record changes and nothing is reloaded, so the window has to notice
    // it by itself while the frames pass.
    MoWang().timesup = false;
    StepFrames(35);
    EXPECT_FALSE(Shown(mode->buffLayout));
    EXPECT_FALSE(Clickable(mode->fightBtn));
    MoWang().timesup = true;
    StepFrames(35);
    EXPECT_TRUE(Shown(mode->buffLayout));
    EXPECT_TRUE(Clickable(mode->fightBtn));
}

// Walks the purchase in its real order: click, dialog, confirm, request, answer, report. A failed
// call and an answer without success are separate cases, and neither may report any spending.
TEST_F(MoWangWindowTest, ALifeBuffIsReportedOnlyOnceTheServerHasTakenItsPurchase)
{
    MoWang().buffValueLife = 0;
    MowangWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    struct Case
    {
        bool fails;
        bool success;
        const char* reports;
    };
    const Case cases[] = {{true, false, "none"},
                          {false, false, "none"},
                          {false, true, "consume(s3,Xuchang,u7,p5,Cao,30,MoWangBuff_2,500,1)"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reports);
        alerts.clear();
        mode->OnLifeZevClick(Variant());
        ASSERT_EQ(alerts, std::vector<std::string>{"buy/buy life 6-12/30"});
        ASSERT_TRUE(lastSure);
        // Stands for the player's confirm: the dialog is only recorded, and its action is run by
        // hand.
        lastSure();
        EXPECT_EQ(Reports(), "none"); // nothing before the server answers
        const auto* ask = Request<ZevMoWangBuffReq>("MoWangBuff");
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->buffType, 2);
        if (c.fails)
            server->Fail("MoWangBuff", "refused");
        else
        {
            auto reply = MakeRef<ZevMoWangBuffResp>();
            reply->success = c.success;
            server->Reply<ZevMoWangBuffResp>("MoWangBuff", reply);
        }
        Settle();
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(MoWangWindowTest, TheRankingOpensOnlyOutsideTheCountBeforeCheckOut)
{
    // Only a start time without a check-out time blocks the ranking. With both at 0, or once a
    // check-out time is set, it opens.
    const struct
    {
        int64_t startTime, checkOutTime;
        bool opens;
    } cases[] = {{0, 0, true}, {5000, 0, false}, {5000, 3000, true}};
    MowangWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.startTime + c.checkOutTime);
        MoWang().startTime = c.startTime;
        MoWang().checkOutTime = c.checkOutTime;
        toasts.clear();
        // Taken anew for each case because the server's count runs on. A blocked click must add no
        // request, not merely open no window.
        const int before = server->Count("GetMoWangRank");
        mode->OnRankZevClick(Variant());
        EXPECT_EQ(server->Count("GetMoWangRank") - before, c.opens ? 1 : 0);
        EXPECT_EQ(toasts, c.opens ? std::vector<std::string>{} : std::vector<std::string>{"mowangcheckouttime"});
        if (!c.opens)
            continue;
        server->Reply<ZevSingleRankResp>("GetMoWangRank", MakeRef<ZevSingleRankResp>());
        Settle();
        RecordingWindow* rank = Showing(RankStandIn);
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->receivedPars[0].AsInt(), 2);
        // Steps back to the demon king window so that the next case clicks from the same place.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(MoWangWindowTest, TheFormationsFightReachesTheLauncherThroughEventFightStart)
{
    Cover();
    MowangWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnFightZevClick(Variant());
    Settle();
    RecordingWindow* formation = Showing(FormationStandIn);
    ASSERT_NE(formation, nullptr);
    ASSERT_EQ(formation->receivedPars.Count(), 4u);
    // Compares the pointers: the formation window must get the held record's own formation, not an
    // equal one.
    EXPECT_EQ(formation->receivedPars[0].AsShared<ZevFormation>().get(), MoWang().formation.get());

    // An empty line-up gives only the toast. The valid call after it shows that the refusal does
    // not block a later fight.
    mode->ZevOnFormationFight(VariantList{});
    EXPECT_EQ(toasts, std::vector<std::string>{"chooseformationwujiang"});
    // The fight action takes two lists, the generals' names and then the wise skills' ids. Each
    // first entry is followed into the start request below.
    mode->ZevOnFormationFight(
        VariantList{Variant(VariantList{Variant("wujiang_b")}), Variant(VariantList{Variant("ws_2")})});
    // The launcher appears behind the loading fade, so the frames up to the fade point and two
    // more have to pass first.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartMoWangReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_b");
    EXPECT_EQ(start->wiseSkillIds[0], "ws_2");
    EXPECT_EQ(start->bossID, "boss_x");
}
TEST_F(MoWangWindowTest, WithoutTheFacadeEachClickThatNeedsItLogsItsLineOnceAndOpensNothing)
{
    MowangWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    // The object is destroyed at once and the fixture's pointer cleared with it, so nothing later
    // in the test can reach it. The window is opened beforehand because opening needs the facade.
    engine.world().DestroyImmediate(facade->gameObject());
    facade = nullptr; // a program that lost its facade: only a broken one does
    const struct
    {
        const char* click;
        void (*press)(MowangWindowMode&);
    } cases[] = {
        {"rank", [](MowangWindowMode& w) { w.OnRankZevClick(Variant()); }},
        {"reward", [](MowangWindowMode& w) { w.OnRewardZevClick(Variant()); }},
        {"reload", [](MowangWindowMode& w) { w.ZevAfterReloadValue(); }},
    };
    const LogCapture log;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.click);
        const int before = log.Count(LogType::Error);
        c.press(*mode);
        // Each case expects one new error from two presses. That also shows that every click has a
        // line of its own: if they shared one, the later cases would count 0.
        c.press(*mode); // the same line is not logged again
        Settle();
        EXPECT_EQ(log.Count(LogType::Error) - before, 1);
        EXPECT_EQ(Showing(RankStandIn), nullptr);
    }
    EXPECT_TRUE(log.Contains(LogType::Error, ": facade is missing: ignored"));
}

} // namespace
} // namespace zev::testing
