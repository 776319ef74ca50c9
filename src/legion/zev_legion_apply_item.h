#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevApplyRecord;
/// An application row ("ui_item_legionapply"): the head icon, nickname and level; its detail area accepts,
/// its button refuses.
class ZevLegionApplyItem final : public ZevListItemBase<Ref<ZevApplyRecord>>
{
public:
    Handle<ui::Sprite> head;
    Handle<ui::Label> nickName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevApplyRecord>& val) override;
};
} // namespace zev
