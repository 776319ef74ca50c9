// The melee main window and its battle end window from their packed templates: the panels of each state, the
// client clock and its countdowns, the daily counters and box, joining, the opponent refresh, the battle start
// through the melee formation window, the opponent stage's layout and model loads, and the battle end's values.

#include "battle/combat/battle_end_info.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/meleepvpbattleend_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_daily_reward_prop.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Melee = MeleePvpZevUIManager;
using End = meleepvpbattleendZevUIManager;

// Opens the melee windows from their templates with a scripted server and three known generals.
// The tests replace the state or answer requests, then read the window's objects directly.
class MeleePvpWindowTest : public PvpTest
{
protected:
    void SetUp() override
    {
        // The list is complete before the base SetUp runs, which gets the templates ready.
        extraTemplates = {"ui_win_meleepvp", "ui_win_meleepvpbattleend", "ui_item_MeleeLimitformation",
                          "ui_win_MeleePvpFormation", "ui_item_meleepvpformationwujiang"};
        PvpTest::SetUp();
        // These three generals are in the player's cache. A test that needs an unknown one uses a
        // name outside this list.
        for (const char* name : {"wj_a", "wj_b", "wj_c"})
        {
            auto g = MakeRef<WuJiangBase>();
            g->name = Text(name);
            g->isWuJiang = true;
            g->level = 10;
            g->fight = 100;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(g);
        }
    }

    // The generals' order matters: the first name goes to the first card on the stage, and so on.
    // An empty list is allowed.
    static Ref<ZevMeleePVPPlayerInfo> Opponent(std::initializer_list<const char*> generals, const char* declaration)
    {
        auto opp = MakeRef<ZevMeleePVPPlayerInfo>();
        opp->playerBaseInfo->playerID = Text("p9");
        opp->playerBaseInfo->playerName = Text("Lu");
        opp->playerBaseInfo->headTexture = Text("wj_a");
        for (const char* name : generals)
        {
            auto card = MakeRef<ZevPlayerWuJiangInfo>();
            card->wuJiangName = Text(name);
            card->star = 3;
            opp->playerBaseInfo->wuJiangs.Add(card);
        }
        opp->declaration = Text(declaration);
        opp->zone = Text("2");
        return opp;
    }

    /// An open mode, not joined, all joins held.
    static Ref<ZevMeleePvpInfo> State()
    {
        auto s = MakeRef<ZevMeleePvpInfo>();
        s->leaveCount = 5;
        s->totalCount = 5;
        s->startTime = 0;
        s->endTime = 86400000;
        s->grade = 1;
        s->score = 20;
        s->nextGradeScore = 100;
        s->todayNeedCount = 5;
        s->refreshMoney = 500;
        s->CanRefreshCount = 3;
        s->formation = MakeRef<ZevFormation>();
        s->formation->wuJiangs.Add(Text("wj_a"));
        // Differs from the main formation's value in the battle start test, so that the request
        // shows which formation it was taken from.
        s->formation->bossID = Text("melee_boss");
        return s;
    }

    // Status 2 with an opponent is what makes the window show the matched panel; ten minutes are
    // left for the fight.
    static Ref<ZevMeleePvpInfo> MatchedState(const Ref<ZevMeleePVPPlayerInfo>& opp)
    {
        auto s = State();
        s->status = 2;
        s->leaveFightTime = 600000;
        s->oppPlayerInfo = opp;
        return s;
    }

    Melee* OpenMain(const Ref<ZevMeleePvpInfo>& state)
    {
        auto reply = MakeRef<ZevInitMeleePvpInfo>();
        reply->meleePvpInfo = state;
        reply->meleePvpMode = MakeRef<ZevMeleePvpMode>();
        reply->meleePvpMode->wuJiangCount = 3;
        auto row = MakeRef<ZevMeleePvpRewardItem>();
        // The row's grade equals the state's grade of 1, which ties these two items to the
        // player's daily box.
        row->grade = 1;
        for (const char* item : {"money_silver", "money_gold"})
        {
            auto r = MakeRef<ZevRewardItem>();
            r->itemName = Text(item);
            r->count = 5;
            row->rewardItems.Add(r);
        }
        reply->dailyRewardItems.Add(row);
        reply->maxGrade = 5;
        return OpenAnswering<Melee>("ui_win_meleepvp", "InitMeleePvp", reply);
    }

