#pragma once

#include "protocol/message_info.h"
#include "protocol/messages/nation_war.h"
#include "protocol/messages/shared_records.h"

namespace zev
{
/// The envelope of every reply requested with the include-other flag: the reply proper in obj,
/// plus the side data that the operation changed.
template <class T> struct ZevObjPackage final : MessageBase
{
    Ref<T> obj;
    List<Ref<ZevTaskContent>> taskContents; // null until a reply carries entries; null means "none"
    bool finishTask = false;                // taskContents is to be taken into the task cache
    Ref<ActiveConditionGiftResp> activeConditionInfo;
    float teamFightSum = 0; // 0 or less: unchanged
    Ref<CountryWarTask> countryTask;

    static const MessageInfo& Info();
};

template <class T> const MessageInfo& ZevObjPackage<T>::Info()
{
    using M = ZevObjPackage<T>;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(obj)},          {2, ZEV_MEMBER(taskContents), field::Absent},
        {3, ZEV_MEMBER(finishTask)},   {4, ZEV_MEMBER(activeConditionInfo)},
        {5, ZEV_MEMBER(teamFightSum)}, {6, ZEV_MEMBER(countryTask)},
    };
    static const MessageInfo info = Describe<M>("ZevObjPackage", fields);
    return info;
}

/// The facade's caches as unpacking an envelope sees them.
class EnvelopeSink
{
public:
    virtual ~EnvelopeSink() = default;
    virtual void MergeTaskContents(const List<Ref<ZevTaskContent>>& contents) = 0;
    virtual void ClearTaskContents() = 0;
    virtual void SetCountryTaskHint(bool isDailyTaskHit, int32_t countryTaskStatus) = 0;
    virtual void AddConditionGifts(const List<Ref<ZevConditionGiftResp>>& gifts) = 0;
    virtual void SetTeamFightSum(float teamFightSum) = 0;
};

/// Applies the side data in its fixed order: tasks, country task, condition gifts, team fight.
void ApplyEnvelopeSideData(bool finishTask, const List<Ref<ZevTaskContent>>& taskContents,
                           const Ref<CountryWarTask>& countryTask,
                           const Ref<ActiveConditionGiftResp>& activeConditionInfo, float teamFightSum,
                           EnvelopeSink& sink);

/// Applies the side data, then hands back the reply proper for the caller's completion callback.
template <class T> Ref<T> UnpackEnvelope(const ZevObjPackage<T>& package, EnvelopeSink& sink)
{
    ApplyEnvelopeSideData(package.finishTask, package.taskContents, package.countryTask, package.activeConditionInfo,
                          package.teamFightSum, sink);
    return package.obj;
}
} // namespace zev
