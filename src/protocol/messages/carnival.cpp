/*
 * Gives the event records their field tables, lookups and copy rules. Each Info builds its table
 * once, on the first call, and hands out the same object from then on; records of one shape get
 * theirs from a shared template, so their tags cannot drift apart. The lookups all end in
 * FirstWhere, which walks a list in order and passes over null entries. The CopyFrom methods
 * refresh a record in place, and they differ in what they leave alone. The registrar at the end is
 * given the address of every Info here, so a new record needs an entry there as well as its table.
 */
#include "protocol/messages/carnival.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/shape_tables.h"

#include <string_view>
#include <vector>

namespace zev
{
namespace
{
// Gives the first entry in list order that the predicate accepts, or null when there is none. The
// null test comes before the call, so predicates can take a plain reference and need no check of
// their own.
template <class T, class Pred> Ref<T> FirstWhere(const List<Ref<T>>& list, Pred pred)
{
    for (const auto& e : list)
        if (e && pred(*e))
            return e;
    return nullptr;
}

// Turns the reference found into a yes or no, so an empty list, or one holding only null entries,
// gives false.
template <class T, class Pred> bool AnyWhere(const List<Ref<T>>& list, Pred pred)
{
    return static_cast<bool>(FirstWhere(list, pred));
}

// The tables of the donation events' records, one per record shape: every event's class of a shape
// travels alike.
template <class M> MessageInfo DescribeDonateReward(std::string_view name)
{
    // ZEV_MEMBER is given just a member's name, and each function that uses it has M standing for
    // the record's class. Here M is the template parameter; the Info methods declare it as an
    // alias. A class lacking one of the three members does not compile.
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(donateItem)},
                                 {2, ZEV_MEMBER(rewardItems)},
                                 {3, ZEV_MEMBER(donateScore)},
                             });
}

// The status here is the target's own, next to the count it needs and the items it gives. The
// three donation events each have a class of this shape, and a change of a tag here changes all of
// them.
template <class M> MessageInfo DescribeDonationTarget(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(id)},
                                 {2, ZEV_MEMBER(status)},
                                 {3, ZEV_MEMBER(needCount)},
                                 {4, ZEV_MEMBER(rewardItems)},
                             });
}

// Tags 8 to 10 are marked optional, but tag 11 after them is not. The table covers rankRewards,
// although CopyDonationInit below leaves that member out, so reading a record and copying one do
// not fill the same members.
template <class M> MessageInfo DescribeDonationInit(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(singleReward)},
                                 {2, ZEV_MEMBER(needCount)},
                                 {3, ZEV_MEMBER(curCount)},
                                 {4, ZEV_MEMBER(rewards)},
                                 {5, ZEV_MEMBER(timesup)},
                                 {6, ZEV_MEMBER(activityID)},
                                 {7, ZEV_MEMBER(myBuildCount)},
                                 {8, ZEV_MEMBER(leaveTime), field::Optional},
                                 {9, ZEV_MEMBER(activityDes), field::Optional},
                                 {10, ZEV_MEMBER(myRank), field::Optional},
                                 {11, ZEV_MEMBER(rankRewards)},
                             });
}

// Has both rewardsItem at tag 3 and rewards at tag 4, two members with nearly the same name. The
// members from tag 6 on are optional.
template <class M> MessageInfo DescribeDonationBuild(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(status)},
                                 {2, ZEV_MEMBER(curCount)},
                                 {3, ZEV_MEMBER(rewardsItem)},
                                 {4, ZEV_MEMBER(rewards)},
                                 {5, ZEV_MEMBER(playerInfo)},
                                 {6, ZEV_MEMBER(infos), field::Optional},
                                 {7, ZEV_MEMBER(packageItems), field::Optional},
                                 {8, ZEV_MEMBER(myBuildCount), field::Optional},
                                 {9, ZEV_MEMBER(leaveTime), field::Optional},
                             });
}

// The request names the event first and the target within it second; both are needed, as the id is
// that of a target in one event's list.
template <class M> MessageInfo DescribeTargetClaim(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(activityID)},
                                 {2, ZEV_MEMBER(id)},
                             });
}

// Close to the table of DescribeDonationBuild but without rewardsItem, so every later member sits
// one tag lower: rewards is 4 there and 3 here, leaveTime 9 there and 8 here. The two cannot share
// one list of fields.
template <class M> MessageInfo DescribeTargetClaimReply(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(status)},
                                 {2, ZEV_MEMBER(curCount)},
                                 {3, ZEV_MEMBER(rewards)},
                                 {4, ZEV_MEMBER(playerInfo)},
                                 {5, ZEV_MEMBER(infos), field::Optional},
                                 {6, ZEV_MEMBER(packageItems), field::Optional},
                                 {7, ZEV_MEMBER(myBuildCount), field::Optional},
                                 {8, ZEV_MEMBER(leaveTime), field::Optional},
                             });
}

// The shared members of a draw's reply, by the same tags for every draw.
template <class M> std::vector<FieldOf<M>> DrawReplyFields()
{
    // Takes up tags 1 to 6. ZevStartDiceResp adds its own members from tag 7 on, so another shared
    // member here would collide with those.
    return {
        {1, ZEV_MEMBER(success)}, {2, ZEV_MEMBER(resp)},         {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},   {5, ZEV_MEMBER(packageItems)}, {6, ZEV_MEMBER(resultItems)},
    };
}

// Every member but the rank rewards, which stay those of the copy first made.
template <class M> void CopyDonationInit(M& to, const Ref<M>& sou, const char* name)
{
    // Tested before anything is written, so the early return leaves the receiver exactly as it
    // was.
    if (!CopySourcePresent(sou.get(), name))
        return;
    to.singleReward = sou->singleReward;
    to.needCount = sou->needCount;
    to.curCount = sou->curCount;
    // Assigning a List shares it: afterwards both records refer to the same rewards, and a change
    // to an entry through one is seen through the other.
    to.rewards = sou->rewards;
    to.timesup = sou->timesup;
    to.activityID = sou->activityID;
    to.myBuildCount = sou->myBuildCount;
    to.leaveTime = sou->leaveTime;
    to.activityDes = sou->activityDes;
    to.myRank = sou->myRank;
}

// Works for any record with an activityID member. If two entries carry the same id, the earlier
// one is returned.
template <class T> Ref<T> ByActivityId(const List<Ref<T>>& list, int32_t activityId)
{
    return FirstWhere(list, [activityId](const T& e) { return e.activityID == activityId; });
}

// The same search by giftID, which the first, third and fourth kinds of event use for their gifts.
// The fifth kind needs two keys and has its own search.
template <class T> Ref<T> ByGiftId(const List<Ref<T>>& list, int32_t giftID)
{
    return FirstWhere(list, [giftID](const T& e) { return e.giftID == giftID; });
}

// The name is captured by reference, which holds because the predicate is used up inside this call
// and is not kept.
Ref<DuiHuanHorse> ByName(const List<Ref<DuiHuanHorse>>& list, const Text& name)
{
    return FirstWhere(list, [&name](const DuiHuanHorse& e) { return e.name == name; });
}
} // namespace

// Only the exact value 1 counts; 0, 2 or any other status gives false.
bool FirstSingleActivity::IsGet() const { return ReceivedStatus == 1; }
bool FifthSingleActivity::IsGet() const { return ReceivedStatus == 1; }

Ref<FirstSingleActivity> FirstActivity::FindFirstSingleActivity(int32_t giftID) const { return ByGiftId(firstsinglelist, giftID); }
// One gift is enough: with statuses 0, 2 and 1 the third makes the whole event answer true. An
// event without gifts answers false.
bool FirstActivity::IsGet() const
{
    return AnyWhere(firstsinglelist, [](const FirstSingleActivity& e) { return e.IsGet(); });
}

Ref<ThirdSingleActivity> ThirdActivity::FindThirdSingleActivity(int32_t giftID) const { return ByGiftId(thirdsinglelist, giftID); }
// Reads the isCan flag of the gifts, not a status as FirstActivity does, although both methods
// have the same name.
bool ThirdActivity::IsGet() const
{
    return AnyWhere(thirdsinglelist, [](const ThirdSingleActivity& e) { return e.isCan; });
}

Ref<FourthSingleActivity> FourthActivity::FindFourthSingleActivity(int32_t giftID) const
{
    return ByGiftId(fourthsinglelist, giftID);
}
// True as soon as one gift of the event has its isBuy flag set, not when all of them have.
bool FourthActivity::IsBuy() const
{
    return AnyWhere(fourthsinglelist, [](const FourthSingleActivity& e) { return e.isBuy; });
}

// Both keys have to match. The parameter giftID is compared with taskType and subGift with
// subTaskType, so asking for (3, 1) passes over an entry with task type 3 and sub type 2.
Ref<FifthSingleActivity> FifthActivity::FindFifthSingleActivity(int32_t giftID, int32_t subGift) const
{
    return FirstWhere(fifthSinglelist, [giftID, subGift](const FifthSingleActivity& e)
                      { return e.taskType == giftID && e.subTaskType == subGift; });
}

// Refreshes the gift in place, so those holding a reference to it see the new status. The reward
// list is then shared with the source, not duplicated.
void DuiHuanGift::CopyFrom(const Ref<DuiHuanGift>& gift)
{
    if (!CopySourcePresent(gift.get(), "DuiHuanGift"))
        return;
    id = gift->id;
    itemWord = gift->itemWord;
    status = gift->status;
    rewardItemList = gift->rewardItemList;
}

