/*
 * Draws the card of another player's general from a ZevPlayerWuJiangInfo record. Awake takes the
 * widgets by position, ZevBindValue writes the name line, stars and grades, and OnPress toggles
 * the detail panel. The depth member carries state between presses, so the panel keeps the depth
 * of its first one.
 */
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"

#include "battle/units/animation_behaviour.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/detail_panel_depth.h"
#include "generals/cards/zev_wu_jiang_grade_helper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{

void ZevPVPOpponentWuJiangItem::Awake()
{
    const GameObject& o = gameObject();
    wuJiangName = At(o, &UILabelContainer::labels, 0);
    // The nine grade labels sit at indices 2 to 10, after the name at 0.
    for (size_t i = 0; i < gradeLabels.size(); ++i)
        gradeLabels[i] = At(o, &UILabelContainer::labels, 2 + i);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    detailPanel = At(o, &UIPanelContainer::panels, 0);
    if (ui::Panel* panel = detailPanel.Get())
        panel->gameObject().SetActive(false);
}

void ZevPVPOpponentWuJiangItem::ZevBindValue(const Ref<ZevPlayerWuJiangInfo>& info)
{
    if (!info)
        return;
    const Text title = ResTableFullNameWrapper::GetItem(Text("actor"), info->wuJiangName, Text("title"));
    // The localization entry depends on break level and awakening: level 3 gives "breakcolor_3",
    // or "breakcolorAwake_3" for an awakened general. The title is passed in as its argument.
    const std::string colourKey =
        (info->isAwake ? "breakcolorAwake_" : "breakcolor_") + std::to_string(info->breakLevel);
    const std::string coloured = kit::LocFormat(colourKey, FormatArg(title.str()));
    SetText(wuJiangName, Format("[3ad5fd]{0}[-]  {1}",
                                {FormatArg(ZevStarHelper::ZevLevelFormat(info->level).str()), FormatArg(coloured)}));
    // A template without the name label hands 0 on to the stars.
    const int32_t labelDepth = wuJiangName ? wuJiangName->depth : 0;
    ZevStarHelper::ZevShowStar(starRoot.Get(), info->star, labelDepth, Vector3{0, 0, 0}, Vector3{25, 0, 0}, 25, true,
                               false);
    const size_t grades = info->fightGrades.Count();
    for (size_t i = 0; i < gradeLabels.size(); ++i)
    {
        // Runs over all nine labels, so those past the end of the list or with a null grade are
        // blanked rather than left from an earlier bind. Grades after the ninth are not shown.
        if (i >= grades || !info->fightGrades[i])
        {
            SetText(gradeLabels[i], "");
            continue;
        }
        const Ref<GradeInfo>& grade = info->fightGrades[i];
        // The type picks the text and the percent picks the grade put into it: type 2 with percent
        // 9500 uses "fightGrade_2" and the grade for 95.
        SetText(gradeLabels[i],
                kit::LocFormat("fightGrade_" + std::to_string(grade->type),
                               FormatArg(ZevWuJiangGradeHelper::ZevGetFightGrade(grade->percent / 100).str())));
    }
}

void ZevPVPOpponentWuJiangItem::OnPress(bool isPressed)
{
    ui::Panel* panel = detailPanel.Get();
    if (!panel)
        return;
    // Negative means not pressed yet; later presses leave the panel's depth alone.
    if (depth < 0)
        panel->depth = DetailPanelDepth(depth);
    panel->gameObject().SetActive(isPressed);
}

ZEV_REGISTER_TYPE(ZevPVPOpponentWuJiangItem);
} // namespace zev
