/*
 * Ties stage records to their row type and row template; ListOf supplies the list's working, and
 * ZevLieZhuanGuanQiaItem fills each row.
 */
#pragma once

#include "core/ref.h"
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLieZhuanXiaoGuan;

class ZevLieZhuanXiaoGuanList final : public ListOf<Ref<ZevLieZhuanXiaoGuan>, ZevLieZhuanGuanQiaItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_liezhuanxiaoguan"); }
};
} // namespace zev
