#pragma once

#include "engine/base/handle.h"
#include "events/rows/row_widgets.h"
#include "ui/widgets_fwd.h"

#include <string>

namespace zev::events
{
} // namespace zev::events
