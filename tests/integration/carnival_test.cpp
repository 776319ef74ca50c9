// The carnival against the development server over loopback: the hub lists the server's activities, an
// accumulation row is claimed once (its status kept in the server's store, the gold paid into the stored player
// and the red dot worked out again), and the script panel's sample script takes the decoded payload.
#include "api/zev_http_wrapper.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "events/carnival/jianianhua_lua_ui.h"
#include "events/carnival/jianianhua_panels.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "mode_loopback_fixture.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables.h"
#include "scripting/descriptor_sets.h"
#include "scripting/lua_helper.h"
#include "scripting/app_data.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Client::Library::LuaHelper;
using Client::Library::ProtoManager;

class CarnivalLoopbackTest : public ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("carnival-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          o.dataFolder = dataRoot.Root() / "server";
                          o.carnival = devserver::CarnivalOfTitles({"Lantern night"});
                          devserver::CarnivalActivity riddles;
                          riddles.activityID = 2;
                          riddles.activityType = 4;
                          riddles.title = "Lantern riddles";
                          o.carnival.push_back(riddles);
                      });
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        // The scripts come from the packs; the schemas from the field tables, as the program makes them.
        saved = LuaHelper::sources();
        auto schemas = std::make_shared<std::map<std::string, std::string>>(DescriptorSetsFromTables());
        LuaHelper::sources().loadPb = [schemas](std::string_view name)
        {
            const auto it = schemas->find(std::string(name));
            return it == schemas->end() ? std::vector<uint8_t>{}
                                        : std::vector<uint8_t>(it->second.begin(), it->second.end());
        };
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping = "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                              "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n"
                              "ui_win_receiveditemview,Sources/Product/UI/Popups/ui_win_receiveditemview.prefab\r\n"
                              "activity4.lua,Sources/Product/Lua/activity4.lua.bytes\r\n";
        for (const char* name : {"ui_win_jianianhua", "ui_item_jianianhua", "ui_win_leijichongzhi", "ui_win_activity4",
                                 "ui_item_daychongzhi", "ui_item_welfarereward"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
        engine.CreateObject("ProtoManager").AddComponent<ProtoManager>();
        UIController::checkWindowHook = [](const Text& name) { return name; };
        StateHooks::showFloat = [](const Text&, float, float) {};
        LocalPlayerData::SetCurrentUser("sun-quan");
        ASSERT_TRUE(ConnectAndLogin("sun-quan") && LoadMain());
        ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
        OpenCity();
    }

    void TearDown() override
    {
        StateHooks::Clear();
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
        JiaNianHuaState::Clear();
        ModeLoopbackTest::TearDown();
        LuaHelper::sources() = saved;
    }

    ResManager* manager = nullptr;
    LuaHelper::Sources saved;
};

TEST_F(CarnivalLoopbackTest, TheHubOpensWithTheServersActivitiesAndAClaimPaysOnceAndClearsTheRedDot)
{
    ASSERT_TRUE(OpenOver("ui_win_jianianhua"));
    auto* hub = Top<jianianhuaZevUIManager>();
    ASSERT_NE(hub, nullptr);
    leijichongzhiZevUIManager* panel = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            panel = hub->leijichongzhiObj ? hub->leijichongzhiObj->GetComponent<leijichongzhiZevUIManager>() : nullptr;
            return panel != nullptr;
        }));
    const Ref<FirstActivity> record = JiaNianHuaState::leijichongzhiItems;
    ASSERT_TRUE(record);
    ASSERT_EQ(record->firstsinglelist.Count(), 2u);
    EXPECT_EQ(record->firstsinglelist[0]->giftID, 1); // the claimable row first
    EXPECT_TRUE(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[0]->IsGet);
    EXPECT_TRUE(wrapper->ZevJiaNianHuaHint);

    const int32_t gold = wrapper->ZevPlayerInfo()->gold;
    const Ref<FirstSingleActivity> row = record->FindFirstSingleActivity(1);
    panel->OnGetBtnClick(row);
    ASSERT_TRUE(RunUntil([&] { return row->ReceivedStatus == 2 && !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 30);
    EXPECT_FALSE(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[0]->IsGet);
    EXPECT_FALSE(wrapper->ZevJiaNianHuaHint);

    // The stored claim holds for a fresh list, and a second claim pays nothing.
    jianianhuaZevUIManager::UpdateDuiHuan();
    ASSERT_TRUE(RunUntil([&] { return JiaNianHuaState::leijichongzhiItems != nullptr && !wrapper->isRequiring(); }));
    const Ref<FirstActivity> fresh = JiaNianHuaState::totaldataresp->rightdata->FindFirstActivity(1);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->FindFirstSingleActivity(1)->ReceivedStatus, 2);
    panel->OnGetBtnClick(fresh->FindFirstSingleActivity(1));
    ASSERT_TRUE(RunUntil([&] { return !wrapper->isRequiring(); }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, gold + 30);
}

TEST_F(CarnivalLoopbackTest, TheScriptPanelsSampleScriptTakesTheDecodedPayload)
{
    ASSERT_TRUE(OpenOver("ui_win_jianianhua"));
    auto* hub = Top<jianianhuaZevUIManager>();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(RunUntil([&] { return hub->leijichongzhiObj && !wrapper->isRequiring(); }));
    hub->OnJiaNianHuaItemZevClick(JiaNianHuaState::totaldataresp->leftdata->leftsingledata[1]);
    JiaNianHuaLuaUI* panel = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const auto it = hub->luaUIObjs.find(2);
            panel = it != hub->luaUIObjs.end() && it->second ? it->second->GetComponent<JiaNianHuaLuaUI>() : nullptr;
            return panel && !wrapper->isRequiring();
        }));
    EXPECT_TRUE(panel->hasLuaScript);
    EXPECT_EQ(panel->curActivityType, 4);
    const auto* labels = panel->gameObject().GetComponent<UILabelContainer>();
    ASSERT_TRUE(labels && !labels->labels.empty() && labels->labels[0]);
    ASSERT_TRUE(RunUntil([&] { return labels->labels[0]->text() == "activity 4"; }));
}
} // namespace
} // namespace zev::testing
