#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevPlayerMailDetail;
/// One mail row: the title line, the abstract, the send time and the status icon; its detail area opens the mail.
class ZevMailRowProp final : public ZevListItemBase<Ref<ZevPlayerMailDetail>>
{
public:
    Handle<ui::Label> titleLabel, absLabel, timeLabel;
    Handle<GameObject> statusIcon;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevPlayerMailDetail>& mail) override;
};
} // namespace zev
