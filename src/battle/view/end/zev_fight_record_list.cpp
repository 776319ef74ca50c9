/*
 * Hands the list's mode, unit name and revenge action to a row, which reads the first two while
 * binding and so needs them beforehand.
 */
#include "battle/view/end/zev_fight_record_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"

namespace zev
{
void ZevFightRecordList::PrepareCell(const Ref<ZevFightRecord>&, ZevFightRecordItem& cell)
{
    cell.ZevIsRank = ZevIsRank;
    cell.ZevChangeStr = Localization::Localize(Text(ZevIsRank ? "pvprecord_rank" : "pvprecord_point"));
    cell.OnRevengeBtnAction = OnRevengeAction;
}

ZEV_REGISTER_TYPE(ZevFightRecordList);
} // namespace zev
