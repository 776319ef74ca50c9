#include "social/descendants/zev_train_book_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "social/descendants/zev_train_book_item.h"
#include "social/sworn/sworn_widgets.h"

namespace zev
{
using namespace sworn_widgets;

Component& ZevTrainBookList::EnsureItem(GameObject& row)
{
    auto* item = row.GetComponent<ZevTrainBookItem>();
    return item ? *item : row.AddComponent<ZevTrainBookItem>();
}

ZEV_REGISTER_TYPE(ZevTrainBookList);
} // namespace zev
