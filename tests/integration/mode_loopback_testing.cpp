/*
 * Builds the client's windows, battle parts and resources inside one engine, then drives them
 * frame by frame until a window or a battle's end appears. `OpenCity` makes the `controller` that
 * the window helpers read, and `MakeBattleParts` makes the subscription that fills `battleEnd` for
 * `FoughtTo`. Input takes two routes: `Play` and `TapOn` run session steps, while `Tap` clicks a
 * widget directly. Much of the state touched is static and outlives a test, so `TearDown` has to
 * put it back.
 */
#include "mode_loopback_testing.h"

#include "app/popup_lines.h"
#include "app/session_script.h"
#include "battle/combat/battle_end_info.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "boot/init_behaviour.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "modes/challenge/bagua/battle_ba_gua_buff_prop.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "shipped_battle_content_testing.h"
#include "ui/controls/button_list.h"
#include "ui/ui_delegate.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
void ModeLoopbackTest::TearDown()
{
    GlobalDelegate::debate = {};
    UIController::checkWindowHook = {};
    LoopbackTest::TearDown();
    UIDelegate::Clear();
    mainZevUIManager::ResetStatics();
    ButtonList::Clear();
    // The flag limits this work to tests that swapped in the shipped tables. Both sources are
    // emptied before the unload, so whatever a later test loads comes from its own setup.
    if (shipped)
    {
        ResTableContainer::SetRootLoader({});
        MyPBFileHelper::SetAssetSource({});
        ResTableContainer::UnloadAll();
        Settings::Reload();
    }
}

void ModeLoopbackTest::UseShippedContent()
{
    // Set before the first step that can fail, so `TearDown` restores the tables even when the
    // setup stops halfway.
    shipped = true;
    // With `recursive` alone, `copy` throws if a target file already exists, so this can run once
    // per data folder. The packs have to be in place before `Init` starts reading resources.
    std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
    resources = &engine.CreateObject("ResManager").AddComponent<ResManager>();
    engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    resources->StartRoutine(resources->Init());
    // A failed `ASSERT_TRUE` returns from this method alone; the calling test goes on unless it
    // checks for a fatal failure itself.
    ASSERT_TRUE(RunUntil([this] { return resources->IsInitialized(); }));
    UseShippedTables();
    engine.CreateObject("Init").AddComponent<InitBehaviour>();
    engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
    UIDelegate::UseMarkChangedHelper();
    SkipStoriesInTheShippedDialog();
}

void ModeLoopbackTest::MakeBattleParts()
{
    engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    engine.CreateObject("FXManager").AddComponent<FXManager>();
    level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    ZevFightWuJiangSkillReads::BindUnitPassThroughs(); // the cards read their units as the program's do
    // Each battle-end message replaces the pointer, so after several fights `battleEnd` holds the
    // latest one.
    MsgCenter::instance()->Subscribe(
        MsgDef::Notify_BattleEnd,
        MsgAction::Bind(endToken, &battleEnd, [this](const Variant& v) { battleEnd = v.AsShared<BattleEndInfo>(); }));
}

void ModeLoopbackTest::OpenCity()
{
    mainZevUIManager::ResetStatics();
    mainZevUIManager::RegisterHooks();
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    // Allows 600 frames, twice the default of `Idle`, because the first window also waits for its
    // data.
    ASSERT_TRUE(Idle("ui_win_main", 600)) << "the current window is " << controller->currentWindow.str();
}

