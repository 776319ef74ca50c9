#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"

#include <cstdint>

namespace zev
{

/// The player's conquest fight allowance.
struct ZevZlzyFightLimit final : MessageBase
{
    int32_t totalFightCount = 0;
    int32_t leaveFightCount = 0;
    bool isCanBuy = false;
    int32_t costGold = 0;

    static const MessageInfo& Info();
};

/// The attribute bonuses that conquest gives to every team; field numbers 1 to 3 are not used.
struct ZevZlzyAttribute final : TeamBonuses
{

    static const MessageInfo& Info();
};

/// The conquest team of one appointed general: its team bonus now and at the next title.
struct ZevWujiangTeamInfo final : MessageBase
{
    int32_t citySid = 0; // below 1: the general governs no city
    int32_t countryId = 0;
    Ref<ZevWuJiangTeamAttribute> wuJiangTeamAttribute;
    int32_t currentJiangLing = 0;
    int32_t neddJiangLing = 0;
    Ref<ZevWuJiangTeamAttribute> nextWuJiangTeamAttribute; // none at the top title

    static const MessageInfo& Info();
    /// Every member; the two attribute records shared with the source.
    void CopyFrom(const Ref<ZevWujiangTeamInfo>& sou);
};

/// A state of the conquest configuration.
struct ZevState final : MessageBase
{
    int32_t id = 0;
    Text name;
    bool begin = false;
    int32_t headLevelSid = 0;
    int32_t nextSid = 0;
    int32_t banCountry = 0;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

/// A city of the conquest configuration.
struct ZevCity final : MessageBase
{
    int32_t id = 0;
    Text name;
    bool begin = false;
    int32_t stateSid = 0;
    int32_t nextSid = 0;

    static const MessageInfo& Info();
};

/// Reply of "reqZlzyConfig".
struct ZevConquerConfigInfo final : MessageBase
{
    List<Ref<ZevState>> states = List<Ref<ZevState>>::New();
    List<Ref<ZevCity>> cities = List<Ref<ZevCity>>::New();

    static const MessageInfo& Info();
};

/// The player's progress at one barrier.
struct ZevBarrierDso final : MessageBase
{
    int32_t barrierSid = 0;
    bool isPass = false;
    int32_t lastGetAwardTime = 0;

    static const MessageInfo& Info();
};

/// The player's progress in one city.
struct ZevCityDso final : MessageBase
{
    int32_t citySid = 0;
    bool isPass = false;
    bool show = false;
    Text wuJiangName;
    int32_t titleLevel = 0;
    List<Ref<ZevBarrierDso>> barrierDso = List<Ref<ZevBarrierDso>>::New();
    List<int32_t> difficultyCityAwards = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// The player's progress in one state; there are no fields 8 and 9.
struct ZevStateDso final : MessageBase
{
    int32_t stateSid = 0;
    int32_t currentLevel = 0;
    int32_t currentBoom = 0;
    int32_t currentAward = 0;
    bool isPass = false;
    bool show = false;
    List<Ref<ZevCityDso>> cityInfos = List<Ref<ZevCityDso>>::New();
    int32_t stateArrtributeSid = 0;
    int32_t addBoomSpeed = 0;
    List<int32_t> difficultyStateAwards = List<int32_t>::New();
    int32_t difficulty = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevStateDso>& sou);
};

/// What a state's next level needs and gives.
struct ZevStateUp final : MessageBase
{
    int32_t id = 0;
    Text name;
    int32_t needBoom = 0;
    int32_t outResource = 0;
    int32_t awardMax = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevStateUp>& sou);
};

/// A state's attribute bonuses.
struct ZevStateAttribute final : KingdomBonuses
{
    int32_t id = 0;
    Text name;
    int32_t stateSid = 0;
    int32_t titleSid = 0;

