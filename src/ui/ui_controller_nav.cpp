// The window manager's changes: opening, going back, going home and replacing the home window.

#include "core/util/utils.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "protocol/loading_hooks.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_change.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

#include <algorithm>

namespace zev
{
using LocalUtils::Utils;

namespace
{
// A null window gives a null handle, so callers can pass the result straight to Free or
// DepthOffsetOf without a check of their own.
Handle<GameObject> ObjectOf(const Handle<UIManager>& window)
{
    return window ? Handle<GameObject>(window->gameObject()) : Handle<GameObject>();
}

/// The next step of a change, run only while the manager lives.
template <class C>
std::function<void()> Next(UIController& manager, void (UIController::*step)(std::shared_ptr<C>),
                           std::shared_ptr<C> change)
{
    // The closure owns a share of the change, which keeps it alive between two steps. The manager
    // is bound weakly, so a pending step does not prolong its life.
    return [step = Weak(manager, step), change = std::move(change)] { step(change); };
}

/// The end of an open or a return: clears the busy flag while the manager lives, then runs onFinished, which
/// belongs to the caller and runs even when the manager is gone.
UIController::Action Completion(UIController& manager, UIController::Action onFinished)
{
    // The handle is tested when the change ends, not when the closure is made. The flag drops
    // before onFinished runs, so the callback may open another window at once; with the flag still
    // up that request would be dropped.
    return [self = Handle<UIController>(manager), onFinished = std::move(onFinished)]
    {
        if (self)
            self->isShowingWindow = false;
        if (onFinished)
            onFinished();
    };
}

Text NameOrSender(const Text& name, const Handle<GameObject>& sender)
{
    // An explicit name wins and the sender's own name is the fallback. With neither, the text is
    // empty, which the callers treat as a dropped request.
    if (!name.IsNullOrEmpty())
        return name;
    return sender ? Text(sender->name) : Text("");
}
} // namespace

// Accepting a request.

void UIController::ShowWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool side,
                              Action onFinished)
{
    // The three openers differ only in the flags destoryOld and clear. With both false, the window
    // below is disabled but stays in the scene.
    TransToInternal(windowName, sender, pars, side, false, std::move(onFinished), false);
}

void UIController::TransTo(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool side,
                           Action onFinished)
{
    // With destoryOld the window being left is freed once the new one has arrived. Its name still
    // goes on the stack, so going back has to create it again.
    TransToInternal(windowName, sender, pars, side, true, std::move(onFinished), false);
}

void UIController::ChangeWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool side,
                                Action onFinished)
{
    // With clear the stack is also cut to its bottom record. Opening c over home, a and b leaves
    // only home recorded, and none of the three old windows alive.
    TransToInternal(windowName, sender, pars, side, true, std::move(onFinished), true);
}

void UIController::ShowWindowForLua(const Handle<GameObject>& sender, const Text& windowName, const Variant& par,
                                    bool side, Action onFinished)
{
    Pars pars = Pars::New();
    // The single value becomes the only entry of a parameter list, so the window reads it as it
    // would the first entry from any other opener.
    pars.Add(par);
    ShowWindow(sender, windowName, pars, side, std::move(onFinished));
}

// Ignored while another change is showing; the name goes through CheckWindow first.
void UIController::TransToInternal(const Text& windowName, const Handle<GameObject>& sender, const Pars& pars,
                                   bool side, bool destoryOld, Action onFinished, bool clear)
{
    if (isShowingWindow)
        return;
    // Raised before the name is checked and the window cached, so a second request arriving during
    // either is dropped.
    isShowingWindow = true;
    const Text name = NameOrSender(CheckWindow(windowName), sender);
    // Only the current window is compared. A window deeper in the stack may be opened again, which
    // gives a second instance of it.
    if (name.IsNullOrEmpty() || name == currentWindow)
    {
        isShowingWindow = false; // dropped: no callback
        return;
    }
    auto change = std::make_shared<Change>();
    change->name = name;
    change->pars = pars;
    change->side = side;
    change->destoryOld = destoryOld;
    change->clear = clear;
    change->completion = Completion(*this, std::move(onFinished));
    // From here the change travels through DoTransTo, AfterTransInit, ShowNewWindow and
    // AfterTransAnimation. Each step hands the same object to the next and may run in a later
    // frame, so nothing may rely on this call's locals.
    CacheWindow(name, Next(*this, &UIController::DoTransTo, change));
}

