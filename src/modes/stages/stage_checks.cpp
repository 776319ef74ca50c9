/*
 * Looks up the top bar anew on each call and forwards the question to it; with no instance, both
 * checks answer true and the refresh does nothing.
 */
#include "modes/stages/stage_checks.h"

#include "city/frame/zev_top_window_content.h"

namespace zev::stages
{
bool CheckPower(int32_t needPower)
{
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    return !top || top->CheckPower(needPower);
}

bool CheckGold(int32_t needGold)
{
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    return !top || top->CheckGold(needGold);
}

void UpdateTopBar()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}
} // namespace zev::stages
