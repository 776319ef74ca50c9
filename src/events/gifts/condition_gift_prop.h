#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevConditionGiftResp;
/// A condition pack's row ("ui_item_conditionGift"): click 0 chooses it; labels 0 title, 1 remaining time; objects
/// 0 the red dot (a tier not yet claimed), 1 the check mark.
class ConditionGiftProp final : public ZevCheckedItemBase<Ref<ZevConditionGiftResp>>
{
public:
    Handle<ui::Label> title, time;
    Handle<GameObject> hint;
    Ref<ZevConditionGiftResp> myVal;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevConditionGiftResp>& pack) override;
    /// The row's own remaining time, or the time-out text.
    void ZevUpdateTime();
};
} // namespace zev
