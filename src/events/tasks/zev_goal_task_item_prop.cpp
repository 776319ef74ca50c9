/*
 * Fills one goal task row: title from the target_task table, button and state text from the event
 * day and task status, then progress and up to two reward cells. ZevCurrentDay must be set before
 * the bind, which reads it once; changing it later does not redraw the row.
 */
#include "events/tasks/zev_goal_task_item_prop.h"

#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/task_row_steps.h"
#include "events/tasks/zev_goal_task_item_reward_prop.h"
#include "gamedata/tables/mode_tables.h"
#include "protocol/messages/signin.h"

#include <string>
#include <string_view>

namespace zev
{
using namespace events;

namespace
{
// Strips plain spaces from both ends, not tabs or other whitespace; a text of spaces alone becomes
// empty.
std::string TrimmedString(const Text& text)
{
    std::string_view v = text.view();
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return std::string(v);
}
} // namespace

void ZevGoalTaskItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    count = services::LabelAt(root, 1);
    GotoLB = services::LabelAt(root, 2);
    exception = services::LabelAt(root, 3);
    btn = ButtonAt(root, 0);
    btnIcon = services::SpriteAt(root, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = CellOn<ZevGoalTaskItemRewardProp>(services::ObjectAt(root, i));
}

void ZevGoalTaskItemProp::ZevDoBindValue(const Ref<ZevGoalTaskItem>& task)
{
    if (!task)
        return;
    const Text format = Cell("target_task", task->taskType, "desc");
    const Text uiStr = Cell("target_task", task->taskType, "uiStr");
    const int32_t v = task->val;
    if (task->taskType == "pve")
    {
        // Ten stages make a chapter, and val counts from 0 while the table keys count from 1. A
        // val of 12 gives chapter 2, stage 3, and mode text pveModel_0.
        const int32_t chapter = v / 10 + 1;
        const std::string stage =
            TrimmedString(Cell("pve_daguan", ZevPVEHelper::GetDaGuanKey(chapter), "name")) + " " +
            Cell("pve_xiaoguan", ZevPVEHelper::GetXiaoGuanKey(chapter, v % 10 + 1), "title").str();
        SetText(title, Format(format, {FormatArg(Localized("pveModel_" + std::to_string(v / 1000))), FormatArg(stage)}));
    }
    else if (task->taskType == "tongtianta")
        SetText(title, Format(format, {FormatArg(v)}));
    else
        SetText(title, Format(format, {FormatArg(task->needCount)}));

    const int32_t day = ZevCurrentDay;
    bool enabled = false;
    std::string icon;
    std::string state;
    std::string go;
    bool natural = false;
    // The order of these tests matters. The end of the event outranks the status, so an unclaimed
    // reward reads Expired from day 10 on. A later day's task comes next and gets an enabled
    // button without icon or text, whatever its status. Only then does status 0 offer the target
    // window, if there is one, and 1 the claim.
    if (day >= 10)
        state = Localized(task->status == 3 ? "goalstatus_3" : "Expired").str();
    else if (task->day > day)
        enabled = true;
    else if (task->status == 0)
    {
        if (!uiStr.IsNullOrEmpty())
        {
            enabled = true;
            icon = "ui_com_qianwang";
            go = Localized("goto").str();
            natural = true;
        }
    }
    else if (task->status == 1)
    {
        enabled = true;
        icon = "ui_yj_lingjiangli";
        natural = true;
    }
    else
        state = Localized("goalstatus_3").str();
    // Button, icon and both texts are written on each bind, empty ones included, so a reused row
    // keeps nothing from its previous task.
    SetButton(btn, enabled);
    SetSprite(btnIcon, icon, natural);
    SetText(exception, state);
    SetText(GotoLB, go);

    SetText(count, Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(task->currentCount), FormatArg(task->needCount)}));
    // Bounded by both sizes: rewards beyond the two cells are not shown.
    for (std::size_t i = 0; i < task->rewards.Count() && i < cells.size(); ++i)
        if (ZevGoalTaskItemRewardProp* cell = cells[i].Get())
            cell->ZevBindValue(task->rewards[i]);
}

ZEV_REGISTER_TYPE(ZevGoalTaskItemProp);
} // namespace zev
