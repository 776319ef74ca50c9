/*
 * Fills one general's row: Awake picks two sprites and two labels out of the template's
 * containers, and a bind shows the head first, then the name and level.
 */
#include "battle/view/end/zev_battle_end_wujiang_prop.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_battle_end_pve_wujiang_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/battle.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{

void ZevBattleEndWujiangProp::Awake()
{
    // The indices mirror the template's order, so reordering its containers swaps widgets here.
    GameObject& o = gameObject();
    logo = At(o, &UISpriteContainer::sprites, 0);
    spHeadFrame = At(o, &UISpriteContainer::sprites, 1);
    lbName = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
}

void ZevBattleEndWujiangProp::ZevDoBindValue(const Ref<ZevBattleEndWuJiang>& w)
{
    // A false result ends the bind, leaving the name and level texts as they were.
    if (!BattleEndShowHead(*this, w, logo, spHeadFrame))
        return;
    if (ui::Label* label = lbName.Get())
        label->SetText(ZevDropHelper::ZevGetWuJiangName(w->name, w->isAwake).str());
    if (ui::Label* label = level.Get())
        label->SetText(std::to_string(w->newLevel));
}

ZEV_REGISTER_TYPE(ZevBattleEndWujiangProp);
} // namespace zev
