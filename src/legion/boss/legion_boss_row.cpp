/*
 * Joins a boss reference to its table row, testing the reference before reading its id and level.
 */
#include "legion/boss/legion_boss_row.h"

#include "gamedata/tables/social_tables.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
namespace legion
{
Text RowOf(const Ref<ZevLegionBossItem>& boss)
{
    return boss ? ZevLegionBossTbl::RowOf(boss->bossId, boss->level) : Text("");
}
} // namespace legion
} // namespace zev