::testing::AssertionResult ModeLoopbackTest::Play(std::string_view steps)
{
    // The parser wants an object, so the bare array is wrapped: `[{"tap": "a"}]` becomes
    // `{"steps": [{"tap": "a"}]}`.
    auto script = ParseSessionScript(R"({"steps": )" + std::string(steps) + "}");
    if (!script)
        return ::testing::AssertionFailure() << script.error().message;
    requests.Watch();
    char* said = nullptr;
    std::size_t saidSize = 0;
    // The stream allocates `said` itself and sets pointer and size on a flush or close, so both
    // are read after `fclose` and the buffer is released with `free`.
    std::FILE* out = open_memstream(&said, &saidSize);
    if (!out)
        return ::testing::AssertionFailure() << "no stream for the player's lines";
    // The session's own bound of a wait no step bounds: a battle's end window comes within it.
    constexpr int32_t MostFrames = 30 * 300;
    bool played = false;
    {
        // The inner block ends the life of `popups`, which was given `out`, before the stream is
        // closed.
        const PopupLines popups(out);
        played = RunSessionScript(engine, requests, popups, *script, SessionOutput{MostFrames, false}, out, out);
    }
    std::fclose(out);
    const std::string lines(said, saidSize);
    std::free(said);
    // `<<` binds tighter than `?:`, so the lines are attached to the failure alone.
    return played ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << lines;
}

::testing::AssertionResult ModeLoopbackTest::TapOn(const GameObject& widget)
{
    if (!controller || !controller->uiManager)
        return ::testing::AssertionFailure() << "no current window to tap in";
    std::string path;
    // Builds the path from the widget upwards, and the window's own name is included because the
    // break comes after the prepend. A widget `Ok` in `Panel` of window `W` gives `Ok`,
    // `Panel/Ok`, then `W/Panel/Ok`.
    for (const Transform* node = &widget.transform(); node; node = node->parent())
    {
        path = path.empty() ? node->gameObject().name : node->gameObject().name + "/" + path;
        if (&node->gameObject() == &controller->uiManager->gameObject())
            break;
    }
    return Play(R"([{"waitSeconds": 0.5}, {"tap": ")" + path + R"("}])");
}

bool ModeLoopbackTest::Idle(const char* window, int frames)
{
    // Both conditions are needed: the name can already match while the manager is still showing
    // the window.
    return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                    frames);
}

bool ModeLoopbackTest::OpenOver(const char* window, UIManager::Pars pars)
{
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text(window),
                                         std::move(pars), false, nullptr);
    return Idle(window);
}

bool ModeLoopbackTest::Tap(const char* path, int frames)
{
    // The path here starts below the window, without the window's own name. A missing widget fails
    // at once; the frames are spent on waiting for a found but inactive one.
    Transform* found = controller->uiManager ? controller->uiManager->transform().Find(path) : nullptr;
    if (!found)
        return false;
    GameObject* widget = &found->gameObject();
    if (!RunUntil([widget] { return widget->activeInHierarchy(); }, frames))
        return false;
    ui::UiSystem::For(engine).events().SimulateClick(*widget);
    return true;
}

bool ModeLoopbackTest::FoughtTo(const char* screen, const char* endWindow)
{
    // Cleared first so that the end of an earlier fight cannot satisfy the last condition. The end
    // window gets 30 * 200 = 6000 frames, and without the subscription of `MakeBattleParts` the
    // result stays false.
    battleEnd = nullptr;
    return Idle(screen, 1200) && Idle(endWindow, 30 * 200) && battleEnd != nullptr;
}

std::vector<std::string> ModeLoopbackTest::BaGuaCells(bool enemy) const
{
    // An empty vector means the current window is no battle screen. A hidden cell still adds an
    // empty text, so an index in the result equals the cell's index: a shown cell followed by a
    // hidden one gives two entries.
    std::vector<std::string> shown;
    const auto* screen = Top<BattleBaseZevUIManager>();
    if (!screen)
        return shown;
    for (const Handle<GameObject>& cell : enemy ? screen->enemyBuffList : screen->myBuffList)
    {
        const auto* prop = cell ? cell->GetComponent<battleBaGuaBuffProp>() : nullptr;
        const bool visible = prop && cell->activeSelf() && prop->name && prop->attributeDes;
        shown.push_back(visible ? prop->name->text() + " " + prop->attributeDes->text() : "");
    }
    return shown;
}
} // namespace zev::testing
