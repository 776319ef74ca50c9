/*
 * Runs a window whose steps can be answered by a script view or by C++ code. Awake loads the view
 * under a name cut from the object's name; later steps ask ViewHas and fall back to their C++
 * version. Widget events arrive as a sender and an event name and end in CallHandler, which tries
 * the script first and the registered handlers second. Navigation calls go on to UIController and
 * dialog calls to AlertHooks. OnDestroy lets the script finish and clears the resource group
 * before it drops the view.
 */
#include "ui/ui_manager.h"

#include "core/hook_registry.h"
#include "core/util/utils.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/ui_self_tween.h"
#include "protocol/alert_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/guide_hooks.h"
#include "ui/name_map_helper.h"
#include "ui/script_values.h"
#include "ui/script_view.h"
#include "ui/ui_controller.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <functional>
#include <span>

namespace zev
{
using LocalUtils::Utils;

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

// Cuts the name at the first bracket, trims spaces at both ends and removes each "ui_win_", so
// "ui_win_home (Clone)" becomes "home". Without a bracket, find gives npos and substr keeps the
// whole name.
std::string UIManager::ScriptName(std::string_view objectName)
{
    std::string name(objectName.substr(0, objectName.find('(')));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    while (!name.empty() && name.front() == ' ')
        name.erase(name.begin());
    // The search restarts from the beginning after each erase, so a prefix formed by the erase
    // itself is removed too: "ui_ui_win_win_x" becomes "ui_win_x" and then "x".
    for (size_t at = name.find("ui_win_"); at != std::string::npos; at = name.find("ui_win_"))
        name.erase(at, 7);
    return name;
}

void UIManager::Awake()
{
    // Tweens on inactive objects are collected as well, because ShowUI may find them active later.
    // They are searched for as Behaviour and filtered by the cast, since the list holds Behaviour
    // handles.
    for (Behaviour* tween : gameObject().GetComponentsInChildren<Behaviour>(true))
    {
        if (!dynamic_cast<ui::UISelfTweenBase*>(tween))
            continue;
        selfTweens.emplace_back(*tween);
        if (tween->gameObject().activeInHierarchy())
            tween->SetEnabled(false); // plays only when ShowUI plays it
    }
    // The loader hook may be empty, in which case the window runs on its C++ steps alone. The view
    // is loaded before ZevInitOther, so that step can already use it.
    if (ScriptViewHost::load)
        viewTable = ScriptViewHost::load(ScriptName(name()), *this);
    hasLuaScript = viewTable != nullptr;
    ZevInitOther();
}

// The order matters: ZevClearGroup may ask the script for its group name, so the view has to live
// until after that call. Dispose and reset come last.
void UIManager::OnDestroy()
{
    if (viewTable && viewTable->Has("OnDestroy"))
        viewTable->Call("OnDestroy", {});
    ZevClearGroup();
    if (viewTable)
    {
        viewTable->Dispose();
        viewTable.reset();
    }
}

// Both tests are needed: hasLuaScript is set in Awake and stays true after OnDestroy has reset
// viewTable, so the flag alone would let a late call reach a null view.
bool UIManager::ViewHas(std::string_view function) const
{
    return hasLuaScript && viewTable && viewTable->Has(function);
}

// Virtual steps.

Text UIManager::ZevgroupName()
{
    // A script answer that is not a string is ignored and the window counts as having no group,
    // just as when the function is absent.
    if (ViewHas("GroupName"))
    {
        const Variant result = viewTable->Call("GroupName", {});
        if (result.kind() == Variant::Kind::String)
            return Text(result.AsString());
    }
    return Text("");
}

// The star resources are cleared in any case; the rest needs a group name and an existing cache. A
// window with a group also clears the cache group named after its own object, unless the two names
// are equal, which would clear the same group twice.
void UIManager::ZevClearGroup()
{
    MemoryHooks::clearStarResource();
    const Text group = ZevgroupName();
    if (group.IsNullOrEmpty())
        return;
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    cache->ClearGroup(group.str(), false);
    if (group.str() != name())
        cache->ClearGroup(name(), false);
}

// The window change is reported only while there is a new guide; otherwise this step does nothing.
void UIManager::ZevDoAfterChangeWindow()
{
    if (GuideHooks::hasNewGuide())
        WindowHooks::changeWindow(this);
}

// Hiding has no C++ fallback: without a doHide function in the script nothing happens here.
// ZevdoUnhide works the same way.
void UIManager::ZevdoHide()
{
    if (ViewHas("doHide"))
        viewTable->Call("doHide", {});
}

void UIManager::ZevdoUnhide()
{
    if (ViewHas("doUnhide"))
        viewTable->Call("doUnhide", {});
}

// The test is on the object's own active flag, so an object that is set active under an inactive
// parent is left alone.
void UIManager::ZevDoShowUI()
{
    if (!gameObject().activeSelf())
        gameObject().SetActive(true);
}

// There is nothing to wait for by default, so onFinished runs before this returns. An override
// that loads something must call it itself once it is done, or the caller's next step never
// starts.
void UIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (onFinished)
        onFinished();
}

