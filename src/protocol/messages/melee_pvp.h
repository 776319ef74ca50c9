#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"


namespace zev
{

struct ZevMeleePvpInfo;
struct ZevMeleePvpMode;
struct ZevMeleePvpRewardItem;
struct ZevMeleeLastSeasonInfo;
struct ZevMeleeRank;
struct ZevMeleePVPPlayerInfo;
struct ZevMeleePVPFightRecord;
struct ZevCrossPvpInfo;
struct ZevCrossRank;
struct ZevCrossPvpRemoteInfo;
struct ZevCrossPvpBattleWuJiang;
struct ZevCrossPvpRewardItem;

/// The answers to a melee battle start.
enum class ZevEMeleePVPBattleStatus : int32_t
{
    Success = 0,
    NotJoin = 1,
    NotMatch = 2,
    BattleEnd = 3,
    InBattle = 4,
    TimeOut = 5,
    EmptyFormation = 6,
    TimeInvalid = 7,
};

/// Reply of "InitMeleePvp" and "MeleeRank".
struct ZevInitMeleePvpInfo final : MessageBase
{
    Ref<ZevMeleePvpInfo> meleePvpInfo;
    Ref<ZevMeleePvpMode> meleePvpMode;
    List<Ref<ZevMeleePvpRewardItem>> dailyRewardItems = List<Ref<ZevMeleePvpRewardItem>>::New();
    List<Ref<ZevMeleePvpRewardItem>> seasonRewardItems = List<Ref<ZevMeleePvpRewardItem>>::New();
    int32_t maxGrade = 0;
    Ref<ZevMeleeLastSeasonInfo> lastSeasonInfo;
    List<Ref<ZevMeleeRank>> lastRankList = List<Ref<ZevMeleeRank>>::New();
    List<int32_t> sliverCostList = List<int32_t>::New();

    static const MessageInfo& Info();
    [[nodiscard]] Ref<ZevMeleePvpRewardItem> GetDailyReward(int32_t grade, int32_t rank, float percent) const;
    [[nodiscard]] Ref<ZevMeleePvpRewardItem> GetSeasonReward(int32_t grade, int32_t rank, float percent) const;
    /// The first row that the player's grade, rank and percentile qualify for, else the table's
    /// first row; none for an empty table.
    [[nodiscard]] Ref<ZevMeleePvpRewardItem> GetReward(const List<Ref<ZevMeleePvpRewardItem>>& rewards, int32_t grade,
                                                       int32_t rank, float percent) const;
};

/// Reply of "RefreshMeleePVP": the player's melee state.
struct ZevMeleePvpInfo final : MessageBase
{
    int32_t status = 0;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t battleCount = 0;
    int64_t leaveFightTime = 0;
    int64_t nextRecoverTime = 0;
    int64_t totalRecoverTime = 0;
    int32_t grade = 0;
    int32_t score = 0;
    int32_t nextGradeScore = 0;
    float percent = 0;
    int32_t rank = 0;
    int32_t todayBattleCount = 0;
    int32_t todayNeedCount = 0;
    int32_t totalWinCount = 0;
    Text declaration;
    Ref<ZevMeleePVPPlayerInfo> oppPlayerInfo; // the current opponent
    List<Ref<ZevMeleePVPFightRecord>> fightRecords = List<Ref<ZevMeleePVPFightRecord>>::New();
    bool isGradeUp = false;
    int64_t startTime = 0;
    int64_t endTime = 0;
    Ref<ZevFormation> formation;
    int32_t refreshMoney = 0;
    int32_t rewardStatus = 0;
    int32_t refreshCount = 0;
    int32_t CanRefreshCount = 0;
    int32_t myFight = 0;

    static const MessageInfo& Info();
    /// Every member; the records and the list shared.
    void CopyFrom(const Ref<ZevMeleePvpInfo>& sou);
};

/// The limits of the melee mode.
struct ZevMeleePvpMode final : MessageBase
{
    int32_t wuJiangCount = 0;
    List<int32_t> countries = List<int32_t>::New();
    int32_t gender = 0;
    int32_t posType = 0;
    int32_t hurtType = 0;
    List<Text> wuJiangNames = List<Text>::New();
    List<int32_t> buffs = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// One row of a melee reward table.
struct ZevMeleePvpRewardItem final : MessageBase
{
    int32_t grade = 0;
    int32_t rank = 0; // a rank for rank rows, 0 or less otherwise
    float start = 0;
    float end = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// The player's result of the last melee season.
struct ZevMeleeLastSeasonInfo final : MessageBase
{
    int32_t score = 0;
    int32_t rank = 0;
    float percent = 0;
    int32_t grade = 0;
    int32_t totalWinCount = 0;

