/*
 * Forwards press and release events from the object it sits on to a callback that its owner
 * assigns. ZevSelectedWiseSkillPanel adds it to the skill icon and sets that callback in its own
 * Awake.
 */
#include "generals/recruit/zev_selected_wise_skill_item_press_helper.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/zev_wise_skill_advance_item.h"
#include "generals/recruit/zev_wise_skill_description_panel.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
void ZevSelectedWiseSkillItemPressHelper::OnPress(bool isPressed)
{
    // An empty std::function throws when called, so presses that arrive before the callback is set
    // are dropped here.
    if (OnSelectedWiseSkillZevPressAction)
        OnSelectedWiseSkillZevPressAction(isPressed);
}

ZEV_REGISTER_TYPE(ZevSelectedWiseSkillItemPressHelper);
} // namespace zev
