#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevDropSourceItem;
namespace ui
{
class Label;
} // namespace ui

/// A row of the drop sources list: the place and its state. Only a place that is open (state 2, 3 or 4)
/// reports its detail click. Parts: labels 0 the place, 1 its state; object 0 the check mark; click relay 0.
class ZevdropGuideItem final : public ZevCheckedItemBase<Ref<ZevDropSourceItem>>
{
public:
    Handle<ui::Label> placeLabel;
    Handle<ui::Label> stateLabel;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevDropSourceItem>& item) override;
    bool ZevCanClickDetail() override;

    /// The place's text: "dropguide_type_" and the kind, formatted with the two ids.
    [[nodiscard]] static std::string PlaceText(const Ref<ZevDropSourceItem>& item);
};

/// The places an item drops at ("ui_item_dropguide" rows), never padded.
class ZevDropGuideList final : public ZevCheckedListBase<Ref<ZevDropSourceItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_dropguide"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
