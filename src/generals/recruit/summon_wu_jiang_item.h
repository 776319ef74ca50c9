#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct WuJiangBase;
/// A general of the summon list: portrait, head frame and name; one not owned yet is shown dark with
/// its soul progress, or "canSummonWuJiang" once enough souls are held.
class SummonWuJiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> headFrame;
    Handle<ui::Sprite> talent;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> progress;
    Handle<GameObject> starRoot;
    Handle<GameObject> hei;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& general) override;
};
} // namespace zev