    /// Runs frames of `seconds` each on the virtual clock.
    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i)
            engine.Step(seconds);
    }

    // A missing object counts as hidden, so a check that something is hidden also passes when the
    // object is absent.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    // A missing label gives a text of its own, so it can't be mistaken for a label that is empty.
    static std::string Text_(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
    static bool Touchable(const Handle<GameObject>& button)
    {
        // A button takes touches through its collider; a missing button or collider counts as not
        // touchable.
        const auto* collider = button ? button->GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }

    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const
    {
        // The newest match wins, which matters in tests that send the same request once per case.
        // T has to fit the url, as the cast does not check it.
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }
};
} // namespace

TEST(MeleeHelpers, CountdownsShowUnboundedHoursAndZeroDivisorsFillNothing)
{
    // 90061000 ms are 90061 seconds: 25 hours, 1 minute and 1 second, with the hours running past
    // 24. A begun second is cut off, so 59999 shows 59, and negative time shows zero.
    EXPECT_EQ(melee::HoursMinutesSeconds(90061000), "25:01:01");
    EXPECT_EQ(melee::HoursMinutesSeconds(59999), "00:00:59");
    EXPECT_EQ(melee::HoursMinutesSeconds(-3000), "00:00:00");
    EXPECT_FLOAT_EQ(melee::Fill(3, 5), 0.6f);
    // A needed count of 0 gives an empty bar instead of a division by zero.
    EXPECT_FLOAT_EQ(melee::Fill(3, 0), 0.0f);
}