// Saves the current window's state, then prepares the new instance above it, still unseen. The
// saved values are what PushPrevious records later. False means the change is over and the caller
// must simply return.
bool UIController::Change::OpenOverCurrent(UIController& manager, GameObject& object, bool trackChange)
{
    previous = manager.uiManager;
    previousName = manager.currentWindow;
    previousDepthOffset = manager.currentDepthOffset;
    previousSide = manager.before3D;
    // Measured while uiManager is still the window below. If that gives 5, a panel of depth 1 in
    // the new window ends at depth 6.
    depthOffset = UIDelegate::DepthOffsetOf(ObjectOf(manager.uiManager));
    UIDelegate::ShiftPanels(instance, depthOffset);
    // Keeps the window out of sight during its initialisation, which may take many frames;
    // ShowNewWindow brings it into view.
    Utils::SetLayer(instance, NoShow);
    UIManager* behaviour = manager.checkUIManager(object);
    // Only the TransToInternal opens publish the pending window in changeWindow; an open with the
    // others hidden leaves that field alone.
    if (trackChange)
        manager.changeWindow = behaviour ? Handle<UIManager>(*behaviour) : Handle<UIManager>();
    return Activate(manager, behaviour, true);
}

// Records the window on the change before doactive runs. An instance without a behaviour is freed
// and the request refused here, so callers have no instance to clean up.
bool UIController::Change::Activate(UIController& manager, UIManager* behaviour, bool raiseLoading)
{
    if (!behaviour)
    {
        manager.Free(instance);
        manager.Refuse("no ui manager");
        return false;
    }
    window = Handle<UIManager>(*behaviour);
    if (raiseLoading)
    {
        LoadingHooks::showLoading();
        // Counts the raise above so that a discard knows how much to lower. The step that hides
        // loading itself sets this back to 0, or the same raise would be lowered twice.
        loadingRaises = 1;
    }
    behaviour->doactive();
    return true;
}

// The window may have been destroyed while its animation ran. In that case the change is discarded
// and the null result tells the caller to stop before it touches the stack.
UIManager* UIController::Change::Arrive(UIController& manager, const std::shared_ptr<Change>& change)
{
    UIManager* window = change->window.Get();
    if (!window)
    {
        manager.Discard(change);
        return nullptr;
    }
    window->AfterEnable();
    window->Show3D();
    return window;
}

// Callers stop on null, at a point where they have not yet altered the stack or the current
// window.
GameObject* UIController::Change::Instantiate(UIController& manager, const std::shared_ptr<Change>& change)
{
    GameObject* made = manager.CreateWindow(change->name);
    if (made)
        change->instance = Handle<GameObject>(*made);
    return made;
}

// The caller supplies the record because an open with the others hidden has already listed the
// hidden windows in it. The three values written here are those DoReturnBack needs to put the
// window back at its old depth and side.
void UIController::Change::PushPrevious(UIController& manager, Ref<WindowRecord> record) const
{
    record->windowName = previousName;
    record->depthOffset = previousDepthOffset;
    record->before3D = previousSide;
    manager.Windows.push_back(std::move(record));
}

// The common end of the opens. It must follow PushPrevious, because arriving at the home window
// empties the stack, including a record pushed a moment earlier.
void UIController::Change::Settle(UIController& manager, bool freePrevious) const
{
    manager.currentWindow = name;
    manager.currentDepthOffset = depthOffset;
    manager.before3D = side;
    if (freePrevious)
        manager.Free(ObjectOf(previous));
    manager.uiManager = window;
    if (manager.currentWindow == manager.MainWindow)
        manager.Windows.clear();
    LoadingHooks::hideLoadCollider();
    // Last, because it clears the busy flag and may start another change, which must find the
    // fields above already settled.
    completion();
}

// Opening.

void UIController::DoTransTo(std::shared_ptr<Change> change)
{
    GameObject* instance = Change::Instantiate(*this, change);
    if (!instance)
        return;
    Utils::SetLayer(change->instance, SideLayer(change->side));
    // Taken top first and before the cut below, which would lose the records. The current window
    // is not on the stack, so it is closed through previous instead.
    change->toDestroy.assign(Windows.rbegin(), Windows.rend());
    // The bottom record survives, so going back from the new window leads there. The size test
    // matters for an empty stack too, where resize(1) would add a null record.
    if (change->clear && Windows.size() > 1)
        Windows.resize(1);
    if (!change->OpenOverCurrent(*this, *instance, true))
        return;
    if (change->destoryOld)
        WindowHooks::HideChatWindow();
    StartInit(change, change->pars, Next(*this, &UIController::AfterTransInit, change));
}

