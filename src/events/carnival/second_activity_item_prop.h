#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_row_steps.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct SecondSingleActivity;
/// A ranking row ("ui_item_xiaofeirank"): labels 0 rank, 1 name; sprites 0 badge, 1 head icon; objects 0-3
/// reward slots, 4 head holder; click 0 the detail.
class secondActivityItemProp final : public ZevListItemBase<Ref<SecondSingleActivity>>
{
public:
    Handle<ui::Label> rankLabel, nameLabel;
    Handle<ui::Sprite> badge, head;
    Handle<GameObject> headHolder;
    CarnivalRewardSlots slots;

    void Awake() override;
    void ZevDoBindValue(const Ref<SecondSingleActivity>& row) override;
};
} // namespace zev
