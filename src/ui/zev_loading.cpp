/*
 * Raises and lowers the busy shade, its spinner variant, the input collider and the modal shade
 * under popups. AfterAwake picks the parts from the template's containers, and RegisterHooks hands
 * the methods to LoadingHooks and WindowHooks for callers elsewhere. ShowLoading and HideLoading
 * change count or auditShowLoading, and LateUpdate compares these with what is active and takes
 * down what is no longer wanted. The collider and the modal shade skip that step and go down at
 * once. A click action for the modal shade has to be bound after Show, which clears it.
 */
#include "ui/zev_loading.h"

#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "protocol/loading_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

namespace zev
{
using LocalUtils::Utils;

namespace
{
// Base depth for the overlays. Without a UIController it falls back to 3, so a shade raised then
// sits at 53 and a collider at 33.
int32_t DepthBase()
{
    UIController* controller = UIController::instance();
    return controller ? controller->CalcDepthOffset() : 3;
}

void Activate(const Handle<GameObject>& object)
{
    Utils::SetActive(object, true);
}

// Turns a missing panel into an empty object handle, so callers need only one check.
Handle<GameObject> PanelObject(const Handle<ui::Panel>& panel)
{
    return panel ? Handle<GameObject>(panel->gameObject()) : Handle<GameObject>();
}
} // namespace

void ZevLoading::AfterAwake()
{
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
    {
        // An index past the end gives an empty handle. A template with fewer parts therefore
        // leaves fields unset, which is why the methods below test each part before using it.
        auto at = [objects](size_t i) { return i < objects->pars.size() ? objects->pars[i] : Handle<GameObject>(); };
        shadow = at(1);
        collider = at(2);
        xunhuan = at(3);
    }
    if (auto* panels = gameObject().GetComponent<UIPanelContainer>())
    {
        auto at = [panels](size_t i) { return i < panels->panels.size() ? panels->panels[i] : Handle<ui::Panel>(); };
        shadowPanel = at(0);
        colliderPanel = at(1);
        auditPanel = at(2);
    }
}

void ZevLoading::RegisterHooks()
{
    const Handle<ZevLoading> self(*this);
    LoadingHooks::showLoading = Weak(*this, &ZevLoading::ShowLoading);
    LoadingHooks::hideLoading = Weak(*this, &ZevLoading::HideLoading);
    LoadingHooks::hideLoadAll = Weak(*this, &ZevLoading::HideAll);
    LoadingHooks::showLoadCollider = Weak(*this, &ZevLoading::ShowCollider);
    LoadingHooks::hideLoadCollider = Weak(*this, &ZevLoading::HideCollider);
    // This hook has to return a value, so it tests the handle itself and answers false when the
    // component is gone.
    LoadingHooks::isLoadShow = [self] { return self && self->isLoading(); };
}

void ZevLoading::ShowLoading()
{
    if (inAudit)
    {
        if (xunhuan && xunhuan->activeInHierarchy())
            return;
        auditShowLoading = true;
        if (auditPanel)
            auditPanel->depth = DepthBase() + 50;
        // Both the panel and the spinner are activated because LateUpdate switches both off.
        Activate(PanelObject(auditPanel));
        Activate(xunhuan);
        UIDelegate::Call(UIDelegate::Reshow, Handle<GameObject>(gameObject()));
        return;
    }
    // Counted before the early return: a raise while the shade is already up must still be matched
    // by its own lower.
    ++count;
    if (!shadow || shadow->activeSelf())
        return;
    if (shadowPanel)
        shadowPanel->depth = DepthBase() + 50;
    Activate(shadow);
    UIDelegate::Call(UIDelegate::Reshow, Handle<GameObject>(gameObject()));
}

void ZevLoading::HideLoading()
{
    // Stops at zero. Were an extra lower to leave -1, the next raise would only reach 0 and
    // LateUpdate would drop the shade at once.
    if (count > 0)
        --count;
    auditShowLoading = false;
}

void ZevLoading::HideAll()
{
    // Clears the requests only. The shade and spinner go down in the next LateUpdate, and the
    // collider is left as it is.
    count = 0;
    auditShowLoading = false;
}

void ZevLoading::ShowCollider()
{
    if (!collider || collider->activeSelf())
        return;
    // The offset of 30 keeps the collider below a shade raised from the same base at 50.
    if (colliderPanel)
        colliderPanel->depth = DepthBase() + 30;
    Activate(collider);
    ++raises;
    UIDelegate::Call(UIDelegate::Reshow, Handle<GameObject>(gameObject()));
}

void ZevLoading::HideCollider()
{
    if (collider)
        collider->SetActive(false);
}

bool ZevLoading::isLoading() const
{
    // Reads what is active, not count, so the answer stays true between the last lower and the
    // late update that hides the shade.
    if ((collider && collider->activeSelf()) || (shadow && shadow->activeSelf()))
        return true;
    return inAudit && xunhuan && xunhuan->activeSelf();
}

void ZevLoading::Update()
{
    if (auditShowLoading && xunhuan)
    {
        // Scaled by frame time: at 360 degrees per second a frame of 0.1 s turns the spinner by 36
        // degrees.
        const float angle = speed * Time::deltaTime();
        xunhuan->transform().SetLocalRotation(xunhuan->transform().localRotation() *
                                              Quaternion::Euler(Vector3{0, 0, angle}));
    }
}

bool ZevLoading::UpdateIdle() const
{
    // Must remain the exact opposite of the condition in Update, or turning frames would be
    // reported as idle.
    return !(auditShowLoading && xunhuan);
}

bool ZevLoading::LateUpdateIdle() const
{
    // Negates the two conditions of LateUpdate. A new case there needs its counterpart here.
    return !(count < 1 && shadow && shadow->activeSelf()) && !(!auditShowLoading && xunhuan && xunhuan->activeSelf());
}

void ZevLoading::LateUpdate()
{
    // A lower and a raise in the same frame take count from 1 to 0 and back to 1, so this test
    // fails and the shade stays up.
    if (count < 1 && shadow && shadow->activeSelf())
        shadow->SetActive(false);
    if (!auditShowLoading && xunhuan && xunhuan->activeSelf())
    {
        if (GameObject* panel = PanelObject(auditPanel).Get())
            panel->SetActive(false);
        xunhuan->SetActive(false);
        xunhuan->transform().SetLocalRotation(Quaternion::identity());
    }
}

// ZevShadow.

void ZevShadow::AfterAwake()
{
    if (auto* panels = gameObject().GetComponent<UIPanelContainer>(); panels && !panels->panels.empty())
        window = panels->panels[0];
    if (auto* clicks = gameObject().GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        onClick = clicks->onClickWrappers[0];
    if (OnClickWrapper* wrapper = onClick.Get())
    {
        // Set once. The lambda reads onClickEvent at the time of the click, so later bindings take
        // effect without touching the wrapper.
        wrapper->onClick = WhileAlive(*this,
                                      [this](Handle<GameObject>)
                                      {
                                          if (!onClickEvent)
                                              return;
                                          UIController* controller = UIController::instance();
                                          // Stays empty when there is no controller or current
                                          // manager, so an action must cope with an empty handle.
                                          Handle<GameObject> current;
                                          if (controller && controller->uiManager)
                                              current = Handle<GameObject>(controller->uiManager->gameObject());
                                          const auto action = onClickEvent; // the action may rebind or hide the shade
                                          action(current);
                                      });
    }
}

void ZevShadow::RegisterHooks()
{
    WindowHooks::showShadow = Weak(*this, &ZevShadow::Show);
    WindowHooks::hideShadow = Weak(*this, &ZevShadow::Hide);
}

void ZevShadow::Show(bool before3D, int32_t depth)
{
    onClickEvent = nullptr;
    const Handle<GameObject> object = PanelObject(window);
    if (!object)
    {
        LogWarning("ZevShadow: no shade panel");
        return;
    }
    object->SetActive(true);
    Utils::SetLayer(object, before3D ? LayerManager::Before3DUILayer() : LayerManager::After3DUILayer());
    UIDelegate::Call(UIDelegate::ResetAnchor, object);
    // Two below the window's depth: a window at 10 gets its shade at 8.
    window->depth = depth - 2;
    UIDelegate::Call(UIDelegate::MarkPanelChanged, object);
}

void ZevShadow::Hide()
{
    onClickEvent = nullptr;
    if (GameObject* object = PanelObject(window).Get())
        object->SetActive(false);
}

void ZevShadow::BindBackgroundClickAction(std::function<void(Handle<GameObject>)> action)
{
    // Replaces any earlier action; an empty function makes clicks do nothing.
    onClickEvent = std::move(action);
}

ZEV_REGISTER_TYPE(ZevLoading).Property("speed", &ZevLoading::speed);
ZEV_REGISTER_TYPE(ZevShadow);
} // namespace zev
