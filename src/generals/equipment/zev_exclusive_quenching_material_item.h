#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct QuenchingMaterialItem;
/// A quenching material row: frame, icon and the owned count; its check mark shows the chosen one.
class ZevExclusiveQuenchingMaterialItem final : public ZevCheckedItemBase<Ref<QuenchingMaterialItem>>
{
public:
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;
    Handle<ui::Label> _num;

    void Awake() override;
    void ZevDoBindValue(const Ref<QuenchingMaterialItem>& material) override;
};
} // namespace zev
