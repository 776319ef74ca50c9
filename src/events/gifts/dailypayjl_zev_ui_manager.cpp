/*
 * Wraps the daily recharge panel in a popup frame. Opening passes the holder, the kept panel and
 * the update hook to the panel's Show, and the callback stores the result and lifts its layers
 * above what is already on screen. Completion is reported whether or not a panel arrives, and the
 * shadow closes the frame through the close button's handler.
 */
#include "events/gifts/dailypayjl_zev_ui_manager.h"

#include "city/city_hooks.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "events/gifts/pay_gift_steps.h"
#include "events/jiangli/dailypay_zev_ui_manager.h"
#include "events/rows/row_widgets.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

void dailypayjlZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    container = services::ObjectAt(gameObject(), 0);
}

void dailypayjlZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A first parameter that is not an action leaves onUpdate as it was.
    if (pars && pars.Count() > 0 && IsAction(pars[0]))
        onUpdate = ParAction(pars[0]);
    // Fixed before the panel is requested. If the offset is 20, the panel's layers get 20, 21 and
    // so on in list order, which keeps their order among themselves; without a controller they
    // start at 0.
    const UIController* controller = UIController::instance();
    const int32_t depth = controller ? controller->CalcDepthOffset() : 0;
    dailypayZevUIManager::Show(container.Get(), panelObj.Get(), onUpdate,
                               WhileAliveOr(
                                   *this,
                                   [this, depth, onFinished](GameObject* panel)
                                   {
                                       if (panel)
                                       {
                                           panelObj = Handle<GameObject>(*panel);
                                           // Looked up by the base type, which is enough to reach
                                           // the panels list.
                                           if (auto* shown = panel->GetComponent<ZevJiangLiUIBaseCore>())
                                               for (std::size_t i = 0; i < shown->panels.size(); ++i)
                                                   if (ui::Panel* p = shown->panels[i].Get())
                                                       p->depth = depth + static_cast<int32_t>(i);
                                       }
                                       if (onFinished)
                                           onFinished();
                                   },
                                   [onFinished](auto&&...)
                                   {
                                       // Runs in place of the branch above when the frame no
                                       // longer exists, so it touches nothing but onFinished.
                                       if (onFinished)
                                           onFinished();
                                   }));
}

void dailypayjlZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shade = ZevShadow::instance())
    {
        shade->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void dailypayjlZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    // A sender without an object, such as an empty Variant, falls back to the frame's own root.
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    ZevReturnBack(from, nullptr);
}

ZEV_REGISTER_TYPE(dailypayjlZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &dailypayjlZevUIManager::OnCloseBtnZevClick);
} // namespace zev
