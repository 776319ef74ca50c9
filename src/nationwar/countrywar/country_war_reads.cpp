/*
 * Computes values of a war team that depend on the player's cached generals, formation and
 * country. The fight and captain readings come in pairs: one works on a given state source, the
 * other wraps the facade as that source and forwards to it. The start city check reads the static
 * country info of the situation window instead.
 */
#include "nationwar/countrywar/country_war_reads.h"

#include "api/generals/facade_wujiang_source.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "generals/skills/wise_skill_rules.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

namespace zev
{
int32_t FormationFight(const CountryWarFormation& team, const WuJiangStateSource& source)
{
    if (!team.formation)
        return 0;
    // Adds up in 64 bits, so many strong generals cannot overflow the sum before the coefficient
    // is applied. Fights of 400 and 601 with coefficient 1 give 1001.
    int64_t sum = 0;
    for (const Text& name : team.formation->wuJiangs)
        if (const Ref<WuJiangBase> general = source.ZevGetWuJiang(name.view()))
            sum += general->Fight(source);
    const float coefficient = WiseSkillRules::GetWiseskillDataFightAddCoefficient(team.formation->wiseSkillDatas);
    return static_cast<int32_t>(static_cast<float>(sum) * coefficient);
}

int32_t FormationFight(const CountryWarFormation& team)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return FormationFight(team, FacadeWuJiangSource(*facade));
}

Text FormationCaptainName(const CountryWarFormation& team, const WuJiangStateSource& source)
{
    if (team.formation && team.formation->wuJiangs.Count() > 0)
        return team.formation->wuJiangs[0];
    const Ref<ZevPlayerInfo> player = source.ZevPlayerInfo();
    return player ? player->headTexture : Text("");
}

Text FormationCaptainName(const CountryWarFormation& team)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // The first general's name needs no cache, so it is still returned without a facade; a team
    // without generals then gives an empty text.
    ZEV_FAIL_NULL(facade,
                  team.formation && team.formation->wuJiangs.Count() > 0 ? team.formation->wuJiangs[0] : Text(""));
    return FormationCaptainName(team, FacadeWuJiangSource(*facade));
}

bool InStartCity(const CountryWarFormation& team)
{
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    return mine && team.currentCity == mine->startCityId;
}

Text MainBossId()
{
    const ZevHttpWrapper* facade = kit::Facade();
    // The conditional yields a temporary Ref, which the const reference keeps alive to the end of
    // the function.
    const Ref<ZevFormation>& main = facade ? facade->State().wuJCache->formation : Ref<ZevFormation>();
    return main ? main->bossID : Text("");
}
} // namespace zev
