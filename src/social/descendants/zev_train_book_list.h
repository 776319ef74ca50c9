/*
 * Ties the generic ListOf to TrainBook values and ZevTrainBookItem rows and supplies the name of
 * the row template.
 */
#pragma once

#include "core/ref.h"
#include "social/descendants/zev_train_book_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct TrainBook;

class ZevTrainBookList final : public ListOf<Ref<TrainBook>, ZevTrainBookItem, ZevCheckedListBase<Ref<TrainBook>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_trainBook"); }
};
} // namespace zev
