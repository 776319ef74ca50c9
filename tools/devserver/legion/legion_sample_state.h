#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
class LegionStore;
struct PlayerScope;
struct RequestContext;

/// The flag a legion founded by a sample state flies: the create window's first choice.
inline constexpr const char* SampleLegionFlag = "ui_skill_sunjian0";

/// The legion the player belongs to, whose state a sample state sets; an error when he belongs to none.
[[nodiscard]] Result<int32_t> SampleLegionOf(LegionStore& store, int64_t accountId);

/// {"legionLevel": N}: the level (1 to the legion's top level) of the legion the player belongs to, its experience
/// within the level cleared; refused when the player belongs to none. The text says what was done.
[[nodiscard]] Result<std::string> SetSampleLegionLevel(RequestContext& context, const PlayerScope& player,
                                                       int32_t level);
} // namespace zev::devserver
