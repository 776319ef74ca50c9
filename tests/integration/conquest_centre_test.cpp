// The conquest centre against the development server over loopback: a player whose first state is conquered
// opens the centre from the conquest map, raises a general's title with his tokens and appoints every governor
// of the state at once, and the attribute panel animates to the server's new sums.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/conquest/conquer_center_detail_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_states_manager_item.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Plays one long scenario through the real client windows and reads the results from their
// managers' fields and labels. SetUp starts the server with its test route, then the resource
// managers, the tables and the hooks that let windows open. The test body creates the UIController
// itself, so Idle has nothing to watch until then. Replies arrive while the engine is stepped, so
// each step that asks the server waits with a bounded RunUntil before its result is read. The same
// windows and references carry through the whole test, so the order of its steps matters.
class ConquestCentreTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "conquest-centre-device",
            [](devserver::DevServerOptions& o)
            {
                // The three starters are the generals the centre has to list and appoint. The test
                // later expects a non-empty list and at least three governed cities, so a shorter
                // list here can break both checks.
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500},
                                                                           {"wujiang_zhaoyun", 9, 2, 0, 1, 2800}};
            },
            [](devserver::DevServer& s)
            {
                // A route of this test's own server: it marks the barriers as passed directly in
                // the store, which spares the test the battles. The empty ServerAccept tells the
                // client nothing more than that the work is done.
                s.Register("testConquestPass",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               // The route counts on a logged-in player with a current zone, which
                               // is why PassFirstState comes after ConnectAndLogin.
                               const std::string zone = *players.CurrentZone(id);
                               (void)devserver::PassConquestBarriers(context.database, id, zone, 1);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        // The packs must be in place before ResManager starts its Init below. No overwrite option
        // is given, so the copy throws if a target file already exists; the persistent folder has
        // to start without these packs.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        // Init runs as a routine, so it is pumped here until done. A fatal failure in SetUp makes
        // the test framework skip the test body but still run TearDown.
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        const auto shipped = Fs::ReadAllText("res/packs/globalconfig/asset_mapping.txt");
        ASSERT_TRUE(shipped);
        manager->LoadAssetMapping(*shipped);
        zev::testing::UseSampleTableRoot();
        // Unloading comes after the switch of the table root, so that tables held from an earlier
        // root are not used by this test.
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("conquest-centre-player");
        ButtonList::Clear();
        // The statics outlive a test within one process. They are reset before RegisterHooks
        // installs this test's hooks, and again in TearDown for the next test.
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        RegisterNationWarHooks();
        // Decides by name which windows and items may open: a listed name is returned as it came,
        // another is answered with an empty text. A scenario that opens a further window needs its
        // name in this set.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main", "ui_win_conquer", "ui_win_ConquerCenterDetail",
                                                    "ui_item_conquerWujiang", "ui_item_conquerState",
                                                    "ui_item_conquerCityManager"};
            return open.contains(name.str()) ? name : Text("");
        };
    }

    void TearDown() override
    {
        // The hook is a static of UIController, so without this line the next test in the process
        // would inherit this test's window list.
        UIController::checkWindowHook = {};
        testing::DropTables();
        LoopbackTest::TearDown();
        // The shared registries are emptied after the base teardown, so entries made or touched
        // during it are cleared as well.
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    // Sends the test route and steps the engine until its callback sets the flag. False means no
    // answer came within the wait, and the ASSERT at the start of the test then stops before
    // LoadMain.
    bool PassFirstState()
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testConquestPass", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }

    bool Idle(const char* window)
    {
        // The name alone is not enough: currentWindow may already match while the controller is
        // still showing the window, so both conditions must hold.
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        // The predicate never holds, so this runs its full limit of ten and lets the new window
        // settle. The value returned is the one found before it.
        RunUntil([] { return false; }, 10);
        return reached;
    }

    /// Waits for the next attribute reply of the centre.
    bool NextAttribute(const ConquerCenterDetailZevUIManager& centre, const Ref<ZevZlzyAttribute>& before)
    {
        // A new reply is recognised by being another object than the one held before, so equal
        // sums still count as a new reply. The caller must take its reference before the click
        // that asks for it.
        return RunUntil([&] { return centre.zlzyAttribute && centre.zlzyAttribute != before; }, 600);
    }

    ResManager* manager = nullptr;
    // Null until the test body adds the component; Idle dereferences it.
    UIController* controller = nullptr;
};

