#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevWiseSkillData;
/// A cell of the strategist list: icon, frame, type mark and name; shaded while inactive, the level
/// otherwise; the red dot when the skill can be activated. Template: objects check mark, shade, level
/// holder, red dot; sprites frame, icon, type; labels name, level; clicks the cell.
class ZevWiseSkillItem final : public ZevCheckedItemBase<Ref<ZevWiseSkillData>>
{
public:
    Handle<GameObject> _shade;
    Handle<GameObject> _levelObj;
    Handle<GameObject> _hint;
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _wiseSkillType;
    Handle<ui::Label> _name;
    Handle<ui::Label> _level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWiseSkillData>& data) override;
};
} // namespace zev
