// The accumulated recharge offer, the script window a lost battle opens, from the shipped packs and script against
// the development server over loopback: opened by a lost battle it says so, opened otherwise it only tells of the
// gifts; its go button opens the recharge list and its close goes back to the window below.
#include "api/zev_http_wrapper.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "script_host_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
class RechargeOfferWindowTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("recharge-offer-device", {},
                      [](devserver::DevServer& s)
                      { RegisterGrant(s, {}, [](devserver::PlayerState& state) { state.level = 20; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        manager->LoadAssetMapping(mapping.str() + "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n");
        UIDelegate::UseMarkChangedHelper();
        ASSERT_TRUE(ConnectAndLogin("recharge-offer-player") && Grant() && LoadMain());
        scripts = std::make_unique<testing::ScriptHost>(engine, *wrapper);
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(Idle("ui_win_home"));
    }
    void TearDown() override
    {
        scripts.reset();
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    UIManager* Current() const { return controller->uiManager.Get(); }
    static std::string LabelOf(UIManager& window, const char* path)
    {
        Transform* node = window.gameObject().transform().Find(path);
        ui::Label* shown = node ? node->gameObject().GetComponent<ui::Label>() : nullptr;
        return shown ? shown->text() : std::string("<none>");
    }
    /// Taps the window's button as a player would; whether the named window is current then.
    bool Tap(UIManager& window, const char* button, const char* then)
    {
        Transform* node = window.gameObject().transform().Find(button);
        if (!node)
            return false;
        ui::UiSystem::For(engine).events().SimulateClick(node->gameObject());
        return Idle(then);
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::unique_ptr<testing::ScriptHost> scripts;
};
} // namespace

TEST_F(RechargeOfferWindowTest, ALostBattlesOfferSaysSoItsGoOpensTheRechargeListAndItsCloseGoesBack)
{
    struct Case
    {
        UIManager::Pars pars;
        const char* content;
    };
    const Case cases[] = {
        {{Variant(true)}, "胜败乃兵家常事。充值即可累计，累计越多，礼包越丰厚，助主公重整旗鼓！"},
        {{}, "充值即可累计，累计越多，礼包越丰厚。"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        UIManager* home = Current();
        home->ZevShowWindow(Handle<GameObject>(home->gameObject()), Text("ui_win_LuaUIAccumulate"), c.pars, false,
                            nullptr);
        ASSERT_TRUE(Idle("ui_win_LuaUIAccumulate"));
        UIManager* offer = Current();
        ASSERT_TRUE(offer && offer->hasLuaScript);
        EXPECT_EQ(LabelOf(*offer, "title"), "累计充值");
        EXPECT_EQ(LabelOf(*offer, "content"), c.content);
        EXPECT_EQ(LabelOf(*offer, "Go/label"), "前往充值");
        ASSERT_TRUE(Tap(*offer, "Go", "ui_win_pay"));
        UIManager* pay = Current();
        pay->ZevReturnBack(Handle<GameObject>(pay->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_LuaUIAccumulate"));
        ASSERT_TRUE(Tap(*Current(), "Close", "ui_win_home"));
        EXPECT_EQ(Current(), home);
    }
}
} // namespace zev
