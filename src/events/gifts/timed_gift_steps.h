#pragma once

#include "api/zev_http_wrapper.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "events/gifts/timed_gift_time.h"
#include "events/rows/row_widgets.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev::events
{
template <class P>
void ShowTimedPanel(GameObject* parent, GameObject* obj, std::function<void()> update,
                    std::function<void(GameObject*)> cacheObj, std::vector<std::string> others)
{
    P::ZevShow(
        parent, obj, Text(P::PanelTemplate),
        [update = std::move(update), cacheObj = std::move(cacheObj)](P& panel)
        {
            const Handle<GameObject> object(panel.gameObject());
            panel.ZevShow(update);
            if (cacheObj)
                cacheObj(object.Get());
        },
        std::move(others));
}

// The countdown shared by both panels: remaining() reads the facade's record each pass; a clock that has not
// moved since the last display ends the loop, as does the end of the time or a disabled panel.
template <class P, class Remaining>
Routine CountDown(Handle<P> self, Remaining remaining, Handle<ui::Label> days, Handle<ui::Label> time)
{
    int32_t count = 0;
    int64_t last = remaining();
    for (;;)
    {
        P* panel = self.Get();
        const int64_t r = remaining();
        if (!panel || r <= 0 || !panel->isActiveAndEnabled())
            break;
        if (r == last && ++count > 1)
            break;
        last = r;
        SetText(days, std::to_string(timedgift::Days(r)));
        SetText(time, timedgift::Clock(r));
        co_await WaitSeconds(1);
    }
}
} // namespace zev::events
