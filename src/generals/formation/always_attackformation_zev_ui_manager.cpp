/*
 * Opens the always-attack formation screen. ZevDoInitShow takes the opener's parameters, requests
 * the line-up and shows the answer together with the stored skill ids. The registration below
 * binds the button handlers by name, so those strings must match the names the buttons use.
 */
#include "generals/formation/always_attackformation_zev_ui_manager.h"

#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wise_skills.h"

namespace zev
{
void alwaysAttackformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    TakeFightParameters(pars);
    ZevHttpWrapper* facade = kit::Facade();
    // No request goes out without a facade, so the finished action has to run here, before the
    // null check ends the call.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    const Ref<ZevAlwaysAttackInfo> info = ZevGetAlwaysAttackInfo(*facade);
    // A missing info is passed on as a null list, so the screen can open without stored skills.
    const List<Text> ids = StoredSkillIds(info ? info->wiseskillDatas : List<Ref<ZevWiseSkillData>>());
    ZevAlwaysAttackFormation(
        *facade,
        WhileAlive(*this, [this, ids, onFinished](const Ref<FormationResp<AlwaysAttackWuJiangEx>>& data)
                   { ShowWithSkills(data, "ui_item_alwaysattackformationwujiang", ids, 0, 0, onFinished); }),
        onFinished);
}

ZEV_REGISTER_TYPE(alwaysAttackformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &alwaysAttackformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &alwaysAttackformationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &alwaysAttackformationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &alwaysAttackformationZevUIManager::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &alwaysAttackformationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev
