#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{

/// A legion tech's effect on the player's generals; the main data reply carries one per type.
struct LegionTechInfo final : MessageBase
{
    Text type; // the key, a ZevLegionTechType text
    int32_t level = 0;
    double addVal = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<LegionTechInfo>& info);
    void CopyFrom(Text type, int32_t level, double addVal);
};

/// One legion of the legion-war ranking.
struct LegionWarRankItem final : MessageBase
{
    Text zone;
    int32_t legionId = 0;
    Text legionName;
    Text icon;
    int32_t winCount = 0;
    int32_t rank = 0;

    static const MessageInfo& Info();
};

/// One way of researching a tech and how often it is left today.
struct ZevLegionResearch final : MessageBase
{
    int32_t researchType = 0; // a ZevLegionResearchType value
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t needVal = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLegionResearch>& sou);
};

/// One legion tech.
struct ZevLegionTech final : MessageBase
{
    Text techType; // a ZevLegionTechType text
    int32_t level = 0;
    int32_t maxLevel = 0;
    int32_t needLegionLevel = 0;
    int32_t exp = 0;
    int32_t needExp = 0;
    double addVal = 0;
    double nextAddVal = 0;
    int32_t currentLegionMaxTechLevel = 0;
    List<Ref<ZevLegionResearch>> researchs = List<Ref<ZevLegionResearch>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLegionTech>& sou);
};

/// The tech keys.
struct ZevLegionTechType final
{
    static constexpr std::string_view FrontLife = "frontlife";
    static constexpr std::string_view BackLife = "backlife";
    static constexpr std::string_view FrontHurt = "fronthurt";
    static constexpr std::string_view BackHurt = "backhurt";
    static constexpr std::string_view FrontHit = "fronthit";
    static constexpr std::string_view BackHit = "backhit";
    static constexpr std::string_view FrontDodge = "frontdodge";
    static constexpr std::string_view BackDodge = "backdodge";
    static constexpr std::string_view FrontCrit = "frontcrit";
    static constexpr std::string_view BackCrit = "backcrit";
    static constexpr std::string_view HuBao = "hubao";
    static constexpr std::string_view XianRen = "xianren";
};

/// Reply of "InitLegionTech".
struct ZevLegionTechResp final : MessageBase
{
    List<Ref<ZevLegionTech>> techs = List<Ref<ZevLegionTech>>::New();

    static const MessageInfo& Info();
    /// Fills the tech of the same type from val, or appends val itself; nothing for no val.
    void UpdateTech(const Ref<ZevLegionTech>& val);
};

/// Request "LegionResearch"; also inside ZevLegionResearchtenReq.
struct ZevLegionResearchReq final : MessageBase
{
    int32_t researchType = 0; // a ZevLegionResearchType value
    Text techType;            // a ZevLegionTechType text

    static const MessageInfo& Info();
};

/// Reply of "LegionResearch".
struct ZevLegionResearchResp final : MessageBase
{
    int32_t status = 0; // a ZevLegionResearchStatus value
    Ref<ZevLegionTech> tech;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPackageItemInfo> packageItem;
    int32_t multiple = 0;
    int32_t addExp = 0;

    static const MessageInfo& Info();
};

/// Request "LegionResearchten".
struct ZevLegionResearchtenReq final : MessageBase
{
    Ref<ZevLegionResearchReq> req;
    int32_t techcount = 0;

    static const MessageInfo& Info();
};

/// The outcome of one of several researches.
struct ZevLegionResearchResult final : MessageBase
{
    int32_t status = 0; // a ZevLegionResearchStatus value
    int32_t multiple = 0;
    int32_t addExp = 0;

    static const MessageInfo& Info();
};

/// Reply of "LegionResearchten".
struct ZevListLegionResearchResp final : MessageBase
{
    List<Ref<ZevLegionResearchResult>> results = List<Ref<ZevLegionResearchResult>>::New();
    Ref<ZevLegionTech> tech;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPackageItemInfo> packageItem;

    static const MessageInfo& Info();
};

/// The status of a research.
struct ZevLegionResearchStatus final
{
    static constexpr int32_t AddExp = 0;
    static constexpr int32_t LevelUp = 1;
    static constexpr int32_t NotInLegion = 2;
    static constexpr int32_t NoCount = 3;
    static constexpr int32_t LegionLevelTooLow = 4;
    static constexpr int32_t MaxTechLevel = 5;
    static constexpr int32_t CurrentLegionMaxTechLevel = 6;
    static constexpr int32_t MoneyNotEnough = 7;
};

/// What a research spends.
struct ZevLegionResearchType final
{
    static constexpr int32_t Contribution = 0;
    static constexpr int32_t Gold = 1;
    static constexpr int32_t Token = 2;
};

/// Reply of "ReloadLegionBossItem"; one legion boss.
struct ZevLegionBossItem final : MessageBase
{
    Text bossId;
    int32_t level = 0;
    bool isActive = false;
    int64_t leaveTime = 0;
    int64_t totalLife = 0;
    int64_t leaveLife = 0;
    int32_t myRank = 0;
    int64_t myHurt = 0;
    List<Ref<ZevRankPlayerInfo>> players = List<Ref<ZevRankPlayerInfo>>::New();
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    Ref<ZevFormation> formation;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLegionBossItem>& sou);
};

/// Reply of "InitLegionBoss".
struct ZevLegionBoss final : MessageBase
{
    List<Ref<ZevLegionBossItem>> bosses = List<Ref<ZevLegionBossItem>>::New();
    List<Ref<ZevRewardRecord>> rankRewards = List<Ref<ZevRewardRecord>>::New();

    static const MessageInfo& Info();
    /// Fills the boss of the same bossId from item; an item of no listed boss is not added.
    void UpdateBossItem(const Ref<ZevLegionBossItem>& item);
};

/// Request "ActiveLegionBoss".
struct ZevActiveLegionBossReq final : MessageBase
{
    int32_t legionId = 0;
    Text bossId;

    static const MessageInfo& Info();
};

/// Reply of "ActiveLegionBoss".
struct ZevActiveLegionBossResp final : MessageBase
{
    int32_t status = 0; // a ZevSummonStatus value
    Ref<ZevLegionBossItem> legionBossItem;

    static const MessageInfo& Info();
};

/// The status of "ActiveLegionBoss".
struct ZevSummonStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t IsActive = 1;
    static constexpr int32_t NotEnoughCooldownTime = 2;
    static constexpr int32_t NoSuchArmy = 3;
    static constexpr int32_t NotEnoughArmyLevel = 4;
    static constexpr int32_t NoAuthority = 5;
};

/// Request "ReloadLegionBossItem".
struct ZevReloadLegionBossItemReq final : MessageBase
{
    int32_t legionId = 0;
    Text bossId;

    static const MessageInfo& Info();
};

/// Request "LegionBossBattleEnd".
struct ZevLegionBossBattleEndReq final : MessageBase
{
    int32_t legionId = 0;
    Text bossId;
    int64_t hurt = 0;

    static const MessageInfo& Info();
};

/// Reply of "LegionBossBattleEnd".
struct ZevLegionBossBattleEndResp final : MessageBase
{
    int32_t status = 0; // a ZevAttackStatus value
    int64_t totalHurt = 0;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t silver = 0;
    int32_t jt = 0;
    Text lastAttackNickName;

    static const MessageInfo& Info();
};

/// The status of "LegionBossBattleEnd".
struct ZevAttackStatus final
{
    static constexpr int32_t Attack = 0;
    static constexpr int32_t Kill = 1;
    static constexpr int32_t NotActive = 2;
    static constexpr int32_t NotInTheArmy = 3;
    static constexpr int32_t NoSuchBoss = 4;
    static constexpr int32_t NoCount = 5;
};

/// Request "InitLegionWar", "LegionWarFightRecord", "LegionWarRegister", "LegionWarReward" and "RefreshLegionDetail".
struct ZevLegionWarReq final : MessageBase
{
    int32_t legionId = 0;

    static const MessageInfo& Info();
};

/// The phases of a legion war.
struct ZevLegionWarStep final
{
    static constexpr int32_t NotStart = 0;
    static constexpr int32_t Register = 1;
    static constexpr int32_t Prepare = 2;
    static constexpr int32_t Fight = 3;
    static constexpr int32_t End = 4;
};

/// The three lanes of a legion war (and none).
struct ZevLegionWarFormationPos final
{
    static constexpr int32_t None = 0;
    static constexpr int32_t Up = 1;
    static constexpr int32_t Middle = 2;
    static constexpr int32_t Down = 3;
};

/// One round of the war's schedule.
struct ZevLegionWarSchedule final : MessageBase
{
    int32_t round = 0;
    int32_t step = 0; // a ZevLegionWarStep value
    Text startTimeStr;
    bool win = false;
    Text zone;
    Text legionName;

    static const MessageInfo& Info();
};

/// When a phase starts.
struct ZevLegionWarStepTime final : MessageBase
{
    int32_t step = 0; // a ZevLegionWarStep value
    Text startTimeStr;

    static const MessageInfo& Info();
};

/// The war's schedule.
struct ZevLegionWarScheduleResp final : MessageBase
{
    List<Ref<ZevLegionWarSchedule>> schedules = List<Ref<ZevLegionWarSchedule>>::New();
    List<Ref<ZevLegionWarStepTime>> stepTimes = List<Ref<ZevLegionWarStepTime>>::New();
    int64_t leaveTime = 0;
    int64_t leaveFightTime = 0;
    int64_t leaveRegisterTime = 0;

    static const MessageInfo& Info();
};

/// One lane of a legion.
struct ZevLegionWarPosDetail final : MessageBase
{
    int32_t pos = 0; // a ZevLegionWarFormationPos value
    int32_t totalAttackCount = 0;
    int32_t totalDefenseCount = 0;
    int32_t leaveAttackCount = 0;
    int32_t leaveDefenseCount = 0;
    int32_t aliveAttackWuJiangCount = 0;
    int32_t aliveDefenseWuJiangCount = 0;

    static const MessageInfo& Info();
};

/// One legion of the war.
struct ZevLegionWarLegionDetail final : MessageBase
{
    Text zone;
    Text legionName;
    int32_t level = 0;
    Text icon;
    int32_t score = 0;
    List<Ref<ZevLegionWarPosDetail>> posDetails = List<Ref<ZevLegionWarPosDetail>>::New();

    static const MessageInfo& Info();
    /// Sums over posDetails in 32 bits (wrapping); 0 for none.
    [[nodiscard]] int32_t allAttackTeamCount() const;
    [[nodiscard]] int32_t allDefenseTeamCount() const;
    /// Takes score and posDetails (shared); the other members stay.
    void UpdateLegionDetail(const Ref<ZevLegionWarLegionDetail>& detail);
};

/// The player's formation on one lane.
struct ZevLegionWarFormation final : MessageBase
{
    int32_t pos = 0; // a ZevLegionWarFormationPos value
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLegionWarFormation>& sou);
};

/// A general of a member's lane formation.
struct ZevLegionWarWuJiangBase final : MessageBase
{
    Text name;
    int32_t star = 0;
    int32_t breakLevel = 0;
    int32_t level = 0;
    int32_t fight = 0;

    static const MessageInfo& Info();
};

/// A member's formation on one lane.
struct ZevLegionWarMemberFormation final : MessageBase
{
    Text nickName;
    int32_t pos = 0; // a ZevLegionWarFormationPos value
    List<Ref<ZevLegionWarWuJiangBase>> wuJiangs = List<Ref<ZevLegionWarWuJiangBase>>::New();
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();

    static const MessageInfo& Info();
};

/// The player's and the members' lane formations.
struct ZevLegionWarAllFormation final : MessageBase
{
    List<Ref<ZevLegionWarFormation>> myformations = List<Ref<ZevLegionWarFormation>>::New();
    List<Ref<ZevLegionWarMemberFormation>> allMemberFormations = List<Ref<ZevLegionWarMemberFormation>>::New();

    static const MessageInfo& Info();
};

