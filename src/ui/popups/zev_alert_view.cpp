/*
 * Shows the game's modal dialog by refilling a single set of widgets. A show method sets its flag
 * and texts, has DoShow put the tree on a layer and switch it on, then picks the body and lets
 * ZevBindBtn lay out the buttons and store their actions. A button click goes through DoHide first
 * and then runs a copy of the stored action, so a chained dialog stays up. The quit question has
 * its own window and action and can stand over an open dialog. DoShow switches on the direct
 * children, so hiding parts has to come after it.
 */
#include "ui/popups/zev_alert_view.h"

#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "gamedata/tables/localization.h"
#include "protocol/alert_hooks.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/popup_watch.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using LocalUtils::Utils;

namespace
{
// About 0.63, the shade's opacity on the plain layer; on the effects layer DoShow sets it to 0.
constexpr float ShadeAlpha = 160.0f / 255.0f;

/// Whether some UI camera draws the layer and takes its taps.
bool SomeCameraTakes(int32_t layer)
{
    // With no UI system running the answer is false, and DoShow then falls back to the plain
    // layer.
    const ui::UiSystem* screen = ui::UiSystem::Current();
    if (!screen)
        return false;
    for (const ui::UiCamera* camera : screen->CamerasByDepth())
        if (camera->HandlesLayer(layer))
            return true;
    return false;
}

// A side of the dialog counts as used if it has a title or an action, so a button with an empty
// title but an action still appears.
bool Used(const Text& title, const ZevAlertView::Action& action)
{
    return !title.IsNullOrEmpty() || static_cast<bool>(action);
}

// Dialogs often come without an action, and calling an empty std::function throws, hence the test.
void Run(const ZevAlertView::Action& action)
{
    if (action)
        action();
}

/// "title: content", or the one of them that is there.
void TellShown(const Text& title, const Text& content)
{
    // "Buy" and "Buy 10 stamina?" give "Buy: Buy 10 stamina?"; an empty title or empty content
    // drops the colon.
    std::string line = title.str();
    if (!line.empty() && !content.IsNullOrEmpty())
        line += ": ";
    line += content.str();
    PopupWatch::Tell(PopupWatch::Kind::Alert, line);
}
} // namespace

// Static, so it needs no live view; the statics member is constructed with it as its callback.
void ZevAlertView::ResetStatics()
{
    showWindow = false;
    showBuyCount = false;
}

// Takes the widgets by their position in the template's three containers, so the order there is a
// contract: moving an entry in the template silently gives a field the wrong widget. A container
// that is absent leaves its fields as null handles.
void ZevAlertView::AfterAwake()
{
    tempLayerNot3DFX = LayerManager::Before3DUILayer();
    GameObject& root = gameObject();
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        title = At(l, 0);
        normalHint = At(l, 1);
        buyCountHint = At(l, 2);
        costLabel = At(l, 3);
        quitTitle = At(l, 4);
        quitNormalHint = At(l, 5);
    }
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& o = objects->pars;
        normalContent = At(o, 0);
        buyCountContent = At(o, 1);
        shadow = At(o, 2);
        typeIcon = At(o, 3);
        tagObj = At(o, 4);
        labObj = At(o, 5);
        quitNormalContent = At(o, 6);
        quitLabObj = At(o, 7);
        window = At(o, 8);
        quitWindow = At(o, 9);
    }
    if (auto* clicks = root.GetComponent<OnClickContainer>())
    {
        const auto& c = clicks->onClickWrappers;
        sureBtn = At(c, 0);
        cancelBtn = At(c, 1);
        backgroundBtn = At(c, 2);
        closeBtn = At(c, 3);
        quitCancelBtn = At(c, 4);
        quitSureBtn = At(c, 5);
        quitCloseBtn = At(c, 6);
    }
    // The click closures hold a handle instead of this, so a click that arrives after the view is
    // gone finds null and does nothing.
    const Handle<ZevAlertView> self(*this);
    const auto bind = [&self](const Handle<OnClickWrapper>& wrapper, void (ZevAlertView::*handler)(Handle<GameObject>))
    {
        if (wrapper)
            wrapper->onClick = [self, handler](Handle<GameObject> sender)
            {
                if (ZevAlertView* view = self.Get())
                    (view->*handler)(sender);
            };
    };
    bind(sureBtn, &ZevAlertView::OnSureZevClick);
    bind(cancelBtn, &ZevAlertView::OnCancelZevClick);
    bind(backgroundBtn, &ZevAlertView::OnBackgroundZevClick);
    bind(closeBtn, &ZevAlertView::OnCloseZevClick);
    bind(quitCancelBtn, &ZevAlertView::OnQuitCancelZevClick);
    bind(quitSureBtn, &ZevAlertView::OnQuitSureZevClick);
    bind(quitCloseBtn, &ZevAlertView::OnQuitCloseZevClick);
}

