#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevGoalTaskItem;
class ZevGoalTaskItemRewardProp;
/// A goal task ("ui_item_goaltask"): click 0 is the button; labels 0 title, 1 progress, 2 go label, 3 state
/// text; button 0; sprite 0 button icon; objects 0 and 1 the reward cells.
class ZevGoalTaskItemProp final : public ZevListItemBase<Ref<ZevGoalTaskItem>>
{
public:
    Handle<ui::Label> title, count, GotoLB, exception;
    Handle<ui::Button> btn;
    Handle<ui::Sprite> btnIcon;
    std::array<Handle<ZevGoalTaskItemRewardProp>, 2> cells;
    int32_t ZevCurrentDay = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevGoalTaskItem>& task) override;
};
} // namespace zev
