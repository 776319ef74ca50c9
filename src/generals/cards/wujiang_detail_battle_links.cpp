#include "generals/cards/wujiang_detail_battle_links.h"

#include "battle/view/end/battle_end_hooks.h"
#include "generals/cards/wujiang_detail_window.h"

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
        if (link == 1)
            detail->ClickLevelup();
    };
}
} // namespace zev