// This and the next four lookups find an event by its id, each in the list of its own kind. An id
// held by another kind gives null, so the caller has to know the kind beforehand.
Ref<FirstActivity> RightData::FindFirstActivity(int32_t activityId) const { return ByActivityId(firstactivitylist, activityId); }
Ref<SecondActivity> RightData::FindSecondActivity(int32_t activityId) const { return ByActivityId(secondactivitylist, activityId); }
Ref<ThirdActivity> RightData::FindThirdActivity(int32_t activityId) const { return ByActivityId(thirdactivitylist, activityId); }
Ref<FourthActivity> RightData::FindFourthActivity(int32_t activityId) const { return ByActivityId(fourthactivitylist, activityId); }
// The list searched is called fifthSingleActivity but holds whole FifthActivity records, not their
// single tasks. Those are reached through FindFifthSingleActivity on the result.
Ref<FifthActivity> RightData::FindFifthActivity(int32_t activityId) const { return ByActivityId(fifthSingleActivity, activityId); }
// Horses and food are the same record type in two separate lists. A name that is only in
// horsesFood is not found here, and the other way round.
Ref<DuiHuanHorse> RightData::FindHorse(const Text& name) const { return ByName(horses, name); }
Ref<DuiHuanHorse> RightData::FindFood(const Text& name) const { return ByName(horsesFood, name); }

// The function statics are built on the first call, and the language makes that happen once even
// with several threads. The reference returned stays good until the program ends its statics, so
// callers may keep it.
const MessageInfo& LeftSingledata::Info()
{
    using M = LeftSingledata;
    // Declared ahead of info because Describe reads it while info is being built. Each entry ties
    // a tag to a member; the tags identify the fields, so a member can be moved in the class
    // without changing them, but a tag cannot be reused for another member.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(iconName)},        {2, ZEV_MEMBER(iconBackground)}, {3, ZEV_MEMBER(activityTitle)}, {4, ZEV_MEMBER(activityIntro)},
        {5, ZEV_MEMBER(activityContent)}, {6, ZEV_MEMBER(endTime)},        {7, ZEV_MEMBER(activityID)},    {8, ZEV_MEMBER(activityType)},
        {9, ZEV_MEMBER(topBackground)},   {10, ZEV_MEMBER(isShowRule)},    {11, ZEV_MEMBER(activityRule)}, {12, ZEV_MEMBER(paixu)},
        {13, ZEV_MEMBER(isNotShow)},
    };
    static const MessageInfo info = Describe<M>("LeftSingledata", fields);
    return info;
}

// The two members that the lookups depend on are ReceivedStatus, read by IsGet, and giftID, the
// key of FindFirstSingleActivity.
const MessageInfo& FirstSingleActivity::Info()
{
    using M = FirstSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityTarget)}, {2, ZEV_MEMBER(havaCount)}, {3, ZEV_MEMBER(needCount)},
        {4, ZEV_MEMBER(ReceivedStatus)}, {5, ZEV_MEMBER(giftID)},    {6, ZEV_MEMBER(rewardItemList)},
    };
    static const MessageInfo info = Describe<M>("FirstSingleActivity", fields);
    return info;
}

const MessageInfo& FirstActivity::Info()
{
    using M = FirstActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(firstsinglelist)},
    };
    static const MessageInfo info = Describe<M>("FirstActivity", fields);
    return info;
}

// A single rank row: the rank and the player come with the rewards for that place. It has no
// giftID, so ByGiftId cannot be used on these rows.
const MessageInfo& SecondSingleActivity::Info()
{
    using M = SecondSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(rank)}, {2, ZEV_MEMBER(nickName)}, {3, ZEV_MEMBER(rewardItemList)}, {4, ZEV_MEMBER(head)}, {5, ZEV_MEMBER(playerBaseInfo)},
    };
    static const MessageInfo info = Describe<M>("SecondSingleActivity", fields);
    return info;
}

// Unlike the other numbered events, this one also carries consume and myRank beside its id and its
// list, with the list at tag 3 and not at tag 2.
const MessageInfo& SecondActivity::Info()
{
    using M = SecondActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(consume)},
        {3, ZEV_MEMBER(secondsinglelist)},
        {4, ZEV_MEMBER(myRank)},
    };
    static const MessageInfo info = Describe<M>("SecondActivity", fields);
    return info;
}

// The isSlider member is not in this table, so it is not among the fields described for the wire.
// CopyFrom still carries it from one object to another.
const MessageInfo& ThirdSingleActivity::Info()
{
    using M = ThirdSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemWord)},
        {2, ZEV_MEMBER(rewardItemList)},
        {3, ZEV_MEMBER(isCan)},
        {4, ZEV_MEMBER(giftID)},
    };
    static const MessageInfo info = Describe<M>("ThirdSingleActivity", fields);
    return info;
}

const MessageInfo& ThirdActivity::Info()
{
    using M = ThirdActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(thirdsinglelist)},
    };
    static const MessageInfo info = Describe<M>("ThirdActivity", fields);
    return info;
}

// FindFourthSingleActivity uses giftID and IsBuy uses isBuy; the other members are not read by the
// methods here.
const MessageInfo& FourthSingleActivity::Info()
{
    using M = FourthSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(yuanjia)}, {2, ZEV_MEMBER(xianjia)}, {3, ZEV_MEMBER(cishu)}, {4, ZEV_MEMBER(quanfu)},
        {5, ZEV_MEMBER(giftID)},  {6, ZEV_MEMBER(yuanbao)}, {7, ZEV_MEMBER(isBuy)}, {8, ZEV_MEMBER(rewardItemList)},
    };
    static const MessageInfo info = Describe<M>("FourthSingleActivity", fields);
    return info;
}

