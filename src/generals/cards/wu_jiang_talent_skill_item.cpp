/*
 * Fills one talent cell: icon, coloured name, effect, level frame and lock. Awake has to run
 * first, because ZevBindValue writes through the handles it collects. Each bind sets every part
 * again from its arguments, so a cell can be bound repeatedly without keeping the previous
 * talent's look.
 */
#include "generals/cards/wu_jiang_talent_skill_item.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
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

using kit::Facade;

using skill_cells::Cell;
using skill_cells::SkillCell;
} // namespace

void WuJiangTalentSkillItem::Awake()
{
    // The shared helper is left to take the cell's common widgets; only the lock object and the
    // click wrapper are fetched here, each at index 0 of its kind.
    skill_cells::TakeSkillFace(*this);
    const GameObject& o = gameObject();
    locked = ObjectAt(o, 0);
    onSkillZevClick = ClickAt(o, 0);
}

void WuJiangTalentSkillItem::ZevBindValue(const Ref<FactionSkillInfo>& skill, int32_t curBreakLevel,
                                          std::function<void()> click)
{
    const ZevHttpWrapper* facade = Facade();
    // Without a facade or its rules the threshold is 0, so a break level of 0 or more shows the
    // talent as unlocked.
    const int32_t unlockAt = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unLockFactionSkill : 0;
    // A null skill is bound as an empty name at level 0, which keeps the lookups below free of
    // null checks.
    const Text name = skill ? skill->factionSkillName : Text("");
    const int32_t current = skill ? skill->currentLevel : 0;
    ZevAtlasHelper::ZevBindSkillSprite(icon.Get(), name, false);
    bool parsed = false;
    const std::string colourKey = "wuJiangTS_framColor" + std::to_string(current);
    const int32_t colour = TalentFrameColour(kit::Loc(colourKey), &parsed);
    if (!parsed)
        LogWarning("skill page: " + colourKey + " is not a frame colour; the white frame stands");
    ZevStarHelper::ZevBindItemFrame(frame.Get(), colour, false);
    SetText(skillName, "[" + ZevStarHelper::ZevLabelColor(current).str() + "]" + SkillCell(name, "title") + "[-]");
    SetText(effect, SkillCell(name, "effect"));
    // The threshold itself already unlocks: with unlockAt 5, break level 4 is locked and 5 is not.
    // A locked cell shows the lock in place of its level text.
    const bool isLocked = curBreakLevel < unlockAt;
    SetText(level, isLocked ? std::string() : ZevStarHelper::ZevLevelFormat(current).str());
    SetActive(locked, isLocked);
    skill_cells::BindClick(onSkillZevClick, std::move(click));
}
} // namespace zev
