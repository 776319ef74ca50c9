#pragma once

#include "core/singleton.h"
#include "core/static_reset.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
namespace ui
{
class Label;
}

/// The game's one modal dialog: messages and confirmations, one-button warnings, purchase
/// confirmations and the quit question (which stays over an open dialog). No queue: each show
/// replaces texts, actions and mode. Buttons hide the dialog before their action runs, so an
/// action may open the next dialog. Parts from the template's containers (labels 0-5, click
/// wrappers 0-6, objects 0-9 in the order of the fields below). A singleton on the "alertview"
/// instance, kept until the process ends. Main thread only.
class ZevAlertView final : public SingletonBehaviour<ZevAlertView>
{
public:
    using Action = std::function<void()>;

    Handle<ui::Label> title;
    Handle<ui::Label> normalHint;
    Handle<ui::Label> buyCountHint;
    Handle<ui::Label> costLabel;
    Handle<ui::Label> quitTitle;
    Handle<ui::Label> quitNormalHint;
    Handle<OnClickWrapper> sureBtn;
    Handle<OnClickWrapper> cancelBtn;
    Handle<OnClickWrapper> backgroundBtn;
    Handle<OnClickWrapper> closeBtn;
    Handle<OnClickWrapper> quitCancelBtn;
    Handle<OnClickWrapper> quitSureBtn;
    Handle<OnClickWrapper> quitCloseBtn;
    Handle<GameObject> normalContent;
    Handle<GameObject> buyCountContent;
    Handle<GameObject> shadow;
    Handle<GameObject> typeIcon;
    Handle<GameObject> tagObj;
    Handle<GameObject> labObj;
    Handle<GameObject> quitNormalContent;
    Handle<GameObject> quitLabObj;
    Handle<GameObject> window;
    Handle<GameObject> quitWindow;

    Action OnSureZevClickMethod;
    Action OnCancelZevClickMethod;
    Action OnCloseZevClickMethod;
    Action OnSureQuitZevClickMethod;
    bool bBlackDownTip = false;
    int32_t tempLayerNot3DFX = 0;

    /// A normal dialog or warning is open; a purchase dialog is open.
    [[nodiscard]] static bool isShowWindow() { return showWindow; }
    [[nodiscard]] static bool isShowBuyCount() { return showBuyCount; }

    void AfterAwake() override;

    void ZevShowAlertView(const Text& title, const Text& content, const Text& canceltitle,
                          Action OnCancelZevClickMethod, const Text& suretitle, Action OnSureZevClickMethod,
                          bool is3DFX = false, bool bBlackDown = false, bool forced = false,
                          Action _OnCloseClickMethod = {});
    /// Closing it in any way runs the button's action.
    void ZevShowWarning(const Text& title, const Text& content, const Text& suretitle, Action OnSureZevClickMethod,
                        bool is3DFX = false);
    void ZevShowWarning(const Text& title, const Text& content, const Text& suretitle, Action OnSureZevClickMethod,
                        Action closeMethod, bool is3DFX = false);
    void ZevShowBuyCountAlertView(const Text& title, const Text& content, int32_t cost, const Text& canceltitle,
                                  Action OnCancelZevClickMethod, const Text& suretitle, Action OnSureZevClickMethod,
                                  bool is3DFX = false, const Text& iconSpriteName = Text("ui_com_yuanbao"),
                                  const Text& atlasName = Text("atlas_general"));
    void ShowQuit(Action OnSureZevClickMethod);
    /// The normal or the purchase body is visible.
    [[nodiscard]] bool ZevOpened() const;
    void SetViewNot3DFXLayer(int32_t layer) { tempLayerNot3DFX = layer; }
    void ResetLayer();

    void OnSureZevClick(Handle<GameObject> sender);
    void OnCancelZevClick(Handle<GameObject> sender);
    void OnBackgroundZevClick(Handle<GameObject> sender);
    void OnCloseZevClick(Handle<GameObject> sender);
    void OnQuitSureZevClick(Handle<GameObject> sender);
    void OnQuitCancelZevClick(Handle<GameObject> sender);
    void OnQuitCloseZevClick(Handle<GameObject> sender);

    /// Fills AlertHooks::showAlertView, showWarning (five-argument form), showBuyCountAlertView and offerWarning.
    void RegisterHooks();

    /// Messages this wide or wider (design units) wrap at that width.
    static constexpr int32_t WrapWidth = 400;

private:
    void DoShow(bool is3DFX);
    void DoHide();
    void ZevBindBtn(const Text& canceltitle, Action OnCancel, const Text& suretitle, Action OnSure, bool forced);
    static void ResetStatics();

    inline static bool showWindow = false;
    inline static bool showBuyCount = false;
    inline static StaticReset statics{&ZevAlertView::ResetStatics};
};
} // namespace zev
