#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevGoalTaskResp;
/// A day tab of the goal window ("ui_item_goal"): click 0 selects; object 0 check mark, 1 red dot, 2 finished
/// mark; label 0 title.
class ZevGoalItemProp final : public ZevCheckedItemBase<int32_t>
{
public:
    Handle<ui::Label> title;
    Handle<GameObject> hint, finished;

    void Awake() override;
    void ZevDoBindValue(const int32_t& day) override;
    /// The tab's red dot and finished mark from the goal state; whether the red dot shows.
    bool ZevLoadHint(const Ref<ZevGoalTaskResp>& resp);
};
} // namespace zev
