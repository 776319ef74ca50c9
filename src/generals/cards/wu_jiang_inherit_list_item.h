#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "generals/cards/bonus_records.h"
#include "generals/cards/inherit_attribute.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UI3DFX;
struct WuJiangBase;
/// A general of the inheritance window's choice list; its check mark shows while it fills a slot.
class WuJiangInheritListItem final : public ZevListItemBase<Ref<WuJiangBase>>
{
public:
    Handle<GameObject> checkObj, starRoot, hint, yishangzhen, lockedObj;
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> wuJiangName, level;
    Handle<UI3DFX> fx;
    /// -1 in no slot, 0 the left one, 1 the right one.
    int32_t _selectedState = -1;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
    void ShowSelectedObj();
};
} // namespace zev
