#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionActivity;
/// An activity tile ("ui_item_legionActivity"): label 0 the name, texture 0 the picture (grey while the
/// activity is closed), click wrapper 0 the detail area.
class ZevLegionActivityItem final : public ZevListItemBase<Ref<ZevLegionActivity>>
{
public:
    static constexpr float ClosedTint = 195.0f / 255.0f;

    Handle<ui::Label> name;
    Handle<ui::TextureWidget> texture;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionActivity>& val) override;
};
} // namespace zev
