#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionLogVal;
/// A log row ("ui_item_legionlog"): a day header (object 0, label 0) when the line has no content, else the
/// line (object 1) with its time (label 1) and text (label 2).
class ZevLegionLogItem final : public ZevListItemBase<Ref<ZevLegionLogVal>>
{
public:
    Handle<GameObject> dayObj, logObj;
    Handle<ui::Label> dayLabel, timeLabel, logLabel;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionLogVal>& val) override;
};
} // namespace zev
