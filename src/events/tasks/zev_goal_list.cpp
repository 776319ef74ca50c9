/*
 * Passes the goal response to each tab and reports whether one of them shows a red dot.
 */
#include "events/tasks/zev_goal_list.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/signin.h"

namespace zev
{
using namespace events;

bool ZevGoalList::ZevLoadHint(const Ref<ZevGoalTaskResp>& resp)
{
    bool any = false;
    // The call stands before "|| any" so that it is not short-circuited: later tabs must still
    // refresh their marks.
    for (const Handle<GameObject>& row : items)
        if (GameObject* r = row.Get())
            if (auto* tab = r->GetComponent<ZevGoalItemProp>())
                any = tab->ZevLoadHint(resp) || any;
    return any;
}

ZEV_REGISTER_TYPE(ZevGoalList);
} // namespace zev
