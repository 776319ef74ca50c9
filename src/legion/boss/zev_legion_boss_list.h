/*
 * Declares the checked list of legion bosses, which names its row template and supplies each row's
 * component through EnsureItem.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevLegionBossItem;

class ZevLegionBossList final : public ZevCheckedListBase<Ref<ZevLegionBossItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionboss"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
