#include "protocol/messages/melee_pvp.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
const MessageInfo& ZevInitMeleePvpInfo::Info()
{
    using M = ZevInitMeleePvpInfo;
    static const MessageInfo info = Describe<M>("ZevInitMeleePvpInfo", {
        Field(1, &M::meleePvpInfo),
        Field(2, &M::meleePvpMode),
        Field(3, &M::dailyRewardItems),
        Field(4, &M::seasonRewardItems),
        Field(5, &M::maxGrade),
        Field(6, &M::lastSeasonInfo),
        Field(7, &M::lastRankList),
        Field(8, &M::sliverCostList),
    });
    return info;
}

const MessageInfo& ZevMeleePvpInfo::Info()
{
    using M = ZevMeleePvpInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePvpInfo", {
        Field(1, &M::status),
        Field(2, &M::leaveCount),
        Field(3, &M::totalCount),
        Field(4, &M::battleCount),
        Field(5, &M::leaveFightTime),
        Field(6, &M::nextRecoverTime),
        Field(7, &M::totalRecoverTime),
        Field(8, &M::grade),
        Field(9, &M::score),
        Field(10, &M::nextGradeScore),
        Field(11, &M::percent),
        Field(12, &M::rank),
        Field(13, &M::todayBattleCount),
        Field(14, &M::todayNeedCount),
        Field(15, &M::totalWinCount),
        Field(16, &M::declaration),
        Field(17, &M::oppPlayerInfo),
        Field(18, &M::fightRecords),
        Field(19, &M::isGradeUp),
        Field(20, &M::startTime),
        Field(21, &M::endTime),
        Field(22, &M::formation),
        Field(23, &M::refreshMoney),
        Field(24, &M::rewardStatus),
        Field(25, &M::refreshCount),
        Field(26, &M::CanRefreshCount),
        Field(27, &M::myFight),
    });
    return info;
}

const MessageInfo& ZevMeleePvpMode::Info()
{
    using M = ZevMeleePvpMode;
    static const MessageInfo info = Describe<M>("ZevMeleePvpMode", {
        Field(1, &M::wuJiangCount),
        Field(2, &M::countries),
        Field(3, &M::gender),
        Field(4, &M::posType),
        Field(5, &M::hurtType),
        Field(6, &M::wuJiangNames),
        Field(7, &M::buffs),
    });
    return info;
}

const MessageInfo& ZevMeleePvpRewardItem::Info()
{
    using M = ZevMeleePvpRewardItem;
    static const MessageInfo info = Describe<M>("ZevMeleePvpRewardItem", {
        Field(1, &M::grade),
        Field(2, &M::rank),
        Field(3, &M::start),
        Field(4, &M::end),
        Field(5, &M::rewardItems),
    });
    return info;
}

const MessageInfo& ZevMeleeLastSeasonInfo::Info()
{
    using M = ZevMeleeLastSeasonInfo;
    static const MessageInfo info = Describe<M>("ZevMeleeLastSeasonInfo", {
        Field(1, &M::score),
        Field(2, &M::rank),
        Field(3, &M::percent),
        Field(4, &M::grade),
        Field(5, &M::totalWinCount),
    });
    return info;
}

const MessageInfo& ZevMeleeRank::Info()
{
    using M = ZevMeleeRank;
    static const MessageInfo info = Describe<M>("ZevMeleeRank", {
        Field(1, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevMeleeRankResp::Info()
{
    using M = ZevMeleeRankResp;
    static const MessageInfo info = Describe<M>("ZevMeleeRankResp", {
        Field(1, &M::rankList),
    });
    return info;
}

const MessageInfo& ZevMeleePVPPlayerInfo::Info()
{
    using M = ZevMeleePVPPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePVPPlayerInfo", {
        Field(1, &M::playerBaseInfo),
        Field(2, &M::rank),
        Field(3, &M::score),
        Field(4, &M::grade),
        Field(5, &M::declaration),
        Field(6, &M::winCount),
        Field(7, &M::percent),
        Field(8, &M::zone),
    });
    return info;
}

const MessageInfo& ZevMeleePVPFightRecord::Info()
{
    using M = ZevMeleePVPFightRecord;
    static const MessageInfo info = Describe<M>("ZevMeleePVPFightRecord", {
        Field(1, &M::isWin),
        Field(2, &M::score),
        Field(3, &M::power),
    });
    return info;
}

const MessageInfo& ZevMeleePVPJoinResp::Info()
{
    using M = ZevMeleePVPJoinResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPJoinResp", {
        Field(1, &M::status),
        Field(2, &M::meleePVPStatus),
        Field(3, &M::oppPlayerInfo),
        Field(4, &M::formation),
        Field(5, &M::leaveFightTime),
    });
    return info;
}

