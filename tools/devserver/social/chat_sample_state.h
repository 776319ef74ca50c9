#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
struct RequestContext;

/// The small trumpet a line of the polled chat costs.
inline constexpr const char* SampleTrumpetItem = "item_xiaohao_xiaolaba";
/// The most small trumpets a sample state hands out.
inline constexpr int32_t MaxSampleTrumpets = 99;

/// {"trumpets": N}: the player holds N small trumpets from now on (1 to MaxSampleTrumpets), so that his chat lines
/// can be paid; the sample game sells none. The text says what was done.
[[nodiscard]] Result<std::string> SetSampleTrumpets(RequestContext& context, int32_t count);
} // namespace zev::devserver
