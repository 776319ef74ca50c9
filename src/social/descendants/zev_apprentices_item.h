#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class ChildShowAptitude;
struct Descendant;
/// An apprentice's row: the child and, once married, the partner, the progress and the status caption.
class ZevApprenticesItem final : public ZevCheckedItemBase<Ref<Descendant>>
{
public:
    Handle<GameObject> partnerHead;
    Handle<ui::Sprite> childIcon, childFrame, partnerIcon, partnerFrame;
    Handle<ui::Label> childName, doubleValue, curValue, btnL, value;
    Handle<ChildShowAptitude> childItem, partnerItem;

    void Awake() override;
    void ZevDoBindValue(const Ref<Descendant>& d) override;
    /// The caption of the row's button for the apprentice's state; empty past the maximum.
    [[nodiscard]] static Text SetStatusValue(const Descendant& d);
};
} // namespace zev
