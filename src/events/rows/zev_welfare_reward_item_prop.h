#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct ZevWelfareItem;
/// The month card's welfare reward ("ui_item_welfarereward"): label 0 progress, label 1 button text, object 2
/// the button object, sprite 0 its background, objects 0 and 1 the two reward cells.
class ZevWelfareRewardItemProp final : public ZevListItemBase<Ref<ZevWelfareItem>>
{
public:
    Handle<ui::Label> progressLabel, btnDesp;
    Handle<GameObject> getBtn;
    Handle<ui::Sprite> btnBg;
    std::array<Handle<ZevPayGiftItemRewardProp>, 2> cells;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWelfareItem>& item) override;
};
} // namespace zev
