// The king mode against the development server over loopback, through its windows: opened from the PVP tab bar,
// a player of the zone picked in the opponent window and challenged, the series of battle set-ups handed to the
// launcher, the result sent from the PVP end window and the king window showing the spent challenge; the beaten
// player finds the lost defence in his fight records and avenges it through the revenge and versus windows.

#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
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
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/name_map_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
/// Stands in for the battle launcher: keeps what it was opened with.
class KingLauncherStandIn final : public UIManager
{
public:
    Pars kept;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        kept = pars;
        if (onFinished)
            onFinished();
    }
};

const std::vector<devserver::GeneralRecord> KingWindowsGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                                {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class KingWindowsLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "king-device",
            [](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.starterGenerals = KingWindowsGenerals;
            },
            [](devserver::DevServer& s)
            { RegisterGrant(s, KingWindowsGenerals, [](devserver::PlayerState& p) { p.level = 30; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped mapping with the test packs' windows: the launcher's stand-in among them.
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        std::string text = mapping.str();
        for (const char* name : {"home", "a", "b"})
            text += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        manager->LoadAssetMapping(text);
        // The launcher's template with the stand-in's class.
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"kingLauncherZevUIManager"})");
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    void TearDown() override
    {
        NameMapHelper::instance()->Load("{}");
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        LocalPlayerData::SetBool(ZevRuleDialogView::FlagKey(ZevERuleDialogType::WangZhe), false);
        if (!controller)
        {
            GameObject& root = engine.CreateObject("root");
            controller = &root.AddComponent<UIController>();
            controller->MainWindow = Text("ui_win_home");
            controller->RegisterEventHooks();
        }
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_home"; }));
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
    /// The king window, through the tab bar of a window beside it.
    wangzheZevUIManager* OpenKing()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text("ui_win_b"),
                                             UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_b"));
        GameObject& parent = controller->uiManager->gameObject();
        ZevPVPBottomView::ZevShow(&parent, EPVPType::PVP);
        ZevPVPBottomView* bar = nullptr;
        RunUntil(
            [&]
            {
                bar = parent.GetComponentInChildren<ZevPVPBottomView>(true);
                return bar != nullptr;
            });
        EXPECT_TRUE(bar);
        if (!bar)
            return nullptr;
        bar->OnWangZheZevClick(Handle<GameObject>());
        EXPECT_TRUE(Idle("ui_win_wangzhe"));
        return Top<wangzheZevUIManager>();
    }
    /// The launcher's parameters once the series was asked for.
    UIManager::Pars Launched()
    {
        EXPECT_TRUE(Idle("ui_win_BattleTemp"));
        auto* launcher = Top<KingLauncherStandIn>();
        EXPECT_TRUE(launcher) << (controller->uiManager ? controller->uiManager->TypeName() : std::string("none"));
        return launcher ? launcher->kept : UIManager::Pars::New();
    }
    /// The end window of a king series against that opponent.
    pvpbattleendZevUIManager* Ended(const std::string& opponent, int32_t wins, int32_t losses)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(opponent));
        pars.Add(Variant(wins));
        pars.Add(Variant(losses));
        pars.Add(Variant::Shared(
            std::make_shared<List<Ref<ZevHurtRecord>>>(List<Ref<ZevHurtRecord>>{MakeRef<ZevHurtRecord>()})));
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_pvpbattleend"), pars, false, nullptr);
        EXPECT_TRUE(Idle("ui_win_pvpbattleend"));
        return Top<pvpbattleendZevUIManager>();
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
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
    const UIManager::Pars series = Launched();
    ASSERT_EQ(series.Count(), 6u);
    EXPECT_EQ(series[1].AsString(), defenderId);
    EXPECT_TRUE(series[4].AsBool());
    ASSERT_EQ(series[5].kind(), Variant::Kind::List);
    EXPECT_EQ(series[5].AsList().size(), 3u);
    EXPECT_TRUE(series[0].AsShared<LevelInfo>());

    pvpbattleendZevUIManager* end = Ended(defenderId, 2, 1);
    ASSERT_TRUE(end);
    ASSERT_TRUE(RunUntil([this] { return wrapper->state.wangZheCache->wangZheInfo->info->leaveCount == 2; }));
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
    EXPECT_FALSE(defence->win || defence->myChanllenge || defence->revenged);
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
    const UIManager::Pars strike = Launched();
    ASSERT_EQ(strike.Count(), 6u);
    EXPECT_EQ(strike[1].AsString(), attackerId);

    ASSERT_TRUE(Ended(attackerId, 2, 0));
    ASSERT_TRUE(RunUntil([this] { return wrapper->state.wangZheCache->wangZheInfo->info->leaveCount == 2; }));
    records = nullptr;
    ZevInitWangZheFightRecord(
        *wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_EQ(records->records.Count(), 2u);
    EXPECT_TRUE(records->records[1]->revenged);
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::KingLauncherStandIn, "kingLauncherZevUIManager").Base<zev::UIManager>();
