/*
 * Fills one daily task row from its record. Awake first looks up the row's widgets by their index
 * in the template, and ZevDoBindValue then writes the table texts, the progress and the rewards
 * into them. The progress label and the claim button share one condition, so a bound row shows one
 * or the other.
 */
#include "nationwar/tasks/zev_country_daily_task_item.h"

#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "ui/items/zev_drop_helper.h"

#include <string>

namespace zev
{
using namespace situation;

namespace
{
// Cuts spaces only, at both ends; those inside stay. A text of nothing but spaces becomes empty.
std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
} // namespace

void ZevCountryDailyTaskItem::Awake()
{
    // The indices follow the order of the widgets in the template, so moving one there means
    // changing it here.
    const GameObject& root = gameObject();
    title = LabelAt(root, 0);
    desc = LabelAt(root, 1);
    time = LabelAt(root, 2);
    rewardLabel = LabelAt(root, 3);
    activityPower = LabelAt(root, 4);
    lingjiangObj = ObjectAt(root, 0);
    gotoObj = ObjectAt(root, 1);
    onBtnZevClick = ClickAt(root, 0);
}

Text ZevCountryDailyTaskItem::GetRewardDesp(const Ref<ZevTaskContent::ZevReward>& reward)
{
    if (!reward)
        return Text("");
    return kit::LocFormat("CountryWar_TaskReward",
                          {FormatArg(ZevDropHelper::ZevDropTitle(reward->id)), FormatArg(reward->count)});
}

void ZevCountryDailyTaskItem::ZevDoBindValue(const Ref<ZevTaskContent>& val)
{
    // A null record leaves the row showing what it had.
    if (!val)
        return;
    const Text table("CountryTask");
    SetText(title, ResTableFullNameWrapper::GetItem(table, val->taskId, Text("title")));
    // The description's {0} is the number of times the task must be done.
    SetText(desc, Text(Format(ResTableFullNameWrapper::GetItem(table, val->taskId, Text("desc")),
                              {FormatArg(val->totalTime)})));
    SetText(activityPower,
            val->activityPower < 1 ? Text("") : Text(kit::Loc("activityPower") + std::to_string(val->activityPower)));
    std::string rewardsText;
    if (val->rewards)
        for (const auto& reward : val->rewards)
            rewardsText += GetRewardDesp(reward).str() + "  ";
    // Two spaces follow each reward; the trim removes the pair after the last one.
    SetText(rewardLabel, Text(Trim(rewardsText)));
    SetActive(gotoObj, false);
    // At 2 of 5 the row shows "2/5"; at 5 of 5 the claim button takes its place. A total of 0
    // counts as finished.
    const bool running = val->curTime < val->totalTime;
    if (running)
        SetText(time,
                Text(Format("[ffe5d2][ff3917]{0}[-]/{1}[-]", {FormatArg(val->curTime), FormatArg(val->totalTime)})));
    SetActive(time, running);
    SetActive(lingjiangObj, !running);
}

ZEV_REGISTER_TYPE(ZevCountryDailyTaskItem);
} // namespace zev
