/*
 * Binds the escort and robbery messages to their wire layout and merges received escort state into
 * objects the program already holds. Each Info function ties tag numbers to struct members in a
 * table built once, and the registrar at the end hands over the addresses of those functions
 * during static initialisation. The copy of the whole escort state refills its formation and,
 * where the journey counts agree, runs the copy of a single slot on each pair. The tables are
 * mirrored in the test catalogue, so a row changed here has to change there too.
 */
#include "protocol/messages/nation_war_escort.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
// The table is built on the first call and kept for the rest of the run, so callers may hold on to
// the returned reference. C++ runs the initialisation of such a local static once, even when
// several threads arrive together. The other Info functions here follow the same pattern.
const MessageInfo& ZevHuBaoItem::Info()
{
    using M = ZevHuBaoItem;
    // The number in a row identifies the member on the wire; moving it to another member breaks
    // peers that use the present layout. leaveTime is the one 64-bit integer here. status, type
    // and grade are plain 32-bit integers and not the enums, so the struct itself accepts a status
    // of 3.
    static const MessageInfo info = Describe<M>("ZevHuBaoItem", {
                                                                    {1, ZEV_MEMBER(pos)},
                                                                    {2, ZEV_MEMBER(status)},
                                                                    {3, ZEV_MEMBER(type)},
                                                                    {4, ZEV_MEMBER(grade)},
                                                                    {5, ZEV_MEMBER(leaveTime)},
                                                                    {6, ZEV_MEMBER(gold)},
                                                                    {7, ZEV_MEMBER(val)},
                                                                    {8, ZEV_MEMBER(vipLevel)},
                                                                    {9, ZEV_MEMBER(formation)},
                                                                });
    return info;
}

const MessageInfo& ZevHuBaoResp::Info()
{
    using M = ZevHuBaoResp;
    // items holds journey slots here, but journeys on offer in ZevInitHuBaoResp and package items
    // in ZevHuBaoBattleEndResp. The formation is tag 6 in this message and tag 9 in ZevHuBaoItem:
    // a tag has meaning only inside its own message.
    static const MessageInfo info = Describe<M>("ZevHuBaoResp", {
                                                                    {1, ZEV_MEMBER(robPower)},
                                                                    {2, ZEV_MEMBER(maxRobPower)},
                                                                    {3, ZEV_MEMBER(searchMoney)},
                                                                    {4, ZEV_MEMBER(unlockLevel)},
                                                                    {5, ZEV_MEMBER(items)},
                                                                    {6, ZEV_MEMBER(formation)},
                                                                });
    return info;
}

const MessageInfo& ZevHuSongItem::Info()
{
    using M = ZevHuSongItem;
    static const MessageInfo info = Describe<M>("ZevHuSongItem", {
                                                                     {1, ZEV_MEMBER(type)},
                                                                     {2, ZEV_MEMBER(grade)},
                                                                     {3, ZEV_MEMBER(hour)},
                                                                 });
    return info;
}

const MessageInfo& ZevInitHuBaoResp::Info()
{
    using M = ZevInitHuBaoResp;
    // A freshly made message has a null resp but an empty, non-null items list, so code that reads
    // resp has to test it first.
    static const MessageInfo info = Describe<M>("ZevInitHuBaoResp", {
                                                                        {1, ZEV_MEMBER(resp)},
                                                                        {2, ZEV_MEMBER(items)},
                                                                    });
    return info;
}

const MessageInfo& ZevHuBaoReq::Info()
{
    using M = ZevHuBaoReq;
    // ZevHuBaoSearchReq has the same single row, so the encoded members don't tell the two
    // requests apart; the reader has to know the type beforehand.
    static const MessageInfo info = Describe<M>("ZevHuBaoReq", {
                                                                   {1, ZEV_MEMBER(playerId)},
                                                               });
    return info;
}

const MessageInfo& ZevStartHuSongReq::Info()
{
    using M = ZevStartHuSongReq;
    // pos, type and grade sit at tags 2, 3 and 4 here but at 4 for grade, 3 for type and 1 for pos
    // in ZevHuBaoItem, so rows can't be carried over between the two by name.
    static const MessageInfo info = Describe<M>("ZevStartHuSongReq", {
                                                                         {1, ZEV_MEMBER(wuJiangs)},
                                                                         {2, ZEV_MEMBER(pos)},
                                                                         {3, ZEV_MEMBER(type)},
                                                                         {4, ZEV_MEMBER(grade)},
                                                                         {5, ZEV_MEMBER(wiseSkillIds)},
                                                                         {6, ZEV_MEMBER(bossID)},
                                                                     });
    return info;
}

