/*
 * Passes the start of the kill count-up on to the list's rows, skipping those whose object is gone
 * or lacks the row component.
 */
#include "battle/view/end/zev_battle_end_alwaysattack_wu_jiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevBattleEndAlwaysattackWuJiangList::ZevplayFx()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<ZevBattleEndAlwaysAttackWuJiangProp>())
                item->ZevPlayFx();
}

ZEV_REGISTER_TYPE(ZevBattleEndAlwaysattackWuJiangList);
} // namespace zev