    static const MessageInfo& Info();
};

/// One ranked melee player.
struct ZevMeleeRank final : MessageBase
{
    Ref<ZevMeleePVPPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Reply of "MeleeRank" as the ranking button asks for it.
struct ZevMeleeRankResp final : MessageBase
{
    List<Ref<ZevMeleeRank>> rankList = List<Ref<ZevMeleeRank>>::New();

    static const MessageInfo& Info();
};

/// A player in melee PVP.
struct ZevMeleePVPPlayerInfo final : MessageBase
{
    Ref<ZevPlayerBaseInfo> playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
    int32_t rank = 0;
    int32_t score = 0;
    int32_t grade = 0;
    Text declaration;
    int32_t winCount = 0;
    float percent = 0;
    Text zone;

    static const MessageInfo& Info();
};

/// One past melee battle.
struct ZevMeleePVPFightRecord final : MessageBase
{
    bool isWin = false;
    int32_t score = 0;
    int32_t power = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevMeleePVPFightRecord>& sou);
};

/// Reply of "MeleePVPJoin"; `status` 2 when an opponent was found.
struct ZevMeleePVPJoinResp final : MessageBase
{
    int32_t status = 0;
    int32_t meleePVPStatus = 0;
    Ref<ZevMeleePVPPlayerInfo> oppPlayerInfo;
    Ref<ZevFormation> formation;
    int64_t leaveFightTime = 0;

    static const MessageInfo& Info();
};

/// Reply of "RefreshMeleePVPOPP ".
struct ZevMeleePVPRefreshOPPResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevMeleePVPPlayerInfo> oppPlayerInfo;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t refreshCount = 0;

    static const MessageInfo& Info();
};

/// Request of "MeleePVPDeclaration".
struct ZevMeleePVPDeclarationReq final : MessageBase
{
    Text declaration;

    static const MessageInfo& Info();
};

/// Reply of "MeleePVPDeclaration".
struct ZevMeleePVPDeclarationResp final : MessageBase
{
    Text declaration;

    static const MessageInfo& Info();
};

/// Reply of "InitMeleePVPEquip" and "MeleePVPAutoEquip": the mode's equipment set.
struct ZevMeleePVPEquipInfo final : MessageBase
{
    List<Ref<FightSoulItem>> soulItems = List<Ref<FightSoulItem>>::New();
    List<Ref<ZevHorseBase>> horses = List<Ref<ZevHorseBase>>::New();
    List<Ref<ZevWuJiang>> wuJiangs = List<Ref<ZevWuJiang>>::New();

    static const MessageInfo& Info();
};

/// Request of "MeleePVPAutoEquip".
struct ZevMeleePVPAutoEquipReq final : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();

    static const MessageInfo& Info();
};

/// Reply of the melee fight-soul equip and unload requests.
struct ZevMeleePVPRefreshWuJiangResp final : MessageBase
{
    bool success = false;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<FightSoulItem>> soulItems = List<Ref<FightSoulItem>>::New();
    List<Ref<ZevHorseBase>> horses = List<Ref<ZevHorseBase>>::New();
    Ref<ZevWuJiang> anotherWuJiang;

    static const MessageInfo& Info();
};

/// Reply of "MeleeStartBattle"; `status` is a ZevEMeleePVPBattleStatus.
struct ZevMeleeStartBattleResp final : MessageBase
{
    int32_t status = 0;
    Ref<LevelInfo> info;

    static const MessageInfo& Info();
};

/// Request of "MeleePvpBattleEnd".
struct ZevMeleePvpBattleEndReq final : MessageBase
{
    bool isWin = false;

    static const MessageInfo& Info();
};

/// Reply of "MeleePvpBattleEnd".
struct ZevMeleePvpBattleEndResp final : MessageBase
{
    Ref<ZevMeleePVPFightRecord> record;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t status = 0;

    static const MessageInfo& Info();
};

/// Reply of "initCrossPvp".
struct ZevInitCrossPvpInfo final : MessageBase
{
    Ref<ZevCrossPvpInfo> crossPvpInfo;
    List<Ref<ZevCrossRank>> ranks = List<Ref<ZevCrossRank>>::New();
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    List<Ref<ZevCrossRank>> lastSeasonRank = List<Ref<ZevCrossRank>>::New();
    int32_t lastSeasonSelfRank = 0;
    List<int32_t> worshipStaus; // absent until a read fills it
    int32_t curRank = 0;

    static const MessageInfo& Info();
};

/// The player's cross-server state; `pvpInfo` starts absent.
struct ZevCrossPvpInfo final : MessageBase
{
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t buyMoney = 0;
    bool canBuy = false;
    int32_t nextFightTime = 0;
    int32_t resetCDMoney = 0;
    Ref<ZevCrossPvpRemoteInfo> pvpInfo;
    int32_t nextRecoverTime = 0;
    int32_t resetCount = 0;
    List<int32_t> goldCostList = List<int32_t>::New();

    static const MessageInfo& Info();
    /// `pvpInfo` filled in place (created first when missing), `goldCostList` shared.
    void CopyFrom(const Ref<ZevCrossPvpInfo>& sou);
};

/// The player's standing on the cross-server side.
struct ZevCrossPvpRemoteInfo final : MessageBase
{
    Text playeId;
    Text officialRank;
    Text official;
    bool hasStartBattle = false;
    Text startBattleTime;
    int32_t score = 0;
    int32_t rank = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevCrossPvpRemoteInfo>& sou);
};

/// One ranked cross-server player.
struct ZevCrossRank final : MessageBase
{
    Text playerId;
    Text zone;
    Text nickName;
    int32_t level = 0;
    Text headTexture;
    int32_t rank = 0;
    int32_t score = 0;
    Text zoneNum;
    Text official;

    static const MessageInfo& Info();
};

/// Request of "ChangeCrossFormation" and "startCrossPvpBattle".
struct ZevCrossFormationPB final : MessageBase
{
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    bool isRevenge = false;
    int64_t time = 0;

    static const MessageInfo& Info();
};

/// Reply of "ChangeCrossFormation".
struct ZevCrossFormationResp final : MessageBase
{
    Ref<ZevCrossFormationPB> formation;
    Ref<ZevCrossPvpInfo> pvpInfo;

    static const MessageInfo& Info();
};

/// Reply of "selectCrossPvpOpp" and "getRevengeCrossPvpOpp".
struct ZevSelectCrossPvpOppResp final : MessageBase
{
    int32_t status = 0;
    Text zone;
    Text zoneNum;
    Text playerId;
    Text nickName;
    Text officialRank;
    Text official;
    int32_t level = 0;
    Text headTexture;
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    Text msg;
    int32_t hideCount = 0;
    int32_t OppScore = 0;

    static const MessageInfo& Info();
};

/// Request of "getRevengeCrossPvpOpp": the time stamp of the fight to revenge.
struct ZevCrossRevengeReq final : MessageBase
{
    int64_t time = 0;

    static const MessageInfo& Info();
};

/// Request of "CrossPvpBattleEnd", between two battles of a fight.
struct ZevCrossPvpBattleEndReq final : MessageBase
{
    bool isWin = false;
    List<Ref<ZevCrossPvpBattleWuJiang>> myWuJs = List<Ref<ZevCrossPvpBattleWuJiang>>::New();  // after a won battle
    List<Ref<ZevCrossPvpBattleWuJiang>> oppWuJs = List<Ref<ZevCrossPvpBattleWuJiang>>::New(); // after a lost battle

    static const MessageInfo& Info();
};

/// A general's state between two cross-server battles.
struct ZevCrossPvpBattleWuJiang final : MessageBase
{
    Text wuJ;
    int32_t anger = 0;
    int32_t bloodloss = 0;
    bool isDead = false;

    static const MessageInfo& Info();
};

/// Request of "CrossPvpAllBattleEnd".
struct ZevCrossPvpAllBattleEndReq final : MessageBase
{
    bool isWin = false;

    static const MessageInfo& Info();
};

/// Reply of "CrossPvpAllBattleEnd".
struct ZevCrossPvpBattleEndResp final : MessageBase
{
    bool isWin = false;
    int32_t scoreChange = 0;
    Ref<ZevCrossPvpRemoteInfo> remoteInfo;

    static const MessageInfo& Info();
};

/// Reply of "CrossPvpBuyCount" and "CrossPvpResetCD".
struct ZevCrossPvpBuyResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevCrossPvpInfo> crossPvpInfo;
    Text msg;

    static const MessageInfo& Info();
};

/// Reply of "CheckCrossPvpReward".
struct ZevCrossPvpRewardResp final : MessageBase
{
    List<Ref<ZevCrossPvpRewardItem>> crossPvpRewardItems = List<Ref<ZevCrossPvpRewardItem>>::New();

    static const MessageInfo& Info();
};

/// One row of the cross-server rewards.
struct ZevCrossPvpRewardItem final : MessageBase
{
    int32_t rank = 0;
    int32_t minScore = 0;
    int32_t maxScore = 0;
    Text officialRank;
    Text official;
    List<Ref<BattleDropItem>> dropItems = List<Ref<BattleDropItem>>::New();

    static const MessageInfo& Info();
};

} // namespace zev
