#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_tong_tian_formation_wu_jiang_item.h"

namespace zev
{
/// The tower candidates (rows "ui_item_tongtianformationwujiang"), filled up with locked rows.
class ZevTongTianFormationWuJiangList final : public FormationListOf<TongTianWuJiangEx, ZevTongTianFormationWuJiangItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_tongtianformationwujiang"); }
};
} // namespace zev
