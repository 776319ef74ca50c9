// The activity PVE battle end window from its packed template: the result request built from the stage's battle,
// the scripted opening battle and a skipped battle shown without a request, the gain rows, the centred generals,
// the reveal of generals the player did not own, and the loss panel's way back when the result is not settled.

#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/end/battle_end_hooks.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/challenge/activitypve/activity_pvebattleend_zev_ui_manager.h"
#include "modes/challenge/challenge_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "ui/popups/zev_show_wujiang_item.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using ActivityPveEnd = ActivityPvebattleendZevUIManager;
using Names = std::vector<std::string>;
constexpr const char* EndName = "ui_win_activityPvebattleend";
constexpr const char* RevealStandIn = "ui_win_c";

// Drives the end window through the controller and the scripted server of the base fixture. A test
// calls OpenEnd, then Answer if a request is expected, then reads the window through EndWindow. A
// test that loops over cases ends each round with Leave, so that the next one starts from the same
// window stack.
class ActivityPveEndTest : public ChallengeTest
{
protected:
    ActivityPveEndTest()
    {
        // Added in the constructor, so the entries are already there when the base SetUp runs.
        extraMapping += std::string(EndName) + ",Sources/Product/UI/Challenge/" + EndName + ".prefab\r\n";
        for (const char* name :
             {"ui_win_battleend_itemContent", "ui_win_battleend_pvewujiangContent", "ui_item_loseWuJiang"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
    }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        // The columns run in parallel: wujiang_new starts with 4 stars and wujiang_b with 3.
        // item_x has no row in the actor table, and the tests count on it not being revealed as a
        // general.
        const auto root = MakeRoot({{"actor", {{"key", {"wujiang_new", "wujiang_b"}}, {"initialstar", {"4", "3"}}}},
                                    {"wujiangkill", {{"level", {"1"}}, {"needCount", {"30"}}}}});
        UseTableRoot(root);
        // Taken after the base SetUp and captured by value, so names this fixture does not handle
        // still go to the hook that was installed before.
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            const std::string& n = name.str();
            if (n == EndName || n.starts_with("ui_win_battleend_") || n == "ui_item_loseWuJiang")
                return name;
            // The reveal is noted under its own name but opened as a recording window, whose
            // received parameters the win test reads back.
            if (n == "ui_win_showwujiang")
            {
                requested.push_back(n);
                return Text(RevealStandIn);
            }
            return previous(name);
        };
        // The launcher and the battle screen lie between the mode's window and the end window.
        for (const char* stepping : {"ui_win_a", "ui_win_b"})
        {
            // The tests depend on this depth: Sure on the loss panel has to pass both windows and
            // land on ui_win_home, while a re-fight goes back to ui_win_b.
            controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
            Settle();
        }
        // Drops whatever was noted while the stack was built, so a test sees just the reveals of
        // its own battle.
        requested.clear();
    }

    void TearDown() override
    {
        DropTables();
        ChallengeTest::TearDown();
    }

    // A finished battle of stage 7 with two survivors. The win test expects these numbers again in
    // the request: xiaoguanId 7, activeCount 2, and kill counts of 5 and 0.
    static std::shared_ptr<BattleEndInfo> Record(bool isWin, bool skip = false)
    {
        auto start = MakeRef<StartActivityPveReq>();
        start->wuJiangName = Text("wujiang_zhaoyun");
        start->xiaoguanId = 7;
        auto record = std::make_shared<BattleEndInfo>();
        record->url = Text("ActivityPveBattle");
        // The request that started the battle travels inside the record; the general's name and
        // the stage id in the end request are checked against it.
        record->info = Variant::Shared(start);
        record->isWin = isWin;
        record->bSkip = skip;
        record->alivePlayerCnt = 2;
        // The second general has no kills on purpose: the request must list it with 0 rather than
        // leave it out.
        for (auto [name, kills] : {std::pair{"wujiang_a", 5}, std::pair{"wujiang_b", 0}})
        {
            PlayerInfoOnBattleEnd unit;
            unit.name = name;
            unit.killCnt = kills;
            record->playerInfo.push_back(unit);
        }
        return record;
    }

