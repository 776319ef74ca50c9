/*
 * Fills one cell with a talent the horse has now, or with the empty look when the slot has none.
 * Awake has to find the widgets before ZevBindValue draws into them; lock taps and presses then
 * work on the state the last bind left.
 */
#include "generals/equipment/horse_talent_batch_refresh_own_item.h"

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
#include "protocol/messages/horses.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using page_widgets::LabelAt;
using namespace horse_talent;
using namespace horse_talent_cell;

void HorseTalentBatchRefreshOwnItem::Awake()
{
    TakeSlotParts(*this);
    const GameObject& o = gameObject();
    // The indices follow the order of the labels on the object, so reordering them there swaps the
    // texts.
    talentLevel = LabelAt(o, 0);
    desName = LabelAt(o, 1);
    desTalentLevel = LabelAt(o, 2);
    desAttribute = LabelAt(o, 3);
    isSelected = false;
}

void HorseTalentBatchRefreshOwnItem::ZevBindValue(const Ref<ZevHorseTalentInfo>& talent, ClickAction lockAction,
                                                  bool selected)
{
    onClickAction = std::move(lockAction);
    isSelected = selected;
    if (!IsFilled(talent))
    {
        // Marks the cell as empty so that OnPress ignores it, and returns before the talent is
        // read.
        isNull = true;
        ShowEmpty(openObj, notGetObj, recommendObj);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0);
        return;
    }
    const ZevHorseTalentInfo& t = *talent;
    isNull = false;
    pos = t.pos;
    const List<Text> infos = ZevHorseTalentTab::ZevGetTalentInfos(t.talentId);
    ShowTalentParts(*this, t, infos);
}

void HorseTalentBatchRefreshOwnItem::ZevOnLockClick(const Handle<GameObject>&)
{
    // Passes the whole cell, so the handler can read its pos and isSelected.
    HandLockTap(*this);
}

void HorseTalentBatchRefreshOwnItem::OnPress(bool isDown)
{
    // An empty cell has no details to show while held.
    if (isNull)
        return;
    HoldPanel(detailPanel, PressDepth(depth), isDown);
}

ZEV_REGISTER_TYPE(HorseTalentBatchRefreshOwnItem);
} // namespace zev
