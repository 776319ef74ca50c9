/*
 * Describes the country-task replies and their nested records to the protocol layer, and copies
 * one record into another. Each Info() ties wire tags to members in a table that is built on the
 * first call and shared afterwards; the registrar at the end hands all of these functions over
 * during static initialisation. The CopyFrom methods leave the receiver untouched when the source
 * is missing. They differ in depth: box lists are cloned, nested box records are filled in place,
 * and the daily task list is shared. The two target getters read the country's box list as it
 * stands and cache nothing.
 */
#include "protocol/messages/nation_war_task.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
// The function-local static is built once, on the first call, and every later call returns the
// same object, so callers may keep the reference. The other Info() functions work the same way.
const MessageInfo& ZevTaskVitalityBox::Info()
{
    using M = ZevTaskVitalityBox;
    // The number in each row is the tag that identifies the field in serialized data, so
    // renumbering a row breaks exchange with a peer that uses the old number. The tests hold a
    // second list of tags, names and kinds that must change together with these rows.
    static const MessageInfo info = Describe<M>("ZevTaskVitalityBox", {
                                                                          {1, ZEV_MEMBER(boxId)},
                                                                          {2, ZEV_MEMBER(status)},
                                                                          {3, ZEV_MEMBER(items)},
                                                                          {4, ZEV_MEMBER(vitality)},
                                                                      });
    return info;
}

const MessageInfo& ZevCountryTaskVitalityBox::Info()
{
    using M = ZevCountryTaskVitalityBox;
    // The box list is a list of records that have a table of their own, so a change to
    // ZevTaskVitalityBox also changes what is nested under tag 5 here.
    static const MessageInfo info = Describe<M>("ZevCountryTaskVitalityBox", {
                                                                                 {1, ZEV_MEMBER(taskID)},
                                                                                 {2, ZEV_MEMBER(aimCountry)},
                                                                                 {3, ZEV_MEMBER(leaveTime)},
                                                                                 {4, ZEV_MEMBER(countryVitality)},
                                                                                 {5, ZEV_MEMBER(countryTaskVitalityBoxes)},
                                                                             });
    return info;
}

const MessageInfo& ZevSingleTaskVitalityBox::Info()
{
    using M = ZevSingleTaskVitalityBox;
    static const MessageInfo info = Describe<M>("ZevSingleTaskVitalityBox", {
                                                                                {1, ZEV_MEMBER(singleVitality)},
                                                                                {2, ZEV_MEMBER(singleTaskVitalityBoxes)},
                                                                            });
    return info;
}

const MessageInfo& ZevInitCountryTaskVitalityBox::Info()
{
    using M = ZevInitCountryTaskVitalityBox;
    static const MessageInfo info = Describe<M>("ZevInitCountryTaskVitalityBox", {
                                                                                     {1, ZEV_MEMBER(status)},
                                                                                     {2, ZEV_MEMBER(countryTaskVitalityBox)},
                                                                                     {3, ZEV_MEMBER(singleTaskVitalityBox)},
                                                                                 });
    return info;
}

const MessageInfo& ZevInitCountryDailyTask::Info()
{
    using M = ZevInitCountryDailyTask;
    // The tasks row is the one marked Optional in these tables, and the test catalogue expects
    // that flag.
    static const MessageInfo info = Describe<M>("ZevInitCountryDailyTask", {
                                                                               {1, ZEV_MEMBER(myBoxInfo)},
                                                                               {2, ZEV_MEMBER(tasks), field::Optional},
                                                                           });
    return info;
}

const MessageInfo& CountryDailyTaskResp::Info()
{
    using M = CountryDailyTaskResp;
    // Absent goes with the member's declaration, which has no New(): the list starts null rather
    // than empty. Flag and declaration have to agree, since the catalogue test expects the
    // constructor to leave this list absent.
    static const MessageInfo info = Describe<M>("CountryDailyTaskResp", {
                                                                            {1, ZEV_MEMBER(status)},
                                                                            {2, ZEV_MEMBER(items), field::Absent},
                                                                            {3, ZEV_MEMBER(playerInfo)},
                                                                            {4, ZEV_MEMBER(infos)},
                                                                            {5, ZEV_MEMBER(packageItems)},
                                                                            {6, ZEV_MEMBER(dailyTaskInfo)},
                                                                        });
    return info;
}

const MessageInfo& ZevCountryDailyTaskVitalityRewardResp::Info()
{
    using M = ZevCountryDailyTaskVitalityRewardResp;
    // The order differs from CountryDailyTaskResp: playerInfo has tag 5 here but 3 there, and
    // infos has 3 here but 4 there. Rows can't be copied between the two tables without checking
    // the numbers.
    static const MessageInfo info = Describe<M>("ZevCountryDailyTaskVitalityRewardResp", {
                                                                                             {1, ZEV_MEMBER(status)},
                                                                                             {2, ZEV_MEMBER(items)},
                                                                                             {3, ZEV_MEMBER(infos)},
                                                                                             {4, ZEV_MEMBER(packageItems)},
                                                                                             {5, ZEV_MEMBER(playerInfo)},
                                                                                             {6, ZEV_MEMBER(boxInfo)},
                                                                                         });
    return info;
}

