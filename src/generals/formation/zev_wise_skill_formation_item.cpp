/*
 * Draws one row of the strategist list and decides whether it takes a detail tap. Awake resolves
 * the widgets by container position and makes sure the row has a click wrapper. Binding treats a
 * null entry and an entry with an empty skill id alike: the content object is hidden and the rest
 * is left untouched. The tap test applies the same rule to the row's stored entry.
 */
#include "generals/formation/zev_wise_skill_formation_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{

// Passes over an empty handle, so a row template without one of these objects still binds.
void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}
} // namespace

void ZevWiseSkillFormationItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        checkObj = At(objects->pars, 0);
        obj = At(objects->pars, 1);
        _shade = At(objects->pars, 2);
        _levelObj = At(objects->pars, 3);
        locked = At(objects->pars, 4);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
        _type = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _name = At(labels->labels, 0);
        _des = At(labels->labels, 1);
        _level = At(labels->labels, 2);
    }
    // The wrapper sits on the row object itself and is added if absent, so the detail click always
    // has a target.
    OnClickWrapper* click = object.GetComponent<OnClickWrapper>();
    if (!click)
        click = &object.AddComponent<OnClickWrapper>();
    onDetailZevClick = Handle<OnClickWrapper>(*click);
}

bool ZevWiseSkillFormationItem::ZevCanClickDetail()
{
    // Reads the inherited val, which ZevDoBindValue below does not assign; it has to be set
    // outside this class's own code.
    return val && !val->skillId.IsNullOrEmpty();
}

void ZevWiseSkillFormationItem::ZevDoBindValue(const Ref<ZevWiseSkillData>& data)
{
    const bool has = data && !data->skillId.IsNullOrEmpty();
    // Set in both directions, so a row reused from a filler to a real skill becomes visible again.
    Shown(obj, has);
    if (!has)
        return;
    WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), ZevWiseSkillTbl::getFrameColor(data->skillId), false);
    WiseSkillSprites::BindType(data->skillId, _type.Get(), false);
    if (ui::Label* name = _name.Get())
        name->SetText(ZevWiseSkillTbl::getName(data->skillId).str());
    // State 0 shows the shade and the lock and hides the level; any other state does the reverse.
    // The level text is written either way, but shows only in the second case.
    const bool inactive = data->state == 0;
    Shown(_shade, inactive);
    Shown(locked, inactive);
    Shown(_levelObj, !inactive);
    if (ui::Label* level = _level.Get())
        level->SetText(std::to_string(data->intensifyLevel));
}

ZEV_REGISTER_TYPE(ZevWiseSkillFormationItem);
} // namespace zev
