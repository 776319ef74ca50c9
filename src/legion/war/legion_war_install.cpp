#include "legion/war/legion_war_install.h"

#include "battle/view/screens/battle_screen_hooks.h"
#include "legion/war/legionwar_zev_ui_manager.h"
#include "legion/war/legionwarselect_zev_ui_manager.h"

namespace zev
{
void InstallLegionWarHooks()
{
    // The battle screen goes back to whatever window stands there: only the war window refreshes.
    BattleScreenHooks::refreshLegionWar = [](UIManager& current)
    {
        if (auto* war = dynamic_cast<legionWarZevUIManager*>(&current))
            war->ZevRefreshValue();
    };
    BattleScreenHooks::reloadLegionWarSelect = [](UIManager& current) { legionwar::ReloadIfSelect(current); };
}
} // namespace zev