const MessageInfo& ZevCountryTaskRewardResp::Info()
{
    using M = ZevCountryTaskRewardResp;
    // Tags 1 to 5 match the daily box reward reply; tag 6 carries the country's task record
    // instead.
    static const MessageInfo info = Describe<M>("ZevCountryTaskRewardResp", {
                                                                                {1, ZEV_MEMBER(status)},
                                                                                {2, ZEV_MEMBER(items)},
                                                                                {3, ZEV_MEMBER(infos)},
                                                                                {4, ZEV_MEMBER(packageItems)},
                                                                                {5, ZEV_MEMBER(playerInfo)},
                                                                                {6, ZEV_MEMBER(countryTaskInfo)},
                                                                            });
    return info;
}

const MessageInfo& ZevSingleTaskRewardResp::Info()
{
    using M = ZevSingleTaskRewardResp;
    // Same first five tags again, with the player's own box record under tag 6.
    static const MessageInfo info = Describe<M>("ZevSingleTaskRewardResp", {
                                                                               {1, ZEV_MEMBER(status)},
                                                                               {2, ZEV_MEMBER(items)},
                                                                               {3, ZEV_MEMBER(infos)},
                                                                               {4, ZEV_MEMBER(packageItems)},
                                                                               {5, ZEV_MEMBER(playerInfo)},
                                                                               {6, ZEV_MEMBER(singleTaskInfo)},
                                                                           });
    return info;
}

void ZevTaskVitalityBox::CopyFrom(const Ref<ZevTaskVitalityBox>& sou)
{
    // The check comes before any assignment, so a null source leaves every member as it was
    // instead of being dereferenced or half copied.
    if (!CopySourcePresent(sou.get(), "ZevTaskVitalityBox"))
        return;
    boxId = sou->boxId;
    status = sou->status;
    // The entries become new records, so later edits to the source's reward items don't show up in
    // this box.
    CopyCloned(items, sou->items);
    vitality = sou->vitality;
}

void ZevCountryTaskVitalityBox::CopyFrom(const Ref<ZevCountryTaskVitalityBox>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevCountryTaskVitalityBox"))
        return;
    taskID = sou->taskID;
    aimCountry = sou->aimCountry;
    leaveTime = sou->leaveTime;
    countryVitality = sou->countryVitality;
    // Cloning goes down two levels: the boxes are new records, and so are the reward items inside
    // them.
    CopyCloned(countryTaskVitalityBoxes, sou->countryTaskVitalityBoxes);
}

int64_t ZevCountryTaskVitalityBox::MaxTargetNum() const
{
    // The count is unsigned, so the zero test must come before n - 1, which would otherwise wrap
    // to a huge index.
    const std::size_t n = countryTaskVitalityBoxes.Count();
    // A null last entry also gives 0; there is no fall back to an earlier box.
    if (n == 0 || !countryTaskVitalityBoxes[n - 1])
        return 0;
    // This is the last box by position, not the largest value: boxes of 300 and 200 would give
    // 200. The result is the final target only while the list is in ascending order.
    return countryTaskVitalityBoxes[n - 1]->vitality;
}

int64_t ZevCountryTaskVitalityBox::NearTargetNum() const
{
    // List order decides, and null entries are skipped. With statuses 1, 2, 2 and vitalities 100,
    // 200, 300 the result is 200. A return of 0 can mean no match or a matching box whose vitality
    // is 0.
    for (const auto& box : countryTaskVitalityBoxes)
        if (box && box->status == 2)
            return box->vitality;
    return 0;
}

void ZevSingleTaskVitalityBox::CopyFrom(const Ref<ZevSingleTaskVitalityBox>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevSingleTaskVitalityBox"))
        return;
    singleVitality = sou->singleVitality;
    // Cloned as in the country record, so the two sides share no box.
    CopyCloned(singleTaskVitalityBoxes, sou->singleTaskVitalityBoxes);
}

void ZevInitCountryTaskVitalityBox::CopyFrom(const Ref<ZevInitCountryTaskVitalityBox>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevInitCountryTaskVitalityBox"))
        return;
    status = sou->status;
    // An existing record is filled rather than replaced, so code that already holds a reference to
    // it sees the new values. When the source lacks the record, the receiver keeps its old one
    // even though status has just been overwritten.
    CopyClonedIfPresent(countryTaskVitalityBox, sou->countryTaskVitalityBox);
    CopyClonedIfPresent(singleTaskVitalityBox, sou->singleTaskVitalityBox);
}

void ZevInitCountryDailyTask::CopyFrom(const Ref<ZevInitCountryDailyTask>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevInitCountryDailyTask"))
        return;
    CopyClonedIfPresent(myBoxInfo, sou->myBoxInfo);
    // Unlike the box lists, this assignment shares the list itself: entries added through one side
    // appear on the other. The test expects this sharing.
    tasks = sou->tasks;
}

namespace nation_war_task_records
{
// Constructed during static initialisation, before main code can rely on it. It receives function
// addresses, not finished tables; as each table is a local static, it is built whenever its
// function is first called, even that early.
const MessageRegistrar registrar{&ZevTaskVitalityBox::Info,
                                 &ZevCountryTaskVitalityBox::Info,
                                 &ZevSingleTaskVitalityBox::Info,
                                 &ZevInitCountryTaskVitalityBox::Info,
                                 &ZevInitCountryDailyTask::Info,
                                 &CountryDailyTaskResp::Info,
                                 &ZevCountryDailyTaskVitalityRewardResp::Info,
                                 &ZevCountryTaskRewardResp::Info,
                                 &ZevSingleTaskRewardResp::Info};
} // namespace nation_war_task_records
} // namespace zev
