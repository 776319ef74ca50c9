/*
 * Shows one day tab: the bind stores the day and sets the title, and ZevLoadHint later derives the
 * red dot and finished mark from the goal response.
 */
#include "events/tasks/zev_goal_item_prop.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void ZevGoalItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    checkObj = services::ObjectAt(root, 0);
    hint = services::ObjectAt(root, 1);
    finished = services::ObjectAt(root, 2);
    title = services::LabelAt(root, 0);
}

void ZevGoalItemProp::ZevDoBindValue(const int32_t& day)
{
    SetText(title, Localized("goaltitle_" + std::to_string(day)));
}

// Must follow the bind, since val selects the day's tasks. A null response returns false and
// leaves both marks untouched.
bool ZevGoalItemProp::ZevLoadHint(const Ref<ZevGoalTaskResp>& resp)
{
    if (!resp)
        return false;
    bool claimable = false;
    // Starts true, so a day without tasks counts as finished; one task with a status other than 3
    // clears it.
    bool allDone = true;
    for (const auto& task : resp->tasks)
    {
        if (!task || task->day != val)
            continue;
        claimable = claimable || task->status == 1;
        allDone = allDone && task->status == 3;
    }
    const bool dot = resp->currentDay >= val && claimable && resp->currentDay < 10;
    SetActive(hint, dot);
    SetActive(finished, allDone);
    return dot;
}

ZEV_REGISTER_TYPE(ZevGoalItemProp);
} // namespace zev
