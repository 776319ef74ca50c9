/*
 * Declares the shared reads of player record and VIP level.
 */
#pragma once

#include "events/facade_reads.h"

#include <cstdint>

namespace zev
{
struct ZevPlayerInfo;
} // namespace zev

namespace zev::events
{
const ZevPlayerInfo* Player();
int32_t VipLevel();
} // namespace zev::events
