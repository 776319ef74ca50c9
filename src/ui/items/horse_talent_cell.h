#pragma once

// A filled talent drawn on a talent cell, for the cells that hold its widgets under the shared names (nameLabel,
// attributeLabel, talentLevel, desName, desTalentLevel, desAttribute, icon, frame, openObj, notGetObj,
// recommendObj).

#include "core/list.h"
#include "core/text.h"
#include "gamedata/tables/zev_horse_talent_tab.h"
#include "protocol/messages/horses.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/widget_setters.h"

namespace zev::horse_talent
{
/// Name and attribute in the level's colour, the level, the description's name, level and attribute, the icon and
/// frame, and the groups.
template <class TalentCell> void DrawFilled(TalentCell& cell, const ZevHorseTalentInfo& t)
{
    const List<Text> infos = ZevHorseTalentTab::ZevGetTalentInfos(t.talentId);
    SetText(cell.nameLabel, Coloured(t.talentLevel, t.talentName.str()));
    SetText(cell.attributeLabel, Coloured(t.talentLevel, Attribute(infos, t)));
    SetText(cell.talentLevel, Cell(infos, 5).str());
    SetText(cell.desName, t.talentName.str());
    SetText(cell.desTalentLevel, Cell(infos, 5).str());
    SetText(cell.desAttribute, Attribute(infos, t));
    BindIcon(cell.icon, cell.frame, infos, t.talentLevel);
    ShowGroups(cell.openObj, cell.notGetObj, cell.recommendObj, &t);
}
} // namespace zev::horse_talent
