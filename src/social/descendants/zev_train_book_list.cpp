/*
 * Registers the training book list with the type registry.
 */
#include "social/descendants/zev_train_book_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevTrainBookList);
} // namespace zev
