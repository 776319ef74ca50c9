#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_row_steps.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct FirstSingleActivity;
/// A goal row ("ui_item_daychongzhi"): labels 0 title, 1 go-to text, 2 received text; sprite 0 button face;
/// objects 0-3 reward slots; button 0 claim; click 0 the button.
class firstActivityItemProp final : public ZevListItemBase<Ref<FirstSingleActivity>>
{
public:
    Handle<ui::Label> title, gotoLabel, received;
    Handle<ui::Sprite> face;
    Handle<ui::Button> button;
    CarnivalRewardSlots slots;

    void Awake() override;
    void ZevDoBindValue(const Ref<FirstSingleActivity>& row) override;
};
} // namespace zev
