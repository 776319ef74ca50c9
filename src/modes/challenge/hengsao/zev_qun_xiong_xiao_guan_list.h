/*
 * Ties qunxiong stage records to their row component through ListOf and names the template that
 * the list's rows are made from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevQunXiongXiaoGuanInfo;

class ZevQunXiongXiaoGuanList final : public ListOf<Ref<ZevQunXiongXiaoGuanInfo>, ZevQunXiongXiaoGuanProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_qunxiong"); }
};
} // namespace zev
