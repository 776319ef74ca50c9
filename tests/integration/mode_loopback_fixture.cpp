/*
 * Drives windows and battles frame by frame for the mode tests, on top of the loopback connection.
 * MakeBattleParts supplies the message center and level that RunLevel works with, and OpenCity
 * creates the controller that Idle and OpenOver read, so each must run before its users. Waiting
 * is done by stepping the engine up to a frame limit, so a window or battle that never finishes
 * gives a false or null result instead of a hang.
 */
#include "mode_loopback_fixture.h"

#include "battle/combat/battle_end_info.h"
#include "battle/stage/fx_manager.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "ui/ui_delegate.h"

namespace zev::testing
{
void ModeLoopbackTest::TearDown()
{
    // These hooks are global and would carry over into the next test. UIDelegate is cleared after
    // the base teardown, which therefore still runs with it in place.
    GlobalDelegate::debate = {};
    UIController::checkWindowHook = {};
    LoopbackTest::TearDown();
    UIDelegate::Clear();
}

void ModeLoopbackTest::MakeBattleParts()
{
    engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    engine.CreateObject("FXManager").AddComponent<FXManager>();
    level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    // Debates are skipped: both callbacks run at once, init before done, and either may be empty.
    GlobalDelegate::debate = [](const Text&, std::function<void()> init, std::function<void()> done, const Text&, bool)
    {
        if (init)
            init();
        if (done)
            done();
    };
}

void ModeLoopbackTest::OpenCity(const char* home)
{
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text(home);
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle(home));
}

bool ModeLoopbackTest::Idle(const char* window, int frames)
{
    // The name alone isn't enough, because the controller may still be in the middle of showing a
    // window.
    return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                    frames);
}

bool ModeLoopbackTest::OpenOver(const char* window, UIManager::Pars pars)
{
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                         std::move(pars), false, nullptr);
    return Idle(window);
}

std::shared_ptr<BattleEndInfo> ModeLoopbackTest::RunLevel(const std::function<void()>& start)
{
    auto* bus = MsgCenter::instance();
    auto token = std::make_shared<int>(0);
    std::shared_ptr<std::function<void()>> startAction;
    bool startAsked = false;
    std::shared_ptr<BattleEndInfo> end;
    // The handlers are subscribed before start is called, so messages sent during that call aren't
    // missed. They write to locals of this call.
    bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Bind(token, &startAction,
                                                                [&](const Variant& v)
                                                                {
                                                                    const VariantList& list = v.AsList();
                                                                    // The start action is the second entry. A shorter
                                                                    // list leaves nothing to run.
                                                                    if (list.size() > 1)
                                                                        startAction =
                                                                            list[1].AsShared<std::function<void()>>();
                                                                }));
    bus->Subscribe(MsgDef::Notify_PVEStart,
                   MsgAction::Bind(token, &startAsked, [&](const Variant&) { startAsked = true; }));
    bus->Subscribe(MsgDef::Notify_BattleEnd,
                   MsgAction::Bind(token, &end, [&](const Variant& v) { end = v.AsShared<BattleEndInfo>(); }));
    start();
    int32_t fightFrames = 0;
    for (int32_t frame = 0; frame < 30 * 200 && !end; ++frame)
    {
        engine.Step(Engine::DefaultStep);
        if (startAction)
        {
            // The action is taken out before it runs, so it runs once and a new one arriving
            // meanwhile isn't overwritten.
            const auto run = std::move(startAction);
            startAction = nullptr;
            (*run)();
        }
        if (startAsked)
        {
            startAsked = false;
            level->DoStartBattle();
        }
        // Only frames in play count. The time-out comes at the 2700th, and the equality makes it
        // happen once, well inside the loop's 6000 frames.
        if (level->IsGaming() && ++fightFrames == 30 * 90)
            level->TimeOut();
    }
    // Null when no battle end arrived within the frame limit.
    return end;
}
} // namespace zev::testing
