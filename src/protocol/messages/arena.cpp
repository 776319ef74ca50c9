#include "protocol/messages/arena.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& ZevWangZheInfo::Info()
{
    using M = ZevWangZheInfo;
    static const MessageInfo info = Describe<M>("ZevWangZheInfo", {
        Field(1, &M::leaveCount),
        Field(2, &M::totalCount),
        Field(3, &M::rank),
        Field(4, &M::buyCount),
        Field(5, &M::buyMoney),
        Field(6, &M::nextFightTime),
        Field(7, &M::resetCDMoney),
    });
    return info;
}

void ZevWangZheInfo::CopyFrom(const Ref<ZevWangZheInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevWangZheInfo"))
        return;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    rank = sou->rank;
    buyCount = sou->buyCount;
    buyMoney = sou->buyMoney;
    nextFightTime = sou->nextFightTime;
    resetCDMoney = sou->resetCDMoney;
}

const MessageInfo& ZevWangZheOpp::Info()
{
    using M = ZevWangZheOpp;
    static const MessageInfo info = Describe<M>("ZevWangZheOpp", {});
    return info;
}

const MessageInfo& ZevWangZheRankPlayerInfo::Info()
{
    using M = ZevWangZheRankPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevWangZheRankPlayerInfo", {});
    return info;
}

const MessageInfo& ZevPVPReq::Info()
{
    using M = ZevPVPReq;
    static const MessageInfo info = Describe<M>("ZevPVPReq", {
        Field(1, &M::playerId),
    });
    return info;
}

