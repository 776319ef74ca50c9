// The cross-server windows from the packed templates against a scripted server: the local clock and the one
// active action button, the challenge's press guard and remembered opponent, the team rule, worship, the name
// plates, the opponent's hidden teams and the revenge launch, saving and closing the team editor, purchases and
// the reward tiers.

#include "api/generals/generals_api.h"
#include "boot/gen_sdk_helper.h"
#include "core/msg_def.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "modes/pvp/crossserver/cross_pvp_formation_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_rank_reward_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_rank_zev_ui_manager.h"
#include "modes/pvp/crossserver/crosspvp_testing.h"
#include "modes/pvp/crossserver/zev_cross_pvp_rank_item.h"
#include "modes/pvp/crossserver/zev_cross_pvp_rank_reward_prop.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "modes/pvp/zev_rank_reward_list.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
std::string TextOf(const Handle<ui::Label>& label)
{
    return label ? label->text() : "<none>";
}

// Adds to the common fixture a way to set the challenge counts by hand and one to build the
// opponent window's argument list.
class CrossPvpMainTest : public CrossPvpTest
{
protected:
    /// The main window with the counts set after its opening, so the routine's first round does not count.
    CrossPvpZevUIManager* MainWith(int32_t leave, int32_t total, int32_t cooldown, int32_t recover)
    {
        // The opening reply carries its own counts, but the opening may already have run a round
        // on them. The wanted values are therefore written afterwards, straight into the record
        // that the next ZevTick reads.
        CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
        if (!main)
            return nullptr;
        ZevCrossPvpInfo& info = *main->crossPvpInfo->crossPvpInfo;
        info.leaveCount = leave;
        info.totalCount = total;
        info.nextFightTime = cooldown;
        info.nextRecoverTime = recover;
        return main;
    }

    // Goes through both pointers anew on each call, so it also reaches a record that a reply has
    // put in place of the old one. Both must be set, which holds once OpenMain has succeeded.
    ZevCrossPvpInfo& Counts(CrossPvpZevUIManager& main) { return *main.crossPvpInfo->crossPvpInfo; }

    // The window reads its arguments by position, so their order here is a contract. Counting from
    // 0, the own teams stand at 3, the opponent's teams at 5, the hidden count at 7, the change
    // callback at 8, the revenge flag at 11 and the record's time at 12. An ordinary opening ends
    // after position 10.
    UIManager::Pars OppPars(CrossPvpZevUIManager& main, const Ref<ZevSelectCrossPvpOppResp>& opp, bool revenge)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(opp->playerId.str()));
        pars.Add(Variant(opp->nickName.str()));
        pars.Add(Variant(opp->headTexture.str()));
        // Copying a List copies a reference to the same list, so the opponent window works on the
        // main window's own teams. The revenge test depends on this when it finds the main list
        // sorted.
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(main.crossPvpInfo->formations)));
        pars.Add(Variant::Shared(std::make_shared<List<Ref<WuJiangBase>>>(ZevGetAllWuJiangs(*facade))));
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(opp->formations)));
        pars.Add(Variant::Shared(std::make_shared<List<Ref<WuJiangBase>>>(opp->wuJiangs)));
        pars.Add(Variant(opp->hideCount));
        // A revenge puts an empty value in the callback's place instead of leaving it out, which
        // keeps the score and everything after it at the same positions.
        pars.Add(revenge ? Variant() : Variant::Shared(std::make_shared<CrossPvpZevUIManager::ChangeOpp>(main.changeOpp)));
        pars.Add(Variant(opp->OppScore));
        // Holds position 10, so that the two revenge values land at 11 and 12.
        pars.Add(Variant());
        if (revenge)
        {
            pars.Add(Variant(true));
            // The number does not fit in 32 bits, hence the explicit int64_t. The revenge test
            // expects it back unchanged in the battle request.
            pars.Add(Variant(int64_t{1735000000123}));
        }
        return pars;
    }
};
} // namespace

