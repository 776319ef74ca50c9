/*
 * Declares the time formatter, which takes milliseconds, and the prefix test.
 */
#pragma once

#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev::events
{
std::string TwoDigitFormat(const char* key, int64_t ms);
bool StartsWith(const Text& text, std::string_view prefix);
} // namespace zev::events
