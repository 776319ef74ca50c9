#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/window_record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
class Transform;
class UIManager;

/// The window manager: one component on the UI root object "root". Keeps the current window and
/// the stack of records below it (bottom first), builds windows from templates through the object
/// cache, shifts each new window's panels above the current one, plays the open and back
/// animations on real time, and refuses overlapping changes with the busy flag. Main thread only;
/// asynchronous steps continue through callbacks and routines on this component.
///
/// A window whose InitShow does not continue within initShowTimeout seconds of real time is
/// logged and discarded (instance freed, group released, busy raises dropped), so navigation and
/// the session-expiry way out keep working. Only time while the transport has no request in
/// flight and no retry offer open counts. On session expiry the transport goes back to the address
/// its session was opened with.
class UIController final : public SingletonBehaviour<UIController>
{
public:
    using Pars = List<Variant>;
    using Action = std::function<void()>;

    static constexpr float ScaleTime = 0.2f;

    inline static int32_t After3DUILayer = 0;
    inline static int32_t Before3DUILayer = 0;
    inline static int32_t NoShow = 0;

    Handle<UIManager> uiManager;
    Text MainWindow;
    std::vector<Ref<WindowRecord>> Windows;
    Text currentWindow = Text("");
    int32_t currentDepthOffset = 0;
    bool before3D = false;
    bool isShowingWindow = false;
    Handle<UIManager> changeWindow;
    /// Frames until the next refresh hook, counted at each LateUpdate for the frames since the last one.
    int32_t ReShowCout = 30;
    /// Real seconds (while no request is in flight) a window may take to continue from InitShow;
    /// the setting "windowInitTimeout", held within 0.1 s and a day.
    float initShowTimeout = 30;

    [[nodiscard]] bool IsShowingWindow() const { return isShowingWindow; }
    [[nodiscard]] bool isGaming() const { return _gaming; }
    void SetIsGaming(bool value) { _gaming = value; }
    [[nodiscard]] GameObject* UIRoot() const;

