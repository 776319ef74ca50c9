/*
 * Shows one exploration grade and reports clicks on it. Awake resolves the widgets, then
 * ZevBindValue stores the grade and callback and fills the row from the grade table, with the
 * player's level deciding between the open and the locked look. A click runs through
 * ZevOnClickEvent to the stored callback.
 */
#include "modes/campaign/zev_explore_grade_item_prop.h"

#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_reads.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zev
{
using modekit::PlayerLevel;

void ZevExploreGradeItemProp::Awake()
{
    GameObject& o = gameObject();
    title = At(o, &UILabelContainer::labels, 0);
    desp = At(o, &UILabelContainer::labels, 1);
    icon = At(o, &UISpriteContainer::sprites, 0);
    onClick = At(o, &OnClickContainer::onClickWrappers, 0);
    lockedObj = At(o, &ObjectListContainer::pars, 0);
}

void ZevExploreGradeItemProp::ZevBindValue(int32_t value, std::function<void(int32_t)> clickEvent)
{
    grade = value;
    onGradeZevClick = std::move(clickEvent);
    if (OnClickWrapper* click = onClick.Get())
    {
        // Assigned rather than added, so a second bind replaces the handler and a click is not
        // reported twice.
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { ZevOnClickEvent(); });
    }
    SetText(desp, kit::LocFormat("exploregradehour", FormatArg(ZevExploreGradeTbl::getHour(grade))));
    if (ui::Sprite* sprite = icon.Get())
    {
        sprite->spriteName = ZevExploreGradeTbl::getLogo(grade).str();
        // Has to follow the sprite name, as it fits the widget to the sprite now set.
        sprite->MakePixelPerfect();
    }
    const int32_t unlockLevel = ZevExploreGradeTbl::getUnlockLevel(grade);
    // With an unlock level of 30, a player of level 29 sees the lock and one of level 30 does not.
    // The test runs only on binding, so a level gained later shows after the next bind.
    const bool locked = PlayerLevel() < unlockLevel;
    if (GameObject* mark = lockedObj.Get())
        mark->SetActive(locked);
    SetText(title, locked ? kit::LocFormat("exploregradeunlock", FormatArg(unlockLevel))
                          : ZevExploreGradeTbl::getTitle(grade));
}

void ZevExploreGradeItemProp::ZevOnClickEvent()
{
    // A locked grade reports its click as well; the callback receives just the grade and has to
    // check the level itself.
    if (onGradeZevClick)
        onGradeZevClick(grade);
}

ZEV_REGISTER_TYPE(ZevExploreGradeItemProp);
} // namespace zev
