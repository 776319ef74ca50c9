/*
 * Declares the list of weapon attribute rows, which overrides how a row obtains its item component
 * and how a record is bound to it.
 */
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
struct ExclusiveAttributeItem;

/// The weapon's attribute rows (rows "ui_item_ExclusiveForgeAttribute").
class ZevExclusiveForgeAttributeList final : public ZevListBase<Ref<ExclusiveAttributeItem>>
{
public:
    // The row item has a flag of the same name and reads it while binding.
    bool ZevIsMaxLevel = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeAttribute"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ExclusiveAttributeItem>& val, GameObject& row) override;
};
} // namespace zev
