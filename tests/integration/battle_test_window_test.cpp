// The battle test window against the development server over loopback with the shipped content: both formations
// picked through the formation screen, a PVP test that the launcher takes to the PVP battle screen and a PVE test
// that it takes to the main battle screen, and the set-up found again in a reopened window after each.
#include "api/generals/wise_skill_api.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/screens/battle_temp_zev_ui_manager.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "boot/init_behaviour.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "loopback_testing.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "shipped_battle_content_testing.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Plays one set-up through the test window twice, first as PVP and then as PVE, on a single engine
// and login. SetUp brings up resources, shipped content, login and main data before the UI
// controller, because the windows draw on all of them. The helpers press the controls a player
// would and then wait for the controller to come to rest on the expected window. The request
// caught by Listen is compared with what the level driver was started with, so Listen has to run
// before Begin. Starter generals are given to the server here because the formation screen can
// only pick from rows it shows.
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
                          o.features.Of<devserver::ContentPaths>().levelFolder =
                              std::filesystem::path("res") / "levels";
                          o.features.Of<devserver::PlayerStart>().starterGenerals = Generals;
                      });
        // Copying without an overwrite option throws if a target file already exists, so the
        // persistent folder must not hold these packs yet. They are in place before ResManager
        // initialises.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init runs as a routine over several frames, hence the wait on the next line before
        // content is used.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UseShippedContent();
        UIDelegate::UseMarkChangedHelper();
        ASSERT_TRUE(ConnectAndLogin("battle-tester"));
        ASSERT_TRUE(LoadMain());
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        mainZevUIManager::RegisterHooks();
        // The main window is named before the hooks are registered. Nothing here opens it
        // explicitly; the wait below expects the controller to do so.
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        ASSERT_TRUE(Idle("ui_win_main"));
    }
    // The calls after the base class are static, so what they reset would otherwise outlive this
    // fixture and reach the next test in the process.
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        ResTableContainer::SetRootLoader({});
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
    }

    /// What the program has beside the windows: the shipped configuration (with the loopback's login address),
    /// table root and battle content, the graphics level and the battle's camera and effects.
    void UseShippedContent()
    {
        testing::UseShippedBattleContent(engine);
    }

    // Both conditions are needed: the name says which window is current, the flag that no show is
    // still under way. Returns false when the frames run out.
    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    // Gives null when the top window is of another type, so callers check the result before using
    // it.
    template <class T> T* Top() const { return dynamic_cast<T*>(controller->uiManager.Get()); }
    // Opens the test window from whichever window is current. Returns null if it does not come to
    // rest in time or has another type.
    PVETestZevUIManager* OpenTestWindow()
    {
        UIManager* current = controller->uiManager.Get();
        current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text("ui_win_PVETest"),
                               UIManager::Pars::New(), false, nullptr);
        return Idle("ui_win_PVETest") ? Top<PVETestZevUIManager>() : nullptr;
    }
    // Replaces one side's team. Button 0 edits the player's own formation and button 1 the
    // opponent's, as the PVP request later shows.
    void Pick(PVETestZevUIManager& window, int button, const std::vector<std::string>& generals)
    {
        // The condition never holds, so this simply lets five frames pass before the click; its
        // false result is of no interest.
        RunUntil([] { return false; }, 5);
        window.gameObject().GetComponent<OnClickContainer>()->onClickWrappers[button]->OnClick();
        ASSERT_TRUE(Idle("ui_win_pveformation"));
        auto* screen = Top<pveformationZevUIManager>();
        ASSERT_NE(screen, nullptr);
        // The screen's formation is not read until the wise skill reply is there.
        ASSERT_TRUE(RunUntil([this] { return ZevCheckWiseSkillResp(*wrapper) != nullptr; }));
        // A tap takes a listed general out or puts an absent one in, so the loop walks a copy
        // rather than the list the taps change. With guanyu stored and zhangfei, guanyu wanted,
        // guanyu is tapped out first, then both go in, in the order asked for.
        const List<Text> stored = screen->formationInfo->formationWuJiangs.Clone();
        for (const Text& name : stored)
            Tap(*screen, name.str());
        for (const std::string& name : generals)
            Tap(*screen, name);
        // Opened from the test window, this button confirms the team and leads back there instead
        // of starting a battle.
        screen->transform().Find("Window/FightBtn")->gameObject().GetComponent<UIEvent>()->OnClick();
        ASSERT_TRUE(Idle("ui_win_PVETest"));
    }
    // Clicks the first row showing the given general. Rows without the item component or without a
    // value are passed over, and a name found nowhere is recorded as a failure without stopping
    // the helper.
    void Tap(const pveformationZevUIManager& screen, const std::string& name)
    {
        RunUntil([] { return false; }, 5);
        for (const Handle<GameObject>& row : screen.list->ZevItems())
            if (auto* item = row->GetComponent<ZevFormationWuJiangItem>();
                item && item->val && item->val->wuJiangEx->wuJiang->name.str() == name)
            {
                // Returning straight after the click also means the rows are not walked any
                // further once the click may have changed them.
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
    /// The request of the next start, as the window broadcasts it.
    void Listen()
    {
        // Emptied so that the request of an earlier battle cannot pass for the next one.
        started = Variant();
        // Each call subscribes again, but such handlers store the same payload in the same field,
        // so a repeat does not alter the result.
        MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick,
                                         MsgAction::FromFunction([this](const Variant& req) { started = req; }));
    }
    /// Ends the battle on show and goes back to the main window.
    void LeaveBattle()
    {
        // The battle is recycled while its screen is still the current window, and only then is
        // the main window asked for.
        MsgCenter::instance()->Broadcast(SysMsgDef::Notify_Battle_Recyle);
        UIManager* current = controller->uiManager.Get();
        current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_main"), UIManager::Pars::New(),
                            false, nullptr);
        ASSERT_TRUE(Idle("ui_win_main"));
    }

    // Empty until a start is broadcast after Listen; the tests read it as the request type they
    // expect.
    Variant started;
    ResManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
    UIController* controller = nullptr;
};

TEST_F(BattleTestWindowLoopbackTest, APvpThenAPveTestReachTheirBattleScreensAndTheSetUpComesBack)
{
    PVETestZevUIManager* window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    Pick(*window, 0, {"wujiang_guanyu"});
    Pick(*window, 1, {"wujiang_zhangfei", "wujiang_guanyu"});
    Listen();
    Begin(*window);

    // The launcher sends the test request and shows its level on the PVP battle screen against "TestPvP".
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 1200));
    // Yields null if the window broadcast some other request type, which the next line catches.
    const auto pvp = started.AsShared<PVPReq>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_EQ(pvp->wujiangs.Count(), 1u);
    EXPECT_EQ(pvp->wujiangs[0].str(), "wujiang_guanyu");
    ASSERT_EQ(pvp->oppwujiangs.Count(), 2u);
    EXPECT_EQ(pvp->oppwujiangs[0].str(), "wujiang_zhangfei");
    EXPECT_EQ(level->url.str(), "TestPVPVBattle");
    // The level must have been started with the very request the window broadcast.
    EXPECT_EQ(level->info.AsShared<PVPReq>(), pvp);
    auto* pvpScreen = Top<pvpbattleZevUIManager>();
    ASSERT_NE(pvpScreen, nullptr);
    EXPECT_EQ(pvpScreen->oppName, "TestPvP");
    ASSERT_TRUE(pvpScreen->enemyName);
    EXPECT_EQ(pvpScreen->enemyName->text(), "TestPvP");
    ASSERT_TRUE(pvpScreen->myName);
    EXPECT_EQ(pvpScreen->myName->text(), wrapper->ZevPlayerInfo()->nickName.str());
    // Reaching the screen is not yet the fight: the soldier lists are checked only once the level
    // reports that it is gaming.
    ASSERT_TRUE(RunUntil([this] { return level->IsGaming(); }, 600)) << "the screen starts the fight";
    EXPECT_FALSE(pvpScreen->mySoldiers.empty());
    EXPECT_FALSE(pvpScreen->enemySoldiers.empty());
    LeaveBattle();

    // The PVE test from a reopened window (as after a restart).
    Prefs::Close();
    // The pointer is taken anew, since the window from before the battle is not used again.
    window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    // The two generals picked with button 1 before the battle; this window has had no pick of its
    // own.
    EXPECT_EQ(window->Info.SecondFormation->wuJiangs.Count(), 2u);
    // The toggle is switched on before its handler is called by hand, so the handler runs with the
    // new state in place.
    window->PveCheck->Set(true);
    window->OnPveCheckZevClick(Variant());
    // The first input gets a value of its own, so a mix-up between it and the others would show in
    // the request.
    for (size_t i = 0; i < window->InputInfos.size(); ++i)
        window->InputInfos[i]->SetValue(i == 0 ? "1.5" : "2");
    Listen();
    Begin(*window);
    ASSERT_TRUE(Idle("ui_win_battle", 1200));
    const auto pve = started.AsShared<PVEReq>();
    ASSERT_NE(pve, nullptr);
    ASSERT_NE(pve->pveInfo, nullptr);
    // Both 1.5 and 2 are exact in a float, so plain equality is enough here.
    EXPECT_EQ(pve->pveInfo->lifeCoeff, 1.5f);
    EXPECT_EQ(pve->pveInfo->hurtCoeff, 2.0f);
    EXPECT_EQ(level->url.str(), "TestPVEBattle");
    EXPECT_EQ(level->info.AsShared<PVEReq>(), pve);
    ASSERT_NE(Top<battleZevUIManager>(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return level->IsGaming(); }, 600)) << "the screen starts the fight";
    LeaveBattle();

    // Closing and reopening once more shows that the PVE inputs are kept as well as the teams.
    Prefs::Close();
    window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> inputs = window->InputTexts();
    ASSERT_EQ(inputs.size(), 13u);
    EXPECT_EQ(inputs[0], "1.5");
    // Index 12 is the last of the 13 inputs, so both ends of the list are checked.
    EXPECT_EQ(inputs[12], "2");
    // The PVE part never called Pick, so this is still the team chosen before the PVP battle.
    ASSERT_EQ(window->Info.FirstFormation->wuJiangs.Count(), 1u);
    EXPECT_EQ(window->Info.FirstFormation->wuJiangs[0].str(), "wujiang_guanyu");
}
} // namespace
} // namespace zev