    // Builds the server's answer. Each name in drops becomes an item of its own with count 1, so a
    // repeated name stays two drops; the generals are named wujiang_g0, wujiang_g1 and so on, and
    // the star is fixed at 2.
    static Ref<ZevBattleEndResp> Result(bool isWin, const Names& drops, int32_t generals, int32_t money = 0,
                                        int32_t exp = 0)
    {
        auto resp = MakeRef<ZevBattleEndResp>();
        resp->isWin = isWin;
        resp->star = 2;
        resp->moneyAdd = money;
        resp->playerExpAdd = exp;
        for (const std::string& name : drops)
        {
            auto item = MakeRef<BattleDropItem>();
            item->name = Text(name);
            item->count = 1;
            resp->items.Add(item);
        }
        for (int32_t i = 0; i < generals; ++i)
        {
            auto general = MakeRef<ZevBattleEndWuJiang>();
            general->name = Text("wujiang_g" + std::to_string(i));
            general->oldLevel = general->newLevel = 10;
            general->addNum = -1;
            resp->wuJiangs.Add(general);
        }
        return resp;
    }

    /// Opens the end window as the battle screen does; it sends its request, if any, while it changes.
    void OpenEnd(std::shared_ptr<BattleEndInfo> record)
    {
        // The 42 is the battle's length, which the win test finds again as the request's duration.
        controller->ShowWindow(Current(), Text(EndName), BattleEndManager::EndPars(std::move(record), 42, {}), false,
                               nullptr);
        // There are two ways out of the wait. With a request the window is still changing and
        // needs Answer or Fail to go on; without one, the end of the change is the signal. Waiting
        // for the request alone would run the scripted and skipped cases into the frame bound.
        EXPECT_TRUE(engine.RunUntil([this]
                                    { return server->Open("ActivityPveBattleEnd") || !controller->isShowingWindow; },
                                    DefaultFrameBound));
    }

    // Wraps the result in its two outer messages and lets the window finish changing. It needs the
    // request that OpenEnd waited for.
    void Answer(const Ref<ZevBattleEndResp>& resp)
    {
        auto reply = MakeRef<ActivityPveBattleResp>();
        reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
        reply->battleEndResp->resp = resp;
        server->Reply<ActivityPveBattleResp>("ActivityPveBattleEnd", reply);
        Settle();
    }

    ActivityPveEnd* EndWindow() const { return Window<ActivityPveEnd>(EndName); }
    // Counts 30 frames to a second and rounds up, so the wait does not fall short: 1.5 seconds
    // make 45 frames.
    void RunFor(float seconds) { StepFrames(static_cast<int32_t>(std::ceil(seconds * 30))); }

    // Goes home and puts the same two windows back as SetUp did, then forgets the noted reveals,
    // which would otherwise count in the next case.
    void Leave()
    {
        controller->ReturnHome(Current(), nullptr);
        Settle();
        for (const char* stepping : {"ui_win_a", "ui_win_b"})
        {
            controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
            Settle();
        }
        requested.clear();
    }

    // Gives the buttons in the fixed order re-fight, sure, statistics, with "-" for a hidden one.
    // {"-", "Sure", "-"} thus means that sure alone is shown.
    static Names Buttons(const ActivityPveEnd& w)
    {
        Names shown;
        for (const auto* b : {&w.refightBtn, &w.sureBtn, &w.hurtInfoBtn})
            shown.push_back(Shown(*b) ? (*b)->name : "-");
        return shown;
    }
    // A loss panel that does not exist counts as hidden, so this can also be asked of a window
    // that showed a win.
    static bool LosePanelShown(const ActivityPveEnd& w)
    {
        return w.loseWindow && w.loseWindow->gameObject().activeSelf();
    }
};

