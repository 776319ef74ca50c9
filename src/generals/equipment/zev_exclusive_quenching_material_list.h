#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <functional>

namespace zev
{
struct QuenchingMaterialItem;

/// The owned quenching materials (rows "ui_item_ExclusiveForgeQuenchingMaterial").
class ZevExclusiveQuenchingMaterialList final : public ZevCheckedListBase<Ref<QuenchingMaterialItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeQuenchingMaterial"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
