#pragma once

// The end of a battle screen's battle: the battle camera closes and the battle's objects are sent back to their
// pools.

#include "battle/stage/battle_camera.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "ui/ui_manager.h"

namespace zev
{
inline void CloseCameraAndRecycleBattle()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
}

/// A skipped scripted battle: back two windows, then the battle ends.
inline void LeaveSkippedBattle(UIManager& window)
{
    window.ZevReturnBack(Handle<GameObject>(window.gameObject()), 2, {});
    CloseCameraAndRecycleBattle();
}
} // namespace zev
