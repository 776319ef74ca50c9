#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>

namespace zev
{
class DuiHuanItemRewardProp;
struct ThirdSingleActivity;
class ZevPayGiftItemRewardProp;
/// An exchange row ("ui_item_duihuan"): labels 0 row text, 1 name; objects 0-3 material cells, 4 result slot;
/// button 0 exchange; click 0 the button.
class thirdActivityItemProp final : public ZevListItemBase<Ref<ThirdSingleActivity>>
{
public:
    Handle<ui::Label> itemWord, nameLabel;
    std::array<Handle<DuiHuanItemRewardProp>, 4> materials;
    Handle<ZevPayGiftItemRewardProp> result;
    Handle<ui::Button> button;

    void Awake() override;
    void ZevDoBindValue(const Ref<ThirdSingleActivity>& row) override;
};
} // namespace zev
