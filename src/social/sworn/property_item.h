/*
 * Declares the list row for one added property, with a label each for name and value.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct AddProperty;
class PropertyItem final : public ZevCheckedItemBase<Ref<AddProperty>>
{
public:
    Handle<ui::Label> type, num;

    void Awake() override;
    void ZevDoBindValue(const Ref<AddProperty>& val) override;
};
} // namespace zev
