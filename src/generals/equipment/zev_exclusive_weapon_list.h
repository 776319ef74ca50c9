/*
 * Binds the weapon row type to the checked list base through ListOf, so the chosen row is tracked
 * by the bases. The class itself supplies just the name of the template its rows use.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "generals/equipment/zev_exclusive_weapon_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <functional>

namespace zev
{
struct ExclusiveWeapon;

/// The forge's weapon list (rows "ui_item_ExclusiveForgeWeapon").
class ZevExclusiveWeaponList final
    : public ListOf<Ref<ExclusiveWeapon>, ZevExclusiveWeaponItem, ZevCheckedListBase<Ref<ExclusiveWeapon>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ExclusiveForgeWeapon"); }
};
} // namespace zev
