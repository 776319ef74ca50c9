/*
 * Gives a row the list's MaxHurt, the scale its damage bars need before binding.
 */
#include "battle/view/end/zev_hurt_detai_info_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevHurtDetaiInfoList::PrepareCell(const Ref<ZevHurtRecordItem>&, ZevHurtInfoDetailItem& cell)
{
    cell.MaxHurt = MaxHurt;
}

ZEV_REGISTER_TYPE(ZevHurtDetaiInfoList);
} // namespace zev
