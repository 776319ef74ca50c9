#include "protocol/messages/arena.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& ZevWangZheInfo::Info()
{
    using M = ZevWangZheInfo;
    static const MessageInfo info = Describe<M>("ZevWangZheInfo", {
        {1, &M::leaveCount},
        {2, &M::totalCount},
        {3, &M::rank},
        {4, &M::buyCount},
        {5, &M::buyMoney},
        {6, &M::nextFightTime},
        {7, &M::resetCDMoney},
    });
    return info;
}

void ZevWangZheInfo::CopyFrom(const Ref<ZevWangZheInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevWangZheOpp::Info()
{
    using M = ZevWangZheOpp;
    static const MessageInfo info = Describe<M>("ZevWangZheOpp", {
        {1, &M::playerId},
        {2, &M::nickName},
        {3, &M::rank},
        {4, &M::level},
        {5, &M::headTexture},
        {6, &M::formations},
        {7, &M::wuJiangs},
        {8, &M::vipLevel},
        {9, &M::armyName},
    });
    return info;
}

const MessageInfo& ZevWangZheRankPlayerInfo::Info()
{
    using M = ZevWangZheRankPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevWangZheRankPlayerInfo", {
        {1, &M::playerId},
        {2, &M::nickName},
        {3, &M::rank},
        {4, &M::headTexture},
        {5, &M::level},
        {6, &M::val},
        {7, &M::formations},
        {8, &M::wuJiangs},
    });
    return info;
}

const MessageInfo& ZevPVPReq::Info()
{
    using M = ZevPVPReq;
    static const MessageInfo info = Describe<M>("ZevPVPReq", {
        {1, &M::playerId},
    });
    return info;
}

const MessageInfo& ZevPVPInfo::Info()
{
    using M = ZevPVPInfo;
    static const MessageInfo info = Describe<M>("ZevPVPInfo", {
        {1, &M::rank},
        {2, &M::leaveCount},
        {3, &M::totalCount},
        {4, &M::buyCount},
        {5, &M::buyMoney},
        {6, &M::formation},
        {7, &M::nextFightTime},
        {8, &M::resetCDMoney},
    });
    return info;
}

void ZevPVPInfo::CopyFrom(const Ref<ZevPVPInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPVPInfo"))
        return;
    rank = sou->rank;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    buyCount = sou->buyCount;
    buyMoney = sou->buyMoney;
    CopyClonedIfPresent(formation, sou->formation);
    nextFightTime = sou->nextFightTime;
    resetCDMoney = sou->resetCDMoney;
}

const MessageInfo& ZevPVPOppReq::Info()
{
    using M = ZevPVPOppReq;
    static const MessageInfo info = Describe<M>("ZevPVPOppReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevRankPlayerInfo::Info()
{
    using M = ZevRankPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevRankPlayerInfo", {
        {1, &M::playerBaseInfo},
        {2, &M::rank},
        {3, &M::val},
    });
    return info;
}

const MessageInfo& ZevPVPOppResp::Info()
{
    using M = ZevPVPOppResp;
    static const MessageInfo info = Describe<M>("ZevPVPOppResp", {
        {1, &M::opponents},
    });
    return info;
}

const MessageInfo& ZevPVPLadderReq::Info()
{
    using M = ZevPVPLadderReq;
    static const MessageInfo info = Describe<M>("ZevPVPLadderReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevPVPLadderResp::Info()
{
    using M = ZevPVPLadderResp;
    static const MessageInfo info = Describe<M>("ZevPVPLadderResp", {
        {1, &M::first20},
    });
    return info;
}

const MessageInfo& ZevPVPBattleEndReq::Info()
{
    using M = ZevPVPBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevPVPBattleEndReq", {
        {1, &M::opponentId},
        {2, &M::opponentName},
        {3, &M::isWin},
        {4, &M::hurtRecord},
    });
    return info;
}

const MessageInfo& ZevPVPBattleEndResp::Info()
{
    using M = ZevPVPBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevPVPBattleEndResp", {
        {1, &M::battleEnd},
        {2, &M::pvpInfo},
        {3, &M::rankMail},
        {4, &M::oldRank},
        {5, &M::newRank},
        {6, &M::rewardGold},
    });
    return info;
}

const MessageInfo& ZevPVPResetCDResp::Info()
{
    using M = ZevPVPResetCDResp;
    static const MessageInfo info = Describe<M>("ZevPVPResetCDResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevBuyPvpCountReq::Info()
{
    using M = ZevBuyPvpCountReq;
    static const MessageInfo info = Describe<M>("ZevBuyPvpCountReq", {
        {1, &M::val},
    });
    return info;
}

const MessageInfo& ZevBuyPvpCountResp::Info()
{
    using M = ZevBuyPvpCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyPvpCountResp", {
        {1, &M::success},
        {2, &M::info},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevPVPChangeFormationReq::Info()
{
    using M = ZevPVPChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevPVPChangeFormationReq", {
        {1, &M::wuJiang1},
        {2, &M::wuJiang2},
        {3, &M::wuJiang3},
        {4, &M::wuJiang4},
    });
    return info;
}

const MessageInfo& ZevPVPChangeFormationResp::Info()
{
    using M = ZevPVPChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevPVPChangeFormationResp", {
        {1, &M::formation},
    });
    return info;
}

const MessageInfo& ZevFightRecord::Info()
{
    using M = ZevFightRecord;
    static const MessageInfo info = Describe<M>("ZevFightRecord", {
        {1, &M::id},
        {2, &M::time},
        {3, &M::rankChange},
        {4, &M::win},
        {5, &M::myChanllenge},
        {6, &M::revenged},
        {7, &M::oppInfo},
        {8, &M::wangzheInfo},
        {9, &M::hurtRecords},
        {10, &M::timestamp},
    });
    return info;
}

const MessageInfo& ZevPVPFightRecordResp::Info()
{
    using M = ZevPVPFightRecordResp;
    static const MessageInfo info = Describe<M>("ZevPVPFightRecordResp", {
        {1, &M::records},
    });
    return info;
}

const MessageInfo& ZevRewardRecord::Info()
{
    using M = ZevRewardRecord;
    static const MessageInfo info = Describe<M>("ZevRewardRecord", {
        {1, &M::minRank},
        {2, &M::maxRank},
        {3, &M::silver},
        {4, &M::gold},
        {5, &M::items},
    });
    return info;
}

const MessageInfo& ZevWangZhePB::Info()
{
    using M = ZevWangZhePB;
    static const MessageInfo info = Describe<M>("ZevWangZhePB", {
        {1, &M::formations},
        {2, &M::info},
        {3, &M::records},
    });
    return info;
}

const MessageInfo& ZevWangZheSelectOppReq::Info()
{
    using M = ZevWangZheSelectOppReq;
    static const MessageInfo info = Describe<M>("ZevWangZheSelectOppReq", {
        {1, &M::changeFormation},
        {2, &M::formations, field::Absent},
    });
    return info;
}

const MessageInfo& ZevSelectWangZheOppResp::Info()
{
    using M = ZevSelectWangZheOppResp;
    static const MessageInfo info = Describe<M>("ZevSelectWangZheOppResp", {
        {1, &M::opps},
    });
    return info;
}

const MessageInfo& ZevWangZheBattleReq::Info()
{
    using M = ZevWangZheBattleReq;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleReq", {
        {1, &M::oppId},
        {2, &M::changeFormation},
        {3, &M::formations, field::Absent},
    });
    return info;
}

const MessageInfo& ZevWangZheBattleResp::Info()
{
    using M = ZevWangZheBattleResp;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleResp", {
        {1, &M::levelInfos, field::Absent},
    });
    return info;
}

const MessageInfo& ZevWangZheBattleEndReq::Info()
{
    using M = ZevWangZheBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleEndReq", {
        {1, &M::oppId},
        {2, &M::winCount},
        {3, &M::loseCount},
        {4, &M::hurtRecords},
    });
    return info;
}

