#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
class ScriptView;
class Transform;

/// The base of every window behaviour: the lifecycle steps the window manager drives, each taken
/// over by the window's script view when it has that function, otherwise the virtual step; the
/// widget-event dispatch by handler name; and short forms of navigation, dialogs and widgets.
/// A component on the window's instance (from its template, or added by the window manager).
///
/// Order for a window the manager opens: Awake (script view, ZevInitOther) → doactive → InitShow
/// (asynchronous) → ShowUI → doEnable → open animation → AfterEnable → Show3D. Covered: dodisable
/// (plus ZevdoHide and deactivation under an open with the others hidden). Back to it: ZevdoUnhide
/// when hidden, doEnable, AfterEnable. Closed: dodisable, deactive, destruction (view, ZevClearGroup).
///
/// Handlers: a derived class registers them by name in its registry entry
/// (`.Handler("OnSureBtnZevClick", &MyWindow::OnSureBtnZevClick)`); names match without regard
/// to case and no other method is reachable by naming a widget.
class UIManager : public Behaviour
{
public:
    using Pars = List<Variant>;
    using Action = std::function<void()>;
    using ObjectAction = std::function<void(Handle<GameObject>)>;

    UIManager();
    ~UIManager() override;

    bool ShowWindowAni = false;
    bool BackWindowAni = false;
    bool ShowShadow = false;
    bool resetTopWindow = false;
    bool hideTopWindow = false;
    bool ShowChatWindow = false;
    bool EnableChatBattle = false;
    std::vector<Handle<Behaviour>> selfTweens;
    bool hasLuaScript = false;

    // Virtual steps.
    virtual void ZevInitOther() {}
    virtual void ZevDoActive() {}
    [[nodiscard]] virtual Text ZevgroupName();
    virtual void ZevClearGroup();
    virtual void ZevDeActive() {}
    virtual void ZevDoAfterEnable() {}
    virtual void ZevDoAfterChangeWindow();
    virtual void ZevDoEnable() {}
    virtual void ZevdoHide();
    virtual void ZevdoUnhide();
    virtual void ZevDoDisable() {}
    virtual void ZevDoShowUI();
    virtual void ZevDoShow3D() {}
    virtual void ZevDoInitShow(const Pars& pars, Action onFinished);
    virtual void ZevAfterReloadValue() {}

    // Dispatchers the window manager calls.
    void doactive();
    void deactive();
    void doEnable();
    void dodisable();
    void ShowUI();
    void Show3D();
    void InitShow(const Pars& pars, Action onFinished);
    [[nodiscard]] Text GetGroupName();
    void AfterEnable();

    // Widget events (reached through the window manager).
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
    /// Runs the handler methodName with val as the sender (list cells, scripts).
    void OnItemClick(const Variant& val, const Text& methodName);
    /// The script view's function of the plain name, else the registered handler (case ignored);
    /// nothing, silently, when neither exists.
    void Invoke(const Variant& sender, const Text& eventName);
    void Invoke(const Variant& sender, const Text& eventName, const Text& text);
    void Invoke(const Variant& sender, const Text& eventName, int32_t code);

    // Navigation short forms (to the window manager).
    void ZevShowWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                       Action onFinished);
    void ZevTransTo(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                    Action onFinished);
    void ZevChangeWindow(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars, bool before3D,
                         Action onFinished);
    void ZevShowWindowWithOthersHide(const Handle<GameObject>& sender, const Text& windowName, const Pars& pars,
                                     bool before3D, Action onFinished);
    void ZevReturnBack(const Handle<GameObject>& sender, Action onFinished);
    void ZevReturnBack(const Handle<GameObject>& sender, int32_t level, Action onFinished);
    void ZevReturnHome(const Handle<GameObject>& sender, Action onFinished);
    /// Whether this is the window manager's current window: a window covered by others cannot step back.
    [[nodiscard]] bool IsCurrentWindow() const;

    // Dialog short forms (to the registered dialogs).
    void ZevShowAlertView(const Text& title, const Text& content, const Text& canceltitle, Action OnCancelClickMethod,
                          const Text& suretitle, Action OnSureClickMethod, bool is3DFX);
    void ZevShowWarning(const Text& title, const Text& content, const Text& btntitle, Action OnBackClickMethod,
                        bool is3DFX);
    void ZevShowBuyCountAlertView(const Text& title, const Text& content, int32_t cost, const Text& canceltitle,
                                  Action OnCancelClickMethod, const Text& suretitle, Action OnSureClickMethod,
                                  bool is3DFX, const Text& iconSpriteName);

    // Widget short forms.
    static void ZevEnableButton(const Handle<GameObject>& btn);
    static void ZevDisableButton(const Handle<GameObject>& btn);
    static void ZevShowObject(const Handle<GameObject>& obj);
    static void ZevHideObject(const Handle<GameObject>& obj);
    static void ZevShowChildren(const Handle<GameObject>& obj);
    static void ZevHideChildren(const Handle<GameObject>& obj);
    static void ZevAddAsset(std::vector<std::string>& assets, const Text& asset);
    static void ZevAddAsset(std::vector<std::string>& assets, const List<Text>& pars);

    /// The object name cut before its first "(", trimmed, every "ui_win_" removed.
    [[nodiscard]] static std::string ScriptName(std::string_view objectName);
    [[nodiscard]] ScriptView* scriptView() const { return viewTable.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    bool ViewHas(std::string_view function) const;
    void CallHandler(const Variant& sender, const Text& eventName, const Variant* extra);

    std::unique_ptr<ScriptView> viewTable;
};
} // namespace zev
