#pragma once

#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
/// A tab of the reward centre ("ui_item_jiangli"), bound to a tab id: click 0 selects; label 0 title; object 0
/// check mark, 1 red dot; sprite 0 the tab's button sprite.
class ZevJiangLiItemProp final : public ZevCheckedItemBase<int32_t>
{
public:
    Handle<ui::Label> title;
    Handle<GameObject> hint;
    Handle<ui::Sprite> btn;

    void Awake() override;
    void ZevDoBindValue(const int32_t& id) override;
    void ZevafterCheck(bool checked) override;
    /// Whether the tab has something to claim; none for a tab without a check.
    [[nodiscard]] static bool HasHint(int32_t id);
};
} // namespace zev
