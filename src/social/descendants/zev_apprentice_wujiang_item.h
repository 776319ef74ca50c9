#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct WuJiangBase;
/// A general offered as a master to a grown child; a dark cover once its slots are full.
class ZevApprenticeWujiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<GameObject> starRoot, hei;
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> wuJiangName, progress;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& general) override;
};
} // namespace zev