const MessageInfo& ZevPVPInfo::Info()
{
    using M = ZevPVPInfo;
    static const MessageInfo info = Describe<M>("ZevPVPInfo", {
        Field(1, &M::rank),
        Field(2, &M::leaveCount),
        Field(3, &M::totalCount),
        Field(4, &M::buyCount),
        Field(5, &M::buyMoney),
        Field(6, &M::formation),
        Field(7, &M::nextFightTime),
        Field(8, &M::resetCDMoney),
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
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& ZevRankPlayerInfo::Info()
{
    using M = ZevRankPlayerInfo;
    static const MessageInfo info = Describe<M>("ZevRankPlayerInfo", {
        Field(1, &M::playerBaseInfo),
        Field(2, &M::rank),
        Field(3, &M::val),
    });
    return info;
}

const MessageInfo& ZevPVPOppResp::Info()
{
    using M = ZevPVPOppResp;
    static const MessageInfo info = Describe<M>("ZevPVPOppResp", {
        Field(1, &M::opponents),
    });
    return info;
}

const MessageInfo& ZevPVPLadderReq::Info()
{
    using M = ZevPVPLadderReq;
    static const MessageInfo info = Describe<M>("ZevPVPLadderReq", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& ZevPVPLadderResp::Info()
{
    using M = ZevPVPLadderResp;
    static const MessageInfo info = Describe<M>("ZevPVPLadderResp", {
        Field(1, &M::first20),
    });
    return info;
}

const MessageInfo& ZevPVPBattleEndReq::Info()
{
    using M = ZevPVPBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevPVPBattleEndReq", {
        Field(1, &M::opponentId),
        Field(2, &M::opponentName),
        Field(3, &M::isWin),
        Field(4, &M::hurtRecord),
    });
    return info;
}

const MessageInfo& ZevPVPBattleEndResp::Info()
{
    using M = ZevPVPBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevPVPBattleEndResp", {
        Field(1, &M::battleEnd),
        Field(2, &M::pvpInfo),
        Field(3, &M::rankMail),
        Field(4, &M::oldRank),
        Field(5, &M::newRank),
        Field(6, &M::rewardGold),
    });
    return info;
}

const MessageInfo& ZevPVPResetCDResp::Info()
{
    using M = ZevPVPResetCDResp;
    static const MessageInfo info = Describe<M>("ZevPVPResetCDResp", {
        Field(1, &M::success),
        Field(2, &M::info),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevBuyPvpCountReq::Info()
{
    using M = ZevBuyPvpCountReq;
    static const MessageInfo info = Describe<M>("ZevBuyPvpCountReq", {
        Field(1, &M::val),
    });
    return info;
}

const MessageInfo& ZevBuyPvpCountResp::Info()
{
    using M = ZevBuyPvpCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyPvpCountResp", {
        Field(1, &M::success),
        Field(2, &M::info),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevPVPChangeFormationReq::Info()
{
    using M = ZevPVPChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevPVPChangeFormationReq", {
        Field(1, &M::wuJiang1),
        Field(2, &M::wuJiang2),
        Field(3, &M::wuJiang3),
        Field(4, &M::wuJiang4),
    });
    return info;
}

const MessageInfo& ZevPVPChangeFormationResp::Info()
{
    using M = ZevPVPChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevPVPChangeFormationResp", {
        Field(1, &M::formation),
    });
    return info;
}

const MessageInfo& ZevFightRecord::Info()
{
    using M = ZevFightRecord;
    static const MessageInfo info = Describe<M>("ZevFightRecord", {
        Field(1, &M::id),
        Field(2, &M::time),
        Field(3, &M::rankChange),
        Field(4, &M::win),
        Field(5, &M::myChanllenge),
        Field(6, &M::revenged),
        Field(7, &M::oppInfo),
        Field(8, &M::wangzheInfo),
        Field(9, &M::hurtRecords),
        Field(10, &M::timestamp),
    });
    return info;
}

const MessageInfo& ZevPVPFightRecordResp::Info()
{
    using M = ZevPVPFightRecordResp;
    static const MessageInfo info = Describe<M>("ZevPVPFightRecordResp", {
        Field(1, &M::records),
    });
    return info;
}

const MessageInfo& ZevRewardRecord::Info()
{
    using M = ZevRewardRecord;
    static const MessageInfo info = Describe<M>("ZevRewardRecord", {
        Field(1, &M::minRank),
        Field(2, &M::maxRank),
        Field(3, &M::silver),
        Field(4, &M::gold),
        Field(5, &M::items),
    });
    return info;
}

const MessageInfo& ZevWangZhePB::Info()
{
    using M = ZevWangZhePB;
    static const MessageInfo info = Describe<M>("ZevWangZhePB", {
        Field(1, &M::formations),
        Field(2, &M::info),
        Field(3, &M::records),
    });
    return info;
}

const MessageInfo& ZevWangZheSelectOppReq::Info()
{
    using M = ZevWangZheSelectOppReq;
    static const MessageInfo info = Describe<M>("ZevWangZheSelectOppReq", {
        Field(1, &M::changeFormation),
        Field(2, &M::formations, field::Absent),
    });
    return info;
}

const MessageInfo& ZevSelectWangZheOppResp::Info()
{
    using M = ZevSelectWangZheOppResp;
    static const MessageInfo info = Describe<M>("ZevSelectWangZheOppResp", {
        Field(1, &M::opps),
    });
    return info;
}

const MessageInfo& ZevWangZheBattleReq::Info()
{
    using M = ZevWangZheBattleReq;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleReq", {
        Field(1, &M::oppId),
        Field(2, &M::changeFormation),
        Field(3, &M::formations, field::Absent),
    });
    return info;
}

const MessageInfo& ZevWangZheBattleResp::Info()
{
    using M = ZevWangZheBattleResp;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleResp", {
        Field(1, &M::levelInfos, field::Absent),
    });
    return info;
}

const MessageInfo& ZevWangZheBattleEndReq::Info()
{
    using M = ZevWangZheBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleEndReq", {
        Field(1, &M::oppId),
        Field(2, &M::winCount),
        Field(3, &M::loseCount),
        Field(4, &M::hurtRecords),
    });
    return info;
}

const MessageInfo& ZevWangZheBattleEndResp::Info()
{
    using M = ZevWangZheBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevWangZheBattleEndResp", {
        Field(1, &M::isWin),
        Field(2, &M::wangZheInfo),
    });
    return info;
}

const MessageInfo& ZevWangZheChangeFormationReq::Info()
{
    using M = ZevWangZheChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevWangZheChangeFormationReq", {
        Field(1, &M::formations),
    });
    return info;
}

