#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <cstdint>

namespace zev
{

/// One of the player's nation-war formations (war teams).
struct CountryWarFormation final : MessageBase
{
    Ref<ZevFormation> formation; // its name identifies the war team
    int32_t status = 0;
    int32_t force = 0;
    int32_t maxForce = 0;
    int64_t reviveTime = 0;
    int32_t currentCity = 0;
    int32_t nextCity = 0;
    int64_t nextCityTime = 0;
    bool InRefresh = false;   // client-only: a silent refresh of this team is in flight
    bool NeedRefresh = false; // client-only: the team must be refreshed from the server
    bool BHalfMoveTime = false; // client-only: nextCityTime runs to the midpoint of a personal event's road

    static const MessageInfo& Info();
    /// Copies the formation in place and takes the other members, then clears the three client flags;
    /// no source: nothing changes.
    void CopyFrom(const Ref<CountryWarFormation>& sou);
    /// The war team number: the formation's name read as a decimal integer (0 when it does not parse), plus 1.
    [[nodiscard]] int32_t FormationNumber() const;
    /// On the road between the two cities, in either direction.
    [[nodiscard]] bool IsNearbyCities(int32_t cityId1, int32_t cityId2) const;
};

/// One general of a personal event's opponent.
struct CountryWarNPCWuJiang final : MessageBase
{
    Text name;
    int32_t star = 0;
    int32_t breakLevel = 0;
    int32_t level = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<CountryWarNPCWuJiang>& sou);
};

/// The player's personal event, an encounter on the road between two cities.
struct CountryWarPersonEvent final : MessageBase
{
    int32_t eventId = 0; // below 1: no event
    int32_t eventType = 0;
    int32_t val = 0;
    int64_t leaveTime = 0;
    Text eventTitle;
    Text eventDesc;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    List<Ref<CountryWarNPCWuJiang>> npcWuJiangs = List<Ref<CountryWarNPCWuJiang>>::New();
    int32_t city1 = 0;
    int32_t city2 = 0;
    Text npcNickName;
    Text npcHeadTexture;
    Text npcId; // client-only; nothing sets it

    static const MessageInfo& Info();
    /// Takes the scalars and texts (not npcId) and refills both lists with new copies; no source: nothing changes.
    void CopyFrom(const Ref<CountryWarPersonEvent>& sou);
};

/// An event of the whole war at one city; startTime is its identity when lists merge.
struct CountryWarWorldEvent final : MessageBase
{
    int32_t eventId = 0;
    int32_t eventType = 0;
    int32_t cityId = 0;
    int64_t leaveTime = 0;
    Text eventTitle;
    Text eventDesc;
    int64_t startTime = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<CountryWarWorldEvent>& sou); // no source: nothing changes
};

/// Another player's formation at a city.
struct CountryWarPlayerFormation final : MessageBase
{
    Text zone;
    Text playerId;
    Text formationName;
    Text nickName;
    Text headTexture;
    int32_t level = 0;
    int32_t fight = 0;
    int32_t force = 0;
    int32_t maxForce = 0;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<CountryWarPlayerFormation>& sou); // no source: nothing changes
};

/// One entry of the player's war fight log.
struct CountryWarFightRecord final : MessageBase
{
    bool isAttack = false; // the player attacked
    Text timeString;       // the fight time as the server formats it
    int64_t time = 0;
    bool isWin = false;
    int32_t loseForce = 0;
    int32_t enemyLoseForce = 0;
    Text enemyNickName;
    int32_t enemyLevel = 0; // 0 or less: not a player

    static const MessageInfo& Info();
};

/// One entry of a nation-war ranking.
struct CountryWarRankPlayer final : MessageBase
{
    Ref<ZevPlayerBaseInfo> playerBaseInfo;
    int32_t rank = 0;
    int64_t val1 = 0;
    int64_t val2 = 0;
    int32_t countryId = 0;
    Text zone;
    int32_t RankType = 0;       // client-only: filled by the rank windows before a row binds
    int32_t LeaveLikeCount = 0; // client-only

    static const MessageInfo& Info();
    /// The praise id: zone, "#", player id.
    [[nodiscard]] Text PraisePlayerId() const;
};

/// A city's buff.
struct CountryWarCityBuff final : MessageBase
{
    int32_t buffType = 0;
    int32_t buffVal = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<CountryWarCityBuff>& sou);
};

