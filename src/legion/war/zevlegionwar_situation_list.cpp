#include "legion/war/zevlegionwar_situation_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/zevlegionwar_situation_item.h"

namespace zev
{
using namespace legion;

Component& ZevlegionwarSituationList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevlegionwarSituationItem>(Handle<GameObject>(row)).Get();
}

ZEV_REGISTER_TYPE(ZevlegionwarSituationList);
} // namespace zev