const MessageInfo& FourthActivity::Info()
{
    using M = FourthActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(fourthsinglelist)},
    };
    static const MessageInfo info = Describe<M>("FourthActivity", fields);
    return info;
}

// The task is identified by taskType and subTaskType together, in place of a giftID. The reward
// member is spelled rewarItemList, so a template that expects rewardItemList does not fit this
// class.
const MessageInfo& FifthSingleActivity::Info()
{
    using M = FifthSingleActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityTarget)}, {2, ZEV_MEMBER(havaCount)},   {3, ZEV_MEMBER(needCount)},     {4, ZEV_MEMBER(ReceivedStatus)},
        {5, ZEV_MEMBER(taskType)},       {6, ZEV_MEMBER(subTaskType)}, {7, ZEV_MEMBER(rewarItemList)},
    };
    static const MessageInfo info = Describe<M>("FifthSingleActivity", fields);
    return info;
}

const MessageInfo& FifthActivity::Info()
{
    using M = FifthActivity;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(fifthSinglelist)},
    };
    static const MessageInfo info = Describe<M>("FifthActivity", fields);
    return info;
}

// Includes isSlider, which has no tag. Leaving it out when members are added or reordered would
// lose it on every copy, and the field table would not show the loss.
void ThirdSingleActivity::CopyFrom(const Ref<ThirdSingleActivity>& source)
{
    if (!CopySourcePresent(source.get(), "ThirdSingleActivity"))
        return;
    itemWord = source->itemWord;
    rewardItemList = source->rewardItemList;
    isCan = source->isCan;
    giftID = source->giftID;
    isSlider = source->isSlider;
}

void ThirdActivity::CopyFrom(const Ref<ThirdActivity>& source)
{
    if (!CopySourcePresent(source.get(), "ThirdActivity"))
        return;
    activityID = source->activityID;
    // The gifts go through CopyMatched, with both lists as its arguments, instead of the plain
    // assignment that rewardItemList gets above. An assignment here would make this event use the
    // source's list itself.
    CopyMatched(thirdsinglelist, source->thirdsinglelist);
}

// From here on most tables are passed straight to Describe as a braced list. The list is evaluated
// only while info is being built, so later calls cost no more than returning the reference.
const MessageInfo& DuiHuanHorse::Info()
{
    using M = DuiHuanHorse;
    static const MessageInfo info = Describe<M>("DuiHuanHorse", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

// The four members here are the same four that DuiHuanGift::CopyFrom assigns. A member added to
// the table has to be added there by hand.
const MessageInfo& DuiHuanGift::Info()
{
    using M = DuiHuanGift;
    static const MessageInfo info = Describe<M>("DuiHuanGift", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(itemWord)},
        {3, ZEV_MEMBER(status)},
        {4, ZEV_MEMBER(rewardItemList)},
    });
    return info;
}

// Only a wrapper around the list of left-hand entries, whose details are in the table of
// LeftSingledata.
const MessageInfo& LeftData::Info()
{
    using M = LeftData;
    static const MessageInfo info = Describe<M>("LeftData", {
        {1, ZEV_MEMBER(leftsingledata)},
    });
    return info;
}

const MessageInfo& SixthActivity::Info()
{
    using M = SixthActivity;
    static const MessageInfo info = Describe<M>("SixthActivity", {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(activityDescption)},
    });
    return info;
}

// The tags do not follow the numbering of the events: horses and horsesFood hold 5 and 6, so the
// fifth kind is at 7 and the sixth at 8. Sorting the entries by name and renumbering them would
// break the format.
const MessageInfo& RightData::Info()
{
    using M = RightData;
    static const MessageInfo info = Describe<M>("RightData", {
        {1, ZEV_MEMBER(firstactivitylist)},
        {2, ZEV_MEMBER(secondactivitylist)},
        {3, ZEV_MEMBER(thirdactivitylist)},
        {4, ZEV_MEMBER(fourthactivitylist)},
        {5, ZEV_MEMBER(horses)},
        {6, ZEV_MEMBER(horsesFood)},
        {7, ZEV_MEMBER(fifthSingleActivity)},
        {8, ZEV_MEMBER(sixthActivity)},
    });
    return info;
}

// The class is given twice, as the template argument that picks the members and as the string that
// names the record. Both have to be changed together when this is copied for another event.
const MessageInfo& CaoChuanJieJianDonateReward::Info()
{
    static const MessageInfo info = DescribeDonateReward<CaoChuanJieJianDonateReward>("CaoChuanJieJianDonateReward");
    return info;
}

const MessageInfo& CaoChuanJieJianRewardItem::Info()
{
    static const MessageInfo info = DescribeDonationTarget<CaoChuanJieJianRewardItem>("CaoChuanJieJianRewardItem");
    return info;
}

// Carries the single value timesup; the reply records of the donation events and of the dice have
// a member of that name too.
const MessageInfo& firstJiaNianHuaReq::Info()
{
    using M = firstJiaNianHuaReq;
    static const MessageInfo info = Describe<M>("firstJiaNianHuaReq", {
        {1, ZEV_MEMBER(timesup)},
    });
    return info;
}

// Joins the two halves: the left one lists the entries with their activityID, and the right one
// holds the events that RightData looks up by such an id.
const MessageInfo& TotalDataResp::Info()
{
    using M = TotalDataResp;
    static const MessageInfo info = Describe<M>("TotalDataResp", {
        {1, ZEV_MEMBER(leftdata)},
        {2, ZEV_MEMBER(rightdata)},
    });
    return info;
}

// Sends the event and the gift, the same pair of keys that the lookups take: first an event by
// activityID, then a gift in it by giftID.
const MessageInfo& rightActivityClickReq::Info()
{
    using M = rightActivityClickReq;
    static const MessageInfo info = Describe<M>("rightActivityClickReq", {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(giftID)},
    });
    return info;
}

const MessageInfo& QiangGouGift::Info()
{
    using M = QiangGouGift;
    static const MessageInfo info = Describe<M>("QiangGouGift", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(cishuWord)},
        {3, ZEV_MEMBER(quanfuWord)},
        {4, ZEV_MEMBER(status)},
        {5, ZEV_MEMBER(rewardItemList)},
    });
    return info;
}

// Hands the whole object to CopyEveryMember, so no member is listed here. That differs from
// DuiHuanGift::CopyFrom, where each member is written out and a new one is easily forgotten.
void QiangGouGift::CopyFrom(const Ref<QiangGouGift>& sou)
{
    CopyEveryMember(*this, sou);
}

// Uses the gift claim fields as they are, without members of its own.
const MessageInfo& QiangGouGiftResp::Info()
{
    static const MessageInfo info = Describe<QiangGouGiftResp>("QiangGouGiftResp", GiftClaimFields<QiangGouGiftResp>());
    return info;
}

// Starts from the same claim fields as QiangGouGiftResp and adds horses and horsesFood at 6 and 7.
// The shared part therefore has to stay clear of those two tags.
const MessageInfo& DuiHuanGiftResp::Info()
{
    using M = DuiHuanGiftResp;
    static const MessageInfo info = Describe<M>("DuiHuanGiftResp", GiftClaimFields<M>(),
                                                {
                                                    {6, ZEV_MEMBER(horses)},
                                                    {7, ZEV_MEMBER(horsesFood)},
                                                });
    return info;
}

const MessageInfo& SigleActivityReq::Info()
{
    using M = SigleActivityReq;
    static const MessageInfo info = Describe<M>("SigleActivityReq", {
        {1, ZEV_MEMBER(type)},
    });
    return info;
}

const MessageInfo& SigleActivityResp::Info()
{
    using M = SigleActivityResp;
    static const MessageInfo info = Describe<M>("SigleActivityResp", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(datas)},
    });
    return info;
}

// Has two more members than rightActivityClickReq: subTaskId and receivedType. The first two tags
// mean the same members in both requests.
const MessageInfo& GetHuoDongTaskGiftReq::Info()
{
    using M = GetHuoDongTaskGiftReq;
    static const MessageInfo info = Describe<M>("GetHuoDongTaskGiftReq", {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(giftID)},
        {3, ZEV_MEMBER(subTaskId)},
        {4, ZEV_MEMBER(receivedType)},
    });
    return info;
}

// A rank type with the score it needs, one pair for each record.
const MessageInfo& RankNeedScore::Info()
{
    using M = RankNeedScore;
    static const MessageInfo info = Describe<M>("RankNeedScore", {
        {1, ZEV_MEMBER(rankType)},
        {2, ZEV_MEMBER(needScore)},
    });
    return info;
}

// The list of ranked players comes with the asking player's own rank and value as separate
// members, so these can be read without searching infos.
const MessageInfo& ZevRankResp::Info()
{
    using M = ZevRankResp;
    static const MessageInfo info = Describe<M>("ZevRankResp", {
        {1, ZEV_MEMBER(infos)},
        {2, ZEV_MEMBER(myRank)},
        {3, ZEV_MEMBER(myVal)},
    });
    return info;
}

const MessageInfo& SnowManDonateReward::Info()
{
    static const MessageInfo info = DescribeDonateReward<SnowManDonateReward>("SnowManDonateReward");
    return info;
}

const MessageInfo& SnowManRewardItem::Info()
{
    static const MessageInfo info = DescribeDonationTarget<SnowManRewardItem>("SnowManRewardItem");
    return info;
}

