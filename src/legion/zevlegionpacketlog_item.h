#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevLegionPacketLog;
/// One share of a red packet ("ui_item_legionpacketlog"): the picker (label 0), his gold (label 1) and the band
/// of odd rows (object 0).
class ZevlegionpacketlogItem final : public ZevListItemBase<Ref<ZevLegionPacketLog>>
{
public:
    Handle<ui::Label> nickName, count;
    Handle<GameObject> fengge;
    int32_t Index = -1; ///< the log's place in the list's data; -1 when it is not there

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionPacketLog>& val) override;
};
} // namespace zev
