/*
 * Ties ZevlimitMode conditions to the ZevMeleePvpLimitItem cell through ListOf, so the class
 * itself supplies just the name of the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/pvp/melee/zev_melee_pvp_limit_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
/// The conditions list ("ui_item_MeleeLimitformation" rows).
class ZevMeleeFormationLimitList final : public ListOf<Ref<ZevlimitMode>, ZevMeleePvpLimitItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_MeleeLimitformation"); }
};
} // namespace zev
