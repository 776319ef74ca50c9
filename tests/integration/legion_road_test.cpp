// The legion's main road against the development server over loopback: a player without a legion founds one
// from the join window and lands in the legion window through the main city's re-entry (message 1002); a
// second account applies, and the chief accepts it on the applications page. In a two-member legion the chief
// duels the other member through the shipped launcher on the PVP battle screen with the server's level and back to
// the legion window, picks his red packet and makes the day's donation.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/stage/battle_camera.h"
#include "boot/init_behaviour.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/legion/legion_member_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "legion/add_legion_zev_ui_manager.h"
#include "legion/create_legion_zev_ui_manager.h"
#include "legion/donate_zev_ui_manager.h"
#include "legion/legion_zev_ui_manager.h"
#include "legion/legionmemberdetail_zev_ui_manager.h"
#include "legion/legionpacket_zev_ui_manager.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/legion.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class LegionRoadTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "legion-road-device",
            [](devserver::DevServerOptions& o)
            { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, {},
                              [](devserver::PlayerState& state)
                              {
                                  state.gold = 1000;
                                  state.silver = 20'000;
                                  state.level = 20;
                              });
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped tables: the flags of table "skill" among them.
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("legion-road-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        // The main city and the legion's own windows open; the description script window and the rest do not.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main",         "ui_win_legion",
                                                    "ui_win_addLegion",    "ui_win_createLegion",
                                                    "ui_win_legionmemberdetail", "ui_win_legionpacket",
                                                    "ui_win_donate",       "ui_win_BattleTemp",
                                                    "ui_win_pvpbattle",    "ui_win_pvpbattleend"};
            return open.contains(name.str()) ? name : Text("");
        };
        AlertHooks::showAlertView = [this](const Text&, const Text& content, const Text&, std::function<void()>,
                                           const Text&, std::function<void()> onSure, bool, bool, bool,
                                           std::function<void()>)
        {
            dialogs.push_back(content.str());
            sure = std::move(onSure);
        };
        AlertHooks::showWarning =
            [this](const Text&, const Text& content, const Text&, std::function<void()> onSure, bool)
        {
            dialogs.push_back(content.str());
            sure = std::move(onSure);
        };
    }

    void TearDown() override
    {
        testing::DropTables();
        ModeLoopbackTest::TearDown();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    /// Logs the account in, grants it gold and a level, and syncs its main data.
    bool Play(const std::string& account) { return ConnectAndLogin(account) && Grant() && LoadMain(); }

    mainZevUIManager* OpenMain()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        if (!Idle("ui_win_main"))
            return nullptr;
        return dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    }

    /// Runs until that window is the current one and the window manager is idle.
    bool Idle(const char* window)
    {
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        RunUntil([] { return false; }, 10);
        return reached;
    }

    template <class T> T* Current() const { return dynamic_cast<T*>(controller->uiManager.Get()); }

    /// A request straight to the server, for the steps before the windows under test.
    template <class Req, class Resp> Ref<Resp> Ask(std::string_view url, Ref<Req> request)
    {
        Ref<Resp> got;
        bool done = false;
        wrapper->ZevHttpRequest<Req, Resp>(
            Text(std::string(url)), std::move(request),
            [&](const Ref<Resp>& r)
            {
                got = r;
                done = true;
            },
            nullptr, RequestFlags{.showLoading = false, .retry = false});
        RunUntil([&] { return done; });
        return got;
    }

    ResManager* manager = nullptr;
    std::vector<std::string> dialogs;
    std::function<void()> sure;
};

