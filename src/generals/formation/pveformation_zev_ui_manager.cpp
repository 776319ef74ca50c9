#include "generals/formation/pveformation_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "core/util/zev_sort.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/script_values.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
using Window = pveformationZevUIManager;

template <class Item> Item& Ensure(GameObject& object)
{
    if (Item* item = object.GetComponent<Item>())
        return *item;
    return object.AddComponent<Item>();
}

/// A parameter of the function type F, as openers pass it: Variant::Shared of a shared F.
template <class F> F FunctionAt(const Variant& value)
{
    const std::shared_ptr<F> function = value.AsShared<F>();
    return function ? *function : F();
}

/// The stored strategist skills: the records' ids first, then plain ids the records did not name.
List<Text> StoredSkillIds(const Ref<ZevFormation>& formation)
{
    List<Text> ids = List<Text>::New();
    if (!formation)
        return ids;
    auto add = [&ids](const Text& id)
    {
        if (!id.IsNullOrEmpty() && std::find(ids->begin(), ids->end(), id) == ids->end())
            ids.Add(id);
    };
    for (const Ref<ZevWiseSkillData>& data : formation->wiseSkillDatas)
        if (data)
            add(data->skillId);
    for (const Text& id : formation->wiseSkillIds)
        add(id);
    return ids;
}

VariantList TextsOf(const List<Text>& texts)
{
    VariantList values;
    if (texts)
        for (const Text& text : *texts)
            values.emplace_back(text.str());
    return values;
}

int32_t StoredFight(const FormationWuJiangExt<FormationWuJiangEx>& row)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const WuJiangBase* general = row.wuJiangEx ? row.wuJiangEx->wuJiang.get() : nullptr;
    if (!general)
        return 0;
    return facade ? general->Fight(facade->WuJiangSource()) : general->fight;
}
} // namespace

void pveformationZevUIManager::ZevInitOther()
{
    GameObject& window = gameObject();
    if (auto* labels = window.GetComponent<UILabelContainer>())
        btnLabel = At(labels->labels, 1);
    const std::vector<ObjectListContainer*> containers = window.GetComponents<ObjectListContainer>();
    if (!containers.empty())
    {
        const std::vector<Handle<GameObject>>& objects = containers[0]->pars;
        if (GameObject* listObject = At(objects, 0).Get())
            list = Handle<ZevFormationWuJiangList>(Ensure<ZevFormationWuJiangList>(*listObject));
        formationWuJs.clear();
        for (int32_t pos = 0; pos < 5; ++pos)
            if (GameObject* slotObject = At(objects, static_cast<size_t>(pos) + 1).Get())
            {
                auto& slot = Ensure<ZevFormationWuJiang>(*slotObject);
                slot.formationPos = pos;
                formationWuJs.emplace_back(slot);
            }
    }
    FormationWithWiseSkillZevUIManager::ZevInitOther();
}

void pveformationZevUIManager::LoadTemplateValues()
{
    formationWuJiangs.clear();
    for (const Handle<ZevFormationWuJiang>& slot : formationWuJs)
        if (ZevFormationWuJiang* s = slot.Get())
            formationWuJiangs.emplace_back(*s);
    if (ZevFormationWuJiangList* l = list.Get())
        wuJiangList = Handle<ZevFormationBaseList<FormationWuJiangEx>>(*l);
}

void pveformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    auto at = [&pars, count](size_t i) { return i < count ? (*pars)[i] : Variant(); };

    Ref<ZevFormation> formation = at(0).AsShared<ZevFormation>();
    if (!formation && ScriptValueHooks::IsTable(at(0)))
        formation = ScriptValueHooks::Formation();
    onFight = {};
    onLuaFight = Variant();
    if (const auto fight = at(1).AsShared<FightAction>(); fight && *fight)
        onFight = [fight](const List<Variant>& values) { (*fight)(values ? *values : VariantList()); };
    else if (count == 3 && ScriptValueHooks::IsFunction(at(1)))
        onLuaFight = at(1);
    if (ui::Label* caption = btnLabel.Get(); caption && at(2).kind() == Variant::Kind::String)
        caption->SetText(at(2).AsString());
    const auto condition = FunctionAt<Condition>(at(3));
    formationCheck = FunctionAt<FormationCheck>(at(4));
    onUpdate = FunctionAt<UpdateAction>(at(5));
    canNotOptimize = at(6).AsBool(false);
    canUnloadAllWuJiang = at(7).AsBool(false);
    Show(formation, condition, std::move(onFinished));
}

