/*
 * Describes the melee and cross-server PVP messages to the codec and holds the little logic they
 * carry. Each Info() builds a table that ties a tag to a member, and the registrar at the end
 * collects pointers to these functions. Two lookups, for daily and for season rewards, share one
 * search that depends on the maxGrade received in the same message. The CopyFrom methods refresh
 * an existing object from another one, so the object keeps its identity while its contents change.
 * A new member needs a row in its table and, for ZevCrossPvpInfo, a line in the hand-written
 * CopyFrom too.
 */
#include "protocol/messages/melee_pvp.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
// The pattern of this method is repeated for the other messages: the table is made on the first
// call and the same object is returned from then on, so callers may keep the reference.
const MessageInfo& ZevInitMeleePvpInfo::Info()
{
    using M = ZevInitMeleePvpInfo;
    // A function-local static is initialised once, even when several threads make the first call
    // together. The number in each row is the tag that identifies the member in the encoded bytes,
    // so renumbering a row changes the format, while reordering members in the struct does not.
    static const MessageInfo info = Describe<M>("ZevInitMeleePvpInfo", {
        {1, ZEV_MEMBER(meleePvpInfo)},
        {2, ZEV_MEMBER(meleePvpMode)},
        {3, ZEV_MEMBER(dailyRewardItems)},
        {4, ZEV_MEMBER(seasonRewardItems)},
        {5, ZEV_MEMBER(maxGrade)},
        {6, ZEV_MEMBER(lastSeasonInfo)},
        {7, ZEV_MEMBER(lastRankList)},
        {8, ZEV_MEMBER(sliverCostList)},
    });
    return info;
}

const MessageInfo& ZevMeleePvpInfo::Info()
{
    using M = ZevMeleePvpInfo;
    // The times here are 64-bit members, unlike nextFightTime and nextRecoverTime in
    // ZevCrossPvpInfo, which are 32-bit; values moved between the two need care.
    static const MessageInfo info = Describe<M>("ZevMeleePvpInfo", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(leaveCount)},
        {3, ZEV_MEMBER(totalCount)},
        {4, ZEV_MEMBER(battleCount)},
        {5, ZEV_MEMBER(leaveFightTime)},
        {6, ZEV_MEMBER(nextRecoverTime)},
        {7, ZEV_MEMBER(totalRecoverTime)},
        {8, ZEV_MEMBER(grade)},
        {9, ZEV_MEMBER(score)},
        {10, ZEV_MEMBER(nextGradeScore)},
        {11, ZEV_MEMBER(percent)},
        {12, ZEV_MEMBER(rank)},
        {13, ZEV_MEMBER(todayBattleCount)},
        {14, ZEV_MEMBER(todayNeedCount)},
        {15, ZEV_MEMBER(totalWinCount)},
        {16, ZEV_MEMBER(declaration)},
        {17, ZEV_MEMBER(oppPlayerInfo)},
        {18, ZEV_MEMBER(fightRecords)},
        {19, ZEV_MEMBER(isGradeUp)},
        {20, ZEV_MEMBER(startTime)},
        {21, ZEV_MEMBER(endTime)},
        {22, ZEV_MEMBER(formation)},
        {23, ZEV_MEMBER(refreshMoney)},
        {24, ZEV_MEMBER(rewardStatus)},
        {25, ZEV_MEMBER(refreshCount)},
        {26, ZEV_MEMBER(CanRefreshCount)},
        {27, ZEV_MEMBER(myFight)},
    });
    return info;
}

const MessageInfo& ZevMeleePvpMode::Info()
{
    using M = ZevMeleePvpMode;
    // Mixes single numbers with lists. The three lists are created empty by the struct, so their
    // rows need no field::Absent mark.
    static const MessageInfo info = Describe<M>("ZevMeleePvpMode", {
        {1, ZEV_MEMBER(wuJiangCount)},
        {2, ZEV_MEMBER(countries)},
        {3, ZEV_MEMBER(gender)},
        {4, ZEV_MEMBER(posType)},
        {5, ZEV_MEMBER(hurtType)},
        {6, ZEV_MEMBER(wuJiangNames)},
        {7, ZEV_MEMBER(buffs)},
    });
    return info;
}

const MessageInfo& ZevMeleePvpRewardItem::Info()
{
    using M = ZevMeleePvpRewardItem;
    // The first four members are the keys that ZevInitMeleePvpInfo::GetReward compares;
    // rewardItems is only carried along with the chosen row.
    static const MessageInfo info = Describe<M>("ZevMeleePvpRewardItem", {
        {1, ZEV_MEMBER(grade)},
        {2, ZEV_MEMBER(rank)},
        {3, ZEV_MEMBER(start)},
        {4, ZEV_MEMBER(end)},
        {5, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

const MessageInfo& ZevMeleeLastSeasonInfo::Info()
{
    using M = ZevMeleeLastSeasonInfo;
    // These five members also exist in ZevMeleePvpInfo, but under other tags: score is 1 here and
    // 9 there. Rows cannot be copied from one table to the other.
    static const MessageInfo info = Describe<M>("ZevMeleeLastSeasonInfo", {
        {1, ZEV_MEMBER(score)},
        {2, ZEV_MEMBER(rank)},
        {3, ZEV_MEMBER(percent)},
        {4, ZEV_MEMBER(grade)},
        {5, ZEV_MEMBER(totalWinCount)},
    });
    return info;
}

const MessageInfo& ZevMeleeRank::Info()
{
    using M = ZevMeleeRank;
    // Wraps a single player record, and the wrapper is what the rank lists hold, so reaching a
    // player takes one more step through playerInfo, which starts absent.
    static const MessageInfo info = Describe<M>("ZevMeleeRank", {
        {1, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevMeleeRankResp::Info()
{
    using M = ZevMeleeRankResp;
    static const MessageInfo info = Describe<M>("ZevMeleeRankResp", {
        {1, ZEV_MEMBER(rankList)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPPlayerInfo::Info()
{
    using M = ZevMeleePVPPlayerInfo;
    // Unlike the other record members in these messages, playerBaseInfo is created together with
    // the object, so a new ZevMeleePVPPlayerInfo already has one.
    static const MessageInfo info = Describe<M>("ZevMeleePVPPlayerInfo", {
        {1, ZEV_MEMBER(playerBaseInfo)},
        {2, ZEV_MEMBER(rank)},
        {3, ZEV_MEMBER(score)},
        {4, ZEV_MEMBER(grade)},
        {5, ZEV_MEMBER(declaration)},
        {6, ZEV_MEMBER(winCount)},
        {7, ZEV_MEMBER(percent)},
        {8, ZEV_MEMBER(zone)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPFightRecord::Info()
{
    using M = ZevMeleePVPFightRecord;
    static const MessageInfo info = Describe<M>("ZevMeleePVPFightRecord", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(score)},
        {3, ZEV_MEMBER(power)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPJoinResp::Info()
{
    using M = ZevMeleePVPJoinResp;
    // Carries two separate numbers, status and meleePVPStatus. The opponent and the formation
    // start absent and have to be tested before use.
    static const MessageInfo info = Describe<M>("ZevMeleePVPJoinResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(meleePVPStatus)},
        {3, ZEV_MEMBER(oppPlayerInfo)},
        {4, ZEV_MEMBER(formation)},
        {5, ZEV_MEMBER(leaveFightTime)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPRefreshOPPResp::Info()
{
    using M = ZevMeleePVPRefreshOPPResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPRefreshOPPResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(oppPlayerInfo)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(refreshCount)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPDeclarationReq::Info()
{
    using M = ZevMeleePVPDeclarationReq;
    // Request and reply have the same single member but stay separate types, because each is
    // described under its own name.
    static const MessageInfo info = Describe<M>("ZevMeleePVPDeclarationReq", {
        {1, ZEV_MEMBER(declaration)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPDeclarationResp::Info()
{
    using M = ZevMeleePVPDeclarationResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPDeclarationResp", {
        {1, ZEV_MEMBER(declaration)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPEquipInfo::Info()
{
    using M = ZevMeleePVPEquipInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePVPEquipInfo", {
        {1, ZEV_MEMBER(soulItems)},
        {2, ZEV_MEMBER(horses)},
        {3, ZEV_MEMBER(wuJiangs)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPAutoEquipReq::Info()
{
    using M = ZevMeleePVPAutoEquipReq;
    static const MessageInfo info = Describe<M>("ZevMeleePVPAutoEquipReq", {
        {1, ZEV_MEMBER(wuJiangs)},
    });
    return info;
}

const MessageInfo& ZevMeleePVPRefreshWuJiangResp::Info()
{
    using M = ZevMeleePVPRefreshWuJiangResp;
    // Two generals can be returned, wuJiang and anotherWuJiang. Both start absent, while the two
    // lists start empty.
    static const MessageInfo info = Describe<M>("ZevMeleePVPRefreshWuJiangResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(soulItems)},
        {4, ZEV_MEMBER(horses)},
        {5, ZEV_MEMBER(anotherWuJiang)},
    });
    return info;
}

const MessageInfo& ZevMeleeStartBattleResp::Info()
{
    using M = ZevMeleeStartBattleResp;
    // The status travels as a plain int32_t, the same underlying type as ZevEMeleePVPBattleStatus,
    // so comparing it with an enumerator takes a cast.
    static const MessageInfo info = Describe<M>("ZevMeleeStartBattleResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(info)},
    });
    return info;
}

const MessageInfo& ZevMeleePvpBattleEndReq::Info()
{
    using M = ZevMeleePvpBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevMeleePvpBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
    });
    return info;
}

const MessageInfo& ZevMeleePvpBattleEndResp::Info()
{
    using M = ZevMeleePvpBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevMeleePvpBattleEndResp", {
        {1, ZEV_MEMBER(record)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(status)},
    });
    return info;
}

const MessageInfo& ZevInitCrossPvpInfo::Info()
{
    using M = ZevInitCrossPvpInfo;
    // worshipStaus is the one list here that its struct does not create, and field::Absent records
    // that. The row and the member's initialiser must agree: adding ::New() in the struct means
    // removing the mark here.
    static const MessageInfo info = Describe<M>("ZevInitCrossPvpInfo", {
        {1, ZEV_MEMBER(crossPvpInfo)},
        {2, ZEV_MEMBER(ranks)},
        {3, ZEV_MEMBER(formations)},
        {4, ZEV_MEMBER(lastSeasonRank)},
        {5, ZEV_MEMBER(lastSeasonSelfRank)},
        {6, ZEV_MEMBER(worshipStaus), field::Absent},
        {7, ZEV_MEMBER(curRank)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpInfo::Info()
{
    using M = ZevCrossPvpInfo;
    // A row added here is not picked up by ZevCrossPvpInfo::CopyFrom, which names its members one
    // by one.
    static const MessageInfo info = Describe<M>("ZevCrossPvpInfo", {
        {1, ZEV_MEMBER(leaveCount)},
        {2, ZEV_MEMBER(totalCount)},
        {3, ZEV_MEMBER(buyMoney)},
        {4, ZEV_MEMBER(canBuy)},
        {5, ZEV_MEMBER(nextFightTime)},
        {6, ZEV_MEMBER(resetCDMoney)},
        {7, ZEV_MEMBER(pvpInfo)},
        {8, ZEV_MEMBER(nextRecoverTime)},
        {9, ZEV_MEMBER(resetCount)},
        {10, ZEV_MEMBER(goldCostList)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpRemoteInfo::Info()
{
    using M = ZevCrossPvpRemoteInfo;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRemoteInfo", {
        {1, ZEV_MEMBER(playeId)},
        {2, ZEV_MEMBER(officialRank)},
        {3, ZEV_MEMBER(official)},
        {4, ZEV_MEMBER(hasStartBattle)},
        {5, ZEV_MEMBER(startBattleTime)},
        {6, ZEV_MEMBER(score)},
        {7, ZEV_MEMBER(rank)},
    });
    return info;
}

const MessageInfo& ZevCrossRank::Info()
{
    using M = ZevCrossRank;
    static const MessageInfo info = Describe<M>("ZevCrossRank", {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(zone)},
        {3, ZEV_MEMBER(nickName)},
        {4, ZEV_MEMBER(level)},
        {5, ZEV_MEMBER(headTexture)},
        {6, ZEV_MEMBER(rank)},
        {7, ZEV_MEMBER(score)},
        {8, ZEV_MEMBER(zoneNum)},
        {9, ZEV_MEMBER(official)},
    });
    return info;
}

const MessageInfo& ZevCrossFormationPB::Info()
{
    using M = ZevCrossFormationPB;
    // Serves both as a request and, inside ZevCrossFormationResp, as part of a reply, so a change
    // to these rows affects both directions.
    static const MessageInfo info = Describe<M>("ZevCrossFormationPB", {
        {1, ZEV_MEMBER(formations)},
        {2, ZEV_MEMBER(isRevenge)},
        {3, ZEV_MEMBER(time)},
    });
    return info;
}

const MessageInfo& ZevCrossFormationResp::Info()
{
    using M = ZevCrossFormationResp;
    static const MessageInfo info = Describe<M>("ZevCrossFormationResp", {
        {1, ZEV_MEMBER(formation)},
        {2, ZEV_MEMBER(pvpInfo)},
    });
    return info;
}

const MessageInfo& ZevSelectCrossPvpOppResp::Info()
{
    using M = ZevSelectCrossPvpOppResp;
    // The generals are WuJiangBase records here, not the ZevWuJiang records used by the melee
    // equipment messages.
    static const MessageInfo info = Describe<M>("ZevSelectCrossPvpOppResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(zone)},
        {3, ZEV_MEMBER(zoneNum)},
        {4, ZEV_MEMBER(playerId)},
        {5, ZEV_MEMBER(nickName)},
        {6, ZEV_MEMBER(officialRank)},
        {7, ZEV_MEMBER(official)},
        {8, ZEV_MEMBER(level)},
        {9, ZEV_MEMBER(headTexture)},
        {10, ZEV_MEMBER(formations)},
        {11, ZEV_MEMBER(wuJiangs)},
        {12, ZEV_MEMBER(msg)},
        {13, ZEV_MEMBER(hideCount)},
        {14, ZEV_MEMBER(OppScore)},
    });
    return info;
}

const MessageInfo& ZevCrossRevengeReq::Info()
{
    using M = ZevCrossRevengeReq;
    // The time is 64-bit, as in ZevCrossFormationPB, so the same value fits both messages.
    static const MessageInfo info = Describe<M>("ZevCrossRevengeReq", {
        {1, ZEV_MEMBER(time)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleEndReq::Info()
{
    using M = ZevCrossPvpBattleEndReq;
    // Both lists are created empty, so the one that does not apply to the result is an empty list
    // and not an absent one.
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(myWuJs)},
        {3, ZEV_MEMBER(oppWuJs)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleWuJiang::Info()
{
    using M = ZevCrossPvpBattleWuJiang;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleWuJiang", {
        {1, ZEV_MEMBER(wuJ)},
        {2, ZEV_MEMBER(anger)},
        {3, ZEV_MEMBER(bloodloss)},
        {4, ZEV_MEMBER(isDead)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpAllBattleEndReq::Info()
{
    using M = ZevCrossPvpAllBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevCrossPvpAllBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleEndResp::Info()
{
    using M = ZevCrossPvpBattleEndResp;
    // Despite its name this answers "CrossPvpAllBattleEnd", so it pairs with
    // ZevCrossPvpAllBattleEndReq and not with ZevCrossPvpBattleEndReq.
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleEndResp", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(scoreChange)},
        {3, ZEV_MEMBER(remoteInfo)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBuyResp::Info()
{
    using M = ZevCrossPvpBuyResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBuyResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(crossPvpInfo)},
        {4, ZEV_MEMBER(msg)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpRewardResp::Info()
{
    using M = ZevCrossPvpRewardResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRewardResp", {
        {1, ZEV_MEMBER(crossPvpRewardItems)},
    });
    return info;
}

const MessageInfo& ZevCrossPvpRewardItem::Info()
{
    using M = ZevCrossPvpRewardItem;
    // The rewards are BattleDropItem records, while melee reward rows hold ZevRewardItem, so the
    // two kinds of row cannot share display or lookup code as they are.
    static const MessageInfo info = Describe<M>("ZevCrossPvpRewardItem", {
        {1, ZEV_MEMBER(rank)},
        {2, ZEV_MEMBER(minScore)},
        {3, ZEV_MEMBER(maxScore)},
        {4, ZEV_MEMBER(officialRank)},
        {5, ZEV_MEMBER(official)},
        {6, ZEV_MEMBER(dropItems)},
    });
    return info;
}

Ref<ZevMeleePvpRewardItem> ZevInitMeleePvpInfo::GetDailyReward(int32_t grade, int32_t rank, float percent) const
{
    // Only the table differs from the season lookup; both are judged against the same maxGrade.
    return GetReward(dailyRewardItems, grade, rank, percent);
}

Ref<ZevMeleePvpRewardItem> ZevInitMeleePvpInfo::GetSeasonReward(int32_t grade, int32_t rank, float percent) const
{
    return GetReward(seasonRewardItems, grade, rank, percent);
}

Ref<ZevMeleePvpRewardItem> ZevInitMeleePvpInfo::GetReward(const List<Ref<ZevMeleePvpRewardItem>>& rewards,
                                                          int32_t grade, int32_t rank, float percent) const
{
    // Must come first, as the fallback at the end reads element 0.
    if (rewards.Count() == 0)
        return nullptr;
    // A grade above maxGrade skips the search and gets the first row of the table.
    if (grade <= maxGrade)
    {
        // The first match wins, so the order of rows counts in the top grade. With a rank 1 row
        // placed before a row for 0 to 10 percent, a player of rank 1 at 5 percent gets the rank
        // row; with the two swapped he gets the percentile row.
        for (const auto& row : rewards)
        {
            // Empty entries are passed over, so the members read below belong to a real row.
            if (!row || row->grade != grade)
                continue;
            // Below the top grade the grade alone decides; rank and percent are ignored.
            if (grade < maxGrade)
                return row;
            // From here on the grade equals maxGrade. A row with rank 1 or more is for that exact
            // rank, and if it does not fit, the search goes on without trying it as a percentile
            // row.
            if (row->rank >= 1)
            {
                // A rank row either has no limit, with start and end both 0 or less, or caps the
                // percentile at end. Its start is not compared with percent: for rank 1, start 5
                // and end 10, a player of rank 1 at 3 percent qualifies.
                if (row->rank == rank &&
                    ((row->start <= 0 && row->end <= 0) || (row->end > 0 && percent <= row->end)))
                    return row;
            }
            else if (percent > row->start && percent <= row->end)
                return row;
        }
    }
    // Reached when no row fits, so the result may belong to another grade. The lower bound of a
    // percentile row is exclusive: with rows 0 to 10 and 10 to 50, a value of 10 takes the first,
    // 10.5 takes the second, and 0 takes neither and ends here.
    return rewards[0];
}

void ZevMeleePvpInfo::CopyFrom(const Ref<ZevMeleePvpInfo>& sou)
{
    // Takes over the current opponent, the formation and the fight records by reference, so a
    // later change inside one of them is seen through both objects.
    CopyEveryMember(*this, sou);
}

void ZevMeleePVPFightRecord::CopyFrom(const Ref<ZevMeleePVPFightRecord>& sou)
{
    CopyEveryMember(*this, sou);
}

// Written out member by member because pvpInfo needs different treatment from the rest.
void ZevCrossPvpInfo::CopyFrom(const Ref<ZevCrossPvpInfo>& sou)
{
    // When the check reports no source, this object keeps all its present values. It has to
    // precede the first use of sou.
    if (!CopySourcePresent(sou.get(), "ZevCrossPvpInfo"))
        return;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    buyMoney = sou->buyMoney;
    canBuy = sou->canBuy;
    nextFightTime = sou->nextFightTime;
    resetCDMoney = sou->resetCDMoney;
    // A plain assignment would make both objects point to the same record. Filling the existing
    // one keeps references to this object's pvpInfo valid and up to date.
    CopyClonedIfPresent(pvpInfo, sou->pvpInfo);
    nextRecoverTime = sou->nextRecoverTime;
    resetCount = sou->resetCount;
    // Assigned like a number but shared like a reference: adding to the list through one object
    // changes it for the other.
    goldCostList = sou->goldCostList;
}

void ZevCrossPvpRemoteInfo::CopyFrom(const Ref<ZevCrossPvpRemoteInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace melee_pvp_records
{
// Constructed during static initialisation. It is given functions and not finished tables, so it
// does not depend on any table having been built earlier. The entries follow the order of the
// definitions above, which makes a forgotten one easy to spot; a new message needs its own entry
// here.
const MessageRegistrar registrar{
    &ZevInitMeleePvpInfo::Info,
    &ZevMeleePvpInfo::Info,
    &ZevMeleePvpMode::Info,
    &ZevMeleePvpRewardItem::Info,
    &ZevMeleeLastSeasonInfo::Info,
    &ZevMeleeRank::Info,
    &ZevMeleeRankResp::Info,
    &ZevMeleePVPPlayerInfo::Info,
    &ZevMeleePVPFightRecord::Info,
    &ZevMeleePVPJoinResp::Info,
    &ZevMeleePVPRefreshOPPResp::Info,
    &ZevMeleePVPDeclarationReq::Info,
    &ZevMeleePVPDeclarationResp::Info,
    &ZevMeleePVPEquipInfo::Info,
    &ZevMeleePVPAutoEquipReq::Info,
    &ZevMeleePVPRefreshWuJiangResp::Info,
    &ZevMeleeStartBattleResp::Info,
    &ZevMeleePvpBattleEndReq::Info,
    &ZevMeleePvpBattleEndResp::Info,
    &ZevInitCrossPvpInfo::Info,
    &ZevCrossPvpInfo::Info,
    &ZevCrossPvpRemoteInfo::Info,
    &ZevCrossRank::Info,
    &ZevCrossFormationPB::Info,
    &ZevCrossFormationResp::Info,
    &ZevSelectCrossPvpOppResp::Info,
    &ZevCrossRevengeReq::Info,
    &ZevCrossPvpBattleEndReq::Info,
    &ZevCrossPvpBattleWuJiang::Info,
    &ZevCrossPvpAllBattleEndReq::Info,
    &ZevCrossPvpBattleEndResp::Info,
    &ZevCrossPvpBuyResp::Info,
    &ZevCrossPvpRewardResp::Info,
    &ZevCrossPvpRewardItem::Info};
} // namespace melee_pvp_records
} // namespace zev
