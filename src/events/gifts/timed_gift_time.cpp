/*
 * Splits a span in milliseconds into whole days and a clock for the rest of the day, so the two
 * belong together: 90,061,000 ms gives 1 day plus hour 1, minute 1, second 1.
 */
#include "events/gifts/timed_gift_time.h"

#include "core/format.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
namespace timedgift
{
int64_t Days(int64_t ms)
{
    return ms > 0 ? ms / 86'400'000 : 0;
}

std::string Clock(int64_t ms)
{
    // Parts of a second are dropped, and a negative span counts as zero.
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    return Format("{0}:{1}:{2}", {FormatArg(ZevJiangLiUIBaseCore::ZevCompleteZero(seconds / 3600 % 24)),
                                  FormatArg(ZevJiangLiUIBaseCore::ZevCompleteZero(seconds / 60 % 60)),
                                  FormatArg(ZevJiangLiUIBaseCore::ZevCompleteZero(seconds % 60))});
}
} // namespace timedgift
} // namespace zev