void pveformationZevUIManager::Show(const Ref<ZevFormation>& formation, const Condition& condition, Action onFinished)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        LogWarning("pveformationZevUIManager: no facade to build the formation from");
        if (onFinished)
            onFinished();
        return;
    }
    const Handle<Window> self(*this);
    const List<Text> skillIds = StoredSkillIds(formation);
    ZevLoadFormation(*facade, formation, condition,
                     [self, skillIds, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                     {
                         Window* window = self.Get();
                         if (!window)
                             return;
                         window->formationInfo = data;
                         auto shown = [self, skillIds, onFinished]
                         {
                             if (Window* w = self.Get())
                             {
                                 w->LoadValue(w->formationInfo);
                                 w->ZevInitWiseSkill(skillIds, 0, 0);
                             }
                             if (onFinished)
                                 onFinished();
                         };
                         if (ObjectCache* cache = ObjectCache::instance())
                             cache->CacheAssets(false, window->ZevgroupName().str(), nullptr, std::move(shown),
                                                {"ui_item_formationwujiang"});
                         else
                             shown();
                     },
                     {});
}

void pveformationZevUIManager::LoadFightBtn(int64_t value)
{
    bool enabled = value > 0;
    if (formationCheck)
    {
        const size_t placed = formationInfo ? formationInfo->formationWuJiangs.Count() : 0;
        enabled = placed == static_cast<size_t>(MaxWuJiangCount()) || (canUnloadAllWuJiang && placed == 0);
    }
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledYellowExt(button, enabled, true);
}

void pveformationZevUIManager::SortWuJiangList(List<RowRef>& rows)
{
    if (!rows)
        return;
    const auto order = ZevSort<RowRef>::By([](const RowRef& a, const RowRef& b)
                                           { return static_cast<int>(a->isLock) - static_cast<int>(b->isLock); },
                                           [](const RowRef& a, const RowRef& b)
                                           {
                                               const int32_t fa = StoredFight(*a);
                                               const int32_t fb = StoredFight(*b);
                                               return fa == fb ? 0 : (fa > fb ? -1 : 1);
                                           });
    std::sort(rows->begin(), rows->end(), order);
}

bool pveformationZevUIManager::CheckHasFormationWujiang()
{
    if (!formationCheck)
        return FormationWithWiseSkillZevUIManager::CheckHasFormationWujiang();
    return formationCheck(SlotNames());
}

VariantList pveformationZevUIManager::FightValues() const
{
    VariantList records;
    for (const Ref<ZevWiseSkillData>& data : *ZevGetFormationWiseSkillDatas())
        records.push_back(Variant::Shared(data));
    return {Variant(TextsOf(formationInfo ? formationInfo->formationWuJiangs : List<Text>())),
            Variant(TextsOf(ZevGetFormationWiseSkillIds())), Variant(std::move(records))};
}

void pveformationZevUIManager::DoFightClick()
{
    if (onFight)
    {
        if (CheckHasFormationWujiang())
            onFight(List<Variant>(FightValues()));
        return;
    }
    if (!onLuaFight.IsNull())
    {
        if (CheckHasFormationWujiang())
            ScriptValueHooks::Call(onLuaFight, {Variant(FightValues())});
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // The confirm check runs first unless an empty line-up may be confirmed: one tap with nobody placed
    // would otherwise wipe the stored formation.
    if (!canUnloadAllWuJiang && !CheckHasFormationWujiang())
        return;
    const List<Text> names = formationInfo ? formationInfo->formationWuJiangs : List<Text>::New();
    auto back = []
    {
        const UIController* controller = UIController::instance();
        if (UIManager* current = controller ? controller->uiManager.Get() : nullptr)
            current->ZevReturnBack(Handle<GameObject>(current->gameObject()), nullptr);
    };
    ZevChangeFormation(*facade, names, ZevGetFormationWiseSkillIds(), back, back);
}

void pveformationZevUIManager::OnwiseSkillcloseBtnZevClick(const Variant& sender)
{
    (void)sender;
    ZevShowWiseSkillWindowAndLoadData(false);
}

ZEV_REGISTER_TYPE(pveformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &Window::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &Window::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &Window::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &Window::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &Window::OnwiseSkillcloseBtnZevClick);
} // namespace zev
