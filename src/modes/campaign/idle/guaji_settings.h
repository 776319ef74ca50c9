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
/// The short form of a count: "999", "1.0K" from 1000 to 999,999 (so "1000.0K"), "1.0M" from a million;
/// negative counts plain.
[[nodiscard]] std::string Short(int64_t z);
} // namespace zev::guaji