void UIController::AfterTransInit(std::shared_ptr<Change> change)
{
    // The old window is disabled only now that the new one has initialised, so an initialisation
    // that fails leaves it working. It is deactivated as well only if it is about to be freed.
    if (UIManager* previous = change->previous.Get())
    {
        previous->dodisable();
        if (change->destoryOld || change->clear)
            previous->deactive();
    }
    if (change->clear)
        DestroyWindows(change->toDestroy, change->instance);
    ShowNewWindow(change, Next(*this, &UIController::AfterTransAnimation, change));
}

// Brings an initialised window into view for both kinds of open. Either handle may have died
// during the wait, and then the change is discarded.
void UIController::ShowNewWindow(const std::shared_ptr<Change>& change, std::function<void()> then)
{
    GameObject* instance = change->instance.Get();
    UIManager* window = change->window.Get();
    if (!instance || !window)
    {
        Discard(change);
        return;
    }
    PlaceUnderRoot(*instance, change->side);
    window->ShowUI();
    window->doEnable();
    LoadingHooks::hideLoading();
    // The raise has just been lowered, so a discard during the animation must not lower it again.
    change->loadingRaises = 0;
    if (window->ShowShadow)
    {
        WindowHooks::showShadow(change->side, change->depthOffset);
    }
    else
        WindowHooks::hideShadow();
    ApplyTopBarRule(*window, change->side, change->depthOffset);
    // Stays up during the opening animation; Settle takes it down.
    LoadingHooks::showLoadCollider();
    PlayOpen(change->instance, window->ShowWindowAni, std::move(then));
}

void UIController::AfterTransAnimation(std::shared_ptr<Change> change)
{
    UIManager* window = Change::Arrive(*this, change);
    if (!window)
        return;
    // With clear, a previous window is recorded only if it is home. Changing from home starts with
    // an empty stack, so home is pushed here; changing from a over home has already cut the stack
    // to home, so a is left out.
    const bool previousIsHome = !change->previousName.IsNullOrEmpty() && change->previousName == MainWindow;
    if (!change->previousName.IsNullOrEmpty() && (!change->clear || previousIsHome))
        change->PushPrevious(*this, MakeRef<WindowRecord>());
    change->Settle(*this, change->destoryOld || change->clear);
}

// Open with the others hidden.

void UIController::ShowWindowWithOthersHide(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars,
                                            bool side, Action onFinished)
{
    // The name is not passed through CheckWindow here. All the tests come before the flag is
    // raised, so a dropped request has nothing to undo.
    const Text name = NameOrSender(windowName, sender);
    if (name.IsNullOrEmpty() || name == currentWindow || isShowingWindow)
        return;
    isShowingWindow = true;
    auto change = std::make_shared<Change>();
    change->name = name;
    change->pars = pars;
    change->side = side;
    change->completion = Completion(*this, std::move(onFinished));
    CacheWindow(name, Next(*this, &UIController::DoShowWithOthersHide, change));
}

void UIController::DoShowWithOthersHide(std::shared_ptr<Change> change)
{
    GameObject* instance = Change::Instantiate(*this, change);
    if (!instance)
        return;
    Utils::SetLayer(change->instance, SideLayer(change->side));
    // Only notes which stacked windows are active; they are hidden after the new one has
    // initialised. Windows already inactive are skipped, so the record made later lists just those
    // that this open hid.
    for (const Ref<WindowRecord>& record : Windows)
        if (GameObject* object = FindChild(record->windowName.view()); object && object->activeInHierarchy())
            if (UIManager* hidden = object->GetComponent<UIManager>())
                change->toHide.emplace_back(*hidden);
    if (!change->OpenOverCurrent(*this, *instance, false))
        return;
    WindowHooks::HideChatWindow();
    StartInit(change, change->pars, Next(*this, &UIController::AfterHideInit, change));
}

void UIController::AfterHideInit(std::shared_ptr<Change> change)
{
    // The hidden windows get their hook now, but their objects stay active until the opening
    // animation is over.
    for (const Handle<UIManager>& hidden : change->toHide)
        if (UIManager* w = hidden.Get())
            w->ZevdoHide();
    if (UIManager* previous = change->previous.Get())
        previous->dodisable();
    ShowNewWindow(change, Next(*this, &UIController::AfterHideAnimation, change));
}

void UIController::AfterHideAnimation(std::shared_ptr<Change> change)
{
    UIManager* window = Change::Arrive(*this, change);
    if (!window)
        return;
    // Remembers by name what this open switched off, so that going back can switch it on again.
    // Over home and a, the record for a lists home; a itself is not listed, since it is the target
    // of the return.
    auto record = MakeRef<WindowRecord>();
    for (const Handle<UIManager>& hidden : change->toHide)
        if (UIManager* w = hidden.Get())
        {
            w->gameObject().SetActive(false);
            record->backShowWindows.Add(Text(w->name()));
        }
    if (UIManager* previous = change->previous.Get())
    {
        previous->dodisable();
        previous->ZevdoHide();
        previous->gameObject().SetActive(false);
    }
    if (!change->previousName.IsNullOrEmpty())
        change->PushPrevious(*this, std::move(record));
    // The previous window is kept, inactive, so that going back can reuse it instead of creating
    // it anew.
    change->Settle(*this, false);
}

// Going back.

void UIController::ReturnBack(const Handle<GameObject>& sender, int32_t level, Action OnBack)
{
    if (isShowingWindow)
        return;
    isShowingWindow = true;
    DoReturnBack(sender, level, std::move(OnBack));
}

void UIController::ReturnBack(const Handle<GameObject>& sender, Action OnBack)
{
    ReturnBack(sender, 1, std::move(OnBack));
}

void UIController::ReturnHome(const Handle<GameObject>& sender, Action OnBackHome)
{
    // The level equals the stack size, which reaches the bottom record. An empty stack gives level
    // 0, which DoReturnBack refuses.
    ReturnBack(sender, static_cast<int32_t>(Windows.size()), std::move(OnBackHome));
}

void UIController::ReturnHome()
{
    // The current window acts as the sender, because no other passes the sender test in
    // DoReturnBack.
    ReturnHome(ObjectOf(uiManager), nullptr);
}

// Takes one of two routes. A target still in the scene is switched on again at once; one that was
// freed is created anew through BackCreate and AfterBackInit. Both end in BackCompletion.
void UIController::DoReturnBack(const Handle<GameObject>& sender, int32_t level, Action OnBack)
{
    UIManager* senderWindow = Utils::FindInParents<UIManager>(sender);
    // The sender must sit inside the current window, so a late call from a window already left is
    // refused. The level must lie between 1 and the stack size, which keeps targetIndex within the
    // stack.
    if (!senderWindow || senderWindow != uiManager.Get() || level < 1 || level > static_cast<int32_t>(Windows.size()))
    {
        Refuse("no window to return back or sender has not the same uimanager");
        return;
    }
    auto change = std::make_shared<Change>();
    change->completion = Completion(*this, std::move(OnBack));
    // A full copy, so a failed re-creation can put the stack back as it was.
    change->savedStack = Windows;
    const size_t size = Windows.size();
    const size_t targetIndex = size - static_cast<size_t>(level);
    // Collects the windows skipped on the way, top first. With home, a and b stacked and level 2,
    // targetIndex is 1: b is collected, a is the target and home stays on the stack. Level 1
    // collects nothing.
    for (size_t i = size; i > targetIndex + 1; --i)
        change->toDestroy.push_back(Windows[i - 1]);
    change->target = Windows[targetIndex];
    change->name = change->target->windowName;
    change->side = change->target->before3D;
    change->depthOffset = change->target->depthOffset;
    change->previous = uiManager;
    // The target's record goes too, because the target is about to become the current window.
    Windows.resize(targetIndex);

    GameObject* targetObject = FindChild(change->name.view());
    if (!targetObject)
    {
        change->recreated = true;
        // Set while the return can still be undone; AfterBackInit clears it.
        change->restoreStack = true;
        CacheWindow(change->name, Next(*this, &UIController::BackCreate, change));
        return;
    }

    // Alive: the target was opened over, or hidden by an open with the others hidden.
    UIManager* leaving = change->previous.Get();
    // Cannot be null: the sender test above matched a live window against uiManager within this
    // same call.
    leaving->dodisable();
    leaving->deactive();
    DestroyWindows(change->toDestroy, Handle<GameObject>());
    // Switches on again what was hidden together with the target. A name no longer found in the
    // scene is skipped.
    for (const Text& name : change->target->backShowWindows)
        if (GameObject* object = FindChild(name.view()))
        {
            object->SetActive(true);
            if (UIManager* w = object->GetComponent<UIManager>())
                w->ZevdoUnhide();
        }
    // Read before the object is activated, since the unhide hook is meant only for a target that
    // had been switched off. One that was merely opened over is still active and just gets
    // doEnable.
    const bool wasInactive = !targetObject->activeSelf();
    if (wasInactive)
        targetObject->SetActive(true);
    UIManager* target = checkUIManager(*targetObject);
    change->instance = Handle<GameObject>(*targetObject);
    change->window = Handle<UIManager>(*target);
    target->doEnable();
    if (wasInactive)
        target->ZevdoUnhide();
    if (target->ShowShadow)
        WindowHooks::showShadow(change->side, change->depthOffset);
    LoadingHooks::hideLoadCollider();
    // The leaving window must survive until BackCompletion, which frees it after this step.
    PlayBack(ObjectOf(change->previous), leaving->BackWindowAni, Next(*this, &UIController::BackCompletion, change));
}

