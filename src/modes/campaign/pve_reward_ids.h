#pragma once

#include "core/text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zev
{
/// The chapter reward ids of a "pve_daguan" cell "a,b,c": none for an empty cell or one with a part that is not a
/// number (logged), never a part of the list.
[[nodiscard]] std::optional<std::vector<int32_t>> ZevParseRewardIds(const Text& cell, int32_t chapter);
} // namespace zev
