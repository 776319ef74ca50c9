// The arena against the development server over loopback, through its windows: opened from the king window's PVP tab bar,
// an opponent chosen and challenged through the formation and the shipped launcher, the fight on the PVP battle
// screen on the game clock, the result sent from the PVP end window with the rank it leaves; the challenged player
// finds the defence in his fight records and strikes back from the revenge window. Each challenge goes through the
// shipped formation by a session's taps.

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/arena_caches.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/arena/pvpdetail_zev_ui_manager.h"
#include "modes/pvp/arena/pvphostilitydetail_zev_ui_manager.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
class ArenaWindowsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "arena-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
            },
            // Both players are past the arena's unlock level.
            [](devserver::DevServer& s) {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                              [](devserver::PlayerState& p) { p.level = 30; });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }

    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
            OpenCity();
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
    }
    /// The arena, through the PVP tab bar of the king window beside it, by a player's taps; the device's first
    /// visit shows the king window's rules.
    pvpZevUIManager* OpenArena(bool firstVisit)
    {
        EXPECT_TRUE(OpenOver("ui_win_wangzhe"));
        const std::string rules = R"({"tap": "ui_win_wangzhe/ui_win_ruledialog/frame/sureBtn"},)";
        EXPECT_TRUE(Play(R"([{"page": "ui_win_wangzhe/PVP", "within": 300, "note": "the tab bar loads after its window"},
                             )" + (firstVisit ? rules : std::string()) + R"(
                             {"tap": "ui_win_wangzhe/window/pvpbottom/buttons/PVP"},
                             {"expect": "ui_win_pvp", "within": 600}])"));
        auto* arena = Top<pvpZevUIManager>();
        RunUntil([arena] { return arena && arena->initInfo; });
        return arena;
    }
    /// A detail window's challenge: the shipped formation with the attacking line-up, whose fight goes through the
    /// shipped launcher on the PVP battle screen to its end window; the start request the level was started with.
    Ref<ZevStartPVPReq> Confirm(const std::string& challenge)
    {
        EXPECT_TRUE(Play(R"([{"tap": ")" + challenge + R"("},
            {"expect": "ui_win_pveformation", "within": 300},
            {"place": "ui_win_pveformation/Window/list/view/grid/ui_item_formationwujiang[=关羽]/detail",
             "slot": "ui_win_pveformation/Window/slots/slot0"},
            {"waitSeconds": 0.5},
            {"tap": "ui_win_pveformation/Window/FightBtn"}])"));
        EXPECT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_pvpbattleend"))
            << "the current window is " << controller->currentWindow.str();
        return level->info.AsShared<ZevStartPVPReq>();
    }
    /// The end window once the server answered the result.
    pvpbattleendZevUIManager* Ended()
    {
        auto* end = Top<pvpbattleendZevUIManager>();
        EXPECT_TRUE(end && RunUntil([end] { return end->battleEndRespInfo != nullptr; }, 600));
        return end;
    }
};
} // namespace

TEST_F(ArenaWindowsLoopbackTest, AChallengeTakesTheRankAndTheBeatenPlayerAvengesIt)
{
    // The defender enters the arena first (rank 501) with his defence formation.
    Enter("zhou-yu");
    bool set = false;
    ZevPVPChangeFormation(*wrapper, List<Text>{Text("wujiang_guanyu")}, List<Text>::New(), [&] { set = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return set; }));
    bool visited = false;
    ZevGetPVPInfo(*wrapper, [&](const Ref<ZevPVPInfo>&) { visited = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return visited; }));
    const std::string defenderId = wrapper->ZevPlayerInfo()->playerId.str();

    // The attacker opens the arena from the tab bar, below the defender.
    Enter("lu-su");
    pvpZevUIManager* arena = OpenArena(true);
    ASSERT_TRUE(arena && arena->pvpInfo);
    EXPECT_EQ(arena->pvpInfo->rank, 502);
    bool formed = false;
    ZevPVPChangeFormation(*wrapper, List<Text>{Text("wujiang_guanyu")}, List<Text>::New(), [&] { formed = true; },
                          nullptr);
    ASSERT_TRUE(RunUntil([&] { return formed; }));
    arena->OnOpponentZevClick(Variant());
    ASSERT_TRUE(RunUntil([this] { return Top<pvpdetailZevUIManager>() && !controller->isShowingWindow; }, 600));
    auto* opponents = Top<pvpdetailZevUIManager>();
    ASSERT_TRUE(opponents && opponents->opponents[0]->data);
    EXPECT_EQ(opponents->opponents[0]->data->playerID.str(), defenderId);
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_pvpdetail/Window/cards/card0/hit", "note": "the first opponent"}])"));
    const Ref<ZevStartPVPReq> attack = Confirm("ui_win_pvpdetail/Window/Tiaozhan");
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->oppId.str(), defenderId);

    pvpbattleendZevUIManager* end = Ended();
    ASSERT_TRUE(end && end->battleEndRespInfo);
    const bool attackerWon = end->battleEndRespInfo->isWin;
    EXPECT_EQ(attackerWon, battleEnd->isWin);
    EXPECT_EQ(wrapper->State().pvpCache->pvpInfo->rank, attackerWon ? 501 : 502) << "a won challenge swaps the ranks";
    const std::string attackerId = wrapper->ZevPlayerInfo()->playerId.str();

    // The defender's records hold the lost defence; its row opens the revenge window, which strikes back.
    Enter("zhou-yu");
    arena = OpenArena(false);
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->pvpInfo->rank, attackerWon ? 502 : 501);
    Ref<ZevPVPFightRecordResp> records;
    ZevInitPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_FALSE(records->records.IsNullOrEmpty());
    const Ref<ZevFightRecord> defence = records->records[0];
    EXPECT_EQ(defence->win, !attackerWon) << "the defender's side of the fight";
    EXPECT_FALSE(defence->myChanllenge || defence->revenged);
    EXPECT_EQ(defence->oppInfo->playerID.str(), attackerId);
    arena->OnPVPRecordZevClick(defence);
    ASSERT_TRUE(RunUntil([this] { return Top<pvphostilitydetailZevUIManager>() && !controller->isShowingWindow; }, 600));
    auto* revenge = Top<pvphostilitydetailZevUIManager>();
    ASSERT_TRUE(revenge);
    const Ref<ZevStartPVPReq> strike = Confirm("ui_win_pvphostilitydetail/Window/TiaoZhan");
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->oppId.str(), attackerId);
    end = Ended();
    ASSERT_TRUE(end && end->battleEndRespInfo);
    EXPECT_EQ(end->battleEndRespInfo->isWin, battleEnd->isWin);
    records = nullptr;
    ZevInitPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_EQ(records->records.Count(), 2u);
    EXPECT_TRUE(records->records[1]->revenged);
}
} // namespace zev
