/*
 * Declares the list of quenching materials by combining ListOf, the material row and the checked
 * list base, leaving the template name to supply.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "generals/equipment/zev_exclusive_quenching_material_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <functional>

namespace zev
{
struct QuenchingMaterialItem;

/// The owned quenching materials (rows "ui_item_ExclusiveForgeQuenchingMaterial").
class ZevExclusiveQuenchingMaterialList final
    : public ListOf<Ref<QuenchingMaterialItem>, ZevExclusiveQuenchingMaterialItem,
                    ZevCheckedListBase<Ref<QuenchingMaterialItem>>>
{
public:
    // This template has to carry the containers that the row's Awake reads by position.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeQuenchingMaterial"); }
};
} // namespace zev
