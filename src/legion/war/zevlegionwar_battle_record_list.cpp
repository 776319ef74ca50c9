#include "legion/war/zevlegionwar_battle_record_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/zevlegionwar_battle_record_item.h"

namespace zev
{
using namespace legion;

Component& ZevlegionwarBattleRecordList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevlegionwarBattleRecordItem>(Handle<GameObject>(row)).Get();
}

ZEV_REGISTER_TYPE(ZevlegionwarBattleRecordList);
} // namespace zev