TEST_F(CrossPvpMainTest, TheClockCountsWholeSecondsOfRealTimeAndCarriesTheFractions)
{
    // Rounds 0.6 s apart: whole seconds are counted when they are complete, never more in sum.
    double noted = 0;
    // The rounds end at 0.6, 1.2, 1.8, 2.4, 3.0 and 3.6. Cutting each 0.6 down to whole seconds
    // would count 0 and rounding each up would count 6. Measuring from the noted time gives 3, and
    // as noted ends at 3.0 the remaining 0.6 is still there for the next round.
    int64_t counted = 0;
    for (int i = 1; i <= 6; ++i)
        counted += CrossPvpZevUIManager::WholeSeconds(noted, 0.6 * i);
    EXPECT_EQ(counted, 3);
    EXPECT_NEAR(noted, 3.0, 1e-9);

    // The day part appears from 86400 on: 90061 is one day, one hour, one minute and one second,
    // so "1.01:01:01". A negative duration shows as zero, and an empty format leaves the bare time
    // without surrounding words.
    const struct
    {
        int64_t seconds;
        std::string format;
        std::string text;
    } durations[] = {{0, "", "00:00:00"},
                     {59, "", "00:00:59"},
                     {3599, "crosspvp_recoverTime", "back in 00:59:59"},
                     {86399, "", "23:59:59"},
                     {86400, "", "1.00:00:00"},
                     {90061, "crosspvp_cdTime", "cd 1.01:01:01"},
                     {-5, "", "00:00:00"}};
    for (const auto& d : durations)
        EXPECT_EQ(CrossPvpZevUIManager::ZevdoShowTime(d.seconds, d.format).str(), d.text) << d.seconds;
}

TEST_F(CrossPvpMainTest, TheRecoveryAddsOneChallengePerRoundUntilTheTotal)
{
    // The recovery time starts at 0, so one second takes it to -1. That is overdue: one challenge
    // comes back and a period of 3600 is added, which gives 3599.
    CrossPvpZevUIManager* main = MainWith(2, 5, 0, 0);
    ASSERT_TRUE(main);
    main->ZevTick(1);
    EXPECT_EQ(Counts(*main).leaveCount, 3);
    EXPECT_EQ(Counts(*main).nextRecoverTime, 3599);
    EXPECT_EQ(TextOf(main->recoverTime), "back in 00:59:59");
    // The remaining count and the total have separate colour codes, so this compares the markup as
    // well as the numbers.
    EXPECT_EQ(TextOf(main->leaveCount), "[ff5a00]3[-][ffe5d2]/5[-]");

    // Two periods overdue: one back per round, a second apart.
    Counts(*main).leaveCount = 1;
    // Adding one period to -3601 leaves -1, which is still overdue, yet the round gives back a
    // single challenge. The next round takes off its second, reaches -2 and ends at 3598 with the
    // second challenge.
    Counts(*main).nextRecoverTime = -3601;
    main->ZevTick(0);
    EXPECT_EQ(Counts(*main).leaveCount, 2);
    EXPECT_EQ(Counts(*main).nextRecoverTime, -1);
    main->ZevTick(1);
    EXPECT_EQ(Counts(*main).leaveCount, 3);
    EXPECT_EQ(Counts(*main).nextRecoverTime, 3598);

    // At the total nothing is counted down.
    Counts(*main).leaveCount = 5;
    Counts(*main).nextRecoverTime = 40;
    main->ZevTick(10);
    EXPECT_EQ(Counts(*main).leaveCount, 5);
    EXPECT_EQ(Counts(*main).nextRecoverTime, 40);
    EXPECT_EQ(TextOf(main->recoverTime), "full");
}

TEST_F(CrossPvpMainTest, ExactlyOneActionButtonIsActive)
{
    CrossPvpZevUIManager* main = MainWith(1, 5, 0, 100);
    ASSERT_TRUE(main);
    // The order of precedence: with no challenge left the buy button shows, even during a
    // cooldown; otherwise a running cooldown brings the reset button; otherwise the fight button
    // shows. The cooldown text follows the cooldown alone, which is why 0/90 shows it beside the
    // buy button. A single remaining second still counts as running.
    const struct
    {
        int32_t leave, cooldown;
        bool buy, fight, resetCD, cdShown;
    } cases[] = {
        {0, 0, true, false, false, false},  {0, 90, true, false, false, true}, {2, 0, false, true, false, false},
        {2, 90, false, false, true, true},  {1, 1, false, false, true, true},
    };
    for (const auto& c : cases)
    {
        Counts(*main).leaveCount = c.leave;
        Counts(*main).nextFightTime = c.cooldown;
        // A round of zero seconds refreshes the buttons without using up any of the cooldown just
        // set, so the case with 1 second left stays a cooldown case.
        main->ZevTick(0);
        EXPECT_EQ(Shown(main->reset), c.buy) << c.leave << "/" << c.cooldown;
        EXPECT_EQ(Shown(main->tiaozhan), c.fight) << c.leave << "/" << c.cooldown;
        EXPECT_EQ(Shown(main->resetCD), c.resetCD) << c.leave << "/" << c.cooldown;
        EXPECT_EQ(main->cdTime && main->cdTime->gameObject().activeSelf(), c.cdShown) << c.leave << "/" << c.cooldown;
    }
    Counts(*main).nextFightTime = 90061;
    main->ZevTick(0);
    EXPECT_EQ(TextOf(main->cdTime), "cd 1.01:01:01");
}

