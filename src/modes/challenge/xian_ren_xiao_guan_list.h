/*
 * Ties ListOf to XianRenXiaoGuan values and their rows, adding only the row template's name.
 */
#pragma once

#include "core/text.h"
#include "modes/challenge/xian_ren_xiao_guan_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
class XianRenXiaoGuanList final : public ListOf<XianRenXiaoGuan, XianRenXiaoGuanProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_xianren"); }
};
} // namespace zev
