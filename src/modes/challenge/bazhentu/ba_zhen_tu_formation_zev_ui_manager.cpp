/*
 * Opens the team screen by reading its parameters, requesting the formation and showing the rows
 * together with the offered skills. The conditions panel is folded at each opening and toggled by
 * two handlers. Closing, optimising and fighting run through handlers that the base classes
 * provide.
 */
#include "modes/challenge/bazhentu/ba_zhen_tu_formation_zev_ui_manager.h"

#include "api/generals/wise_skill_api.h"
#include "api/modes/guoguan_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
// The shadow flag and the widgets are set before the base initialises, so they are already in
// place if that step uses them.
void BaZhenTuFormationZevUIManager::ZevInitOther()
{
    ShowShadow = false;
    const GameObject& window = gameObject();
    limitLabel = LabelAt(window, 1);
    btnLabel = LabelAt(window, 2);
    content = ObjectAt(window, 6);
    FormationScreenOf::ZevInitOther();
}

void BaZhenTuFormationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const auto [formation, condition] = TakeLineUpParameters(pars, btnLabel.Get());
    const Variant conditions = pars.Count() > 4 ? pars[4] : Variant();
    // Anything but a string clears the label, so the conditions of an earlier opening do not stay
    // visible.
    if (ui::Label* limit = limitLabel.Get())
        limit->SetText(conditions.kind() == Variant::Kind::String ? conditions.AsString() : std::string());
    SetActive(content, false);
    ZevHttpWrapper* facade = kit::Facade();
    // The caller is told it is finished before the failure check below, which does not go on to
    // the request without a facade.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    // The offered skills are those of the formation's records, not of its id list.
    const List<Text> skillIds =
        ZevGetWiseskillIds(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>::New());
    // onFinished goes in twice: into the callback that shows the rows, and to the request itself.
    ZevBaZhenTuFormation(
        *facade, formation, condition,
        WhileAlive(*this, [this, skillIds, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                   { ShowWithSkills(data, "ui_item_formationwujiang", skillIds, -41, 0, onFinished); }),
        onFinished);
}

void BaZhenTuFormationZevUIManager::OnStretchZevClick(const Variant&)
{
    SetActive(content, false);
}

void BaZhenTuFormationZevUIManager::OnLimitBtnZevClick(const Variant&)
{
    SetActive(content, true);
}

// Handlers are looked up by these strings, so a renamed method must keep its string. Inherited
// handlers are listed too.
ZEV_REGISTER_TYPE(BaZhenTuFormationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &BaZhenTuFormationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &BaZhenTuFormationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &BaZhenTuFormationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &BaZhenTuFormationZevUIManager::OnSureZevClick)
    .Handler("OnStretchZevClick", &BaZhenTuFormationZevUIManager::OnStretchZevClick)
    .Handler("OnLimitBtnZevClick", &BaZhenTuFormationZevUIManager::OnLimitBtnZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &BaZhenTuFormationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev
