// The king main window and its board from the packed templates against a scripted server: the hiding rule by
// rank, the swap and the edit on the board (saved only while the main window is on top), the cooldown with the
// facade's clock, the challenge button's branches and the spend reports after a taken purchase only.

#include "api/state_testing.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/pvp/king/king_testing.h"
#include "modes/pvp/king/wangzhe_opp_battle.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"
#include "modes/pvp/king/wangzheoppformation_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/king/zev_wang_zhe_one_formation.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Fixture for the king window tests. ShowKing opens the window through the controller, answers its
// rank request and hands back the settled window. The two readers turn rows and cells into
// strings, so a test can compare a whole order in one expectation.
class KingMainTest : public KingTest
{
protected:
    // Sets the cached king state and opens the window in one step. A test that must add to the
    // state first, such as the strategists' one, calls SetKing and ShowKing itself with its own
    // setup in between.
    wangzheZevUIManager* OpenKing(int32_t rank, int32_t leave, int32_t buyCount, int64_t cooldown)
    {
        SetKing(rank, leave, buyCount, cooldown);
        return ShowKing(rank);
    }

    /// Opens the window on the cached king state as it stands.
    wangzheZevUIManager* ShowKing(int32_t rank)
    {
        controller->ShowWindow(Current(), Text("ui_win_wangzhe"), {}, false, nullptr);
        Settle();
        // Replies only when a rank request is pending, so a show that sends none still gets
        // through.
        if (server->Open("LoadWangZheRank"))
        {
            auto reply = MakeRef<ZevWangZheRank>();
            reply->rank = rank;
            server->Reply<ZevWangZheRank>("LoadWangZheRank", reply);
        }
        Settle();
        return Window<wangzheZevUIManager>("ui_win_wangzhe");
    }

    // Reads the board's data rather than its row widgets, as name and first general:
    // "1:wujiang_a". A formation without generals gives just its name and the colon.
    static std::vector<std::string> Names(const ZevWangZheBaseWindow& board)
    {
        std::vector<std::string> out;
        for (const auto& f : board.oneFormations)
            out.push_back(f->name.str() + ":" + (f->wuJiangs.Count() ? f->wuJiangs[0].str() : std::string()));
        return out;
    }

    /// The level a cell shows: empty for an empty or hidden cell.
    static std::string CellName(const ZevWangZheOneFormation& row, size_t i)
    {
        const WuJiangItem* cell = row.wuJiangs[i].Get();
        return cell && cell->wujiangLevel ? cell->wujiangLevel->text() : "<none>";
    }
};
} // namespace

TEST_F(KingMainTest, ARankHidesItsLastFormations)
{
    // The ranks sit on both sides of each edge: 1 hides all three formations, 2 to 50 two, 51 to
    // 300 one, and 301 none. Zero and negative ranks hide none either.
    const std::pair<int32_t, int32_t> cases[] = {{1, 3}, {2, 2}, {50, 2}, {51, 1}, {300, 1}, {301, 0}, {0, 0}, {-1, 0}};
    for (const auto& [rank, hidden] : cases)
        EXPECT_EQ(ZevWangZheHiddenCount(rank), hidden) << rank;

    // On a board: hidden rows read "???" and keep their cells empty; shown rows the stored powers.
    wangzheZevUIManager* king = OpenKing(5, 1, 0, 0);
    ASSERT_TRUE(king);
    UIManager::Pars pars = UIManager::Pars::New();
    auto detail = wangzhe::DetailOf(*Opponent("q1", 30));
    pars.Add(Variant::Shared(detail));
    auto* view = Open<wangzheoppformationZevUIManager>("ui_win_wangzheoppformation", pars);
    // Asserted, not expected: the board is dereferenced on the next step.
    ASSERT_TRUE(view && view->baseWindow);
    const ZevWangZheBaseWindow& board = *view->baseWindow;
    ASSERT_EQ(board.formations.size(), 3u);
    EXPECT_EQ(board.formations[0]->fight->text(), "70");
    EXPECT_NE(CellName(*board.formations[0], 0), "");
    // Two of the three rows are hidden, so the loop starts at the second one and goes through its
    // five cells.
    for (size_t k : {1u, 2u})
    {
        EXPECT_EQ(board.formations[k]->fight->text(), "???");
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(CellName(*board.formations[k], i), "") << k << "/" << i;
    }
    // The caller's list is sorted in place by name.
    EXPECT_EQ(detail->formations[0]->name.str(), "1");
    // Only the nickname is looked for, because the words around it come from a localised format.
    EXPECT_NE(view->title->text().find("nick_q1"), std::string::npos);
}

TEST_F(KingMainTest, ASwapExchangesTwoFormationsAndSavesOnlyWithTheMainWindowOnTop)
{
    wangzheZevUIManager* king = OpenKing(5, 1, 0, 0);
    ASSERT_TRUE(king && king->baseWindow);
    ZevWangZheBaseWindow& board = *king->baseWindow;
    // The starting order that the later expectations are worked out from.
    ASSERT_EQ(Names(board), (std::vector<std::string>{"1:wujiang_a", "2:wujiang_b", "3:wujiang_c"}));
    ZevWangZheOneFormation& a = *board.formations[0];
    ZevWangZheOneFormation& b = *board.formations[2];

    // A twice: picked, then unpicked, nothing changed or sent.
    a.DoOnClick1();
    EXPECT_TRUE(a.ZevIsChecked());
    EXPECT_TRUE(a.shadow->activeSelf());
    // The second click on the same row takes the pick back, so it must not count as the second
    // half of a swap.
    a.DoOnClick1();
    EXPECT_FALSE(a.ZevIsChecked());
    EXPECT_FALSE(board.ZevFormationChanged());
    EXPECT_EQ(server->Count("WangZheChangeFormation"), 0);

    // A then C: names and places exchanged, saved at once.
    a.DoOnClick1();
    b.DoOnClick1();
    Settle();
    // The names stay with their places while the generals move: 1:a and 3:c become 1:c and 3:a.
    // Lists sorted by name therefore keep the new order.
    EXPECT_EQ(Names(board), (std::vector<std::string>{"1:wujiang_c", "2:wujiang_b", "3:wujiang_a"}));
    EXPECT_TRUE(board.ZevFormationChanged());
    // A finished swap clears both picks, so the next click starts a new pair.
    for (const auto& row : board.formations)
        EXPECT_FALSE(row->ZevIsChecked());
    ASSERT_EQ(server->Count("WangZheChangeFormation"), 1);
    const auto saved = Sent<ZevWangZheChangeFormationReq>("WangZheChangeFormation");
    ASSERT_TRUE(saved && saved->formations.Count() == 3);
    EXPECT_EQ(saved->formations[0]->wuJiangs[0].str(), "wujiang_c");
    TakeSaves();

    // The same swap on the opponent window's own board is kept for the battle, not saved.
    UIManager::Pars pars = UIManager::Pars::New();
    // The opponents window gets the main window's own state object, not a copy, and a flag saying
    // that nothing is unsaved.
    pars.Add(Variant::Shared(king->info));
    pars.Add(Variant(false));
    controller->ShowWindow(Current(), Text("ui_win_wangzheopp"), pars, false, nullptr);
    // The opponents window reports its show as finished only from the reply's callback, so the
    // request has to be awaited and answered before things can settle.
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("SelectWangZheOpp") != nullptr; }, DefaultFrameBound));
    auto opps = MakeRef<ZevSelectWangZheOppResp>();
    opps->opps.Add(Opponent("o1", 90));
    opps->opps.Add(Opponent("o2", 80));
    opps->opps.Add(Opponent("o3", 70));
    server->Reply<ZevSelectWangZheOppResp>("SelectWangZheOpp", opps);
    Settle();
    auto* oppWindow = Window<wangzheoppZevUIManager>("ui_win_wangzheopp");
    ASSERT_TRUE(oppWindow && oppWindow->myWindow);
    oppWindow->myWindow->formations[0]->DoOnClick1();
    oppWindow->myWindow->formations[1]->DoOnClick1();
    Settle();
    // The count runs on through the whole test, so it still being 1 means that only the main
    // window's swap was sent.
    EXPECT_EQ(server->Count("WangZheChangeFormation"), 1);
    EXPECT_TRUE(oppWindow->myWindow->ZevFormationChanged());
    // The copy is shared: the main window shows the new order on return.
    EXPECT_EQ(king->info->formations[0]->wuJiangs[0].str(), "wujiang_b");
}

