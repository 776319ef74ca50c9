/*
 * Shows WuJiangName values through ZevWuJiangNameItem rows; ListOf supplies the list behaviour,
 * and the class itself adds only the row template's name.
 */
#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/zev_wu_jiang_name_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <string>

namespace zev
{
class WuJiangNameList final : public ListOf<WuJiangName, ZevWuJiangNameItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangname"); }
};
} // namespace zev