TEST_F(CrossPvpMainTest, TheStandingLabelsFollowTheReply)
{
    // The last season's rank has to be in the reply before the window opens, since the labels are
    // filled from it during the opening.
    auto reply = InitReply(3, 5, 0, 100);
    reply->lastSeasonSelfRank = 4;
    CrossPvpZevUIManager* main = OpenMain(reply);
    ASSERT_TRUE(main);
    EXPECT_EQ(TextOf(main->official), "Marquis");
    EXPECT_EQ(TextOf(main->myScore), "1200");
    EXPECT_EQ(TextOf(main->curRank), "7");
    EXPECT_EQ(TextOf(main->lastRank), "4");
    EXPECT_EQ(TextOf(main->officialRank), "crosspvp_NoRank");
    // Unranked now: -1 or an empty ranking, whatever the standing's rank.
    main->crossPvpInfo->curRank = -1;
    // Changing the data does not touch the labels by itself, so the loading is run again by hand.
    main->ZevloadbaseValue();
    EXPECT_EQ(TextOf(main->curRank), "unranked");
    // The rank goes back to 7 first, so that the empty ranking is the one reason left for
    // "unranked".
    main->crossPvpInfo->curRank = 7;
    main->crossPvpInfo->ranks = List<Ref<ZevCrossRank>>::New();
    main->ZevloadbaseValue();
    EXPECT_EQ(TextOf(main->curRank), "unranked");
    // The sent opening names the player.
    const auto sent = Sent<ServerAccept>("initCrossPvp");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->accStr.str(), "p5");
}

TEST_F(CrossPvpMainTest, TeamsNeedMoreThanTwoNamedTeamsWithAGeneralEach)
{
    // Keeps the given order and also adds null entries, which the absent team case needs.
    const auto teams = [](std::initializer_list<Ref<ZevFormation>> list)
    {
        auto out = List<Ref<ZevFormation>>::New();
        for (const auto& f : list)
            out.Add(f);
        return out;
    };
    // One bad team makes the whole list invalid. A team of {"", ""} has places but no general in
    // them and counts as empty. The last case passes a default-constructed list, not an empty one
    // made by New().
    const struct
    {
        const char* what;
        List<Ref<ZevFormation>> teams;
        bool valid;
    } cases[] = {
        {"three", teams({Team("1", {"a"}), Team("2", {"b"}), Team("3", {"c"})}), true},
        {"four", teams({Team("1", {"a"}), Team("2", {"b"}), Team("3", {"c"}), Team("4", {"d"})}), true},
        {"two", teams({Team("1", {"a"}), Team("2", {"b"})}), false},
        {"unnamed", teams({Team("1", {"a"}), Team("", {"b"}), Team("3", {"c"})}), false},
        {"no general", teams({Team("1", {"a"}), Team("2", {}), Team("3", {"c"})}), false},
        {"empty places only", teams({Team("1", {"a"}), Team("2", {"", ""}), Team("3", {"c"})}), false},
        {"absent team", teams({Team("1", {"a"}), nullptr, Team("3", {"c"})}), false},
        {"none", List<Ref<ZevFormation>>(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossPvpZevUIManager::IsValidFormation(c.teams), c.valid) << c.what;

    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main);
    // A blank name on one of the three teams is enough to break the team rule, so the press must
    // end in the warning.
    main->crossPvpInfo->formations[0]->name = Text("");
    // Lets time pass after the opening, so that the press guard does not swallow the press before
    // the teams are checked.
    StepFrames(20);
    main->OnFightZevClick(Variant());
    EXPECT_EQ(warnings, (std::vector<std::string>{"warning/crosspvp_invalidFormation"}));
    // The teams are checked before anything is sent, so the server never hears of this press.
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 0);
}