const MessageInfo& ZevEndHuSongResp::Info()
{
    using M = ZevEndHuSongResp;
    // A default reply has success false and a null item; item needs its own check before use.
    static const MessageInfo info = Describe<M>("ZevEndHuSongResp", {
                                                                        {1, ZEV_MEMBER(success)},
                                                                        {2, ZEV_MEMBER(item)},
                                                                    });
    return info;
}

const MessageInfo& ZevHuBaoRewardReq::Info()
{
    using M = ZevHuBaoRewardReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoRewardReq", {
                                                                         {1, ZEV_MEMBER(pos)},
                                                                     });
    return info;
}

const MessageInfo& ZevHuBaoRewardResp::Info()
{
    using M = ZevHuBaoRewardResp;
    // item, playerInfo and packageItem all start null, and nothing in the struct links them to
    // success, so each is tested on its own.
    static const MessageInfo info = Describe<M>("ZevHuBaoRewardResp", {
                                                                          {1, ZEV_MEMBER(success)},
                                                                          {2, ZEV_MEMBER(rewardGold)},
                                                                          {3, ZEV_MEMBER(rewardVal)},
                                                                          {4, ZEV_MEMBER(item)},
                                                                          {5, ZEV_MEMBER(playerInfo)},
                                                                          {6, ZEV_MEMBER(packageItem)},
                                                                      });
    return info;
}

const MessageInfo& ZevHuBaoSearchReq::Info()
{
    using M = ZevHuBaoSearchReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoSearchReq", {
                                                                         {1, ZEV_MEMBER(playerId)},
                                                                     });
    return info;
}

const MessageInfo& ZevHuBaoSearchResp::Info()
{
    using M = ZevHuBaoSearchResp;
    // searchMoney is tag 2 here and tag 3 in ZevHuBaoResp. oppInfo and playerInfo have different
    // record types, so one can't stand in for the other.
    static const MessageInfo info = Describe<M>("ZevHuBaoSearchResp", {
                                                                          {1, ZEV_MEMBER(success)},
                                                                          {2, ZEV_MEMBER(searchMoney)},
                                                                          {3, ZEV_MEMBER(type)},
                                                                          {4, ZEV_MEMBER(canRobVal)},
                                                                          {5, ZEV_MEMBER(oppInfo)},
                                                                          {6, ZEV_MEMBER(playerInfo)},
                                                                      });
    return info;
}

const MessageInfo& ZevHuBaoBattleEndReq::Info()
{
    using M = ZevHuBaoBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleEndReq", {
                                                                            {1, ZEV_MEMBER(playerId)},
                                                                            {2, ZEV_MEMBER(isWin)},
                                                                        });
    return info;
}

const MessageInfo& ZevHuBaoBattleEndResp::Info()
{
    using M = ZevHuBaoBattleEndResp;
    // isWin is tag 1 in this reply and tag 2 in the matching request. resp carries a whole escort
    // state, the type that ZevHuBaoResp::CopyFrom accepts as its source.
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleEndResp", {
                                                                             {1, ZEV_MEMBER(isWin)},
                                                                             {2, ZEV_MEMBER(type)},
                                                                             {3, ZEV_MEMBER(val)},
                                                                             {4, ZEV_MEMBER(gold)},
                                                                             {5, ZEV_MEMBER(resp)},
                                                                             {6, ZEV_MEMBER(playerInfo)},
                                                                             {7, ZEV_MEMBER(items)},
                                                                         });
    return info;
}

const MessageInfo& ZevRobRecordReq::Info()
{
    using M = ZevRobRecordReq;
    static const MessageInfo info = Describe<M>("ZevRobRecordReq", {
                                                                       {1, ZEV_MEMBER(count)},
                                                                   });
    return info;
}

const MessageInfo& ZevRobRecord::Info()
{
    using M = ZevRobRecord;
    // Tag 10 still fits protobuf's one-byte key: for a bool it is 10 * 8 + 0 = 80. time is Text,
    // unlike the integer leaveTime of a journey slot, so it needs parsing before any arithmetic.
    static const MessageInfo info = Describe<M>("ZevRobRecord", {
                                                                    {1, ZEV_MEMBER(playerId)},
                                                                    {2, ZEV_MEMBER(isWin)},
                                                                    {3, ZEV_MEMBER(time)},
                                                                    {4, ZEV_MEMBER(nickName)},
                                                                    {5, ZEV_MEMBER(level)},
                                                                    {6, ZEV_MEMBER(type)},
                                                                    {7, ZEV_MEMBER(grade)},
                                                                    {8, ZEV_MEMBER(val)},
                                                                    {9, ZEV_MEMBER(gold)},
                                                                    {10, ZEV_MEMBER(revenged)},
                                                                });
    return info;
}

