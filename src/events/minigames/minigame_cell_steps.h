#pragma once

#include "engine/base/handle.h"
#include "events/rows/row_widgets.h"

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
void SetLabel(const Handle<ui::Label>& label, const std::string& text);
} // namespace zev::events
