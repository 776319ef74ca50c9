/*
 * Offers helpers for handle lists and labels; At gives an empty handle for an index past the end.
 */
#pragma once

#include "core/text.h"
#include "engine/base/handle.h"

#include <string>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui
} // namespace zev

namespace zev::events
{
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

void SetLabel(const Handle<ui::Label>& label, const std::string& text);
} // namespace zev::events
