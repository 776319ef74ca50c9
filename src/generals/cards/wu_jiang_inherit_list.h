/*
 * Ties the inheritance window's list of generals to its row type and to the template its rows are
 * built from.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "generals/cards/bonus_records.h"
#include "generals/cards/inherit_attribute.h"
#include "generals/cards/wu_jiang_inherit_list_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct WuJiangBase;

class WuJiangInheritList final : public ListOf<Ref<WuJiangBase>, WuJiangInheritListItem>
{
public:
    // The window's ZevDoInitShow caches an asset of this same name, so change both together.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
};
} // namespace zev