const MessageInfo& ZevMeleePVPRefreshOPPResp::Info()
{
    using M = ZevMeleePVPRefreshOPPResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPRefreshOPPResp", {
        Field(1, &M::status),
        Field(2, &M::oppPlayerInfo),
        Field(3, &M::playerInfo),
        Field(4, &M::refreshCount),
    });
    return info;
}

const MessageInfo& ZevMeleePVPDeclarationReq::Info()
{
    using M = ZevMeleePVPDeclarationReq;
    static const MessageInfo info = Describe<M>("ZevMeleePVPDeclarationReq", {
        Field(1, &M::declaration),
    });
    return info;
}

const MessageInfo& ZevMeleePVPDeclarationResp::Info()
{
    using M = ZevMeleePVPDeclarationResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPDeclarationResp", {
        Field(1, &M::declaration),
    });
    return info;
}

const MessageInfo& ZevMeleePVPEquipInfo::Info()
{
    using M = ZevMeleePVPEquipInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePVPEquipInfo", {
        Field(1, &M::soulItems),
        Field(3, &M::wuJiangs),
    });
    return info;
}

const MessageInfo& ZevMeleePVPAutoEquipReq::Info()
{
    using M = ZevMeleePVPAutoEquipReq;
    static const MessageInfo info = Describe<M>("ZevMeleePVPAutoEquipReq", {
        Field(1, &M::wuJiangs),
    });
    return info;
}

const MessageInfo& ZevMeleePVPRefreshWuJiangResp::Info()
{
    using M = ZevMeleePVPRefreshWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPRefreshWuJiangResp", {
        Field(1, &M::success),
        Field(2, &M::wuJiang),
        Field(3, &M::soulItems),
        Field(5, &M::anotherWuJiang),
    });
    return info;
}

const MessageInfo& ZevMeleeStartBattleResp::Info()
{
    using M = ZevMeleeStartBattleResp;
    static const MessageInfo info = Describe<M>("ZevMeleeStartBattleResp", {
        Field(1, &M::status),
    });
    return info;
}

const MessageInfo& ZevMeleePvpBattleEndReq::Info()
{
    using M = ZevMeleePvpBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevMeleePvpBattleEndReq", {
        Field(1, &M::isWin),
    });
    return info;
}

const MessageInfo& ZevMeleePvpBattleEndResp::Info()
{
    using M = ZevMeleePvpBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevMeleePvpBattleEndResp", {
        Field(1, &M::record),
        Field(2, &M::playerInfo),
        Field(3, &M::status),
    });
    return info;
}

const MessageInfo& ZevInitCrossPvpInfo::Info()
{
    using M = ZevInitCrossPvpInfo;
    static const MessageInfo info = Describe<M>("ZevInitCrossPvpInfo", {
        Field(1, &M::crossPvpInfo),
        Field(2, &M::ranks),
        Field(3, &M::formations),
        Field(4, &M::lastSeasonRank),
        Field(5, &M::lastSeasonSelfRank),
        Field(6, &M::worshipStaus, field::Absent),
        Field(7, &M::curRank),
    });
    return info;
}

const MessageInfo& ZevCrossPvpInfo::Info()
{
    using M = ZevCrossPvpInfo;
    static const MessageInfo info = Describe<M>("ZevCrossPvpInfo", {
        Field(1, &M::leaveCount),
        Field(2, &M::totalCount),
        Field(3, &M::buyMoney),
        Field(4, &M::canBuy),
        Field(5, &M::nextFightTime),
        Field(6, &M::resetCDMoney),
        Field(7, &M::pvpInfo),
        Field(8, &M::nextRecoverTime),
        Field(9, &M::resetCount),
        Field(10, &M::goldCostList),
    });
    return info;
}

