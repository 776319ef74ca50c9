// The escort robbery against the development server over loopback: one player sends a convoy out, another
// searches it from the escort home, robs it through the formation window and the shipped launcher (which asks for
// the battle's level), fights it on the PVP battle screen on the game clock to the robbery's end window and
// continues to the escort home; the first player's rob records then list the attempt and its revenge opens the
// search window for the robber. The robbery goes through the shipped formation by a session's taps.
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "nationwar/escort/hubao_zev_ui_manager.h"
#include "nationwar/escort/hubaobattleend_zev_ui_manager.h"
#include "nationwar/escort/hubaorobrecord_zev_ui_manager.h"
#include "nationwar/escort/hubaosearch_zev_ui_manager.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"
#include "ui/ui_controller.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
// Both players share one engine and one server: Enter switches the session between accounts,
// StartConvoy puts a convoy on the road without the windows, and OpenHome brings up the escort
// home. A test therefore has to copy what it needs of one player before it enters as the next.
class EscortRobberyLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "robbery-device",
            [this](devserver::DevServerOptions& o)
            {
                // The path is relative, so it is looked up from the folder the test is run in.
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                // The lambda holds its own copy of the shared pointer, so the counter lives as
                // long as the server's clock does. Nothing in this fixture advances it: server
                // time stands at 5,000,000 ms, and the convoys do not arrive during the fight.
                o.clock = [clock = serverMs] { return clock->load(); };
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}},
                              [](devserver::PlayerState& p) { p.silver = 20000; });
            });
        MakeBattleParts();
        // A fatal assertion inside a helper only leaves that helper; the wrapper makes it end
        // SetUp too.
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        InstallModes();
        // Instead of showing an alert, the hook keeps its confirm action, which the test then runs
        // by hand.
        AlertHooks::showBuyCountAlertView = [this](const Text&, const Text&, int32_t, const Text&,
                                                   std::function<void()>, const Text&, std::function<void()> onSure,
                                                   bool, const Text&, const Text&) { confirm = std::move(onSure); };
    }
    void TearDown() override
    {
        // The hook captures this fixture and would outlive it, so it is emptied before the base
        // class tears down.
        AlertHooks::showBuyCountAlertView = {};
        ModeLoopbackTest::TearDown();
    }

    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        // The first account has no city yet and builds it. A later one reuses the controller and
        // closes whatever windows the previous player left open by returning home.
        if (!controller)
            OpenCity();
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
    }
    // Needs a logged-in player who owns the guard. A refusal leaves started false, so the wait
    // runs out and the helper fails.
    void StartConvoy(const char* guard)
    {
        auto req = MakeRef<ZevStartHuSongReq>();
        req->pos = 1;
        req->type = 0;
        req->grade = 2;
        req->wuJiangs.Add(Text(guard));
        bool started = false;
        ZevStartHuSong(*wrapper, req, [&](bool ok) { started = ok; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return started; }));
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. The result can be
    // null, so callers check it before use.
    hubaoZevUIManager* OpenHome()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_hubao"), UIManager::Pars::New(), true, nullptr);
        EXPECT_TRUE(Idle("ui_win_hubao"));
        auto* home = Top<hubaoZevUIManager>();
        // The window is idle before its data is sure to be there, so the wait goes on until the
        // reply with its four slots has come.
        EXPECT_TRUE(home && RunUntil([home] { return home->myResp && home->myResp->items.Count() == 4; }));
        return home;
    }

    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(5'000'000);
    // Empty until an alert with a buy count has been raised.
    std::function<void()> confirm;
};
} // namespace