const MessageInfo& ZevWangZheChangeFormationResp::Info()
{
    using M = ZevWangZheChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevWangZheChangeFormationResp", {
        Field(1, &M::success),
    });
    return info;
}

const MessageInfo& ZevWangZheResetCDResp::Info()
{
    using M = ZevWangZheResetCDResp;
    static const MessageInfo info = Describe<M>("ZevWangZheResetCDResp", {
        Field(1, &M::success),
        Field(2, &M::wangZheInfo),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevBuyWangZheResp::Info()
{
    using M = ZevBuyWangZheResp;
    static const MessageInfo info = Describe<M>("ZevBuyWangZheResp", {
        Field(1, &M::success),
        Field(2, &M::wangZheInfo),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevRankReq::Info()
{
    using M = ZevRankReq;
    static const MessageInfo info = Describe<M>("ZevRankReq", {
        Field(1, &M::rankType),
        Field(2, &M::count),
    });
    return info;
}

const MessageInfo& ZevRankPlayerDetailReq::Info()
{
    using M = ZevRankPlayerDetailReq;
    static const MessageInfo info = Describe<M>("ZevRankPlayerDetailReq", {
        Field(1, &M::rankType),
        Field(2, &M::playerId),
    });
    return info;
}

const MessageInfo& ZevSingleRankReq::Info()
{
    using M = ZevSingleRankReq;
    static const MessageInfo info = Describe<M>("ZevSingleRankReq", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& ZevSingleRankResp::Info()
{
    using M = ZevSingleRankResp;
    static const MessageInfo info = Describe<M>("ZevSingleRankResp", {
        Field(1, &M::players),
    });
    return info;
}

const MessageInfo& ZevCheckRewardReq::Info()
{
    using M = ZevCheckRewardReq;
    static const MessageInfo info = Describe<M>("ZevCheckRewardReq", {
        Field(1, &M::rewardType),
    });
    return info;
}

const MessageInfo& ZevCheckRewardResp::Info()
{
    using M = ZevCheckRewardResp;
    static const MessageInfo info = Describe<M>("ZevCheckRewardResp", {
        Field(1, &M::records),
        Field(2, &M::myRank),
    });
    return info;
}

const MessageInfo& ZevWorshipResp::Info()
{
    using M = ZevWorshipResp;
    static const MessageInfo info = Describe<M>("ZevWorshipResp", {
        Field(1, &M::success),
        Field(2, &M::worshStatus),
        Field(3, &M::playerInfo),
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
const MessageRegistrar registrar{
    &ZevWangZheInfo::Info, &ZevWangZheOpp::Info, &ZevWangZheRankPlayerInfo::Info, &ZevPVPReq::Info, &ZevPVPInfo::Info,
    &ZevPVPOppReq::Info, &ZevRankPlayerInfo::Info, &ZevPVPOppResp::Info, &ZevPVPLadderReq::Info,
    &ZevPVPLadderResp::Info, &ZevPVPBattleEndReq::Info, &ZevPVPBattleEndResp::Info, &ZevPVPResetCDResp::Info,
    &ZevBuyPvpCountReq::Info, &ZevBuyPvpCountResp::Info, &ZevPVPChangeFormationReq::Info,
    &ZevPVPChangeFormationResp::Info, &ZevFightRecord::Info, &ZevPVPFightRecordResp::Info, &ZevRewardRecord::Info,
    &ZevWangZhePB::Info, &ZevWangZheSelectOppReq::Info, &ZevSelectWangZheOppResp::Info, &ZevWangZheBattleReq::Info,
    &ZevWangZheBattleResp::Info, &ZevWangZheBattleEndReq::Info, &ZevWangZheBattleEndResp::Info,
    &ZevWangZheChangeFormationReq::Info, &ZevWangZheChangeFormationResp::Info, &ZevWangZheResetCDResp::Info,
    &ZevBuyWangZheResp::Info, &ZevRankReq::Info, &ZevRankPlayerDetailReq::Info, &ZevSingleRankReq::Info,
    &ZevSingleRankResp::Info, &ZevCheckRewardReq::Info, &ZevCheckRewardResp::Info, &ZevWorshipResp::Info};
} // namespace
} // namespace zev