TEST_F(LegionRoadTest, APlayerFoundsALegionLandsInItAndAcceptsASecondAccountsApplication)
{
    ASSERT_TRUE(Play("liu-bei"));
    mainZevUIManager* main = OpenMain();
    ASSERT_NE(main, nullptr);

    main->OnLegionZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_addLegion"));
    auto* join = Current<addLegionZevUIManager>();
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->legions.IsNullOrEmpty());
    join->OnCreateZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_createLegion"));
    auto* create = Current<createLegionZevUIManager>();
    ASSERT_NE(create, nullptr);
    create->nameInput->SetValue("Peach");
    create->decInput->SetValue("brothers until the end");
    create->OncreatelegionZevClick(Variant());
    ASSERT_EQ(dialogs, std::vector<std::string>{"Create_hint"});
    ASSERT_TRUE(sure);
    sure();
    // Both windows close, the main city runs its legion entry again and the founder lands in his legion.
    ASSERT_TRUE(Idle("ui_win_legion"));
    auto* home = Current<legionZevUIManager>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->legionInfo && home->selfInfo);
    EXPECT_EQ(home->legionInfo->name, "Peach");
    EXPECT_EQ(home->nameLabel->text(), "Peach");
    EXPECT_EQ(home->selfInfo->memberType, "Chief");
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 1000 - 200); // the price, and the top bar's record follows
    const int32_t legionId = home->legionInfo->id;

    // A second account finds the legion and applies; the legion asks for approval.
    controller->ReturnHome();
    ASSERT_TRUE(Idle("ui_win_main"));
    ASSERT_TRUE(Play("zhang-fei"));
    dialogs.clear();
    main = Current<mainZevUIManager>(); // the legion window replaced the screen, which opened anew
    ASSERT_NE(main, nullptr);
    main->OnLegionZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_addLegion"));
    join = Current<addLegionZevUIManager>();
    ASSERT_NE(join, nullptr);
    ASSERT_EQ(join->legions.Count(), 1u);
    ASSERT_TRUE(RunUntil([&] { return join->detail && join->detail->legion; }));
    EXPECT_EQ(join->detail->legion->id, legionId);
    join->OnAddZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
    EXPECT_EQ(dialogs, std::vector<std::string>{"addStatus_1"});
    EXPECT_EQ(join->addTitle->text(), "cancelLegion");

    // The chief accepts it on the applications page.
    controller->ReturnHome();
    ASSERT_TRUE(Idle("ui_win_main"));
    ASSERT_TRUE(Play("liu-bei"));
    main = Current<mainZevUIManager>();
    ASSERT_NE(main, nullptr);
    main->OnLegionZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legion"));
    home = Current<legionZevUIManager>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->applyHint->activeSelf());
    home->pageTable->Check(2, false);
    ASSERT_TRUE(RunUntil([&] { return home->applies.Count() == 1; }));
    EXPECT_EQ(home->applies[0]->nickName, "zhang-fei");
    home->OnApplyAcceptZevClick(home->applies[0]);
    ASSERT_TRUE(RunUntil([&] { return home->members.Count() == 2; }));
    EXPECT_EQ(home->members[1]->memberType, "Soldier");
    EXPECT_EQ(home->applies.Count(), 0u);
    EXPECT_FALSE(home->applyHint->activeSelf());

    // The chief makes the new member his vice chief from the member detail.
    Ref<ZevLegionMember> fei = home->members[1];
    EXPECT_EQ(fei->nickName, "zhang-fei");
    home->OnMemberDetailZevClick(fei);
    ASSERT_TRUE(Idle("ui_win_legionmemberdetail"));
    auto* detail = Current<legionmemberdetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->subCheifBtn->activeSelf());
    dialogs.clear();
    detail->OnSubCheifBtnZevClick(Variant());
    ASSERT_EQ(dialogs, std::vector<std::string>{"setSubCheif"});
    sure();
    ASSERT_TRUE(Idle("ui_win_legion"));
    ASSERT_TRUE(RunUntil([&] { return fei->memberType == "SubChief"; }));
    EXPECT_EQ(home->selfInfo->memberType, "Chief");

    // Back on the member page a duel first fetches the member's profile from the server.
    home->pageTable->Check(0, false);
    ASSERT_TRUE(fei->hasBattleCount);
    home->OnMemberBtnZevClick(fei);
    ASSERT_TRUE(RunUntil([&] { return home->oppInfo != nullptr; }));
    EXPECT_EQ(home->oppInfo->playerName, "zhang-fei");
}

