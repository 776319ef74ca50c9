/*
 * Shows the spend-gold panel inside a popup frame. On opening, the frame hands its holder object,
 * any panel kept from before and the refresh action to the panel's own Show, then sets the draw
 * depths of what comes back. The opener's onFinished is called with or without a panel, so the
 * opening can complete either way. Clicks on the shadow end in the same handler as the close
 * button.
 */
#include "events/gifts/dailyconsumejl_zev_ui_manager.h"

#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/gifts/spendgold_zev_ui_manager.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <utility>

namespace zev
{
using namespace events;

void dailyconsumejlZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    window = services::ObjectAt(gameObject(), 0);
}

void dailyconsumejlZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // An absent or empty action leaves the earlier onUpdate in place.
    if (pars && pars.Count() > 0)
        if (std::function<void()> action = ParAction(pars[0]))
            onUpdate = std::move(action);
    // Read before Show and captured by value, so the callback uses the depth from the time of
    // opening. With a base of 10, panels 0, 1 and 2 get 10, 11 and 12.
    const UIController* controller = UIController::instance();
    const int32_t base = controller ? controller->CalcDepthOffset() : 0;
    spendgoldZevUIManager::Show(window.Get(), panelObj.Get(), onUpdate,
                                WhileAliveOr(
                                    *this,
                                    [this, base, onFinished](GameObject* object)
                                    {
                                        if (object)
                                        {
                                            // Kept so that the next opening passes it back to
                                            // Show.
                                            panelObj = Handle<GameObject>(*object);
                                            if (const auto* panel = object->GetComponent<spendgoldZevUIManager>())
                                                for (std::size_t i = 0; i < panel->panels.size(); ++i)
                                                    if (ui::Panel* p = panel->panels[i].Get())
                                                        p->depth = base + static_cast<int32_t>(i);
                                        }
                                        if (onFinished)
                                            onFinished();
                                    },
                                    [onFinished](auto&&...)
                                    {
                                        // This branch captures no window pointer, as it serves the
                                        // case where the window is gone.
                                        if (onFinished)
                                            onFinished();
                                    }));
}

void dailyconsumejlZevUIManager::ZevDoAfterEnable()
{
    // The shadow is reached through a shared instance and can outlive this window, hence the
    // WhileAlive guard.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void dailyconsumejlZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(dailyconsumejlZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &dailyconsumejlZevUIManager::OnCloseBtnZevClick);
} // namespace zev
