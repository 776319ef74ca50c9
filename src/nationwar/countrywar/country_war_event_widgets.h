#pragma once

// Helpers that the war event windows and rows share.

#include "engine/base/variant.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev::event_widgets
{
/// A number of at least two digits, zero-padded.
[[nodiscard]] std::string TwoDigits(int64_t value);
/// The shade's click, reported with its sender.
void BindShade(std::function<void(const Variant&)> close);
} // namespace zev::event_widgets