// Dispatchers.

#define ZEV_UI_DISPATCH(dispatcher, viewFunction, step)                                                                \
    void UIManager::dispatcher()                                                                                       \
    {                                                                                                                  \
        if (ViewHas(viewFunction))                                                                                     \
            viewTable->Call(viewFunction, {});                                                                         \
        else                                                                                                           \
            step();                                                                                                    \
    }
// In these five the script function replaces the C++ step and does not add to it: with DoActive in
// the view, doactive does not run ZevDoActive. A script that needs both has to do the work of the
// step itself.
ZEV_UI_DISPATCH(doactive, "DoActive", ZevDoActive)
ZEV_UI_DISPATCH(deactive, "DeActive", ZevDeActive)
ZEV_UI_DISPATCH(doEnable, "DoEnable", ZevDoEnable)
ZEV_UI_DISPATCH(dodisable, "DoDisable", ZevDoDisable)
ZEV_UI_DISPATCH(Show3D, "DoShow3D", ZevDoShow3D)
#undef ZEV_UI_DISPATCH

void UIManager::ShowUI()
{
    // The window is shown before the tweens are played, because the loop below skips tweens whose
    // object is not active in the hierarchy, and showing may be what activates them.
    if (ViewHas("DoShowUI"))
        viewTable->Call("DoShowUI", {});
    else
        ZevDoShowUI();
    // The handles are resolved on each showing, so a tween destroyed since Awake is skipped.
    for (const Handle<Behaviour>& tween : selfTweens)
        if (Behaviour* t = tween.Get(); t && t->gameObject().activeInHierarchy())
            if (auto* player = dynamic_cast<ui::UISelfTweenBase*>(t))
                player->Play(true);
}

// The script gets its own entry point, CallInitShow, since it needs the parameters and the
// completion action. Just one branch runs, so onFinished is moved once.
void UIManager::InitShow(const Pars& pars, Action onFinished)
{
    if (ViewHas("DoInitShow"))
        viewTable->CallInitShow(pars, std::move(onFinished));
    else
        ZevDoInitShow(pars, std::move(onFinished));
}

Text UIManager::GetGroupName()
{
    return ZevgroupName();
}

// Binding the values comes first and is skipped for a window that hides the top window. The two
// steps that follow are chosen separately, so a script may replace one and leave the other to C++.
void UIManager::AfterEnable()
{
    if (!hideTopWindow)
        WindowHooks::BindValue();
    if (ViewHas("DoAfterEnable"))
        viewTable->Call("DoAfterEnable", {});
    else
        ZevDoAfterEnable();
    if (ViewHas("DoAfterChangeWindow"))
        viewTable->Call("DoAfterChangeWindow", {});
    else
        ZevDoAfterChangeWindow();
}

