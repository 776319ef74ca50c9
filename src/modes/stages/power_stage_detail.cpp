#include "modes/stages/power_stage_detail.h"

#include "city/frame/zev_top_window_content.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "modes/stages/stage_checks.h"

namespace zev
{
void PowerStageDetail::ZevDoEnable()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &PowerStageDetail::ZevChangeValue));
}

// Only while on top: a window covered by another cannot step back, and its records are the facade's, which the
// reload refreshed in place.
void PowerStageDetail::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

bool PowerStageDetail::HasStagePower() const
{
    const std::optional<int32_t> need = NeedPower();
    return need && stages::CheckPower(*need);
}

void PowerStageDetail::OnZhenRongZevClick(const Variant&)
{
    if (HasStagePower())
        OpenFormation(formation);
}
} // namespace zev
