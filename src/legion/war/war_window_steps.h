#pragma once

// The steps the legion war's ranking, situation, record and record detail windows share.

#include <functional>

namespace zev::legionwar
{
/// A click on the shade behind the window runs `close`.
void BindShadeClose(std::function<void()> close);
/// Caches the row template for the window's group, then continues (at once without the cache).
void Cache(const char* group, const char* asset, std::function<void()> then);
} // namespace zev::legionwar
