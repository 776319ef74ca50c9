#include "protocol/messages/melee_pvp.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
const MessageInfo& ZevInitMeleePvpInfo::Info()
{
    using M = ZevInitMeleePvpInfo;
    static const MessageInfo info = Describe<M>("ZevInitMeleePvpInfo", {
        {1, &M::meleePvpInfo},
        {2, &M::meleePvpMode},
        {3, &M::dailyRewardItems},
        {4, &M::seasonRewardItems},
        {5, &M::maxGrade},
        {6, &M::lastSeasonInfo},
        {7, &M::lastRankList},
        {8, &M::sliverCostList},
    });
    return info;
}

const MessageInfo& ZevMeleePvpInfo::Info()
{
    using M = ZevMeleePvpInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePvpInfo", {
        {1, &M::status},
        {2, &M::leaveCount},
        {3, &M::totalCount},
        {4, &M::battleCount},
        {5, &M::leaveFightTime},
        {6, &M::nextRecoverTime},
        {7, &M::totalRecoverTime},
        {8, &M::grade},
        {9, &M::score},
        {10, &M::nextGradeScore},
        {11, &M::percent},
        {12, &M::rank},
        {13, &M::todayBattleCount},
        {14, &M::todayNeedCount},
        {15, &M::totalWinCount},
        {16, &M::declaration},
        {17, &M::oppPlayerInfo},
        {18, &M::fightRecords},
        {19, &M::isGradeUp},
        {20, &M::startTime},
        {21, &M::endTime},
        {22, &M::formation},
        {23, &M::refreshMoney},
        {24, &M::rewardStatus},
        {25, &M::refreshCount},
        {26, &M::CanRefreshCount},
        {27, &M::myFight},
    });
    return info;
}

const MessageInfo& ZevMeleePvpMode::Info()
{
    using M = ZevMeleePvpMode;
    static const MessageInfo info = Describe<M>("ZevMeleePvpMode", {
        {1, &M::wuJiangCount},
        {2, &M::countries},
        {3, &M::gender},
        {4, &M::posType},
        {5, &M::hurtType},
        {6, &M::wuJiangNames},
        {7, &M::buffs},
    });
    return info;
}

const MessageInfo& ZevMeleePvpRewardItem::Info()
{
    using M = ZevMeleePvpRewardItem;
    static const MessageInfo info = Describe<M>("ZevMeleePvpRewardItem", {
        {1, &M::grade},
        {2, &M::rank},
        {3, &M::start},
        {4, &M::end},
        {5, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevMeleeLastSeasonInfo::Info()
{
    using M = ZevMeleeLastSeasonInfo;
    static const MessageInfo info = Describe<M>("ZevMeleeLastSeasonInfo", {
        {1, &M::score},
        {2, &M::rank},
        {3, &M::percent},
        {4, &M::grade},
        {5, &M::totalWinCount},
    });
    return info;
}

const MessageInfo& ZevMeleeRank::Info()
{
    using M = ZevMeleeRank;
    static const MessageInfo info = Describe<M>("ZevMeleeRank", {
        {1, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevMeleeRankResp::Info()
{
    using M = ZevMeleeRankResp;
    static const MessageInfo info = Describe<M>("ZevMeleeRankResp", {
        {1, &M::rankList},
    });
    return info;
}

const MessageInfo& ZevMeleePVPPlayerInfo::Info()
{
    using M = ZevMeleePVPPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePVPPlayerInfo", {
        {1, &M::playerBaseInfo},
        {2, &M::rank},
        {3, &M::score},
        {4, &M::grade},
        {5, &M::declaration},
        {6, &M::winCount},
        {7, &M::percent},
        {8, &M::zone},
    });
    return info;
}

const MessageInfo& ZevMeleePVPFightRecord::Info()
{
    using M = ZevMeleePVPFightRecord;
    static const MessageInfo info = Describe<M>("ZevMeleePVPFightRecord", {
        {1, &M::isWin},
        {2, &M::score},
        {3, &M::power},
    });
    return info;
}

const MessageInfo& ZevMeleePVPJoinResp::Info()
{
    using M = ZevMeleePVPJoinResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPJoinResp", {
        {1, &M::status},
        {2, &M::meleePVPStatus},
        {3, &M::oppPlayerInfo},
        {4, &M::formation},
        {5, &M::leaveFightTime},
    });
    return info;
}

const MessageInfo& ZevMeleePVPRefreshOPPResp::Info()
{
    using M = ZevMeleePVPRefreshOPPResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPRefreshOPPResp", {
        {1, &M::status},
        {2, &M::oppPlayerInfo},
        {3, &M::playerInfo},
        {4, &M::refreshCount},
    });
    return info;
}

const MessageInfo& ZevMeleePVPDeclarationReq::Info()
{
    using M = ZevMeleePVPDeclarationReq;
    static const MessageInfo info = Describe<M>("ZevMeleePVPDeclarationReq", {
        {1, &M::declaration},
    });
    return info;
}

const MessageInfo& ZevMeleePVPDeclarationResp::Info()
{
    using M = ZevMeleePVPDeclarationResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPDeclarationResp", {
        {1, &M::declaration},
    });
    return info;
}

const MessageInfo& ZevMeleePVPEquipInfo::Info()
{
    using M = ZevMeleePVPEquipInfo;
    static const MessageInfo info = Describe<M>("ZevMeleePVPEquipInfo", {
        {1, &M::soulItems},
        {2, &M::horses},
        {3, &M::wuJiangs},
    });
    return info;
}

const MessageInfo& ZevMeleePVPAutoEquipReq::Info()
{
    using M = ZevMeleePVPAutoEquipReq;
    static const MessageInfo info = Describe<M>("ZevMeleePVPAutoEquipReq", {
        {1, &M::wuJiangs},
    });
    return info;
}

const MessageInfo& ZevMeleePVPRefreshWuJiangResp::Info()
{
    using M = ZevMeleePVPRefreshWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevMeleePVPRefreshWuJiangResp", {
        {1, &M::success},
        {2, &M::wuJiang},
        {3, &M::soulItems},
        {4, &M::horses},
        {5, &M::anotherWuJiang},
    });
    return info;
}

const MessageInfo& ZevMeleeStartBattleResp::Info()
{
    using M = ZevMeleeStartBattleResp;
    static const MessageInfo info = Describe<M>("ZevMeleeStartBattleResp", {
        {1, &M::status},
        {2, &M::info},
    });
    return info;
}

const MessageInfo& ZevMeleePvpBattleEndReq::Info()
{
    using M = ZevMeleePvpBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevMeleePvpBattleEndReq", {
        {1, &M::isWin},
    });
    return info;
}

const MessageInfo& ZevMeleePvpBattleEndResp::Info()
{
    using M = ZevMeleePvpBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevMeleePvpBattleEndResp", {
        {1, &M::record},
        {2, &M::playerInfo},
        {3, &M::status},
    });
    return info;
}

const MessageInfo& ZevInitCrossPvpInfo::Info()
{
    using M = ZevInitCrossPvpInfo;
    static const MessageInfo info = Describe<M>("ZevInitCrossPvpInfo", {
        {1, &M::crossPvpInfo},
        {2, &M::ranks},
        {3, &M::formations},
        {4, &M::lastSeasonRank},
        {5, &M::lastSeasonSelfRank},
        {6, &M::worshipStaus, field::Absent},
        {7, &M::curRank},
    });
    return info;
}

const MessageInfo& ZevCrossPvpInfo::Info()
{
    using M = ZevCrossPvpInfo;
    static const MessageInfo info = Describe<M>("ZevCrossPvpInfo", {
        {1, &M::leaveCount},
        {2, &M::totalCount},
        {3, &M::buyMoney},
        {4, &M::canBuy},
        {5, &M::nextFightTime},
        {6, &M::resetCDMoney},
        {7, &M::pvpInfo},
        {8, &M::nextRecoverTime},
        {9, &M::resetCount},
        {10, &M::goldCostList},
    });
    return info;
}

const MessageInfo& ZevCrossPvpRemoteInfo::Info()
{
    using M = ZevCrossPvpRemoteInfo;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRemoteInfo", {
        {1, &M::playeId},
        {2, &M::officialRank},
        {3, &M::official},
        {4, &M::hasStartBattle},
        {5, &M::startBattleTime},
        {6, &M::score},
        {7, &M::rank},
    });
    return info;
}