// Stacks the panels, moves the tree to its layer, sets the shade and switches on the root with its
// direct children. Callers must hide the parts they don't want afterwards, since this turns on the
// dialog window and the quit window alike.
void ZevAlertView::DoShow(bool is3DFX)
{
    GameObject& root = gameObject();
    // Off while depths and layers change, so that the dialog comes back on with both already in
    // place.
    root.SetActive(false);
    UIController* controller = UIController::instance();
    // Without a controller the base is 3, so three panels get depths 83, 84 and 85. Going up by
    // one per panel keeps their order in the tree.
    const int32_t base = controller ? controller->CalcDepthOffset() : 3;
    // The flag asks for inactive panels too; it matters because the root has just been switched
    // off.
    const auto panels = root.GetComponentsInChildren<ui::Panel>(true);
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i]->depth = base + 80 + static_cast<int32_t>(i);
    const Handle<GameObject> self(root);
    // Only a window's own camera (the conquest map's, the forge's) takes the effects layer: with none, an alert
    // there would show nowhere and take no tap, so it shows as a plain one.
    const bool onEffects = is3DFX && SomeCameraTakes(LayerManager::UI3DFxLayer());
    Utils::SetLayer(self, onEffects ? LayerManager::UI3DFxLayer() : tempLayerNot3DFX);
    if (shadow)
        if (auto* shade = shadow->GetComponent<ui::Widget>())
            shade->alpha = onEffects ? 0.0f : ShadeAlpha;
    root.SetActive(true);
    // Goes over a copy of the child list, so a change to the list during activation can't upset
    // the loop. DoHide switched these children off, so turning on the root alone would show
    // nothing.
    for (Transform* child : std::vector<Transform*>(root.transform().children()))
        Utils::SetActive(Handle<GameObject>(child->gameObject()), true);
}

// Hides the children and leaves the root on. Both flags are cleared before the click handlers run
// their action, so a dialog opened by that action can set them again.
void ZevAlertView::DoHide()
{
    showWindow = false;
    showBuyCount = false;
    for (Transform* child : std::vector<Transform*>(gameObject().transform().children()))
        child->gameObject().SetActive(false);
    statics.Arm();
}

// Fills both buttons and places them by the sides in use: two stand at x -100 and 100, a single
// one at 0. With neither side used, the cancel button is the one left showing.
void ZevAlertView::ZevBindBtn(const Text& canceltitle, Action OnCancel, const Text& suretitle, Action OnSure,
                              bool forced)
{
    OnCancelZevClickMethod = {};
    OnSureZevClickMethod = {};
    // The previous dialog may have hidden one of them, so both start out visible.
    SetActive(cancelBtn, true);
    SetActive(sureBtn, true);
    const auto label = [](const Handle<OnClickWrapper>& button, const Text& text)
    {
        if (button)
            if (auto* l = button->gameObject().GetComponentInChildren<ui::Label>(true))
                l->SetText(text.IsNull() ? std::string() : text.str());
    };
    label(cancelBtn, canceltitle);
    label(sureBtn, suretitle);
    // Must be worked out before the actions are moved into the fields, because a moved-from
    // std::function can't be relied on to tell whether it held anything.
    const bool sureUsed = Used(suretitle, OnSure);
    const bool cancelUsed = Used(canceltitle, OnCancel);
    OnCancelZevClickMethod = std::move(OnCancel);
    OnSureZevClickMethod = std::move(OnSure);
    // The cancel button's y and z serve for both buttons, which keeps them on one line; just x
    // depends on the layout.
    Vector3 cancelPos = cancelBtn ? cancelBtn->transform().localPosition() : Vector3{};
    const auto place = [](const Handle<OnClickWrapper>& button, float x, Vector3 yz)
    {
        if (button)
            button->transform().SetLocalPosition({x, yz.y, yz.z});
    };
    if (sureUsed)
    {
        if (cancelUsed)
        {
            place(cancelBtn, -100, cancelPos);
            place(sureBtn, 100, cancelPos);
            // A secondary look unless forced or labelled like a confirmation; clickable either way.
            const bool enable = forced || canceltitle == Localization::Localize(Text("sure"));
            if (cancelBtn)
                ZevButtonHelper::ZevSetButtonEnabledOrange(&cancelBtn->gameObject(), enable, true);
        }
        else
        {
            SetActive(cancelBtn, false);
            place(sureBtn, 0, cancelPos);
        }
    }
    else
    {
        SetActive(sureBtn, false);
        place(cancelBtn, 0, cancelPos);
    }
}

