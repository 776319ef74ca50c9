/*
 * Draws one talent cell of the custom horse panel. Awake collects the widgets from the template's
 * containers, and each later bind either draws a filled talent or shows the open-slot view with a
 * localized hint. The widgets must be collected before the first bind, which works only through
 * those handles.
 */
#include "city/inventory/horse_talent_custom_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/zev_horse_talent_tab.h"
#include "protocol/messages/horses.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/horse_talent_cell.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace horse_talent;

// The indexes are positions in the template's lists, so reordering a list there silently moves a
// widget to another role.
void HorseTalentCustomItem::Awake()
{
    const GameObject& o = gameObject();
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    lockSprite = SpriteAt(o, 2);
    nameLabel = LabelAt(o, 0);
    attributeLabel = LabelAt(o, 1);
    talentLevel = LabelAt(o, 2);
    notGetDes = LabelAt(o, 3);
    desName = LabelAt(o, 4);
    desAttribute = LabelAt(o, 5);
    desTalentLevel = LabelAt(o, 6);
    openObj = ObjectAt(o, 0);
    notGetObj = ObjectAt(o, 1);
    recommendObj = ObjectAt(o, 2);
    refreshFx = At(o, &UI3DFxContainer::ui3dFx, 0);
}

void HorseTalentCustomItem::ZevBindValue(int32_t pos, const Ref<ZevHorseTalentInfo>& talent, bool playFx)
{
    if (!IsFilled(talent))
    {
        ShowEmpty(openObj, notGetObj, recommendObj);
        // A box lists fewer than four talents: the rest are slots still to open.
        const bool unopened = !talent || talent->talentId == -1;
        // Without a talent the level is 0, which also picks the frame below.
        const int32_t level = talent ? talent->talentLevel : 0;
        // The key is built from the slot or the level: a null talent in slot 2 gives
        // "horseTalent_openStar2", while an unfilled one with an id other than -1 and level 3
        // gives "horseTalent_randomLevel3".
        SetText(notGetDes, Localization::Localize(Text(unopened ? "horseTalent_openStar" + std::to_string(pos)
                                                                : "horseTalent_randomLevel" + std::to_string(level)))
                               .str());
        ZevStarHelper::ZevBindItemFrame(frame.Get(), level);
        return;
    }
    DrawFilled(*this, *talent);
    // Reached only for a filled talent, since the open-slot branch has returned by now.
    Restart(refreshFx, playFx);
}

ZEV_REGISTER_TYPE(HorseTalentCustomItem);
} // namespace zev
