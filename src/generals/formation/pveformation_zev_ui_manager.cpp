/*
 * Runs the plain formation screen, which other screens open with up to eight positional
 * parameters. ZevDoInitShow reads them into fields, and Show then loads the line-up and fills the
 * slots when the reply arrives. A tap on the fight button goes to the opener's native action, else
 * to its script function, else the line-up is saved and the window steps back. The optional check
 * passed by the opener changes both the button's look and the test for a valid line-up.
 */
#include "generals/formation/pveformation_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_button_helper.h"
#include "ui/script_values.h"
#include "ui/template_containers.h"

#include <utility>

namespace zev
{
namespace
{
/// A parameter of the function type F, as openers pass it: Variant::Shared of a shared F.
template <class F> F FunctionAt(const Variant& value)
{
    // A parameter that is absent or holds no such function gives an empty F, which callers test
    // like a bool.
    const std::shared_ptr<F> function = value.AsShared<F>();
    return function ? *function : F();
}
} // namespace

void pveformationZevUIManager::ZevInitOther()
{
    btnLabel = LabelAt(gameObject(), 1);
    FormationScreenOf::ZevInitOther();
}

void pveformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    // Reads past the end give an empty Variant, so an opener may leave out trailing parameters.
    auto at = [&pars, count](size_t i) { return i < count ? (*pars)[i] : Variant(); };

    auto [formation, condition] = TakeLineUpParameters(pars, btnLabel.Get());
    if (!formation && ScriptValueHooks::IsTable(at(0)))
        formation = ScriptValueHooks::Formation();
    // Cleared on each show, so the script function of an earlier opener cannot be called for this
    // one.
    onLuaFight = Variant();
    if (!onFight && count == 3 && ScriptValueHooks::IsFunction(at(1)))
        onLuaFight = at(1);
    formationCheck = FunctionAt<FormationCheck>(at(4));
    onUpdate = FunctionAt<UpdateAction>(at(5));
    canNotOptimize = at(6).AsBool(false);
    canUnloadAllWuJiang = at(7).AsBool(false);
    Show(formation, condition, std::move(onFinished));
}

void pveformationZevUIManager::Show(const Ref<ZevFormation>& formation, const Condition& condition, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Reports the opening as finished before failing, so whoever waits for the window is not left
    // hanging.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    const List<Text> skillIds =
        formation ? StoredSkillIds(formation->wiseSkillDatas, formation->wiseSkillIds) : List<Text>::New();
    // The reply may come after the window is gone, so the callback is bound to the screen's life.
    // It holds the skill ids and onFinished by value because Show has returned by then.
    ZevLoadFormation(*facade, formation, condition,
                     WhileAlive(*this, [this, skillIds, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                                { ShowWithSkills(data, "ui_item_formationwujiang", skillIds, 0, 0, onFinished); }),
                     {});
}

void pveformationZevUIManager::LoadFightBtn(int64_t value)
{
    bool enabled = value > 0;
    if (formationCheck)
    {
        const size_t placed = formationInfo ? formationInfo->formationWuJiangs.Count() : 0;
        // With a check set, the passed value no longer counts. If the maximum is 5, then 5 placed
        // enables the button and 3 does not; 0 does so only when unloading everybody is allowed.
        enabled = placed == static_cast<size_t>(MaxWuJiangCount()) || (canUnloadAllWuJiang && placed == 0);
    }
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledYellowExt(button, enabled, true);
}

bool pveformationZevUIManager::CheckHasFormationWujiang()
{
    if (!formationCheck)
        return FormationScreenOf::CheckHasFormationWujiang();
    return formationCheck(SlotNames());
}

VariantList pveformationZevUIManager::FightValues() const
{
    VariantList values = NamesAndSkills();
    VariantList records;
    for (const Ref<ZevWiseSkillData>& data : *ZevGetFormationWiseSkillDatas())
        records.push_back(Variant::Shared(data));
    // The records go last, so the entries from NamesAndSkills keep their positions for the
    // receiver.
    values.emplace_back(std::move(records));
    return values;
}

void pveformationZevUIManager::DoFightClick()
{
    if (onFight)
    {
        FightWith(FightValues());
        return;
    }
    if (!onLuaFight.IsNull())
    {
        // The line-up is checked here before the script is called, so a refused one never reaches
        // it.
        if (CheckHasFormationWujiang())
            ScriptValueHooks::Call(onLuaFight, {Variant(FightValues())});
        return;
    }
    ZEV_FAIL_NULL(kit::Facade());
    // The confirm check runs first unless an empty line-up may be confirmed: one tap with nobody placed
    // would otherwise wipe the stored formation.
    if (!canUnloadAllWuJiang && !CheckHasFormationWujiang())
        return;
    SaveAndStepBack();
}

// The handler texts are separate from the method names: renaming a method leaves the name that
// events use unchanged.
ZEV_REGISTER_TYPE(pveformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &pveformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &pveformationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &pveformationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &pveformationZevUIManager::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &pveformationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev
