/*
 * Restores two groups of class-wide values through one StaticReset each. A reset is armed by the
 * matching Touch, so code that changes one of these fields has to call Touch as well, as
 * UpdatePraiseCache does.
 */
#include "nationwar/countrywar/country_war_statics.h"

#include "core/static_reset.h"
#include "protocol/messages/nation_war_map.h"

namespace zev
{
namespace
{
// These values repeat the initialisers in the header; a new default has to be entered in both
// places.
void ResetMapStatics()
{
    CountryWarZevUIManager::m_IsEnabelMapMove = true;
    CountryWarZevUIManager::m_AttackCosArmyToken = 1;
    CountryWarZevUIManager::m_ReviveCostGold = 1;
    CountryWarZevUIManager::m_RefreshWaitTime = 30000;
    CountryWarZevUIManager::m_TotalWuJiangCount = 5;
    CountryWarZevUIManager::m_AllCityInfos = nullptr;
}

void ResetSituationStatics()
{
    CountryWarSituationZevUIManager::m_InitResp = nullptr;
    CountryWarSituationZevUIManager::m_MyCountryInfo = nullptr;
    CountryWarSituationZevUIManager::m_ShowYesterdayKey = Text("m_ShowYesterdayKey");
    CountryWarSituationZevUIManager::m_YesterdayDateKey = Text("m_YesterdayDateKey");
    CountryWarSituationZevUIManager::m_PraisePlayerDic.clear();
}

StaticReset mapReset{&ResetMapStatics};
StaticReset situationReset{&ResetSituationStatics};
} // namespace

void CountryWarZevUIManager::Touch()
{
    mapReset.Arm();
}

void CountryWarSituationZevUIManager::Touch()
{
    situationReset.Arm();
}

void CountryWarSituationZevUIManager::UpdatePraiseCache(const Text& key)
{
    // Arming accompanies the insert so that the cached id does not outlast the Engine.
    Touch();
    m_PraisePlayerDic.try_emplace(key.str(), true);
}
} // namespace zev
