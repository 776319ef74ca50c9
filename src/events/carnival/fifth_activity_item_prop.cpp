/*
 * Binds a task row, whose button either claims the reward or leads to the window where the task is
 * done. Progress is checked first: once havaCount reaches needCount, ReceivedStatus sets the
 * button, and before that the task type does.
 */
#include "events/carnival/fifth_activity_item_prop.h"

#include "engine/type_registry.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/carnival.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void FifthActivityItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    gotoLabel = services::LabelAt(root, 1);
    face = services::SpriteAt(root, 0);
    button = ButtonAt(root, 0);
    // Hidden until a binding finds that the task has a window to go to.
    SetActive(gotoLabel, false);
    TakeSlots(root, slots);
}

void FifthActivityItemProp::ZevDoBindValue(const Ref<FifthSingleActivity>& row)
{
    if (!row)
        return;
    BindSlots(slots, row->rewarItemList);
    if (row->havaCount >= row->needCount)
    {
        switch (row->ReceivedStatus)
        {
        case 2:
            SetSprite(face, "ui_jl_yilingqu", true);
            SetActive(gotoLabel, false);
            SetButton(button, false);
            break;
        case 1:
            SetSprite(face, "ui_yj_lingjiangli", true);
            SetActive(gotoLabel, false);
            SetButton(button, true);
            break;
        case 0:
            SetSprite(face, " ", false);
            SetActive(gotoLabel, false);
            SetButton(button, false);
            break;
        default:
            break;
        }
    }
    else
    {
        // Two lookups lead from the task type to a window: the type gives a typeName, and that
        // gives a uiStr. If no uiStr is found, the button is disabled with a blank face. Type 4
        // has one, while an unknown type such as 99 ends up without.
        const Text typeName = ResTableFullNameWrapper::GetItem(Text("act_target_task"), Text(std::to_string(row->taskType)),
                                                               Text("typeName"));
        const Text uiStr = ResTableFullNameWrapper::GetItem(Text("target_task"), typeName, Text("uiStr"));
        const bool canGo = !uiStr.IsNullOrEmpty();
        SetSprite(face, canGo ? "ui_com_qianwang" : " ", true);
        SetActive(gotoLabel, canGo);
        SetButton(button, canGo);
    }
    SetText(title, GoalTitle(row->activityTarget, row->havaCount, row->needCount));
}

ZEV_REGISTER_TYPE(FifthActivityItemProp);
} // namespace zev