/// Reply of "CountryWarRefreshCity"; one city of the war map.
struct CountryWarCity final : MessageBase
{
    int32_t cityId = 0;
    Text cityName;
    int32_t status = 0;
    int32_t belongToCountry = 0;
    int32_t attackedByCountry = 0;
    int32_t cityType = 0;
    Ref<CountryWarCityBuff> buff;
    int64_t leaveTime = 0;
    bool InRefresh = false;   // client-only: a silent refresh of this city is in flight
    bool NeedRefresh = false; // client-only: the city must be refreshed from the server

    static const MessageInfo& Info();
    /// Takes every member (buff shared) and clears both flags; no source: nothing changes.
    void CopyFrom(const Ref<CountryWarCity>& sou);
};

/// Who holds a city, in the war situation.
struct CountryWarCitySituation final : MessageBase
{
    int32_t cityId = 0;
    Text cityName;
    int32_t belongToCountry = 0;

    static const MessageInfo& Info();
};

/// One country of the war situation.
struct CountryWarCountry final : MessageBase
{
    int32_t countryId = 0;
    Text countryName; // the screens show the localized name instead
    int32_t startCityId = 0;
    int32_t alliedCountry = 0;
    int32_t protectBuff = 0;

    static const MessageInfo& Info();
    [[nodiscard]] bool HasProtectBuff() const { return protectBuff > 0; }
};

/// The phase times of the war: display texts of the fighting hours and the times left until each change.
struct CountryWarTime final : MessageBase
{
    Text fightStartTimeStr;
    Text fightEndTimeStr;
    int64_t leaveFightStartTime = 0;
    int64_t leaveFightEndTime = 0;
    int64_t leaveStartTime = 0;
    int64_t leaveEndTime = 0;

    static const MessageInfo& Info();
};

/// One line of the war log.
struct CountryWarLog final : MessageBase
{
    Text time;
    Text content;

    static const MessageInfo& Info();
};

/// The top player of one war ranking.
struct CountryWarRank final : MessageBase
{
    int32_t rankType = 0;
    Ref<CountryWarRankPlayer> rankPlayer;

    static const MessageInfo& Info();
};

/// A player's war report of one day, or the final one of a finished war.
struct CountryWarReport final : MessageBase
{
    int32_t fightCount = 0;
    int32_t leadAttakCount = 0;
    int32_t againstAttakCount = 0;
    int32_t killCount = 0;
    int32_t deadCount = 0;
    int32_t alliedCountry = 0;
    List<int32_t> occupiedCities = List<int32_t>::New();
    List<int32_t> lostCities = List<int32_t>::New();
    bool isWin = false;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarSituation".
struct CountryWarSituation final : MessageBase
{
    Ref<CountryWarTime> timeInfo;
    List<Ref<CountryWarCountry>> countries = List<Ref<CountryWarCountry>>::New();
    List<Ref<CountryWarLog>> latestLogs = List<Ref<CountryWarLog>>::New();
    List<Ref<CountryWarRank>> ranks = List<Ref<CountryWarRank>>::New();
    Ref<CountryWarReport> yesterdayReport;
    List<Ref<CountryWarCitySituation>> citySituations = List<Ref<CountryWarCitySituation>>::New();
    int32_t myCountryId = 0;
    Ref<CountryWarReport> resultReport;
    int32_t leaveLikeCount = 0;
    List<Text> praiseList = List<Text>::New();

    static const MessageInfo& Info();
    /// How many cities `countryId` holds.
    [[nodiscard]] int32_t OccupationCount(int32_t countryId) const;
};

/// Reply of "InitCountryWar".
struct InitCountryWarResp final : MessageBase
{
    List<Ref<CountryWarFormation>> myFormations = List<Ref<CountryWarFormation>>::New();
    List<Ref<CountryWarCity>> cities = List<Ref<CountryWarCity>>::New();
    List<Ref<CountryWarWorldEvent>> worldEvents = List<Ref<CountryWarWorldEvent>>::New();
    Ref<CountryWarPersonEvent> personEvent = MakeRef<CountryWarPersonEvent>();
    int32_t armyToken = 0;
    int32_t maxArmyToken = 0;
    int64_t armyTokenRecoverTime = 0;
    int64_t nextArmyTokenRecoverTime = 0;
    int64_t neighborCityMoveTime = 0;
    int32_t attackNeedArmyToken = 0;
    int32_t reviveNeedGold = 0;
    int32_t refreshSeconds = 0;
    List<Text> fightBoxIds = List<Text>::New();

