#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/task_activity_list.h"

#include <cstdint>

namespace zev
{
struct FifthActivity;
struct FifthSingleActivity;

/// The task panel (types 18 and 19): tasks claim at their need count, or lead to where they are done.
class TaskActivityZevUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "TaskActivityZevUIManager";
    Handle<TaskActivityList> taskItemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FifthActivity>& data, int32_t activityType);
    void Awake() override;
    void LoadValue() override;
    void BindleijixiaofeiGift();
    void InitleijixiaofeiGift() { BindleijixiaofeiGift(); }
    /// Claimable first, then in progress, then claimed; each by task type and sub-task type.
    static List<Ref<FifthSingleActivity>>& ZevSortTaskActivities(List<Ref<FifthSingleActivity>>& list);
    void OnGetBtnClick(const Ref<FifthSingleActivity>& item);
};
} // namespace zev
