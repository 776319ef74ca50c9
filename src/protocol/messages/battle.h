#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <string>

namespace zev
{

/// A ba-gua bonus: the key of a row of table "yybagua" and the value its description shows.
struct RandomAttribute final : MessageBase
{
    int32_t id = 0;
    float attribute = 0;

    static const MessageInfo& Info();
};

/// The reply of every battle start request that goes through the battle launcher, and the content of local level files.
struct LevelInfo final : MessageBase
{
    Ref<MapInfo> map = MakeRef<MapInfo>();
    List<Ref<WarriorData>> playerWarrior = List<Ref<WarriorData>>::New();
    List<Ref<WarriorData>> enemyWarrior = List<Ref<WarriorData>>::New();
    List<Ref<FlockData>> playerFlockData = List<Ref<FlockData>>::New();
    List<Ref<FlockData>> enemyFlockData = List<Ref<FlockData>>::New();
    int32_t randomSeed = 0;
    int32_t mode = 0;   // a LevelBehaviour.Mode value
    int32_t specId = 0; // above 1: the local level file "spec" + number is played instead
    Ref<WiseSkillInfo> playerWiseSkill = MakeRef<WiseSkillInfo>();
    Ref<WiseSkillInfo> enemyWiseSkill = MakeRef<WiseSkillInfo>();
    List<Ref<RandomAttribute>> bgyyIds = List<Ref<RandomAttribute>>::New();
    List<Ref<RandomAttribute>> oppBgyyIds = List<Ref<RandomAttribute>>::New();
    /// Client-side, never written: the first general's skills before a skill-show level replaced them.
    List<Ref<SkillData>> oriSkill;

    static const MessageInfo& Info();
};

/// A local level file: its level and the candidate player warriors.
struct PBLevelInfo final : MessageBase
{
    Ref<LevelInfo> firstLevelInfo = MakeRef<LevelInfo>();
    List<Ref<WarriorData>> playerCandi = List<Ref<WarriorData>>::New();

    PBLevelInfo() = default;
    explicit PBLevelInfo(Ref<LevelInfo> level) : firstLevelInfo(std::move(level)) {}

    static const MessageInfo& Info();
};

/// The formation a battle start sends: the generals and wise skills picked and the own boss unit; the start
/// requests of several modes add their stage's ids to it.
struct FormationPick : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();
    Text bossID;
};

/// FormationPick as the modes whose servers name the wise skills "wiseskillIds" send it.
struct FormationPickLowerCase : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseskillIds = List<Text>::New();
    Text bossID;
};

/// A stage of a chapter (hengsao, qunxiong) by its chapter and stage ids.
struct ChapterStagePick : FormationPick
{
    int32_t daGuanId = 0;
    int32_t xiaoGuanId = 0;
};

/// A stage of a named general's story (biography, activity PVE).
struct StoryStagePick : FormationPickLowerCase
{
    Text wuJiangName;
    int32_t xiaoguanId = 0;
};

/// Request "PVEBattle"; campaign stage.
struct ZevStartPVEPB final : FormationPick
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;

    static const MessageInfo& Info();
};

/// Request "PVPBattle"; arena.
struct ZevStartPVPReq final : FormationPickLowerCase
{
    Text oppId;
    Text oppName;

    static const MessageInfo& Info();
};

/// Request "startHengSao"; hengsao.
struct ZevStartHengSaoReq final : ChapterStagePick
{
    static const MessageInfo& Info();
};

/// Request "startQunXiong"; qunxiong.
struct ZevStartQunXiongReq final : ChapterStagePick
{
    static const MessageInfo& Info();
};

/// Request "LieZhuanBattle"; biography stage.
struct ZevStartLieZhuanReq final : StoryStagePick
{
    static const MessageInfo& Info();
};

/// Request "ActivityPveBattle"; activity PVE stage.
struct StartActivityPveReq final : StoryStagePick
{
    static const MessageInfo& Info();
};

/// Request "startLimitBoss"; limited boss.
struct ZevStartLimitBossReq final : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseskillIds = List<Text>::New();

    static const MessageInfo& Info();
};

/// Request "startMoWang"; demon king.
struct ZevStartMoWangReq final : FormationPick
{
    static const MessageInfo& Info();
};

/// Request "StartLegionBoss"; guild boss.
struct ZevStartLegionBossReq final : FormationPickLowerCase
{
    int32_t legionId = 0;
    Text bossId; // the guild boss fought; bossID is the own boss unit
    int32_t level = 0;

    static const MessageInfo& Info();
};

/// Request "startGeneralBattle"; world PVE activity.
struct ZevStartGlobalPVEPB final : FormationPick
{
    int32_t levelID = 0;
    int32_t activityID = 0;

    static const MessageInfo& Info();
};

/// Request "startXianRen"; xianren.
struct StartXianRenReq final : FormationPick
{
    int32_t levelId = 0;

