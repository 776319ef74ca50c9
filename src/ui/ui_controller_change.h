#pragma once

// Internal to the window manager's sources.

#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
/// One window change in progress, shared by its continuations.
struct UIController::Change
{
    uint64_t serial = 0;
    Text name;
    Pars pars;
    bool side = false;
    bool destoryOld = false;
    bool clear = false;
    Action completion; // clears the busy flag, then the caller's callback
    Handle<GameObject> instance;
    Handle<UIManager> window;
    Handle<UIManager> previous;
    Text previousName;
    int32_t previousDepthOffset = 0;
    bool previousSide = false;
    int32_t depthOffset = 0;
    std::vector<Ref<WindowRecord>> toDestroy; // top first
    std::vector<Handle<UIManager>> toHide;    // bottom first
    Ref<WindowRecord> target;                 // going back
    bool recreated = false;
    bool continued = false;
    bool discarded = false;
    int32_t loadingRaises = 0; // busy-shade raises this change still owes a lower
    bool restoreStack = false; // a discarded back change puts the stack back
    std::vector<Ref<WindowRecord>> savedStack;

    /// The opening of the created instance over the manager's current window: the previous state taken, the
    /// depth under the current window, hidden on NoShow, the window behaviour checked; then as Activate.
    [[nodiscard]] bool OpenOverCurrent(UIController& manager, GameObject& object, bool trackChange);
    /// Takes the window behaviour of the instance and activates it, raising the busy shade when asked; without
    /// one frees the instance, refuses and answers false.
    [[nodiscard]] bool Activate(UIController& manager, UIManager* behaviour, bool raiseLoading);
    /// After the open animation: the new window told it is enabled and shown in 3D; null, the change discarded,
    /// when the window is gone.
    [[nodiscard]] static UIManager* Arrive(UIController& manager, const std::shared_ptr<Change>& change);
    /// The instance of the change's window, created from its cached template; null (logged) when it is missing.
    [[nodiscard]] static GameObject* Instantiate(UIController& manager, const std::shared_ptr<Change>& change);
    /// The window left behind goes on the stack in record.
    void PushPrevious(UIController& manager, Ref<WindowRecord> record) const;
    /// The new window becomes the current one (the previous one freed first when asked; the stack cleared for
    /// the main window), the load blocker drops and the completion runs.
    void Settle(UIController& manager, bool freePrevious) const;
};
} // namespace zev
