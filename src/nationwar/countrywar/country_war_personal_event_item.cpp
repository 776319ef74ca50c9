/*
 * Binds a personal event to a row that reports clicks and shows the time left. BindValue only
 * stores the event and the click action, so no text changes until ShowTime runs. ShowTime reads
 * leaveTime as it stands and does not count it down.
 */
#include "nationwar/countrywar/country_war_personal_event_item.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/country_war_event_widgets.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
using namespace situation;

namespace
{
using event_widgets::TwoDigits;
} // namespace

void CountryWarPersonalEventItem::Awake()
{
    const GameObject& root = gameObject();
    m_EventName = LabelAt(root, 0);
    m_TimeLabel = LabelAt(root, 1);
    m_EventClick = ClickAt(root, 0);
    // The lambda holds a raw this, so WhileAlive ties the callback to the life of this row.
    if (OnClickWrapper* click = m_EventClick.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnEventClick(Variant(sender)); });
    m_Loc = Localization::instance();
}

void CountryWarPersonalEventItem::BindValue(const Ref<CountryWarPersonEvent>& event,
                                            std::function<void(const Ref<CountryWarPersonEvent>&)> onClick)
{
    m_MyVal = event;
    m_ClickAction = std::move(onClick);
}

void CountryWarPersonalEventItem::OnEventClick(const Variant&)
{
    if (m_ClickAction)
        m_ClickAction(m_MyVal);
}

void CountryWarPersonalEventItem::ShowTime()
{
    if (!m_MyVal)
        return;
    // With time left but the row disabled, neither branch runs and the label keeps its old text.
    if (m_MyVal->leaveTime > 0 && enabled())
    {
        // leaveTime is in milliseconds: 3725000 gives 3725 seconds, split into 1 hour, 2 minutes
        // and 5 seconds. A value from 1 to 999 shows zero time, not the timed-out text.
        const int64_t seconds = m_MyVal->leaveTime / 1000;
        const Text h(TwoDigits(seconds / 3600)), m(TwoDigits(seconds / 60 % 60)), s(TwoDigits(seconds % 60));
        SetText(m_TimeLabel, m_Loc ? m_Loc->GetString(Text("condition_itemTime"), {h, m, s})
                                   : Text(h.str() + ":" + m.str() + ":" + s.str()));
    }
    else if (m_MyVal->leaveTime <= 0)
        SetText(m_TimeLabel, kit::Loc("conditionGift_timesOut"));
}

ZEV_REGISTER_TYPE(CountryWarPersonalEventItem);
} // namespace zev
