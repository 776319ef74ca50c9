/*
 * Runs the window side of the UI: it turns window names into objects under its own node, finds the
 * manager component that drives each, and carries or gives up changes between windows. A change
 * becomes pending in StartInit, the window's InitShow reports back through a one-time
 * continuation, and a watcher routine discards a change that stalls. Widget events enter through
 * static hooks and reach only the current window. Session expiry resets to the start window and
 * drops a half-opened one, and a frame countdown triggers a periodic reshow.
 */
#include "ui/ui_controller.h"

#include "core/anim/my_tween.h"
#include "core/code_helper.h"
#include "core/hook_registry.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "core/util/utils.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/object_cache.h"
#include "ui/name_map_helper.h"
#include "ui/player_cache_hooks.h"
#include "ui/ui_controller_change.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <type_traits>
#include <typeindex>

namespace zev
{
using LocalUtils::Utils;

namespace
{
// Follows the base chain up to UIManager. The depth limit of 64 ends the walk even if a chain were
// circular, and a null type gives false.
bool IsWindowClass(const TypeInfo* type)
{
    int depth = 0;
    for (const TypeInfo* t = type; t && depth < 64; t = t->base(), ++depth)
        if (t->type == std::type_index(typeid(UIManager)))
            return true;
    return false;
}
} // namespace

// Set-up.

void UIController::AfterAwake()
{
    After3DUILayer = LayerManager::After3DUILayer();
    Before3DUILayer = LayerManager::Before3DUILayer();
    NoShow = LayerManager::NoShow();
    Windows.clear();
    // Clamped as a double: a huge configured value must not overflow the float.
    constexpr double MaxInitShowTimeout = 24.0 * 3600;
    // The member's present value is the fallback when nothing is configured. A configured 0
    // becomes 0.1 s, and anything above a day becomes 86400 s.
    initShowTimeout = static_cast<float>(
        std::clamp(Settings::GetDouble("windowInitTimeout", initShowTimeout), 0.1, MaxInitShowTimeout));
}

void UIController::Start()
{
    // Subscribing comes before the home window check, so session expiry is handled even when there
    // is no window to load.
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(SysMsgDef::Notify_SessionExpired,
                       MsgAction(Handle<UIController>(*this), &UIController::onReConnect));
    if (MainWindow.IsNullOrEmpty())
    {
        LogWarning("UIController: no home window to load");
        return;
    }
    LoadMain(true, nullptr);
}

void UIController::OnDestroy()
{
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(SysMsgDef::Notify_SessionExpired,
                         MsgAction(Handle<UIController>(*this), &UIController::onReConnect));
}

void UIController::LateUpdate()
{
    const int64_t frame = Time::frameCount();
    // The first run after enabling counts as one frame; later runs count all frames since the last
    // one, because idle frames may have been skipped. A last run at 100 and this one at 130 give
    // 30.
    CountLateFrames(lastLateFrame < 0 ? 1 : frame - lastLateFrame);
    lastLateFrame = frame;
    if (ReShowCout > 0)
        return;
    ReShowCout = 30;
    if (!_gaming)
        UIDelegate::Call(UIDelegate::Reshow, Handle<GameObject>(gameObject()));
}

// Tells whether LateUpdate would have nothing to do this frame. With a count of 30 set at frame
// 100 it holds through 129 (30 > 29) and fails at 130, the frame in which the count reaches zero.
bool UIController::LateUpdateIdle() const
{
    return lastLateFrame >= 0 && ReShowCout > Time::frameCount() - lastLateFrame;
}

void UIController::OnDisable()
{
    // The frames passed idle since the last LateUpdate count as run; inside a frame, that frame's has not run.
    if (lastLateFrame >= 0)
    {
        const Engine* engine = Engine::Current();
        // Disabled inside frame 110 after a last run at 100, the count loses 9 (frames 101 to
        // 109); outside a step it would lose 10.
        const int64_t lastRun = Time::frameCount() - (engine && engine->IsStepping() ? 1 : 0);
        CountLateFrames(std::max<int64_t>(lastRun - lastLateFrame, 0));
    }
    lastLateFrame = -1;
}

void UIController::CountLateFrames(int64_t frames)
{
    // Taking the smaller value keeps the count from going below zero and makes the narrowing fit:
    // 45 frames against 30 left take off 30.
    ReShowCout -= static_cast<int32_t>(std::min<int64_t>(frames, ReShowCout));
}

void UIController::RegisterEventHooks()
{
    // The hooks are static and can outlast this object, hence Weak instead of a bare pointer.
    // Registering again replaces whichever handlers were set before.
    WidgetEventHooks::OnClick = Weak(*this, &UIController::OnClick);
    WidgetEventHooks::OnDoubleClick = Weak(*this, &UIController::OnDoubleClick);
    WidgetEventHooks::OnSubmit = Weak(*this, &UIController::OnSubmit);
    WidgetEventHooks::OnHover = Weak(*this, &UIController::OnHover);
    WidgetEventHooks::OnLeave = Weak(*this, &UIController::OnLeave);
    WidgetEventHooks::OnPress = Weak(*this, &UIController::OnPress);
    WidgetEventHooks::OnRelease = Weak(*this, &UIController::OnRelease);
    WidgetEventHooks::OnSelect = Weak(*this, &UIController::OnSelect);
    WidgetEventHooks::OnInput = Weak(*this, &UIController::OnInput);
    WidgetEventHooks::OnKey = Weak(*this, &UIController::OnKey);
}

// Queries.

GameObject* UIController::UIRoot() const
{
    return &gameObject();
}

GameObject* UIController::FindChild(std::string_view name) const
{
    // Looks at direct children only. One awaiting destruction is passed over, so that a fresh
    // window with the same name is found instead of the dying one.
    for (Transform* child : transform().children())
        if (child->gameObject().name == name && !child->gameObject().IsPendingDestroy())
            return &child->gameObject();
    return nullptr;
}

Text UIController::CheckWindow(const Text& oldName) const
{
    return checkWindowHook ? checkWindowHook(oldName) : oldName;
}

int32_t UIController::CalcDepthOffset() const
{
    return UIDelegate::DepthOffsetOf(uiManager ? Handle<GameObject>(uiManager->gameObject()) : Handle<GameObject>());
}

float UIController::CalcZOffset() const
{
    return uiManager ? CalcZOffset(uiManager->transform()) : 0.0f;
}

// Finds the smallest sum of local z along the paths from this node down to its leaves. A node at
// -10 with leaves at 5 and -20 gives -10 + -20 = -30. Scale and rotation play no part.
float UIController::CalcZOffset(const Transform& trans)
{
    const float z = trans.localPosition().z;
    if (trans.childCount() == 0)
        return z;
    float smallest = 100; // children that all reach further count as 100
    for (const Transform* child : trans.children())
        smallest = std::min(smallest, CalcZOffset(*child));
    return z + smallest;
}

// Makes the short key used to look up a window class: "ui_win_shop_audit" loses its first 7
// characters and then the suffix, leaving "shop". A name that is just the prefix gives an empty
// string.
std::string UIController::ShortWindowName(std::string_view objectName)
{
    std::string name(objectName);
    if (name.find("ui_win_") != std::string::npos)
        name = name.size() > 7 ? name.substr(7) : std::string();
    constexpr std::string_view audit = "_audit";
    if (name.size() >= audit.size() && name.compare(name.size() - audit.size(), audit.size(), audit) == 0)
        name = name.substr(0, name.find(audit));
    return name;
}

UIManager* UIController::checkUIManager(GameObject& instance)
{
    // A manager already on the object wins. Otherwise the name decides: "ui_win_start" leads to
    // looking up "startZevUIManager" in the name map, and the result names the class to attach.
    if (UIManager* carried = instance.GetComponent<UIManager>())
        return carried;
    const std::string className =
        NameMapHelper::instance()->loadValue(Text(ShortWindowName(instance.name) + "ZevUIManager")).str();
    CodeHelper* helper = CodeHelper::instance();
    const TypeInfo* type = helper ? helper->GetType(className) : TypeRegistry::FindType(className);
    if (type && !IsWindowClass(type))
    {
        LogWarning("UIController: " + className + " is not a window class; a plain UIManager is used");
        type = nullptr;
    }
    if (type)
        if (auto* window = dynamic_cast<UIManager*>(type->AddTo(instance)))
            return window;
    // The plain manager covers an unknown class, a rejected one and a failed cast, so the caller
    // gets a manager in each case.
    return &instance.AddComponent<UIManager>();
}

int32_t UIController::SideLayer(bool side) const
{
    return side ? Before3DUILayer : After3DUILayer;
}

void UIController::Free(const Handle<GameObject>& object)
{
    if (object)
        Utils::Free(ObjectHandle(object));
}

// Ends a failed attempt to show a window. Clearing isShowingWindow matters, as the flag would
// otherwise stay set with no change under way.
void UIController::Refuse(std::string_view why)
{
    LogError(std::string(why));
    isShowingWindow = false;
}

void UIController::ApplyTopBarRule(UIManager& window, bool side, int32_t depthOffset) const
{
    const bool hasBar = WindowHooks::hasTopWindow();
    // When a window sets both flags, resetting wins and the bar is shown. With neither flag, or
    // without a bar, nothing is called.
    if (window.resetTopWindow && hasBar)
    {
        WindowHooks::ShowTopWindowContent(side, depthOffset);
    }
    else if (window.hideTopWindow && hasBar)
        WindowHooks::HideTopWindow();
}

void UIController::DestroyWindows(const std::vector<Ref<WindowRecord>>& records, const Handle<GameObject>& keep)
{
    // Windows are closed first and freed in a second pass, so no object is freed while records are
    // still being looked up among the children. Handles are kept because closing one window may
    // run code that removes another.
    std::vector<Handle<GameObject>> doomed;
    for (const Ref<WindowRecord>& record : records)
    {
        GameObject* object = FindChild(record->windowName.view());
        if (!object || object == keep.Get())
            continue;
        if (UIManager* window = object->GetComponent<UIManager>())
        {
            window->dodisable();
            window->deactive();
        }
        doomed.emplace_back(*object);
    }
    for (const Handle<GameObject>& object : doomed)
        Free(object);
}

void UIController::CacheWindow(const Text& name, std::function<void()> onCached)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        Refuse("UIController: no object cache to load " + name.str());
        return;
    }
    // The window's name is passed here both on its own and as the only asset to load; Discard
    // clears the cache group under that same name. Without a cache, onCached is not called.
    cache->CacheAssets(false, name.str(), nullptr, std::move(onCached), {name.str()});
}