TEST_F(CrossPvpMainTest, PressesCloseTogetherSendOneSelectionAndARememberedOpponentNone)
{
    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main);
    // Steps of 0.6 s lie outside the press guard and the 0.4 s step below lies within it. The
    // first press is accepted and the second is dropped.
    engine.Step(0.6f);
    main->OnFightZevClick(Variant());
    engine.Step(0.4f);
    main->OnFightZevClick(Variant());
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 1);

    // A refusal shows its key through the tip and remembers nothing.
    auto refused = MakeRef<ZevSelectCrossPvpOppResp>();
    // The status becomes the end of the tip's key, so 3 gives "selectcrossopp_3".
    refused->status = 3;
    server->Reply<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", refused);
    Settle();
    EXPECT_EQ(warnings, (std::vector<std::string>{"tip/selectcrossopp_3"}));
    // With nothing remembered, the next accepted press has to ask the server again.
    EXPECT_FALSE(main->selectOppResp);

    engine.Step(0.6f);
    main->OnFightZevClick(Variant());
    server->Reply<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", Opponent("o1", 0));
    Settle();
    auto* opp = Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp");
    ASSERT_TRUE(opp);
    // The main window passes the name already joined with its zone: zone 2 and "nick_o1" become
    // "2.nick_o1".
    EXPECT_EQ(opp->oppNickName.str(), "2.nick_o1");
    EXPECT_TRUE(Shown(opp->changeOPPBtn));
    // Closing removes the window but leaves the remembered opponent in the main window, which the
    // last press of this test relies on.
    opp->OnCloseBtnZevClick(Variant());
    Settle();
    ASSERT_FALSE(Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp"));

    engine.Step(0.6f);
    main->OnFightZevClick(Variant());
    Settle();
    // Two requests in all: the refused one and the answered one. The third accepted press opens
    // the window from the remembered reply and adds none.
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 2);
    EXPECT_TRUE(Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp"));
}

TEST_F(CrossPvpMainTest, WorshipAsksOnlyForAnAvailablePlace)
{
    auto reply = InitReply(3, 5, 0, 100);
    // A 1 marks a place that can still be worshipped and a 0 one that cannot.
    reply->worshipStaus = List<int32_t>{1, 0, 1};
    CrossPvpZevUIManager* main = OpenMain(reply);
    ASSERT_TRUE(main);
    // The counter has to be subscribed before the successful worship, because it counts only the
    // messages sent after that.
    BusCounter& counter = engine.CreateObject("counter").AddComponent<BusCounter>();
    MsgCenter::instance()->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                                     MsgAction(Handle<BusCounter>(counter), &BusCounter::Heard));
    // The number in the object's name selects the place and counts from 1: "btn2" reads the state
    // at index 1, which is 0, and "btn3" the one at index 2. "btn7" points past the three states
    // and must send nothing.
    GameObject& second = engine.CreateObject("btn2");
    GameObject& third = engine.CreateObject("btn3");
    GameObject& stray = engine.CreateObject("btn7");

    main->ZevDoWorship(Variant(Handle<GameObject>(second)));
    EXPECT_EQ(toasts, (std::vector<std::string>{"WorshipFail"}));
    main->ZevDoWorship(Variant(Handle<GameObject>(stray)));
    EXPECT_EQ(server->Count("getWorshipReward"), 0);

    main->ZevDoWorship(Variant(Handle<GameObject>(third)));
    ASSERT_EQ(server->Count("getWorshipReward"), 1);
    EXPECT_EQ(Sent<ServerAccept>("getWorshipReward")->accStr.str(), "3");
    auto done = MakeRef<ZevWorshipResp>();
    done->success = true;
    // The reply's list replaces the whole state list, so the third place turns to 0 without any
    // change made on the client's side.
    done->worshStatus = List<int32_t>{1, 0, 0};
    server->Reply<ZevWorshipResp>("getWorshipReward", done);
    Settle();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(toasts.back(), "WorshipSuccess");
    EXPECT_EQ(std::vector<int32_t>(main->crossPvpInfo->worshipStaus.begin(), main->crossPvpInfo->worshipStaus.end()),
              (std::vector<int32_t>{1, 0, 0}));

    // Too short a state list does nothing but log.
    main->crossPvpInfo->worshipStaus = List<int32_t>{1};
    main->ZevDoWorship(Variant(Handle<GameObject>(third)));
    EXPECT_EQ(server->Count("getWorshipReward"), 1);
}

TEST_F(CrossPvpMainTest, ThePlatesShowTheTitleAndTheZonedName)
{
    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main && main->rankScripts.size() == 3 && main->rankScripts[0]);
    // The same plate is bound for every case, so text left over from the case before would show up
    // as a mismatch.
    ZevCrossPvpTitle& plate = *main->rankScripts[0];
    const struct
    {
        const char* official;
        const char* zone;
        std::string title, name;
    } cases[] = {{"-1", "", "no title", "Liu"}, {"Duke", "5", "Duke", "5.Liu"}, {"", "12", "", "12.Liu"}};
    // A title of "-1" is replaced by the wording for no title, while an empty title stays empty.
    // Without a zone the name stands alone, with no leading dot.
    for (const auto& c : cases)
    {
        auto rank = MakeRef<ZevCrossRank>();
        rank->official = Text(c.official);
        rank->zoneNum = Text(c.zone);
        rank->nickName = Text("Liu");
        plate.ZevBindValue(rank);
        EXPECT_EQ(TextOf(plate.official), c.title) << c.official;
        EXPECT_EQ(TextOf(plate.nickName), c.name) << c.zone;
    }
}

