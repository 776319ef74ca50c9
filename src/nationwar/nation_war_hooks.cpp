#include "nationwar/nation_war_hooks.h"

#include "battle/view/screens/battle_screen_hooks.h"
#include "nationwar/countrywar/country_war_statics.h"

namespace zev
{
void RegisterNationWarHooks()
{
    BattleScreenHooks::countryWarTotalWuJiangCount = [] { return CountryWarZevUIManager::m_TotalWuJiangCount; };
}
} // namespace zev
