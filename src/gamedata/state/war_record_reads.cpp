/*
 * Turns a country number into its localized name and compares the player's VIP level with a
 * slot's; both name readings build their key in one helper, so they stay alike.
 */
#include "gamedata/state/war_record_reads.h"

#include "gamedata/state/player_state.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/player_info.h"

#include <string>

namespace zev
{
namespace
{
Text CountryText(int32_t countryId)
{
    return Localization::Localize(Text("CountryWar_Country" + std::to_string(countryId)));
}
} // namespace

Text CountryName(const CountryWarCountry& country)
{
    return CountryText(country.countryId);
}

Text AlliedCountryName(const CountryWarReport& report)
{
    return CountryText(report.alliedCountry);
}

bool IsLocked(const ZevHuBaoItem& item, const PlayerState& state)
{
    // A missing player record counts as VIP 0.
    const int32_t vipLevel = state.playerInfo ? state.playerInfo->VipLevel : 0;
    return vipLevel < item.vipLevel;
}
} // namespace zev
