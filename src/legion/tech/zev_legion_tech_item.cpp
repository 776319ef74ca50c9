/*
 * Draws one technology row: Awake finds the widgets by index under the root, and ZevDoBindValue
 * fills them from the table entry of the technology's type and from the record itself. LegionLevel
 * has to be set before the bind, because the lock is worked out only there.
 */
#include "legion/tech/zev_legion_tech_item.h"

#include "core/text.h"
#include "engine/type_registry.h"
#include "gamedata/tables/social_tables.h"
#include "legion/legion_common.h"
#include "legion/tech/legion_tech_rules.h"
#include "protocol/messages/legion_war.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionTechItem::Awake()
{
    const GameObject& root = gameObject();
    checkObj = ObjectAt(root, 0);
    lockIcon = ObjectAt(root, 1);
    onDetailZevClick = ClickAt(root, 0);
    icon = SpriteAt(root, 0);
    frame = SpriteAt(root, 1);
    upIcon = SpriteAt(root, 2);
    techName = LabelAt(root, 0);
    level = LabelAt(root, 1);
}

void ZevLegionTechItem::ZevDoBindValue(const Ref<ZevLegionTech>& val)
{
    if (!val)
        return;
    legiontech::BindIcon(icon.Get(), val->techType);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevLegionTechTbl::getFrame(val->techType), true);
    legiontech::BindSprite(upIcon.Get(), ZevLegionTechTbl::getUpIcon(val->techType).str(), false);
    SetText(techName, ZevLegionTechTbl::getTechName(val->techType).str());
    // A level below 1 gives an empty label rather than "0".
    SetText(level, val->level < 1 ? std::string() : std::to_string(val->level));
    // With LegionLevel 3, a need of 4 shows the lock and a need of 3 hides it.
    SetActive(lockIcon, LegionLevel < val->needLegionLevel);
}

ZEV_REGISTER_TYPE(ZevLegionTechItem);
} // namespace zev