const MessageInfo& ZevWangZheBattleEndResp::Info()
{
    using M = ZevWangZheBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleEndResp", {
        {1, &M::isWin},
        {2, &M::wangZheInfo},
    });
    return info;
}

const MessageInfo& ZevWangZheChangeFormationReq::Info()
{
    using M = ZevWangZheChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevWangZheChangeFormationReq", {
        {1, &M::formations},
    });
    return info;
}

const MessageInfo& ZevWangZheChangeFormationResp::Info()
{
    using M = ZevWangZheChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevWangZheChangeFormationResp", {
        {1, &M::success},
    });
    return info;
}

const MessageInfo& ZevWangZheResetCDResp::Info()
{
    using M = ZevWangZheResetCDResp;
    static const MessageInfo info = Describe<M>("ZevWangZheResetCDResp", {
        {1, &M::success},
        {2, &M::wangZheInfo},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevBuyWangZheResp::Info()
{
    using M = ZevBuyWangZheResp;
    static const MessageInfo info = Describe<M>("ZevBuyWangZheResp", {
        {1, &M::success},
        {2, &M::wangZheInfo},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevRankReq::Info()
{
    using M = ZevRankReq;
    static const MessageInfo info = Describe<M>("ZevRankReq", {
        {1, &M::rankType},
        {2, &M::count},
    });
    return info;
}

const MessageInfo& ZevRankPlayerDetailReq::Info()
{
    using M = ZevRankPlayerDetailReq;
    static const MessageInfo info = Describe<M>("ZevRankPlayerDetailReq", {
        {1, &M::rankType},
        {2, &M::playerId},
    });
    return info;
}

const MessageInfo& ZevSingleRankReq::Info()
{
    using M = ZevSingleRankReq;
    static const MessageInfo info = Describe<M>("ZevSingleRankReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevSingleRankResp::Info()
{
    using M = ZevSingleRankResp;
    static const MessageInfo info = Describe<M>("ZevSingleRankResp", {
        {1, &M::players},
    });
    return info;
}

const MessageInfo& ZevCheckRewardReq::Info()
{
    using M = ZevCheckRewardReq;
    static const MessageInfo info = Describe<M>("ZevCheckRewardReq", {
        {1, &M::rewardType},
    });
    return info;
}

const MessageInfo& ZevCheckRewardResp::Info()
{
    using M = ZevCheckRewardResp;
    static const MessageInfo info = Describe<M>("ZevCheckRewardResp", {
        {1, &M::records},
        {2, &M::myRank},
    });
    return info;
}

const MessageInfo& ZevWorshipResp::Info()
{
    using M = ZevWorshipResp;
    static const MessageInfo info = Describe<M>("ZevWorshipResp", {
        {1, &M::success},
        {2, &M::worshStatus},
        {3, &M::playerInfo},
    });
    return info;
}

void ZevWangZhePB::CopyFrom(const Ref<ZevWangZhePB>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevWangZhePB"))
        return;
    CopyClonedIfPresent(info, sou->info);
    CopyFormation(sou->formations);
    records = sou->records;
}

void ZevWangZhePB::CopyFormation(const List<Ref<ZevFormation>>& source)
{
    CopyMatched(formations, source);
}

Ref<ZevWangZhePB> ZevWangZhePB::Copied() const
{
    auto copy = MakeRef<ZevWangZhePB>();
    CopyClonedIfPresent(copy->info, info);
    copy->CopyFormation(formations);
    copy->records = records;
    return copy;
}

bool ZevWangZhePB::allFormationed() const
{
    if (formations.Count() <= 2)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!formations[i] || formations[i]->wuJiangs.IsNullOrEmpty())
            return false;
    return true;
}

namespace
{
const MessageRegistrar registrar{&ZevWangZheInfo::Info,
                                 &ZevWangZheOpp::Info,
                                 &ZevWangZheRankPlayerInfo::Info,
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
                                 &ZevWorshipResp::Info};
} // namespace
} // namespace zev
