/*
 * Declares the row for one general, adding its own widget handles to those inherited from the
 * checked item base, which Awake fills as well.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct WuJiangBase;
class SwornWujiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<GameObject> starRoot, hint, yishangzhen, lockObj;
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> wuJiangName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
};
} // namespace zev
