#pragma once

#include "core/ref.h"
#include "core/text.h"

namespace zev
{
struct ZevLegionBossItem;

namespace legion
{
/// The row of table "legionBoss" for the boss at its level; empty for no boss.
[[nodiscard]] Text RowOf(const Ref<ZevLegionBossItem>& boss);
} // namespace legion
} // namespace zev
