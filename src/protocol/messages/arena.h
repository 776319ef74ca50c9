#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"


namespace zev
{

/// The rankType of the ranking requests.
struct ZevRankType final
{
    static constexpr int32_t PVP = 1;
    static constexpr int32_t MoWang = 2;
    static constexpr int32_t WangZhe = 3;
    static constexpr int32_t XianRen = 4;
    static constexpr int32_t Level = 5;
    static constexpr int32_t Fight = 6;
    static constexpr int32_t Kill = 7;
    static constexpr int32_t ChangBanPo = 8;
    static constexpr int32_t QiXingGuan = 9;
    static constexpr int32_t Army = 10;
    static constexpr int32_t LimitBoss = 11;
    static constexpr int32_t BigMillionaire = 12;
    static constexpr int32_t Caochuanjiejian = 13;
    static constexpr int32_t Dayansanjun = 14;
    static constexpr int32_t Duixueren = 15;
    static constexpr int32_t HardGuoGuanRank = 16;
    static constexpr int32_t NormalGuoGuanRank = 17;
    static constexpr int32_t LegionHuntRank = 18;
};

/// The ranking rewards that "CheckRankReward" asks for; travels as a 32-bit integer.
enum class ZevERankRewardType : int32_t
{
    Roulette = 1,
    LimitWuJiang = 2,
    BigMillionaire = 3,
    CrossConsume = 4,
    CrossBossPlayer = 5,
    CrossBossArmy = 6,
    CreateRole = 7,
    LegionHunt = 8,
};

/// The player's king-battle state.
struct ZevWangZheInfo final : MessageBase
{
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t rank = 0;
    int32_t buyCount = 0;
    int32_t buyMoney = 0;
    int64_t nextFightTime = 0;
    int32_t resetCDMoney = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevWangZheInfo>& sou);
};

/// One opponent offered for a king battle.
struct ZevWangZheOpp final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t rank = 0; // decides how many of his formations stay hidden
    int32_t level = 0;
    Text headTexture;
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    int32_t vipLevel = 0;
    Text armyName; // empty without a legion

    static const MessageInfo& Info();
};

/// A king opponent with the time of his attack; no king window reads it.
struct ZevWangZheHositility final : MessageBase
{
    Ref<ZevWangZheOpp> opp;
    Text time;

    static const MessageInfo& Info();
};

/// A player of the king ranking with his formations.
struct ZevWangZheRankPlayerInfo final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t rank = 0;
    Text headTexture;
    int32_t level = 0;
    int32_t val = 0;
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// Request "GetPVPInfo".
struct ZevPVPReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Reply of "GetPVPInfo"; the player's arena state.
struct ZevPVPInfo final : MessageBase
{
    int32_t rank = 0;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t buyCount = 0;
    int32_t buyMoney = 0;
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();
    int64_t nextFightTime = 0;
    int32_t resetCDMoney = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevPVPInfo>& sou);
};

/// Request "CheckOpponent".
struct ZevPVPOppReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// One ranked player.
struct ZevRankPlayerInfo final : MessageBase
{
    Ref<ZevPlayerBaseInfo> playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
    int32_t rank = 0;
    int64_t val = 0;

    static const MessageInfo& Info();
};

/// Reply of "CheckOpponent".
struct ZevPVPOppResp final : MessageBase
{
    List<Ref<ZevRankPlayerInfo>> opponents = List<Ref<ZevRankPlayerInfo>>::New();

    static const MessageInfo& Info();
};

/// Request "InitPVPLadder", and also "InitPVPFightRecord", "InitCrossPVPFightRecord" and "InitWangZheFightRecord".
struct ZevPVPLadderReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "InitPVPLadder".
struct ZevPVPLadderResp final : MessageBase
{
    List<Ref<ZevRankPlayerInfo>> first20 = List<Ref<ZevRankPlayerInfo>>::New();

    static const MessageInfo& Info();
};

/// Request "PVPBattleEnd".
struct ZevPVPBattleEndReq final : MessageBase
{
    Text opponentId;
    Text opponentName;
    bool isWin = false;
    Ref<ZevHurtRecord> hurtRecord = MakeRef<ZevHurtRecord>();

    static const MessageInfo& Info();
};

/// Reply of "PVPBattleEnd".
struct ZevPVPBattleEndResp final : MessageBase
{
    Ref<ZevBattleEndRespExt> battleEnd;
    Ref<ZevPVPInfo> pvpInfo;
    Ref<ZevPlayerMailDetail> rankMail;
    int32_t oldRank = 0;
    int32_t newRank = 0;
    int32_t rewardGold = 0;

    static const MessageInfo& Info();
};

/// Reply of "PVPResetCD", whose request is a ServerAccept.
struct ZevPVPResetCDResp final : MessageBase
{
    bool success = false;
    Ref<ZevPVPInfo> info;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request "BuyPvpCount".
struct ZevBuyPvpCountReq final : MessageBase
{
    int32_t val = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuyPvpCount".
struct ZevBuyPvpCountResp final : MessageBase
{
    bool success = false;
    Ref<ZevPVPInfo> info;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request; no request of the client sends it; "PVPChangeFormation" sends the ZevChangeFormationReq of.
struct ZevPVPChangeFormationReq final : MessageBase
{
    Text wuJiang1;
    Text wuJiang2;
    Text wuJiang3;
    Text wuJiang4;

    static const MessageInfo& Info();
};

/// Reply; no request of the client receives it.
struct ZevPVPChangeFormationResp final : MessageBase
{
    Ref<ZevFormation> formation;

    static const MessageInfo& Info();
};

/// One past battle.
struct ZevFightRecord final : MessageBase
{
    int64_t id = 0;
    Text time;
    int32_t rankChange = 0;
    bool win = false;
    bool myChanllenge = false;
    bool revenged = false;
    Ref<ZevPlayerBaseInfo> oppInfo = MakeRef<ZevPlayerBaseInfo>();
    Ref<ZevWangZheRankPlayerInfo> wangzheInfo = MakeRef<ZevWangZheRankPlayerInfo>();
    List<Ref<ZevHurtRecord>> hurtRecords = List<Ref<ZevHurtRecord>>::New();
    int64_t timestamp = 0;

    static const MessageInfo& Info();
};

/// Reply of "InitPVPFightRecord", "InitCrossPVPFightRecord" and "InitWangZheFightRecord".
struct ZevPVPFightRecordResp final : MessageBase
{
    List<Ref<ZevFightRecord>> records = List<Ref<ZevFightRecord>>::New();

    static const MessageInfo& Info();
};

/// Carried in CaoChuanJieJianInitResp.rankRewards, DaYanSanJunInitResp.rankRewards, ZevMainPBRespExt.rewards,
/// ZevMainPBRespExt.mowangRewards, ZevMainPBRespExt.xianrenRewards, and 4 more.
struct ZevRewardRecord final : MessageBase
{
    int32_t minRank = 0;
    int32_t maxRank = 0;
    int32_t silver = 0;
    int32_t gold = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Record carried by the main data reply.
struct ZevWangZhePB final : MessageBase
{
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    Ref<ZevWangZheInfo> info = MakeRef<ZevWangZheInfo>();
    List<Ref<ZevRewardRecord>> records = List<Ref<ZevRewardRecord>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevWangZhePB>& sou);
    /// Matched: equal counts fill the receiver's own formations, otherwise new ones are made.
    void CopyFormation(const List<Ref<ZevFormation>>& source);
    [[nodiscard]] Ref<ZevWangZhePB> Copied() const;
    /// The first three formations all hold generals (false with two formations or fewer).
    [[nodiscard]] bool allFormationed() const;
};

/// Request "SelectWangZheOpp".
struct ZevWangZheSelectOppReq final : MessageBase
{
    bool changeFormation = false;
    List<Ref<ZevFormation>> formations; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Reply of "SelectWangZheOpp".
struct ZevSelectWangZheOppResp final : MessageBase
{
    List<Ref<ZevWangZheOpp>> opps = List<Ref<ZevWangZheOpp>>::New();

