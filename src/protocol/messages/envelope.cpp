/*
 * Passes an envelope's side data on to the sink, each part only if its own flag or value says that
 * it changed. Parts that are missing or unflagged cause no call at all.
 */
#include "protocol/messages/envelope.h"

#include "protocol/messages/requests.h"

namespace zev
{
void ApplyEnvelopeSideData(bool finishTask, const List<Ref<ZevTaskContent>>& taskContents,
                           const Ref<CountryWarTask>& countryTask,
                           const Ref<ActiveConditionGiftResp>& activeConditionInfo, float teamFightSum,
                           EnvelopeSink& sink)
{
    if (finishTask)
    {
        // Null and empty differ here: a null list clears the cached tasks, while an empty list
        // that is present is still merged.
        if (taskContents.IsNull())
            sink.ClearTaskContents();
        else
            sink.MergeTaskContents(taskContents);
    }
    if (countryTask && countryTask->isActiveUrl)
        sink.SetCountryTaskHint(countryTask->isDailyTaskHit, countryTask->countryTaskStatus);
    if (activeConditionInfo && activeConditionInfo->hasNewConditionGift)
        sink.AddConditionGifts(activeConditionInfo->conditionGiftResps);
    if (teamFightSum > 0)
        sink.SetTeamFightSum(teamFightSum);
}

namespace envelope_records
{
// The envelope of a parameterless reply stands for every envelope in the cross-checks.
const MessageRegistrar registrar{&ZevObjPackage<ServerAccept>::Info};
} // namespace envelope_records
} // namespace zev