TEST_F(KingMainTest, AnEditSkipsAPickedRowAndOffersOnlyGeneralsFreeOfTheOtherFormations)
{
    wangzheZevUIManager* king = OpenKing(5, 1, 0, 0);
    ASSERT_TRUE(king && king->baseWindow);
    ZevWangZheBaseWindow& board = *king->baseWindow;
    ZevWangZheOneFormation& row = *board.formations[1];
    // This list is reached through a static accessor and outlives the windows, so the test empties
    // it before use and again afterwards.
    auto& otherSkills = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId();
    otherSkills->clear();

    row.DoOnClick1();
    row.DoOnClick2();
    Settle();
    EXPECT_FALSE(Requested("ui_win_pveformation"));
    // Takes the pick back. With the row still picked, the edit below would be skipped like the one
    // above.
    row.DoOnClick1();

    redirect = Text("ui_win_a"); // the editor's stand-in, so that the way back lands on the main window
    row.DoOnClick2();
    Settle();
    EXPECT_TRUE(Requested("ui_win_pveformation"));
    // Holds the formation's name, not its row index: the row at index 1 is formation "2".
    EXPECT_EQ(board.changingIndex.str(), "2");
    auto* editor = Window<RecordingWindow>("ui_win_a");
    ASSERT_TRUE(editor);
    // The parameters are read by position: the filter for the offered generals is at index 3, and
    // the flag checked next is the last one, at index 6.
    ASSERT_EQ(editor->receivedPars.Count(), 7u);
    EXPECT_TRUE(editor->receivedPars[6].AsBool());
    const auto filter = editor->receivedPars[3].AsShared<pveformationZevUIManager::Condition>();
    // Both the shared pointer and the function inside it must be set before the filter can be
    // called.
    ASSERT_TRUE(filter && *filter);
    // Builds the least a general needs for the filter: a name and whether it is a real general or
    // only a soul.
    const auto general = [](const char* name, bool real)
    {
        auto g = MakeRef<WuJiangBase>();
        g->name = Text(name);
        g->isWuJiang = real;
        return g;
    };
    EXPECT_FALSE((*filter)(general("wujiang_a", true))); // in formation "1"
    EXPECT_FALSE((*filter)(general("wujiang_c", true))); // in formation "3"
    EXPECT_TRUE((*filter)(general("wujiang_b", true)));  // the edited formation's own
    EXPECT_TRUE((*filter)(general("wujiang_d", true)));
    EXPECT_FALSE((*filter)(general("wujiang_d", false))); // souls only
    std::vector<std::string> skills;
    for (const Text& id : otherSkills)
        skills.push_back(id.str());
    // Opening the editor fills the list with the wise skills of formations "1" and "3". The edited
    // formation's own skill is left out, so it can be chosen again.
    EXPECT_EQ(skills, (std::vector<std::string>{"skill_a", "skill_c"}));
    otherSkills->clear();

    // The editor's answer replaces formation "2" and saves once the editor is gone and the main window is on top.
    VariantList chosen{Variant(VariantList{Variant(std::string("wujiang_d")), Variant(std::string(""))}),
                       Variant(VariantList{Variant(std::string("skill_d"))}), Variant(VariantList{})};
    board.ZevonFormationChecked(chosen);
    Settle();
    EXPECT_TRUE(board.ZevFormationChanged());
    // The generals are replaced but the name "2" stays, so the formation keeps its place in the
    // sorted order.
    EXPECT_EQ(Names(board)[1], "2:wujiang_d");
    EXPECT_EQ(king->info->formations[1]->wiseSkillIds[0].str(), "skill_d");
    EXPECT_EQ(server->Count("WangZheChangeFormation"), 1);
}