GameObject* UIController::CreateWindow(const Text& name)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* instance = cache ? cache->CreateObject(name.view(), true, nullptr) : nullptr;
    if (!instance)
        Refuse("UIController: the window template " + name.str() + " is missing");
    return instance;
}

void UIController::PlaceUnderRoot(GameObject& instance, bool side)
{
    Utils::MakeDirectRelation(Handle<Transform>(instance.transform()), Handle<Transform>(transform()));
    Utils::SetLayer(Handle<GameObject>(instance), SideLayer(side));
    UIDelegate::Call(UIDelegate::ResetAnchor, Handle<GameObject>(instance));
}

// InitShow and its time-out.

void UIController::StartInit(const std::shared_ptr<Change>& change, const Pars& pars, std::function<void()> next)
{
    change->serial = ++changeSerial;
    // Set before InitShow runs, because a window may call the continuation from inside InitShow,
    // and that call has to find its change in place to clear it.
    pending = change;
    auto continuation = WhileAlive(*this,
                                   [this, change, next]
                                   {
                                       if (change->continued || change->discarded)
                                           return; // a second call, or the change was given up
                                       // Marked before next() runs, so a repeated call made from
                                       // within next() is dropped too.
                                       change->continued = true;
                                       if (pending == change)
                                           pending = nullptr;
                                       next();
                                   });
    UIManager* window = change->window.Get();
    if (!window)
    {
        Discard(change);
        return;
    }
    window->InitShow(pars, continuation);
    if (!change->continued && !change->discarded && gameObject().activeInHierarchy())
        StartRoutine("WatchInit", WatchInit(change));
}

