#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
namespace ui
{
class Label;
} // namespace ui

/// A tab of the store window ("ui_item_storeTab"): label 0 the tab's name from table "Store", object 0 the
/// selection highlight, click 0 selects it.
class StoreTabItem final : public ZevCheckedItemBase<Text>
{
public:
    Handle<ui::Label> tabName;

    void Awake() override;
    void ZevDoBindValue(const Text& key) override;
};
} // namespace zev
