/*
 * Installs the battle-end hook that maps a link number to one of the detail window's own button
 * handlers, so a link meets the same unlock checks as a tap.
 */
#include "generals/cards/wujiang_detail_battle_links.h"

#include "battle/view/end/battle_end_hooks.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"

namespace zev
{
void RegisterBattleEndDetailLinks()
{
    BattleEndHooks::openDetailPage = [](UIManager& current, int32_t link)
    {
        // A dropped change leaves another window current: only the detail window takes the link.
        auto* detail = dynamic_cast<wujiangdetailZevUIManager*>(&current);
        if (!detail)
            return;
        switch (link)
        {
        case 1:
            detail->ClickLevelup();
            break;
        case 3:
        // Links 3 and 4 share the weapon page.
        case 4:
            detail->ZevWeaponup();
            break;
        case 5:
            detail->ZevSkillup();
            break;
        case 6:
            detail->ZevClickFightSoul();
            break;
        // Link 2 and unknown numbers end here without effect.
        default:
            break;
        }
    };
}
} // namespace zev
