/*
 * Declares a group-caching step and a test for action parameters.
 */
#pragma once

#include "core/text.h"
#include "engine/base/variant.h"

#include <functional>

namespace zev::events
{
void CacheGroup(const char* group, std::function<void()> loaded);
bool IsAction(const Variant& par);
} // namespace zev::events
