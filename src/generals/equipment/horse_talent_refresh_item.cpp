/*
 * Fills a candidate cell with a talent and opens the shared description popup while it is pressed.
 * Awake finds the widgets, ZevBindValue stores the talent with its table row and draws both, and
 * OnPress hands the stored pair to the popup.
 */
#include "generals/equipment/horse_talent_refresh_item.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/zev_horse_talent_tab.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/horse_talent_cell_parts.h"
#include "generals/equipment/talent_desc_prop.h"
#include "protocol/messages/horses.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using page_widgets::FxAt;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;
using namespace horse_talent;

void HorseTalentRefreshItem::Awake()
{
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    talentLevel = LabelAt(o, 3);
    // The name label is the fifth one, and cells with fewer labels go without it; talentName then
    // stays empty, which ZevBindValue tests.
    if (const auto* labels = o.GetComponent<UILabelContainer>(); labels && labels->labels.size() > 4)
        talentName = LabelAt(o, 4);
    openObj = ObjectAt(o, 0);
    notGetObj = ObjectAt(o, 1);
    recommendObj = ObjectAt(o, 2);
    refreshFx = FxAt(o, 0);
}

void HorseTalentRefreshItem::ZevBindValue(const Ref<ZevHorseTalentInfo>& value, bool playFx)
{
    // Talent and infos from an earlier bind are kept here, so isNull is what stops OnPress from
    // showing them.
    if (!IsFilled(value))
    {
        isNull = true;
        ShowEmpty(openObj, notGetObj, recommendObj);
        return;
    }
    const ZevHorseTalentInfo& t = *value;
    talent = value;
    infos = ZevHorseTalentTab::ZevGetTalentInfos(t.talentId);
    isNull = false;
    const std::string level = Cell(infos, 5).str();
    // Colour is used when there is a name label; otherwise the level text from column 5 is shown
    // plain.
    if (talentName)
    {
        SetText(talentName, Coloured(t.talentLevel, t.talentName.str()));
        SetText(talentLevel, Coloured(t.talentLevel, level));
    }
    else
        SetText(talentLevel, level);
    BindIcon(icon, frame, infos, t.talentLevel);
    ShowGroups(openObj, notGetObj, recommendObj, &t);
    Restart(refreshFx, playFx);
}

void HorseTalentRefreshItem::OnPress(bool isDown)
{
    // Covers an emptied cell as well as one that has not been bound yet.
    if (isNull || !talent)
        return;
    if (TalentDescProp* desc = TalentDescProp::instance())
        desc->Show(Handle<GameObject>(gameObject()), talent, horse_talent_cell::PressDepth(depth), isDown, infos);
}

ZEV_REGISTER_TYPE(HorseTalentRefreshItem);
} // namespace zev