    static const MessageInfo& Info();
};

/// A state with the player's progress.
struct ZevStateFull final : MessageBase
{
    Ref<ZevStateDso> stateDeo;
    Ref<ZevStateUp> stateUp;
    List<Ref<ZevStateAttribute>> stateAttribute; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Reply of "reqZlzySummaryInfo".
struct ZevConquerSummaryInfo final : MessageBase
{
    List<Ref<ZevStateFull>> states = List<Ref<ZevStateFull>>::New();
    int64_t capacity = 0;
    Ref<ZevZlzyFightLimit> fightLimit;
    int64_t time = 0;

    static const MessageInfo& Info();
};

/// Request "reqZlzyStateShow".
struct ZevReqZlzyStateShow final : MessageBase
{
    int32_t stateSid = 0;
    int32_t citySid = 0;

    static const MessageInfo& Info();
};

/// Reply of "reqZlzyStateShow".
struct ZevRespZlzyStateShow final : MessageBase
{
    bool success = false;

    static const MessageInfo& Info();
};

/// Request "reqStateUpLevel".
struct ZevReqStateUpLevel final : MessageBase
{
    int32_t stateSid = 0;

    static const MessageInfo& Info();
};

/// Reply of "reqStateUpLevel".
struct ZevRespStateUpLevel final : MessageBase
{
    bool success = false;
    Ref<ZevStateFull> stateFull;

    static const MessageInfo& Info();
};

/// Request "reqZlzyCityBarriers".
struct ZevBarrierInfoReq final : MessageBase
{
    int32_t StateID = 0;
    int32_t cityID = 0;
    int32_t difficulty = 0;

    static const MessageInfo& Info();
};

/// A barrier of the conquest configuration.
struct ZevBarrier final : MessageBase
{
    int32_t id = 0;
    Text name;
    bool begin = false;
    int32_t citySid = 0;
    int32_t difficulty = 0;
    int32_t nextSid = 0;

    static const MessageInfo& Info();
};

/// What a barrier takes and may drop.
struct ZevBarrierItem final : MessageBase
{
    int32_t barrierSid = 0;
    int32_t power = 0;
    List<Text> dropItems = List<Text>::New();

    static const MessageInfo& Info();
};

/// Reply of "reqZlzyCityBarriers".
struct ZevBarrierInfoResp final : MessageBase
{
    List<Ref<ZevBarrierDso>> barriersStatus = List<Ref<ZevBarrierDso>>::New();
    List<Ref<ZevBarrier>> barriers = List<Ref<ZevBarrier>>::New();
    List<Ref<ZevBarrierItem>> barrierItems = List<Ref<ZevBarrierItem>>::New();
    Ref<ZevZlzyFightLimit> fightLimit = MakeRef<ZevZlzyFightLimit>();

    static const MessageInfo& Info();
};

/// Request "reqZlzyBattleBegin", which the battle launcher sends; the reply is a LevelInfo.
struct ZevreqConquerBattleBegin final : MessageBase
{
    int32_t stateId = 0;
    int32_t citySid = 0;
    int32_t barrierSid = 0;
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();
    Text bossID;

    static const MessageInfo& Info();
};

/// Request "reqZlzyBattleEnd".
struct ZevReqConquerBattleEnd final : MessageBase
{
    int32_t stateId = 0;
    int32_t citySid = 0;
    int32_t barrierSid = 0;
    bool isWin = false;
    int32_t actionPlayerCount = 0;
    List<Ref<KillWuJiangItem>> killWuJiangs; // absent until a read or the sender fills it
    int32_t duration = 0;

    static const MessageInfo& Info();
};

/// Reply of "reqZlzyBattleEnd".
struct ZevRespConquerBattleEnd final : MessageBase
{
    bool validation = false;
    bool powEnough = false;
    Ref<ZevStateDso> stateStatus;
    Ref<ZevBattleEndRespExt> battleEndResp;

    static const MessageInfo& Info();
};

/// Request "reqGetStateAward".
struct ZevReqStateGetAward final : MessageBase
{
    int32_t stateSid = 0;
    bool isAll = false;

    static const MessageInfo& Info();
};

/// Reply of "reqGetStateAward".
struct ZevRespStateGetAward final : MessageBase
{
    bool success = false;
    int32_t getAwardCount = 0;

    static const MessageInfo& Info();
};

/// Request "reqStatePassAwardInfo".
struct ZevReqStatePassAwardInfo final : MessageBase
{
    int32_t stateSid = 0;

