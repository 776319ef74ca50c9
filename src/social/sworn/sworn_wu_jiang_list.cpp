#include "social/sworn/sworn_wu_jiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/sworn/sworn_widgets.h"
#include "social/sworn/sworn_wujiang_item.h"

namespace zev
{
using namespace sworn_widgets;

Component& SwornWuJiangList::EnsureItem(GameObject& row)
{
    if (SwornWujiangItem* item = row.GetComponent<SwornWujiangItem>())
        return *item;
    return row.AddComponent<SwornWujiangItem>();
}

ZEV_REGISTER_TYPE(SwornWuJiangList);
} // namespace zev
