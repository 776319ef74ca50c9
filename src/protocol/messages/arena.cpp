/*
 * Holds the field tables of the arena, king-battle and ranking messages, plus the copy and
 * readiness logic of the few that are kept as state. Each Info pairs members with tags in a static
 * built on first use, and the registrar at the end takes the address of each one. ZevPVPInfo and
 * ZevWangZhePB copy member by member, so a member added to either must be added to its table and
 * to its copy code as well. Scalars are assigned there, while nested formations and info go
 * through the copy helpers.
 */
#include "protocol/messages/arena.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
// Holds nearly the same state as ZevPVPInfo but with other tags: rank is 3 here and 1 there, and
// tag 6 is nextFightTime here but formation there. The two tables are not interchangeable.
const MessageInfo& ZevWangZheInfo::Info()
{
    using M = ZevWangZheInfo;
    static const MessageInfo info = Describe<M>("ZevWangZheInfo", {
        {1, ZEV_MEMBER(leaveCount)},
        {2, ZEV_MEMBER(totalCount)},
        {3, ZEV_MEMBER(rank)},
        {4, ZEV_MEMBER(buyCount)},
        {5, ZEV_MEMBER(buyMoney)},
        {6, ZEV_MEMBER(nextFightTime)},
        {7, ZEV_MEMBER(resetCDMoney)},
    });
    return info;
}

void ZevWangZheInfo::CopyFrom(const Ref<ZevWangZheInfo>& sou)
{
    // Names no member and makes no null check of its own, unlike the other CopyFrom methods here;
    // both matters rest with CopyEveryMember.
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevWangZheOpp::Info()
{
    using M = ZevWangZheOpp;
    static const MessageInfo info = Describe<M>("ZevWangZheOpp", {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(nickName)},
        {3, ZEV_MEMBER(rank)},
        {4, ZEV_MEMBER(level)},
        {5, ZEV_MEMBER(headTexture)},
        {6, ZEV_MEMBER(formations)},
        {7, ZEV_MEMBER(wuJiangs)},
        {8, ZEV_MEMBER(vipLevel)},
        {9, ZEV_MEMBER(armyName)},
    });
    return info;
}

// opp has no default object, so it is null until something fills it.
const MessageInfo& ZevWangZheHositility::Info()
{
    using M = ZevWangZheHositility;
    static const MessageInfo info = Describe<M>("ZevWangZheHositility", {
        {1, ZEV_MEMBER(opp)},
        {2, ZEV_MEMBER(time)},
    });
    return info;
}

// Shares most members with ZevWangZheOpp, but headTexture is 4 and level 5 here, the reverse of
// that table. val is 32 bits wide, while the val of ZevRankPlayerInfo has 64.
const MessageInfo& ZevWangZheRankPlayerInfo::Info()
{
    using M = ZevWangZheRankPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevWangZheRankPlayerInfo", {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(nickName)},
        {3, ZEV_MEMBER(rank)},
        {4, ZEV_MEMBER(headTexture)},
        {5, ZEV_MEMBER(level)},
        {6, ZEV_MEMBER(val)},
        {7, ZEV_MEMBER(formations)},
        {8, ZEV_MEMBER(wuJiangs)},
    });
    return info;
}