    static const MessageInfo& Info();
};

/// A state's pass award at one difficulty.
struct ZevStateAward final : MessageBase
{
    int32_t id = 0;
    Text name;
    int32_t stateSid = 0;
    int32_t difficlty = 0;
    List<Text> awardId = List<Text>::New();
    List<int32_t> num = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// A city's pass award at one difficulty.
struct ZevCityAward final : MessageBase
{
    int32_t id = 0;
    Text name;
    int32_t citySid = 0;
    int32_t difficlty = 0;
    List<Text> awardId = List<Text>::New();
    List<int32_t> num = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// A state's pass awards at one difficulty.
struct ZevDifficultyStateAward final : MessageBase
{
    int32_t difficulty = 0;
    int32_t stateAwardCanGet = 0;
    Ref<ZevStateAward> stateAward;
    List<Ref<ZevCityAward>> cityAwards = List<Ref<ZevCityAward>>::New();
    List<int32_t> cityAwardsCanGet = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// Reply of "reqStatePassAwardInfo".
struct ZevRespStatePassAwardInfo final : MessageBase
{
    List<Ref<ZevDifficultyStateAward>> difficultyStateAwards = List<Ref<ZevDifficultyStateAward>>::New();

    static const MessageInfo& Info();
};

/// Request "reqGetStatePassAward".
struct ZevReqGetStatePassAward final : MessageBase
{
    int32_t stateSid = 0;
    int32_t difficulty = 0;
    int32_t citySid = 0;

    static const MessageInfo& Info();
};

/// Reply of "reqGetStatePassAward".
struct ZevRespGetStatePassAward final : MessageBase
{
    bool success = false;
    List<Ref<ZevDifficultyStateAward>> difficultyStateAwards = List<Ref<ZevDifficultyStateAward>>::New();
    List<Ref<ZevPackageItemInfo>> itemsInfo = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> wujiangs = List<Ref<WuJiangBase>>::New();
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// One player of the conquest ranking.
struct ZevConquerRank final : MessageBase
{
    Text playerId;
    Text playerName;
    Text zoneId;
    Text zoneName;
    Text headTexture;
    int64_t capacity = 0;
    int32_t rank = 0;
    int32_t level = 0;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
};

/// Reply of "reqZlzyRank".
struct ZevRespZlzyRankInfo final : MessageBase
{
    bool success = false;
    int64_t capacity = 0;
    int32_t rank = 0;
    List<Ref<ZevConquerRank>> playerRankInfos = List<Ref<ZevConquerRank>>::New();

    static const MessageInfo& Info();
};

/// Reply of "reqWujiangTeamInfo".
struct ZevWujiangTeamInfoResp final : MessageBase
{
    List<Ref<ZevWujiangTeamInfo>> WujiangTeamInfos = List<Ref<ZevWujiangTeamInfo>>::New();

    static const MessageInfo& Info();
};

/// Request "reqWuJiangUpTitle".
struct ZevReqWujiangUpTitle final : MessageBase
{
    Text wujiangName;

    static const MessageInfo& Info();
};

/// Reply of "reqWuJiangUpTitle".
struct ZevRespWujiangUpTitle final : MessageBase
{
    bool success = false;
    Ref<ZevWujiangTeamInfo> wujiangTeamInfo;
    List<Ref<WuJiangBase>> wujiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevWuJiang>> wujiangdetial = List<Ref<ZevWuJiang>>::New();

    static const MessageInfo& Info();
};

/// Request "appointedManager".
struct ZevReqAppointedManager final : MessageBase
{
    int32_t stateSid = 0;
    int32_t citySid = 0;
    Text wujiangName;

    static const MessageInfo& Info();
};

/// Reply of "appointedManager" and "oneKeyAppointOrRemove".
struct ZevRespAppointedManager final : MessageBase
{
    bool result = false;
    Ref<ZevStateDso> stateDso;

    static const MessageInfo& Info();
};

/// Request "oneKeyAppointOrRemove".
struct ZevQuickAppointReq final : MessageBase
{
    bool isAppoint = false;
    int32_t stateId = 0;

