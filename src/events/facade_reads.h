#pragma once

#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
struct ZevSysInfo;
} // namespace zev

namespace zev::events
{
/// The player's level; 0 without a facade or its player record.
int32_t PlayerLevel();
/// The player's gold; 0 without a facade or its player record.
int32_t PlayerGold();
/// The owned generals' names; empty without a facade.
List<Text> WuJiangNames();
/// The server's rules record; none without a facade or the record.
const ZevSysInfo* Rules();
} // namespace zev::events
