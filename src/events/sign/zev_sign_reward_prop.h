#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct SignReward;
/// A day of the month ("ui_item_signReward"): its item, the day, the VIP level from which it is doubled and
/// its signed or signable mark. Labels 0 day, 1 VIP, 2 count, 3 name; objects 0 signed, 1 VIP badge, 2 soul
/// mark, 3 star root, 4 signable; sprites 0 icon, 1 frame, 2 background; click 0 the sign.
class ZevSignRewardProp final : public ZevListItemBase<Ref<SignReward>>, public ui::EventReceiver
{
public:
    Handle<ui::Label> day;
    Handle<GameObject> signed_, notSign;
    Handle<ui::Label> VipLabel;
    Handle<GameObject> vipObj;
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo, spItemFrame;
    Handle<GameObject> soul;
    Handle<ui::Label> lbName;
    Handle<GameObject> starRoot;
    Handle<ui::Sprite> background;
    int32_t depth = -1;

    void Awake() override;
    void ZevDoBindValue(const Ref<SignReward>& reward) override;
    /// The item's detail shows while the finger is down.
    void OnPress(bool isDown) override;
};
} // namespace zev
