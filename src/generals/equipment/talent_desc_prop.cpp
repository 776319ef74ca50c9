/*
 * Fills and places the shared talent description. Awake looks up the labels and the panel by their
 * index in the object's widget containers, and Show then writes the texts, sets the panel's depth
 * and visibility and moves the object to the anchor.
 */
#include "generals/equipment/talent_desc_prop.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/zev_horse_talent_tab.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/horses.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using page_widgets::At;
using page_widgets::LabelAt;
using namespace horse_talent;

namespace
{
// Takes the panel at index i of the object's UIPanelContainer.
Handle<ui::Panel> TalentPanelAt(const GameObject& o, std::size_t i)
{
    return At(o, &UIPanelContainer::panels, i);
}

// A dead handle is skipped. The depth is written before the panel is switched on, so it appears at
// the right layer.
void HoldTalentPanel(const Handle<ui::Panel>& panel, int32_t depth, bool shown)
{
    if (ui::Panel* p = panel.Get())
    {
        p->depth = depth;
        p->gameObject().SetActive(shown);
    }
}
} // namespace

void TalentDescProp::Awake()
{
    SingletonBehaviour<TalentDescProp>::Awake();
    const GameObject& o = gameObject();
    // The indices 0, 1 and 2 must match the order of the labels in the container.
    desName = LabelAt(o, 0);
    desTalentLevel = LabelAt(o, 1);
    desAttribute = LabelAt(o, 2);
    detailPanel = TalentPanelAt(o, 0);
}

void TalentDescProp::Show(const Handle<GameObject>& anchor, const Ref<ZevHorseTalentInfo>& talent, int32_t depth,
                          bool isPress, const List<Text>& infos)
{
    if (!talent)
        return;
    SetText(desName, talent->talentName.str());
    SetText(desAttribute, Attribute(infos, *talent));
    SetText(desTalentLevel, Cell(infos, 5).str());
    HoldTalentPanel(detailPanel, depth, isPress);
    // With a dead anchor the texts and visibility still change, but the object stays where it was.
    if (const GameObject* a = anchor.Get())
        gameObject().transform().SetLocalPosition(a->transform().position());
}

ZEV_REGISTER_TYPE(TalentDescProp);
} // namespace zev