// Copies every member, unlike SnowmanInitResp::CopyFrom, which leaves one out.
void SnowManRewardItem::CopyFrom(const Ref<SnowManRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& SnowmanInitResp::Info()
{
    static const MessageInfo info = DescribeDonationInit<SnowmanInitResp>("SnowmanInitResp");
    return info;
}

// A receiver that already has rankRewards keeps them, and one that has none stays without, even if
// the source brings some. The first full record therefore has to be kept as the receiver, not made
// afresh for each refresh.
void SnowmanInitResp::CopyFrom(const Ref<SnowmanInitResp>& sou)
{
    CopyDonationInit(*this, sou, "SnowmanInitResp");
}

const MessageInfo& BuildSnowManResp::Info()
{
    static const MessageInfo info = DescribeDonationBuild<BuildSnowManResp>("BuildSnowManResp");
    return info;
}

// The string repeats the spelling of the class, "Targert" included. The reply that belongs to it
// is spelled "Tarfger", so neither name can be derived from the other.
const MessageInfo& SnowManTargertRewardReq::Info()
{
    static const MessageInfo info = DescribeTargetClaim<SnowManTargertRewardReq>("SnowManTargertRewardReq");
    return info;
}

const MessageInfo& SnowManTarfgerRewardResp::Info()
{
    static const MessageInfo info = DescribeTargetClaimReply<SnowManTarfgerRewardResp>("SnowManTarfgerRewardResp");
    return info;
}

const MessageInfo& DaYanSanJunDonateReward::Info()
{
    static const MessageInfo info = DescribeDonateReward<DaYanSanJunDonateReward>("DaYanSanJunDonateReward");
    return info;
}

const MessageInfo& DaYanSanJunRewardItem::Info()
{
    static const MessageInfo info = DescribeDonationTarget<DaYanSanJunRewardItem>("DaYanSanJunRewardItem");
    return info;
}

void DaYanSanJunRewardItem::CopyFrom(const Ref<DaYanSanJunRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& DaYanSanJunInitResp::Info()
{
    static const MessageInfo info = DescribeDonationInit<DaYanSanJunInitResp>("DaYanSanJunInitResp");
    return info;
}

// Shares its rules with the other two donation events through CopyDonationInit; a change made
// there for one event reaches all three.
void DaYanSanJunInitResp::CopyFrom(const Ref<DaYanSanJunInitResp>& sou)
{
    CopyDonationInit(*this, sou, "DaYanSanJunInitResp");
}

const MessageInfo& BuildDaYanSanJunResp::Info()
{
    static const MessageInfo info = DescribeDonationBuild<BuildDaYanSanJunResp>("BuildDaYanSanJunResp");
    return info;
}

const MessageInfo& DaYanSanJunTargertRewardReq::Info()
{
    static const MessageInfo info = DescribeTargetClaim<DaYanSanJunTargertRewardReq>("DaYanSanJunTargertRewardReq");
    return info;
}

// The reply to a claim, with the player's new state and, in its optional members, further lists
// that may be left out.
const MessageInfo& DaYanSanJunTarfgerRewardResp::Info()
{
    static const MessageInfo info =
        DescribeTargetClaimReply<DaYanSanJunTarfgerRewardResp>("DaYanSanJunTarfgerRewardResp");
    return info;
}

const MessageInfo& CaoChuanJieJianInitResp::Info()
{
    static const MessageInfo info = DescribeDonationInit<CaoChuanJieJianInitResp>("CaoChuanJieJianInitResp");
    return info;
}

// The third user of the shared copy. The string passed along is the record's own name, which has
// to be adapted when this method is copied.
void CaoChuanJieJianInitResp::CopyFrom(const Ref<CaoChuanJieJianInitResp>& sou)
{
    CopyDonationInit(*this, sou, "CaoChuanJieJianInitResp");
}

const MessageInfo& BuildCaoChuanJieJianResp::Info()
{
    static const MessageInfo info = DescribeDonationBuild<BuildCaoChuanJieJianResp>("BuildCaoChuanJieJianResp");
    return info;
}

const MessageInfo& CaoChuanJieJianTargertRewardReq::Info()
{
    static const MessageInfo info =
        DescribeTargetClaim<CaoChuanJieJianTargertRewardReq>("CaoChuanJieJianTargertRewardReq");
    return info;
}

const MessageInfo& CaoChuanJieJianTarfgerRewardResp::Info()
{
    static const MessageInfo info =
        DescribeTargetClaimReply<CaoChuanJieJianTarfgerRewardResp>("CaoChuanJieJianTarfgerRewardResp");
    return info;
}

// Has the same first three tags as ZevRouletteItem, which adds isSenior at 4. They are still
// separate classes, and a list of one cannot hold the other.
const MessageInfo& ZevZevDiceItem::Info()
{
    using M = ZevZevDiceItem;
    static const MessageInfo info = Describe<M>("ZevZevDiceItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(itemName)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

void ZevZevDiceItem::CopyFrom(const Ref<ZevZevDiceItem>& sou)
{
    CopyEveryMember(*this, sou);
}

// A box has a count and a needCount beside its status, so progress can be shown while it is not
// yet earned. ZevRouletteResp::CopyFrom makes and fills records of this type.
const MessageInfo& ZevBoxRewardItem::Info()
{
    using M = ZevBoxRewardItem;
    static const MessageInfo info = Describe<M>("ZevBoxRewardItem", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(count)},
        {3, ZEV_MEMBER(needCount)},
        {4, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

void ZevBoxRewardItem::CopyFrom(const Ref<ZevBoxRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

// The whole state of the dice event in one record. Members that the roulette has too, such as
// items, singleRankResp and myRank, sit at other tags there, so the two tables cannot be merged.
const MessageInfo& ZevDiceResp::Info()
{
    using M = ZevDiceResp;
    static const MessageInfo info = Describe<M>("ZevDiceResp", {
        {1, ZEV_MEMBER(timesup)},
        {2, ZEV_MEMBER(leaveTime)},
        {3, ZEV_MEMBER(startTimeString)},
        {4, ZEV_MEMBER(endTimeString)},
        {5, ZEV_MEMBER(laps)},
        {6, ZEV_MEMBER(pos)},
        {7, ZEV_MEMBER(sixCount)},
        {8, ZEV_MEMBER(diceCount)},
        {9, ZEV_MEMBER(items)},
        {10, ZEV_MEMBER(lapRewardItem)},
        {11, ZEV_MEMBER(sixRewardMaxCount)},
        {12, ZEV_MEMBER(singleRankResp)},
        {13, ZEV_MEMBER(myRank)},
        {14, ZEV_MEMBER(useGold)},
        {15, ZEV_MEMBER(unlockLevel)},
        {16, ZEV_MEMBER(diceNeedGold)},
        {17, ZEV_MEMBER(progressCur)},
        {18, ZEV_MEMBER(progressNeed)},
    });
    return info;
}

// Takes over every member, where ZevRouletteResp::CopyFrom has a rule of its own for the reward
// boxes. Swapping one approach for the other would change what a refresh keeps.
void ZevDiceResp::CopyFrom(const Ref<ZevDiceResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevStartDiceResp::Info()
{
    using M = ZevStartDiceResp;
    // The six shared draw members come first and the three of the dice follow at 7 to 9. The last
    // two carry the field::Absent mark, which steps does not.
    static const MessageInfo info = Describe<M>("ZevStartDiceResp", DrawReplyFields<M>(),
                                                {
                                                    {7, ZEV_MEMBER(steps)},
                                                    {8, ZEV_MEMBER(sixRewardItems), field::Absent},
                                                    {9, ZEV_MEMBER(stepsList), field::Absent},
                                                });
    return info;
}

// Describes the claim of a box with the same template as ZevRewardRouletteResp, so both replies
// keep the same tags.
const MessageInfo& ZevRewardDiceResp::Info()
{
    static const MessageInfo info = DescribeBoxClaim<ZevRewardDiceResp>("ZevRewardDiceResp");
    return info;
}

const MessageInfo& ZevRouletteItem::Info()
{
    using M = ZevRouletteItem;
    static const MessageInfo info = Describe<M>("ZevRouletteItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(itemName)},
        {3, ZEV_MEMBER(count)},
        {4, ZEV_MEMBER(isSenior)},
    });
    return info;
}

const MessageInfo& ZevRouletteResp::Info()
{
    using M = ZevRouletteResp;
    // The roulette's own members start at tag 9, so whatever PaidDrawFields lists has to stay
    // below that. ZevRouletteResp::CopyFrom is split the same way, into CopyPaidDraw and the
    // members named here.
    static const MessageInfo info = Describe<M>("ZevRouletteResp", PaidDrawFields<M>(),
                                                {
                                                    {9, ZEV_MEMBER(refreshCount)},
                                                    {10, ZEV_MEMBER(refreshMoney)},
                                                    {11, ZEV_MEMBER(autoRefreshTime)},
                                                    {12, ZEV_MEMBER(refreshTimeString)},
                                                    {13, ZEV_MEMBER(rouletteCount)},
                                                    {14, ZEV_MEMBER(items)},
                                                    {15, ZEV_MEMBER(rewards)},
                                                    {16, ZEV_MEMBER(singleRankResp)},
                                                    {17, ZEV_MEMBER(myRank)},
                                                });
    return info;
}

// The plain draw reply with nothing added, in contrast to the dice reply, which extends it.
const MessageInfo& ZevStartRouletteResp::Info()
{
    static const MessageInfo info =
        Describe<ZevStartRouletteResp>("ZevStartRouletteResp", DrawReplyFields<ZevStartRouletteResp>());
    return info;
}

// Here playerInfo is at 2 and resp at 3, the reverse of DrawReplyFields. Replacing this list with
// the shared one would swap the two fields on the wire.
const MessageInfo& ZevRouletteRefreshResp::Info()
{
    using M = ZevRouletteRefreshResp;
    static const MessageInfo info = Describe<M>("ZevRouletteRefreshResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(resp)},
    });
    return info;
}

// The box is asked for by its rouletteCount and not by an id; ZevBoxRewardItem has no id member to
// send.
const MessageInfo& ZevRewardRouletteReq::Info()
{
    using M = ZevRewardRouletteReq;
    static const MessageInfo info = Describe<M>("ZevRewardRouletteReq", {
        {1, ZEV_MEMBER(rouletteCount)},
    });
    return info;
}

const MessageInfo& ZevRewardRouletteResp::Info()
{
    static const MessageInfo info = DescribeBoxClaim<ZevRewardRouletteResp>("ZevRewardRouletteResp");
    return info;
}

// Refreshes the roulette in place. Every member is taken from the source except the reward boxes,
// which are treated apart so that boxes already held elsewhere stay the same objects.
void ZevRouletteResp::CopyFrom(const Ref<ZevRouletteResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevRouletteResp"))
        return;
    // The source is dereferenced for this call, so it has to come after the test above.
    CopyPaidDraw(*this, *sou);
    refreshCount = sou->refreshCount;
    refreshMoney = sou->refreshMoney;
    autoRefreshTime = sou->autoRefreshTime;
    refreshTimeString = sou->refreshTimeString;
    rouletteCount = sou->rouletteCount;
    // The items are replaced as a whole and from now on shared with the source; only the boxes get
    // the finer treatment that follows.
    items = sou->items;
    // The reward boxes: an empty receiver takes the source's list; equal counts are filled box by
    // box; any other source leaves the receiver's boxes as they are.
    if (rewards.IsNullOrEmpty())
        rewards = sou->rewards;
    else if (!sou->rewards.IsNull() && sou->rewards.Count() == rewards.Count())
    {
        // Reached only with equal counts, so the index is valid for both lists. With three boxes
        // on each side all three are refilled; with three here and two in the source the loop is
        // not entered and the three keep their old values.
        for (std::size_t i = 0; i < rewards.Count(); ++i)
        {
            // An empty slot gets a new box first, since CopyFrom needs an object to fill.
            if (!rewards[i])
                rewards[i] = MakeRef<ZevBoxRewardItem>();
            // The same box can be on both sides: an empty receiver takes over the source's list,
            // so a second copy from that source meets its own boxes. Comparing the references
            // skips those.
            if (rewards[i] != sou->rewards[i])
                rewards[i]->CopyFrom(sou->rewards[i]);
        }
    }
    // Runs whatever happened to the boxes, so the ranking is up to date even when the counts
    // differ and the boxes were left alone.
    singleRankResp = sou->singleRankResp;
    myRank = sou->myRank;
}

namespace carnival_records
{
// Built with the other namespace-scope objects of the program. It takes the addresses of the Info
// functions and not their results, so listing a record here does not by itself need its table to
// exist yet, and the order in which statics are set up does not matter for these arguments. A
// record missing from the list would still have a working Info but would not be passed to the
// registrar.
const MessageRegistrar registrar{&LeftSingledata::Info,
                                 &FirstSingleActivity::Info,
                                 &FirstActivity::Info,
                                 &SecondSingleActivity::Info,
                                 &SecondActivity::Info,
                                 &ThirdSingleActivity::Info,
                                 &ThirdActivity::Info,
                                 &FourthSingleActivity::Info,
                                 &FourthActivity::Info,
                                 &FifthSingleActivity::Info,
                                 &FifthActivity::Info,
                                 &DuiHuanHorse::Info,
                                 &DuiHuanGift::Info,
                                 &LeftData::Info,
                                 &SixthActivity::Info,
                                 &RightData::Info,
                                 &CaoChuanJieJianDonateReward::Info,
                                 &CaoChuanJieJianRewardItem::Info,
                                 &firstJiaNianHuaReq::Info,
                                 &TotalDataResp::Info,
                                 &rightActivityClickReq::Info,
                                 &QiangGouGift::Info,
                                 &QiangGouGiftResp::Info,
                                 &DuiHuanGiftResp::Info,
                                 &SigleActivityReq::Info,
                                 &SigleActivityResp::Info,
                                 &GetHuoDongTaskGiftReq::Info,
                                 &RankNeedScore::Info,
                                 &ZevRankResp::Info,
                                 &SnowManDonateReward::Info,
                                 &SnowManRewardItem::Info,
                                 &SnowmanInitResp::Info,
                                 &BuildSnowManResp::Info,
                                 &SnowManTargertRewardReq::Info,
                                 &SnowManTarfgerRewardResp::Info,
                                 &DaYanSanJunDonateReward::Info,
                                 &DaYanSanJunRewardItem::Info,
                                 &DaYanSanJunInitResp::Info,
                                 &BuildDaYanSanJunResp::Info,
                                 &DaYanSanJunTargertRewardReq::Info,
                                 &DaYanSanJunTarfgerRewardResp::Info,
                                 &CaoChuanJieJianInitResp::Info,
                                 &BuildCaoChuanJieJianResp::Info,
                                 &CaoChuanJieJianTargertRewardReq::Info,
                                 &CaoChuanJieJianTarfgerRewardResp::Info,
                                 &ZevZevDiceItem::Info,
                                 &ZevBoxRewardItem::Info,
                                 &ZevDiceResp::Info,
                                 &ZevStartDiceResp::Info,
                                 &ZevRewardDiceResp::Info,
                                 &ZevRouletteItem::Info,
                                 &ZevRouletteResp::Info,
                                 &ZevStartRouletteResp::Info,
                                 &ZevRouletteRefreshResp::Info,
                                 &ZevRewardRouletteReq::Info,
                                 &ZevRewardRouletteResp::Info};
} // namespace carnival_records
} // namespace zev
