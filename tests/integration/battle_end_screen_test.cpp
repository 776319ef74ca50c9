// The campaign's end of a battle against the development server over loopback: the level of a stage comes from
// the server and fights until it ends, the end screen sends "PVEBattleEnd" and presents the answer, and confirm
// steps three windows back with the battle recycled.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "loopback_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/requests/battle.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class BattleEndScreenLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("battle-end-device",
                      [](devserver::DevServerOptions& o) { o.levelFolder = std::filesystem::path("res") / "levels"; });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name :
             {"ui_win_battleend", "ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent",
              "ui_win_battleend_wujiangContent", "ui_win_battleend_alwaysattackwujiang", "ui_item_loseWuJiang"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        // Story lines during the fight are read at once.
        GlobalDelegate::debate =
            [](const Text&, std::function<void()> init, std::function<void()> done, const Text&, bool)
        {
            if (init)
                init();
            if (done)
                done();
        };
    }
    void TearDown() override
    {
        GlobalDelegate::debate = {};
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; });
    }
    bool OpenOver(const char* window, UIManager::Pars pars = UIManager::Pars::New())
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                             std::move(pars), false, nullptr);
        return Idle(window);
    }

    /// Runs the stage's level from the server as the launcher and the battle screen do, to its result.
    std::shared_ptr<BattleEndInfo> Fight(int32_t chapter, int32_t stage)
    {
        auto* bus = MsgCenter::instance();
        auto token = std::make_shared<int>(0);
        std::shared_ptr<std::function<void()>> startAction;
        bool startAsked = false;
        std::shared_ptr<BattleEndInfo> end;
        bus->Subscribe(MsgDef::Notify_LevelLoaded,
                       MsgAction::Bind(token, &startAction,
                                       [&](const Variant& v)
                                       {
                                           const VariantList& list = v.AsList();
                                           if (list.size() > 1)
                                               startAction = list[1].AsShared<std::function<void()>>();
                                       }));
        bus->Subscribe(MsgDef::Notify_PVEStart,
                       MsgAction::Bind(token, &startAsked, [&](const Variant&) { startAsked = true; }));
        bus->Subscribe(MsgDef::Notify_BattleEnd,
                       MsgAction::Bind(token, &end, [&](const Variant& v) { end = v.AsShared<BattleEndInfo>(); }));
        auto request = MakeRef<ZevStartPVEPB>();
        request->daguanID = chapter;
        request->xiaoguanID = stage;
        level->StartLevel(Requests::PVEBattle, request);
        int32_t fightFrames = 0;
        for (int32_t frame = 0; frame < 30 * 200 && !end; ++frame)
        {
            engine.Step(Engine::DefaultStep);
            if (startAction)
            {
                const auto start = std::move(startAction);
                startAction = nullptr;
                (*start)();
            }
            if (startAsked)
            {
                startAsked = false;
                level->DoStartBattle();
            }
            // The battle screen's clock: the fight ends at its time limit when nobody has won by then.
            if (level->IsGaming() && ++fightFrames == 30 * 90)
                level->TimeOut();
        }
        return end;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    LevelBehaviour* level = nullptr;
};

TEST_F(BattleEndScreenLoopbackTest, AStageBattleEndsOnTheServerIsPresentedAndConfirmStepsBackThreeWindows)
{
    ASSERT_TRUE(ConnectAndLogin("zhao-yun"));
    ASSERT_TRUE(LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_home");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_home"));
    // The campaign map, the formation screen and the battle screen stand in the stack under the end screen.
    for (const char* window : {"ui_win_a", "ui_win_b", "ui_win_c"})
        ASSERT_TRUE(OpenOver(window));

    const std::shared_ptr<BattleEndInfo> end = Fight(1, 1);
    ASSERT_TRUE(end);
    ASSERT_TRUE(end->info.AsShared<ZevStartPVEPB>());
    EXPECT_FALSE(end->bSkip);

    const int32_t stagesBefore = wrapper->CurrentLevelId();
    ASSERT_TRUE(OpenOver("ui_win_battleend", BattleEndManager::EndPars(end, 30, {})));
    auto* screen = controller->FindChild("ui_win_battleend")->GetComponent<battleendZevUIManager>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->battleEndRespInfo);
    // Only the server's answer carries the player's level and the stage's attempts left.
    EXPECT_EQ(screen->battleEndRespInfo->playerOldLevel, wrapper->ZevPlayerInfo()->Level);
    EXPECT_GT(screen->battleEndRespInfo->leaveCount, 0);
    EXPECT_EQ(screen->battleEndRespInfo->isWin, end->isWin); // the server's answer for this outcome
    if (end->isWin)
    {
        EXPECT_TRUE(screen->winWindow->activeSelf());
        EXPECT_EQ(wrapper->CurrentLevelId(), stagesBefore + 1); // the stage's clear folded into the caches
    }
    else
        EXPECT_TRUE(screen->loseWindow->gameObject().activeSelf());
    // A victory shows its confirm after the stars; the defeat panel has its own.
    GameObject* sure =
        end->isWin ? screen->sureBtn.Get() : &screen->loseWindow->transform().Find("btns/Sure")->gameObject();
    ASSERT_TRUE(RunUntil([sure] { return sure->activeInHierarchy(); }, 30 * 8));

    sure->GetComponent<UIEvent>()->OnClick();
    ASSERT_TRUE(Idle("ui_win_a"));
    std::vector<std::string> stack;
    for (const auto& record : controller->Windows)
        stack.push_back(record->windowName.str());
    EXPECT_EQ(stack, (std::vector<std::string>{"ui_win_home"})); // under the current "ui_win_a"
    EXPECT_FALSE(level->leveling);                               // the end screen's leave recycled the battle
}
} // namespace
} // namespace zev
