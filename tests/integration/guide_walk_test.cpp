// A new account walked through two guides in the main city against the development server over loopback:
// each guided click performs the screen's own entry, each finished step reaches the server, a step's rewards come
// back with the report, and after a new login the progress the server kept resumes where it stopped.
#include "api/zev_http_wrapper.h"
#include "boot/start/login_hooks.h"
#include "boot/start/zone_hooks.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/type_binders.h"
#include "devserver/boot/login_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/template.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "guide/guide_tables_testing.h"
#include "guide/zev_new_guide_controller.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/controls/button_list.h"
#include "ui/guide_hooks.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::StepHeader;

class GuideWalkTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "guide-device",
            [](devserver::DevServerOptions& o) {
                o.features.Of<devserver::LoginOptions>().guideRewards = {{1, 2, {{"item_guide_gift", 2}}, {}, 30}};
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        manager->LoadAssetMapping("ui_win_main,Sources/Product/UI/MainCity/ui_win_main.prefab\r\n"
                                  "fx_ui_shou01,Sources/Product/UI/Effects/fx_ui_shou01.prefab\r\n"
                                  "Dialog,Sources/Product/UI/Story/Dialog.prefab\r\n");
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("guide-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        UIController::checkWindowHook = [this](const Text& name)
        {
            asked.push_back(name.str());
            return name == "ui_win_main" ? name : Text(""); // only the screen itself opens
        };
        // Two entries a new player sees: the country war and the campaign. Guide 1 takes both; guide 2 has three
        // steps over them and resumes at its second once its first is done.
        const std::string war = "bottomwindow/second/buttons/CountryWarBtn";
        const std::string campaign = "bottomwindow/bottom/buttons/Chuzheng";
        testing::UseGuideTables(
            {{"guide", {"index", "skip", "skipServer"}, {{"1", "0", "0"}, {"2", "0", "0"}}},
             {"guide_1", StepHeader(), {{"1", "ui_win_main", war, "", "The war map"}, {"2", "ui_win_main", campaign}}},
             {"guide_2",
              StepHeader(),
              {{"1", "ui_win_main", campaign, "", "", "2"},
               {"2", "ui_win_main", war, "", "", "2"},
               {"3", "ui_win_main", campaign, "", "", "3"}}}});

        const auto text = Fs::ReadAllText("res/packs/ui_scene/guide.json");
        ASSERT_TRUE(text);
        auto tpl = Template::FromJson(*text, "guide.json");
        ASSERT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        guide = &object.AddComponent<ZevNewGuideController>();
        object.SetActive(false); // as the scene set-up leaves it
        ASSERT_TRUE(TypeBinders::Bind("ZevNewGuideController", *guide));
        GuideHooks::hasNewGuide = [] { return true; };
    }

    void TearDown() override
    {
        UIController::checkWindowHook = {};
        GuideHooks::Clear();
        testing::ForgetGuideTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    /// The login's guide steps: the records rebuilt from the tables, then the server's progress merged.
    bool LoginWithGuide(const std::string& account)
    {
        if (!ConnectAndLogin(account))
            return false;
        LoginHooks::initGuide();
        bool done = false;
        bool ok = false;
        ZoneHooks::checkGuide([&] { done = ok = true; }, [&] { done = true; });
        return RunUntil([&] { return done; }) && ok && LoadMain();
    }

    mainZevUIManager* OpenMain()
    {
        SkipStoriesInTheShippedDialog(); // the city's first story line, before its entry pop-ups
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        if (!RunUntil([this] { return controller->currentWindow == "ui_win_main" && !controller->isShowingWindow; }))
            return nullptr;
        return dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    }

    /// The name of the hinted target once a hint shows, or "-".
    std::string WaitForHint()
    {
        RunUntil([this] { return guide->IsHinting(); }, 60);
        const ZevGuideStepItem* target = guide->HintedTarget();
        return guide->IsHinting() && target && target->clickObj ? target->clickObj->name : std::string("-");
    }

    /// A touch on the click panel, as the player's finger gives it.
    void TouchClickPanel()
    {
        ASSERT_TRUE(guide->ClicBtnPanel);
        ui::UiSystem::For(engine).events().SimulateClick(guide->ClicBtnPanel->gameObject());
    }

    /// Frames until no request is in flight (the step report).
    void Settle()
    {
        RunUntil([] { return false; }, 5);
        ASSERT_TRUE(RunUntil([] { return !HttpBehaviour::instance()->IsRequestInFlight(); }));
        RunUntil([] { return false; }, 5);
    }

    bool Asked(const char* window) const { return std::find(asked.begin(), asked.end(), window) != asked.end(); }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    ZevNewGuideController* guide = nullptr;
    std::vector<std::string> asked;
};

TEST_F(GuideWalkTest, ANewAccountIsGuidedThroughTheMainCityAndResumesWhereItStoppedAfterANewLogin)
{
    ASSERT_TRUE(LoginWithGuide("zhao-yun"));
    ASSERT_EQ(guide->guides().size(), 2u);
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;
    ASSERT_NE(OpenMain(), nullptr);

    EXPECT_EQ(WaitForHint(), "CountryWarBtn");
    EXPECT_EQ(guide->CurrentGuideID(), 1);
    EXPECT_EQ(guide->hintLabel->text(), "The war map");
    EXPECT_TRUE(guide->fxPrefab); // the finger came from its pack
    TouchClickPanel();
    EXPECT_TRUE(Asked("ui_win_CountryWarSituation")); // the entry's own click ran
    Settle();
    EXPECT_EQ(WaitForHint(), "Chuzheng");
    TouchClickPanel();
    Settle();
    EXPECT_TRUE(guide->guides()[0]->isFinished);
    // The second step's reward came back with its report.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore + 30);

    // Guide 2 starts at the next window change and stops after its first step.
    WindowHooks::changeWindow(controller->uiManager.Get());
    EXPECT_EQ(WaitForHint(), "Chuzheng");
    EXPECT_EQ(guide->CurrentGuideID(), 2);
    TouchClickPanel();
    Settle();
    EXPECT_EQ(WaitForHint(), "CountryWarBtn");

    // A new login forgets everything but what the server kept.
    ASSERT_TRUE(LoginWithGuide("zhao-yun"));
    EXPECT_FALSE(guide->canGuide());
    ASSERT_EQ(guide->guides().size(), 2u);
    EXPECT_TRUE(guide->guides()[0]->isFinished);
    EXPECT_TRUE(guide->guides()[1]->steps[0]->finished);
    EXPECT_FALSE(guide->guides()[1]->steps[1]->finished);
    WindowHooks::changeWindow(controller->uiManager.Get());
    EXPECT_EQ(WaitForHint(), "CountryWarBtn");
    EXPECT_EQ(guide->CurrentGuideID(), 2);
}
} // namespace
} // namespace zev
