/*
 * Offers three grades for an exploration and sends the start request for the one clicked. The
 * formation window supplies the general ids and an action; the ids go out with the request and the
 * action runs only when the server reports success. That action steps back past this window, so
 * nothing here may touch the window after calling it.
 */
#include "modes/campaign/exploregrade_zev_ui_manager.h"

#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

namespace zev
{
using modekit::PlayerLevel;

namespace
{
// Returns the object's component, adding it first if it is absent, so a cell works whether or not
// its prefab already carries one.
template <class Item> Item& Ensure(GameObject& object)
{
    if (Item* item = object.GetComponent<Item>())
        return *item;
    return object.AddComponent<Item>();
}
} // namespace

void exploregradeZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    GameObject& window = gameObject();
    // Cleared first so that a repeated initialisation does not append the same cells twice.
    props.clear();
    for (size_t i = 0; i < 3; ++i)
        if (GameObject* cell = At(window, &ObjectListContainer::pars, i).Get())
            props.emplace_back(Ensure<ZevExploreGradeItemProp>(*cell));
}

void exploregradeZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.Count();
    // A fresh list for each opening keeps ids of an earlier team out of the next request. Entries
    // that are not strings are dropped.
    wuJiangs = List<Text>::New();
    if (count > 0 && pars[0].kind() == Variant::Kind::List)
        for (const Variant& v : pars[0].AsList())
            if (v.kind() == Variant::Kind::String)
                wuJiangs.Add(Text(v.AsString()));
    updateValue = count > 1 ? ParAction(pars[1]) : std::function<void()>();
    // Grades count from 1 while cells count from 0: the cell at index 0 is bound to grade 1, the
    // one at index 2 to grade 3.
    for (size_t i = 0; i < props.size(); ++i)
        if (ZevExploreGradeItemProp* cell = props[i].Get())
            cell->ZevBindValue(static_cast<int32_t>(i) + 1, Weak(*this, &exploregradeZevUIManager::ZevOnItemZevClick));
    if (onFinished)
        onFinished();
}

void exploregradeZevUIManager::ZevDoAfterEnable()
{
    // A click on the shade takes the same path as the close button.
    CloseOnShadeClick(*this, &exploregradeZevUIManager::ZevOnCloseBtnZevClick);
}

void exploregradeZevUIManager::ZevOnCloseBtnZevClick(const Variant&)
{
    // One step back leads to the formation window. updateValue is not run, so closing starts
    // nothing.
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void exploregradeZevUIManager::ZevOnItemZevClick(int32_t grade)
{
    // The unlock level itself is enough: if a grade unlocks at 30, a player at 29 is turned away
    // without a message and one at 30 continues.
    if (PlayerLevel() < ZevExploreGradeTbl::getUnlockLevel(grade))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevStartExplore(*facade, grade, wuJiangs,
                    WhileAlive(*this,
                               [this](bool success)
                               {
                                   // After a refusal the window stays open with its ids intact, so
                                   // the player can click a grade again.
                                   if (!success || !updateValue)
                                       return;
                                   const auto update = updateValue; // the step back destroys this window
                                   update();
                               }),
                    nullptr);
}

ZEV_REGISTER_TYPE(exploregradeZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &exploregradeZevUIManager::ZevOnCloseBtnZevClick);
} // namespace zev
