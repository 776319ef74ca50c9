#include "nationwar/conquest/zev_conquer_state_award_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/conquest/zev_conquer_state_award_prop.h"

namespace zev
{
Component& ZevConquerStateAwardList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevConquerStateAwardProp>())
        return *item;
    return row.AddComponent<ZevConquerStateAwardProp>();
}

ZEV_REGISTER_TYPE(ZevConquerStateAwardList);
} // namespace zev
