/*
 * Listens on the message bus from AfterAwake to OnDestroy and answers a level-up message by asking
 * the current UI manager for the popup window. Nothing is stored between messages.
 */
#include "city/services/zev_player_level_up_behaviour.h"

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
void ZevPlayerLevelUpBehaviour::AfterAwake()
{
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(MsgDef::Notify_Player_LevelUp,
                       MsgAction(Handle<ZevPlayerLevelUpBehaviour>(*this), &ZevPlayerLevelUpBehaviour::levelup));
}

void ZevPlayerLevelUpBehaviour::OnDestroy()
{
    // The action is built anew from the same object and method as in AfterAwake, because no copy
    // of the subscription is kept. Both must name the same pair.
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(MsgDef::Notify_Player_LevelUp,
                         MsgAction(Handle<ZevPlayerLevelUpBehaviour>(*this), &ZevPlayerLevelUpBehaviour::levelup));
}

void ZevPlayerLevelUpBehaviour::levelup(const Variant& obj)
{
    UIController* controller = UIController::instance();
    // A missing controller and a controller without a manager end alike in the warning below.
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
    {
        LogWarning("ZevPlayerLevelUpBehaviour: no current window; the level-up popup is not shown");
        return;
    }
    current->ZevShowWindow(obj.AsHandle<GameObject>(), Text("ui_win_playerlevelup"), UIManager::Pars::New(), true,
                           nullptr);
}

ZEV_REGISTER_TYPE(ZevPlayerLevelUpBehaviour);
} // namespace zev