void UIController::BackCreate(std::shared_ptr<Change> change)
{
    GameObject* instance = CreateWindow(change->name);
    if (!instance)
    {
        Windows = change->savedStack; // nothing changed
        return;
    }
    change->instance = Handle<GameObject>(*instance);
    UIManager* window = checkUIManager(*instance);
    // Uses the offset from the record, not a fresh measurement, so the window returns to its
    // former depth.
    UIDelegate::ShiftPanels(change->instance, change->depthOffset);
    Utils::SetLayer(change->instance, NoShow);
    if (!change->Activate(*this, window, true))
    {
        Windows = change->savedStack;
        return;
    }
    // A window created anew gets an empty list, not the parameters of its first opening, so it
    // must cope without them.
    StartInit(change, Pars::New(), Next(*this, &UIController::AfterBackInit, change));
}

void UIController::AfterBackInit(std::shared_ptr<Change> change)
{
    GameObject* instance = change->instance.Get();
    UIManager* window = change->window.Get();
    if (!instance || !window)
    {
        Discard(change);
        return;
    }
    // Past this point the windows being left are closed, so the old stack would no longer match
    // the scene.
    change->restoreStack = false;
    if (UIManager* leaving = change->previous.Get())
    {
        leaving->dodisable();
        leaving->deactive();
    }
    DestroyWindows(change->toDestroy, change->instance);
    PlaceUnderRoot(*instance, change->side);
    window->ShowUI();
    window->doEnable();
    if (window->ShowShadow)
        WindowHooks::showShadow(change->side, change->depthOffset);
    LoadingHooks::hideLoading();
    change->loadingRaises = 0;
    LoadingHooks::showLoadCollider();
    // The leaving window may have died during the wait; then nothing is animated and the handle
    // passed on is null.
    const bool animate = change->previous && change->previous->BackWindowAni;
    PlayBack(ObjectOf(change->previous), animate, Next(*this, &UIController::BackCompletion, change));
}

// The common end of both return routes: it frees the window left behind and makes the target
// current.
void UIController::BackCompletion(std::shared_ptr<Change> change)
{
    UIManager* target = change->window.Get();
    if (!target)
    {
        Discard(change);
        return;
    }
    UIManager* leaving = change->previous.Get();
    // Waits for the animation to end, and applies only if the leaving window had a shadow and the
    // target has none. A target with a shadow has already claimed it.
    if (!target->ShowShadow && leaving && leaving->ShowShadow)
        WindowHooks::hideShadow();
    ApplyTopBarRule(*target, change->side, change->depthOffset);
    target->AfterEnable();
    // A target that stayed in the scene had this call when it was first opened, so only a
    // re-created one needs it.
    if (change->recreated)
        target->Show3D();
    Free(ObjectOf(change->previous));
    uiManager = change->window;
    currentWindow = change->name;
    currentDepthOffset = change->depthOffset;
    before3D = change->side;
    LoadingHooks::hideLoadCollider();
    change->completion();
}

// The home window.

