#pragma once

#include <cstdint>

namespace zev::events
{
int32_t PlayerVip();
} // namespace zev::events
