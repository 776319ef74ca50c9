/*
 * Opens the battle camera and starts the level's battle, and ties a screen's action to
 * Notify_PVEStart.
 */
#include "modes/pve_battle_kit.h"

#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "core/msg_def.h"
#include "modes/mode_kit.h"

namespace zev::pvebattle
{
void StartBattle()
{
    // Camera and level are tested separately, so a missing camera does not hold back the battle.
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Open(false);
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->DoStartBattle();
}

void FollowStart(bool& following, bool on, const MsgAction& action)
{
    FollowMessage(following, on, MsgDef::Notify_PVEStart, action);
}
} // namespace zev::pvebattle
