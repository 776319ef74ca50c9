// The exploration window against the development server over loopback, on the server's own clock: a journey
// started from the formation and grade windows, the server's clock moved near its end and the window opened
// again (its opening reloads the record), the last events appearing one a second, the claim, and a free and a
// paid visit.
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "modes/campaign/explore_zev_ui_manager.h"
#include "modes/campaign/exploreformation_zev_ui_manager.h"
#include "modes/campaign/exploregrade_zev_ui_manager.h"
#include "modes/campaign/zev_explore_add_wu_jiang_prop.h"
#include "modes/campaign/zev_explore_event_list.h"
#include "modes/modes_install.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ExploreWindowLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "explore-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                o.clock = [this] { return serverMs.load(); };
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}},
                              [](devserver::PlayerState& p) { p.gold = 100; });
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIController::checkWindowHook = [](const Text& name) { return name; };
        UIDelegate::UseMarkChangedHelper();
        // The sample chapters and the exploration's tables, as the shipped ones hold them.
        auto root = testing::MakeRoot({
            {"exploregrade", {{"grade", {"1", "2", "3"}}, {"hour", {"2", "4", "8"}}, {"unlockLevel", {"1", "1", "1"}}}},
            {"explorecity",
             {{"city", {"Luoyang", "Xuchang", "Chengdu"}},
              {"mapX", {"0", "-300", "320"}},
              {"mapY", {"0", "120", "-160"}},
              {"wujiangX", {"0", "-280", "340"}},
              {"wujiangY", {"20", "140", "-140"}}}},
            {"explorewujiangcount", {{"wuJiangCount", {"1", "2", "3"}}, {"unlockVipLevel", {"0", "0", "5"}}}},
        });
        testing::UseTableRoot(root);
        // This fixture's own few tables cannot lay out the real popup's item cells: the claim is read as the
        // popup is asked for, and closed at once, as a player would.
        CityHooks::showReceivedItems = [this](Handle<GameObject>, Handle<GameObject>, const List<Ref<ZevRewardItem>>& items,
                                              const List<Text>&, CityHooks::ViewAction, bool, CityHooks::CloseAction onClosed)
        {
            for (const auto& item : *items)
                claimed.push_back(item->itemName.str() + " x" + std::to_string(item->count));
            if (onClosed)
                onClosed();
        };
        AlertHooks::showBuyCountAlertView = [this](const Text&, const Text&, int32_t cost, const Text&,
                                                   std::function<void()>, const Text&, std::function<void()> onSure,
                                                   bool, const Text&, const Text&)
        {
            confirmedCost = cost;
            if (onSure)
                onSure();
        };
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        InstallModes();
    }
    void TearDown() override
    {
        CityHooks::Clear();
        AlertHooks::showBuyCountAlertView = {};
        testing::DropTables();
        UIController::checkWindowHook = {};
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    bool OpenOver(const char* window)
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                             UIManager::Pars::New(), false, nullptr);
        return Idle(window);
    }
    /// Frames until done, the server's clock keeping pace with the engine's (a second each 30 frames).
    bool RunOnServerClock(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames && !done(); ++i)
        {
            engine.Step(Engine::DefaultStep);
            if (i % 30 == 29)
                serverMs += 1000;
        }
        return done();
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    static int Shown(const exploreZevUIManager& w)
    {
        const auto* list = w.eventList.Get();
        return list && list->ZevData() ? static_cast<int>(list->ZevData().Count()) : 0;
    }
    /// The window's event list once the routine has revealed what is due: each further second brings one more.
    static int TotalResults(const exploreZevUIManager& w)
    {
        int n = 0;
        for (const auto& item : *w.Resp()->items)
            n += static_cast<int>(item->results.Count());
        return n;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::atomic<int64_t> serverMs = 5'000'000; // read on the server's threads
    std::vector<std::string> claimed;
    std::vector<std::string> Claimed() const { return claimed; }
    int32_t confirmedCost = -1;
};