const MessageInfo& ZevPVPReq::Info()
{
    using M = ZevPVPReq;
    static const MessageInfo info = Describe<M>("ZevPVPReq", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

const MessageInfo& ZevPVPInfo::Info()
{
    using M = ZevPVPInfo;
    static const MessageInfo info = Describe<M>("ZevPVPInfo", {
        {1, ZEV_MEMBER(rank)},
        {2, ZEV_MEMBER(leaveCount)},
        {3, ZEV_MEMBER(totalCount)},
        {4, ZEV_MEMBER(buyCount)},
        {5, ZEV_MEMBER(buyMoney)},
        {6, ZEV_MEMBER(formation)},
        {7, ZEV_MEMBER(nextFightTime)},
        {8, ZEV_MEMBER(resetCDMoney)},
    });
    return info;
}

// Overwrites the receiver in place, so holders of this object see the new state. All eight members
// of the table are listed by hand; one left out would keep its old value without any error.
void ZevPVPInfo::CopyFrom(const Ref<ZevPVPInfo>& sou)
{
    // Runs before the first dereference of sou. When it returns false nothing has been assigned
    // yet, so the receiver keeps its whole previous state.
    if (!CopySourcePresent(sou.get(), "ZevPVPInfo"))
        return;
    rank = sou->rank;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    buyCount = sou->buyCount;
    buyMoney = sou->buyMoney;
    // formation is a Ref, so a plain assignment would leave both messages pointing at one
    // ZevFormation, and a later edit through either would show in both.
    CopyClonedIfPresent(formation, sou->formation);
    nextFightTime = sou->nextFightTime;
    resetCDMoney = sou->resetCDMoney;
}

const MessageInfo& ZevPVPOppReq::Info()
{
    using M = ZevPVPOppReq;
    static const MessageInfo info = Describe<M>("ZevPVPOppReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

// playerBaseInfo is created with the record, so a non-null pointer does not show that player data
// has arrived.
const MessageInfo& ZevRankPlayerInfo::Info()
{
    using M = ZevRankPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevRankPlayerInfo", {
        {1, ZEV_MEMBER(playerBaseInfo)},
        {2, ZEV_MEMBER(rank)},
        {3, ZEV_MEMBER(val)},
    });
    return info;
}

const MessageInfo& ZevPVPOppResp::Info()
{
    using M = ZevPVPOppResp;
    static const MessageInfo info = Describe<M>("ZevPVPOppResp", {
        {1, ZEV_MEMBER(opponents)},
    });
    return info;
}

const MessageInfo& ZevPVPLadderReq::Info()
{
    using M = ZevPVPLadderReq;
    static const MessageInfo info = Describe<M>("ZevPVPLadderReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

// The member's name sets no limit: neither the list nor this table caps the entries at 20, so loop
// to the list's own count.
const MessageInfo& ZevPVPLadderResp::Info()
{
    using M = ZevPVPLadderResp;
    static const MessageInfo info = Describe<M>("ZevPVPLadderResp", {
        {1, ZEV_MEMBER(first20)},
    });
    return info;
}

// Reports one fight, with a single hurtRecord and a bool. The king-battle counterpart,
// ZevWangZheBattleEndReq, sends win and loss counts with a list of records.
const MessageInfo& ZevPVPBattleEndReq::Info()
{
    using M = ZevPVPBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevPVPBattleEndReq", {
        {1, ZEV_MEMBER(opponentId)},
        {2, ZEV_MEMBER(opponentName)},
        {3, ZEV_MEMBER(isWin)},
        {4, ZEV_MEMBER(hurtRecord)},
    });
    return info;
}

// battleEnd, pvpInfo and rankMail all start null, so each needs its own check before use. oldRank
// and newRank start at 0.
const MessageInfo& ZevPVPBattleEndResp::Info()
{
    using M = ZevPVPBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevPVPBattleEndResp", {
        {1, ZEV_MEMBER(battleEnd)},
        {2, ZEV_MEMBER(pvpInfo)},
        {3, ZEV_MEMBER(rankMail)},
        {4, ZEV_MEMBER(oldRank)},
        {5, ZEV_MEMBER(newRank)},
        {6, ZEV_MEMBER(rewardGold)},
    });
    return info;
}

// info and playerInfo start null and success starts false, so an unfilled reply reads as a refusal
// with no state attached. ZevBuyPvpCountResp has the same three rows.
const MessageInfo& ZevPVPResetCDResp::Info()
{
    using M = ZevPVPResetCDResp;
    static const MessageInfo info = Describe<M>("ZevPVPResetCDResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevBuyPvpCountReq::Info()
{
    using M = ZevBuyPvpCountReq;
    static const MessageInfo info = Describe<M>("ZevBuyPvpCountReq", {
        {1, ZEV_MEMBER(val)},
    });
    return info;
}

const MessageInfo& ZevBuyPvpCountResp::Info()
{
    using M = ZevBuyPvpCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyPvpCountResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

// The four slots are separate members rather than a list, so a fifth would need a new member and a
// new tag.
const MessageInfo& ZevPVPChangeFormationReq::Info()
{
    using M = ZevPVPChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevPVPChangeFormationReq", {
        {1, ZEV_MEMBER(wuJiang1)},
        {2, ZEV_MEMBER(wuJiang2)},
        {3, ZEV_MEMBER(wuJiang3)},
        {4, ZEV_MEMBER(wuJiang4)},
    });
    return info;
}

const MessageInfo& ZevPVPChangeFormationResp::Info()
{
    using M = ZevPVPChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevPVPChangeFormationResp", {
        {1, ZEV_MEMBER(formation)},
    });
    return info;
}