TEST(MeleeHelpers, TheStageLayoutPlacesEachTeamSizeAndCapsAtFive)
{
    EXPECT_TRUE(melee::StageLayout(0).empty());
    // Three generals stand mirrored around the middle: positions -2.5 and 2.5, cards at -360 and
    // 360. The middle one counts as left.
    const auto three = melee::StageLayout(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_FLOAT_EQ(three[0].position.x, -2.5f);
    EXPECT_FLOAT_EQ(three[2].position.x, 2.5f);
    EXPECT_FLOAT_EQ(three[0].rotation, 170);
    EXPECT_FLOAT_EQ(three[2].rotation, 170);
    EXPECT_FLOAT_EQ(three[0].cardX, -360);
    EXPECT_FLOAT_EQ(three[2].cardX, 360);
    EXPECT_TRUE(three[1].left);
    EXPECT_FALSE(three[2].left);
    const size_t sizes[] = {1, 2, 4, 5};
    for (size_t n : sizes)
        EXPECT_EQ(melee::StageLayout(n).size(), n);
    // Seven generals get the layout of five, so a caller must not expect one place per general.
    const auto seven = melee::StageLayout(7);
    ASSERT_EQ(seven.size(), 5u);
    EXPECT_FLOAT_EQ(seven[1].scale, 1.3f);
    EXPECT_FLOAT_EQ(seven[4].cardX, 400);
}

TEST_F(MeleePvpWindowTest, EachStateShowsItsPanelsAndCountdown)
{
    // Closed for one more millisecond: the join panel with the opening countdown and a disabled join.
    auto closed = State();
    // An opening time above 0 means the mode is still closed; one millisecond is enough.
    closed->startTime = 1;
    Melee* main = OpenMain(closed);
    ASSERT_TRUE(main);
    EXPECT_TRUE(Shown(main->matchObj));
    EXPECT_FALSE(Shown(main->roundObj));
    EXPECT_TRUE(Shown(main->nextJoinTimeObj));
    EXPECT_FALSE(Touchable(main->matchButton));
    // The handler is called directly, past the disabled button, to show that it refuses by itself
    // and sends no join.
    main->OnMatchbtnZevClick(Variant());
    EXPECT_EQ(toasts.back(), "MeleeCountNotenough");
    EXPECT_EQ(server->Count("MeleePVPJoin"), 0);
    ASSERT_TRUE(main->PVPBottomViewObj);
    EXPECT_TRUE(Shown(main->PVPBottomViewObj));

    // Open, two joins missing: the recovery panel.
    auto recovering = State();
    recovering->leaveCount = 3;
    recovering->nextRecoverTime = 5000;
    // The state is swapped on the open window and bound again, so each step also checks that the
    // panels of the previous state are hidden.
    main->currentMeleePvpInfo = recovering;
    main->ZevBindValue();
    // The countdown label is written by a routine, so a few frames must pass before it is read.
    StepFrames(2);
    EXPECT_TRUE(Shown(main->recoverObj));
    EXPECT_FALSE(Shown(main->nextJoinTimeObj));
    EXPECT_EQ(Text_(main->nextRecoverTime), "00:00:05");
    EXPECT_TRUE(Touchable(main->matchButton));

    // Matched: the matched panel, the stage's cards, no tab bar, the fight countdown.
    main->currentMeleePvpInfo = MatchedState(Opponent({"wj_a", "wj_b"}, "Come"));
    main->ZevBindValue();
    StepFrames(2);
    EXPECT_TRUE(Shown(main->roundObj));
    EXPECT_FALSE(Shown(main->matchObj));
    EXPECT_FALSE(Shown(main->PVPBottomViewObj));
    EXPECT_EQ(Text_(main->leaveTime), "00:10:00");
    ASSERT_TRUE(main->opponent);
    EXPECT_TRUE(main->wujiangs[0]->gameObject().activeSelf());
    EXPECT_TRUE(main->wujiangs[1]->gameObject().activeSelf());
    // Two opponent generals use the first two cards; the rest are switched off.
    EXPECT_FALSE(main->wujiangs[2]->gameObject().activeSelf());

    // The match over: the results panel with the sums.
    auto over = State();
    over->status = 4;
    // The score adds up to 30 + 0 and the power to 12 + 5 = 17, so the lost fight counts towards
    // the power too.
    for (auto [win, score, power] : {std::tuple{true, 30, 12}, std::tuple{false, 0, 5}})
    {
        auto r = MakeRef<ZevMeleePVPFightRecord>();
        r->isWin = win;
        r->score = score;
        r->power = power;
        over->fightRecords.Add(r);
    }
    main->currentMeleePvpInfo = over;
    main->ZevBindValue();
    EXPECT_TRUE(Shown(main->resultObj));
    EXPECT_TRUE(Shown(main->matchObj));
    EXPECT_EQ(Text_(main->getAllScore), "30");
    EXPECT_EQ(Text_(main->getAllPower), "17");
    EXPECT_EQ(Text_(main->winCount), "MeleeAllResult");
    // The window holds the same record object, so the change is seen without assigning the state
    // again. With no win left the win text is empty.
    over->fightRecords[0]->isWin = false;
    main->ZevShowAllEndReward();
    EXPECT_EQ(Text_(main->winCount), "");
}

TEST_F(MeleePvpWindowTest, TheClockCountsWholeRealSecondsAndMatchedLowersOnlyTheFightTime)
{
    auto state = MatchedState(Opponent({"wj_a"}, ""));
    // Two joins are missing and a recovery time is set, so an unchanged value below shows that the
    // recovery stands still while matched.
    state->leaveCount = 3;
    state->nextRecoverTime = 90000;
    Melee* main = OpenMain(state);
    ASSERT_TRUE(main);
    // The clock lowers the times inside this object, so the starting values are copied out first.
    const Ref<ZevMeleePvpInfo> s = main->currentMeleePvpInfo;
    const int64_t fight = s->leaveFightTime, start = s->startTime, end = s->endTime;
    // Ten frames of 0.6 make 6 seconds. The fractions have to be carried over: a clock that
    // dropped them would never reach a whole second. The last second may still be pending, hence
    // 5000 to 6000.
    Frames(10, 0.6f); // six seconds in frames that each carry a fraction
    const int64_t passed = fight - s->leaveFightTime;
    EXPECT_GE(passed, 5000);
    EXPECT_LE(passed, 6000);
    EXPECT_EQ(passed % 1000, 0);
    EXPECT_EQ(s->nextRecoverTime, 90000);
    // The opening and end times fall by the same amount as the fight time, so the three stay in
    // step.
    EXPECT_EQ(start - s->startTime, passed);
    EXPECT_EQ(end - s->endTime, passed);
    EXPECT_LT(s->startTime, 0); // allowed below 0
}

TEST_F(MeleePvpWindowTest, RedrawsLeaveOneCountdownThatRefreshesOnceAtZero)
{
    auto state = MatchedState(Opponent({"wj_a"}, ""));
    // Two seconds, so that the 40 frames of 0.1 below, four seconds in all, run well past zero.
    state->leaveFightTime = 2000;
    Melee* main = OpenMain(state);
    ASSERT_TRUE(main);
    // Each binding starts the countdown anew. If the older ones kept running, each would send its
    // own refresh at zero and the count below would exceed 1.
    for (int i = 0; i < 3; ++i)
        main->ZevBindValue();
    const int before = server->Count("RefreshMeleePVP");
    Frames(40, 0.1f);
    EXPECT_EQ(server->Count("RefreshMeleePVP") - before, 1);

    // The opening countdown ends the same way.
    server->Reply<ZevMeleePvpInfo>("RefreshMeleePVP",
                                   []
                                   {
                                       auto closed = State();
                                       closed->startTime = 1500;
                                       return closed;
                                   }());
    Settle();
    main->ZevBindValue();
    main->ZevBindValue();
    // Counted again after the extra redraws, so that the difference covers just the requests sent
    // at the end of the opening countdown.
    const int closedBefore = server->Count("RefreshMeleePVP");
    Frames(40, 0.1f);
    EXPECT_EQ(server->Count("RefreshMeleePVP") - closedBefore, 1);
}

TEST_F(MeleePvpWindowTest, DailyCountersAndTheBoxFollowTheDaysBattles)
{
    struct Case
    {
        int32_t count, need, rewardStatus;
        const char* label;
        float fill;
        const char* sprite;
        bool clickable;
    };
    // The count is capped at the need, so 7 of 5 shows 5/5. Status 1 makes the box clickable once
    // the battles are done: with 3 of 5 it stays closed. Status 2, already claimed, has its own
    // sprite and can't be clicked.
    const Case cases[] = {{7, 5, 1, "5/5", 1.0f, "ui_com_baoxiang3_2", true},
                          {3, 5, 1, "3/5", 0.6f, "ui_com_baoxiang3", false},
                          {0, 0, 0, "0/0", 0.0f, "ui_com_baoxiang3", false},
                          {5, 5, 2, "5/5", 1.0f, "ui_com_baoxiang3_3", false}};
    Melee* main = OpenMain(State());
    ASSERT_TRUE(main);
    for (const Case& c : cases)
    {
        auto s = State();
        s->todayBattleCount = c.count;
        s->todayNeedCount = c.need;
        s->rewardStatus = c.rewardStatus;
        main->ZevLoadMeleePvpInfo(s);
        EXPECT_EQ(Text_(main->todayBattleCount), c.label) << c.count << "/" << c.need;
        EXPECT_FLOAT_EQ(main->thumbBattleCount->fillAmount(), c.fill) << c.count << "/" << c.need;
        EXPECT_EQ(main->rewardIcon->spriteName, c.sprite) << c.count << "/" << c.need;
        ASSERT_TRUE(main->todayReward);
        EXPECT_EQ(main->todayReward->Clickable(), c.clickable) << c.count << "/" << c.need;
    }
    // The daily row has two items, so the second slot is on and the third is off.
    EXPECT_TRUE(main->todayReward->itemObjects[1]->activeSelf());
    EXPECT_FALSE(main->todayReward->itemObjects[2]->activeSelf());
}

TEST_F(MeleePvpWindowTest, TheDailyClaimMergesOnlyASuccessfulReply)
{
    auto s = State();
    s->todayBattleCount = 5;
    s->rewardStatus = 1;
    Melee* main = OpenMain(s);
    ASSERT_TRUE(main);
    main->ZevClickTodayReward(main->TodayRewaderItem());
    ASSERT_TRUE(lastSure);
    // Copied because the confirmation is pressed twice, once for the refused reply and once for
    // the successful one.
    const auto sure = lastSure;
    EXPECT_EQ(alerts.back(), "Hint/meleePVP_rewardHint");
    sure();
    Settle();
    // The success flag is not set, yet the reply carries status 2. The state must keep its 1, or a
    // refused claim would mark the box as taken.
    auto refused = MakeRef<ZevGetBattleRewardResp>();
    refused->rewardStatus = 2;
    server->Reply<ZevGetBattleRewardResp>("GetBattleReward", refused);
    Settle();
    EXPECT_EQ(main->currentMeleePvpInfo->rewardStatus, 1);
    EXPECT_TRUE(received.empty());

    // The same confirmation can send the claim again, since the refusal changed nothing.
    sure();
    Settle();
    auto taken = MakeRef<ZevGetBattleRewardResp>();
    taken->success = true;
    taken->rewardStatus = 2;
    taken->playerInfo = MakeRef<ZevPlayerInfo>();
    // The successful reply brings the player's record with it; its silver replaces the player's
    // current value.
    taken->playerInfo->silver = 777;
    server->Reply<ZevGetBattleRewardResp>("GetBattleReward", taken);
    Settle();
    EXPECT_EQ(main->currentMeleePvpInfo->rewardStatus, 2);
    EXPECT_EQ(Player().silver, 777);
    EXPECT_EQ(main->rewardIcon->spriteName, "ui_com_baoxiang3_3");
    ASSERT_FALSE(received.empty());

    // A box that can't be claimed answers with a toast whose name ends in the status, here 0.
    main->currentMeleePvpInfo->rewardStatus = 0;
    main->ZevClickTodayReward(nullptr);
    EXPECT_EQ(toasts.back(), "meleeBattleReward_0");
}

TEST_F(MeleePvpWindowTest, AJoinAlwaysReplacesTheStateFieldsAndARefusalToasts)
{
    Melee* main = OpenMain(State());
    ASSERT_TRUE(main);
    main->OnMatchbtnZevClick(Variant());
    Settle();
    auto refused = MakeRef<ZevMeleePVPJoinResp>();
    // A refusal still carries state fields: the melee status and the fight time are taken over,
    // while the missing opponent leaves the window without one.
    refused->status = 4;
    refused->meleePVPStatus = 1;
    refused->leaveFightTime = 1234;
    server->Reply<ZevMeleePVPJoinResp>("MeleePVPJoin", refused);
    Settle();
    EXPECT_EQ(toasts.back(), "MeleePVPJoinStatus_4");
    EXPECT_EQ(main->currentMeleePvpInfo->status, 1);
    EXPECT_EQ(main->currentMeleePvpInfo->leaveFightTime, 1234);
    EXPECT_FALSE(main->opponent);

    // The refusal left status 1, so the same button may join again.
    main->OnMatchbtnZevClick(Variant());
    Settle();
    auto matched = MakeRef<ZevMeleePVPJoinResp>();
    // The first value is the outcome of the join, the second the melee status that switches the
    // window to the matched panel.
    matched->status = 2;
    matched->meleePVPStatus = 2;
    matched->leaveFightTime = 60000;
    matched->oppPlayerInfo = Opponent({"wj_a", "wj_b", "wj_c"}, "hi");
    server->Reply<ZevMeleePVPJoinResp>("MeleePVPJoin", matched);
    Settle();
    ASSERT_TRUE(main->opponent);
    EXPECT_EQ(main->opponent->playerBaseInfo->playerID.str(), "p9");
    EXPECT_TRUE(Shown(main->roundObj));
    EXPECT_EQ(Text_(main->leaveTime), "00:01:00");
    // The third of three cards sits at x 360, the value StageLayout gives for a team of three.
    EXPECT_FLOAT_EQ(main->wujiangs[2]->transform().localPosition().x, 360);
}

TEST_F(MeleePvpWindowTest, TheOpponentRefreshChecksItsCountAndSilverThenSendsBothRequests)
{
    auto s = MatchedState(Opponent({"wj_a"}, ""));
    // All 3 refreshes are used, so the press is refused before a confirmation appears.
    s->refreshCount = 3;
    Melee* main = OpenMain(s);
    ASSERT_TRUE(main);
    main->OnchangeFormationZevClick(Variant());
    EXPECT_EQ(toasts.back(), "meleePVP_RefreshNoCount");
    EXPECT_TRUE(alerts.empty());

    main->currentMeleePvpInfo->refreshCount = 1;
    // One silver short of the price of 500. The confirmation is still shown, because the silver is
    // checked when its button is pressed.
    Player().silver = 499;
    main->OnchangeFormationZevClick(Variant());
    ASSERT_TRUE(lastSure);
    EXPECT_EQ(alerts.back(), "Hint/meleePVP_RefreshSilver/500");
    lastSure();
    EXPECT_EQ(toasts.back(), "meleePVP_RefreshNotEnoughsilver");
    EXPECT_EQ(server->Count("RefreshMeleePVPOPP "), 0);

    // The same confirmation is pressed again and reads the silver afresh; exactly the price is
    // enough.
    Player().silver = 500;
    const int refreshes = server->Count("RefreshMeleePVP");
    lastSure();
    Settle();
    // The name ends in a blank, which keeps this request apart from the state refresh counted
    // below.
    EXPECT_EQ(server->Count("RefreshMeleePVPOPP "), 1);
    EXPECT_EQ(Reports(), "none"); // the silver is spent once the server has taken it
    auto paid = MakeRef<ZevMeleePVPRefreshOPPResp>();
    paid->refreshCount = 2;
    paid->oppPlayerInfo = Opponent({"wj_b"}, "");
    paid->playerInfo = MakeRef<ZevPlayerInfo>();
    paid->playerInfo->silver = 0;
    server->Reply<ZevMeleePVPRefreshOPPResp>("RefreshMeleePVPOPP ", paid);
    Settle();
    // The spending report names the price and the request, and appears after the paid reply has
    // been handled.
    EXPECT_NE(Reports().find(",500,RefreshMeleePVPOPP ,"), std::string::npos) << Reports();
    // The state follows right after, and its reply redraws the window.
    EXPECT_EQ(server->Count("RefreshMeleePVP") - refreshes, 1);
    EXPECT_EQ(main->currentMeleePvpInfo->refreshCount, 2);
    EXPECT_EQ(Player().silver, 0);
    // The opponent is the very object from the reply, so the window shows the new one without
    // waiting for the state.
    EXPECT_EQ(main->opponent, paid->oppPlayerInfo);
}

TEST_F(MeleePvpWindowTest, TheBattleStartsThroughTheFormationWindowWithTheMainFormationsBeast)
{
    // The main formation's value differs from the melee formation's "melee_boss", so the request
    // below shows which one the window sends.
    facade->State().wuJCache->formation = MakeRef<ZevFormation>();
    facade->State().wuJCache->formation->bossID = Text("main_boss");
    struct Case
    {
        int32_t status;
        const char* toast;
        bool formationOpen;
        bool launcher;
    };
    // Status 6 toasts and leaves the formation window open for another try. Status 7 toasts,
    // closes it and asks for the state again. Status 0 starts the battle through the launcher
    // window.
    const Case cases[] = {
        {6, "meleeBattleStatus_6", true, false}, {7, "meleeBattleStatus_7", false, false}, {0, "", false, true}};
    for (const Case& c : cases)
    {
        Melee* main = OpenMain(MatchedState(Opponent({"wj_a"}, "")));
        ASSERT_TRUE(main) << c.status;
        main->OnfightZevClick(Variant());
        Settle();
        // These requests are not sure to be open in each round, so they are answered or dropped
        // just when they are.
        if (server->Open("InitMeleePVPEquip"))
            server->Reply<ZevMeleePVPEquipInfo>("InitMeleePVPEquip", MakeRef<ZevMeleePVPEquipInfo>());
        Settle();
        if (server->Open("InitWiseSkill"))
            server->Drop("InitWiseSkill");
        Settle();
        auto* formation = Window<MeleePvpformationZevUIManager>("ui_win_MeleePvpFormation");
        ASSERT_TRUE(formation) << c.status;
        // Above the stage's 3D generals, not behind them.
        EXPECT_EQ(formation->gameObject().layer(), UIController::Before3DUILayer) << c.status;
        // The formation window's values are passed by position: the generals, then the wise
        // skills. The skills come here as a list of variants, while the automatic series passes a
        // list of texts; the handler reads both.
        VariantList fight{Variant::Shared(std::make_shared<List<Text>>(List<Text>{Text("wj_a")})),
                          Variant(VariantList{Variant(std::string("ws1"))})};
        main->ZevOnFormationFight(fight);
        Settle();
        const auto req = Sent<ZevMeleeStartBattleReq>("MeleeStartBattle");
        ASSERT_TRUE(req) << c.status;
        EXPECT_EQ(req->bossID.str(), "main_boss");
        ASSERT_EQ(req->wuJiangs.Count(), 1u);
        EXPECT_EQ(req->wiseSkillIds[0].str(), "ws1");
        // Taken before the reply, so that a refresh caused by status 7 is counted and earlier ones
        // are not.
        const int refreshes = server->Count("RefreshMeleePVP");
        auto reply = MakeRef<ZevMeleeStartBattleResp>();
        reply->status = c.status;
        reply->info = MakeRef<LevelInfo>();
        requested.clear();
        server->Reply<ZevMeleeStartBattleResp>("MeleeStartBattle", reply);
        Settle();
        StepFrames(10);
        Settle();
        if (*c.toast)
        {
            EXPECT_EQ(toasts.back(), c.toast) << c.status;
        }
        EXPECT_EQ(Window<MeleePvpformationZevUIManager>("ui_win_MeleePvpFormation") != nullptr, c.formationOpen)
            << c.status;
        EXPECT_EQ(server->Count("RefreshMeleePVP") - refreshes, c.status == 7 ? 1 : 0) << c.status;
        EXPECT_EQ(std::find(requested.begin(), requested.end(), "ui_win_BattleTemp") != requested.end(), c.launcher)
            << c.status;
        // Status 7 leaves a state request open; it is answered so that the next round starts
        // without it.
        if (server->Open("RefreshMeleePVP"))
            server->Reply<ZevMeleePvpInfo>("RefreshMeleePVP", State());
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(MeleePvpWindowTest, AModelLoadWithoutAModelLeavesTheGeneralFreeForTheNextLayout)
{
    // The first general is not in the cache and yields no model. The load must still end, which
    // the empty loading name shows.
    Melee* main = OpenMain(MatchedState(Opponent({"wj_missing", "wj_b"}, "")));
    ASSERT_TRUE(main);
    StepFrames(10);
    Settle();
    EXPECT_TRUE(main->loadingModelName.empty());
    // Switched off by hand, so that the check below proves the next layout turned the card on
    // again.
    main->wujiangs[0]->gameObject().SetActive(false);
    main->ZevLoadWuJiangs(Opponent({"wj_missing"}, "")->playerBaseInfo->wuJiangs);
    EXPECT_TRUE(main->wujiangs[0]->gameObject().activeSelf());
    EXPECT_FALSE(main->wujiangs[1]->gameObject().activeSelf());

    // An empty team must clear the stage, including the card shown a moment before.
    main->ZevLoadWuJiangs(List<Ref<ZevPlayerWuJiangInfo>>::New());
    for (const auto& card : main->wujiangs)
        EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(MeleePvpWindowTest, AnEmptySeasonTableIsAskedForAgainBeforeTheRewardsOpen)
{
    Melee* main = OpenMain(State());
    ASSERT_TRUE(main);
    // OpenMain fills no season rows, so the rewards button first has to ask for the init data once
    // more.
    const int inits = server->Count("InitMeleePvp");
    requested.clear();
    main->OnRewardZevClick(Variant());
    Settle();
    ASSERT_EQ(server->Count("InitMeleePvp") - inits, 1);
    auto reloaded = MakeRef<ZevInitMeleePvpInfo>();
    reloaded->meleePvpInfo = State();
    // One row is enough to make the table count as filled; the rewards window is requested after
    // this reply.
    reloaded->seasonRewardItems.Add(MakeRef<ZevMeleePvpRewardItem>());
    reloaded->maxGrade = 9;
    server->Reply<ZevInitMeleePvpInfo>("InitMeleePvp", reloaded);
    Settle();
    // The whole init object is replaced by the reply, not just its season rows.
    EXPECT_EQ(main->initMeleePvpInfo, reloaded);
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_MeleePvpRankReward"), requested.end());
}

TEST_F(MeleePvpWindowTest, TheDailyBoxShowsItsDetailOnlyWhileHeld)
{
    Melee* main = OpenMain(State());
    ASSERT_TRUE(main && main->todayReward);
    ZevMeleeDailyRewardProp& box = *main->todayReward;
    ASSERT_TRUE(box.detailPanel);
    EXPECT_FALSE(box.detailPanel->gameObject().activeSelf());
    box.OnPress(true);
    EXPECT_TRUE(box.detailPanel->gameObject().activeSelf());
    // The depth is worked out on the first press and given to the detail panel. The second press
    // must yield the same number, or the box would climb higher each time it is held.
    const int32_t depth = box.depth;
    EXPECT_GE(depth, 1);
    EXPECT_EQ(box.detailPanel->depth, depth);
    box.OnPress(false);
    EXPECT_FALSE(box.detailPanel->gameObject().activeSelf());
    box.OnPress(true);
    EXPECT_EQ(box.depth, depth);
}

TEST_F(MeleePvpWindowTest, DuringASeriesStepARefusalGoesToTheSeriesTipInsteadOfAToast)
{
    std::vector<std::string> warnings;
    AlertHooks::showWarning = [&](const Text&, const Text& content, const Text&, std::function<void()>, bool)
    { warnings.push_back(content.str()); };
    auto closed = State();
    // The mode opens in five seconds, so the join is refused on the client without a server reply.
    closed->startTime = 5000;
    Melee* main = OpenMain(closed);
    ASSERT_TRUE(main);
    const size_t toastsBefore = toasts.size();
    // Set by hand to what WaitForFight sets during a step. While it is set, a refusal goes to the
    // series' tip, whose button can stop the series; a toast would leave the series waiting.
    main->inRefresh = true;
    main->OnMatchbtnZevClick(Variant());
    EXPECT_EQ(toasts.size(), toastsBefore);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "MeleeCountNotenough");
    main->inRefresh = false;
    main->OnMatchbtnZevClick(Variant());
    EXPECT_EQ(toasts.back(), "MeleeCountNotenough");
    // The hook refers to this test's local list, so it is cleared before the list goes away.
    AlertHooks::showWarning = {};
}

TEST_F(MeleePvpWindowTest, TheCameraFollowsTheStagesSettings)
{
    Melee* main = OpenMain(State());
    ASSERT_TRUE(main);
    // Both cameras must exist before their values are read below.
    ASSERT_TRUE(main->cfwCam && main->PlayerCamera);
    EXPECT_EQ(main->cfwCam->name, "MeleePvpCam");
    EXPECT_FLOAT_EQ(main->PlayerCamera->fieldOfView, 30);
    EXPECT_FLOAT_EQ(main->PlayerCamera->farClipPlane, 800);
    EXPECT_FLOAT_EQ(main->cfwCam->transform().localPosition().z, 17.8f);
}

class MeleeBattleEndTest : public MeleePvpWindowTest
{
protected:
    // Opens the battle end window with the given outcome and runs until its report to the server
    // is open, so that a test can answer or fail it. The returned window may be null.
    End* Show(bool isWin)
    {
        // Two windows under it, so that its way back (three levels) ends on the home window.
        for (const char* below : {"ui_win_a", "ui_win_b"})
        {
            controller->ShowWindow(Current(), Text(below), {}, false, nullptr);
            Settle();
        }
        auto info = std::make_shared<BattleEndInfo>();
        info->isWin = isWin;
        PlayerInfoOnBattleEnd own;
        own.name = "wj_a";
        info->playerInfo.push_back(own);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(info));
        // The second parameter is the list of damage records; an empty one is enough for these
        // tests.
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(List<Ref<ZevHurtRecord>>::New())));
        controller->ShowWindow(Current(), Text("ui_win_meleepvpbattleend"), pars, false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("MeleePvpBattleEnd") != nullptr; }, DefaultFrameBound);
        return Window<End>("ui_win_meleepvpbattleend");
    }
};

