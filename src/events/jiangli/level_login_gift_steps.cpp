/*
 * Refreshes the top bar's values, or does nothing while no bar exists.
 */
#include "events/jiangli/level_login_gift_steps.h"

#include "city/frame/zev_top_window_content.h"

namespace zev::events
{
void RefreshTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}
} // namespace zev::events
