/*
 * Declares the row for a married descendant, which the list of adult descendants binds to one
 * Descendant at a time. The handles come in child and partner sets, so one bound value serves both
 * people.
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
/// A married descendant's row: the child and the spouse.
class ZevAdultDescendantItem final : public ZevCheckedItemBase<Ref<Descendant>>
{
public:
    Handle<ui::Sprite> childIcon, childFrame, partnerIcon, partnerFrame;
    Handle<ui::Label> childName, partnerName, master, stage, totalValue;
    Handle<ChildShowAptitude> childItem, partnerItem;

    void Awake() override;
    void ZevDoBindValue(const Ref<Descendant>& d) override;
};
} // namespace zev