    static const MessageInfo& Info();
};

/// Request "TongTianBattle"; tower.
struct ZevTongTianBattleReq final : FormationPick
{
    static const MessageInfo& Info();
};

/// Request "AlwaysAttackBattle"; always-attack.
struct ZevAlwaysAttackBattleReq final : FormationPick
{
    static const MessageInfo& Info();
};

/// Request; no request of the client sends it; ba-zhen-tu gates use the next message.
struct ZevBaZhenTuBattleReq final : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();

    static const MessageInfo& Info();
};

/// Request "BaZhenTuFightStart"; ba-zhen-tu gate.
struct ZveBaZhenTuFightReq final : MessageBase
{
    int32_t curLayer = 0;
    int32_t guanQiaId = 0;
    List<Text> wuJiangs;     // absent until a read or the sender fills it
    List<Text> wiseSkillIds; // absent until a read or the sender fills it
    Text bossID;

    static const MessageInfo& Info();
};

/// Request "GuoGuanBattle"; guoguan.
struct ZevGuoGuanBattleReq final : FormationPick
{
    Text playerId;
    int32_t current = 0;

    static const MessageInfo& Info();
};

/// Request "MeleeStartBattle"; melee PVP; reply ZevMeleeStartBattleResp.
struct ZevMeleeStartBattleReq final : FormationPick
{
    static const MessageInfo& Info();
};

/// Request "HuBaoBattle"; escort robbery in the nation war.
struct ZevHuBaoBattleReq final : MessageBase
{
    Text playerId;
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();

    static const MessageInfo& Info();
};

/// Request "enterFight"; the challenge of the idle-battle window.
struct TiaozhanGuajiData final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Request "enterDefenceCityFight"; the challenge of the city-defence window.
struct TiaozhanShouchengData final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Request "TestPVPVBattle", sent from the battle test screen; a battle of two formations.
struct PVPReq final : MessageBase
{
    List<Text> wujiangs;        // absent until a read or the sender fills it
    List<Text> oppwujiangs;     // absent until a read or the sender fills it
    List<Text> wiseskillids;    // absent until a read or the sender fills it
    List<Text> oppwiseskillids; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Record in PVEReq.
struct WuJiangcoefficient final : MessageBase
{
    float lifeCoeff = 0;
    float hurtCoeff = 0;
    float defenseCoeff = 0;
    int32_t wuJiangStar = 0;
    int32_t antiWei = 0;
    int32_t antiShu = 0;
    int32_t antiWu = 0;
    int32_t antiQun = 0;
    int32_t desWei = 0;
    int32_t desShu = 0;
    int32_t desWu = 0;
    int32_t desQun = 0;
    int32_t antiCritRate = 0;
    int32_t skillLevel = 0;

    static const MessageInfo& Info();
};

/// Request "TestPVEBattle", sent from the battle test screen; one formation against generals with tuning coefficients.
struct PVEReq final : MessageBase
{
    List<Text> wujiangs;     // absent until a read or the sender fills it
    List<Text> oppwujiangs;  // absent until a read or the sender fills it
    List<Text> wiseskillids; // absent until a read or the sender fills it
    Ref<WuJiangcoefficient> pveInfo;

    static const MessageInfo& Info();
};

/// Reply of "startCrossPvpBattle" and of "CrossPvpBattleEnd", which asks for the next battle of a cross-server fight.
struct ZevBattleResp final : MessageBase
{
    int32_t myFormationId = 0;
    int32_t oppFormationId = 0;
    int32_t status = 0;
    Ref<LevelInfo> levelInfo;
    Text msg;

    static const MessageInfo& Info();
};

/// The enemies one general killed in a battle.
struct KillWuJiangItem final : MessageBase
{
    Text wuJiang;
    int32_t killCount = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<KillWuJiangItem>& sou);
};

/// An item a battle dropped, with its count.
struct BattleDropItem final : MessageBase
{
    Text name;
    int32_t count = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<BattleDropItem>& sou);
};

/// One general's progress in a battle.
struct ZevBattleEndWuJiang final : MessageBase
{
    Text name;
    int32_t oldLevel = 0;
    int32_t newLevel = 0;
    int32_t expAdd = 0;
    float oldExpRate = 0;
    float newExpRate = 0;
    int32_t star = 0;
    int32_t breakLevel = 0;
    int32_t killNum = 0;
    int32_t addNum = 0;
    int32_t killLevel = 0;
    bool isAwake = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevBattleEndWuJiang>& sou);
};

/// The common result of a finished battle.
struct ZevBattleEndResp final : MessageBase
{
    int32_t playerExpAdd = 0;
    int32_t moneyAdd = 0;
    int32_t playerOldLevel = 0;
    int32_t playerNewLevel = 0;
    float oldPlayerExpRate = 0;
    float newPlayerExpRate = 0;
    bool isWin = false;
    List<Ref<ZevBattleEndWuJiang>> wuJiangs = List<Ref<ZevBattleEndWuJiang>>::New();
    List<Ref<BattleDropItem>> items = List<Ref<BattleDropItem>>::New();
    int32_t count = 0;
    int32_t needPower = 0;
    int32_t leaveCount = 0;
    int32_t star = 0;

