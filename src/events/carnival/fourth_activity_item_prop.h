#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class ZevPayGiftItemRewardProp;
struct FourthSingleActivity;
/// An offer row ("ui_item_allshop"): labels 0 list price, 1 offer price, 2 purchase count, 3 zone-wide count;
/// sprite 0 button face; objects 0 reward slot, 1 bottom-left group, 2 buy-button holder; button 0 buy.
class fourthActivityItemProp final : public ZevListItemBase<Ref<FourthSingleActivity>>
{
public:
    Handle<ui::Label> yuanjia, xianjia, cishu, quanfu;
    Handle<ui::Sprite> face;
    Handle<ZevPayGiftItemRewardProp> slot;
    Handle<GameObject> bottomLeft, buyHolder;
    Handle<ui::Button> button;

    void Awake() override;
    void ZevDoBindValue(const Ref<FourthSingleActivity>& row) override;
};
} // namespace zev
