// A king match over loopback with the shipped content, with no stand-in on the road: an opponent picked in the
// opponent window, the launcher's "WangZheBattle", the PVP battle screen fighting the server's levels one after
// another until the best of three is decided, the end window's "WangZheBattleEnd" and, after "sure", the king
// window again with the spent challenge. The beaten player then avenges it from the revenge button of his fight
// records, through the revenge and versus windows and the same road.

#include "api/modes/king_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/end/fightrecord_zev_ui_manager.h"
#include "battle/view/end/zev_fight_record_item.h"
#include "battle/view/end/zev_fight_record_list.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/msg_center.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/arena_caches.h"
#include "loopback_testing.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/wangzhehostility_zev_ui_manager.h"
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"
#include "modes/pvp/king/wangzhevs_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/king/zev_wang_zhe_one_opp_script.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "shipped_battle_content_testing.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Fights a king match and its revenge through the real windows and battle levels, with two
// accounts taking turns on one client and one server. Enter logs an account in and saves its
// formations, OpenKing brings up the king window, and PlayMatch follows a started match from the
// battle screen to the end window and back. Records asks the server for the current account's
// fights, so the outcome is checked there as well as on screen. These three generals are both the
// starters and the grant, and each one fills a formation of its own, one for each battle of a best
// of three.
const std::vector<devserver::GeneralRecord> Generals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                     {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                     {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class KingBattleLoopbackTest : public testing::LoopbackTest
{
protected:
    // The resource manager must finish its Init before the shipped battle content is put in place,
    // and the packs must be copied before that Init starts. The UI controller is not made here but
    // by the first Enter, after a login.
    void SetUp() override
    {
        StartLoopback(
            "king-battle-device",
            [](devserver::DevServerOptions& o)
            {
                // A relative path, so the test depends on being started from the folder that holds
                // res.
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = Generals;
            },
            [](devserver::DevServer& s)
            { RegisterGrant(s, Generals, [](devserver::PlayerState& p) { p.level = 30; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        testing::UseShippedBattleContent(engine);
        UIDelegate::UseMarkChangedHelper();
    }
    void TearDown() override
    {
        // The base class goes first, so the UI delegate's helper and the battle content are still
        // there while it tears down; both are process-wide and are dropped afterwards so that they
        // don't reach the next test.
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        testing::DropShippedBattleContent();
    }

    // The name alone is not enough: a window can already be current while it is still being shown,
    // and the test would then act on it too early. Gives false when the frames run out.
    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    // Gives null when no window is up or the top one is of another type, so callers check the
    // result before using it.
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    /// Logged in with three formations of one general each saved.
    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        LocalPlayerData::SetBool(ZevRuleDialogView::FlagKey(ZevERuleDialogType::WangZhe), false);
        // The first account builds the root object and the controller; a later one keeps them and
        // sends the open window home, so both accounts go through the same UI. MainWindow is set
        // before the event hooks are registered.
        if (!controller)
        {
            GameObject& root = engine.CreateObject("root");
            controller = &root.AddComponent<UIController>();
            mainZevUIManager::RegisterHooks();
            controller->MainWindow = Text("ui_win_main");
            controller->RegisterEventHooks();
        }
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_main"));
        auto formations = List<Ref<ZevFormation>>::New();
        for (const auto& general : Generals)
        {
            auto formation = MakeRef<ZevFormation>();
            // The count is read before the formation is added, so the names come out as 1, 2 and
            // 3.
            formation->name = Text(std::to_string(formations.Count() + 1));
            formation->wuJiangs.Add(Text(general.name));
            formations.Add(formation);
        }
        // Stays false when the server answers with a failure, so a refused save runs into the
        // wait's timeout and fails just like a missing answer.
        bool saved = false;
        ZevwangzheChangeFormation(*wrapper, formations, [&](bool ok) { saved = ok; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return saved; }));
    }
    // The king window counts as open only when its info has arrived from the server, since the
    // callers read the remaining challenges from it. The result can be null, which the callers
    // assert on.
    wangzheZevUIManager* OpenKing()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_wangzhe"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_wangzhe"));
        auto* king = Top<wangzheZevUIManager>();
        EXPECT_TRUE(king && RunUntil([king] { return king->info != nullptr; }));
        engine.RunFrames(20); // past the press guard of the buttons
        return king;
    }
    /// The launcher's match on the PVP battle screen, its levels fought one after another to the end window, the
    /// answered "WangZheBattleEnd" and "sure" back to the king window.
    wangzheZevUIManager* PlayMatch(const std::string& opponent, bool& won)
    {
        // Up to the end window, an early return leaves won as the caller set it and gives null.
        // The expectations below fit a match that the current player wins; a lost one fails them.
        EXPECT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the launcher shows the first king battle";
        auto* shown = Top<pvpbattleZevUIManager>();
        EXPECT_TRUE(shown);
        if (!shown)
            return nullptr;
        // A handle instead of the raw pointer, because thousands of frames pass before the screen
        // is read again; the handle tells whether it still exists by then.
        const Handle<pvpbattleZevUIManager> screen(*shown);
        EXPECT_EQ(screen->oppId, opponent);
        EXPECT_EQ(screen->levelInfos.size(), 3u);
        EXPECT_TRUE(RunUntil([this] { return level->IsGaming(); })) << "the screen starts the first battle";
        // Each battle ends on its own or on the screen's timer; the series goes on until two are won or lost.
        EXPECT_TRUE(Idle("ui_win_pvpbattleend", 3 * 30 * 200));
        EXPECT_TRUE(screen) << "the screen stays below its end window";
        if (!screen)
            return nullptr;
        // A series ends after two battles at 2:0 or after three at 2:1, so fewer than two means it
        // was cut short. The wins and losses of the end window must add up to the same count, for
        // example 2 + 1 = 3.
        EXPECT_GE(screen->count, 2);
        auto* end = Top<pvpbattleendZevUIManager>();
        EXPECT_TRUE(end);
        if (!end)
            return nullptr;
        EXPECT_EQ(end->oppId.str(), opponent);
        EXPECT_EQ(end->winCount + end->loseCount, screen->count);
        EXPECT_GE(end->winCount, 2);
        EXPECT_TRUE(RunUntil([end] { return end->battleEndRespInfo != nullptr; }));
        // Taken from the server's answer and not from the counts on screen, so the caller checks
        // what the server decided. A missing answer counts as not won.
        won = end->battleEndRespInfo && end->battleEndRespInfo->isWin;
        engine.RunFrames(20);
        end->OnSureZevClick(Variant(Handle<GameObject>(end->gameObject())));
        EXPECT_TRUE(Idle("ui_win_wangzhe")) << "after sure: " << controller->currentWindow.str();
        auto* king = Top<wangzheZevUIManager>();
        EXPECT_TRUE(king && RunUntil([king] { return king->info != nullptr; }));
        return king;
    }
    // Starts from null on each call, so the wait can't be satisfied by an earlier answer. The
    // result belongs to whichever account is logged in at the time.
    Ref<ZevPVPFightRecordResp> Records()
    {
        Ref<ZevPVPFightRecordResp> records;
        ZevInitWangZheFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return records != nullptr; }));
        return records;
    }

    ResManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
    // Null until the first Enter, which uses that to tell the first login from a switch of
    // accounts. The engine's objects own the components behind these three pointers.
    UIController* controller = nullptr;
};
} // namespace