Routine UIController::WatchInit(std::shared_ptr<Change> change)
{
    // Counts real time only while the transport is idle: a window waiting for a request that is
    // still going (or being offered for retry) is not stuck.
    double idle = 0;
    double last = Time::realTimeAsDouble();
    while (idle < initShowTimeout && !change->continued && !change->discarded)
    {
        co_await NextFrame();
        const double now = Time::realTimeAsDouble();
        const HttpBehaviour* http = HttpBehaviour::instance();
        // The whole interval counts or not by the transport's state at its end. With a 10 s limit,
        // a request of 60 s followed by 3 s of quiet adds up to about 3 s.
        if (!http || !http->IsRequestInFlight())
            idle += now - last;
        last = now;
    }
    // The loop also ends when the change continued or was given up, so the flags are checked again
    // to single out a real time-out.
    if (!change->continued && !change->discarded)
    {
        LogError("UIController: window " + change->name.str() + " did not finish its initialisation within " +
                 std::to_string(initShowTimeout) + " s; it is discarded");
        Discard(change);
    }
}

void UIController::Discard(const std::shared_ptr<Change>& change)
{
    change->discarded = true;
    if (pending == change)
        pending = nullptr;
    // A change may concern the window that is already current; that object must stay, so only a
    // different instance is released along with its assets.
    const bool halfOpen =
        change->instance && change->instance.Get() != (uiManager ? &uiManager->gameObject() : nullptr);
    if (halfOpen)
    {
        if (ObjectCache* cache = ObjectCache::instance())
            cache->ClearGroup(change->name.str(), false);
        Free(change->instance);
    }
    if (changeWindow == change->window)
        changeWindow = nullptr;
    // Takes back as many raises as the change recorded: with loadingRaises at 2 the hook runs
    // twice, and raises made by others remain.
    for (int32_t i = 0; i < change->loadingRaises; ++i)
        LoadingHooks::hideLoading();
    if (change->restoreStack)
        Windows = change->savedStack;
    isShowingWindow = false;
}