TEST_F(KingMainTest, TheCooldownRunsDownWithTheFacadesClock)
{
    wangzheZevUIManager* king = OpenKing(5, 2, 0, 125000);
    ASSERT_TRUE(king && king->cooldownTimeLabel);
    // 125000 ms are 125 seconds, which is 2 minutes and 5 seconds.
    EXPECT_EQ(king->cooldownTimeLabel->text(), "02:05");
    // The countdown and the number of challenges left take turns: while one root is active the
    // other is hidden.
    EXPECT_TRUE(king->coolDownCDRoot->activeSelf());
    EXPECT_FALSE(king->leaveCountRoot->activeSelf());
    // One second passes on the facade's clock, and the frames after it give the label time to be
    // refreshed: 125 - 1 = 124 seconds, "02:04".
    facade->ClockTick(1);
    StepFrames(40);
    EXPECT_EQ(king->cooldownTimeLabel->text(), "02:04");
    // With the first tick this makes 1 + 124 = 125 seconds, the whole cooldown, so the countdown
    // gives way to the challenge count.
    facade->ClockTick(124);
    StepFrames(40);
    EXPECT_FALSE(king->coolDownCDRoot->activeSelf());
    EXPECT_TRUE(king->leaveCountRoot->activeSelf());

    // Hours appear only when there are some, and without a leading zero: 3725000 ms are 3725 s, or
    // 1 h, 2 min and 5 s.
    const std::pair<int64_t, const char*> cases[] = {{125000, "02:05"}, {3725000, "1:02:05"}, {0, "00:00"}};
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(wangzheZevUIManager::CooldownText(ms), text) << ms;
}