TEST_F(LegionRoadTest, AMemberDuelsAnotherPicksHisRedPacketAndDonates)
{
    // A two-member legion: liu-bei founds it, zhang-fei applies and is accepted.
    ASSERT_TRUE(Play("liu-bei"));
    auto found = MakeRef<ZevCreateLegionReq>();
    found->name = Text("Peach");
    found->flag = Text("ui_skill_sunjian0");
    const auto made = Ask<ZevCreateLegionReq, ZevCreateLegionResp>(Requests::CreateLegion.name, found);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->status, 0);
    ASSERT_TRUE(Play("zhang-fei"));
    auto apply = MakeRef<LegionAddReq>();
    apply->legionId = made->legionId;
    ASSERT_TRUE((Ask<LegionAddReq, ZevLegionAddResp>(Requests::AddLegion.name, apply)));
    ASSERT_TRUE(Play("liu-bei"));
    auto applies = MakeRef<ZevLegionApplyReq>();
    applies->armyId = made->legionId;
    const auto waiting = Ask<ZevLegionApplyReq, ZevLegionApplyResp>(Requests::CheckLegionApply.name, applies);
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->records.Count(), 1u);
    auto accept = MakeRef<ZevApprovalApplyReq>();
    accept->playerId = waiting->records[0]->playerId;
    accept->armyId = made->legionId;
    accept->accept = true;
    ASSERT_TRUE((Ask<ZevApprovalApplyReq, ZevApprovalApplyResp>(Requests::ApprovalApply.name, accept)));
    ASSERT_TRUE(server->Service<devserver::LegionPackets>()->Give("zhang-fei", 90, 2));
    ASSERT_TRUE(LoadMain()); // the founding's price in the cached record

    // The member page lists both, the other member's row with his packet, and the red dot is on.
    // The battle's parts, for the duel through the shipped launcher and PVP battle screen.
    MakeBattleParts();
    SkipStoriesInTheShippedDialog();
    engine.CreateObject("Init").AddComponent<InitBehaviour>();
    engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
    InstallModes();
    mainZevUIManager* main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->OnLegionZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legion"));
    auto* home = Current<legionZevUIManager>();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->members.Count(), 2u);
    Ref<ZevLegionMember> fei = home->members[1];
    EXPECT_EQ(fei->nickName, "zhang-fei");
    ASSERT_EQ(fei->packets.Count(), 1u);
    EXPECT_TRUE(home->memberHint->activeSelf());
    const int32_t levelBefore = home->legionInfo->level;
    const int32_t expBefore = home->legionInfo->currentExp;

    // The duel: the member's profile, then the server's level in the launcher.
    ASSERT_TRUE(fei->hasBattleCount);
    home->OnMemberBtnZevClick(fei);
    ASSERT_TRUE(RunUntil([&] { return home->oppInfo != nullptr; }));
    home->ZevDoBattle(home->myInfo, home->oppInfo);
    ASSERT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_pvpbattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(home->selfInfo->todayBattleCount, 1);
    const bool won = battleEnd->isWin;
    ASSERT_TRUE(ModeLoopbackTest::Tap(won ? "Window/btns/Sure" : "Window/lose/btns/Sure", 30 * 10));
    ASSERT_TRUE(Idle("ui_win_legion")) << "the current window is " << controller->currentWindow.str();
    home = Current<legionZevUIManager>();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->members.Count(), 2u);
    fei = home->members[1];

    // His red packet: the share in the packet window, the gold in the player's record, the dot off.
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;
    home->OnMemberPacketZevClick(fei);
    ASSERT_TRUE(Idle("ui_win_legionpacket"));
    auto* packet = Current<legionpacketZevUIManager>();
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->gold->text(), "45");
    ASSERT_EQ(packet->logs.Count(), 1u);
    EXPECT_EQ(packet->logs[0]->nickName, "liu-bei");
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore + 45);
    EXPECT_EQ(fei->packets.Count(), 0u);
    EXPECT_FALSE(home->memberHint->activeSelf());
    packet->OnSureBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legion"));

    // The day's donation of the first kind: silver paid, the legion's experience up.
    const int64_t silverBefore = wrapper->ZevPlayerInfo()->silver;
    home->OnDonateBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_donate"));
    auto* donate = Current<donateZevUIManager>();
    ASSERT_NE(donate, nullptr);
    const int32_t cost = home->legionInfo->donate1SilverCount;
    const int32_t exp = home->legionInfo->donate1Exp;
    ASSERT_GT(cost, 0);
    dialogs.clear();
    donate->ZevDonate(0);
    ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
    ASSERT_TRUE(sure);
    std::exchange(sure, {})();
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silverBefore - cost);
    EXPECT_EQ(home->legionInfo->level, levelBefore);
    EXPECT_EQ(home->legionInfo->currentExp, expBefore + exp);
    EXPECT_TRUE(home->selfInfo->hasDonate);
    // A second donation the same day is answered without a request.
    dialogs.clear();
    donate->ZevDonate(1);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silverBefore - cost);
}
} // namespace
} // namespace zev