TEST_F(EscortRobberyLoopbackTest, ARobbedConvoysOwnerFindsTheAttemptAndTakesRevenge)
{
    Enter("cao-ren");
    StartConvoy("wujiang_guanyu");
    // Copied as a string now, because after the next Enter the wrapper's player info describes the
    // robber.
    const std::string victimId = wrapper->ZevPlayerInfo()->playerId.str();

    // The robber has a convoy of his own on the road, so that the revenge finds one.
    Enter("gan-ning");
    StartConvoy("wujiang_zhangfei");
    hubaoZevUIManager* home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->OnSearchZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_hubaosearch"));
    auto* search = Top<hubaosearchZevUIManager>();
    ASSERT_TRUE(search && search->myResp && search->myResp->oppInfo);
    // The robber's own convoy is on the road too, so this also shows that the search does not
    // offer him his own.
    EXPECT_EQ(search->myResp->oppInfo->playerID.str(), victimId);
    EXPECT_EQ(search->canRobVal->text(), "600");
    ASSERT_TRUE(search->myResp->playerInfo);
    const std::string robberId = search->myResp->playerInfo->playerId.str();
    EXPECT_NE(robberId, victimId);
    // guanyu is placed because zhangfei already guards the robber's own convoy. The general has to
    // be in the slot before the fight button is tapped.
    ASSERT_TRUE(Play(R"([
        {"tap": "ui_win_hubaosearch/Window/Rob"},
        {"expect": "ui_win_pveformation", "within": 300},
        {"place": "ui_win_pveformation/Window/list/view/grid/ui_item_formationwujiang[=关羽]/detail",
         "slot": "ui_win_pveformation/Window/slots/slot0"},
        {"waitSeconds": 0.5},
        {"tap": "ui_win_pveformation/Window/FightBtn"}
    ])"));
    ASSERT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_hubaobattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "HuBaoBattle");
    // The level carries the request it was launched with; the cast gives null for another type,
    // hence the check before playerId is read.
    const auto req = level->info.AsShared<ZevHuBaoBattleReq>();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->playerId.str(), victimId);
    // The fight's outcome is not fixed in advance. Later expectations are derived from this flag,
    // so the test holds for a win and for a loss.
    const bool robbed = battleEnd->isWin;
    auto* end = Top<hubaobattleendZevUIManager>();
    ASSERT_NE(end, nullptr);
    if (robbed)
    {
        // The 600 promised by the search must be what the end window pays. A lost fight pays
        // nothing, so these labels are checked on a win only.
        ASSERT_TRUE(RunUntil([end] { return end->val && end->val->text() == "x600"; }, 300));
        EXPECT_EQ(end->gold->text(), "x6");
    }
    // Stands outside the win branch because a lost attempt costs one as well: of 5 robberies, 4
    // are left.
    ASSERT_TRUE(RunUntil([this] { return ZevGetHuBaoResp(*wrapper)->robPower == 4; }, 300))
        << "the reply's escort state: one robbery spent";
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_hubaobattleend/Window/btns/Sure"}])"));
    ASSERT_TRUE(Idle("ui_win_hubao", 600)) << "the current window is " << controller->currentWindow.str();

    // The victim's records hold the lost convoy; the revenge opens the search for the robber.
    Enter("cao-ren");
    home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->OnRobRecordZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_hubaorobrecord"));
    auto* records = Top<hubaorobrecordZevUIManager>();
    ASSERT_TRUE(records && records->robRecordResp);
    ASSERT_EQ(records->robRecordResp->robRecords.Count(), 1u);
    const Ref<ZevRobRecord> record = records->robRecordResp->robRecords[0];
    // Inverted on purpose: a successful robbery gives isWin false and val 600 here, a failed one
    // isWin true and val 0.
    EXPECT_EQ(record->isWin, !robbed) << "the record tells the convoy's side";
    EXPECT_EQ(record->playerId.str(), robberId);
    EXPECT_EQ(record->val, robbed ? 600 : 0);
    // The revenge asks for confirmation first; the hook from SetUp catches the action, and the
    // search opens only after confirm has run.
    records->OnRevengeZevClick(record);
    ASSERT_TRUE(confirm);
    confirm();
    ASSERT_TRUE(Idle("ui_win_hubaosearch"));
    search = Top<hubaosearchZevUIManager>();
    ASSERT_TRUE(search && search->myResp && search->myResp->oppInfo);
    EXPECT_EQ(search->myResp->oppInfo->playerID.str(), robberId);
    EXPECT_EQ(search->backLevel, 3);
    EXPECT_EQ(search->robPlayerId.str(), robberId);
}
} // namespace zev