TEST_F(CrossPvpMainTest, ThePodiumTakesTheEntriesThatExistAndSkipsAGeneralWithoutAModelRow)
{
    // Without a "startAni" table here no general has a row: each existing entry is tried and loads nothing.
    auto reply = InitReply(3, 5, 0, 100);
    for (const char* general : {"wujiang_liubei", "wujiang_sunquan"})
    {
        auto entry = MakeRef<ZevCrossRank>();
        entry->headTexture = Text(general);
        reply->lastSeasonRank.Add(entry);
    }
    CrossPvpZevUIManager* main = OpenMain(reply);
    ASSERT_TRUE(main);
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must be removed before the function
    // returns. For that reason nothing between adding and removing it may be an ASSERT, which
    // would leave the test early.
    const int sink = AddLogSink(
        [&lines](LogType, std::string_view line)
        {
            if (line.find("podium") != std::string_view::npos)
                lines.emplace_back(line);
        });
    main->ZevLoadWuJiang();
    // The second load runs on an empty list and must add no line. The two lines expected below
    // therefore both come from the first load, one for each entry.
    main->crossPvpInfo->lastSeasonRank = List<Ref<ZevCrossRank>>::New();
    main->ZevLoadWuJiang();
    RemoveLogSink(sink);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("wujiang_liubei"), std::string::npos);
    EXPECT_NE(lines[1].find("wujiang_sunquan"), std::string::npos);
}

TEST_F(CrossPvpMainTest, TheOpponentShowsExactlyHideCountHiddenTeams)
{
    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main);
    // Each pair is the count sent and the number of teams that must be hidden. Counts outside 0 to
    // 3, here 4 and -1, hide nothing.
    const std::pair<int32_t, size_t> cases[] = {{3, 3}, {2, 2}, {1, 1}, {0, 0}, {4, 0}, {-1, 0}};
    for (const auto& [hideCount, hidden] : cases)
    {
        controller->ShowWindow(Current(), Text("ui_win_CrossPvpOpp"), OppPars(*main, Opponent("o1", hideCount), false),
                               false, nullptr);
        Settle();
        auto* opp = Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp");
        ASSERT_TRUE(opp && opp->oppWindow);
        const ZevWangZheBaseWindow& board = *opp->oppWindow;
        ASSERT_EQ(board.formations.size(), 3u);
        size_t unknown = 0;
        for (size_t i = 0; i < 3; ++i)
        {
            const bool hiddenRow = TextOf(board.formations[i]->fight) == "???";
            unknown += hiddenRow ? 1 : 0;
            // The hidden ones are the last of the sorted teams.
            EXPECT_EQ(hiddenRow, i >= 3 - hidden) << hideCount << "/" << i;
        }
        EXPECT_EQ(unknown, hidden) << hideCount;
        EXPECT_EQ(opp->oppFormations[0]->name.str(), "1");
        // The window is closed in each round, so that the next case opens with its own hidden
        // count.
        opp->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(CrossPvpMainTest, AChangedOpponentIsRememberedAndTheCloseWaitsWhileAnotherWindowIsOnTop)
{
    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main);
    controller->ShowWindow(Current(), Text("ui_win_CrossPvpOpp"), OppPars(*main, Opponent("o1", 0), false), false,
                           nullptr);
    Settle();
    auto* opp = Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp");
    ASSERT_TRUE(opp);
    // The press goes through the callback that OppPars took from the main window. That is how one
    // reply updates both the open window and the opponent remembered by the main window.
    opp->OnChangPVPOppBtnZevClick(Variant());
    server->Reply<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", Opponent("o2", 3));
    Settle();
    EXPECT_EQ(opp->oppPlayerId.str(), "o2");
    EXPECT_EQ(TextOf(opp->oppName), "vs 2.nick_o2");
    ASSERT_TRUE(main->selectOppResp);
    EXPECT_EQ(main->selectOppResp->playerId.str(), "o2");

    // A window above it: the close (as the shade sends it) does nothing until it is on top again.
    UIManager::Pars rows = UIManager::Pars::New();
    rows.Add(Variant::Shared(std::make_shared<List<Ref<ZevCrossRank>>>(List<Ref<ZevCrossRank>>::New())));
    controller->ShowWindow(Current(), Text("ui_win_CrossPvpRank"), rows, false, nullptr);
    Settle();
    ASSERT_TRUE(Window<CrossPvpRankZevUIManager>("ui_win_CrossPvpRank"));
    opp->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_TRUE(Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp"));
}

TEST_F(CrossPvpMainTest, ARevengeHasNoChangeButtonAndSendsTheRecordsTime)
{
    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main);
    const auto opponent = Opponent("o9", 1);
    // OppPars hands over the nickname as it stands, so the label must read "vs Zhou" with no zone
    // in front.
    opponent->nickName = Text("Zhou");
    controller->ShowWindow(Current(), Text("ui_win_CrossPvpOpp"), OppPars(*main, opponent, true), false, nullptr);
    Settle();
    auto* opp = Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp");
    ASSERT_TRUE(opp);
    EXPECT_TRUE(opp->revenging);
    EXPECT_FALSE(Shown(opp->changeOPPBtn));
    EXPECT_EQ(TextOf(opp->oppName), "vs Zhou");
    EXPECT_EQ(TextOf(opp->oppScoreLabel), "score 900");
    opp->OnFightBtnZevClick(Variant());
    // The request is read before any reply is given, so it shows exactly what the press sent.
    const auto sent = Sent<ZevCrossFormationPB>("startCrossPvpBattle");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->isRevenge);
    EXPECT_EQ(sent->time, 1735000000123);
    // The own teams go sorted by name: the main window's list itself was sorted.
    ASSERT_EQ(sent->formations.Count(), 3u);
    EXPECT_EQ(sent->formations[0]->name.str(), "1");
    EXPECT_EQ(main->crossPvpInfo->formations[0]->name.str(), "1");

    // A refused start shows its key and launches nothing.
    auto refused = MakeRef<ZevBattleResp>();
    refused->status = 2;
    server->Reply<ZevBattleResp>("startCrossPvpBattle", refused);
    Settle();
    EXPECT_EQ(warnings.back(), "tip/crosspvp_battle_2");
    // The window stays open after a refusal, so the player can press again.
    EXPECT_TRUE(Window<CrossPvpOppZevUIManager>("ui_win_CrossPvpOpp"));
}