const MessageInfo& ZevCrossPvpRemoteInfo::Info()
{
    using M = ZevCrossPvpRemoteInfo;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRemoteInfo", {
        Field(1, &M::playeId),
        Field(2, &M::officialRank),
        Field(3, &M::official),
        Field(4, &M::hasStartBattle),
        Field(5, &M::startBattleTime),
        Field(6, &M::score),
        Field(7, &M::rank),
    });
    return info;
}

const MessageInfo& ZevCrossRank::Info()
{
    using M = ZevCrossRank;
    static const MessageInfo info = Describe<M>("ZevCrossRank", {
        Field(1, &M::playerId),
        Field(2, &M::zone),
        Field(3, &M::nickName),
        Field(4, &M::level),
        Field(5, &M::headTexture),
        Field(6, &M::rank),
        Field(7, &M::score),
        Field(8, &M::zoneNum),
        Field(9, &M::official),
    });
    return info;
}

const MessageInfo& ZevCrossFormationPB::Info()
{
    using M = ZevCrossFormationPB;
    static const MessageInfo info = Describe<M>("ZevCrossFormationPB", {
        Field(1, &M::formations),
        Field(2, &M::isRevenge),
        Field(3, &M::time),
    });
    return info;
}

const MessageInfo& ZevCrossFormationResp::Info()
{
    using M = ZevCrossFormationResp;
    static const MessageInfo info = Describe<M>("ZevCrossFormationResp", {
        Field(1, &M::formation),
        Field(2, &M::pvpInfo),
    });
    return info;
}

const MessageInfo& ZevSelectCrossPvpOppResp::Info()
{
    using M = ZevSelectCrossPvpOppResp;
    static const MessageInfo info = Describe<M>("ZevSelectCrossPvpOppResp", {
        Field(1, &M::status),
        Field(2, &M::zone),
        Field(3, &M::zoneNum),
        Field(4, &M::playerId),
        Field(5, &M::nickName),
        Field(6, &M::officialRank),
        Field(7, &M::official),
        Field(8, &M::level),
        Field(9, &M::headTexture),
        Field(10, &M::formations),
        Field(11, &M::wuJiangs),
        Field(12, &M::msg),
        Field(13, &M::hideCount),
        Field(14, &M::OppScore),
    });
    return info;
}

const MessageInfo& ZevCrossRevengeReq::Info()
{
    using M = ZevCrossRevengeReq;
    static const MessageInfo info = Describe<M>("ZevCrossRevengeReq", {
        Field(1, &M::time),
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleEndReq::Info()
{
    using M = ZevCrossPvpBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleEndReq", {
        Field(1, &M::isWin),
        Field(2, &M::myWuJs),
        Field(3, &M::oppWuJs),
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleWuJiang::Info()
{
    using M = ZevCrossPvpBattleWuJiang;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleWuJiang", {
        Field(1, &M::wuJ),
        Field(2, &M::anger),
        Field(3, &M::bloodloss),
        Field(4, &M::isDead),
    });
    return info;
}

const MessageInfo& ZevCrossPvpAllBattleEndReq::Info()
{
    using M = ZevCrossPvpAllBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevCrossPvpAllBattleEndReq", {
        Field(1, &M::isWin),
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleEndResp::Info()
{
    using M = ZevCrossPvpBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleEndResp", {
        Field(1, &M::isWin),
        Field(2, &M::scoreChange),
        Field(3, &M::remoteInfo),
    });
    return info;
}

const MessageInfo& ZevCrossPvpBuyResp::Info()
{
    using M = ZevCrossPvpBuyResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBuyResp", {
        Field(1, &M::status),
        Field(2, &M::playerInfo),
        Field(3, &M::crossPvpInfo),
        Field(4, &M::msg),
    });
    return info;
}

const MessageInfo& ZevCrossPvpRewardResp::Info()
{
    using M = ZevCrossPvpRewardResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRewardResp", {
        Field(1, &M::crossPvpRewardItems),
    });
    return info;
}