TEST_F(ExploreWindowLoopbackTest, AJourneyIsStartedPlayedBackNearItsEndClaimedAndVisited)
{
    ASSERT_TRUE(ConnectAndLogin("xu-shu"));
    ASSERT_TRUE(LoadMain());
    ASSERT_TRUE(Grant());
    LocalPlayerData::SetBool("RuleDialog_11", false);
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    mainZevUIManager::RegisterHooks();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));

    // Opened by name: idle, with the server's three generals of the day.
    ASSERT_TRUE(OpenOver("ui_win_explore"));
    auto* w = Top<exploreZevUIManager>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->myResp && w->Resp());
    EXPECT_EQ(w->Resp()->status, 0);
    EXPECT_EQ(w->myResp->dailyWuJiangs.Count(), 3u);
    EXPECT_EQ(w->exploreBtnLabel->text(), kit::Loc("explorestart"));

    // The start: two generals from the formation, the shortest grade.
    w->OnExploreBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_exploreformation"));
    auto* formation = Top<exploreformationZevUIManager>();
    ASSERT_NE(formation, nullptr);
    ASSERT_EQ(formation->wuJiangCount, 2);
    for (const auto& row : *formation->CandidateRows())
        if (row && row->wuJiangEx && row->wuJiangEx->wuJiang && !row->wuJiangEx->wuJiang->name.IsNullOrEmpty())
            formation->OnWuJiangChecked(row);
    ASSERT_EQ(formation->ChosenCount(), 2);
    formation->DoFightClick();
    ASSERT_TRUE(Idle("ui_win_exploregrade"));
    Top<exploregradeZevUIManager>()->ZevOnItemZevClick(1);
    ASSERT_TRUE(Idle("ui_win_explore", 600));
    ASSERT_EQ(w->Resp()->status, 1);
    ASSERT_EQ(w->Resp()->items.Count(), 2u);
    EXPECT_FALSE(w->exploreBtn->activeSelf());

    // Near the end on the server's clock; the window opened again reloads the record and plays the rest back.
    w->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_main"));
    serverMs += 2 * 3600 * 1000 - 8 * 1000;
    ASSERT_TRUE(OpenOver("ui_win_explore"));
    w = Top<exploreZevUIManager>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(RunUntil([w] { return w->Resp()->leaveTime <= 8000; }));
    const int total = TotalResults(*w);
    const int before = Shown(*w);
    ASSERT_LT(before, total);
    ASSERT_TRUE(RunOnServerClock([&] { return Shown(*w) > before; }, 60));
    ASSERT_TRUE(RunOnServerClock([&] { return Shown(*w) == total; }, 30 * 12));

    // The time runs out on the server: the finished display, then the claim.
    serverMs += 10 * 1000;
    w->ZevReloadValue();
    ASSERT_TRUE(RunUntil([w] { return w->exploreBtn->activeSelf() && w->exploreBtnLabel->text() == kit::Loc("explorereward"); }, 90));
    w->OnExploreBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([this] { return !Claimed().empty(); }));
    const std::vector<std::string> claimed = Claimed();
    EXPECT_NE(std::find(claimed.begin(), claimed.end(), "money_silver x200"), claimed.end());
    ASSERT_TRUE(RunUntil([w] { return w->Resp()->status == 0 && w->exploreBtnLabel->text() == kit::Loc("explorestart"); }));

    // A free visit, then a paid one that asks first.
    ASSERT_LE(w->Resp()->nextFreeTime, 0);
    w->OnVisitBtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([w] { return w->visitPanel->activeSelf() && w->Resp()->nextFreeTime > 0; }));
    EXPECT_EQ(confirmedCost, -1);
    ASSERT_TRUE(RunUntil([w] { return !w->visitCollider->activeSelf(); }, 90));
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;
    w->OnVisitBtnZevClick(Variant());
    EXPECT_EQ(confirmedCost, 20);
    ASSERT_TRUE(RunUntil([this, goldBefore] { return wrapper->ZevPlayerInfo()->gold == goldBefore - 20; }));
}
} // namespace
} // namespace zev