TEST_F(MeleeBattleEndTest, TheResultShowsScoreAndPowerAndTakesThePlayerRecordUnlessTheTimeIsOver)
{
    struct Case
    {
        int32_t status;
        bool win;
        int32_t power;
        const char* shownPower;
        bool recordTaken;
    };
    // Status 0 and 1 take the player's record, status 2 does not. A power of -3 is shown as 0, so
    // a loss never appears as a negative number.
    const Case cases[] = {
        {0, true, 12, "12", true}, {1, false, 0, "0", true}, {1, true, -3, "0", true}, {2, true, 12, "", false}};
    for (const Case& c : cases)
    {
        // Reset for each case, so that 99 can come from this case's reply alone.
        Player().silver = 1;
        Show(c.win);
        ASSERT_TRUE(Sent<ZevMeleePvpBattleEndReq>("MeleePvpBattleEnd")) << c.status;
        EXPECT_EQ(Sent<ZevMeleePvpBattleEndReq>("MeleePvpBattleEnd")->isWin, c.win);
        auto reply = MakeRef<ZevMeleePvpBattleEndResp>();
        reply->status = c.status;
        reply->record = MakeRef<ZevMeleePVPFightRecord>();
        reply->record->isWin = c.win;
        reply->record->score = 0;
        reply->record->power = c.power;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->silver = 99;
        server->Reply<ZevMeleePvpBattleEndResp>("MeleePvpBattleEnd", reply);
        Settle();
        StepFrames(10);
        Settle();
        // Looked up again after the reply, because with status 2 the window has closed itself by
        // then.
        End* end = Window<End>("ui_win_meleepvpbattleend");
        EXPECT_EQ(Player().silver, c.recordTaken ? 99 : 1) << c.status;
        if (c.status == 2)
        {
            EXPECT_FALSE(end) << "a melee time that is over goes back at once";
            EXPECT_EQ(controller->currentWindow, "ui_win_home");
            continue;
        }
        ASSERT_TRUE(end) << c.status;
        EXPECT_EQ(Text_(end->score), "0");
        EXPECT_EQ(Text_(end->power), c.shownPower);
        ASSERT_TRUE(end->battleEndRespInfo);
        EXPECT_EQ(end->battleEndRespInfo->isWin, c.win);
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(MeleeBattleEndTest, AFailedReportStillShowsTheLossPanelAndItsWayBack)
{
    // The battle was won, so a loss shown below must come from the failed report and not from the
    // battle's own outcome.
    Show(true);
    server->Fail("MeleePvpBattleEnd", "refused");
    Settle();
    End* end = Window<End>("ui_win_meleepvpbattleend");
    ASSERT_TRUE(end);
    // Even without a reply the window needs a result object, since its panels and its way back
    // depend on it.
    ASSERT_TRUE(end->battleEndRespInfo);
    EXPECT_FALSE(end->battleEndRespInfo->isWin);
    EXPECT_TRUE(end->gameObject().activeSelf());
}
} // namespace zev::testing
