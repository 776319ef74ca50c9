#pragma once

#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
/// A window below the current one on the window manager's stack. A reference object: the stack
/// and a change in progress share records.
class WindowRecord final
{
public:
    Text windowName;
    int32_t depthOffset = 0;
    bool before3D = false;
    /// Windows hidden when this record was pushed by an open with the others hidden; shown again
    /// when going back to it.
    List<Text> backShowWindows = List<Text>::New();
};
} // namespace zev