    static const MessageInfo& Info();
};

/// Request "WangZheBattle".
struct ZevWangZheBattleReq final : MessageBase
{
    Text oppId;
    bool changeFormation = false;
    List<Ref<ZevFormation>> formations; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Reply of "WangZheBattle".
struct ZevWangZheBattleResp final : MessageBase
{
    List<Ref<LevelInfo>> levelInfos; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Request "WangZheBattleEnd".
struct ZevWangZheBattleEndReq final : MessageBase
{
    Text oppId;
    int32_t winCount = 0;
    int32_t loseCount = 0;
    List<Ref<ZevHurtRecord>> hurtRecords = List<Ref<ZevHurtRecord>>::New();

    static const MessageInfo& Info();
};

/// Reply of "WangZheBattleEnd".
struct ZevWangZheBattleEndResp final : MessageBase
{
    bool isWin = false;
    Ref<ZevWangZheInfo> wangZheInfo;

    static const MessageInfo& Info();
};

/// Request "WangZheChangeFormation".
struct ZevWangZheChangeFormationReq final : MessageBase
{
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();

    static const MessageInfo& Info();
};

/// Reply of "WangZheChangeFormation".
struct ZevWangZheChangeFormationResp final : MessageBase
{
    bool success = false;

    static const MessageInfo& Info();
};

/// Reply of "WangZheResetCD", whose request is a ServerAccept.
struct ZevWangZheResetCDResp final : MessageBase
{
    bool success = false;
    Ref<ZevWangZheInfo> wangZheInfo;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Reply of "BuyWangZheCount", whose request is a ServerAccept.
struct ZevBuyWangZheResp final : MessageBase
{
    bool success = false;
    Ref<ZevWangZheInfo> wangZheInfo;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request "LoadLadder"; the reply ZevRankResp is given in.
struct ZevRankReq final : MessageBase
{
    int32_t rankType = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request "RankPlayerDetail", and "WangZheRankPlayerDetail", whose reply is ZevWangZheRankPlayerInfo.
struct ZevRankPlayerDetailReq final : MessageBase
{
    int32_t rankType = 0;
    Text playerId;

    static const MessageInfo& Info();
};

/// Request "GetLimitBossRank", "GetMoWangRank", "GetXianRenRank", and the rankings that scripts ask for under a request
/// name of their own.
struct ZevSingleRankReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of those and of "GetHengSaoRank".
struct ZevSingleRankResp final : MessageBase
{
    List<Ref<ZevRankPlayerInfo>> players = List<Ref<ZevRankPlayerInfo>>::New();

    static const MessageInfo& Info();
};

/// Request "CheckRankReward".
struct ZevCheckRewardReq final : MessageBase
{
    int32_t rewardType = 0;

    static const MessageInfo& Info();
};

/// Reply of "CheckRankReward" and of "GuoGuanReward", a ServerAccept.
struct ZevCheckRewardResp final : MessageBase
{
    List<Ref<ZevRewardRecord>> records = List<Ref<ZevRewardRecord>>::New();
    int32_t myRank = 0;

    static const MessageInfo& Info();
};

/// Reply of "LoadWangZheRank", whose request is a ServerAccept.
struct ZevWangZheRank final : MessageBase
{
    int32_t rank = 0;

    static const MessageInfo& Info();
};

/// Reply of "getWorshipReward", whose request is a ServerAccept carrying a number as text.
struct ZevWorshipResp final : MessageBase
{
    bool success = false;
    List<int32_t> worshStatus = List<int32_t>::New();
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

} // namespace zev
