#include "battle/view/end/zev_battle_end_alwaysattack_wu_jiang_list.h"

#include "battle/view/end/zev_battle_end_always_attack_wu_jiang_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
Component& ZevBattleEndAlwaysattackWuJiangList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevBattleEndAlwaysAttackWuJiangProp>())
        return *item;
    return row.AddComponent<ZevBattleEndAlwaysAttackWuJiangProp>();
}

void ZevBattleEndAlwaysattackWuJiangList::ZevplayFx()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<ZevBattleEndAlwaysAttackWuJiangProp>())
                item->ZevPlayFx();
}

ZEV_REGISTER_TYPE(ZevBattleEndAlwaysattackWuJiangList);
} // namespace zev
