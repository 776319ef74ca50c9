/*
 * Places a pointer effect on a widget of the current window and stops it on request. Show checks
 * the window and the path, then starts the routine Place, which waits one frame before it sets
 * layer, depth and position and plays the effect. The binder at the top links Hide to the click
 * hook.
 */
#include "ui/picking/go_to_single_effect.h"

#include "core/type_binders.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

namespace zev
{
namespace
{
void BindGoToSingleEffect(Component& component)
{
    auto* effect = dynamic_cast<GoToSingleEffect*>(&component);
    if (!effect)
        return;
    // The hook is static and can outlive the component, so it captures a handle and does nothing
    // once the component is gone.
    WindowHooks::HideGoToEffect = [self = Handle<GoToSingleEffect>(*effect)]
    {
        if (self)
            self->Hide();
    };
}
} // namespace

void GoToSingleEffect::AfterAwake()
{
    if (Transform* panel = transform().Find("fxPanel"))
        if (auto* p = panel->gameObject().GetComponent<ui::Panel>())
            _panel = Handle<ui::Panel>(*p);
    if (Transform* fx = transform().Find("fxPanel/fx"))
        if (auto* f = fx->gameObject().GetComponent<UI3DFX>())
            _fx = Handle<UI3DFX>(*f);
}

void GoToSingleEffect::Show(const std::string& windowName, const std::string& path)
{
    if (windowName.empty() || path.empty())
        return;
    const UIController* controller = UIController::instance();
    const UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // The name must match exactly, so a request meant for a window that is no longer current is
    // dropped.
    if (!current || current->gameObject().name != windowName)
        return;
    Transform* widget = current->transform().Find(path);
    if (!widget)
        return;
    StartRoutine(Place(Handle<GoToSingleEffect>(*this), Handle<GameObject>(widget->gameObject())));
}

// Static, with handles passed by value, so the routine can resume and test them even if the
// component or the widget was destroyed during the wait.
Routine GoToSingleEffect::Place(Handle<GoToSingleEffect> self, Handle<GameObject> widget)
{
    co_await NextFrame(); // the widget's layout settles
    if (!self || !widget)
        co_return;
    if (self->_panel)
    {
        // The panel takes over the widget's layer, so cameras that select by layer treat the
        // effect's panel and the widget alike.
        LocalUtils::Utils::SetLayer(Handle<GameObject>(self->_panel->gameObject()), widget->layer());
        const UIController* controller = UIController::instance();
        // With an offset of 40 the panel's depth becomes 124.
        self->_panel->depth = (controller ? controller->CalcDepthOffset() : 0) + PanelDepth;
    }
    if (self->_fx)
    {
        self->_fx->transform().SetPosition(widget->transform().position());
        self->_fx->Play();
    }
}

void GoToSingleEffect::Hide()
{
    if (_fx && _fx->IsPlaying())
        _fx->Stop();
}

ZEV_REGISTER_TYPE(GoToSingleEffect);
inline const bool goToSingleEffectBound = TypeBinders::Register("GoToSingleEffect", &BindGoToSingleEffect);
} // namespace zev
