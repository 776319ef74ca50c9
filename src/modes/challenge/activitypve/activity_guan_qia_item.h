#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ActivityXiaoGuan;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A stage cell ("ui_item_Activtyxiaoguan"): labels 0 to 4 title, button caption, unlock text, attempts left
/// and total; sprite 0 the difficulty icon; objects 0 to 2 the challenge and sweep buttons and the count's
/// root; click wrapper 0 the challenge, 1 the sweep.
class ActivityGuanQiaItem final : public ZevListItemBase<Ref<ActivityXiaoGuan>>
{
public:
    Handle<ui::Label> title, btnTitle, unlockLevel, leaveCount, totalCount;
    Handle<ui::Sprite> icon;
    Handle<GameObject> tiaozhanBtn, saodangBtn, countRoot;
    int32_t LeaveCount = 0;
    Text UseMat;
    bool isTimeOut = false; ///< true while the activity still runs

    void Awake() override;
    void ZevDoBindValue(const Ref<ActivityXiaoGuan>& val) override;
};
} // namespace zev
