#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevWiseSkillData;
/// A row of the strategist list; filler rows have no skill and take no taps.
class ZevWiseSkillFormationItem final : public ZevCheckedItemBase<Ref<ZevWiseSkillData>>
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _type;
    Handle<ui::Label> _name;
    Handle<ui::Label> _des;
    Handle<ui::Label> _level;
    Handle<GameObject> obj;
    Handle<GameObject> _shade;
    Handle<GameObject> _levelObj;
    Handle<GameObject> locked;

    void Awake() override;
    bool ZevCanClickDetail() override;
    void ZevDoBindValue(const Ref<ZevWiseSkillData>& data) override;
};
} // namespace zev
