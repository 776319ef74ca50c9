/*
 * Lets the player choose exactly as many generals as an exploration needs, then passes them on
 * through the grade window. Opening stores the start action and the required count, then loads the
 * formation, and the slots are locked once that data is shown. The required count governs the
 * whole flow: which slots stay locked, which rows can be picked, whether the fight button is
 * enabled and whether a click is accepted. The fight button starts no battle; it opens the grade
 * window with the chosen ids and with ZevOnBack, which runs after the server has accepted the
 * start.
 */
#include "modes/campaign/exploreformation_zev_ui_manager.h"

#include "api/formation_records.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "protocol/messages/generals.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <functional>
#include <span>
#include <string>

namespace zev
{
void exploreformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Both parameters are optional. Without a count wuJiangCount becomes 0, so every slot is
    // locked and no row can be picked.
    const size_t count = pars.Count();
    TakeFightAction(count > 0 ? pars[0] : Variant());
    wuJiangCount = count > 1 ? pars[1].AsInt() : 0;
    ZevHttpWrapper* facade = kit::Facade();
    // The completion must run before the null check below gives up, otherwise whoever opened the
    // window would keep waiting for it.
    if (!facade && onFinished)
        onFinished();
    ZEV_FAIL_NULL(facade);
    // The reply arrives later, so the callback that uses this is wrapped in WhileAlive. LockSlots
    // is passed along as a step of ShowData because it needs the slots to be bound first.
    ZevLoadExploreFormation(*facade,
                            WhileAlive(*this,
                                       [this, onFinished](const Ref<FormationResp<FormationWuJiangEx>>& data)
                                       {
                                           ShowData(
                                               data, "ui_item_formationwujiang", [this] { LockSlots(); }, onFinished);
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
        // Positions count from 0: with wuJiangCount 2, positions 0 and 1 are open and position 2
        // is locked. The mark is set both ways, so a slot that opens again loses it, while the
        // title is written for locked slots alone.
        const bool locked = slot->formationPos >= wuJiangCount;
        if (GameObject* mark = slot->isLocked.Get())
            mark->SetActive(locked);
        if (locked)
            SetText(slot->title, kit::Loc("explorelocked"));
    }
}

// Once the team is full every row is skipped, locked or not: with 2 of 2 chosen, 2 >= 2 holds. A
// general must be removed before another can be picked.
bool exploreformationZevUIManager::isSkipSelect(const RowRef& wuJiang)
{
    return (wuJiang && wuJiang->isLock) || ChosenCount() >= wuJiangCount;
}

void exploreformationZevUIManager::LoadFightBtn(int64_t)
{
    // The locks are applied again on each button refresh, since a rebinding of the slots may have
    // changed their marks and titles.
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
    // An incomplete team gets a hint and goes no further, so the grade window opens only with
    // enough generals.
    if (ChosenCount() < wuJiangCount)
    {
        kit::Toast("exploreselectwujiang");
        return;
    }
    VariantList ids;
    if (formationInfo && formationInfo->formationWuJiangs)
        for (const Text& id : *formationInfo->formationWuJiangs)
        {
            if (static_cast<int32_t>(ids.size()) >= wuJiangCount)
                break;
            // The ids travel as string variants, the one kind the grade window accepts in this
            // list.
            ids.emplace_back(id.str());
        }
    Pars pars = Pars::New();
    pars.Add(Variant(std::move(ids)));
    // The grade window keeps this action until the server answers, so it is bound through Weak
    // instead of a bare this.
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
    // The ids form one argument that is itself a list, so the receiver finds them all in the first
    // element.
    args.Add(Variant(std::move(chosen)));
    // Back from the current window, the grade window above this one.
    Handle<GameObject> current(gameObject());
    if (const UIController* controller = UIController::instance())
        if (const UIManager* top = controller->uiManager.Get())
            current = Handle<GameObject>(top->gameObject());
    // Two steps close the grade window and this one. The callback captures only copies, never
    // this, because it runs after the step back; an empty action still lets both windows close.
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
