#include "modes/challenge/bazhentu/ba_zhen_tu_formation_zev_ui_manager.h"

#include "api/generals/wise_skill_api.h"
#include "api/modes/guoguan_api.h"
#include "api/zev_http_wrapper.h"
#include "core/util/zev_sort.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"

#include <algorithm>

namespace zev
{
using Window = BaZhenTuFormationZevUIManager;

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
    ShowShadow = false;
    GameObject& window = gameObject();
    if (auto* labels = window.GetComponent<UILabelContainer>())
    {
        if (labels->labels.size() > 1)
            limitLabel = labels->labels[1];
        if (labels->labels.size() > 2)
            btnLabel = labels->labels[2];
    }
    const std::vector<ObjectListContainer*> containers = window.GetComponents<ObjectListContainer>();
    formationWuJs.clear();
    if (!containers.empty())
    {
        const std::vector<Handle<GameObject>>& objects = containers[0]->pars;
        if (GameObject* listObject = objects.empty() ? nullptr : objects[0].Get())
            list = Handle<ZevFormationWuJiangList>(EnsureOn<ZevFormationWuJiangList>(*listObject));
        for (int32_t pos = 0; pos < 5; ++pos)
        {
            const size_t index = static_cast<size_t>(pos) + 1;
            if (GameObject* slotObject = index < objects.size() ? objects[index].Get() : nullptr)
            {
                auto& slot = EnsureOn<ZevBaZhenTuFormationWuJiang>(*slotObject);
                slot.formationPos = pos;
                formationWuJs.emplace_back(slot);
            }
        }
        if (objects.size() > 6)
            content = objects[6];
    }
    FormationWithWiseSkillZevUIManager::ZevInitOther();
}

void Window::LoadTemplateValues()
{
    formationWuJiangs.clear();
    for (const Handle<ZevBaZhenTuFormationWuJiang>& slot : formationWuJs)
        if (ZevBaZhenTuFormationWuJiang* s = slot.Get())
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
    if (const auto fight = at(1).AsShared<std::function<void(const VariantList&)>>(); fight && *fight)
        onFight = [fight](const List<Variant>& values) { (*fight)(values ? *values : VariantList()); };
    if (ui::Label* caption = btnLabel.Get(); caption && at(2).kind() == Variant::Kind::String)
        caption->SetText(at(2).AsString());
    const auto conditionPar = at(3).AsShared<Condition>();
    const Condition condition = conditionPar ? *conditionPar : nullptr;
    if (ui::Label* limit = limitLabel.Get())
        limit->SetText(at(4).kind() == Variant::Kind::String ? at(4).AsString() : std::string());
    if (GameObject* panel = content.Get())
        panel->SetActive(false);
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    // The offered skills are those of the formation's records, not of its id list.
    const List<Text> skillIds =
        ZevGetWiseskillIds(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>::New());
    const Handle<Window> self(*this);
    ZevBaZhenTuFormation(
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
        onFinished);
}

void Window::LoadFightBtn(int64_t fightVal)
{
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledYellowExt(button, fightVal > 0, true);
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

bool Window::CheckHasFormationWujiang()
{
    return FormationWithWiseSkillZevUIManager::CheckHasFormationWujiang();
}

void Window::DoFightClick()
{
    if (!onFight || !CheckHasFormationWujiang())
        return;
    onFight(List<Variant>(VariantList{
        Variant(VariantTexts(formationInfo ? formationInfo->formationWuJiangs : List<Text>())),
        Variant(VariantTexts(ZevGetFormationWiseSkillIds()))}));
}

void Window::OnStretchZevClick(const Variant&)
{
    if (GameObject* panel = content.Get())
        panel->SetActive(false);
}

void Window::OnLimitBtnZevClick(const Variant&)
{
    if (GameObject* panel = content.Get())
        panel->SetActive(true);
}

void Window::OnwiseSkillcloseBtnZevClick(const Variant&)
{
    ZevShowWiseSkillWindowAndLoadData(false);
}

ZEV_REGISTER_TYPE(BaZhenTuFormationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &Window::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &Window::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &Window::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &Window::OnSureZevClick)
    .Handler("OnStretchZevClick", &Window::OnStretchZevClick)
    .Handler("OnLimitBtnZevClick", &Window::OnLimitBtnZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &Window::OnwiseSkillcloseBtnZevClick);
} // namespace zev
