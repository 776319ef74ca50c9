#pragma once

#include "engine/base/vector.h"
#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev::guaji
{
/// A scene setting of the idle window (and of the city defence, which shares the keys): the local
/// configuration's text at `tag`, `def` when the key is missing or not a text.
[[nodiscard]] std::string loadValue(std::string_view tag, std::string_view def = "");
/// Three comma-separated numbers; a component that is missing or not a number reads 0 and is logged.
[[nodiscard]] Vector3 ParseVector3(std::string_view text, std::string_view what);
/// One number; a text that is not one reads `fallback` and is logged.
[[nodiscard]] float ParseNumber(std::string_view text, std::string_view what, float fallback);
} // namespace zev::guaji
