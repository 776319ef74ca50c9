#pragma once

// The steps the legion war's ranking, situation, record and record detail windows share.

#include "core/list.h"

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
/// The formation screen's parameters after the line-up and the save action for a war team: the save caption, the
/// `offered` generals filter, the five-general check (a toast says too few), no update and no optimising.
void AddTeamChecks(List<Variant>& pars, Variant offered);
} // namespace zev::legionwar
