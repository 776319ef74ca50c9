/*
 * Fills one skill cell of the general's skill page. Awake leaves the common widgets to
 * TakeSkillFace and takes the rest by position. ZevBindValue then draws icon, frame and texts from
 * the skill, and sets the lock, the click and the selection. A null skill is not skipped but drawn
 * with an empty name, so a reused cell does not keep its former skill.
 */
#include "generals/cards/zev_skill_item_prop.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/anim/my_tween.h"
#include "core/parse.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/skill_cells.h"
#include "generals/cards/skill_desc_values.h"
#include "generals/cards/skill_upgrade_rules.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace
{
using namespace page_widgets;

using skill_cells::Cell;
using skill_cells::SkillCell;

Text SkillResName(const Ref<ZevSkill>& skill)
{
    return skill && skill->detail ? skill->detail->resName : Text("");
}

using skill_cells::BindClick;
} // namespace

void ZevSkillItemProp::Awake()
{
    skill_cells::TakeSkillFace(*this);
    const GameObject& o = gameObject();
    selected = ObjectAt(o, 0);
    locked = ObjectAt(o, 1);
    hint = ObjectAt(o, 2);
    onSkillZevClick = ClickAt(o, 0);
    fx = FxAt(o, 0);
}

void ZevSkillItemProp::ZevBindValue(const Ref<ZevSkill>& skill, bool isLocked, int32_t currentType,
                                    std::function<void()> click)
{
    const Text resName = SkillResName(skill);
    // Frame and name colour both follow this level; without a skill they use level 0.
    const int32_t breakLevel = skill && skill->detail ? skill->detail->breakLevel : 0;
    ZevAtlasHelper::ZevBindSkillSprite(icon.Get(), resName, false);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), breakLevel, false);
    // The title is wrapped in a colour tag and its closing "[-]", so the colour ends with the
    // name.
    SetText(skillName,
            "[" + ZevStarHelper::ZevLabelColor(breakLevel).str() + "]" + SkillCell(resName, "title") + "[-]");
    SetText(effect, SkillCell(resName, "effect"));
    SetText(level, isLocked || !skill ? std::string() : ZevStarHelper::ZevLevelFormat(skill->detail->level).str());
    SetActive(locked, isLocked);
    // Bound for a locked skill too, so reacting to the lock is up to the handler. The function is
    // moved from here and must not be used further down.
    BindClick(onSkillZevClick, std::move(click));
    // A null skill is not selected, whatever currentType is.
    const bool isSelected = skill && skill->type == currentType;
    SetActive(selected, isSelected);
    if (UI3DFX* effectFx = fx.Get())
    {
        // Play is called only when the effect is idle, so that binding the selected cell again
        // does not restart it. With currentType 2, the cell of type 2 plays and those of other
        // types stop.
        if (isSelected && !effectFx->IsPlaying())
            effectFx->Play();
        else if (!isSelected)
            effectFx->Stop();
    }
}
} // namespace zev
