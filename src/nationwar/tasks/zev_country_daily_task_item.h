#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "protocol/messages/shared_records.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A daily task row ("ui_item_CountryDailyTask"): labels 0 title, 1 description, 2 progress, 3 rewards,
/// 4 activity power; objects 0 the claim button, 1 the go-to button (always hidden); click 0 the claim.
class ZevCountryDailyTaskItem final : public ZevListItemBase<Ref<ZevTaskContent>>
{
public:
    Handle<ui::Label> title, desc, time, rewardLabel, activityPower;
    Handle<GameObject> lingjiangObj, gotoObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevTaskContent>& val) override;
    [[nodiscard]] static Text GetRewardDesp(const Ref<ZevTaskContent::ZevReward>& reward);
};
} // namespace zev