TEST_F(CrossPvpMainTest, SavingReplacesTheMainTeamsWithCopiesAndClosingKeepsThem)
{
    CrossPvpZevUIManager* main = OpenMain(InitReply(3, 5, 0, 100));
    ASSERT_TRUE(main);
    // This refers to the same list as the main window and sees later changes to it. The first team
    // is therefore held separately, as its identity could not be compared otherwise.
    const List<Ref<ZevFormation>> mainList = main->crossPvpInfo->formations;
    const Ref<ZevFormation> firstBefore = mainList[0];

    // Closing without a save: the main teams are the same objects with the same generals.
    main->OnFormationBtnZevClick(Variant());
    Settle();
    auto* editor = Window<CrossPvpFormationZevUIManager>("ui_win_CrossPvpFormation");
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->tempList.Count(), 3u);
    // Changes a general in the editor's working list. If that list held the main window's own
    // teams, the change would show there even though nothing was saved.
    editor->tempList[0]->wuJiangs[0] = Text("wujiang_d");
    editor->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(server->Count("ChangeCrossFormation"), 0);
    EXPECT_EQ(mainList[0], firstBefore);
    for (const auto& team : mainList)
        EXPECT_NE(team->wuJiangs[0].str(), "wujiang_d");

    // Saving: the request carries the copies, the reply's teams become copies in the main list.
    main->OnFormationBtnZevClick(Variant());
    Settle();
    // The earlier pointer belonged to the window that was closed, so the editor has to be looked
    // up again.
    editor = Window<CrossPvpFormationZevUIManager>("ui_win_CrossPvpFormation");
    ASSERT_TRUE(editor);
    editor->tempList[0]->wuJiangs[0] = Text("wujiang_d");
    editor->OnChangeFormationZevClick(Variant());
    const auto sent = Sent<ZevCrossFormationPB>("ChangeCrossFormation");
    ASSERT_TRUE(sent && sent->formations.Count() == 3u);
    EXPECT_FALSE(sent->isRevenge);
    auto saved = MakeRef<ZevCrossFormationResp>();
    saved->formation = MakeRef<ZevCrossFormationPB>();
    for (const char* name : {"1", "2", "3"})
        saved->formation->formations.Add(Team(name, {"wujiang_d"}));
    // Set on the reply alone, to show that the copies put into the main list do not take over this
    // field.
    saved->formation->formations[0]->bossID = Text("boss_x");
    saved->pvpInfo = MakeRef<ZevCrossPvpInfo>();
    saved->pvpInfo->leaveCount = 4;
    saved->pvpInfo->totalCount = 5;
    saved->pvpInfo->pvpInfo = MakeRef<ZevCrossPvpRemoteInfo>();
    saved->pvpInfo->pvpInfo->score = 1500;
    server->Reply<ZevCrossFormationResp>("ChangeCrossFormation", saved);
    Settle();
    EXPECT_FALSE(Window<CrossPvpFormationZevUIManager>("ui_win_CrossPvpFormation"));
    ASSERT_EQ(main->crossPvpInfo->formations.Count(), 3u);
    // The saved teams go into the existing list, so anything else that refers to it sees them too.
    EXPECT_EQ(&*main->crossPvpInfo->formations, &*mainList); // the same list object
    for (size_t i = 0; i < 3; ++i)
    {
        // The entries must be new objects. Sharing them with the reply would let a change to one
        // alter the other.
        EXPECT_NE(main->crossPvpInfo->formations[i], saved->formation->formations[i]);
        EXPECT_EQ(main->crossPvpInfo->formations[i]->wuJiangs[0].str(), "wujiang_d");
    }
    EXPECT_TRUE(main->crossPvpInfo->formations[0]->bossID.IsNullOrEmpty());
    EXPECT_EQ(TextOf(main->myScore), "1500");
    EXPECT_EQ(Counts(*main).leaveCount, 4);
}

