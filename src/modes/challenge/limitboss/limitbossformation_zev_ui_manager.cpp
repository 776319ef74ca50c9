#include "modes/challenge/limitboss/limitbossformation_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "core/util/zev_sort.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>

namespace zev
{
using Window = limitbossformationZevUIManager;

namespace
{
template <class Item> Item& EnsureOn(GameObject& object)
{
    if (Item* item = object.GetComponent<Item>())
        return *item;
    return object.AddComponent<Item>();
}

VariantList VariantTexts(const List<Text>& texts)
{
    VariantList values;
    if (texts)
        for (const Text& text : *texts)
            values.emplace_back(text.str());
    return values;
}

int32_t RowFight(const FormationWuJiangExt<FormationWuJiangEx>& row)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const WuJiangBase* general = row.wuJiangEx ? row.wuJiangEx->wuJiang.get() : nullptr;
    if (!general)
        return 0;
    return facade ? general->Fight(facade->WuJiangSource()) : general->fight;
}
} // namespace

void Window::ZevInitOther()
{
    GameObject& window = gameObject();
    if (auto* labels = window.GetComponent<UILabelContainer>(); labels && labels->labels.size() > 1)
        btnLabel = labels->labels[1];
    const std::vector<ObjectListContainer*> containers = window.GetComponents<ObjectListContainer>();
    formationWuJs.clear();
    if (!containers.empty())
    {
        const std::vector<Handle<GameObject>>& objects = containers[0]->pars;
        if (GameObject* listObject = objects.empty() ? nullptr : objects[0].Get())
            list = Handle<ZevFormationWuJiangList>(EnsureOn<ZevFormationWuJiangList>(*listObject));
        for (int32_t pos = 0; pos < Places; ++pos)
        {
            const size_t index = static_cast<size_t>(pos) + 1;
            if (GameObject* slotObject = index < objects.size() ? objects[index].Get() : nullptr)
            {
                auto& slot = EnsureOn<ZevFormationWuJiang>(*slotObject);
                slot.formationPos = pos;
                formationWuJs.emplace_back(slot);
            }
        }
    }
    FormationWithWiseSkillZevUIManager::ZevInitOther();
}

void Window::LoadTemplateValues()
{
    formationWuJiangs.clear();
    for (const Handle<ZevFormationWuJiang>& slot : formationWuJs)
        if (ZevFormationWuJiang* s = slot.Get())
            formationWuJiangs.emplace_back(*s);
    if (ZevFormationWuJiangList* l = list.Get())
        wuJiangList = Handle<ZevFormationBaseList<FormationWuJiangEx>>(*l);
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    auto at = [&pars, count](size_t i) { return i < count ? (*pars)[i] : Variant(); };
    const Ref<ZevFormation> formation = at(0).AsShared<ZevFormation>();
    onFight = {};
    if (const auto fight = at(1).AsShared<pveformationZevUIManager::FightAction>(); fight && *fight)
        onFight = [fight](const List<Variant>& values) { (*fight)(values ? *values : VariantList()); };
    if (ui::Label* caption = btnLabel.Get(); caption && at(2).kind() == Variant::Kind::String)
        caption->SetText(at(2).AsString());
    const auto conditionPar = at(3).AsShared<pveformationZevUIManager::Condition>();
    const pveformationZevUIManager::Condition condition = conditionPar ? *conditionPar : nullptr;
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    const List<Text> skillIds = formation ? formation->wiseSkillIds.Clone() : List<Text>::New();
    const Handle<Window> self(*this);
    zev::ZevLoadFormation(
        *facade, formation, condition,
        WhileAlive(*this,
                   [this, self, skillIds, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                   {
                       formationInfo = data;
                       auto shown = [self, skillIds, onFinished]
                       {
                           if (Window* w = self.Get())
                           {
                               w->LoadValue(w->formationInfo);
                               w->ZevInitWiseSkill(skillIds, -41, 0);
                           }
                           if (onFinished)
                               onFinished();
                       };
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(shown),
                                              {"ui_item_formationwujiang"});
                       else
                           shown();
                   }),
        {});
}

void Window::SortWuJiangList(List<RowRef>& rows)
{
    if (!rows)
        return;
    const auto order = ZevSort<RowRef>::By([](const RowRef& a, const RowRef& b)
                                           { return static_cast<int>(a->isLock) - static_cast<int>(b->isLock); },
                                           [](const RowRef& a, const RowRef& b)
                                           {
                                               const int32_t fa = RowFight(*a);
                                               const int32_t fb = RowFight(*b);
                                               return fa == fb ? 0 : (fa > fb ? -1 : 1);
                                           });
    std::sort(rows->begin(), rows->end(), order);
}

void Window::DoFightClick()
{
    if (!onFight)
    {
        ZevChangeFormation();
        return;
    }
    if (!CheckHasFormationWujiang())
        return;
    onFight(List<Variant>(VariantList{
        Variant(VariantTexts(formationInfo ? formationInfo->formationWuJiangs : List<Text>())),
        Variant(VariantTexts(ZevGetFormationWiseSkillIds()))}));
}

void Window::ZevChangeFormation()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    auto back = []
    {
        const UIController* controller = UIController::instance();
        if (UIManager* current = controller ? controller->uiManager.Get() : nullptr)
            current->ZevReturnBack(Handle<GameObject>(current->gameObject()), nullptr);
    };
    const List<Text> names = formationInfo ? formationInfo->formationWuJiangs : List<Text>::New();
    zev::ZevChangeFormation(*facade, names, ZevGetFormationWiseSkillIds(), back, back);
}

void Window::OnwiseSkillcloseBtnZevClick(const Variant&)
{
    ZevShowWiseSkillWindowAndLoadData(false);
}

ZEV_REGISTER_TYPE(limitbossformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &Window::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &Window::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &Window::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &Window::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &Window::OnwiseSkillcloseBtnZevClick);
} // namespace zev
