#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ActivtySummon;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A featured general's cell ("ui_item_Activitywujiang"): sprite 0 the icon, sprite 1 the head frame, label 0
/// the activity's title, object 0 the check mark, click wrapper 0 the detail area.
class ActivityWujiangItem final : public ZevCheckedItemBase<Ref<ActivtySummon>>
{
public:
    Handle<ui::Sprite> icon, headFrame;
    Handle<ui::Label> wuJiangName;

    void Awake() override;
    void ZevDoBindValue(const Ref<ActivtySummon>& value) override;
};
} // namespace zev
