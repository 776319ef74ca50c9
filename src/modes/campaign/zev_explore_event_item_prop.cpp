/*
 * Turns one journey event into a clock text and a description. ZevDoBindValue passes the record's
 * seconds to ZevExploreClockText and the record itself to Describe. There an eventId of -1 marks
 * the departure, told once per general in the combo list, and another id gives a single text with
 * city, outcome and reward.
 */
#include "modes/campaign/zev_explore_event_item_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/vector.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/mode_tables.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/campaign.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <climits>
#include <functional>
#include <string>

namespace zev
{
namespace
{
} // namespace

Text ZevExploreClockText(int64_t totalSeconds)
{
    // A negative time counts as zero; its remainders would otherwise be negative and break the
    // two-digit fields.
    if (totalSeconds < 0)
        totalSeconds = 0;
    // For 3725 seconds this gives 1 hour, 2 minutes and 5 seconds, so "01:02:05"; 360000 seconds
    // give "100:00:00", as hours do not wrap into days.
    const int64_t hours = totalSeconds / 3600;
    const int64_t minutes = totalSeconds % 3600 / 60;
    const int64_t seconds = totalSeconds % 60;
    return Text(ZevExploreEventItemProp::CompleteZero(hours).str() + ":" +
                ZevExploreEventItemProp::CompleteZero(minutes).str() + ":" +
                ZevExploreEventItemProp::CompleteZero(seconds).str());
}

void ZevExploreEventItemProp::Awake()
{
    GameObject& o = gameObject();
    time = At(o, &UILabelContainer::labels, 0);
    desp = At(o, &UILabelContainer::labels, 1);
}

Text ZevExploreEventItemProp::CompleteZero(int64_t n)
{
    // Expects n to be at least 0: 7 becomes "07" and 12 stays "12", but -5 would become "0-5".
    return Text(n < 10 ? "0" + std::to_string(n) : std::to_string(n));
}

Text ZevExploreEventItemProp::Describe(const Ref<ZevEventResult>& result)
{
    if (!result)
        return Text("");
    const std::string jiangJun = kit::Loc("explorejiangjun");
    if (result->eventId != -1)
        return Text(Format(
            kit::Loc("exploreeventresult"),
            {FormatArg(ZevDropHelper::ZevDropTitle(result->wuJiang).str() + jiangJun), FormatArg(result->city),
             FormatArg(ZevExploreEventTbl::getEventAndResult(result->eventId, result->index, result->comboWuJiang)),
             FormatArg(ZevDropHelper::ZevDropTitle(result->rewardName)), FormatArg(result->rewardCount)}));
    // Trailing commas would add a nameless general in the loop below, so "a,b,," is cut to "a,b";
    // a null list becomes an empty one.
    std::string combo = result->comboWuJiang.IsNull() ? std::string() : result->comboWuJiang.str();
    while (!combo.empty() && combo.back() == ',')
        combo.pop_back();
    // Changes the caller's record, not a copy. Describing it again finds nothing left to trim and
    // gives the same text.
    result->comboWuJiang = Text(combo);
    std::string text;
    size_t start = 0;
    // For "a,b" the first pass takes "a" and moves start to 2, the second finds no comma, takes
    // "b" and stops. An empty list skips the loop and yields an empty text.
    while (!combo.empty() && start <= combo.size())
    {
        const size_t comma = combo.find(',', start);
        const std::string general = combo.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        text +=
            Format(kit::Loc("exploreeventstartresult"),
                   {FormatArg(ZevDropHelper::ZevDropTitle(Text(general)).str() + jiangJun), FormatArg(result->city)});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The loop adds no line breaks, so those between generals must come from the localized text;
    // the ones at the very end are dropped.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return Text(text);
}

void ZevExploreEventItemProp::ZevDoBindValue(const Ref<ZevEventResult>& result)
{
    if (!result)
        return;
    SetText(time, ZevExploreClockText(result->seconds));
    SetText(desp, Describe(result));
}

ZEV_REGISTER_TYPE(ZevExploreEventItemProp);
} // namespace zev
