#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevJuBaoPenRewardItem;
/// A treasure-bowl record ("ui_item_juBaoPenReward"): its first child label.
class ZevRewardLabelItem final : public ZevListItemBase<Ref<ZevJuBaoPenRewardItem>>
{
public:
    Handle<ui::Label> label;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevJuBaoPenRewardItem>& item) override;
};
} // namespace zev
