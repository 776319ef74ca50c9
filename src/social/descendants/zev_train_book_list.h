#pragma once

#include "core/ref.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct TrainBook;

class ZevTrainBookList final : public ZevCheckedListBase<Ref<TrainBook>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_trainBook"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