    static const MessageInfo& Info();
};

/// What a battle end brings besides its result (Resp: the result record, or its text for scripts).
template <class Resp> struct BattleEndReply : MessageBase
{
    Resp resp;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevFormation> formation;
    List<Ref<ZevWuJiang>> wuJiangDetails = List<Ref<ZevWuJiang>>::New();               // optional
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();                      // optional
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New(); // optional
};

/// Reply of the battle-end and sweep requests of several modes.
struct ZevBattleEndRespExt final : BattleEndReply<Ref<ZevBattleEndResp>>
{
    static const MessageInfo& Info();
};

/// The variant of ZevBattleEndRespExt offered to scripts, which the client's own code does not use.
struct ZevBattleEndRespForLua final : BattleEndReply<Text>
{
    List<Ref<ZevBattleEndWuJiang>> wuJiangs; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// A battle end in the form offered to scripts, which the client's own code does not use.
struct ZevBattleEndPBForLua final : MessageBase
{
    ByteArray info; // the battle level's result record, serialised by the battle level itself
    List<Ref<KillWuJiangItem>> killItems = List<Ref<KillWuJiangItem>>::New();
    int32_t duration = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetBattleReward", the daily reward of melee PVP.
struct ZevGetBattleRewardResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    int32_t rewardStatus = 0;

    static const MessageInfo& Info();
};

/// Reply; no request of the client asks for it.
struct FightRateResp final : MessageBase
{
    float fightRate = 0;

    static const MessageInfo& Info();
};

/// One general's statistics.
struct ZevHurtRecordItem final : MessageBase
{
    Text wuJiangName;
    int64_t hurt = 0;
    int32_t breakLevel = 0;
    int32_t star = 0;
    int32_t level = 0;
    List<int64_t> skillTotalDams; // absent until a read or the sender fills it
    int64_t normalDam = 0;
    int64_t totalTreatmen = 0;

    static const MessageInfo& Info();
};

/// Carried by the arena and king battle ends and by fight records.
struct ZevHurtRecord final : MessageBase
{
    List<Ref<ZevHurtRecordItem>> myHurts = List<Ref<ZevHurtRecordItem>>::New();
    List<Ref<ZevHurtRecordItem>> enemyHurts = List<Ref<ZevHurtRecordItem>>::New();

    static const MessageInfo& Info();
};

/// Request "validation".
struct ZevValidationPB final : MessageBase
{
    Text battledID;
    Text passID;
    Text difficulty;
    ByteArray bytes;

    static const MessageInfo& Info();
};

/// One general's state after the battle.
struct ZevLegionWarBattleWuJiang final : MessageBase
{
    Text name;
    int32_t bloodLoss = 0;
    bool isDead = false;
    float anger = 0;

    static const MessageInfo& Info();
    /// name--True--120
    [[nodiscard]] std::string ToString() const;
};

/// Request "CountryWarPersonEventEnd".
struct CountryWarPersonEventEndReq final : MessageBase
{
    bool isWin = false;
    Text formationName;

    static const MessageInfo& Info();
};

/// Request "equipHorse", "changeHorse", "MeleePVPEquipHorse" and "MeleePVPChangeHorse".
struct ZevEquipHorseReq final : MessageBase
{
    Text wuJiang;
    int32_t horseId = 0;

    static const MessageInfo& Info();
};

/// Request "unloadHorse" and "MeleePVPUnloadHorse".
struct ZevUnloadHorseReq final : MessageBase
{
    Text wuJiang;

    static const MessageInfo& Info();
};

/// Request "EquipFightSoul" and "MeleePVPEquipFightSoul".
struct ZevEquipFightSoulReq final : MessageBase
{
    Text wuJiang;
    int32_t pos = 0;
    int32_t soulId = 0;

    static const MessageInfo& Info();
};

/// Request "EquipFightSoulOne" and "MeleePVPEquipFightSoulOne".
struct ZevEquipFightSoulOneReq final : MessageBase
{
    Text wuJiang;

    static const MessageInfo& Info();
};

/// Request "UnloadFightSoul" and "MeleePVPUnloadFightSoul".
struct ZevUnloadFightSoulReq final : MessageBase
{
    Text wuJiang;
    int32_t pos = 0;

    static const MessageInfo& Info();
};

/// Request "UnloadFightSoulOne" and "MeleePVPUnloadFightSoulOne".
struct ZevUnloadFightSoulOneReq final : MessageBase
{
    Text wuJiang;

    static const MessageInfo& Info();
};

} // namespace zev
