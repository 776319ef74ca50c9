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
} // namespace zev::events
