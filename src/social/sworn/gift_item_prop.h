#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct GiftItem;
struct ZevWuJiang;
/// One gift cell: icon, frame, the held count and, once a general is set, the general's preference icon. An
/// empty filler cell takes no clicks.
class GiftItemProp final : public ZevCheckedItemBase<Ref<GiftItem>>
{
public:
    Handle<ui::Sprite> logo, frame, preferenceIcon;
    Handle<ui::Label> count;
    Ref<ZevWuJiang> detail;

    void Awake() override;
    void ZevDoBindValue(const Ref<GiftItem>& item) override;
    bool ZevCanClickDetail() override;
    void SetDetail(const Ref<ZevWuJiang>& general);
};
} // namespace zev