const MessageInfo& ZevRobRecordResp::Info()
{
    using M = ZevRobRecordResp;
    static const MessageInfo info = Describe<M>("ZevRobRecordResp", {
                                                                        {1, ZEV_MEMBER(robRecords)},
                                                                    });
    return info;
}

// After the call the two slots share no formation object, so later edits to one don't reach the
// other. Handles taken earlier to the receiver's formation stay current, because that object is
// refilled and not replaced.
void ZevHuBaoItem::CopyFrom(const Ref<ZevHuBaoItem>& sou)
{
    // Nothing is written before this check, so a call that stops here leaves the receiver as it
    // was.
    if (!CopySourcePresent(sou.get(), "ZevHuBaoItem"))
        return;
    pos = sou->pos;
    status = sou->status;
    type = sou->type;
    grade = sou->grade;
    leaveTime = sou->leaveTime;
    gold = sou->gold;
    val = sou->val;
    vipLevel = sou->vipLevel;
    if (sou->formation) // a source read without a formation leaves the receiver's own
        CopyCloned(formation, sou->formation);
}

// What happens to the journeys depends on both counts, while the counters are overwritten in each
// case. With two source journeys, an empty receiver ends up with two, a receiver of two is
// refilled, and a receiver of three keeps its three next to the new counters.
void ZevHuBaoResp::CopyFrom(const Ref<ZevHuBaoResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHuBaoResp"))
        return;
    robPower = sou->robPower;
    maxRobPower = sou->maxRobPower;
    searchMoney = sou->searchMoney;
    unlockLevel = sou->unlockLevel;
    // A source without a formation doesn't clear the receiver's; the old one stays beside the new
    // counters.
    if (sou->formation)
        CopyCloned(formation, sou->formation);
    // Taking the handle leaves receiver and source on one list: a journey added through either
    // shows in both.
    if (items.Count() == 0)
    {
        // A null source list isn't taken over, so a receiver with an empty list keeps one that can
        // still be added to.
        if (!sou->items.IsNull())
            items = sou->items;
    }
    else if (items.Count() == sou->items.Count())
    {
        // Slots are paired by index and not by pos, and pos is copied with the rest: slots 7 and 8
        // refilled from slots 1 and 2 become 1 and 2.
        for (std::size_t i = 0; i < items.Count(); ++i)
        {
            // The copy runs on the receiver's own object, so an empty entry first gets a blank
            // slot.
            if (!items[i])
                items[i] = MakeRef<ZevHuBaoItem>();
            // Both entries can be one object, for example after an earlier call took over the
            // source's list. There is nothing to transfer then.
            if (items[i] != sou->items[i])
                items[i]->CopyFrom(sou->items[i]);
        }
    }
}

void ZevHuSongItem::CopyFrom(const Ref<ZevHuSongItem>& sou)
{
    // The record is three plain integers, so there is no nested object to clone or guard. sou is
    // passed on untested, which leaves a null source to the helper.
    CopyEveryMember(*this, sou);
}

namespace nation_war_escort_records
{
// Constructed during static initialisation from the addresses of the Info functions, not from
// their results. A new message needs its Info listed here as well as a table of its own; the
// compiler doesn't notice when the entry is left out.
const MessageRegistrar registrar{
    &ZevHuBaoItem::Info,          &ZevHuBaoResp::Info,      &ZevHuSongItem::Info,      &ZevInitHuBaoResp::Info,
    &ZevHuBaoReq::Info,           &ZevStartHuSongReq::Info, &ZevEndHuSongResp::Info,   &ZevHuBaoRewardReq::Info,
    &ZevHuBaoRewardResp::Info,    &ZevHuBaoSearchReq::Info, &ZevHuBaoSearchResp::Info, &ZevHuBaoBattleEndReq::Info,
    &ZevHuBaoBattleEndResp::Info, &ZevRobRecordReq::Info,   &ZevRobRecord::Info,       &ZevRobRecordResp::Info};
} // namespace nation_war_escort_records
} // namespace zev