const MessageInfo& ZevCrossRank::Info()
{
    using M = ZevCrossRank;
    static const MessageInfo info = Describe<M>("ZevCrossRank", {
        {1, &M::playerId},
        {2, &M::zone},
        {3, &M::nickName},
        {4, &M::level},
        {5, &M::headTexture},
        {6, &M::rank},
        {7, &M::score},
        {8, &M::zoneNum},
        {9, &M::official},
    });
    return info;
}

const MessageInfo& ZevCrossFormationPB::Info()
{
    using M = ZevCrossFormationPB;
    static const MessageInfo info = Describe<M>("ZevCrossFormationPB", {
        {1, &M::formations},
        {2, &M::isRevenge},
        {3, &M::time},
    });
    return info;
}

const MessageInfo& ZevCrossFormationResp::Info()
{
    using M = ZevCrossFormationResp;
    static const MessageInfo info = Describe<M>("ZevCrossFormationResp", {
        {1, &M::formation},
        {2, &M::pvpInfo},
    });
    return info;
}

const MessageInfo& ZevSelectCrossPvpOppResp::Info()
{
    using M = ZevSelectCrossPvpOppResp;
    static const MessageInfo info = Describe<M>("ZevSelectCrossPvpOppResp", {
        {1, &M::status},
        {2, &M::zone},
        {3, &M::zoneNum},
        {4, &M::playerId},
        {5, &M::nickName},
        {6, &M::officialRank},
        {7, &M::official},
        {8, &M::level},
        {9, &M::headTexture},
        {10, &M::formations},
        {11, &M::wuJiangs},
        {12, &M::msg},
        {13, &M::hideCount},
        {14, &M::OppScore},
    });
    return info;
}

const MessageInfo& ZevCrossRevengeReq::Info()
{
    using M = ZevCrossRevengeReq;
    static const MessageInfo info = Describe<M>("ZevCrossRevengeReq", {
        {1, &M::time},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleEndReq::Info()
{
    using M = ZevCrossPvpBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleEndReq", {
        {1, &M::isWin},
        {2, &M::myWuJs},
        {3, &M::oppWuJs},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleWuJiang::Info()
{
    using M = ZevCrossPvpBattleWuJiang;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleWuJiang", {
        {1, &M::wuJ},
        {2, &M::anger},
        {3, &M::bloodloss},
        {4, &M::isDead},
    });
    return info;
}

const MessageInfo& ZevCrossPvpAllBattleEndReq::Info()
{
    using M = ZevCrossPvpAllBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevCrossPvpAllBattleEndReq", {
        {1, &M::isWin},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBattleEndResp::Info()
{
    using M = ZevCrossPvpBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBattleEndResp", {
        {1, &M::isWin},
        {2, &M::scoreChange},
        {3, &M::remoteInfo},
    });
    return info;
}

const MessageInfo& ZevCrossPvpBuyResp::Info()
{
    using M = ZevCrossPvpBuyResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpBuyResp", {
        {1, &M::status},
        {2, &M::playerInfo},
        {3, &M::crossPvpInfo},
        {4, &M::msg},
    });
    return info;
}

const MessageInfo& ZevCrossPvpRewardResp::Info()
{
    using M = ZevCrossPvpRewardResp;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRewardResp", {
        {1, &M::crossPvpRewardItems},
    });
    return info;
}

const MessageInfo& ZevCrossPvpRewardItem::Info()
{
    using M = ZevCrossPvpRewardItem;
    static const MessageInfo info = Describe<M>("ZevCrossPvpRewardItem", {
        {1, &M::rank},
        {2, &M::minScore},
        {3, &M::maxScore},
        {4, &M::officialRank},
        {5, &M::official},
        {6, &M::dropItems},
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
    CopyEveryMember(*this, sou);
}

void ZevMeleePVPFightRecord::CopyFrom(const Ref<ZevMeleePVPFightRecord>& sou)
{
    CopyEveryMember(*this, sou);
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
    CopyEveryMember(*this, sou);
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