TEST_F(CrossPvpMainTest, APurchaseReplyIsAppliedWhateverItsStatus)
{
    // The helper must exist for a purchase to be reported through the bridge. The recorder is
    // shared between tests, so calls recorded earlier are cleared first.
    engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    BridgeRecorder::Clear();
    CrossPvpZevUIManager* main = OpenMain(InitReply(0, 5, 0, 100));
    ASSERT_TRUE(main);
    main->ResetRequst(nullptr);
    auto refused = MakeRef<ZevCrossPvpBuyResp>();
    // The reply is a refusal, yet it brings player data and counts. Both are taken over, so gold
    // becomes 3 and the total 6, and the warning is shown besides.
    refused->status = 2;
    refused->playerInfo = MakeRef<ZevPlayerInfo>();
    refused->playerInfo->playerId = Text("p5");
    refused->playerInfo->gold = 3;
    refused->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
    refused->crossPvpInfo->leaveCount = 0;
    refused->crossPvpInfo->totalCount = 6;
    server->Reply<ZevCrossPvpBuyResp>("CrossPvpBuyCount", refused);
    Settle();
    EXPECT_EQ(Player().gold, 3);
    EXPECT_EQ(Counts(*main).totalCount, 6);
    EXPECT_EQ(warnings.back(), "tip/crosspvp_reset_2");
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty()); // a refused purchase spent nothing

    // A taken purchase runs the follow-up and shows nothing.
    int followed = 0;
    main->ResetRequst([&followed] { ++followed; });
    // The status keeps its default, which counts as success, and no player data is sent, so that
    // part of a reply may be absent.
    auto taken = MakeRef<ZevCrossPvpBuyResp>();
    taken->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
    taken->crossPvpInfo->leaveCount = 1;
    taken->crossPvpInfo->totalCount = 6;
    server->Reply<ZevCrossPvpBuyResp>("CrossPvpBuyCount", taken);
    Settle();
    EXPECT_EQ(followed, 1);
    const auto reports = BridgeRecorder::CallsOf("consume");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_GE(reports[0].args.size(), 7u);
    EXPECT_EQ(reports[0].args[6].AsString(), "CrossPvpBuyCount");
    // Still the one warning from the refusal, so the successful purchase added none.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Counts(*main).leaveCount, 1);
    // One challenge left and no cooldown running, so the button rule now picks the fight button.
    EXPECT_TRUE(Shown(main->tiaozhan));
}

