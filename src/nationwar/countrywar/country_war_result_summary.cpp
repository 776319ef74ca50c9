/*
 * Fills the panel with the war's final result: the base class takes its slots and binds its share
 * of the report first, then this code adds the win or lose title and the number of cities taken.
 */
#include "nationwar/countrywar/country_war_result_summary.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"

#include <cstdint>

namespace zev
{
using namespace situation;

void CountryWarResultSummary::Awake()
{
    CountryWarSummary::Awake();
    m_ResultTitle = LabelAt(gameObject(), 5);
    m_OccupiedCityDesc = LabelAt(gameObject(), 6);
}

void CountryWarResultSummary::BindValue(const Ref<CountryWarReport>& val)
{
    // A null report leaves the earlier texts in place.
    if (!val)
        return;
    CountryWarSummary::BindValue(val);
    SetText(m_ResultTitle,
            kit::Loc(val->isWin ? "countryWar_resultSummaryWinTitle" : "countryWar_resultSummaryLoseTitle"));
    // A missing city list counts as 0 instead of being read.
    const int32_t taken = val->occupiedCities ? static_cast<int32_t>(val->occupiedCities.Count()) : 0;
    SetText(m_OccupiedCityDesc, kit::LocFormat("countryWar_summaryOccupyDesc", {FormatArg(taken)}));
}

ZEV_REGISTER_TYPE(CountryWarResultSummary);
} // namespace zev