    static const MessageInfo& Info();
    /// Merges a refreshed list by startTime: known events are filled in place, vanished ones removed,
    /// new ones appended in their order. Afterwards events holds only the new ones.
    void UpdateWorldEvents(const List<Ref<CountryWarWorldEvent>>& events);
};

/// Reply of "CountryWarRefresh".
struct CountryWarRefreshResp final : MessageBase
{
    List<Ref<CountryWarFormation>> myFormations = List<Ref<CountryWarFormation>>::New();
    List<Ref<CountryWarCity>> cities = List<Ref<CountryWarCity>>::New();
    List<Ref<CountryWarWorldEvent>> worldEvents = List<Ref<CountryWarWorldEvent>>::New();
    Ref<CountryWarPersonEvent> personEvent = MakeRef<CountryWarPersonEvent>();
    int32_t armyToken = 0;
    int64_t nextArmyTokenRecoverTime = 0;
    int32_t timeStatus = 0;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarRefreshWorldEvent".
struct CountryWarRefreshWorldEventResp final : MessageBase
{
    List<Ref<CountryWarWorldEvent>> worldEvents = List<Ref<CountryWarWorldEvent>>::New();

    static const MessageInfo& Info();
};

/// Request "CountryWarRefreshCity".
struct CountryWarRefreshCityReq final : MessageBase
{
    int32_t cityId = 0;

    static const MessageInfo& Info();
};

/// Request "CountryWarRefreshFormation".
struct CountryWarRefreshFormationReq final : MessageBase
{
    Text formationName;

    static const MessageInfo& Info();
};

/// Request "CountryWarCityDetail" and "CountryWarMove".
struct CountryWarCityReq final : MessageBase
{
    int32_t startCityId = 0;
    int32_t targetCityId = 0;
    Text formationName;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarCityDetail"; a status other than 0 is the reason the city screen shows.
struct CountryWarCityDetail final : MessageBase
{
    int32_t defense = 0;
    int32_t defenseMax = 0;
    int32_t defenderForce = 0;
    int32_t defenderForceMax = 0;
    int32_t moveStatus = 0;
    int32_t attackStatus = 0;
    int32_t showDefenderStatus = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<CountryWarCityDetail>& sou); // no source: nothing changes
    [[nodiscard]] bool CanMove() const { return moveStatus == 0; }
    [[nodiscard]] bool CanAttack() const { return attackStatus == 0; }
    [[nodiscard]] bool CanShowDefender() const { return showDefenderStatus == 0; }
};

/// Reply of "CountryWarMove".
struct CountryWarMoveResp final : MessageBase
{
    int32_t status = 0;
    Ref<CountryWarFormation> formation;
    Ref<CountryWarCity> targetCity;
    Ref<CountryWarCity> curCity;

    static const MessageInfo& Info();
};

/// Request "CountryWarSituation".
struct CountryWarSituationReq final : MessageBase
{
    bool showYesterdayReport = false;

    static const MessageInfo& Info();
};

/// Request "CountryWarShowEnemy".
struct CountryWarShowEnemyReq final : MessageBase
{
    int32_t targetCityId = 0;
    Text formationName;

    static const MessageInfo& Info();
};

/// Request "CountryWarShowDefender".
struct CountryWarShowDefenderReq final : MessageBase
{
    int32_t targetCityId = 0;
    Text formationName;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarShowDefender" and "CountryWarShowEnemy".
struct CountryWarPlayerFormationResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<CountryWarPlayerFormation>> formations = List<Ref<CountryWarPlayerFormation>>::New();
    int32_t formationCount = 0;
    Ref<CountryWarCity> city;
    Ref<CountryWarFormation> formation;

    static const MessageInfo& Info();
};

/// Request "CountryWarAttack" and "CountryWarStartBattle"; repeated inside CountryWarBattleEndReq.
struct CountryWarAttackReq final : MessageBase
{
    int32_t targetCityId = 0;
    Text enemyZone;
    Text enemyPlayerId;
    Text enemyFormationName;
    Text myFormationName;
    bool isAttack = false;
    Text enemyNickname;
    List<Text> wuJiangs = List<Text>::New(); // client-only: the own formation's generals, for the battle-end window

