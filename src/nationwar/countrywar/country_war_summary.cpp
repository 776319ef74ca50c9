/*
 * Provides the common part of a war report panel: Awake resolves the numbered slots, BindValue
 * writes five statistics and the list of occupied cities, and the fold button hides the panel.
 * BindValue relies on the handles from Awake, so Awake has to run first.
 */
#include "nationwar/countrywar/country_war_summary.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/country_war_occupy_city_list.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/ui_event.h"

namespace zev
{
using namespace situation;

namespace
{
// Replaces null with an empty list, so a report without cities still goes through the normal list
// update.
List<int32_t> CitiesOf(const List<int32_t>& cities)
{
    return cities ? cities : List<int32_t>::New();
}
} // namespace

void CountryWarSummary::Awake()
{
    const GameObject& root = gameObject();
    // Each container may be absent, in which case its vector keeps its previous content.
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
        // The click goes through the virtual OnStretchClick, so an override runs without a new
        // hookup; WhileAlive guards the captured pointer.
        fold->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnStretchClick(Variant(sender)); });
    }
}

void CountryWarSummary::BindValue(const Ref<CountryWarReport>& val)
{
    // Without a report nothing is written and the panel keeps what it showed before.
    if (!val)
        return;
    SetText(m_FightDescLabel, kit::LocFormat("countryWar_summaryBattleDesc", {FormatArg(val->fightCount)}));
    SetText(m_AttackDescLabel, kit::LocFormat("countryWar_summaryAttackDesc", {FormatArg(val->leadAttakCount)}));
    SetText(m_DefenseDescLabel, kit::LocFormat("countryWar_summaryDefenceDesc", {FormatArg(val->againstAttakCount)}));
    SetText(m_KillCountDescLabel, kit::LocFormat("countryWar_summaryKillDesc", {FormatArg(val->killCount)}));
    SetText(m_DeadDescLabel, kit::LocFormat("countryWar_summaryDamageDesc", {FormatArg(val->deadCount)}));
    FillCityList(m_OccupyCityList, val->occupiedCities);
}

void CountryWarSummary::OnStretchClick(const Variant&)
{
    gameObject().SetActive(false);
}

// The target list is a parameter, so the same steps can serve another city list; an unresolved
// handle is skipped.
void CountryWarSummary::FillCityList(const Handle<CountryWarOccupyCityList>& list, const List<int32_t>& cities)
{
    if (CountryWarOccupyCityList* l = list.Get())
    {
        // The rows are updated first, because Reposition lays out what is there.
        l->UpdateList(CitiesOf(cities), 0, false);
        l->Reposition();
    }
}
} // namespace zev
