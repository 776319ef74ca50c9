#include "nationwar/escort/zev_hu_bao_rob_record_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/escort/zev_hu_bao_rob_record_item.h"

namespace zev
{
Component& ZevHuBaoRobRecordList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHuBaoRobRecordItem>())
        return *item;
    return row.AddComponent<ZevHuBaoRobRecordItem>();
}

ZEV_REGISTER_TYPE(ZevHuBaoRobRecordList);
} // namespace zev
