#include "modes/campaign/exploreformation_zev_ui_manager.h"

#include "api/formation_records.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace zev
{
namespace
{
template <class Item> Item& Ensure(GameObject& object)
{
    if (Item* item = object.GetComponent<Item>())
        return *item;
    return object.AddComponent<Item>();
}

int64_t FightOfRow(const FormationWuJiangExt<FormationWuJiangEx>& row)
{
    const WuJiangBase* general = row.wuJiangEx ? row.wuJiangEx->wuJiang.get() : nullptr;
    return general ? FormationBaseZevUIManager<FormationWuJiangEx>::FightOf(*general) : 0;
}

} // namespace

void exploreformationZevUIManager::ZevInitOther()
{
    GameObject& window = gameObject();
    if (auto* objects = window.GetComponent<ObjectListContainer>())
    {
        if (GameObject* listObject = At(window, &ObjectListContainer::pars, 0).Get())
            list = Handle<ZevFormationWuJiangList>(Ensure<ZevFormationWuJiangList>(*listObject));
        formationWuJs.clear();
        for (int32_t pos = 0; pos < 5; ++pos)
            if (GameObject* slotObject = At(window, &ObjectListContainer::pars, static_cast<size_t>(pos) + 1).Get())
            {
                auto& slot = Ensure<ZevExploreFormationWuJiang>(*slotObject);
                slot.formationPos = pos;
                formationWuJs.emplace_back(slot);
            }
        (void)objects;
    }
    FormationBaseZevUIManager::ZevInitOther();
}

void exploreformationZevUIManager::LoadTemplateValues()
{
    formationWuJiangs.clear();
    for (const Handle<ZevExploreFormationWuJiang>& slot : formationWuJs)
        if (ZevExploreFormationWuJiang* s = slot.Get())
            formationWuJiangs.emplace_back(*s);
    if (ZevFormationWuJiangList* l = list.Get())
        wuJiangList = Handle<ZevFormationBaseList<FormationWuJiangEx>>(*l);
}

void exploreformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    onFight = {};
    if (const auto action = count > 0 ? pars[0].AsShared<ZevExploreFightAction>() : nullptr; action && *action)
        onFight = [action](const List<Variant>& values) { (*action)(values ? *values : VariantList()); };
    wuJiangCount = count > 1 ? pars[1].AsInt() : 0;
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        LogWarning("exploreformationZevUIManager: no facade to build the formation from");
        if (onFinished)
            onFinished();
        return;
    }
    const Handle<exploreformationZevUIManager> self(*this);
    ZevLoadExploreFormation(*facade,
                            WhileAlive(*this,
                                       [this, self, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                                       {
                                           formationInfo = data;
                                           auto shown = [self, onFinished]
                                           {
                                               if (exploreformationZevUIManager* w = self.Get())
                                               {
                                                   w->LoadValue(w->formationInfo);
                                                   w->LockSlots();
                                               }
                                               if (onFinished)
                                                   onFinished();
                                           };
                                           if (ObjectCache* cache = ObjectCache::instance())
                                               cache->CacheAssets(false, ZevgroupName().str(), nullptr,
                                                                  std::move(shown), {"ui_item_formationwujiang"});
                                           else
                                               shown();
                                       }),
                            {});
}

int32_t exploreformationZevUIManager::ChosenCount() const
{
    return formationInfo ? static_cast<int32_t>(formationInfo->formationWuJiangs.Count()) : 0;
}

void exploreformationZevUIManager::LockSlots()
{
    // Slots past the generals the exploration takes stay locked whatever the base's binding shows.
    for (const Handle<ZevExploreFormationWuJiang>& handle : formationWuJs)
    {
        ZevExploreFormationWuJiang* slot = handle.Get();
        if (!slot)
            continue;
        const bool locked = slot->formationPos >= wuJiangCount;
        if (GameObject* mark = slot->isLocked.Get())
            mark->SetActive(locked);
        if (locked)
            SetText(slot->title, CityLoc("explorelocked"));
    }
}

bool exploreformationZevUIManager::isSkipSelect(const RowRef& wuJiang)
{
    return (wuJiang && wuJiang->isLock) || ChosenCount() >= wuJiangCount;
}

void exploreformationZevUIManager::SortWuJiangList(List<RowRef>& rows)
{
    if (!rows)
        return;
    std::stable_sort(rows->begin(), rows->end(),
                     [](const RowRef& a, const RowRef& b)
                     {
                         if (a->isLock != b->isLock)
                             return !a->isLock;
                         return FightOfRow(*a) > FightOfRow(*b);
                     });
}

void exploreformationZevUIManager::LoadFightBtn(int64_t)
{
    LockSlots();
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledYellowExt(button, ChosenCount() == wuJiangCount, true);
}

bool exploreformationZevUIManager::ShowHint(const Variant&)
{
    return ChosenCount() == wuJiangCount;
}

void exploreformationZevUIManager::DoFightClick()
{
    if (ChosenCount() < wuJiangCount)
    {
        CityToast(CityLoc("exploreselectwujiang"));
        return;
    }
    VariantList ids;
    if (formationInfo && formationInfo->formationWuJiangs)
        for (const Text& id : *formationInfo->formationWuJiangs)
        {
            if (static_cast<int32_t>(ids.size()) >= wuJiangCount)
                break;
            ids.emplace_back(id.str());
        }
    Pars pars = Pars::New();
    pars.Add(Variant(std::move(ids)));
    pars.Add(ActionPar(Weak(*this, &exploreformationZevUIManager::ZevOnBack)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_exploregrade"), pars, true, nullptr);
}

void exploreformationZevUIManager::ZevOnBack()
{
    // The window goes with the step back: what the exploration window needs is taken now.
    const auto fight = onFight;
    VariantList chosen;
    if (formationInfo && formationInfo->formationWuJiangs)
        for (const Text& id : *formationInfo->formationWuJiangs)
            chosen.emplace_back(id.str());
    List<Variant> args = List<Variant>::New();
    args.Add(Variant(std::move(chosen)));
    // Back from the current window, the grade window above this one.
    Handle<GameObject> current(gameObject());
    if (const UIController* controller = UIController::instance())
        if (const UIManager* top = controller->uiManager.Get())
            current = Handle<GameObject>(top->gameObject());
    ZevReturnBack(current, 2,
                  [fight, args]
                  {
                      if (fight)
                          fight(args);
                  });
}

ZEV_REGISTER_TYPE(exploreformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &exploreformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &exploreformationZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(exploreformationZevUIManager&, std::span<const Variant>)>(
                             [](exploreformationZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
