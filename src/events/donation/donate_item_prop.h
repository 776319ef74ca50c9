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
struct KuafuRank;
/// A row of the donation ranking ("ui_item_donaterank"): one place with its donor, or a band of places, with the
/// rewards. Sprites 0 the place's medal, 1 the head; labels 0 the place, 1 the name; reward cells on objects 0 to
/// 2; object 4 the head's frame; click wrapper 0 the detail area.
class donateItemProp final : public ZevListItemBase<Ref<KuafuRank>>
{
public:
    Handle<ui::Sprite> background, head;
    Handle<ui::Label> rank, name;
    std::array<Handle<ZevPayGiftItemRewardProp>, 3> items;
    Handle<GameObject> headObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<KuafuRank>& val) override;
};
} // namespace zev
