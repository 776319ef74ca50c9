#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevTaskContent;
/// A daily task ("ui_win_dailyTask_content"): click 0 claims (detail), click 1 goes (button); labels 0 title,
/// 1 description, 2 progress, 3 rewards, 4 activity points, 5 go label; sprite 0 icon; objects 0 claim mark,
/// 1 go button.
class ZevDailyTaskContentProp final : public ZevListItemBase<Ref<ZevTaskContent>>
{
public:
    Handle<ui::Label> title, desc, time, rewards, activityPower, gotoLb;
    Handle<ui::Sprite> logo;
    Handle<GameObject> lingjiangObj, gotoObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevTaskContent>& task) override;
};
} // namespace zev
