#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevLegionWarRewardItem;

class ZevlegionwarSituationList final : public ZevListBase<Ref<ZevLegionWarRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarSituation"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