const MessageInfo& ZevCrossPvpRewardItem::Info()
{
    using M = ZevCrossPvpRewardItem;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRewardItem", {
        Field(1, &M::rank),
        Field(2, &M::minScore),
        Field(3, &M::maxScore),
        Field(4, &M::officialRank),
        Field(5, &M::official),
    });
    return info;
}

Ref<ZevMeleePvpRewardItem> ZevInitMeleePvpInfo::GetDailyReward(int32_t grade, int32_t rank, float percent) const
{
    return GetReward(dailyRewardItems, grade, rank, percent);
}

Ref<ZevMeleePvpRewardItem> ZevInitMeleePvpInfo::GetSeasonReward(int32_t grade, int32_t rank, float percent) const
{
    return GetReward(seasonRewardItems, grade, rank, percent);
}

Ref<ZevMeleePvpRewardItem> ZevInitMeleePvpInfo::GetReward(const List<Ref<ZevMeleePvpRewardItem>>& rewards,
                                                          int32_t grade, int32_t rank, float percent) const
{
    if (rewards.Count() == 0)
        return nullptr;
    if (grade <= maxGrade)
    {
        for (const auto& row : rewards)
        {
            if (!row || row->grade != grade)
                continue;
            if (grade < maxGrade)
                return row;
            if (row->rank >= 1)
            {
                if (row->rank == rank &&
                    ((row->start <= 0 && row->end <= 0) || (row->end > 0 && percent <= row->end)))
                    return row;
            }
            else if (percent > row->start && percent <= row->end)
                return row;
        }
    }
    return rewards[0];
}

void ZevMeleePvpInfo::CopyFrom(const Ref<ZevMeleePvpInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevMeleePvpInfo"))
        return;
    status = sou->status;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    battleCount = sou->battleCount;
    leaveFightTime = sou->leaveFightTime;
    nextRecoverTime = sou->nextRecoverTime;
    totalRecoverTime = sou->totalRecoverTime;
    grade = sou->grade;
    score = sou->score;
    nextGradeScore = sou->nextGradeScore;
    percent = sou->percent;
    rank = sou->rank;
    todayBattleCount = sou->todayBattleCount;
    todayNeedCount = sou->todayNeedCount;
    totalWinCount = sou->totalWinCount;
    declaration = sou->declaration;
    oppPlayerInfo = sou->oppPlayerInfo;
    fightRecords = sou->fightRecords;
    isGradeUp = sou->isGradeUp;
    startTime = sou->startTime;
    endTime = sou->endTime;
    formation = sou->formation;
    refreshMoney = sou->refreshMoney;
    rewardStatus = sou->rewardStatus;
    refreshCount = sou->refreshCount;
    CanRefreshCount = sou->CanRefreshCount;
    myFight = sou->myFight;
}

void ZevMeleePVPFightRecord::CopyFrom(const Ref<ZevMeleePVPFightRecord>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevMeleePVPFightRecord"))
        return;
    isWin = sou->isWin;
    score = sou->score;
    power = sou->power;
}

void ZevCrossPvpInfo::CopyFrom(const Ref<ZevCrossPvpInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevCrossPvpInfo"))
        return;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    buyMoney = sou->buyMoney;
    canBuy = sou->canBuy;
    nextFightTime = sou->nextFightTime;
    resetCDMoney = sou->resetCDMoney;
    CopyClonedIfPresent(pvpInfo, sou->pvpInfo);
    nextRecoverTime = sou->nextRecoverTime;
    resetCount = sou->resetCount;
    goldCostList = sou->goldCostList;
}

void ZevCrossPvpRemoteInfo::CopyFrom(const Ref<ZevCrossPvpRemoteInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevCrossPvpRemoteInfo"))
        return;
    playeId = sou->playeId;
    officialRank = sou->officialRank;
    official = sou->official;
    hasStartBattle = sou->hasStartBattle;
    startBattleTime = sou->startBattleTime;
    score = sou->score;
    rank = sou->rank;
}

namespace
{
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
} // namespace
} // namespace zev
