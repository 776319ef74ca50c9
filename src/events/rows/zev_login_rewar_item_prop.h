#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevRewardItem;
/// A small login reward cell: labels 0 name, 1 count; sprites 0 icon, 1 frame.
class ZevLoginRewarItemProp final : public ZevItemBase
{
public:
    Handle<ui::Label> lbName1, labelCount;
    Handle<ui::Sprite> logo, spItemFrame;

    void Awake() override;
    void BindValue(const Ref<ZevRewardItem>& item);
};
} // namespace zev