// Animations.

namespace
{
/// One frame of a window's scale animation: the eased scale at the real time since start; false once ScaleTime
/// has passed or the window is gone.
bool ScaleFrame(const Handle<GameObject>& window, double start, float (*ease)(float, float, float), float from,
                float to)
{
    // Real time is used, so game time scaling does not stretch the animation. At half of ScaleTime
    // the ease gets 0.5; it never gets 1, which leaves the final scale to the caller.
    const double elapsed = Time::realTimeAsDouble() - start;
    if (elapsed >= UIController::ScaleTime || !window)
        return false;
    const float s = ease(from, to, static_cast<float>(elapsed / UIController::ScaleTime));
    window->transform().SetLocalScale(Vector3{s, s, s});
    return true;
}
} // namespace

void UIController::PlayOpen(const Handle<GameObject>& window, bool animate, Action done)
{
    if (!animate || !gameObject().activeInHierarchy())
    {
        if (GameObject* w = window.Get())
            w->transform().SetLocalScale(Vector3::one());
        done();
        return;
    }
    StartRoutineAlongside("OpenAnimation", OpenAnimation(window, std::move(done)));
}

Routine UIController::OpenAnimation(Handle<GameObject> window, Action done)
{
    const double start = Time::realTimeAsDouble();
    while (ScaleFrame(window, start, &LocalUtils::Animations::MyTween::EaseOutBack, 0.1f, 1.0f))
        co_await NextFrame();
    // The loop stops short of the end value, so full size is set here. The window may have been
    // destroyed meanwhile, but done still runs so that the caller's sequence goes on.
    if (window)
    {
        window->transform().SetLocalScale(Vector3::one());
        UIDelegate::Call(UIDelegate::MarkPanelChanged, window);
    }
    done();
}

void UIController::PlayBack(const Handle<GameObject>& window, bool animate, Action done)
{
    // Unlike PlayOpen, this leaves the scale untouched. An animated close ends near 0.1, and
    // PlayOpen brings the window back to full size.
    if (!animate || !gameObject().activeInHierarchy())
    {
        done();
        return;
    }
    StartRoutineAlongside("BackAnimation", BackAnimation(window, std::move(done)));
}

Routine UIController::BackAnimation(Handle<GameObject> window, Action done)
{
    const double start = Time::realTimeAsDouble();
    while (ScaleFrame(window, start, &LocalUtils::Animations::MyTween::EaseInBack, 1.0f, 0.1f))
        co_await NextFrame();
    done();
}

// Traversal.

void UIController::tranverseEachWindow(const std::function<void(UIManager&)>& tranverse)
{
    if (!tranverse)
        return;
    // Walks a copy of the stack, because the callback may open or close windows and so change
    // Windows.
    for (const Ref<WindowRecord>& record : std::vector<Ref<WindowRecord>>(Windows))
        if (GameObject* object = FindChild(record->windowName.view()))
            if (UIManager* window = object->GetComponent<UIManager>())
                tranverse(*window);
    if (UIManager* current = uiManager.Get())
        tranverse(*current);
}

