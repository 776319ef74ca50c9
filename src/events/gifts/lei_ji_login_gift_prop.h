#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct ZevLeiJiLoginGiftItem;
/// An accumulated-login reward ("ui_item_leijiLoginGift"): button 0 claims; labels 0 title, 1 button caption;
/// sprite 0 the button's face; objects 0 to 2 the reward cells.
class LeiJiLoginGiftProp final : public ZevListItemBase<Ref<ZevLeiJiLoginGiftItem>>
{
public:
    Handle<ui::Button> btnGet;
    Handle<ui::Label> lbTitle, btnGetLabel;
    Handle<ui::Sprite> spGetBtn;
    std::array<Handle<ZevPayGiftItemRewardProp>, 3> items;
    int32_t ZevVipLevel = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLeiJiLoginGiftItem>& item) override;
};
} // namespace zev