// Shows a message with up to two buttons, replacing whatever dialog was up. A null content shows
// as an empty message.
void ZevAlertView::ZevShowAlertView(const Text& titleText, const Text& content, const Text& canceltitle,
                                    Action OnCancel, const Text& suretitle, Action OnSure, bool is3DFX, bool bBlackDown,
                                    bool forced, Action _OnCloseClickMethod)
{
    showWindow = true;
    statics.Arm();
    TellShown(titleText, content);
    DoShow(is3DFX);
    OnCloseZevClickMethod = std::move(_OnCloseClickMethod);
    SetText(title, titleText);
    SetActive(normalContent, true);
    SetActive(buyCountContent, false);
    if (normalHint)
    {
        ui::Label& hint = *normalHint;
        // A long message before this one may have left the label at a fixed width of 400. Letting
        // it run free again makes the width below that of the new text, so a short message isn't
        // taken for a long one.
        hint.SetOverflow(ui::Overflow::Free);
        hint.SetText("[E2C9B7]" + (content.IsNull() ? std::string() : content.str()) + "[-]");
        hint.MakePixelPerfect();
        // The bound itself wraps: a width of 399 stays centred on one line, 400 becomes
        // left-aligned and grows downwards.
        if (hint.width() >= WrapWidth)
        {
            hint.SetOverflow(ui::Overflow::GrowHeight);
            hint.SetWidth(WrapWidth);
            hint.pivot = ui::Pivot::Left;
        }
        else
        {
            hint.pivot = ui::Pivot::Center;
            const Vector3 p = hint.transform().localPosition();
            hint.transform().SetLocalPosition({0, p.y, 0});
        }
    }
    // In this mode the close button is hidden and taps on the background are ignored, so the
    // player has to answer with one of the buttons.
    bBlackDownTip = bBlackDown;
    SetActive(closeBtn, !bBlackDown);
    SetActive(tagObj, bBlackDown);
    if (labObj)
        labObj->transform().SetLocalPosition(bBlackDown ? Vector3{-5, -7, -2} : Vector3{0, -7, -2});
    ZevBindBtn(canceltitle, std::move(OnCancel), suretitle, std::move(OnSure), forced);
    SetActive(window, true);
    SetActive(quitWindow, false);
}

void ZevAlertView::ZevShowWarning(const Text& titleText, const Text& content, const Text& suretitle, Action OnSure,
                                  bool is3DFX)
{
    // Copied before OnSure is moved on, so the cross and the background run the same action as the
    // button.
    Action close = OnSure;
    ZevShowWarning(titleText, content, suretitle, std::move(OnSure), std::move(close), is3DFX);
}

void ZevAlertView::ZevShowWarning(const Text& titleText, const Text& content, const Text& suretitle, Action OnSure,
                                  Action closeMethod, bool is3DFX)
{
    // The empty title and empty action leave the cancel side unused, so ZevBindBtn hides it and
    // centres the other button.
    ZevShowAlertView(titleText, content, Text(""), {}, suretitle, std::move(OnSure), is3DFX, false, false, {});
    // Set after the call above, which overwrites the close action with its own last argument.
    OnCloseZevClickMethod = std::move(closeMethod);
    SetActive(window, true);
    SetActive(buyCountContent, false);
    SetActive(quitWindow, false);
}

void ZevAlertView::ZevShowBuyCountAlertView(const Text& titleText, const Text& content, int32_t cost,
                                            const Text& canceltitle, Action OnCancel, const Text& suretitle,
                                            Action OnSure, bool is3DFX, const Text& iconSpriteName,
                                            const Text& atlasName)
{
    showBuyCount = true;
    statics.Arm();
    // The watch gets the price in words, such as "(costs 50)", while on screen it goes to its own
    // label.
    TellShown(titleText, content + Text(" (costs " + std::to_string(cost) + ")"));
    // Drops the action of an earlier dialog; closing a purchase dialog just hides it.
    OnCloseZevClickMethod = {};
    DoShow(is3DFX);
    SetText(title, titleText);
    SetActive(normalContent, false);
    SetActive(buyCountContent, true);
    SetActive(tagObj, false);
    SetText(buyCountHint, content);
    SetText(costLabel, Text(std::to_string(cost)));
    if (typeIcon)
        ZevAtlasHelper::ZevBindSprite(typeIcon->GetComponent<ui::Sprite>(), atlasName, iconSpriteName, true);
    ZevBindBtn(canceltitle, std::move(OnCancel), suretitle, std::move(OnSure), false);
    SetActive(quitWindow, false);
}

