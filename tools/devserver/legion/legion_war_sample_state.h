#pragma once

#include "engine/base/result.h"

#include <string>

namespace zev::devserver
{
struct PlayerScope;
struct RequestContext;

/// {"legionWarStep": STEP}: moves the guild war of the player's legion to that step of its current round
/// ("register", "prepare" or "fight"), the step lasting a day from the request's time; a registered legion
/// entering preparation or the fights is matched. Refused when the player belongs to no legion or the step is
/// not one of those. The text says what was done.
[[nodiscard]] Result<std::string> SetSampleLegionWarStep(RequestContext& context, const PlayerScope& player,
                                                         const std::string& step);
/// Whether the text names a step `SetSampleLegionWarStep` takes.
[[nodiscard]] bool IsSampleLegionWarStep(const std::string& step);
} // namespace zev::devserver
