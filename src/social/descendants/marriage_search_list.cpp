#include "social/descendants/marriage_search_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/descendants/marriage_search_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& MarriageSearchList::EnsureItem(GameObject& row)
{
    auto* item = row.GetComponent<MarriageSearchItem>();
    return item ? *item : row.AddComponent<MarriageSearchItem>();
}

ZEV_REGISTER_TYPE(MarriageSearchList);
} // namespace zev
