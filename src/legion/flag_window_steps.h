#pragma once

// The steps the founding window and the flag chooser share.

#include <functional>

namespace zev
{
class UIManager;
class Variant;

namespace legion
{
void CacheThen(const char* group, std::function<void()> then);
void BindShadeTo(UIManager& window, std::function<void(const Variant&)> close);
} // namespace legion
} // namespace zev
