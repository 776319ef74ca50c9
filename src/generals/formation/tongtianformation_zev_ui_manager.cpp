/*
 * Opens the tower's formation screen from two sources: the strategist ids come from the tower
 * information at hand, the generals from a formation request. ZevDoInitShow reads the parameters,
 * collects the ids and sends the request; its answer goes to ShowFormation, which other screens
 * can also call directly with a line-up of their own.
 */
#include "generals/formation/tongtianformation_zev_ui_manager.h"

#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"

#include <functional>
#include <utility>

namespace zev
{
void tongtianformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    TakeFightParameters(pars);
    // The update action is optional: with two parameters or fewer, or a value of another type,
    // onUpdate is set empty, which also clears an action from an earlier opening.
    const Variant update = pars.Count() > 2 ? (*pars)[2] : Variant();
    const auto action = update.AsShared<std::function<void()>>();
    onUpdate = action ? *action : std::function<void()>();
    ZevHttpWrapper* facade = kit::Facade();
    // The opener waits for onFinished, so it is called before the failure below leaves the method.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    const Ref<ZevTongTianInfo> info = ZevGetTongTianInfo(*facade);
    const Ref<ZevFormation> stored = info ? info->formation : nullptr;
    // Without tower information or a stored formation the screen starts with an empty list of
    // strategists.
    const List<Text> ids = stored ? StoredSkillIds(stored->wiseSkillDatas, stored->wiseSkillIds) : List<Text>::New();
    // The answer may arrive after the screen is gone; WhileAlive keeps the callback from touching
    // it then.
    ZevTongTianFormation(*facade,
                         WhileAlive(*this, [this, ids, onFinished](const Ref<FormationResp<TongTianWuJiangEx>>& data)
                                    { ShowFormation(data, ids, onFinished); }),
                         onFinished);
}

void tongtianformationZevUIManager::ShowFormation(const Ref<FormationResp<TongTianWuJiangEx>>& data,
                                                  const List<Text>& skillIds, Action onFinished)
{
    ShowWithSkills(data, "ui_item_tongtianformationwujiang", skillIds, 0, 0, std::move(onFinished));
}

ZEV_REGISTER_TYPE(tongtianformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &tongtianformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &tongtianformationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &tongtianformationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &tongtianformationZevUIManager::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &tongtianformationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev
