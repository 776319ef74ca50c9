/*
 * Shows the boss formation and either starts a fight with the chosen line-up or saves it. The
 * opening parameters give the formation, the condition, the caption and the optional fight action;
 * the formation data is then loaded through the facade and shown together with the wise skills.
 * Whether a fight action was given decides later what the button does.
 */
#include "modes/challenge/limitboss/limitbossformation_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"

namespace zev
{
void limitbossformationZevUIManager::ZevInitOther()
{
    btnLabel = LabelAt(gameObject(), 1);
    FormationScreenOf::ZevInitOther();
}

void limitbossformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const auto [formation, condition] = TakeLineUpParameters(pars, btnLabel.Get());
    ZevHttpWrapper* facade = kit::Facade();
    // The finish is called before the failure check leaves the method, so a missing facade does
    // not keep the opener waiting.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    // The skill ids are cloned, so the screen works on its own list and not on the formation's. No
    // formation means an empty list.
    const List<Text> skillIds = formation ? formation->wiseSkillIds.Clone() : List<Text>::New();
    zev::ZevLoadFormation(
        *facade, formation, condition,
        WhileAlive(*this, [this, skillIds, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                   { ShowWithSkills(data, "ui_item_formationwujiang", skillIds, -41, 0, onFinished); }),
        {});
}

void limitbossformationZevUIManager::DoFightClick()
{
    // With no fight action the screen serves only for editing. Otherwise the chosen names and
    // skills go to the action, and nothing is saved here.
    if (!onFight)
    {
        SaveAndStepBack();
        return;
    }
    FightWith(NamesAndSkills());
}

ZEV_REGISTER_TYPE(limitbossformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &limitbossformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &limitbossformationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &limitbossformationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &limitbossformationZevUIManager::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &limitbossformationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev
