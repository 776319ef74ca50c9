// The conquest visits against the development server over loopback: the map's visit button opens the visit
// window, a patrol is started, runs out on the virtual clock with the server's clock advanced beside it, is
// collected, and a question of the map's random events is answered right for its reward.
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/nationwar/conquest_visit_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/conquest/conquer_look_for_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_look_for_answer_item.h"
#include "nationwar/conquest/zev_random_event_manager.h"
#include "nationwar/conquest/zevrandom_event_item_pro.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/popups/received_items_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Takes a patrol through its whole life and then answers one random question, comparing the
// player's silver before and after each step. The server does not read real time: it reads a
// counter shared with the fixture, which the test moves along with the engine's frames. A test
// route brings the patrol's end close, so a long patrol needs few frames. The window keeps the
// time it was last told, so it has to be closed and opened again after that. At about 33 ms a
// frame, 3000 ms are some 90 frames, well within the limit of 600.
constexpr int64_t PatrolLeftMs = 3000;

// Holds the shared clock beside the usual client set-up. The server's lambdas each keep their own
// shared pointer to the counter, so it stays valid for as long as any of them does, and a store by
// the test is seen by the server at its next read.
class ConquestVisitTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "conquest-visit-device",
            [clock = serverMs](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                // The server's time stands still until the test stores a new value, so waits that
                // merely step the client do not use up the patrol.
                o.clock = [clock] { return clock->load(); };
            },
            [clock = serverMs](devserver::DevServer& s)
            {
                // Grant gives the account the generals and enough silver for the patrol's price,
                // which is paid from it below.
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}},
                              [](devserver::PlayerState& p) { p.silver = 50000; });
                // Sets the end of the running patrol to 3000 ms after the server's present time.
                // Clock and patrol must be read from the same counter, or the time left would come
                // out wrong.
                s.Register("testConquestPatrolLeft",
                           [clock](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const std::string zone = *players.CurrentZone(id);
                               (void)devserver::SetConquestPatrolLeft(context.database, id, zone, clock->load(),
                                                                      PatrolLeftMs);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        // Before Init, which needs the packs; an existing target file would make this copy throw.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        const auto shipped = Fs::ReadAllText("res/packs/globalconfig/asset_mapping.txt");
        ASSERT_TRUE(shipped);
        manager->LoadAssetMapping(*shipped);
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("conquest-visit-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        RegisterNationWarHooks();
        // Beside the windows, the items for received goods and event markers are listed, because
        // the test reads its rewards and questions from them.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main",           "ui_win_conquer",
                                                    "ui_win_ConquerLookFor", "ui_item_conquerCityManager",
                                                    "ui_item_receiveditem",  "ui_item_randomEventItem"};
            return open.contains(name.str()) ? name : Text("");
        };
        CityHooks::showReceivedItems = ShowReceivedItemPopup; // the real popup, as the program binds it
    }

    void TearDown() override
    {
        UIController::checkWindowHook = {};
        // The popup hook set at the end of SetUp is shared by the whole process, so it is taken
        // out again here.
        CityHooks::Clear();
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    bool Idle(const char* window)
    {
        // Both the name and the end of the showing phase are needed before the window's manager is
        // used.
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        RunUntil([] { return false; }, 10);
        return reached;
    }

    /// Frames of the virtual clock with the server's clock moved on by the same time.
    bool RunWithServerClock(const std::function<bool()>& done, int frames)
    {
        // The condition is tested before each frame, so nothing is stepped if it already holds.
        for (int i = 1; i <= frames && !done(); ++i)
        {
            engine.Step(Engine::DefaultStep);
            // Multiplying before dividing keeps the rounding from adding up: frames 1, 2 and 3
            // give 33, 66 and 100 ms, where adding 33 each time would give 99. The time counts
            // from start and not from the stored value, so the helper suits one run per test.
            serverMs->store(start + i * 1000 / 30);
        }
        // Asked once more, because the last permitted frame may be the one that fulfils it.
        return done();
    }

    // Needs a patrol that is already running. It changes the server's record alone; the open
    // window goes on with the time it was given earlier.
    bool ShiftPatrolEnd()
    {
        bool shifted = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { shifted = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testConquestPatrolLeft", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return shifted; });
    }

    // Goes from the main window over the map to the visits and gives null as soon as a stage is
    // not reached. The member main must be set before the call.
    ConquerLookForZevUIManager* OpenVisits()
    {
        main->OnZhuLuZevClick(Variant());
        if (!Idle("ui_win_conquer"))
            return nullptr;
        auto* map = dynamic_cast<ConquerZevUIManager*>(controller->uiManager.Get());
        if (!map || !RunUntil([&] { return map->conquerSummaryInfo && ConquerZevUIManager::isEnabelMapMove; }, 600))
            return nullptr;
        map->OnVisitBtnZevClick(Variant());
        if (!Idle("ui_win_ConquerLookFor"))
            return nullptr;
        auto* visits = dynamic_cast<ConquerLookForZevUIManager*>(controller->uiManager.Get());
        // The random events come in a reply of their own. A timeout here is not reported by this
        // helper; the test asserts randomEventInfo before it uses the list.
        if (visits)
            RunUntil([&] { return visits->randomEventInfo != nullptr; }, 600);
        return visits;
    }

    // 200 days are 200 x 86,400,000 = 17,280,000,000 ms, more than 32 bits hold, so the LL makes
    // the whole product 64 bits wide. A fixed start keeps the test free of the real date.
    static constexpr int64_t start = 200LL * 24 * 3600 * 1000;
    // Atomic, so the server may read the time while the test stores it.
    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(start);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    mainZevUIManager* main = nullptr;
    // Reads the items shown in the popup at the moment of the call; it stays non-empty for as long
    // as a popup is open.
    std::vector<std::pair<std::string, int32_t>> Received() { return zev::testing::ShownReceivedItems(engine.world()); }
};

TEST_F(ConquestVisitTest, APatrolRunsOutOnTheClockIsCollectedAndAQuestionAnsweredRightPaysItsReward)
{
    // Grant follows the login, as it is given to the account of the session, and precedes
    // LoadMain, so the client starts out with the silver.
    ASSERT_TRUE(ConnectAndLogin("conquest-visit") && Grant() && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    main = dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(main, nullptr);

    ConquerLookForZevUIManager* visits = OpenVisits();
    ASSERT_NE(visits, nullptr);
    // The status runs 0 for no patrol, 1 for one under way and 2 for one that is over and waits to
    // be collected. The same button starts and collects, depending on it.
    ASSERT_EQ(visits->initLookFor->silverLookFor->lookForStatus, 0);
    const int64_t silverBefore = wrapper->ZevPlayerInfo()->silver;
    visits->OnSliverLookForBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return visits->initLookFor->silverLookFor->lookForStatus == 1; }, 600));
    // The client's own player record must show the price as paid once the patrol has started.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silverBefore - devserver::ConquestPatrolSilver);
    EXPECT_TRUE(visits->timeObj->activeSelf());

    // The server's patrol nears its end; the map's visit button brings the record with the time left.
    ASSERT_TRUE(ShiftPatrolEnd());
    // Closing and opening again makes the window take a fresh record. Without it the countdown
    // would still run on the patrol's original length.
    visits->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_conquer")) << "the window stands in the map's place";
    // The visit window had replaced the map, so the map's manager is a new one and is fetched from
    // the controller.
    auto* map = dynamic_cast<ConquerZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(map, nullptr);
    map->OnVisitBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_ConquerLookFor"));
    visits = dynamic_cast<ConquerLookForZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(visits, nullptr);
    ASSERT_EQ(visits->initLookFor->silverLookFor->lookForStatus, 1);
    // The field is compared as the time left and not as a moment, so it can be at most the 3000 ms
    // just set.
    ASSERT_LE(visits->initLookFor->silverLookFor->nextRecoverTime, PatrolLeftMs);

    // The countdown runs out; the refresh it asks for finds the patrol over.
    ASSERT_TRUE(RunWithServerClock([&] { return visits->initLookFor->silverLookFor->lookForStatus == 2; }, 600));
    // The label is compared with the table's text for status 2, which shows that the window was
    // redrawn and not just its record changed.
    EXPECT_EQ(visits->LabelAt(ConquerLookForZevUIManager::silverLookForLabel)->text(),
              Localization::Localize(Text("conquerVisit_silverLookfor2")).str());
    EXPECT_FALSE(visits->timeObj->activeSelf());

    // Taken right before the collection, so the later difference is the patrol's pay and not its
    // price.
    const int64_t silverBeforeCollect = wrapper->ZevPlayerInfo()->silver;
    visits->OnSliverLookForBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !Received().empty(); }, 600));
    EXPECT_EQ(Received().front(), (std::pair<std::string, int32_t>{"silver", 20000}));
    // Collecting puts the patrol back to 0, ready to be started again.
    EXPECT_EQ(visits->initLookFor->silverLookFor->lookForStatus, 0);
    EXPECT_EQ(visits->initLookFor->silverLookFor->visitStateID, 2);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silverBeforeCollect + 20000);

    // A question marker of the event list: its first answer is the right one for question 1.
    ASSERT_TRUE(visits->randomEventInfo);
    ZevrandomEventItemPro* asked = nullptr;
    for (const auto& marker : visits->randomEventList->ShownMarkers())
    {
        // A marker may lack the component or its value, so both are tested before the type is
        // read. Type 2 with question 1 is the marker whose right answer the test knows.
        auto* item = marker->GetComponent<ZevrandomEventItemPro>();
        if (item && item->val && item->val->type == 2 && item->val->questionID == 1)
            asked = item;
    }
    ASSERT_NE(asked, nullptr);
    // Counted before the answer, so that the refetched list can be compared with it.
    const std::size_t shownBefore = visits->randomEventList->ShownMarkers().size();
    asked->onClickWrapper->onClick(Handle<GameObject>(asked->gameObject()));
    ASSERT_TRUE(visits->querstionPanel->activeSelf());
    // The question's text is looked up under key 1, the same id the marker was chosen by.
    EXPECT_EQ(visits->LabelAt(ConquerLookForZevUIManager::questionlabel)->text(),
              ResTableFullNameWrapper::GetItem(Text("ConquerRandomQuestion"), Text("1"), Text("questionDes")).str());
    // The patrol's popup has to go first. Left open, it would keep Received non-empty, so the next
    // wait would end at once and read the old 20000 silver instead of the answer's 5000.
    ASSERT_TRUE(zev::testing::CloseReceivedItems(engine.world()));
    const int64_t silverBeforeAnswer = wrapper->ZevPlayerInfo()->silver;
    // Item 0 is the first answer, the right one for this question; for another question the index
    // would have to change too.
    visits->answerItems[0]->onClickWrapper->onClick(Handle<GameObject>(visits->answerItems[0]->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return !Received().empty(); }, 600));
    EXPECT_EQ(Received().front(), (std::pair<std::string, int32_t>{"silver", 5000}));
    EXPECT_FALSE(visits->querstionPanel->activeSelf());
    // The popup shows what was announced; this checks that the player's silver really grew by the
    // same 5000.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silverBeforeAnswer + 5000);
    // The size drops by exactly one when the new list is in, so this fails both if the question
    // stays and if other markers are lost.
    ASSERT_TRUE(RunUntil([&] { return visits->randomEventList->ShownMarkers().size() == shownBefore - 1; }, 600))
        << "the list is fetched again without the answered question";
}
} // namespace
} // namespace zev
