/*
 * Declares the list row of one marriage candidate, which holds handles to its widgets and is
 * filled again on each bind.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class ChildShowAptitude;
struct Descendant;
/// A marriage candidate's row.
class MarriageSearchItem final : public ZevCheckedItemBase<Ref<Descendant>>
{
public:
    // Awake fills these from label slots 0 to 6, in this order.
    Handle<ui::Label> playerName, childName, quality, totalAttr, mainAttr, condition, timer;
    Handle<ui::Sprite> icon, frame;
    Handle<ChildShowAptitude> headItem;

    void Awake() override;
    void ZevDoBindValue(const Ref<Descendant>& candidate) override;
};
} // namespace zev