// oppInfo and wangzheInfo are both created with the record, so testing them for null does not tell
// which kind of opponent it describes. The spelling of myChanllenge is also its JSON key, so
// correcting it would change the text form.
const MessageInfo& ZevFightRecord::Info()
{
    using M = ZevFightRecord;
    static const MessageInfo info = Describe<M>("ZevFightRecord", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(time)},
        {3, ZEV_MEMBER(rankChange)},
        {4, ZEV_MEMBER(win)},
        {5, ZEV_MEMBER(myChanllenge)},
        {6, ZEV_MEMBER(revenged)},
        {7, ZEV_MEMBER(oppInfo)},
        {8, ZEV_MEMBER(wangzheInfo)},
        {9, ZEV_MEMBER(hurtRecords)},
        {10, ZEV_MEMBER(timestamp)},
    });
    return info;
}

const MessageInfo& ZevPVPFightRecordResp::Info()
{
    using M = ZevPVPFightRecordResp;
    static const MessageInfo info = Describe<M>("ZevPVPFightRecordResp", {
        {1, ZEV_MEMBER(records)},
    });
    return info;
}

const MessageInfo& ZevRewardRecord::Info()
{
    using M = ZevRewardRecord;
    static const MessageInfo info = Describe<M>("ZevRewardRecord", {
        {1, ZEV_MEMBER(minRank)},
        {2, ZEV_MEMBER(maxRank)},
        {3, ZEV_MEMBER(silver)},
        {4, ZEV_MEMBER(gold)},
        {5, ZEV_MEMBER(items)},
    });
    return info;
}

// records holds ZevRewardRecord entries here, while the member of the same name in
// ZevPVPFightRecordResp holds ZevFightRecord entries.
const MessageInfo& ZevWangZhePB::Info()
{
    using M = ZevWangZhePB;
    static const MessageInfo info = Describe<M>("ZevWangZhePB", {
        {1, ZEV_MEMBER(formations)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(records)},
    });
    return info;
}

const MessageInfo& ZevWangZheSelectOppReq::Info()
{
    using M = ZevWangZheSelectOppReq;
    // field::Absent marks a list that is declared without List::New() and so starts absent instead
    // of empty. Keep the flag and the declaration in step: the other lists in these messages start
    // as empty lists and carry no flag.
    static const MessageInfo info = Describe<M>("ZevWangZheSelectOppReq", {
        {1, ZEV_MEMBER(changeFormation)},
        {2, ZEV_MEMBER(formations), field::Absent},
    });
    return info;
}

const MessageInfo& ZevSelectWangZheOppResp::Info()
{
    using M = ZevSelectWangZheOppResp;
    static const MessageInfo info = Describe<M>("ZevSelectWangZheOppResp", {
        {1, ZEV_MEMBER(opps)},
    });
    return info;
}

// oppId comes first here, so changeFormation and formations have tags 2 and 3 instead of the 1 and
// 2 of ZevWangZheSelectOppReq.
const MessageInfo& ZevWangZheBattleReq::Info()
{
    using M = ZevWangZheBattleReq;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleReq", {
        {1, ZEV_MEMBER(oppId)},
        {2, ZEV_MEMBER(changeFormation)},
        {3, ZEV_MEMBER(formations), field::Absent},
    });
    return info;
}

// levelInfos starts absent, so a reply that nothing has filled has no list at all, which differs
// from a list with no entries.
const MessageInfo& ZevWangZheBattleResp::Info()
{
    using M = ZevWangZheBattleResp;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleResp", {
        {1, ZEV_MEMBER(levelInfos), field::Absent},
    });
    return info;
}