// Widget events.

void UIManager::OnClick(const Handle<GameObject>& sender, const Text& eventName)
{
    // The widget events differ only in what they pass along. These go through the overload without
    // an extra value, so the handler receives the sender as its single argument.
    Invoke(Variant(sender), eventName);
}
void UIManager::OnDoubleClick(const Handle<GameObject>& sender, const Text& eventName)
{
    Invoke(Variant(sender), eventName);
}
void UIManager::OnSubmit(const Handle<GameObject>& sender, const Text& eventName)
{
    Invoke(Variant(sender), eventName);
}
void UIManager::OnHover(const Handle<GameObject>& sender, const Text& eventName)
{
    Invoke(Variant(sender), eventName);
}
void UIManager::OnLeave(const Handle<GameObject>& sender, const Text& eventName)
{
    Invoke(Variant(sender), eventName);
}
void UIManager::OnPress(const Handle<GameObject>& sender, const Text& eventName)
{
    Invoke(Variant(sender), eventName);
}
void UIManager::OnRelease(const Handle<GameObject>& sender, const Text& eventName)
{
    Invoke(Variant(sender), eventName);
}
// The selected flag is dropped, so a handler gets the same arguments for selecting and deselecting
// and has to read the state from the sender.
void UIManager::OnSelect(const Handle<GameObject>& sender, const Text& eventName, bool)
{
    Invoke(Variant(sender), eventName);
}
void UIManager::OnInput(const Handle<GameObject>& sender, const Text& eventName, const Text& text)
{
    Invoke(Variant(sender), eventName, text);
}
void UIManager::OnKey(const Handle<GameObject>& sender, const Text& eventName, int32_t keyCode)
{
    Invoke(Variant(sender), eventName, keyCode);
}
// The first argument may be any value here, not just an object handle, and methodName takes the
// place of an event name.
void UIManager::OnItemClick(const Variant& val, const Text& methodName)
{
    Invoke(val, methodName);
}

void UIManager::Invoke(const Variant& sender, const Text& eventName)
{
    CallHandler(sender, eventName, nullptr);
}

// The extra value lives on this stack frame and is passed by pointer, which is enough because
// CallHandler copies it into the argument list before it calls the handler.
void UIManager::Invoke(const Variant& sender, const Text& eventName, const Text& text)
{
    const Variant extra(text.str());
    CallHandler(sender, eventName, &extra);
}

void UIManager::Invoke(const Variant& sender, const Text& eventName, int32_t code)
{
    const Variant extra(code);
    CallHandler(sender, eventName, &extra);
}

// The script is asked for the name before mapping and C++ for the name after it. If the map turns
// OnRenamedZevClick into OnSureBtnZevClick, the event arrives as the latter; the script is
// searched for OnRenamedZevClick and the registered handlers for OnSureBtnZevClick, ignoring case.
// A script function that is found ends the search, so the C++ handler does not run as well.
void UIManager::CallHandler(const Variant& sender, const Text& eventName, const Variant* extra)
{
    if (hasLuaScript && viewTable)
    {
        const std::string plain = NameMapHelper::instance()->checkOriName(eventName).str();
        if (viewTable->Has(plain))
        {
            VariantList args{sender};
            if (extra)
                args.push_back(*extra);
            viewTable->Call(plain, args);
            return;
        }
    }
    const TypeInfo* type = typeInfo();
    const HandlerInfo* handler = type ? type->FindHandler(eventName.str(), Case::Insensitive) : nullptr;
    if (!handler)
        return; // an event without a handler is ignored
    // The argument list has one entry, or two when there is an extra value. A handler must be
    // ready for the count its event sends.
    VariantList args{sender};
    if (extra)
        args.push_back(*extra);
    handler->call(*this, args);
}

// Navigation short forms.

