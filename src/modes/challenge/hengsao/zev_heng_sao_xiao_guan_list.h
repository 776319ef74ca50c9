/*
 * Ties hengsao stage records to their row component through ListOf and names the template that the
 * list's rows are made from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevHengSaoXiaoGuanInfo;

class ZevHengSaoXiaoGuanList final : public ListOf<Ref<ZevHengSaoXiaoGuanInfo>, ZevHengSaoXiaoGuanProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hengsao"); }
};
} // namespace zev