    static const MessageInfo& Info();
};

/// Reply of "CountryWarBattleEnd" and "CountryWarPersonEventEnd".
struct CountryWarBattleEndResp final : MessageBase
{
    int32_t status = 0;
    int32_t myLoseForce = 0;
    int32_t enemyLoseForce = 0;
    Ref<ZevRewardItem> reward;
    Ref<ZevPackageItemInfo> packageItemInfo;
    bool isWin = false;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarAttack".
struct CountryWarAttackResp final : MessageBase
{
    Ref<CountryWarBattleEndResp> battleInfo;
    Ref<CountryWarCity> city;
    Ref<CountryWarFormation> formation;
    List<Ref<CountryWarPlayerFormation>> formations = List<Ref<CountryWarPlayerFormation>>::New();
    int32_t formationCount = 0;
    int32_t armyToken = 0;
    int64_t nextArmyTokenRecoverTime = 0;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarStartBattle".
struct CountryWarStartBattleResp final : MessageBase
{
    int32_t status = 0;
    Ref<LevelInfo> levelInfo;
    Ref<CountryWarCity> city;
    Ref<CountryWarFormation> formation;

    static const MessageInfo& Info();
};

/// Request "CountryWarBattleEnd".
struct CountryWarBattleEndReq final : MessageBase
{
    Ref<CountryWarAttackReq> attackReq; // the attack request of the battle repeated
    bool isWin = false;
    int32_t deadWuJiangCount = 0;
    int32_t enemyDeadWuJiangCount = 0;

    static const MessageInfo& Info();
};

/// Request; no operation of the client sends it.
struct CountryWarFightReq final : MessageBase
{
    int32_t cityId = 0;
    Text formationName;
    Text enemyId;
    List<Text> wuJiangs;     // absent until a read or the sender fills it
    List<Text> wiseSkillIds; // absent until a read or the sender fills it
    Text bossID;
    Text enemyZone;        // client-only
    Text enemyFormation;   // client-only
    bool isAttack = false; // client-only

    static const MessageInfo& Info();
};

/// Request "CountryWarStartPersonEvent".
struct CountryWarStartPersonEventReq final : MessageBase
{
    Text formationName;
    bool isCancel = false;
    List<Text> wuJiangs = List<Text>::New(); // client-only: the own formation's generals, for the battle-end window

    static const MessageInfo& Info();
};

/// Reply of "CountryWarStartPersonEvent".
struct CountryWarStartPersonEventResp final : MessageBase
{
    int32_t status = 0;
    Ref<CountryWarFormation> formation;
    Ref<CountryWarPersonEvent> personEvent = MakeRef<CountryWarPersonEvent>();
    Ref<LevelInfo> levelInfo;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarChangeFormation".
struct CountryWarChangeFormationResp final : MessageBase
{
    int32_t status = 0;
    Ref<CountryWarFormation> formation;

    static const MessageInfo& Info();
};

/// Request "CountryWarFastRevive".
struct CountryWarFastReviveReq final : MessageBase
{
    Text formationName;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarFastRevive".
struct CountryWarFastReviveResp final : MessageBase
{
    int32_t status = 0;
    Ref<CountryWarFormation> formation;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarOpenFightBox".
struct CountryWarOpenFightBoxResp final : MessageBase
{
    List<Ref<ZevPackageItemInfo>> packageItemInfos = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "CountryWarFightRecord".
struct CountryWarFightRecordResp final : MessageBase
{
    List<Ref<CountryWarFightRecord>> fightRecords = List<Ref<CountryWarFightRecord>>::New();

    static const MessageInfo& Info();
};

/// Request "CountryWarRank".
struct CountryWarRankReq final : MessageBase
{
    int32_t rankType = 0;
    int32_t rankTimeType = 0;
    int32_t country = 0;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarRank".
struct CountryWarRankResp final : MessageBase
{
    int32_t myRank = 0;
    int64_t myVal = 0;
    List<Ref<CountryWarRankPlayer>> rankPlayers = List<Ref<CountryWarRankPlayer>>::New();

    static const MessageInfo& Info();
};

/// Request "CountryWarLike".
struct CountryWarLikeReq final : MessageBase
{
    Text zone;
    Text playerId;

    static const MessageInfo& Info();
};

/// Reply of "CountryWarLike".
struct CountryWarLikeResp final : MessageBase
{
    int32_t status = 0;
    int64_t totalLike = 0;
    int32_t leaveLikeCount = 0;

    static const MessageInfo& Info();
};

} // namespace zev
