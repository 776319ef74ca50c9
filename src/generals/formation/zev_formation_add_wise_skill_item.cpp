/*
 * Draws one strategist slot in one of three states and answers its taps. OpenLevel reads the
 * slot's required level from the stored reply through the facade, and IsOpen compares it with the
 * player's level; binding and tapping both go through that pair. The first bind also looks up the
 * widgets and hooks up the click, so a slot responds only once it has been bound. Index must be
 * set before binding, because it selects the level.
 */
#include "generals/formation/zev_formation_add_wise_skill_item.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/formation_cells.h"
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
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
/// The open level of a strategist slot; -1 when the reply names none for it.
int32_t OpenLevel(int32_t index)
{
    // The reply is checked before its levels are read. With levels 10, 20 and 30, index 2 gives
    // 30, while index 3 is past the end and gives -1.
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, -1);
    if (!ZevCheckWiseSkillResp(*facade) || index < 0)
        return -1;
    const List<int32_t>& levels = ZevGetWiseSkillOpenLevels(*facade);
    return levels && static_cast<size_t>(index) < levels->size() ? (*levels)[static_cast<size_t>(index)] : -1;
}
} // namespace

bool ZevFormationAddWiseSkillItem::IsOpen(int32_t index)
{
    const int32_t level = OpenLevel(index);
    // The test for a negative level must stay: -1 means no open level, and a level 5 player would
    // otherwise pass it.
    return level >= 0 && FormationPlayerLevel() >= level;
}

void ZevFormationAddWiseSkillItem::InitUi()
{
    if (_hasInitUi)
        return;
    // Set before the lookups, so later binds neither search again nor hook up the click twice.
    _hasInitUi = true;
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _open = At(objects->pars, 0);
        _notOpen = At(objects->pars, 1);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    ClickCallsOnClick(*this);
}

void ZevFormationAddWiseSkillItem::ZevDoBindValue(const Ref<ZevWiseSkillData>& data)
{
    InitUi();
    Data = data;
    const bool open = IsOpen(Index);
    SetActive(_notOpen, !open);
    // Open and empty shows the add sign, open and filled shows the icon, and closed shows only the
    // closed mark, even if data was passed.
    SetActive(_open, open && !data);
    if (ui::Sprite* icon = _icon.Get())
        icon->gameObject().SetActive(open && data);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), data ? ZevWiseSkillTbl::getFrameColor(data->skillId) : 0, true);
    if (data)
        WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), true);
}

void ZevFormationAddWiseSkillItem::OnClick()
{
    // Checked afresh on each tap, so a level gained since the last bind counts.
    if (IsOpen(Index))
    {
        if (OnAddBtnZevClickAction)
            OnAddBtnZevClickAction(*this);
        // An open slot without an action stays silent instead of falling through to the toast.
        return;
    }
    kit::ToastText(Text(kit::LocFormat("wiseSkill_openLevel", FormatArg(OpenLevel(Index)))));
}

ZEV_REGISTER_TYPE(ZevFormationAddWiseSkillItem);
} // namespace zev
