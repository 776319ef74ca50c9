/*
 * Turns presses on a head into calls to the aptitude popup. BindValue has to come first, as it
 * prepares the collider and stores whom to show; OnPress then forwards press and release alike.
 * One static handle holds the popup for all heads.
 */
#include "social/descendants/child_show_aptitude.h"

#include "core/static_reset.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/child_aptitude_window.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
using namespace sworn_widgets;

namespace
{
StaticReset& Statics()
{
    static StaticReset statics{&ChildShowAptitude::ResetStatics};
    return statics;
}
} // namespace

Handle<GameObject> ChildShowAptitude::viewObj;

void ChildShowAptitude::ResetStatics()
{
    viewObj = {};
}

void ChildShowAptitude::Init()
{
    // An existing collider is reused, but its size is overwritten too.
    auto* collider = gameObject().GetComponent<ui::BoxCollider>();
    if (!collider)
        collider = &gameObject().AddComponent<ui::BoxCollider>();
    collider->size = {80, 80, 0};
    isInit = true;
    // Looked up once; later bindings keep this parent.
    if (UIController* controller = UIController::instance(); controller && controller->uiManager)
        parent = Handle<GameObject>(controller->uiManager->gameObject());
}

void ChildShowAptitude::BindValue(const Ref<Descendant>& child, bool isPartner)
{
    if (!isInit)
        Init();
    clickChild = child;
    isShowPartner = isPartner;
}

void ChildShowAptitude::OnPress(bool isPressed)
{
    if (!clickChild)
        return;
    // The callback runs only for a newly made popup. It captures nothing, so it does not depend on
    // this head still existing.
    ChildAptitudeWindow::ShowChildItemView(parent, viewObj, clickChild, isShowPartner, isPressed,
                                           [](Handle<GameObject> created)
                                           {
                                               viewObj = created;
                                               Statics().Arm();
                                           });
}

ZEV_REGISTER_TYPE(ChildShowAptitude);
} // namespace zev
