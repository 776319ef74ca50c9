#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevRewardItem;
/// A reward of a goal task or goods: label 2 count, sprite 0 icon, sprite 1 frame, object 0 soul mark,
/// object 1 star holder.
class ZevGoalTaskItemRewardProp final : public ZevItemBase
{
public:
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo, spItemFrame;
    Handle<GameObject> soul, starRoot;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& item);
};
} // namespace zev
