/*
 * Runs the task panel: opening it, ordering its tasks and claiming their rewards. Show stores the
 * record and the activity type in the static JiaNianHuaState, and LoadValue sorts and binds from
 * there. A click on an unfinished task leads to the place where it is done; on a finished one it
 * sends a claim. The reply's status goes into the record before the rows are redrawn, the opener
 * is told and the reward is shown.
 */
#include "events/carnival/task_activity_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/carnival_windows_api.h"
#include "api/reward_order.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "events/tasks/task_go_to_helper.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/recharge.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using namespace events;

void TaskActivityZevUIManager::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                    const Ref<FifthActivity>& data, int32_t activityType)
{
    // Without a record nothing opens, and the state stored by an earlier call stays in place.
    if (!data)
        return;
    JiaNianHuaState::taskItems = data;
    // Kept for OnGetBtnClick, which derives the request's receivedType from it.
    JiaNianHuaState::taskActivityType = activityType;
    events::ShowPanelClass<TaskActivityZevUIManager>(parent, obj, std::move(update), std::move(cacheObj),
                                                     "ui_win_leijixiaofei", {"ui_item_daychongzhi"});
}

void TaskActivityZevUIManager::Awake()
{
    JiaNianHuaUIBase::Awake();
    taskItemList = carnival::ListOn<TaskActivityList>(gameObject(), 0);
    if (TaskActivityList* list = taskItemList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &TaskActivityZevUIManager::OnGetBtnClick));
    }
}

void TaskActivityZevUIManager::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindleijixiaofeiGift();
}

// Sorts in place and returns the same list, so the caller's own list changes.
List<Ref<FifthSingleActivity>>& TaskActivityZevUIManager::ZevSortTaskActivities(List<Ref<FifthSingleActivity>>& list)
{
    if (list.IsNull())
        return list;
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<FifthSingleActivity>& a, const Ref<FifthSingleActivity>& b)
                     {
                         // Null entries go to the end. Two nulls compare as equal, which the sort
                         // needs for a consistent ordering.
                         if (!a || !b)
                             return a != nullptr && b == nullptr;
                         // The status decides first; within one status the pair does, so task type
                         // 2 with sub-task 9 comes before type 3 with sub-task 1.
                         return RewardBefore(a->ReceivedStatus, std::pair(a->taskType, a->subTaskType),
                                             b->ReceivedStatus, std::pair(b->taskType, b->subTaskType));
                     });
    return list;
}

void TaskActivityZevUIManager::BindleijixiaofeiGift()
{
    const Ref<FifthActivity>& record = JiaNianHuaState::taskItems;
    TaskActivityList* list = taskItemList.Get();
    if (!list || !record)
        return;
    // Reorders the list inside the stored record, not a copy.
    ZevSortTaskActivities(record->fifthSinglelist);
    list->UpdateList(record->fifthSinglelist, 0, false);
    list->UpdatePosition(0);
    list->Reposition();
}

void TaskActivityZevUIManager::OnGetBtnClick(const Ref<FifthSingleActivity>& item)
{
    if (!item)
        return;
    // At 3 of 5 the click only leads the player on and sends no request; at 5 of 5 it goes on to
    // the claim.
    if (item->havaCount < item->needCount)
    {
        const Ref<IResTable> table = ResTableContainer::GetTable(Text("act_target_task"));
        // The place is the "typeName" column of the row keyed by the task type; if the table is
        // missing, an empty text is passed on.
        const Text where = table ? table->Get(Text(std::to_string(item->taskType)), Text("typeName")) : Text("");
        TaskGoToHelper::ZevGoToMethed(Handle<GameObject>(gameObject()), where, true);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    // Holds its own reference, so the claim is settled in the record that was clicked even if
    // another one has been stored by then.
    const Ref<FifthActivity> record = JiaNianHuaState::taskItems;
    ZEV_FAIL_NULL(facade);
    if (!record)
        return;
    const List<Text> names = GetAllWuJiangNames(*facade);
    auto request = MakeRef<GetHuoDongTaskGiftReq>();
    request->activityID = record->activityID;
    request->giftID = item->taskType;
    // A task is identified by type and sub-task type together; the reply handler finds the stored
    // entry by the same pair.
    request->subTaskId = item->subTaskType;
    // Type 19 sends 2, and type 18 sends 1.
    request->receivedType = JiaNianHuaState::taskActivityType == 19 ? 2 : 1;
    // Redraws the rows in their present order. Sorting again is left to showClaimed, which does it
    // only after a successful claim.
    auto updateList = WhileAlive(*this,
                                 [this]
                                 {
                                     if (TaskActivityList* list = taskItemList.Get())
                                         for (const Ref<FifthSingleActivity>& value : list->ZevData())
                                             list->ZevUpdateValue(value);
                                 });
    // Hands out the opener's callback instead of calling it, because ClaimSettled takes it as an
    // argument.
    auto panelUpdate = WhileAlive(*this, [this] { return onUpdate; });
    // Settling the claim may close the window: showing it asks again.
    auto showClaimed =
        WhileAlive(*this,
                   [this, item, names](const Ref<ZevGetHuoDongGiftResp>& reply)
                   {
                       if (carnival::Received(reply))
                       {
                           jiangli::ShowReceived(gameObject(), viewObj, item->rewarItemList, names, false);
                           // Sorts again with the new status, which moves the claimed task behind
                           // the open ones.
                           BindleijixiaofeiGift();
                       }
                       else
                           kit::Toast("jianianhua_notget");
                   });
    ZevGetDailyTaskGift(
        *facade, request,
        [item, record, updateList, panelUpdate, showClaimed](const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            if (!reply)
                return;
            carnival::FoldReply(*reply);
            jianianhuaZevUIManager::updateplayerdata();
            // A reply without a gift leaves the stored status as it was. The write has to come
            // before updateList, so that the redrawn rows can show it.
            if (reply->gift)
                if (const Ref<FifthSingleActivity> stored =
                        record->FindFifthSingleActivity(item->taskType, item->subTaskType))
                    stored->ReceivedStatus = reply->gift->ReceivedStatus;
            jianianhuaZevUIManager::addJiaNianHuaList(JiaNianHuaState::totaldataresp);
            updateList();
            carnival::ClaimSettled(panelUpdate());
            showClaimed(reply);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(TaskActivityZevUIManager);
} // namespace zev
