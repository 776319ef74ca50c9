/*
 * Draws one general of a team row: level, name, head, frame, talent mark and stars. Both BindValue
 * overloads pass their record's fields to the shared Show and differ only in star spacing and
 * size. Awake must have found the widgets first.
 */
#include "legion/war/zev_legion_war_team_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "legion/legion_common.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionWarTeamProp::Awake()
{
    const GameObject& root = gameObject();
    level = LabelAt(root, 0);
    wuJiangName = LabelAt(root, 1);
    icon = SpriteAt(root, 0);
    headFrame = SpriteAt(root, 1);
    talent = SpriteAt(root, 2);
    starRoot = ObjectAt(root, 0);
}

// The step is the horizontal offset handed to the star helper, with size as the star size: member
// generals use 10 and 13, own generals 7 and 9.
void ZevLegionWarTeamProp::Show(const Text& name, int32_t lv, int32_t star, int32_t breakLevel, float step, int32_t size)
{
    SetText(level, std::to_string(lv));
    // Fetched before the stars because they take the name label's depth as their base; without the
    // label the depth is 0.
    ui::Label* nameLabel = wuJiangName.Get();
    if (GameObject* stars = starRoot.Get())
        ZevStarHelper::ZevShowStar(stars, star, nameLabel ? nameLabel->depth : 0, Vector3{0, 0, 0},
                                   Vector3{step, 0, 0}, size, true, true);
    SetText(wuJiangName, ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title")).str());
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), name, false);
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), breakLevel, false);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(name).str();
}

void ZevLegionWarTeamProp::BindValue(const Ref<ZevLegionWarWuJiangBase>& general)
{
    // A null general leaves the former content standing, so the caller has to hide the cell, as
    // ZevSetTeamItem does.
    if (general)
        Show(general->name, general->level, general->star, general->breakLevel, 10, 13);
}

void ZevLegionWarTeamProp::BindValue(const Ref<WuJiangBase>& general)
{
    if (general)
        Show(general->name, general->level, general->star, general->breakLevel, 7, 9);
}

ZEV_REGISTER_TYPE(ZevLegionWarTeamProp);
} // namespace zev
