#include "legion/war/zev_legion_war_rank_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/zevlegion_war_rank_item.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
using namespace legion;

Component& ZevLegionWarRankList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevlegionWarRankItem>(Handle<GameObject>(row)).Get();
}

void ZevLegionWarRankList::ZevBindValue(const Ref<LegionWarRankItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevlegionWarRankItem>())
        item->myLegionID = myLegionID;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevLegionWarRankList);
} // namespace zev
