#pragma once

// The steps the legion war's ranking, situation, record and record detail windows share.

#include <functional>

namespace zev
{
class Variant;
} // namespace zev

namespace zev::legionwar
{
/// A click on the shade behind the window runs `close`.
void BindShadeClose(std::function<void()> close);
/// Caches the row template for the window's group, then continues (at once without the cache).
void Cache(const char* group, const char* asset, std::function<void()> then);
/// The formation screen's check of a war team, as its parameter: five generals, or a toast that says too few.
[[nodiscard]] Variant FullTeamCheck();
} // namespace zev::legionwar
