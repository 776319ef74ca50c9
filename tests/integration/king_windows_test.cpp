// The king mode against the development server over loopback, through its windows: opened from the arena's tab bar,
// a player of the zone picked in the opponent window and challenged, the series of battle set-ups handed to the
// shipped launcher and fought on the PVP battle screen on the game clock, the result sent from the PVP end window and
// the king window showing the spent challenge; the defender finds the defence in his fight records and avenges it
// through the revenge and versus windows.

#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/arena_caches.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/wangzhehostility_zev_ui_manager.h"
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"
#include "modes/pvp/king/wangzhevs_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/king/zev_wang_zhe_one_opp_script.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
const std::vector<devserver::GeneralRecord> KingWindowsGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                                {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class KingWindowsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "king-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = KingWindowsGenerals;
            },
            [](devserver::DevServer& s)
            { RegisterGrant(s, KingWindowsGenerals, [](devserver::PlayerState& p) { p.level = 30; }); });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }

    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        LocalPlayerData::SetBool(ZevRuleDialogView::FlagKey(ZevERuleDialogType::WangZhe), false);
        if (!controller)
            OpenCity();
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
        // Three formations of one general each.
        auto formations = List<Ref<ZevFormation>>::New();
        for (const auto& general : KingWindowsGenerals)
        {
            auto formation = MakeRef<ZevFormation>();
            formation->name = Text(std::to_string(formations.Count() + 1));
            formation->wuJiangs.Add(Text(general.name));
            formations.Add(formation);
        }
        bool saved = false;
        ZevwangzheChangeFormation(
            *wrapper, formations, [&](bool ok) { saved = ok; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return saved; }));
    }
    /// The king window, through the PVP tab bar of the arena beside it, by a player's taps.
    wangzheZevUIManager* OpenKing()
    {
        EXPECT_TRUE(OpenOver("ui_win_pvp"));
        EXPECT_TRUE(Play(R"([{"page": "ui_win_pvp/WangZhe", "within": 300, "note": "the tab bar loads after its window"},
                             {"tap": "ui_win_pvp/window/pvpbottom/buttons/WangZhe"},
                             {"expect": "ui_win_wangzhe", "within": 600}])"));
        return Top<wangzheZevUIManager>();
    }
    /// The series the shipped launcher hands to the PVP battle screen, fought on the game clock to its end window.
    pvpbattleendZevUIManager* Fought()
    {
        EXPECT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the current window is " << controller->currentWindow.str();
        EXPECT_TRUE(Idle("ui_win_pvpbattleend", 30 * 600)) << "the current window is "
                                                            << controller->currentWindow.str();
        return Top<pvpbattleendZevUIManager>();
    }
};
} // namespace

TEST_F(KingWindowsLoopbackTest, AKingSeriesIsPlayedAndTheBeatenPlayerAvengesIt)
{
    Enter("zhou-yu");
    const std::string defenderId = wrapper->ZevPlayerInfo()->playerId.str();

    Enter("lu-su");
    wangzheZevUIManager* king = OpenKing();
    ASSERT_TRUE(king && king->info);
    EXPECT_EQ(king->info->info->leaveCount, 3);
    king->OnOppBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_wangzheopp"));
    auto* opp = Top<wangzheoppZevUIManager>();
    ASSERT_TRUE(RunUntil([opp] { return opp->opp != nullptr; }));
    ASSERT_EQ(opp->opps[0]->opp->playerId.str(), defenderId);
    opp->OnSelectZevClick(0, opp->opps[0]->opp);
    EXPECT_EQ(opp->oppWindow->formations[0]->fight->text() == "???", opp->opp->rank == 1);
    opp->OnFightBtnZevClick(Variant());
    pvpbattleendZevUIManager* end = Fought();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->oppId.str(), defenderId);
    EXPECT_GE(end->winCount + end->loseCount, 2) << "a series is best of three";
    const bool attackerWon = end->winCount > end->loseCount;
    ASSERT_TRUE(RunUntil([this] { return wrapper->State().wangZheCache->wangZheInfo->info->leaveCount == 2; }));
    EXPECT_GT(ZevWangZheNextFightTime(*wrapper), 0);

    king = OpenKing();
    ASSERT_TRUE(king);
    EXPECT_EQ(king->info->info->leaveCount, 2);
    EXPECT_TRUE(king->coolDownCDRoot->activeSelf());

    // The defender's records hold the lost defence; it opens the revenge window, which goes through the versus
    // window back past the records to the king window and the launcher.
    Enter("zhou-yu");
    king = OpenKing();
    ASSERT_TRUE(king);
    king->OnFightRecordBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_fightrecord"));
    Ref<ZevPVPFightRecordResp> records;
    ZevInitWangZheFightRecord(
        *wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_EQ(records->records.Count(), 1u);
    const Ref<ZevFightRecord> defence = records->records[0];
    EXPECT_EQ(defence->win, !attackerWon) << "the defender's side of the series";
    EXPECT_FALSE(defence->myChanllenge || defence->revenged);
    const std::string attackerId = defence->oppInfo->playerID.str();
    EXPECT_FALSE(attackerId.empty());
    EXPECT_NE(attackerId, defenderId);
    king->ZevFightRecordDetail(defence);
    ASSERT_TRUE(Idle("ui_win_wangzhehostility"));
    auto* revenge = Top<wangzhehostilityZevUIManager>();
    ASSERT_TRUE(revenge && revenge->playerInfo);
    EXPECT_EQ(revenge->playerInfo->formations.Count(), 3u);
    revenge->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_wangzhevs"));
    auto* vs = Top<wangzhevsZevUIManager>();
    ASSERT_TRUE(vs);
    vs->OnFightBtnZevClick(Variant());
    end = Fought();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->oppId.str(), attackerId);
    ASSERT_TRUE(RunUntil([this] { return wrapper->State().wangZheCache->wangZheInfo->info->leaveCount == 2; }));
    records = nullptr;
    ZevInitWangZheFightRecord(
        *wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_EQ(records->records.Count(), 2u);
    EXPECT_TRUE(records->records[1]->revenged);
}
} // namespace zev
