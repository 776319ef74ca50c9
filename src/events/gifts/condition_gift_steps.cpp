/*
 * Formats remaining time and tests name prefixes for the condition gift rows.
 */
#include "events/gifts/condition_gift_steps.h"

#include "city/kit/window_kit.h"
#include "core/format.h"
#include "events/jiangli/panel_steps.h"

namespace zev::events
{

std::string TwoDigitFormat(const char* key, int64_t ms)
{
    // Part seconds are dropped: 3725900 ms is 3725 s, giving 01, 02 and 05. Hours are not wrapped
    // at 24.
    const int64_t total = ms / 1000;
    auto two = [](int64_t v) { return Format("{0:D2}", {FormatArg(v)}); };
    return Format(kit::Loc(key),
                  {FormatArg(two(total / 3600)), FormatArg(two(total / 60 % 60)), FormatArg(two(total % 60))});
}

bool StartsWith(const Text& text, std::string_view prefix)
{
    return !text.IsNull() && text.view().starts_with(prefix);
}
} // namespace zev::events