/// Reply of "InitLegionWar".
struct ZevInitLegionWarResp final : MessageBase
{
    Ref<ZevLegionWarAllFormation> allFormation;
    Ref<ZevLegionWarScheduleResp> schedule;
    Ref<ZevLegionWarLegionDetail> myLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
    Ref<ZevLegionWarLegionDetail> enemyLegionDetail;
    int32_t step = 0; // a ZevLegionWarStep value
    bool registered = false;
    int32_t winCount = 0;
    bool matched = false;
    bool canFight = false;

    static const MessageInfo& Info();
};

/// Reply of "LegionWarRegister".
struct ZevLegionWarRegisterResp final : MessageBase
{
    int32_t status = 0; // a ZevLegionWarRegisterStatus value

    static const MessageInfo& Info();
};

/// The status of "LegionWarRegister".
struct ZevLegionWarRegisterStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t NoAuthority = 1;
    static constexpr int32_t WrongDate = 2;
    static constexpr int32_t Registered = 3;
};

/// Request "LegionWarChangeFormation".
struct ZevLegionWarChangeFormationReq final : MessageBase
{
    int32_t legionId = 0;
    List<Ref<ZevLegionWarFormation>> formations = List<Ref<ZevLegionWarFormation>>::New();

    static const MessageInfo& Info();
};

/// Reply of "LegionWarChangeFormation".
struct ZevLegionWarChangeFormationResp final : MessageBase
{
    Ref<ZevLegionWarAllFormation> allFormation;
    Ref<ZevLegionWarLegionDetail> myLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
    int32_t status = 0; // a ZevLegionWarChangeFormationStatus value

    static const MessageInfo& Info();
};

/// The status of "LegionWarChangeFormation".
struct ZevLegionWarChangeFormationStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t WrongDate = 1;
};

/// A general of a war team, with what is left of him.
struct ZevLegionWarTeamWuJiang final : MessageBase
{
    Text name;
    int32_t fight = 0;
    int32_t star = 0;
    int32_t breakLevel = 0;
    int32_t level = 0;
    bool isDead = false;
    int64_t life = 0;
    int64_t totalLife = 0;

    static const MessageInfo& Info();
    /// name--True--120--300
    [[nodiscard]] std::string ToString() const;
};

/// One team on a lane, the player's legion's or the enemy's.
struct ZevLegionWarTeam final : MessageBase
{
    int32_t pos = 0; // a ZevLegionWarFormationPos value
    Text formationName;
    Text playerId;
    Text nickName;
    Text headTexture;
    int64_t leaveFightTime = 0;
    Text attackPlayerId;
    Text attackNickName;
    bool showWuJiang = false;
    List<Ref<ZevLegionWarTeamWuJiang>> wuJiangs = List<Ref<ZevLegionWarTeamWuJiang>>::New();
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();
    Text bossID;

    static const MessageInfo& Info();
    /// The generals' fight summed in 32 bits (wrapping); 0 for none.
    [[nodiscard]] int32_t Fight() const;
    /// Every general is dead; true for a team without generals.
    [[nodiscard]] bool AllDead() const;
    [[nodiscard]] bool CanSelect() const { return leaveFightTime <= 0; }
    /// The first general; none for a team without generals.
    [[nodiscard]] Ref<ZevLegionWarTeamWuJiang> FirstWuJiang() const;
};

/// Both legions' teams.
struct ZevLegionWarAllTeam final : MessageBase
{
    List<Ref<ZevLegionWarTeam>> myTeams = List<Ref<ZevLegionWarTeam>>::New();
    List<Ref<ZevLegionWarTeam>> enemyTeams = List<Ref<ZevLegionWarTeam>>::New();

    static const MessageInfo& Info();
};

/// Reply of "RefreshLegionDetail".
struct ZevRefreshLegionDetailResp final : MessageBase
{
    Ref<ZevLegionWarLegionDetail> myLegionDetail = MakeRef<ZevLegionWarLegionDetail>();
    Ref<ZevLegionWarLegionDetail> enemyLegionDetail;
    Ref<ZevLegionWarAllTeam> allTeam;

    static const MessageInfo& Info();
};

/// Request "StartLegionWar"; repeated inside ZevLegionWarBattleEndReq.
struct ZevStartLegionWarReq final : MessageBase
{
    int32_t legionId = 0;
    Text myFormationName;
    Text enemyPlayerId;
    Text enemyFormationName;

