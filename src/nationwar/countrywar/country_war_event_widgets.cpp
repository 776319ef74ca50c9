/*
 * Formats zero-padded numbers and passes the shared shade's background click to a caller's close
 * function.
 */
#include "nationwar/countrywar/country_war_event_widgets.h"

#include "engine/game_object.h"
#include "ui/zev_loading.h"

#include <cstdio>
#include <utility>

namespace zev::event_widgets
{
std::string TwoDigits(int64_t value)
{
    // The longest int64_t text is 20 characters with its sign, so 24 bytes hold it and its
    // terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

void BindShade(std::function<void(const Variant&)> close)
{
    // Without a shade nothing is bound.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction([close = std::move(close)](Handle<GameObject> sender)
                                          { close(Variant(sender)); });
}
} // namespace zev::event_widgets
