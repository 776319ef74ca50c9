#include "modes/pve_battle_kit.h"

#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "core/msg_def.h"

namespace zev::pvebattle
{
void StartBattle()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Open(false);
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->DoStartBattle();
}

void FollowStart(bool& following, bool on, const MsgAction& action)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == following)
        return;
    following = on;
    if (on)
        bus->Subscribe(MsgDef::Notify_PVEStart, action);
    else
        bus->Unsubscribe(MsgDef::Notify_PVEStart, action);
}
} // namespace zev::pvebattle
