/*
 * Supplies the hengsao title and refresh for the shared stage list window; the rest of its
 * behaviour comes from StageListWindow.
 */
#include "modes/challenge/hengsao/hengsaoxiaoguan_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/type_registry.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_list.h"
#include "modes/stages/stage_list_window_impl.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"

namespace zev
{
// Pairs with the extern template declaration in the header, so the template's members are
// instantiated here once and other sources link to them.
template class StageListWindow<HengSaoStages>;

Text HengSaoStages::Title(int32_t chapterId)
{
    return ResTableFullNameWrapper::GetItem(Text(ZevHengSaoTbl::HengSao_tbl), ZevHengSaoTbl::GetDaGuanKey(chapterId),
                                            Text(ZevHengSaoTbl::HengSao_title));
}

void hengsaoxiaoguanZevUIManager::UpdateValue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!daGuanInfo || !daGuanInfo->info)
        return;
    const Ref<ZevHengSaoDaGuanInfo> cached = ZevGetHengSaoDaGuanInfo(*facade, daGuanInfo->info->id);
    // Copies into the existing info instead of swapping the reference, so the chapter window,
    // which shares this record, sees the new values too. Without a cached entry the old values are
    // drawn again.
    if (cached && cached != daGuanInfo->info)
        daGuanInfo->info->CopyFrom(cached);
    ZevLoadValue();
}

ZEV_REGISTER_TYPE(hengsaoxiaoguanZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &hengsaoxiaoguanZevUIManager::OnCloseBtnZevClick);
} // namespace zev
