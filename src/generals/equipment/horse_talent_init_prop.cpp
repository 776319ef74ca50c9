/*
 * Drives one talent slot, which is either filled or empty. Awake collects the widgets, and
 * ZevBindValue then fills them and records the state that later input depends on.
 * ZevChangeStatus(false) hides the slot's own texts while a refresh result is compared, and only
 * then does a press hold up the description. Lock taps go to the action given at binding.
 */
#include "generals/equipment/horse_talent_init_prop.h"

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

void HorseTalentInitProp::Awake()
{
    TakeSlotParts(*this);
    const GameObject& o = gameObject();
    // The order must match the prefab's label list, as labels are taken by index.
    Handle<ui::Label>* labels[] = {&nameLabel, &attributeLabel, &talentLevel, &notGetDes,
                                   &desName,   &desTalentLevel, &desAttribute};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(o, i);
}

void HorseTalentInitProp::ZevBindValue(const Ref<ZevHorseTalentInfo>& talent, ClickAction onClickEvent, bool selected)
{
    // A new binding turns the press description off until ZevChangeStatus(false) is called again.
    isInRefresh = false;
    isSelected = selected;
    if (!IsFilled(talent))
    {
        isNull = true;
        ShowEmpty(openObj, notGetObj, recommendObj);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0);
        // An initialised but unfilled slot shows the "not got" text; otherwise the key carries the
        // slot, so pos 2 gives "horseTalent_openStar2" and a null talent gives 0.
        const bool init = talent && talent->isInit;
        const int32_t slot = talent ? talent->pos : 0;
        SetText(notGetDes, init ? Localization::Localize(Text("horseTalent_notGet")).str()
                                : Localization::Localize(Text("horseTalent_openStar" + std::to_string(slot))).str());
        return;
    }
    const ZevHorseTalentInfo& t = *talent;
    isNull = false;
    isGet = t.isGet;
    onClickAction = std::move(onClickEvent);
    pos = t.pos;
    const List<Text> infos = ZevHorseTalentTab::ZevGetTalentInfos(t.talentId);
    SetText(nameLabel, Coloured(t.talentLevel, t.talentName.str()));
    SetText(attributeLabel, Coloured(t.talentLevel, Attribute(infos, t)));
    ShowTalentParts(*this, t, infos);
}

void HorseTalentInitProp::ZevChangeStatus(bool isShow)
{
    for (const Handle<ui::Label>* label : {&nameLabel, &attributeLabel, &notGetDes})
        if (ui::Label* l = label->Get())
            l->gameObject().SetActive(isShow);
    isInRefresh = !isShow;
}

void HorseTalentInitProp::ZevOnLockClick(const Handle<GameObject>&)
{
    HandLockTap(*this);
}

void HorseTalentInitProp::OnPress(bool isDown)
{
    // An empty slot has no description, and outside comparing the texts are already visible.
    if (isNull || !isInRefresh)
        return;
    HoldPanel(detailPanel, PressDepth(depth), isDown);
}

ZEV_REGISTER_TYPE(HorseTalentInitProp);
} // namespace zev
