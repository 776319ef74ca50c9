#pragma once

// Test-only: the packs that the build made from res/packs, the bundle manager and the object cache,
// a UI root with the window manager, counting the window layer's hooks, and a recording window class.

#include "core/msg_center.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "protocol/loading_hooks.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"
#include "ui/script_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_hooks.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// Every lifecycle step of every recording window, as "<short name>:<step>".
inline std::vector<std::string>& Steps()
{
    static std::vector<std::string> steps;
    return steps;
}

/// A window that records its steps; its InitShow continues at once unless holdInit is set.
class RecordingWindow : public UIManager
{
public:
    inline static bool holdInit = false;
    /// Runs when a recording window wakes: tests set flags there.
    inline static std::function<void(RecordingWindow&)> onInitOther;
    Action heldContinuation;
    Pars receivedPars;
    bool parsWereNull = false;
    int32_t clicks = 0;
    std::vector<std::string> handled;

    void Record(const char* step) { Steps().push_back(ShortWindowName() + ":" + step); }
    std::string ShortWindowName() const { return UIController::ShortWindowName(name()); }

    void ZevInitOther() override
    {
        Record("InitOther");
        if (onInitOther)
            onInitOther(*this);
    }
    void ZevDoActive() override { Record("DoActive"); }
    void ZevDeActive() override { Record("DeActive"); }
    void ZevDoAfterEnable() override { Record("AfterEnable"); }
    void ZevDoEnable() override { Record("DoEnable"); }
    void ZevdoHide() override { Record("Hide"); }
    void ZevdoUnhide() override { Record("Unhide"); }
    void ZevDoDisable() override { Record("DoDisable"); }
    void ZevDoShowUI() override
    {
        Record("ShowUI");
        UIManager::ZevDoShowUI();
    }
    void ZevDoShow3D() override { Record("Show3D"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        Record("InitShow");
        receivedPars = pars;
        parsWereNull = pars.IsNull();
        if (holdInit)
            heldContinuation = std::move(onFinished);
        else
            onFinished();
    }
    void OnDestroy() override
    {
        Record("Destroy");
        UIManager::OnDestroy();
    }
    void OnSureBtnZevClick(const Variant&)
    {
        ++clicks;
        handled.push_back("OnSureBtnZevClick");
    }
    void OnFastBtnZevClick(const Variant&) { handled.push_back("OnFastBtnZevClick"); }
};

/// The window manager with its test windows, on an engine the fixture owns: Start in SetUp, Stop in TearDown.
struct WindowsPart
{
    explicit WindowsPart(Engine& e) : engine(e) {}

    void Start()
    {
        Steps().clear();
        RecordingWindow::holdInit = false;
        std::filesystem::copy(ZEV_UI_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, DefaultFrameBound));
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);

        UIDelegate::UseMarkChangedHelper();
        // What every tap, shown window and ended battle calls, as the program binds it.
        InstallWindowViewHooks();
        // The top resource bar is the city's: under the window layer alone there is none to refresh or hide.
        WindowHooks::hasTopWindow = [] { return false; };
        WindowHooks::BindValue = [] {};
        WindowHooks::HideTopWindow = [] {};
        LoadingHooks::showLoading = [this] { ++loadingUp; };
        LoadingHooks::hideLoading = [this] { --loadingUp; };
        LoadingHooks::hideLoadAll = [this]
        {
            loadingUp = 0;
            ++hideAlls;
        };
        LoadingHooks::showLoadCollider = [this] { colliderUp = true; };
        LoadingHooks::hideLoadCollider = [this] { colliderUp = false; };
        WindowHooks::showShadow = [this](bool, int32_t depth) { shadowDepth = depth; };
        WindowHooks::hideShadow = [this] { shadowDepth = -1; };

        root = &engine.CreateObject("root");
        controller = &root->AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_home"; }, DefaultFrameBound));
    }

    void Stop()
    {
        LoadingHooks::Clear();
        WindowHooks::Clear();
        UIDelegate::Clear();
        ScriptViewHost::load = {};
        UIController::checkWindowHook = {};
        RecordingWindow::holdInit = false;
        RecordingWindow::onInitOther = {};
    }

    /// Steps until the manager is idle again, then two frames more for the deferred destroys.
    bool Settle()
    {
        const bool idle = engine.RunUntil([this] { return !controller->isShowingWindow; }, DefaultFrameBound);
        engine.RunFrames(2);
        return idle;
    }

    Handle<GameObject> Current() const
    {
        return controller->uiManager ? Handle<GameObject>(controller->uiManager->gameObject()) : Handle<GameObject>();
    }

    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        for (const auto& record : controller->Windows)
            names.push_back(record->windowName.str());
        return names;
    }

    /// Short names of the windows under the root, in child order, "-" appended when inactive.
    std::vector<std::string> Alive() const
    {
        std::vector<std::string> names;
        for (Transform* child : root->transform().children())
        {
            GameObject& object = child->gameObject();
            if (object.IsPendingDestroy())
                continue;
            names.push_back(UIController::ShortWindowName(object.name) + (object.activeSelf() ? "" : "-"));
        }
        return names;
    }

    template <class T = RecordingWindow> T* Window(std::string_view name) const
    {
        GameObject* object = controller->FindChild(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Opens a window over the current one and settles: its component, or null when it did not open.
    template <class T> T* Open(const char* name, const UIManager::Pars& pars = {}, bool before3D = false)
    {
        controller->ShowWindow(Current(), Text(name), pars, before3D, nullptr);
        Settle(); // a window waiting for its reply settles once the test answers
        return Window<T>(name);
    }

    /// The window's component (a recording stand-in unless named) when it is the current window.
    template <class T = RecordingWindow> T* Showing(std::string_view name) const
    {
        return controller->currentWindow == name && Current() ? Current()->GetComponent<T>() : nullptr;
    }

    Engine& engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    GameObject* root = nullptr;
    UIController* controller = nullptr;
    int32_t loadingUp = 0;
    int32_t hideAlls = 0;
    bool colliderUp = false;
    int32_t shadowDepth = -1;
};

/// The window part under the names that window tests use; a fixture holding it declares these beside it.
class WindowsTest : public ::testing::Test
{
protected:
    void SetUp() override { windows.Start(); }
    void TearDown() override { windows.Stop(); }

    void StepFrames(int32_t n) { engine.RunFrames(n); }
    bool Settle() { return windows.Settle(); }
    Handle<GameObject> Current() const { return windows.Current(); }
    std::vector<std::string> Stack() const { return windows.Stack(); }
    std::vector<std::string> Alive() const { return windows.Alive(); }
    template <class T = RecordingWindow> T* Window(std::string_view name) const { return windows.Window<T>(name); }
    template <class T> T* Open(const char* name, const UIManager::Pars& pars = {}, bool before3D = false)
    {
        return windows.Open<T>(name, pars, before3D);
    }
    template <class T = RecordingWindow> T* Showing(std::string_view name) const { return windows.Showing<T>(name); }

    ScopedDataRoot dataRoot{"zev-ui"};
    Engine engine;
    WindowsPart windows{engine};
    ResManager*& manager = windows.manager;
    ObjectCache*& cache = windows.cache;
    GameObject*& root = windows.root;
    UIController*& controller = windows.controller;
    int32_t& loadingUp = windows.loadingUp;
    int32_t& hideAlls = windows.hideAlls;
    bool& colliderUp = windows.colliderUp;
    int32_t& shadowDepth = windows.shadowDepth;
};
} // namespace zev::testing