TEST_F(ActivityPveEndTest, AWinReportsTheStageAndShowsDropsCentredGeneralsAndTheReveal)
{
    OpenEnd(Record(true));
    const auto* req = Request<ZevLieZhuanEndReq>("ActivityPveBattleEnd");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangName, "wujiang_zhaoyun");
    EXPECT_EQ(req->xiaoguanId, 7);
    EXPECT_TRUE(req->isWin);
    EXPECT_EQ(req->activeCount, 2);
    EXPECT_EQ(req->duration, 42);
    ASSERT_EQ(req->killItems.Count(), 2u);
    EXPECT_EQ(req->killItems[0]->wuJiang, "wujiang_a");
    EXPECT_EQ(req->killItems[0]->killCount, 5);
    EXPECT_EQ(req->killItems[1]->killCount, 0);

    // Cleared first, so the 2 found after the answer must have been written while the result was
    // shown.
    BattleScreenStatics::star = 0;
    // The four drops cover a lacked general, a plain item, a repeat of that general and an owned
    // one. Three general cards are enough to make the centring visible.
    Answer(Result(true, {"wujiang_new", "item_x", "wujiang_new", "wujiang_b"}, 3, 0, 120));
    ActivityPveEnd* w = EndWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->winWindow));
    EXPECT_FALSE(LosePanelShown(*w));
    EXPECT_EQ(BattleScreenStatics::star, 2);
    ASSERT_TRUE(w->itemList);
    // The drop list keeps the repeat and the server's order, unlike the reveal, which leaves out
    // item_x.
    ASSERT_EQ(w->itemList->dataValues.Count(), 4u);
    EXPECT_EQ(w->itemList->dataValues[1]->name, "item_x");
    ASSERT_TRUE(w->wujiangList && w->wujiangList->grid);
    // The row moves left by half a cell for each card after the first: three cards give (3 - 1) /
    // 2 = 1 cell width, and the single card of the next test gives 0.
    EXPECT_FLOAT_EQ(w->wujiangList->transform().localPosition().x, -w->wujiangList->grid->cellWidth);

    // The reveal: the first of a general the player lacked is new; a repeat and an owned general are not.
    ASSERT_EQ(requested, (Names{"ui_win_showwujiang"}));
    // The flag stays set while the reveal is open and falls when the callback handed to the reveal
    // is run, as checked further down.
    EXPECT_TRUE(w->showWuJiang);
    auto* reveal = Window<RecordingWindow>(RevealStandIn);
    ASSERT_NE(reveal, nullptr);
    // Parameter 0 holds the entries to reveal and parameter 1 the callback to run on closing.
    ASSERT_GE(reveal->receivedPars.Count(), 2u);
    const auto entries = reveal->receivedPars[0].AsShared<ZevShowWuJiangItems>();
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    // The entries follow the drops without item_x, so entries 0, 1 and 2 come from drops 0, 2 and
    // 3. The stars are those of the actor table.
    const struct
    {
        const char* name;
        int32_t star;
        bool isNew;
    } want[] = {{"wujiang_new", 4, true}, {"wujiang_new", 4, false}, {"wujiang_b", 3, false}};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ((*entries)[i].itemName, want[i].name);
        EXPECT_EQ((*entries)[i].star, want[i].star);
        EXPECT_EQ((*entries)[i].isNew, want[i].isNew);
    }
    const auto closed = reveal->receivedPars[1].AsShared<std::function<void()>>();
    ASSERT_TRUE(closed && *closed);
    (*closed)();
    EXPECT_FALSE(w->showWuJiang);

    // The destiny step gets the lacked general for each of its drops, not the owned one.
    const List<Text> fresh = ActivityPveEnd::NewWuJiangs(w->battleEndRespInfo->items, w->allWuJiangNames);
    ASSERT_EQ(fresh.Count(), 2u);
    EXPECT_EQ(fresh[0], "wujiang_new");
    EXPECT_EQ(fresh[1], "wujiang_new");

    // Sure and statistics a second after the win; re-fight is never offered.
    EXPECT_EQ(Buttons(*w), (Names{"-", "-", "-"}));
    // Just past the one second delay; the check above saw all three buttons still hidden.
    RunFor(1.1f);
    EXPECT_EQ(Buttons(*w), (Names{"-", "Sure", "HurtInfoBtn"}));
}

TEST_F(ActivityPveEndTest, GainRowsShowFromOneUpAndAWinWithoutGeneralsRevealsNothing)
{
    // A null text means that the row must be hidden. The cases sit around the limit of 1: 0 and -5
    // hide a row, 1 shows it as "+1", and the pairs show that gold and experience are judged
    // separately.
    const struct
    {
        int32_t money, exp;
        const char* gold;
        const char* expText;
    } cases[] = {{0, 120, nullptr, "+120"}, {1, 0, "+1", nullptr}, {-5, 1, nullptr, "+1"}, {30, 40, "+30", "+40"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.money) + "/" + std::to_string(c.exp));
        OpenEnd(Record(true));
        Answer(Result(true, {"item_x"}, 1, c.money, c.exp));
        ActivityPveEnd* w = EndWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->goldIcon), c.gold != nullptr);
        EXPECT_EQ(w->goldAdd->gameObject().activeSelf(), c.gold != nullptr);
        if (c.gold)
        {
            EXPECT_EQ(w->goldAdd->text(), c.gold);
        }
        EXPECT_EQ(Shown(w->expIcon), c.expText != nullptr);
        if (c.expText)
        {
            EXPECT_EQ(w->expAdd->text(), c.expText);
        }
        EXPECT_EQ(w->wujiangList->transform().localPosition().x, 0); // one card sits in the middle
        // The one drop is item_x, which is no general, so no reveal may be asked for.
        EXPECT_TRUE(requested.empty());
        EXPECT_FALSE(w->showWuJiang);
        Leave();
    }
}