namespace
{
// Shared by the navigation calls below. Without a controller the error is logged and the request
// dropped, and its onFinished is not run, so callers must not count on the callback in that case.
UIController* Controller()
{
    UIController* controller = UIController::instance();
    if (!controller)
        LogError("no window manager");
    return controller;
}
} // namespace

void UIManager::ZevShowWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                              Action onFinished)
{
    if (UIController* c = Controller())
        c->ShowWindow(sender, windowName, pars, before3D, std::move(onFinished));
}

void UIManager::ZevTransTo(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                           Action onFinished)
{
    if (UIController* c = Controller())
        c->TransTo(sender, windowName, pars, before3D, std::move(onFinished));
}

void UIManager::ZevChangeWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars,
                                bool before3D, Action onFinished)
{
    if (UIController* c = Controller())
        c->ChangeWindow(sender, windowName, pars, before3D, std::move(onFinished));
}

void UIManager::ZevShowWindowWithOthersHide(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars,
                                            bool before3D, Action onFinished)
{
    if (UIController* c = Controller())
        c->ShowWindowWithOthersHide(sender, windowName, pars, before3D, std::move(onFinished));
}

void UIManager::ZevReturnBack(const Handle<GameObject>& sender, Action onFinished)
{
    if (UIController* c = Controller())
        c->ReturnBack(sender, std::move(onFinished));
}

void UIManager::ZevReturnBack(const Handle<GameObject>& sender, int32_t level, Action onFinished)
{
    // The overload with a level forwards it unchanged; any limit on it is up to the controller.
    if (UIController* c = Controller())
        c->ReturnBack(sender, level, std::move(onFinished));
}

// Asks for the instance directly and not through Controller(), so a query made while there is no
// controller answers false without logging an error.
bool UIManager::IsCurrentWindow() const
{
    const UIController* controller = UIController::instance();
    return controller && controller->uiManager.Get() == this;
}

void UIManager::ZevReturnHome(const Handle<GameObject>& sender, Action onFinished)
{
    if (UIController* c = Controller())
        c->ReturnHome(sender, std::move(onFinished));
}

// Dialog short forms.

void UIManager::ZevShowAlertView(const Text& title, const Text& content, const Text& canceltitle,
                                 Action OnCancelClickMethod, const Text& suretitle, Action OnSureClickMethod,
                                 bool is3DFX)
{
    // The short form fixes the last three arguments of the hook; a caller that needs other values
    // has to use AlertHooks itself.
    AlertHooks::showAlertView(title, content, canceltitle, std::move(OnCancelClickMethod), suretitle,
                              std::move(OnSureClickMethod), is3DFX, false, false, nullptr);
}

void UIManager::ZevShowWarning(const Text& title, const Text& content, const Text& btntitle, Action OnBackClickMethod,
                               bool is3DFX)
{
    AlertHooks::showWarning(title, content, btntitle, std::move(OnBackClickMethod), is3DFX);
}

void UIManager::ZevShowBuyCountAlertView(const Text& title, const Text& content, int32_t cost, const Text& canceltitle,
                                         Action OnCancelClickMethod, const Text& suretitle, Action OnSureClickMethod,
                                         bool is3DFX, const Text& iconSpriteName)
{
    // The icon's sprite name is passed together with the fixed atlas name atlas_general, so the
    // short form suits icons from that atlas.
    AlertHooks::showBuyCountAlertView(title, content, cost, canceltitle, std::move(OnCancelClickMethod), suretitle,
                                      std::move(OnSureClickMethod), is3DFX, iconSpriteName, Text("atlas_general"));
}

// Widget short forms.

namespace
{
// Switches the first box collider found on the object or below it, inactive children included.
// Further colliders keep their state, and the object stays as visible as it was. An empty handle
// or an object without a collider is ignored.
void SetFirstCollider(const Handle<GameObject>& btn, bool enabled)
{
    if (GameObject* object = btn.Get())
        if (auto* collider = object->GetComponentInChildren<ui::BoxCollider>(true))
            collider->SetEnabled(enabled);
}
} // namespace

