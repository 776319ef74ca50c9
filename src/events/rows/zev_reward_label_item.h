#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevJuBaoPenRewardItem;
namespace ui
{
class Label;
} // namespace ui

/// A treasure-bowl record ("ui_item_juBaoPenReward"): its first child label.
class ZevRewardLabelItem final : public ZevListItemBase<Ref<ZevJuBaoPenRewardItem>>
{
public:
    Handle<ui::Label> label;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevJuBaoPenRewardItem>& item) override;
};
} // namespace zev
