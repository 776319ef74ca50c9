// The battle test window against the development server over loopback: both formations picked through the
// formation screen, a PVP test and then a PVE test handed to the battle launcher, and the set-up found again in a
// reopened window after each.
#include "battle/level/level_behaviour.h"
#include "battle/view/screens/battle_temp_zev_ui_manager.h"
#include "core/msg_center.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/toggle.h"
#include "generals/debug/pvetest_zev_ui_manager.h"
#include "generals/formation/pve_formation_zev_ui_manager.h"
#include "loopback_fixture.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
const std::vector<devserver::GeneralRecord> Generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                        {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};

class BattleTestWindowLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("battle-test-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = Generals;
                      });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping = "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                              "ui_win_PVETest,Sources/Product/UI/Windows/ui_win_PVETest.prefab\r\n";
        for (const char* name :
             {"ui_win_pveformation", "ui_item_formationwujiang", "ui_item_WiseSkillFormation", "ui_item_AddWiseSkill"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        // Plain templates for the launcher and the two battle screens: their classes come by name.
        const std::string folder = "Sources/Product/UI/BattleTestFlow";
        ResourcePackWriter writer(folder);
        for (const char* window : {"ui_win_BattleTemp", "ui_win_pvpbattle", "ui_win_battle"})
        {
            const std::string json =
                std::string(R"({"name":")") + window + R"(","layer":5,"components":[{"type":"ui.Panel","depth":1}]})";
            const std::string path = folder + "/" + window + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += std::string(window) + "," + path + "\r\n";
        }
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/ui/battletestflow").ok());
        manager->LoadAssetMapping(mapping);
        UIDelegate::UseMarkChangedHelper();
        ASSERT_TRUE(ConnectAndLogin("battle-tester"));
        ASSERT_TRUE(LoadMain());
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(Idle("ui_win_home"));
    }
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const { return dynamic_cast<T*>(controller->uiManager.Get()); }
    PVETestZevUIManager* OpenTestWindow()
    {
        UIManager* current = controller->uiManager.Get();
        current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text("ui_win_PVETest"),
                               UIManager::Pars::New(), false, nullptr);
        return Idle("ui_win_PVETest") ? Top<PVETestZevUIManager>() : nullptr;
    }
    void Pick(PVETestZevUIManager& window, int button, const std::vector<std::string>& generals)
    {
        RunUntil([] { return false; }, 5);
        window.gameObject().GetComponent<OnClickContainer>()->onClickWrappers[button]->OnClick();
        ASSERT_TRUE(Idle("ui_win_pveformation"));
        auto* screen = Top<pveformationZevUIManager>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(RunUntil([this] { return wrapper->ZevCheckWiseSkillResp() != nullptr; }));
        const List<Text> stored = screen->formationInfo->formationWuJiangs.Clone();
        for (const Text& name : stored)
            Tap(*screen, name.str());
        for (const std::string& name : generals)
            Tap(*screen, name);
        screen->transform().Find("Window/FightBtn")->gameObject().GetComponent<UIEvent>()->OnClick();
        ASSERT_TRUE(Idle("ui_win_PVETest"));
    }
    void Tap(const pveformationZevUIManager& screen, const std::string& name)
    {
        RunUntil([] { return false; }, 5);
        for (const Handle<GameObject>& row : screen.list->ZevItems())
            if (auto* item = row->GetComponent<ZevFormationWuJiangItem>();
                item && item->val && item->val->wuJiangEx->wuJiang->name.str() == name)
            {
                item->onDetailZevClick->OnClick();
                return;
            }
        ADD_FAILURE() << "no row shows " << name;
    }
    void Begin(PVETestZevUIManager& window)
    {
        RunUntil([] { return false; }, 5);
        window.transform().Find("window/BeginFht")->gameObject().GetComponent<UIEvent>()->OnClick();
    }
    ResManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
    UIController* controller = nullptr;
};

TEST_F(BattleTestWindowLoopbackTest, APvpThenAPveTestReachTheLauncherAndTheSetUpComesBack)
{
    PVETestZevUIManager* window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    Pick(*window, 0, {"wujiang_guanyu"});
    Pick(*window, 1, {"wujiang_zhangfei", "wujiang_guanyu"});
    Begin(*window);
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    auto* launcher = Top<BattleTempZevUIManager>();
    ASSERT_NE(launcher, nullptr);
    const auto pvp = launcher->req.AsShared<PVPReq>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_EQ(pvp->oppwujiangs.Count(), 2u);
    EXPECT_EQ(pvp->oppwujiangs[0].str(), "wujiang_zhangfei");
    RunUntil([] { return false; }, 60); // the launcher's request and its answer

    // Back to the test window for the PVE test.
    UIManager* current = controller->uiManager.Get();
    current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_home"), UIManager::Pars::New(), false,
                        nullptr);
    ASSERT_TRUE(Idle("ui_win_home"));
    Prefs::Close(); // as a restart
    window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Info.SecondFormation->wuJiangs.Count(), 2u);
    window->PveCheck->Set(true);
    window->OnPveCheckZevClick(Variant());
    for (size_t i = 0; i < window->InputInfos.size(); ++i)
        window->InputInfos[i]->SetValue(i == 0 ? "1.5" : "2");
    Begin(*window);
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    launcher = Top<BattleTempZevUIManager>();
    ASSERT_NE(launcher, nullptr);
    const auto pve = launcher->req.AsShared<PVEReq>();
    ASSERT_NE(pve, nullptr);
    ASSERT_NE(pve->pveInfo, nullptr);
    EXPECT_EQ(pve->pveInfo->lifeCoeff, 1.5f);
    RunUntil([] { return false; }, 60);

    current = controller->uiManager.Get();
    current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_home"), UIManager::Pars::New(), false,
                        nullptr);
    ASSERT_TRUE(Idle("ui_win_home"));
    Prefs::Close();
    window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> inputs = window->InputTexts();
    ASSERT_EQ(inputs.size(), 13u);
    EXPECT_EQ(inputs[0], "1.5");
    EXPECT_EQ(inputs[12], "2");
    ASSERT_EQ(window->Info.FirstFormation->wuJiangs.Count(), 1u);
    EXPECT_EQ(window->Info.FirstFormation->wuJiangs[0].str(), "wujiang_guanyu");
}
} // namespace
} // namespace zev
