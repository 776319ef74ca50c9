/*
 * Shows one war log entry as its time and content in a single label, which Awake finds and
 * ZevDoBindValue fills.
 */
#include "nationwar/countrywar/country_war_situation_log_item.h"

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

void CountryWarSituationLogItem::Awake()
{
    m_LogInfoDesc = LabelAt(gameObject(), 0);
}

void CountryWarSituationLogItem::ZevDoBindValue(const Ref<CountryWarLog>& val)
{
    if (!val)
    {
        // Clears the text, so a row bound to a null entry doesn't keep the words of an earlier
        // one.
        SetText(m_LogInfoDesc, Text(""));
        return;
    }
    SetText(m_LogInfoDesc, kit::LocFormat("countryWar_logFormat", {FormatArg(val->time), FormatArg(val->content)}));
}

ZEV_REGISTER_TYPE(CountryWarSituationLogItem);
} // namespace zev
