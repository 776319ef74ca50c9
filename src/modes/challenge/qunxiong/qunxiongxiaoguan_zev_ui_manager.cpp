/*
 * Turns the shared stage list template into the qunxiong stage window. QunXiongStages gives the
 * template its types, names and chapter title, while the window class adds two effects, found in
 * ZevInitOther and played in ZevDoEnable after the base's own step.
 */
#include "modes/challenge/qunxiong/qunxiongxiaoguan_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "engine/type_registry.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_list.h"
#include "modes/stages/stage_list_window_impl.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "ui/effects/ui3d_fx.h"

namespace zev
{
// The header declares this instantiation extern, so it has to be made here, where the template's
// implementation is included; without it linking fails.
template class StageListWindow<QunXiongStages>;

Text QunXiongStages::Title(int32_t chapterId)
{
    return ResTableFullNameWrapper::GetItem(Text(ZevQunXiongTbl::QunXiong_tbl), ZevQunXiongTbl::GetDaGuanKey(chapterId),
                                            Text(ZevQunXiongTbl::QunXiong_title));
}

void qunxiongxiaoguanZevUIManager::ZevInitOther()
{
    StageListWindow::ZevInitOther();
    const GameObject& root = gameObject();
    leftFx = At(root, &UI3DFxContainer::ui3dFx, 0);
    rightFx = At(root, &UI3DFxContainer::ui3dFx, 1);
}

void qunxiongxiaoguanZevUIManager::ZevDoEnable()
{
    StageListWindow::ZevDoEnable();
    // Started on each enable, not once at init, so the effects play again when the window returns.
    challenge::Play(leftFx);
    challenge::Play(rightFx);
}

ZEV_REGISTER_TYPE(qunxiongxiaoguanZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &qunxiongxiaoguanZevUIManager::OnCloseBtnZevClick);
} // namespace zev