// Only counts and hurt records are sent; the verdict comes back as isWin in
// ZevWangZheBattleEndResp.
const MessageInfo& ZevWangZheBattleEndReq::Info()
{
    using M = ZevWangZheBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleEndReq", {
        {1, ZEV_MEMBER(oppId)},
        {2, ZEV_MEMBER(winCount)},
        {3, ZEV_MEMBER(loseCount)},
        {4, ZEV_MEMBER(hurtRecords)},
    });
    return info;
}

const MessageInfo& ZevWangZheBattleEndResp::Info()
{
    using M = ZevWangZheBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleEndResp", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(wangZheInfo)},
    });
    return info;
}

const MessageInfo& ZevWangZheChangeFormationReq::Info()
{
    using M = ZevWangZheChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevWangZheChangeFormationReq", {
        {1, ZEV_MEMBER(formations)},
    });
    return info;
}

const MessageInfo& ZevWangZheChangeFormationResp::Info()
{
    using M = ZevWangZheChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevWangZheChangeFormationResp", {
        {1, ZEV_MEMBER(success)},
    });
    return info;
}

// Mirrors ZevPVPResetCDResp tag for tag, but tag 2 is named wangZheInfo instead of info, so the
// JSON keys differ.
const MessageInfo& ZevWangZheResetCDResp::Info()
{
    using M = ZevWangZheResetCDResp;
    static const MessageInfo info = Describe<M>("ZevWangZheResetCDResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wangZheInfo)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevBuyWangZheResp::Info()
{
    using M = ZevBuyWangZheResp;
    static const MessageInfo info = Describe<M>("ZevBuyWangZheResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wangZheInfo)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

// rankType is a plain integer meant for the ZevRankType constants, for example 3 for WangZhe; the
// type itself does not stop other numbers.
const MessageInfo& ZevRankReq::Info()
{
    using M = ZevRankReq;
    static const MessageInfo info = Describe<M>("ZevRankReq", {
        {1, ZEV_MEMBER(rankType)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevRankPlayerDetailReq::Info()
{
    using M = ZevRankPlayerDetailReq;
    static const MessageInfo info = Describe<M>("ZevRankPlayerDetailReq", {
        {1, ZEV_MEMBER(rankType)},
        {2, ZEV_MEMBER(playerId)},
    });
    return info;
}

// Carries no rankType, so the ranking is chosen by the request name it is sent under.
const MessageInfo& ZevSingleRankReq::Info()
{
    using M = ZevSingleRankReq;
    static const MessageInfo info = Describe<M>("ZevSingleRankReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevSingleRankResp::Info()
{
    using M = ZevSingleRankResp;
    static const MessageInfo info = Describe<M>("ZevSingleRankResp", {
        {1, ZEV_MEMBER(players)},
    });
    return info;
}

// rewardType takes ZevERankRewardType values, which need a cast because that is an enum class. Do
// not pass ZevRankType constants: BigMillionaire is 3 in the enum but 12 among the constants.
const MessageInfo& ZevCheckRewardReq::Info()
{
    using M = ZevCheckRewardReq;
    static const MessageInfo info = Describe<M>("ZevCheckRewardReq", {
        {1, ZEV_MEMBER(rewardType)},
    });
    return info;
}

const MessageInfo& ZevCheckRewardResp::Info()
{
    using M = ZevCheckRewardResp;
    static const MessageInfo info = Describe<M>("ZevCheckRewardResp", {
        {1, ZEV_MEMBER(records)},
        {2, ZEV_MEMBER(myRank)},
    });
    return info;
}

const MessageInfo& ZevWangZheRank::Info()
{
    using M = ZevWangZheRank;
    static const MessageInfo info = Describe<M>("ZevWangZheRank", {
        {1, ZEV_MEMBER(rank)},
    });
    return info;
}

const MessageInfo& ZevWorshipResp::Info()
{
    using M = ZevWorshipResp;
    static const MessageInfo info = Describe<M>("ZevWorshipResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(worshStatus)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

// Updates the receiver in place. Copied repeats the same three steps, so a new member belongs in
// both.
void ZevWangZhePB::CopyFrom(const Ref<ZevWangZhePB>& sou)
{
    // Must stay ahead of the copies, which all read through sou; on false the receiver is left
    // untouched.
    if (!CopySourcePresent(sou.get(), "ZevWangZhePB"))
        return;
    CopyClonedIfPresent(info, sou->info);
    CopyFormation(sou->formations);
    // A plain assignment creates no new ZevRewardRecord objects, so the entries are shared with
    // the source. Treat them as read-only after a copy, since an edit to one shows on both sides.
    records = sou->records;
}

// With three formations on each side, the receiver's three objects are kept and refilled, so Refs
// to them held elsewhere stay current. With none here and three in the source, new objects are
// made, and Refs taken earlier no longer follow this message.
void ZevWangZhePB::CopyFormation(const List<Ref<ZevFormation>>& source)
{
    CopyMatched(formations, source);
}

// Builds an independent message for its formations and info, but not for its reward records. It
// repeats the steps of CopyFrom because that method wants a Ref to its source, and a const member
// function has only this.
Ref<ZevWangZhePB> ZevWangZhePB::Copied() const
{
    auto copy = MakeRef<ZevWangZhePB>();
    CopyClonedIfPresent(copy->info, info);
    // The new message starts with an empty list, so three source formations meet a count of 0 and
    // new objects are made; later edits to the copy's formations do not reach this message.
    copy->CopyFormation(formations);
    // Shares the reward records with this message, just as CopyFrom does.
    copy->records = records;
    return copy;
}

bool ZevWangZhePB::allFormationed() const
{
    // Also guards the loop below, which reads indexes 0 to 2 without checking the count again.
    if (formations.Count() <= 2)
        return false;
    // Only the first three count: with four formations and the last one empty the result is still
    // true. The null test must come first, because the second test dereferences the entry. An
    // absent general list fails just like an empty one, and a single entry is enough to pass; what
    // the entry holds is not examined.
    for (std::size_t i = 0; i < 3; ++i)
        if (!formations[i] || formations[i]->wuJiangs.IsNullOrEmpty())
            return false;
    return true;
}

namespace arena_records
{
// Lists the Info of each message defined above. ZevRankType has no entry because it only groups
// constants and has no table. Nothing here reads the object afterwards; it exists for what its
// constructor does with the addresses.
const MessageRegistrar registrar{&ZevWangZheInfo::Info,
                                 &ZevWangZheOpp::Info,
                                 &ZevWangZheRankPlayerInfo::Info,
                                 &ZevWangZheHositility::Info,
                                 &ZevPVPReq::Info,
                                 &ZevPVPInfo::Info,
                                 &ZevPVPOppReq::Info,
                                 &ZevRankPlayerInfo::Info,
                                 &ZevPVPOppResp::Info,
                                 &ZevPVPLadderReq::Info,
                                 &ZevPVPLadderResp::Info,
                                 &ZevPVPBattleEndReq::Info,
                                 &ZevPVPBattleEndResp::Info,
                                 &ZevPVPResetCDResp::Info,
                                 &ZevBuyPvpCountReq::Info,
                                 &ZevBuyPvpCountResp::Info,
                                 &ZevPVPChangeFormationReq::Info,
                                 &ZevPVPChangeFormationResp::Info,
                                 &ZevFightRecord::Info,
                                 &ZevPVPFightRecordResp::Info,
                                 &ZevRewardRecord::Info,
                                 &ZevWangZhePB::Info,
                                 &ZevWangZheSelectOppReq::Info,
                                 &ZevSelectWangZheOppResp::Info,
                                 &ZevWangZheBattleReq::Info,
                                 &ZevWangZheBattleResp::Info,
                                 &ZevWangZheBattleEndReq::Info,
                                 &ZevWangZheBattleEndResp::Info,
                                 &ZevWangZheChangeFormationReq::Info,
                                 &ZevWangZheChangeFormationResp::Info,
                                 &ZevWangZheResetCDResp::Info,
                                 &ZevBuyWangZheResp::Info,
                                 &ZevRankReq::Info,
                                 &ZevRankPlayerDetailReq::Info,
                                 &ZevSingleRankReq::Info,
                                 &ZevSingleRankResp::Info,
                                 &ZevCheckRewardReq::Info,
                                 &ZevCheckRewardResp::Info,
                                 &ZevWorshipResp::Info,
                                 &ZevWangZheRank::Info};
} // namespace arena_records
} // namespace zev
