/*
 * Fills the shared part of a skill success panel in two steps: Awake takes the widgets from the
 * template's containers by index, and ZevBindValue looks up the skill's records by id and pushes
 * them into those widgets. Awake has to run first, since until then the handles are empty.
 */
#include "generals/recruit/wise_skill_success_panel.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/zev_wise_skill_description_panel.h"
#include "generals/recruit/zev_wise_skill_info.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
void WiseSkillSuccessPanel::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _frame = At(sprites->sprites, 0);
        _icon = At(sprites->sprites, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _name = At(labels->labels, 0);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        _desPanel = At(objects->pars, 2);
}

void WiseSkillSuccessPanel::ZevBindValue(const Text& skillId)
{
    ZevWiseSkillInfo info;
    // Without a facade the records stay empty, yet binding goes on: icon, frame and name need only
    // the id.
    if (const ZevHttpWrapper* facade = kit::Facade())
    {
        info.skillData = ZevGetWiseskillData(*facade, skillId);
        info.skillPassiveInfo = ZevGetWiseskillPassiveInfo(*facade, skillId);
    }
    // The hook runs before the shared widgets are set, so an override must not read the new name
    // or icon from them.
    BindMore(info);
    WiseSkillSprites::BindIcon(skillId, _icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), ZevWiseSkillTbl::getFrameColor(skillId), false);
    SetText(_name, ZevWiseSkillTbl::getName(skillId).str());
    ZevWiseSkillDescriptionPanel::BindOn(_desPanel.Get(), info);
}

ZEV_REGISTER_TYPE(WiseSkillSuccessPanel);
} // namespace zev
