/*
 * Splits milliseconds into clock units and drives a once-per-second routine that passes them to
 * the owner's callbacks.
 */
#include "events/countdown_text.h"

#include "engine/component.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev::events
{
CountdownParts SplitMs(int64_t ms)
{
    // Part seconds are dropped: 93,784,000 ms is 93,784 s, which splits into 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const int64_t total = ms > 0 ? ms / 1000 : 0;
    CountdownParts parts;
    parts.days = total / 86400;
    parts.hours = total / 3600 % 24;
    parts.minutes = total / 60 % 60;
    parts.seconds = total % 60;
    return parts;
}

std::string ClockText(const CountdownParts& parts)
{
    return ZevJiangLiUIBaseCore::ZevCompleteZero(parts.hours) + ":" +
           ZevJiangLiUIBaseCore::ZevCompleteZero(parts.minutes) + ":" +
           ZevJiangLiUIBaseCore::ZevCompleteZero(parts.seconds);
}

Routine RunCountdown(Handle<Behaviour> host, Countdown countdown)
{
    int64_t kept = countdown.remaining ? countdown.remaining() : 0;
    int32_t unchanged = 0; // never reset while the routine lives
    for (;;)
    {
        // Checked after each wait, since the host may be gone by then; in that case finished is
        // not called either.
        if (!host)
            co_return;
        const int64_t now = countdown.remaining ? countdown.remaining() : 0;
        const bool enabled = !countdown.enabled || countdown.enabled();
        if (now <= 0 || !enabled)
            break;
        // The first pass normally equals the value just read, giving 1 and still showing; the next
        // equal pass gives 2 and stops.
        if (now == kept && ++unchanged > 1)
            break;
        kept = now;
        if (countdown.show)
            countdown.show(SplitMs(now));
        co_await WaitSeconds(1.0f);
    }
    if (host && countdown.finished)
        countdown.finished((countdown.remaining ? countdown.remaining() : 0) <= 0);
}
} // namespace zev::events
