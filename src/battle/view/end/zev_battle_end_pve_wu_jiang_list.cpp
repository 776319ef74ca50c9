/*
 * Passes the start of the kill count-up, or the jump to the final texts, on to the list's rows.
 * Both walk the same row objects and skip those that are gone or lack the row component.
 */
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevBattleEndPVEWuJiangList::ZevplayFx()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* prop = object->GetComponent<ZevBattleEndPVEWujiangProp>())
                prop->ZevPlayFx();
}

void ZevBattleEndPVEWuJiangList::ZevstopFx()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* prop = object->GetComponent<ZevBattleEndPVEWujiangProp>())
                prop->ZevStopFx();
}

ZEV_REGISTER_TYPE(ZevBattleEndPVEWuJiangList);
} // namespace zev