TEST_F(KingBattleLoopbackTest, AMatchIsFoughtOnTheBattleScreenAndTheBeatenPlayerAvengesItThroughTheVersusWindow)
{
    // The defender enters first, so he and his saved formations are on the server when the
    // attacker asks for opponents.
    Enter("zhou-yu");
    const std::string defenderId = wrapper->ZevPlayerInfo()->playerId.str();

    Enter("lu-su");
    wangzheZevUIManager* king = OpenKing();
    ASSERT_TRUE(king);
    // Kept as a number, because the match replaces the king window and its info; one challenge
    // less is expected afterwards.
    const int32_t challenges = king->info->info->leaveCount;
    king->OnOppBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_wangzheopp"));
    auto* opp = Top<wangzheoppZevUIManager>();
    ASSERT_TRUE(opp && RunUntil([opp] { return opp->opp != nullptr; }));
    ASSERT_EQ(opp->opps[0]->opp->playerId.str(), defenderId);
    opp->OnSelectZevClick(0, opp->opps[0]->opp);
    engine.RunFrames(20);
    opp->OnFightBtnZevClick(Variant());
    bool won = false;
    king = PlayMatch(defenderId, won);
    ASSERT_TRUE(king);
    EXPECT_TRUE(won) << "the shipped arena level is won, so is the match";
    EXPECT_EQ(king->info->info->leaveCount, challenges - 1);
    EXPECT_TRUE(king->coolDownCDRoot->activeSelf()) << "a match sets the cooldown";
    const auto mine = Records();
    ASSERT_TRUE(mine && mine->records.Count() == 1u);
    EXPECT_TRUE(mine->records[0]->win && mine->records[0]->myChanllenge);

    // The defender's lost defence, from its row's revenge button to the versus window and the launcher.
    Enter("zhou-yu");
    king = OpenKing();
    ASSERT_TRUE(king);
    king->OnFightRecordBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_fightrecord"));
    auto* records = Top<fightrecordZevUIManager>();
    ASSERT_TRUE(records && records->recordList);
    // The condition is never true, so this just runs five frames to let the rows fill, and its
    // false result is expected.
    RunUntil([] { return false; }, 5);
    ZevFightRecordItem* lost = nullptr;
    // Rows can be empty handles or carry no record yet, so both are skipped. The last filled row
    // wins, which is the lost defence, as this account has fought no other match.
    for (const Handle<GameObject>& row : records->recordList->ZevItems())
        if (auto* item = row ? row->GetComponent<ZevFightRecordItem>() : nullptr; item && item->ZevValue())
            lost = item;
    ASSERT_TRUE(lost);
    // One expectation for three flags: the defender did not win, did not start the match and has
    // not avenged it yet.
    EXPECT_FALSE(lost->ZevValue()->win || lost->ZevValue()->myChanllenge || lost->ZevValue()->revenged);
    // Read from the record and not remembered from the first login, so the revenge match also
    // proves that the row names the right opponent.
    const std::string attackerId = lost->ZevValue()->oppInfo->playerID.str();
    EXPECT_FALSE(attackerId.empty());
    EXPECT_NE(attackerId, defenderId);
    ASSERT_TRUE(lost->revengeObj && lost->revengeObj->activeSelf());
    lost->onRevengeBtnZevClick->OnClick();
    ASSERT_TRUE(Idle("ui_win_wangzhehostility"));
    auto* revenge = Top<wangzhehostilityZevUIManager>();
    ASSERT_TRUE(revenge && RunUntil([revenge] { return revenge->playerInfo != nullptr; }));
    engine.RunFrames(20);
    revenge->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_wangzhevs"));
    auto* vs = Top<wangzhevsZevUIManager>();
    ASSERT_TRUE(vs);
    engine.RunFrames(20);
    vs->OnFightBtnZevClick(Variant());
    king = PlayMatch(attackerId, won);
    ASSERT_TRUE(king);
    EXPECT_TRUE(won);
    const auto after = Records();
    ASSERT_TRUE(after && after->records.Count() == 2u);
    // The older defence is expected at index 1, behind the new match, and is now marked as
    // avenged.
    EXPECT_TRUE(after->records[1]->revenged);
}
} // namespace zev
