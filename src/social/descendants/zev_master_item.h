#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct WuJiangBase;
/// A master general's row: name, fight, apprentices in use of the slots, title and master value.
class ZevMasterItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Label> wujiangName, fight, apprenticesCount, title, totalValue;
    Handle<ui::Sprite> icon, frame;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& general) override;
};
} // namespace zev