TEST_F(CrossPvpMainTest, TheRewardTiersStartAtTheOwnTitleAndShowFourDrops)
{
    // The drops are named from item_0 and their counts start at 1, so a test can tell by the name
    // which drop landed in which slot.
    auto tier = [](const char* official, int32_t rank, int32_t minScore, int drops)
    {
        auto t = MakeRef<ZevCrossPvpRewardItem>();
        t->official = Text(official);
        t->rank = rank;
        t->minScore = minScore;
        for (int i = 0; i < drops; ++i)
        {
            auto drop = MakeRef<BattleDropItem>();
            drop->name = Text("item_" + std::to_string(i));
            drop->count = i + 1;
            t->dropItems.Add(drop);
        }
        return t;
    };
    // King has five drops, one more than a row shows. Marquis has no rank but a minimum score, and
    // Earl has neither, which covers the three forms of the score text.
    auto tiers = List<Ref<ZevCrossPvpRewardItem>>::New();
    tiers.Add(tier("King", 1, 0, 5));
    tiers.Add(tier("Duke", 2, 0, 2));
    tiers.Add(tier("Marquis", 0, 1000, 1));
    tiers.Add(tier("Earl", 0, -1, 0));
    // The title must match exactly, including case. Without a match the list starts at 0, which
    // also covers an empty title and an empty list.
    EXPECT_EQ(CrossPvpRankRewardZevUIManager::StartIndex(tiers, Text("Marquis")), 2);
    EXPECT_EQ(CrossPvpRankRewardZevUIManager::StartIndex(tiers, Text("marquis")), 0);
    EXPECT_EQ(CrossPvpRankRewardZevUIManager::StartIndex(tiers, Text("")), 0);
    EXPECT_EQ(CrossPvpRankRewardZevUIManager::StartIndex(List<Ref<ZevCrossPvpRewardItem>>::New(), Text("King")), 0);

    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevCrossPvpRewardItem>>>(tiers)));
    pars.Add(Variant(std::string("Duke")));
    auto* window = Open<CrossPvpRankRewardZevUIManager>("ui_win_CrossPvpRankReward", pars);
    ASSERT_TRUE(window && window->rewardList);
    // The rows are keyed by title, because the position of a row object in the list need not be
    // the position of its tier. Objects without a bound value are passed over.
    std::map<std::string, ZevCrossPvpRankRewardProp*> rows;
    for (const Handle<GameObject>& row : window->rewardList->ZevItems())
        if (auto* prop = row ? row->GetComponent<ZevCrossPvpRankRewardProp>() : nullptr; prop && prop->ZevValue())
            rows[prop->ZevValue()->official.str()] = prop;
    ASSERT_TRUE(rows.contains("King") && rows.contains("Duke"));
    const auto filled = [](const ZevCrossPvpRankRewardProp& row)
    {
        size_t n = 0;
        for (const auto& slot : row.items)
            n += slot && !slot->isNull ? 1 : 0;
        return n;
    };
    EXPECT_EQ(filled(*rows["King"]), 4u);
    // The fourth slot holds the fourth drop, so the first four are shown in order and item_4 is
    // left out.
    EXPECT_EQ(rows["King"]->items[3]->itemName.str(), "item_3");
    EXPECT_EQ(filled(*rows["Duke"]), 2u);
    EXPECT_EQ(TextOf(rows["King"]->score), "rank 1");
    EXPECT_TRUE(Shown(rows["Duke"]->myOfficialHint));
    EXPECT_FALSE(Shown(rows["King"]->myOfficialHint));
    // The list may not have built rows for the lower tiers, so these are checked only if they are
    // there.
    if (rows.contains("Marquis"))
    {
        EXPECT_EQ(TextOf(rows["Marquis"]->score), "from 1000 points");
    }
    if (rows.contains("Earl"))
    {
        EXPECT_EQ(TextOf(rows["Earl"]->score), "");
    }
}

TEST_F(CrossPvpMainTest, TheRankingRowsShowMedalsTitlesAndZonedNames)
{
    auto rows = List<Ref<ZevCrossRank>>::New();
    // Ranks 1 and 2 show a medal and 4 does not; 2 and 4 are even and 1 is not. Rank 4 also has no
    // zone, to cover the bare name.
    for (int32_t r : {1, 2, 4})
    {
        auto row = MakeRef<ZevCrossRank>();
        row->rank = r;
        row->official = Text("title" + std::to_string(r));
        row->nickName = Text("n" + std::to_string(r));
        row->zoneNum = Text(r == 4 ? "" : "3");
        rows.Add(row);
    }
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevCrossRank>>>(rows)));
    auto* window = Open<CrossPvpRankZevUIManager>("ui_win_CrossPvpRank", pars);
    ASSERT_TRUE(window && window->rankList);
    std::map<int32_t, ZevCrossPvpRankItem*> items;
    for (const Handle<GameObject>& row : window->rankList->ZevItems())
        if (auto* item = row ? row->GetComponent<ZevCrossPvpRankItem>() : nullptr; item && item->ZevValue())
            items[item->ZevValue()->rank] = item;
    // Must come before the lookups below: operator[] on a missing rank would insert a null
    // pointer, which would then be dereferenced.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(Shown(Handle<GameObject>(items[1]->background->gameObject())));
    EXPECT_FALSE(items[1]->rank->gameObject().activeSelf());
    EXPECT_EQ(TextOf(items[4]->rank), "4");
    EXPECT_FALSE(items[4]->background->gameObject().activeSelf());
    // The label called playerName shows the title, and the name with its zone is in valLabel.
    EXPECT_EQ(TextOf(items[2]->playerName), "title2");
    EXPECT_EQ(TextOf(items[2]->valLabel), "3.n2");
    EXPECT_EQ(TextOf(items[4]->valLabel), "n4");
    EXPECT_TRUE(Shown(items[2]->fenge));
    EXPECT_FALSE(Shown(items[1]->fenge));
}
} // namespace zev::testing
