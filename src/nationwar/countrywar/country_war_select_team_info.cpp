/*
 * Shows the chosen war team's force, fight and captain, and gathers the buffs of its city and of
 * the player's country into one text. Awake takes the slots, BindValue fills them and records
 * whether the text holds anything, and OnPress relies on that record. The country comes from the
 * static m_MyCountryInfo, which the situation window sets from its reply.
 */
#include "nationwar/countrywar/country_war_select_team_info.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_reads.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using namespace situation;

void CountryWarSelectTeamInfo::Awake()
{
    // Labels, sprites, sliders and objects are numbered separately, so 0 appears once for each
    // kind.
    GameObject& o = gameObject();
    m_ForceNumber = LabelAt(o, 0);
    m_Fight = LabelAt(o, 1);
    m_FormationBuff = LabelAt(o, 2);
    m_TeamLogo = SpriteAt(o, 0);
    m_ForceSlider = services::SliderAt(o, 0);
    m_BuffWindow = ObjectAt(o, 0);
    m_BuffBtn = ObjectAt(o, 1);
}

void CountryWarSelectTeamInfo::BindValue(const Ref<CountryWarFormation>& team)
{
    // Closing comes before the null check, so a null team also hides the buff window while the
    // other values stay.
    SetActive(m_BuffWindow, false);
    if (!team)
        return;
    SetText(m_ForceNumber,
            kit::LocFormat("countryWar_sliderProgress", {FormatArg(team->force), FormatArg(team->maxForce)}));
    SetText(m_Fight, kit::LocFormat("countryWar_formationFight", {FormatArg(FormationFight(*team))}));
    // A maxForce of 0 gives an empty bar instead of a division by zero; 50 of 200 gives 0.25.
    if (ui::Slider* slider = m_ForceSlider.Get())
        slider->SetValue(team->maxForce == 0 ? 0.0f
                                             : static_cast<float>(team->force) / static_cast<float>(team->maxForce));
    ZevAtlasHelper::ZevBindDropSprite(m_TeamLogo.Get(), FormationCaptainName(*team), true);
    std::string buff;
    // The city's buff counts only for a team with status 0; the country's, below, counts for any
    // status.
    if (team->status == 0)
    {
        const Ref<CountryWarCity> city = CountryWarHelper::StoredCity(team->currentCity);
        if (city && city->buff)
            buff += kit::LocFormat("countryWar_formationBuffDesc",
                                   {FormatArg(kit::Loc("countryWar_cityBuff") + std::to_string(city->buff->buffType)),
                                    FormatArg(city->buff->buffVal)}) +
                    "\n";
    }
    const Ref<CountryWarCountry>& country = CountryWarSituationZevUIManager::m_MyCountryInfo;
    if (country && country->protectBuff > 0)
        buff += kit::LocFormat("countryWar_countryBuffDesc", {FormatArg(country->protectBuff)}) + "\n";
    SetText(m_FormationBuff, Text(buff));
    // OnPress reads this, so a press without a buff opens nothing.
    m_HasBuff = !buff.empty();
    SetActive(m_BuffBtn, m_HasBuff);
}

void CountryWarSelectTeamInfo::OnPress(bool isDown)
{
    if (m_HasBuff)
        SetActive(m_BuffWindow, isDown);
}

ZEV_REGISTER_TYPE(CountryWarSelectTeamInfo);
} // namespace zev
