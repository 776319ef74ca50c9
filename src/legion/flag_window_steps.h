#pragma once

// The steps the founding window and the flag chooser share.

#include "engine/base/handle.h"

#include <functional>

namespace zev
{
class UIManager;
class Variant;
class ZevLegionFlagList;

namespace legion
{
void CacheThen(const char* group, std::function<void()> then);
/// Caches the flag rows for `group`, finishes the opening, then shows every flag in `list` while it is there.
void ShowFlagsCached(const char* group, Handle<ZevLegionFlagList> list, std::function<void()> onFinished);
void BindShadeTo(UIManager& window, std::function<void(const Variant&)> close);
} // namespace legion
} // namespace zev