TEST_F(KingMainTest, TheChallengeButtonBranches)
{
    struct Case
    {
        const char* what;
        int32_t leave, buyCount;
        int64_t cooldown;
        int32_t gold;
        bool complete;
        const char* alert; ///< the dialog shown, or "" for none
        bool saves;        ///< "WangZheChangeFormation" sent
        bool opensOpponents;
        const char* toast;
    };
    // The gold values lie around the prices in the dialogs. A challenge costs 20, so 10 is short.
    // Ending the cooldown costs 5, so 4 is short and 5 is just enough.
    const Case cases[] = {
        {"VIP limit", 0, 2, 0, 500, true, "", true, false, ""},
        {"gold short", 0, 0, 0, 10, true, "", true, false, ""},
        {"both pass", 0, 0, 0, 500, true, "BuyTitle/WangZheBuyHint/20", false, false, ""},
        {"incomplete set", 1, 0, 0, 500, false, "", false, false, "unBatlleEnough"},
        {"ready", 1, 0, 0, 500, true, "", false, true, ""},
        {"cooldown, gold short", 1, 0, 60000, 4, true, "BuyTitle/WangZheResetMoneyNotEnough", false, false, ""},
        {"cooldown, gold enough", 1, 0, 60000, 5, true, "BuyTitle/WangZheBuyCDHint/5", false, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        wangzheZevUIManager* king = OpenKing(5, c.leave, c.buyCount, c.cooldown);
        ASSERT_TRUE(king);
        // Empties the third formation on the window's own copy, which is enough to make the set
        // incomplete.
        if (!c.complete)
            king->info->formations[2]->wuJiangs = List<Text>::New();
        Player().gold = c.gold;
        // The server's count runs on from case to case, so each case compares the difference
        // across its own click.
        const int saves = server->Count("WangZheChangeFormation");
        // The recorders also keep what earlier cases and the opening of the window left, so they
        // are emptied right before the click.
        alerts.clear();
        toasts.clear();
        requested.clear();
        king->OnOppBtnZevClick(Variant());
        Settle();
        const int savesNow = server->Count("WangZheChangeFormation");
        TakeSaves();
        // Only the king mode's own dialogs count here. Any other dialog reads as none, which is
        // what the two refused purchases expect.
        const bool dialog = !alerts.empty() && alerts.back().starts_with("BuyTitle/WangZhe");
        EXPECT_EQ(dialog ? alerts.back() : std::string(), c.alert);
        EXPECT_EQ(savesNow - saves, c.saves ? 1 : 0);
        EXPECT_EQ(Requested("ui_win_wangzheopp"), c.opensOpponents);
        EXPECT_EQ(std::find(toasts.begin(), toasts.end(), c.toast) != toasts.end(), *c.toast != 0);
        // The "ready" case leaves the opponents window above the main one, so it needs one return
        // more than the others.
        if (Window<wangzheoppZevUIManager>("ui_win_wangzheopp"))
            controller->ReturnBack(Current(), nullptr);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    // The buy button alone saves nothing on a refused check.
    wangzheZevUIManager* king = OpenKing(5, 0, 2, 0);
    ASSERT_TRUE(king);
    const int saves = server->Count("WangZheChangeFormation");
    // The state is that of the "VIP limit" case, where the challenge button did send a save. The
    // same refusal through this button must leave the count alone.
    king->OnBuyZevClick(Variant());
    Settle();
    EXPECT_EQ(server->Count("WangZheChangeFormation"), saves);
}

TEST_F(KingMainTest, ASpendIsReportedOnlyAfterTheServerTookThePurchase)
{
    struct Case
    {
        const char* request;
        bool success;
        bool buyButton;
        std::string reports;
        int32_t leaveShown; ///< challenges on the copy afterwards
    };
    // The reported amounts are the dialogs' prices, 20 and 5. The reset is reported under another
    // name than its request: "ResetWangZheCD" for "WangZheResetCD". A refused purchase reports
    // nothing and leaves the challenges as they were.
    const Case cases[] = {
        {"BuyWangZheCount", false, false, "none", 0},
        {"BuyWangZheCount", true, false, "consume(s3,Xuchang,u7,p5,Cao,20,BuyWangZheCount,500,1)", 1},
        {"BuyWangZheCount", true, true, "consume(s3,Xuchang,u7,p5,Cao,20,BuyWangZheCount,500,1)", 1},
        {"WangZheResetCD", false, false, "none", 2},
        {"WangZheResetCD", true, false, "consume(s3,Xuchang,u7,p5,Cao,5,ResetWangZheCD,500,1)", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.request) + (c.success ? " taken" : " refused"));
        const bool reset = std::string(c.request) == "WangZheResetCD";
        // A reset is offered only with challenges left and a cooldown running, hence 2 and 60000.
        // A purchase is offered with no challenges left, hence 0 and 0.
        wangzheZevUIManager* king = OpenKing(5, reset ? 2 : 0, 0, reset ? 60000 : 0);
        ASSERT_TRUE(king);
        BridgeRecorder::Clear();
        // Cleared so that the confirm action of an earlier case can't satisfy the assertion below.
        lastSure = nullptr;
        Player().gold = 500;
        // Both buttons lead to the same purchase, so the taken purchase is run once through each.
        if (c.buyButton)
            king->OnBuyZevClick(Variant());
        else
            king->OnOppBtnZevClick(Variant());
        Settle();
        ASSERT_TRUE(lastSure);
        lastSure();
        // The confirm has only sent the request. A report at this point would count a spend the
        // server may still refuse.
        EXPECT_EQ(Reports(), "none");
        auto after = MakeRef<ZevWangZheInfo>();
        // Starts from the cached state, so the reply differs from it only in the fields set below.
        after->CopyFrom(King().info);
        after->leaveCount = reset ? 2 : 1;
        after->nextFightTime = 0;
        // A refused reply carries the old count. For the purchase that is 0, where a taken one
        // carries 1.
        if (!c.success)
            after->leaveCount = King().info->leaveCount;
        if (reset)
        {
            auto resp = MakeRef<ZevWangZheResetCDResp>();
            resp->success = c.success;
            resp->wangZheInfo = after;
            server->Reply<ZevWangZheResetCDResp>(c.request, resp);
        }
        else
        {
            auto resp = MakeRef<ZevBuyWangZheResp>();
            resp->success = c.success;
            resp->wangZheInfo = after;
            server->Reply<ZevBuyWangZheResp>(c.request, resp);
        }
        Settle();
        EXPECT_EQ(Reports(), c.reports);
        // Reads the window's own copy, which shows that the reply reached it and not just the
        // cache.
        EXPECT_EQ(king->info->info->leaveCount, c.leaveShown);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(KingMainTest, TheRankingOpensDetailsFromTheWindowsCacheTheSecondTime)
{
    wangzheZevUIManager* king = OpenKing(5, 1, 0, 0);
    ASSERT_TRUE(king);
    // A leftover entry, to show that opening the ranking empties the window's cache of player
    // details.
    king->players[std::string("stale")] = MakeRef<ZevWangZheRankPlayerInfo>();
    king->OnRankBtnZevClick(Variant());
    // Checked before any reply: the cache is emptied by the click itself.
    EXPECT_TRUE(king->players.empty());
    const auto ask = Sent<ZevRankReq>("LoadLadder");
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->rankType, 3);
    EXPECT_EQ(ask->count, 50);
    // A reply without rows is enough for the ranking window to open.
    server->Reply<ZevRankResp>("LoadLadder", MakeRef<ZevRankResp>());
    Settle();
    EXPECT_TRUE(Requested("ui_win_singlerank"));

    auto row = MakeRef<ZevRankPlayerInfo>();
    row->playerBaseInfo->playerID = Text("r9");
    // Player r9 is not in the cache yet, so this first call has to ask the server.
    king->ZevOnRankDetail(row);
    ASSERT_TRUE(server->Open("WangZheRankPlayerDetail"));
    server->Reply<ZevWangZheRankPlayerInfo>("WangZheRankPlayerDetail", wangzhe::DetailOf(*Opponent("r9", 9)));
    Settle();
    EXPECT_EQ(server->Count("WangZheRankPlayerDetail"), 1);
    ASSERT_TRUE(Window<wangzheoppformationZevUIManager>("ui_win_wangzheoppformation"));
    controller->ReturnBack(Current(), nullptr);
    Settle();
    // The same player again: the detail now comes from the cache, so the request count stays at 1
    // and the view still opens.
    king->ZevOnRankDetail(row);
    Settle();
    EXPECT_EQ(server->Count("WangZheRankPlayerDetail"), 1);
    EXPECT_TRUE(Window<wangzheoppformationZevUIManager>("ui_win_wangzheoppformation"));
}

TEST_F(KingMainTest, ALostDefenceOpensTheRevengeWindowOtherRecordsTheFormationView)
{
    struct Case
    {
        bool win, mine, revenged;
        const char* opens;
    };
    // The first record is a defence that was lost and not yet avenged. Each of the others flips
    // just one of the three flags, and that alone is enough to lead to the formation view.
    const Case cases[] = {{false, false, false, "ui_win_wangzhehostility"},
                          {true, false, false, "ui_win_wangzheoppformation"},
                          {false, true, false, "ui_win_wangzheoppformation"},
                          {false, false, true, "ui_win_wangzheoppformation"}};
    wangzheZevUIManager* king = OpenKing(5, 1, 0, 0);
    ASSERT_TRUE(king);
    // With the attacker's detail already cached, no record needs a request, which the count after
    // the loop confirms.
    king->players[std::string("a1")] = wangzhe::DetailOf(*Opponent("a1", 40));
    for (const Case& c : cases)
    {
        auto record = MakeRef<ZevFightRecord>();
        record->oppInfo->playerID = Text("a1");
        record->win = c.win;
        record->myChanllenge = c.mine;
        record->revenged = c.revenged;
        king->ZevFightRecordDetail(record);
        Settle();
        EXPECT_EQ(controller->currentWindow.str(), c.opens);
        // Opening a record also attaches the attacker's detail to it.
        EXPECT_EQ(record->wangzheInfo->playerId.str(), "a1");
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    EXPECT_EQ(server->Count("WangZheRankPlayerDetail"), 0);
}

// The copy of the king state leaves the formations' beasts empty, so every formation takes the main one's.
TEST_F(KingMainTest, EachFormationsStrategistsFollowTheBoardAndTheBossSlotsShowTheMainBeast)
{
    // Strategists and skills are put in place before the window opens, because it is shown on the
    // cached state as it stands.
    LoadStrategists("boss_tiger");
    SetKing(5, 1, 0, 0);
    GiveSkills("1", {"101", "102"});
    GiveSkills("2", {"103"});
    wangzheZevUIManager* king = ShowKing(5);
    ASSERT_TRUE(king && king->baseWindow);
    // The main window shows only the player's side: one skill parent for each of the three
    // formations and none for an enemy.
    ASSERT_EQ(king->_myWiseSkillParents.size(), 3u);
    EXPECT_TRUE(king->_enemySkillParents.empty());
    // Formation "1" was given two skills, "2" one and "3" none.
    EXPECT_EQ(ShownSkills(king->_myWiseSkillParents), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ShownBosses(king->bossItems), (std::vector<bool>{true, true, true}));

    // Rows 0 and 2 swap: the skills move with their formations.
    ZevWangZheBaseWindow& board = *king->baseWindow;
    board.formations[0]->DoOnClick1();
    board.formations[2]->DoOnClick1();
    TakeSaves();
    // The counts 2, 1, 0 turn into 0, 1, 2, while the beasts stay the same, as all three
    // formations show the main one's.
    EXPECT_EQ(ShownSkills(king->_myWiseSkillParents), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ShownBosses(king->bossItems), (std::vector<bool>{true, true, true}));
}

TEST_F(KingMainTest, OptimiseRefusesTeamsWithoutGeneralsAndALowLevelThenSendsTheTeamsAsTheyStandAtTheConfirm)
{
    wangzheZevUIManager* king = OpenKing(5, 1, 0, 0);
    ASSERT_TRUE(king);
    const List<Ref<ZevFormation>>& teams = king->info->formations;
    ASSERT_EQ(teams.Count(), 3u);
    // Keeps each team's generals so that they can be put back after the refusal.
    std::vector<List<Text>> held;
    for (const Ref<ZevFormation>& team : teams)
    {
        held.push_back(team->wuJiangs);
        team->wuJiangs = List<Text>::New();
    }
    toasts.clear();
    alerts.clear();
    king->OnOptimizeBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"haveNoFormationTips"});
    for (size_t i = 0; i < held.size(); ++i)
        teams[i]->wuJiangs = held[i];

    // Below the unlock level the lock refusal shows and no alert opens.
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.unLockOptimize = 31; });
    toasts.clear();
    king->OnOptimizeBtnZevClick(Variant());
    ASSERT_EQ(toasts.size(), 1u);
    // Finding the key at position 0 is a test for the start of the text, so whatever follows the
    // key doesn't matter.
    EXPECT_EQ(toasts[0].rfind("LockOptimize", 0), 0u) << toasts[0];
    EXPECT_TRUE(alerts.empty());

    // The same player is refused at 31 and let through at 30, so the two values mark the edge of
    // the lock.
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.unLockOptimize = 30; });
    lastSure = nullptr;
    king->OnOptimizeBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/optimize_tips"});
    ASSERT_TRUE(lastSure);
    // Changed while the dialog is open. The request must then carry wujiang_d, not the wujiang_a
    // that stood there when the button was clicked.
    teams[0]->wuJiangs = List<Text>{Text("wujiang_d")};
    lastSure();
    Settle();
    const auto* sent = server->Request<ZevOptimizeFormationReq>("optimize");
    ASSERT_TRUE(sent);
    std::vector<std::string> names;
    for (const Ref<ZevOptimizeFormation>& team : sent->allFormation)
        names.push_back(team->wuJiangs.Count() ? team->wuJiangs[0].str() : std::string());
    EXPECT_EQ(names, (std::vector<std::string>{"wujiang_d", "wujiang_b", "wujiang_c"}));
}
} // namespace zev::testing
