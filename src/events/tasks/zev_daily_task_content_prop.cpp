/*
 * Fills one daily task row from the task message and the DailyTask table. Awake caches the widgets
 * as handles, and ZevDoBindValue then writes texts, icon and visibility through them. The message
 * supplies progress, rewards and activity points; the table, looked up by task id, supplies title,
 * description, icon and target window.
 */
#include "events/tasks/zev_daily_task_content_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/task_row_steps.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

namespace
{
// A null reward gives an empty title; the callers pair it with a count of 0.
std::string RewardTitle(const Ref<ZevTaskContent::ZevReward>& reward)
{
    return reward ? ZevDropHelper::ZevDropTitle(reward->id).str() : std::string();
}
} // namespace

// Clicks, labels, sprites and objects are each counted from 0 on their own, so the indexes must
// match the order of each kind in the template.
void ZevDailyTaskContentProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
    title = services::LabelAt(root, 0);
    desc = services::LabelAt(root, 1);
    time = services::LabelAt(root, 2);
    rewards = services::LabelAt(root, 3);
    activityPower = services::LabelAt(root, 4);
    gotoLb = services::LabelAt(root, 5);
    logo = services::SpriteAt(root, 0);
    lingjiangObj = services::ObjectAt(root, 0);
    gotoObj = services::ObjectAt(root, 1);
}

// A null task leaves the row as it was.
void ZevDailyTaskContentProp::ZevDoBindValue(const Ref<ZevTaskContent>& task)
{
    if (!task)
        return;
    const Text id = task->taskId;
    SetText(title, Format("[ffe5d2]{0}[-]", {FormatArg(Cell("DailyTask", id, "title"))}));
    // The table's text is itself a format that takes the required count: with totalTime 3 it reads
    // "通关3次关卡". The colour tags are put around the result afterwards.
    const std::string description = Format(Cell("DailyTask", id, "desc"), {FormatArg(task->totalTime)});
    SetText(desc, Format("[ffe5d2]{0}[-]", {FormatArg(description)}));
    SetActive(activityPower, task->activityPower >= 1);
    if (task->activityPower >= 1)
        SetText(activityPower, Localized("activityPower").str() + std::to_string(task->activityPower));

    const Text uiStr = Cell("DailyTask", id, "uiStr");
    const Text icon = Cell("DailyTask", id, "icon");
    // Only a row for this window without an icon of its own takes its picture from the drop named
    // in param1; the others use the task atlas.
    if (uiStr == "ui_win_liezhuan" && icon.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindDropSprite(logo.Get(), Cell("DailyTask", id, "param1"), true);
    else if (AtlasManager* atlases = AtlasManager::instance())
    {
        // The handle and the icon name are captured by value, not through this, because the
        // callback may run after the method has returned.
        const Handle<ui::Sprite> target = logo;
        atlases->LoadAtlas(Text("atlas_task"), [target, icon](const std::shared_ptr<const Atlas>&)
                           { SetSprite(target, icon.str(), true); });
    }

    const auto& list = task->rewards;
    if (list.Count() == 2)
        SetText(rewards, Format("{0} x{1}  {2} x{3}", {FormatArg(RewardTitle(list[0])), FormatArg(list[0] ? list[0]->count : 0),
                                                        FormatArg(RewardTitle(list[1])), FormatArg(list[1] ? list[1]->count : 0)}));
    else if (list.Count() == 1)
        SetText(rewards, Format("{0} x{1}", {FormatArg(RewardTitle(list[0])), FormatArg(list[0] ? list[0]->count : 0)}));

    // Progress beyond the total also counts as finished, and so does 0 of 0. Claim mark and
    // counter are opposites; the go button also needs a target window, so 2 of 5 without one shows
    // just the counter.
    const bool finished = task->curTime >= task->totalTime;
    SetActive(time, !finished);
    SetActive(lingjiangObj, finished);
    const bool canGo = !finished && !uiStr.IsNullOrEmpty();
    SetActive(gotoObj, canGo);
    SetActive(gotoLb, canGo);
    if (!finished)
        SetText(time, Format("[ffe5d2][ff3917]{0}[-]/{1}[-]", {FormatArg(task->curTime), FormatArg(task->totalTime)}));
}

ZEV_REGISTER_TYPE(ZevDailyTaskContentProp);
} // namespace zev