void UIController::clearWindow()
{
    const GameObject* current = uiManager ? &uiManager->gameObject() : nullptr;
    // The loop runs on a copy, so window hooks that alter the stack cannot disturb it.
    std::vector<Ref<WindowRecord>> topFirst(Windows.rbegin(), Windows.rend());
    std::vector<Handle<GameObject>> doomed;
    for (const Ref<WindowRecord>& record : topFirst)
    {
        GameObject* object = FindChild(record->windowName.view());
        // Windows are looked up by name, so a stacked record can lead to the current window when
        // both share one. That object must stay.
        if (!object || object == current)
            continue;
        if (UIManager* w = object->GetComponent<UIManager>())
        {
            w->dodisable();
            w->deactive();
        }
        Free(Handle<GameObject>(*object));
    }
    Windows.clear();
}

// Replaces the home window and empties the stack. If the current window already has that name
// nothing happens, and onFinished is not called.
void UIController::ResetMain(const Text& mainWindow, bool side, Action onFinished)
{
    if (uiManager && uiManager->name() == mainWindow.view())
        return;
    isShowingWindow = true;
    // Set before LoadMain, which takes the name to load from this field.
    MainWindow = mainWindow;
    // Kept separately because DoLoadMain has already moved uiManager to the new window when the
    // callback below runs.
    const Handle<GameObject> leaving = ObjectOf(uiManager);
    LoadingHooks::showLoading();
    clearWindow();
    LoadMain(side,
             WhileAlive(*this,
                        [this, mainWindow, leaving, onFinished = std::move(onFinished)]
                        {
                            // A second clear removes whatever was stacked while the home window
                            // loaded. The two start windows skip it, whatever the case of their
                            // names.
                            if (!AsciiEqualsIgnoreCase(mainWindow.view(), "ui_win_start") &&
                                !AsciiEqualsIgnoreCase(mainWindow.view(), "ui_win_start_audit"))
                                clearWindow();
                            if (leaving && leaving != ObjectOf(uiManager))
                                Free(leaving);
                            // The busy flag is still up here, unlike in Completion, so an open
                            // requested inside this callback is dropped.
                            if (onFinished)
                                onFinished();
                            LoadingHooks::hideLoading();
                            isShowingWindow = false;
                        }),
             1); // the reset's raise, lowered by a discard if the home window never continues
}

void UIController::LoadMain(bool side, Action onFinished)
{
    // This caller has raised no loading, so a discard has none to lower.
    LoadMain(side, std::move(onFinished), 0);
}

void UIController::LoadMain(bool side, Action onFinished, int32_t loadingRaises)
{
    auto change = std::make_shared<Change>();
    change->loadingRaises = loadingRaises;
    change->name = MainWindow;
    change->side = side;
    change->previous = uiManager;
    // Stored as given, without Completion, so the busy flag remains the caller's business.
    change->completion = std::move(onFinished);
    CacheWindow(MainWindow, Next(*this, &UIController::DoLoadMain, change));
}

void UIController::DoLoadMain(std::shared_ptr<Change> change)
{
    GameObject* instance = Change::Instantiate(*this, change);
    if (!instance)
        return;
    UIManager* window = checkUIManager(*instance);
    Utils::SetLayer(change->instance, SideLayer(change->side));
    // The home window lies at the bottom, hence offset 0 and no measurement of a window below.
    UIDelegate::ShiftPanels(change->instance, 0);
    Utils::SetLayer(change->instance, NoShow);
    // No raise here: ResetMain has made its own and counted it in loadingRaises.
    if (!change->Activate(*this, window, false))
        return;
    // The closure holds a bare this and depends on WhileAlive to keep it from running after the
    // manager is gone.
    StartInit(change, Pars::New(),
              WhileAlive(*this,
                         [this, change]
                         {
                             UIController& c = *this;
                             UIManager* w = change->window.Get();
                             GameObject* object = change->instance.Get();
                             if (!w || !object)
                             {
                                 c.Discard(change);
                                 return;
                             }
                             // Null on the first load. Otherwise the old home window is closed
                             // here but not freed; ResetMain does that in its callback.
                             if (UIManager* leaving = change->previous.Get())
                             {
                                 leaving->dodisable();
                                 leaving->deactive();
                             }
                             c.PlaceUnderRoot(*object, change->side);
                             w->ShowUI();
                             w->doEnable();
                             c.ApplyTopBarRule(*w, change->side, 0);
                             w->AfterEnable();
                             w->Show3D();
                             c.uiManager = change->window;
                             c.currentWindow = change->name;
                             c.currentDepthOffset = 0;
                             c.before3D = change->side;
                             // May be empty, because it is the caller's function unwrapped.
                             if (change->completion)
                                 change->completion();
                         }));
}
} // namespace zev