    // Opening.
    void ShowWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                    Action onFinished);
    void TransTo(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                 Action onFinished);
    void ChangeWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                      Action onFinished);
    void ShowWindowWithOthersHide(const Handle<GameObject>& sender, const Text& name, const Pars& pars, bool before3D,
                                  Action onFinished);
    void ShowWindowForLua(const Handle<GameObject>& sender, const Text& windowName, const Variant& par, bool before3D,
                          Action onFinished);
    /// The review-mode replacement of a window name (unchanged outside review mode).
    [[nodiscard]] Text CheckWindow(const Text& oldName) const;
    /// The review mode's window-name map, filled by the start-up; unset, names stay.
    inline static Hook<Text(const Text&)> checkWindowHook;
    [[nodiscard]] int32_t CalcDepthOffset() const;
    [[nodiscard]] float CalcZOffset() const;
    [[nodiscard]] static float CalcZOffset(const Transform& trans);

    // Going back and home.
    void ReturnBack(const Handle<GameObject>& sender, int32_t level, Action OnBack);
    void ReturnBack(const Handle<GameObject>& sender, Action OnBack);
    void ReturnHome(const Handle<GameObject>& sender, Action OnBackHome);
    void ReturnHome();
    void ResetMain(const Text& mainWindow, bool before3D, Action onFinished);
    void LoadMain(bool before3D, Action onFinished);
    void tranverseEachWindow(const std::function<void(UIManager&)>& tranverse);
    /// The listener of the session-expiry message.
    void onReConnect(const Variant& info);

    // Widget events (the WidgetEventHooks).
    void OnClick(const Handle<GameObject>& sender, const Text& eventName);
    void OnDoubleClick(const Handle<GameObject>& sender, const Text& eventName);
    void OnSubmit(const Handle<GameObject>& sender, const Text& eventName);
    void OnHover(const Handle<GameObject>& sender, const Text& eventName);
    void OnLeave(const Handle<GameObject>& sender, const Text& eventName);
    void OnPress(const Handle<GameObject>& sender, const Text& eventName);
    void OnRelease(const Handle<GameObject>& sender, const Text& eventName);
    void OnSelect(const Handle<GameObject>& sender, const Text& eventName, bool selected);
    void OnInput(const Handle<GameObject>& sender, const Text& eventName, const Text& text);
    void OnKey(const Handle<GameObject>& sender, const Text& eventName, int32_t keyCode);
    /// Points the widget-event hooks (WidgetEventHooks) at this manager.
    void RegisterEventHooks();

    /// The window behaviour of the instance: the one it carries, else the registered class derived
    /// from UIManager named by the short window name + "ZevUIManager" through the name map, else a
    /// plain UIManager.
    [[nodiscard]] static UIManager* checkUIManager(GameObject& instance);
    /// "ui_win_start_audit" → "start".
    [[nodiscard]] static std::string ShortWindowName(std::string_view objectName);
    /// The direct child of the root of that name, or null.
    [[nodiscard]] GameObject* FindChild(std::string_view name) const;

    void AfterAwake() override;
    void Start() override;
    void LateUpdate() override;
    [[nodiscard]] bool LateUpdateIdle() const override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Change;

    // The frame of the last LateUpdate; frames passed idle in between count toward ReShowCout. -1: none since
    // enabling, so the next one counts itself alone.
    int64_t lastLateFrame = -1;
    void CountLateFrames(int64_t frames);

    void TransToInternal(const Text& windowName, const Handle<GameObject>& sender, const Pars& pars, bool before3D,
                         bool destoryOld, Action onFinished, bool clear);
    void DoTransTo(std::shared_ptr<Change> change);
    void AfterTransInit(std::shared_ptr<Change> change);
    void AfterTransAnimation(std::shared_ptr<Change> change);
    void DoShowWithOthersHide(std::shared_ptr<Change> change);
    void AfterHideInit(std::shared_ptr<Change> change);
    void AfterHideAnimation(std::shared_ptr<Change> change);
    void DoReturnBack(const Handle<GameObject>& sender, int32_t level, Action OnBack);
    void BackCreate(std::shared_ptr<Change> change);
    void AfterBackInit(std::shared_ptr<Change> change);
    void BackCompletion(std::shared_ptr<Change> change);
    void LoadMain(bool side, Action onFinished, int32_t loadingRaises);
    void DoLoadMain(std::shared_ptr<Change> change);
    void clearWindow();
    void ApplyTopBarRule(UIManager& window, bool side, int32_t depthOffset) const;
    void DestroyWindows(const std::vector<Ref<WindowRecord>>& records, const Handle<GameObject>& keep);
    /// Starts InitShow with a continuation that runs once, unless the change was discarded.
    void StartInit(const std::shared_ptr<Change>& change, const Pars& pars, std::function<void()> next);
    Routine WatchInit(std::shared_ptr<Change> change);
    void Discard(const std::shared_ptr<Change>& change);
    void Refuse(std::string_view why);
    void PlayOpen(const Handle<GameObject>& window, bool animate, Action done);
    void PlayBack(const Handle<GameObject>& window, bool animate, Action done);
    Routine OpenAnimation(Handle<GameObject> window, Action done);
    Routine BackAnimation(Handle<GameObject> window, Action done);
    void CacheWindow(const Text& name, std::function<void()> onCached);
    /// Null, logged and the busy flag cleared when the template is missing.
    GameObject* CreateWindow(const Text& name);
    void PlaceUnderRoot(GameObject& instance, bool side);
    /// Parenting, layer, ShowUI, doEnable, busy shade down, shade and top-bar rules, blocker up,
    /// then the open animation; then `then`.
    void ShowNewWindow(const std::shared_ptr<Change>& change, std::function<void()> then);
    [[nodiscard]] int32_t SideLayer(bool side) const;
    void Free(const Handle<GameObject>& object);
    void FinishChange(const Action& onFinished);

    bool _gaming = false;
    uint64_t changeSerial = 0;
    std::shared_ptr<Change> pending; // the change whose InitShow has not continued yet
};
} // namespace zev
