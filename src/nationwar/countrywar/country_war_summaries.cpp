/*
 * Fills the panels that report on a war. The base resolves the common slots and binds the shared
 * statistics, and both derived panels call it first, then add their own labels and lists. Awake
 * has to run before BindValue, since the binding writes through the handles resolved there.
 * Yesterday's panel also holds a choice in a member, read from the local preferences on Awake and
 * written back when the panel is folded.
 */
#include "nationwar/countrywar/country_war_summaries.h"

#include "engine/base/weak.h"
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

namespace
{
// Turns a null list into an empty one, so the row list is always handed a real list.
List<int32_t> CitiesOf(const List<int32_t>& cities)
{
    return cities ? cities : List<int32_t>::New();
}

// Reposition comes after UpdateList because the layout depends on the new rows.
void Fill(const Handle<CountryWarOccupyCityList>& list, const List<int32_t>& cities)
{
    if (CountryWarOccupyCityList* l = list.Get())
    {
        l->UpdateList(CitiesOf(cities), 0, false);
        l->Reposition();
    }
}
} // namespace

void CountryWarSummary::Awake()
{
    const GameObject& root = gameObject();
    // The containers are optional; a missing one leaves its vector untouched.
    if (const auto* objs = root.GetComponent<ObjectListContainer>())
        m_Objs = objs->pars;
    if (const auto* labels = root.GetComponent<UILabelContainer>())
        m_Labels = labels->labels;
    if (const auto* clicks = root.GetComponent<OnClickContainer>())
        m_OnClickWrappers = clicks->onClickWrappers;
    m_OccupyCityList = Ensure<CountryWarOccupyCityList>(ObjectAt(root, 0));
    m_FightDescLabel = LabelAt(root, 0);
    m_AttackDescLabel = LabelAt(root, 1);
    m_DefenseDescLabel = LabelAt(root, 2);
    m_KillCountDescLabel = LabelAt(root, 3);
    m_DeadDescLabel = LabelAt(root, 4);
    m_StretchClick = ClickAt(root, 0);
    if (OnClickWrapper* fold = m_StretchClick.Get())
    {
        // OnStretchClick is virtual, so this one hookup also reaches the override of yesterday's
        // panel, which stores the choice.
        fold->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnStretchClick(Variant(sender)); });
    }
}

void CountryWarSummary::BindValue(const Ref<CountryWarReport>& val)
{
    // A null report leaves the earlier texts and rows in place.
    if (!val)
        return;
    SetText(m_FightDescLabel, LocFormat("countryWar_summaryBattleDesc", {FormatArg(val->fightCount)}));
    SetText(m_AttackDescLabel, LocFormat("countryWar_summaryAttackDesc", {FormatArg(val->leadAttakCount)}));
    SetText(m_DefenseDescLabel, LocFormat("countryWar_summaryDefenceDesc", {FormatArg(val->againstAttakCount)}));
    SetText(m_KillCountDescLabel, LocFormat("countryWar_summaryKillDesc", {FormatArg(val->killCount)}));
    SetText(m_DeadDescLabel, LocFormat("countryWar_summaryDamageDesc", {FormatArg(val->deadCount)}));
    Fill(m_OccupyCityList, val->occupiedCities);
}

void CountryWarSummary::OnStretchClick(const Variant&)
{
    // The object is only deactivated, so the panel can be activated and bound again.
    gameObject().SetActive(false);
}

void CountryWarResultSummary::Awake()
{
    CountryWarSummary::Awake();
    m_ResultTitle = LabelAt(gameObject(), 5);
    m_OccupiedCityDesc = LabelAt(gameObject(), 6);
}

void CountryWarResultSummary::BindValue(const Ref<CountryWarReport>& val)
{
    // This check is needed although the base has one: the base's return would not stop the reads
    // of val below.
    if (!val)
        return;
    CountryWarSummary::BindValue(val);
    SetText(m_ResultTitle, Loc(val->isWin ? "countryWar_resultSummaryWinTitle" : "countryWar_resultSummaryLoseTitle"));
    // The number is the length of the city list: three occupied cities give 3, a null list gives
    // 0.
    const int32_t taken = val->occupiedCities ? static_cast<int32_t>(val->occupiedCities.Count()) : 0;
    SetText(m_OccupiedCityDesc, LocFormat("countryWar_summaryOccupyDesc", {FormatArg(taken)}));
}

void CountryWarYesterdaySummary::Awake()
{
    CountryWarSummary::Awake();
    const GameObject& root = gameObject();
    m_LostCityList = Ensure<CountryWarOccupyCityList>(ObjectAt(root, 1));
    m_ShowChooseObj = ObjectAt(root, 2);
    // Label 5 is the alliance text here, while the result panel uses the same index for its title.
    m_AlliedCountryDesc = LabelAt(root, 5);
    m_NoShowClick = ClickAt(root, 1);
    if (OnClickWrapper* toggle = m_NoShowClick.Get())
    {
        toggle->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnNoShowClick(Variant(sender)); });
    }
    // The stored flag means "show", the member means "do not show", hence the negation. With
    // nothing stored the default true gives false, so the mark starts unticked; a stored false
    // starts it ticked.
    notShowValue = !LocalPlayerData::GetBool(CountryWarSituationZevUIManager::m_ShowYesterdayKey.str(), true);
}

void CountryWarYesterdaySummary::BindValue(const Ref<CountryWarReport>& val)
{
    if (!val)
        return;
    CountryWarSummary::BindValue(val);
    // Country numbers below 1 mean no ally; the label is then blanked so that no earlier name
    // remains.
    SetText(m_AlliedCountryDesc, val->alliedCountry < 1
                                     ? Text("")
                                     : LocFormat("countryWar_summaryAlliedDesc", {FormatArg(AlliedCountryName(*val))}));
    // The mark follows the member, not the report, so binding again keeps the player's current
    // choice.
    SetActive(m_ShowChooseObj, notShowValue);
    Fill(m_LostCityList, val->lostCities);
}

void CountryWarYesterdaySummary::OnNoShowClick(const Variant&)
{
    // Only the member and the mark change here; toggling twice before folding has no lasting
    // effect.
    notShowValue = !notShowValue;
    SetActive(m_ShowChooseObj, notShowValue);
}

void CountryWarYesterdaySummary::OnStretchClick(const Variant& sender)
{
    // Folding comes first, so the panel closes whether or not a choice is stored.
    CountryWarSummary::OnStretchClick(sender);
    // Unticked: nothing is stored, so an earlier fold of the same day keeps the report hidden.
    if (!notShowValue)
        return;
    // The flag and the day are written as a pair: the day lets the situation window show the
    // report again on another day.
    LocalPlayerData::SetBool(CountryWarSituationZevUIManager::m_ShowYesterdayKey.str(), false);
    LocalPlayerData::SetInt(CountryWarSituationZevUIManager::m_YesterdayDateKey.str(), TodayOfYear());
}

ZEV_REGISTER_TYPE(CountryWarResultSummary);
ZEV_REGISTER_TYPE(CountryWarYesterdaySummary);
} // namespace zev