TEST_F(ActivityPveEndTest, TheScriptedOpeningBattleAndASkipAreShownWithoutARequest)
{
    // One level object serves both cases; its specId is what tells the window of a scripted
    // battle.
    auto& level = engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    // Both cases turn the recorded outcome around: the scripted battle was lost but shows the win
    // side, the skipped one is marked as won but shows the loss panel.
    const struct
    {
        const char* name;
        int32_t specId;
        bool isWin, skip;
        bool winShown;
        Names buttons;
        bool expRow;
    } cases[] = {
        {"scripted level 3, lost on the field", 3, false, false, true, {"-", "Sure", "-"}, false},
        {"skipped", 0, true, true, false, {"-", "-", "-"}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        level.specId = c.specId;
        // Compared with the count afterwards, so messages sent before this case do not matter.
        const size_t sent = server->sent.size();
        OpenEnd(Record(c.isWin, c.skip));
        Settle();
        EXPECT_EQ(server->sent.size(), sent);
        ActivityPveEnd* w = EndWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->winWindow), c.winShown);
        EXPECT_EQ(LosePanelShown(*w), !c.winShown);
        EXPECT_EQ(w->battleEndRespInfo->isWin, c.winShown);
        EXPECT_EQ(Buttons(*w), c.buttons);
        // The whole row is checked through the icon's parent, not the icon alone.
        EXPECT_EQ(w->expIcon->transform().parent()->gameObject().activeSelf(), c.expRow);
        // Runs past the second after which a normal win brings up its buttons. Here they must not
        // change: the scripted battle has Sure from the start and gets no statistics, the skip
        // gets none of the three.
        RunFor(1.5f);
        EXPECT_EQ(Buttons(*w), c.buttons);
        Leave();
    }
}

TEST_F(ActivityPveEndTest, ALossOrAnUnsettledResultShowsTheLossPanelWhoseSureLeadsBack)
{
    // An answered loss still lists its two drops; a failed request brings no result, so the list
    // has to be empty.
    const struct
    {
        const char* name;
        bool fail;
        size_t loseDrops;
    } cases[] = {{"lost with drops", false, 2}, {"not settled", true, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenEnd(Record(false));
        ASSERT_NE(Request<ZevLieZhuanEndReq>("ActivityPveBattleEnd"), nullptr);
        if (c.fail)
        {
            // The failure must not keep the window from opening: the checks below expect it to be
            // current, with the loss panel up.
            server->Fail("ActivityPveBattleEnd", "930");
            Settle();
        }
        else
            Answer(Result(false, {"item_x", "item_y"}, 0));
        ActivityPveEnd* w = EndWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(controller->currentWindow, EndName);
        EXPECT_FALSE(Shown(w->winWindow));
        ASSERT_TRUE(LosePanelShown(*w));
        EXPECT_EQ(w->loseItemList->dataValues.Count(), c.loseDrops);
        // Looked up by its path under the loss panel, since this is a different button from the
        // window's sureBtn. The click handler gets that object as its sender.
        Transform* found = w->transform().Find("Window/lose/btns/Sure");
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->gameObject().activeInHierarchy());
        w->OnSureZevClick(Variant(Handle<GameObject>(found->gameObject())));
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_home");
        Leave();
    }
}

// Clicks re-fight twice on the same window: with no attempts left it warns and stays, with one
// left it goes back without starting a level.
TEST_F(ActivityPveEndTest, ReFightChecksAttemptsAndRestartsNoActivityStage)
{
    OpenEnd(Record(true));
    auto won = Result(true, {}, 1);
    won->leaveCount = 0;
    Answer(won);
    ActivityPveEnd* w = EndWindow();
    ASSERT_NE(w, nullptr);
    std::vector<std::string> warnings;
    // Collects the warning's content key, so the test can tell which check stopped the click.
    AlertHooks::showWarning = [&warnings](const Text&, const Text& content, const Text&, std::function<void()>, bool)
    { warnings.push_back(content.str()); };
    BattleEndHooks::checkPower = [](int32_t) { return true; }; // as the top bar answers with power enough
    w->OnreFightZevClick(Variant());
    EXPECT_EQ(warnings, (Names{"warning_not_enough_leaveCount"}));
    EXPECT_EQ(controller->currentWindow, EndName);

    auto& level = engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    // Changes the result the window holds, so the second click passes the attempts check without
    // another answer from the server.
    w->battleEndRespInfo->leaveCount = 1;
    w->OnreFightZevClick(Variant());
    Settle();
    EXPECT_TRUE(level.url.IsNull() || level.url.str().empty()); // an activity stage starts from its detail window
    EXPECT_EQ(controller->currentWindow, "ui_win_b");
}
} // namespace
} // namespace zev::testing
