/*
 * Shows one strategist skill as an icon in a coloured frame. Both BindValue forms go through Show,
 * which hides the whole object for an empty id, and attach the press helper to the frame only when
 * a skill is shown.
 */
#include "generals/formation/formation_wise_skill_item.h"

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

// The frame comes first and the icon second in the sprite container; swapped entries would draw
// the skill into the frame.
void FormationWiseSkillItem::Awake()
{
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        m_WiseSkillFrame = At(sprites->sprites, 0);
        m_WiseSkillIcon = At(sprites->sprites, 1);
    }
}

bool FormationWiseSkillItem::Show(const Text& skillId)
{
    if (skillId.IsNullOrEmpty())
    {
        gameObject().SetActive(false);
        return false;
    }
    // Needed on each bind, as an earlier empty id may have switched the object off.
    gameObject().SetActive(true);
    WiseSkillSprites::BindIcon(skillId, m_WiseSkillIcon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(m_WiseSkillFrame.Get(), ZevWiseSkillTbl::getFrameColor(skillId), false);
    return true;
}

void FormationWiseSkillItem::BindValue(const Text& skillId)
{
    // The helper sits on the frame's object, so without a frame the skill still shows but gets no
    // press and hold.
    if (Show(skillId))
        if (ui::Sprite* frame = m_WiseSkillFrame.Get())
            WiseSkillRules::AddPressHelper(skillId, &frame->gameObject(),
                                           ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
}

void FormationWiseSkillItem::BindValue(const Ref<ZevWiseSkillData>& wiseskillData)
{
    // A null record counts as an empty id and hides the item, so the helper below receives a
    // record that exists.
    if (Show(wiseskillData ? wiseskillData->skillId : Text("")))
        if (ui::Sprite* frame = m_WiseSkillFrame.Get())
            WiseSkillRules::AddPressHelper(wiseskillData, &frame->gameObject(),
                                           ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
}

ZEV_REGISTER_TYPE(FormationWiseSkillItem);
} // namespace zev