// Widget events: only the current window's widgets reach a handler.

namespace
{
/// Calls the window's handler when the sender lies inside the current window; others are dropped.
template <class... Args>
void Route(const Handle<GameObject>& sender, const Handle<UIManager>& current,
           void (UIManager::*handler)(const Handle<GameObject>&, const Text&, Args...), const Text& eventName,
           std::type_identity_t<Args>... args)
{
    // Args are deduced from the handler alone; type_identity keeps the passed values out of
    // deduction, so they convert to the handler's parameter types.
    UIManager* found = Utils::FindInParents<UIManager>(sender);
    // The null check matters: a sender outside a window, at a time with no current window, would
    // otherwise compare equal.
    if (found && found == current.Get())
        (found->*handler)(sender, eventName, args...);
}
} // namespace

void UIController::OnClick(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnClick, eventName);
}
void UIController::OnDoubleClick(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnDoubleClick, eventName);
}
void UIController::OnSubmit(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnSubmit, eventName);
}
void UIController::OnHover(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnHover, eventName);
}
void UIController::OnLeave(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnLeave, eventName);
}
void UIController::OnPress(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnPress, eventName);
}
void UIController::OnRelease(const Handle<GameObject>& sender, const Text& eventName)
{
    Route(sender, uiManager, &UIManager::OnRelease, eventName);
}
void UIController::OnSelect(const Handle<GameObject>& sender, const Text& eventName, bool selected)
{
    Route(sender, uiManager, &UIManager::OnSelect, eventName, selected);
}
void UIController::OnInput(const Handle<GameObject>& sender, const Text& eventName, const Text& text)
{
    Route(sender, uiManager, &UIManager::OnInput, eventName, text);
}
void UIController::OnKey(const Handle<GameObject>& sender, const Text& eventName, int32_t keyCode)
{
    Route(sender, uiManager, &UIManager::OnKey, eventName, keyCode);
}

// Session expiry.

void UIController::onReConnect(const Variant&)
{
    // At the start window there is nowhere further back to go, so the player is offered to quit
    // and nothing is reset.
    if (uiManager && uiManager->name() == "ui_win_start")
    {
        auto text = [](const char* key)
        { return LocalTextHooks::getLocalStr(Text(key)); };
        AlertHooks::showWarning(
            text("networking_cannotConnect"), text("quitSec"), text("quitBtn"),
            []
            {
                if (Engine* engine = Engine::Current())
                    engine->RequestQuit();
            },
            false);
        return;
    }
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    PlayerCacheHooks::clearStatus();
    // The next login goes to the server this session was opened with, however it was given
    // (configuration or the program's own option); re-reading "LoginURL" could blank it.
    if (HttpBehaviour* http = HttpBehaviour::instance(); http && !http->sessionURL.IsNullOrEmpty())
        http->SetServer(http->sessionURL);
    ResetMain(Text("ui_win_start"), true, nullptr);
    if (changeWindow && changeWindow->name() != currentWindow.view())
    {
        // A window was half opened: give it up so the way back to login stays open.
        if (pending && pending->window == changeWindow)
        {
            // Marking the change stops both its continuation and its watcher; without this a late
            // answer could carry on opening a window that has been freed.
            pending->discarded = true;
            pending = nullptr;
        }
        // The group name and the object are both read from changeWindow, so it is cleared only
        // after these calls.
        if (ObjectCache* cache = ObjectCache::instance())
            cache->ClearGroup(changeWindow->GetGroupName().str(), false);
        Free(Handle<GameObject>(changeWindow->gameObject()));
        changeWindow = nullptr;
        LoadingHooks::hideLoadAll();
    }
}

ZEV_REGISTER_TYPE(UIController)
    .Property(
        "MainWindow", [](const UIController& c) { return Variant(c.MainWindow.str()); },
        [](UIController& c, const Variant& v)
        {
            // A value of another kind is ignored and leaves the present name in place.
            if (v.kind() == Variant::Kind::String)
                c.MainWindow = Text(v.AsString());
        });

namespace
{
// The review-mode name hook filled under one Engine ends with it.
struct CheckWindowHooks
{
    static auto Members() { return ZEV_HOOKS(UIController::checkWindowHook); }
};
[[maybe_unused]] const bool checkWindowResets = ResetWithEngine<CheckWindowHooks>("UIController");
} // namespace
} // namespace zev