    static const MessageInfo& Info();
};

/// Reply of "StartLegionWar".
struct ZevStartLegionWarResp final : MessageBase
{
    int32_t status = 0; // a ZevStartLegionWarStatus value
    Ref<LevelInfo> levelInfo;
    Ref<ZevLegionWarAllTeam> allTeam;

    static const MessageInfo& Info();
};

/// The status of "StartLegionWar".
struct ZevStartLegionWarStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t NoMatchLegion = 1;
    static constexpr int32_t Locked = 2;
    static constexpr int32_t AllDead = 3;
    static constexpr int32_t WrongDate = 4;
};

/// Request "LegionWarBattleEnd".
struct ZevLegionWarBattleEndReq final : MessageBase
{
    Ref<ZevStartLegionWarReq> startReq; // the start request of the battle repeated
    bool isWin = false;
    List<Ref<ZevLegionWarBattleWuJiang>> wuJiangs =
        List<Ref<ZevLegionWarBattleWuJiang>>::New(); // the player's generals
    List<Ref<ZevLegionWarBattleWuJiang>> enemies = List<Ref<ZevLegionWarBattleWuJiang>>::New();

    static const MessageInfo& Info();
};

/// Reply of "LegionWarBattleEnd".
struct ZevLegionWarBattleEndResp final : MessageBase
{
    int32_t status = 0; // a ZevLegionWarBattleEndStatus value
    bool isWin = false;
    List<Ref<ZevLegionWarTeamWuJiang>> wuJiangs = List<Ref<ZevLegionWarTeamWuJiang>>::New();
    List<Ref<ZevLegionWarTeamWuJiang>> enemies = List<Ref<ZevLegionWarTeamWuJiang>>::New();

    static const MessageInfo& Info();
};

/// The status of "LegionWarBattleEnd".
struct ZevLegionWarBattleEndStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t NoMatchLegion = 1;
    static constexpr int32_t AttackInvalid = 2;
    static constexpr int32_t AlreadyDead = 3;
    static constexpr int32_t WrongDate = 4;
};

/// One side of a fight record.
struct ZevLegionWarFightRecordPlayer final : MessageBase
{
    Text nickName;
    Text headTexture;
    int32_t level = 0;
    int32_t vipLevel = 0;
    List<Ref<ZevLegionWarTeamWuJiang>> wuJiangs = List<Ref<ZevLegionWarTeamWuJiang>>::New();

    static const MessageInfo& Info();
};

/// One fight of the legion war.
struct ZevLegionWarFightRecord final : MessageBase
{
    bool isAttack = false;
    int32_t pos = 0; // a ZevLegionWarFormationPos value
    bool isWin = false;
    int64_t time = 0;
    Ref<ZevLegionWarFightRecordPlayer> player = MakeRef<ZevLegionWarFightRecordPlayer>();
    Ref<ZevLegionWarFightRecordPlayer> enemy = MakeRef<ZevLegionWarFightRecordPlayer>();

    static const MessageInfo& Info();
};

/// Reply of "LegionWarFightRecord".
struct ZevLegionWarFightRecordResp final : MessageBase
{
    List<Ref<ZevLegionWarFightRecord>> records = List<Ref<ZevLegionWarFightRecord>>::New();

    static const MessageInfo& Info();
};

/// Reply of "LegionWarRank".
struct ZevLegionWarRankResp final : MessageBase
{
    List<Ref<LegionWarRankItem>> items = List<Ref<LegionWarRankItem>>::New();

    static const MessageInfo& Info();
};

/// A member's expected reward of the war.
struct ZevLegionWarRewardItem final : MessageBase
{
    bool isOurTeam = false;
    Text playerId;
    Text nickName;
    Text headTexture;
    int32_t killCount = 0;
    int32_t aliveCount = 0;
    int32_t expectedRewards = 0;

    static const MessageInfo& Info();
};

/// Reply of "LegionWarReward".
struct ZevLegionWarRewardResp final : MessageBase
{
    List<Ref<ZevLegionWarRewardItem>> items = List<Ref<ZevLegionWarRewardItem>>::New();

    static const MessageInfo& Info();
};

} // namespace zev
