/*
 * Extends the summary panel with the cities lost, the alliance text and a "do not show" tick. The
 * tick lives in notShowValue, starts from the stored preference and is written back only by the
 * fold.
 */
#include "nationwar/countrywar/country_war_yesterday_summary.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/war_record_reads.h"
#include "nationwar/countrywar/country_war_occupy_city_list.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/ui_event.h"

namespace zev
{
using namespace situation;

void CountryWarYesterdaySummary::Awake()
{
    CountryWarSummary::Awake();
    const GameObject& root = gameObject();
    m_LostCityList = Ensure<CountryWarOccupyCityList>(ObjectAt(root, 1));
    m_ShowChooseObj = ObjectAt(root, 2);
    m_AlliedCountryDesc = LabelAt(root, 5);
    m_NoShowClick = ClickAt(root, 1);
    if (OnClickWrapper* toggle = m_NoShowClick.Get())
    {
        toggle->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnNoShowClick(Variant(sender)); });
    }
    // The preference says "show" while the member says "do not show", hence the negation. With no
    // stored value the default true gives false, an unticked box.
    notShowValue = !LocalPlayerData::GetBool(CountryWarSituationZevUIManager::m_ShowYesterdayKey.str(), true);
}

void CountryWarYesterdaySummary::BindValue(const Ref<CountryWarReport>& val)
{
    if (!val)
        return;
    CountryWarSummary::BindValue(val);
    // An alliedCountry below 1 empties the label, so the text of an earlier report does not stay
    // behind.
    SetText(m_AlliedCountryDesc, val->alliedCountry < 1 ? Text("")
                                                        : kit::LocFormat("countryWar_summaryAlliedDesc",
                                                                         {FormatArg(AlliedCountryName(*val))}));
    // Drawn from the member, which SetNotShowYesterdaySummary may have changed since Awake.
    SetActive(m_ShowChooseObj, notShowValue);
    FillCityList(m_LostCityList, val->lostCities);
}

void CountryWarYesterdaySummary::OnNoShowClick(const Variant&)
{
    // Flips the choice in memory only; toggling twice before the fold leaves no trace.
    notShowValue = !notShowValue;
    SetActive(m_ShowChooseObj, notShowValue);
}

void CountryWarYesterdaySummary::OnStretchClick(const Variant& sender)
{
    CountryWarSummary::OnStretchClick(sender);
    // Unticked: nothing is stored, so an earlier fold of the same day keeps the report hidden.
    if (!notShowValue)
        return;
    LocalPlayerData::SetBool(CountryWarSituationZevUIManager::m_ShowYesterdayKey.str(), false);
    // The day goes with the flag, so the choice can be tied to the day it was made.
    LocalPlayerData::SetInt(CountryWarSituationZevUIManager::m_YesterdayDateKey.str(), TodayOfYear());
}

ZEV_REGISTER_TYPE(CountryWarYesterdaySummary);
} // namespace zev
