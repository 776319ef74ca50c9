/*
 * Fills one country panel of the situation window: two marks switched by the country's own values,
 * and a text with its name and the occupation count the window passes in. Take must run before
 * BindValue, since it finds the slots.
 */
#include "nationwar/countrywar/country_war_situation_country_info_prop.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/war_record_reads.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"

namespace zev
{
using namespace situation;

void CountryWarSituationCountryInfoProp::Take()
{
    const GameObject& root = gameObject();
    m_AlliedCountryObj = ObjectAt(root, 0);
    m_ProtectBuffObj = ObjectAt(root, 1);
    m_DescLabel = LabelAt(root, 0);
}

void CountryWarSituationCountryInfoProp::BindValue(const Ref<CountryWarCountry>& country, int32_t occupationCount)
{
    // A null country changes nothing here; the window hides the panel itself.
    if (!country)
        return;
    // 0 stands for no ally.
    SetActive(m_AlliedCountryObj, country->alliedCountry != 0);
    SetActive(m_ProtectBuffObj, country->protectBuff > 0);
    SetText(m_DescLabel, kit::LocFormat("countryWar_situationCountryDesc",
                                        {FormatArg(CountryName(*country)), FormatArg(occupationCount)}));
}

ZEV_REGISTER_TYPE(CountryWarSituationCountryInfoProp);
} // namespace zev