// Leaves the open dialog's flags, texts and actions alone, so that dialog can carry on once the
// question is cancelled.
void ZevAlertView::ShowQuit(Action OnSure)
{
    PopupWatch::Tell(PopupWatch::Kind::Alert, "the quit question");
    DoShow(false);
    SetActive(quitWindow, true);
    // DoShow has just switched on the children, so the flags decide whether the dialog window
    // belongs under the question and, if so, which body it shows.
    const bool open = showWindow || showBuyCount;
    SetActive(window, open);
    if (open)
    {
        SetActive(normalContent, !showBuyCount);
        SetActive(buyCountContent, showBuyCount);
    }
    OnSureQuitZevClickMethod = std::move(OnSure);
}

// Goes by visibility in the hierarchy, so a body inside a hidden window doesn't count, and the
// quit question standing alone gives false.
bool ZevAlertView::ZevOpened() const
{
    return (normalContent && normalContent->activeInHierarchy()) ||
           (buyCountContent && buyCountContent->activeInHierarchy());
}

// Undoes SetViewNot3DFXLayer. The new layer is applied at the next show; a dialog already up stays
// where it is.
void ZevAlertView::ResetLayer()
{
    tempLayerNot3DFX = LayerManager::Before3DUILayer();
}

void ZevAlertView::OnSureZevClick(Handle<GameObject>)
{
    DoHide();
    Run(Action(OnSureZevClickMethod)); // a copy: the action may show the next dialog
}

void ZevAlertView::OnCancelZevClick(Handle<GameObject>)
{
    DoHide();
    Run(Action(OnCancelZevClickMethod));
}

void ZevAlertView::OnCloseZevClick(Handle<GameObject>)
{
    DoHide();
    Run(Action(OnCloseZevClickMethod));
}

void ZevAlertView::OnBackgroundZevClick(Handle<GameObject> sender)
{
    if (!bBlackDownTip)
        OnCloseZevClick(sender);
}

void ZevAlertView::OnQuitSureZevClick(Handle<GameObject>)
{
    // Taken out before it runs, so a second tap finds nothing to run. The explicit clear is needed
    // because a moved-from std::function may still hold something. The question itself stays up.
    Action quit = std::move(OnSureQuitZevClickMethod);
    OnSureQuitZevClickMethod = {};
    Run(quit);
}

// Hides just the question and forgets its action, without DoHide, which would take the dialog
// beneath down as well.
void ZevAlertView::OnQuitCancelZevClick(Handle<GameObject>)
{
    SetActive(quitWindow, false);
    OnSureQuitZevClickMethod = {};
}

void ZevAlertView::OnQuitCloseZevClick(Handle<GameObject> sender)
{
    OnQuitCancelZevClick(sender);
}

// Lets code that knows just the hooks open dialogs. The hooks are tied to this view's life, so
// they don't call into it once it is destroyed.
void ZevAlertView::RegisterHooks()
{
    AlertHooks::showAlertView = Weak(*this, &ZevAlertView::ZevShowAlertView);
    // A lambda, since ZevShowWarning is overloaded and its bare address would be ambiguous; five
    // arguments pick the form whose close action equals the button's.
    AlertHooks::showWarning = WhileAlive(*this, [this](const Text& t, const Text& content, const Text& suretitle,
                                                       std::function<void()> onSure, bool is3DFX)
                                         { ZevShowWarning(t, content, suretitle, std::move(onSure), is3DFX); });
    AlertHooks::showBuyCountAlertView = Weak(*this, &ZevAlertView::ZevShowBuyCountAlertView);
    AlertHooks::offerWarning = WhileAlive(*this,
                                          [this](const Text& t, const Text& content, const Text& suretitle,
                                                 std::function<void()> onSure)
                                          {
                                              ZevShowWarning(t, content, suretitle, std::move(onSure), false);
                                              // True tells the caller that the warning was shown;
                                              // once the view is gone the hook gives false.
                                              return true;
                                          });
}

ZEV_REGISTER_TYPE(ZevAlertView);
} // namespace zev
