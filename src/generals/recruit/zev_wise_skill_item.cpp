/*
 * Draws one skill of the strategist list from its record. Awake collects the widgets from the
 * template, and ZevDoBindValue sets the looks from the skill table and the rest from the record's
 * state. Only an inactive skill is checked against the player's items for the red dot.
 */
#include "generals/recruit/zev_wise_skill_item.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

void ZevWiseSkillItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        checkObj = At(objects->pars, 0);
        _shade = At(objects->pars, 1);
        _levelObj = At(objects->pars, 2);
        _hint = At(objects->pars, 3);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _frame = At(sprites->sprites, 0);
        _icon = At(sprites->sprites, 1);
        _wiseSkillType = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _name = At(labels->labels, 0);
        _level = At(labels->labels, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevWiseSkillItem::ZevDoBindValue(const Ref<ZevWiseSkillData>& data)
{
    // A null record leaves the cell showing whatever it was bound to before.
    if (!data)
        return;
    WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), ZevWiseSkillTbl::getFrameColor(data->skillId), false);
    WiseSkillSprites::BindType(data->skillId, _wiseSkillType.Get(), false);
    if (ui::Label* name = _name.Get())
        name->SetText(ZevWiseSkillTbl::getName(data->skillId).str());
    // 0 is the inactive value of ZevWiseSkillState; any other state shows the level instead of the
    // shade.
    const bool inactive = data->state == 0;
    SetActive(_shade, inactive);
    SetActive(_levelObj, !inactive);
    if (ui::Label* level = _level.Get(); level && !inactive)
        level->SetText(std::to_string(data->intensifyLevel));
    // The dot needs an inactive skill and enough items. With 10 required, 10 owned light it and 9
    // do not; without a facade it stays off.
    bool canActivate = false;
    if (const ZevHttpWrapper* facade = kit::Facade(); facade && inactive)
        canActivate = ZevGetWiseSkillActiveItemNum(*facade, data->skillId) >=
                      ZevGetWiseSkill(*facade, data->skillId)->activateItemNum;
    // Set on every bind with a record, so a cell that passes from an activatable skill to an
    // active one loses its dot.
    SetActive(_hint, canActivate);
}

ZEV_REGISTER_TYPE(ZevWiseSkillItem);
} // namespace zev
