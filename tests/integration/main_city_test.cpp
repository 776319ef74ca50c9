// The main city screen after a main sync against the development server over loopback: it opens as the home
// window, fills its player panel from the synced player, lays out its bars by the server's rule record, and
// on a day's first entry asks the server for the carnival and opens it.
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "loopback_testing.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class MainCityLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("main-city-device", [](devserver::DevServerOptions& o)
                      { o.features.Of<devserver::CarnivalOptions>().titles = {"Lantern night"}; });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        manager->LoadAssetMapping("ui_win_main,Sources/Product/UI/MainCity/ui_win_main.prefab\r\n"
                                  "ui_win_addLegion,Sources/Product/UI/Legion/ui_win_addLegion.prefab\r\n"
                                  "Dialog,Sources/Product/UI/Story/Dialog.prefab\r\n");
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("main-city-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        UIController::checkWindowHook = [this](const Text& name)
        {
            asked.push_back(name.str());
            // Only the screen itself and the join window its legion button opens.
            return name == "ui_win_main" || name == "ui_win_addLegion" ? name : Text("");
        };
    }

    void TearDown() override
    {
        UIController::checkWindowHook = {};
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    bool ConnectLoginAndSync(const std::string& account) { return ConnectAndLogin(account) && LoadMain(); }

    mainZevUIManager* OpenMain()
    {
        SkipStoriesInTheShippedDialog(); // the city's first story line, before its entry pop-ups
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        if (!RunUntil([this] { return controller->currentWindow == "ui_win_main" && !controller->isShowingWindow; }))
            return nullptr;
        RunUntil([] { return false; }, 10);
        return dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    }

    static std::vector<std::string> Shown(const Handle<ButtonList>& bar)
    {
        std::vector<std::string> names;
        for (const Handle<GameObject>& button : bar->buttons)
            if (button && button->activeSelf())
                names.push_back(button->name);
        return names;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::vector<std::string> asked;
};

TEST_F(MainCityLoopbackTest, AfterTheMainSyncTheScreenShowsThePlayerAndOnlyTheUnlockedEntries)
{
    ASSERT_TRUE(ConnectLoginAndSync("zhang-fei"));
    testing::SetPlayerField(*wrapper, &FacadePlayerFields::ZevGongGaoDailyFirst, true);
    mainZevUIManager* main = OpenMain();
    ASSERT_NE(main, nullptr);
    const ZevPlayerInfo& player = *wrapper->ZevPlayerInfo();
    EXPECT_EQ(main->level->text(), "Lv." + std::to_string(player.Level));
    EXPECT_EQ(main->silver->text(), std::to_string(player.silver));
    EXPECT_EQ(main->gold->text(), std::to_string(player.gold));
    EXPECT_EQ(main->vipLevel->text(), "V" + std::to_string(player.VipLevel));
    EXPECT_EQ(main->nickName->text(), player.nickName.str());
    // A new player below every unlock of the server's rule record: the campaign entry only.
    ASSERT_LT(player.Level, wrapper->ZevSysInfo()->wujiangDetailLevel);
    EXPECT_EQ(Shown(main->bottomList), (std::vector<std::string>{"Chuzheng"}));
    // The day's first entry: the server lists the carnival, and the screen opens it.
    ASSERT_TRUE(RunUntil([this] { return !asked.empty() && asked.back() == "ui_win_jianianhua"; }));
    EXPECT_FALSE(wrapper->PlayerFields().ZevGongGaoDailyFirst);
}

TEST_F(MainCityLoopbackTest, TheLegionButtonAsksTheServerAndOpensTheJoinWindowForAPlayerWithoutALegion)
{
    ASSERT_TRUE(ConnectLoginAndSync("guan-yu"));
    mainZevUIManager* main = OpenMain();
    ASSERT_NE(main, nullptr);
    asked.clear();
    main->OnLegionZevClick(Variant());
    ASSERT_TRUE(
        RunUntil([this] { return controller->currentWindow == "ui_win_addLegion" && !controller->isShowingWindow; }));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "ui_win_addLegion") << "the button's own window; the join window asks for its description";
}
} // namespace
} // namespace zev