    static const MessageInfo& Info();
};

/// The gold visits left.
struct ZevGoldLookFor final : MessageBase
{
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t needGold = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGoldLookFor>& sou);
};

/// A material that speeds a silver visit up.
struct ZevSpendMat final : MessageBase
{
    Text name;
    int32_t needCount = 0;
    int32_t hours = 0;

    static const MessageInfo& Info();
};

/// Reply of "ZlzyLingDiLookForBegin"; the silver visit's state.
struct ZevSilverLookFor final : MessageBase
{
    int32_t lookForStatus = 0;
    int32_t needSiliver = 0;
    int64_t nextRecoverTime = 0;
    int32_t visitStateID = 0;
    int32_t nextVisitStateID = 0;
    List<Ref<ZevSpendMat>> horesSpend = List<Ref<ZevSpendMat>>::New();
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSilverLookFor>& sou);
};

/// Reply of "ZlzyPatrolAreaConfig".
struct ZevInitConquerLookFor final : MessageBase
{
    Ref<ZevGoldLookFor> goldLookFor;
    Ref<ZevSilverLookFor> silverLookFor;

    static const MessageInfo& Info();
};

/// Reply of "ZlzyTianZiLookFor".
struct ZevrespTianziLookFor final : MessageBase
{
    int32_t status = 0;
    Ref<ZevGoldLookFor> goldLookFor;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request "ZlzyLingDiSpeed".
struct ZevReqUpToSilverLookFor final : MessageBase
{
    int32_t hour = 0;
    Ref<ZevSpendMat> spendMat;

    static const MessageInfo& Info();
};

/// Reply of "ZlzyLingDiSpeed".
struct ZevRespUpToSilverLookFor final : MessageBase
{
    Ref<ZevSilverLookFor> silverLookFor;
    int32_t gold = 0;
    Ref<ZevPackageItemInfo> item;

    static const MessageInfo& Info();
};

/// Reply of "ZlzyLingDiLookForEnd".
struct ZevRespLingDiLookForReward final : MessageBase
{
    int32_t status = 0;
    Ref<ZevSilverLookFor> silverLookFor;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// A random event on the conquest map.
struct ZevRandomEventItem final : MessageBase
{
    int32_t posID = 0;
    int32_t type = 0;
    int32_t questionID = 0;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevRandomEventItem>& sou);
};

/// Reply of "ZlzyRandomEvent".
struct ZevRespRandomEventItem final : MessageBase
{
    int64_t nextTime = 0;
    List<Ref<ZevRandomEventItem>> randomEventList = List<Ref<ZevRandomEventItem>>::New();

    static const MessageInfo& Info();
};

/// Request "ZlzyRandomEventtQuestion".
struct ZevReqRandomEventQuestion final : MessageBase
{
    int32_t posID = 0;
    int32_t type = 0;
    int32_t questionID = 0;
    int32_t answerID = 0;

    static const MessageInfo& Info();
};

/// What a random event of the map gives, its answer or reward told apart by the reply's own first member.
struct RandomEventOutcome : MessageBase
{
    Ref<ZevRandomEventItem> randomEventItem;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
};

/// Reply of "ZlzyRandomEventtQuestion".
struct ZevRespRandomEventQuestion final : RandomEventOutcome
{
    bool isCorrect = false;

    static const MessageInfo& Info();
};

/// Request "ZlzyRandomEventtRewards".
struct ZevReqRandomEventReward final : MessageBase
{
    int32_t posID = 0;
    int32_t type = 0;

    static const MessageInfo& Info();
};

/// Reply of "ZlzyRandomEventtRewards".
struct ZevRespRandomEventReward final : RandomEventOutcome
{
    bool success = false;

    static const MessageInfo& Info();
};

/// One team attribute that a general's new title raised, as the centre detail shows it; client only.
struct ZevAttributeChange final
{
    Text attrbuteName; // the attribute's field name, also the key of its display name
    int32_t fromValue = 0;
    int32_t toValue = 0;
};

} // namespace zev