void UIManager::ZevEnableButton(const Handle<GameObject>& btn)
{
    SetFirstCollider(btn, true);
}
void UIManager::ZevDisableButton(const Handle<GameObject>& btn)
{
    SetFirstCollider(btn, false);
}

void UIManager::ZevShowObject(const Handle<GameObject>& obj)
{
    if (GameObject* o = obj.Get())
        o->SetActive(true);
}

void UIManager::ZevHideObject(const Handle<GameObject>& obj)
{
    if (GameObject* o = obj.Get())
        o->SetActive(false);
}

// The loop walks a copy of the child list, so a change to the list while a child is being
// activated cannot invalidate the iteration. Only direct children are switched; the object itself
// is not.
void UIManager::ZevShowChildren(const Handle<GameObject>& obj)
{
    if (GameObject* o = obj.Get())
        for (Transform* child : std::vector<Transform*>(o->transform().children()))
            child->gameObject().SetActive(true);
}

// Uses a copy of the list for the same reason as ZevShowChildren. The parent stays active, so
// children added later still show.
void UIManager::ZevHideChildren(const Handle<GameObject>& obj)
{
    if (GameObject* o = obj.Get())
        for (Transform* child : std::vector<Transform*>(o->transform().children()))
            child->gameObject().SetActive(false);
}

void UIManager::ZevAddAsset(std::vector<std::string>& assets, const Text& asset)
{
    ZevAssetHelper::ZevAddAsset(assets, asset);
}

// Each entry goes through the single-asset overload in list order, so both forms treat an asset
// alike.
void UIManager::ZevAddAsset(std::vector<std::string>& assets, const List<Text>& pars)
{
    for (const Text& asset : pars)
        ZevAddAsset(assets, asset);
}

// Registers the window settings by name and the one handler scripts use to go back. The names are
// looked up as strings, so they must stay as they are when a C++ member is renamed.
ZEV_REGISTER_TYPE(UIManager)
    .Property("ShowWindowAni", &UIManager::ShowWindowAni)
    .Property("BackWindowAni", &UIManager::BackWindowAni)
    .Property("ShowShadow", &UIManager::ShowShadow)
    .Property("resetTopWindow", &UIManager::resetTopWindow)
    .Property("hideTopWindow", &UIManager::hideTopWindow)
    .Property("ShowChatWindow", &UIManager::ShowChatWindow)
    .Property("EnableChatBattle", &UIManager::EnableChatBattle)
    // How a script window goes back (scripts reach registered handlers only): the script function given runs
    // once the return is over, when the next window may open.
    .Handler("ZevReturnBack", std::function<Variant(UIManager&, std::span<const Variant>)>(
                                  [](UIManager& window, std::span<const Variant> args)
                                  {
                                      // The function is copied out of args and then into the
                                      // lambda, because the span belongs to the call and may be
                                      // gone when the return finishes. Without an argument an
                                      // empty Variant is carried along instead.
                                      const Variant then = args.empty() ? Variant() : args[0];
                                      window.ZevReturnBack(Handle<GameObject>(window.gameObject()),
                                                           [then] { ScriptValueHooks::Call(then, {}); });
                                      return Variant();
                                  }));

namespace
{
// The script-view loader filled under one Engine ends with it.
struct ScriptViewHooks
{
    // A hook added to ScriptViewHost must be listed here too, or it would keep its loader after
    // the Engine that filled it has ended.
    static auto Members() { return ZEV_HOOKS(ScriptViewHost::load, ScriptViewHost::loadObject); }
};
[[maybe_unused]] const bool scriptViewResets = ResetWithEngine<ScriptViewHooks>("ScriptViewHost");
} // namespace
} // namespace zev
