// A task's go button against the development server over loopback: from the main city a "target_task" row opens
// the ranking window above it, and from there a legion task goes back to the main city and presses its legion
// button, whose "InitLegion" lands a player without a legion in the join window.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "events/tasks/task_go_to_helper.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "legion/add_legion_zev_ui_manager.h"
#include "loopback_testing.h"
#include "modes/pvp/rank/rank_zev_ui_manager.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class TaskGoToRoadTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("task-go-to-device", {},
                      [](devserver::DevServer& s)
                      { RegisterGrant(s, {}, [](devserver::PlayerState& state) { state.level = 30; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("task-go-to-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main", "ui_win_rank", "ui_win_addLegion"};
            return open.contains(name.str()) ? name : Text("");
        };
    }

    void TearDown() override
    {
        UIController::checkWindowHook = {};
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    bool Idle(const char* window)
    {
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        RunUntil([] { return false; }, 10);
        return reached;
    }

    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        for (const auto& record : controller->Windows)
            names.push_back(record->windowName.str());
        return names;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(TaskGoToRoadTest, ATaskRowOpensItsWindowAndALegionTaskPressesTheMainCitysLegionButton)
{
    ASSERT_TRUE(ConnectAndLogin("sun-quan") && Grant() && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    auto* main = dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(main, nullptr);

    // "rank" is shown above the main city, which stays below it.
    TaskGoToHelper::ZevGoToMethed(Handle<GameObject>(main->gameObject()), Text("rank"), false);
    ASSERT_TRUE(Idle("ui_win_rank"));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_win_main"})); // under the ranking window
    auto* rank = dynamic_cast<rankZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(rank, nullptr);

    // The legion task from there: back to the main city, whose legion button asks the server.
    TaskGoToHelper::ZevGoToMethed(Handle<GameObject>(rank->gameObject()), Text("army"), false);
    ASSERT_TRUE(Idle("ui_win_addLegion"));
    EXPECT_NE(dynamic_cast<addLegionZevUIManager*>(controller->uiManager.Get()), nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_win_main"})); // the ranking window is gone
}
} // namespace
} // namespace zev
