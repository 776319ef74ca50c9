/*
 * Declares a checked list of WuJiangBase rows that derives straight from ZevCheckedListBase and
 * therefore overrides EnsureItem as well as the template name.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct WuJiangBase;

class ZevMasterList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_itemMaster"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