TEST_F(ConquestCentreTest, TheMapOpensTheCentreATitleRisesAndAppointingAllAnimatesThePanelToTheNewSums)
{
    // The order counts: the pass route needs the session of the login, and the state has to be
    // conquered before the windows ask for it. The && stops at the first step that fails.
    ASSERT_TRUE(ConnectAndLogin("conquest-centre") && PassFirstState() && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    auto* main = dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(main, nullptr);
    main->OnZhuLuZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_conquer"));
    auto* map = dynamic_cast<ConquerZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(map, nullptr);
    // Two separate things are awaited: the summary that the server sends, and the static flag that
    // says the map can be moved again.
    ASSERT_TRUE(RunUntil([&] { return map->conquerSummaryInfo && ConquerZevUIManager::isEnabelMapMove; }, 600));

    map->OnManagerCenterZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_ConquerCenterDetail"));
    auto* centre = dynamic_cast<ConquerCenterDetailZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(RunUntil([&] { return centre->zlzyAttribute != nullptr; }, 600));
    EXPECT_EQ(centre->zlzyAttribute->teamPhyAtk, 0) << "no governor yet";
    // With no governor the label is the bare number. Once there are sums it may carry a second
    // line, which is why the later checks cut it at the line break.
    EXPECT_EQ(centre->LabelAt(7)->text(), "0");
    ASSERT_GT(centre->wujiangTeamInfos->WujiangTeamInfos.Count(), 0u);
    ASSERT_TRUE(centre->currentWujiangTeamInfo) << centre->currentCountyIndex;

    // The shown general holds the five tokens of his first rise.
    const Text raised = centre->currentWujiangTeamInfo->wuJiangTeamAttribute->name;
    // Five tokens held of five needed fill the slider: 5 / 5 = 1.
    EXPECT_FLOAT_EQ(centre->wujiangLevelSlider->value(), 1);
    Ref<ZevZlzyAttribute> before = centre->zlzyAttribute;
    centre->OnlevelUpZevClick(Variant());
    // The panel's reply comes last, so once it is here the title below can be read without a wait
    // of its own.
    ASSERT_TRUE(NextAttribute(*centre, before)) << "the rise reloads the summary, then the panel";
    EXPECT_EQ(centre->currentWujiangTeamInfo->wuJiangTeamAttribute->titleSid, 2);
    EXPECT_TRUE(centre->levelUpSuccessObj->activeSelf());
    bool listed = false;
    // Looks the general up by name, because the check is about the list's own record and not about
    // the one the centre currently shows.
    for (const auto& info : centre->wujiangTeamInfos->WujiangTeamInfos)
        listed = listed || (info->wuJiangTeamAttribute->name == raised && info->wuJiangTeamAttribute->titleSid == 2);
    EXPECT_TRUE(listed) << "the list's record took the new title";

    // The states page opens on the conquered state; appointing all fills its cities from the server.
    centre->pageTable->Check(2, false);
    RunUntil([] { return false; }, 5);
    // State 1 is the one the test route passed, so it is the state that can take governors here.
    ASSERT_EQ(centre->currentStateID, 1);
    // Taken afresh: the rise has already replaced the reply, and against the older reference the
    // next wait would end at once.
    before = centre->zlzyAttribute;
    centre->OnQuickAppointTipBtnZevClick(Variant());
    ASSERT_TRUE(NextAttribute(*centre, before));
    // The record holds the final sum as soon as the reply is in, while the label still moves
    // towards it. The checks below compare the two.
    const int32_t sum = centre->zlzyAttribute->teamPhyAtk;
    EXPECT_GT(sum, 0) << "the governors' titles add up";
    RunUntil([] { return false; }, 3);
    const std::string during = centre->LabelAt(7)->text();
    // Three steps into the animation the first line must differ from the sum, and after thirty
    // more it must equal it. A changed animation length has to keep the first reading inside it
    // and the second past its end. If the text has no line break, find gives npos and substr keeps
    // the whole text.
    EXPECT_NE(during.substr(0, during.find('\n')), std::to_string(sum)) << "still on its way";
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(centre->LabelAt(7)->text().substr(0, centre->LabelAt(7)->text().find('\n')), std::to_string(sum));
    int32_t governed = 0;
    // Items whose full state has not been loaded are skipped by the stateFull test. In state 1 a
    // city counts as governed when it carries a general's name.
    for (const auto& item : centre->stateItems)
        if (item->state->id == 1 && item->stateFull)
            for (const auto& city : item->stateFull->stateDeo->cityInfos)
                governed += city->wuJiangName.IsNullOrEmpty() ? 0 : 1;
    EXPECT_GE(governed, 3);
    // The expected text is looked up under its key, so the check follows the table instead of
    // fixed wording.
    EXPECT_EQ(centre->LabelAt(34)->text(), Localization::Localize(Text("conquerAppoint_unLoad")).str());

    // Closing goes back to the map and reloads its state.
    centre->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_conquer"));
    // This is the pointer taken before the centre opened: the map's manager lives on beneath the
    // centre, and its windows are switched on again when the centre closes.
    EXPECT_TRUE(map->windows->activeSelf());
}
} // namespace
} // namespace zev
