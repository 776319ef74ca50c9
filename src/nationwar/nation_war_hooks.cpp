/*
 * Fills the callbacks through which battle and window code reaches the nation war without
 * including its headers. Each one is a lambda that captures nothing.
 */
#include "nationwar/nation_war_hooks.h"

#include "battle/view/screens/battle_screen_hooks.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "ui/window_hooks.h"

namespace zev
{
void RegisterNationWarHooks()
{
    // Reads the static when called, so later changes to the count are seen.
    BattleScreenHooks::countryWarTotalWuJiangCount = [] { return CountryWarZevUIManager::m_TotalWuJiangCount; };
    WindowHooks::setEnabelMapMove = [](bool enabled) { ConquerZevUIManager::SetEnabelMapMove(enabled); };
    BattleScreenHooks::reloadConquerBarrier = [](UIManager& current)
    {
        // Any other kind of window gives null here and is left alone.
        if (auto* barrier = dynamic_cast<ConquerBarrierZevUIManager*>(&current))
            barrier->ReloadBarrierInfo();
    };
}
} // namespace zev
