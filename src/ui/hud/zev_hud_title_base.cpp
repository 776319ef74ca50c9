/*
 * Decides when a title hides and when it is placed again. A bind or update sets isFirst, which
 * blocks hiding until ZevShouldUpdatePos clears it and asks for one placement. The holder then
 * reports the new place through ZevAfterUpdatePos, from which later distances are measured.
 */
#include "ui/hud/zev_hud_title_base.h"

#include "engine/type_registry.h"

#include <cmath>

namespace zev
{
void ZevHudTitleBase::ZevBindValue(const Pars& pars)
{
    isFirst = true;
    count = 0;
    ZevDoBindValue(pars);
}

void ZevHudTitleBase::ZevUpdateValue(const Pars& pars)
{
    isFirst = true;
    ZevDoUpdateValue(pars);
}

bool ZevHudTitleBase::ZevShouldHide(Vector3 pos, float time)
{
    if (isFirst)
        return false;
    if (ZevisShouldHide(time - lastTime))
        return true;
    const Vector3 d = pos - targetPos;
    return std::fabs(d.x) >= HideDistance || std::fabs(d.y) >= HideDistance || std::fabs(d.z) >= HideDistance;
}

bool ZevHudTitleBase::ZevShouldUpdatePos()
{
    const bool first = isFirst;
    isFirst = false;
    if (first)
        return true;
    return followTarget && ZevisShouldUpdate();
}

bool ZevHudTitleBase::ZevisShouldHide(float time)
{
    (void)time;
    return false;
}

bool ZevHudTitleBase::ZevisShouldUpdate()
{
    ++count;
    // With updateFrameCount 2, asks 2, 4 and 6 move the title; 0 turns following off and avoids a
    // division by zero.
    return updateFrameCount != 0 && count % updateFrameCount == 0;
}

ZEV_REGISTER_TYPE(ZevHudTitleBase)
    .Property("followTarget", &ZevHudTitleBase::followTarget)
    .Property("updateFrameCount", &ZevHudTitleBase::updateFrameCount);
} // namespace zev
