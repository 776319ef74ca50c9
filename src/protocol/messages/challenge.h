#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/record_shapes.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/messages/wujiang.h"

#include <optional>
#include <string_view>

namespace zev
{

struct ZevHengSaoXiaoGuanInfo;
struct ZevQunXiongDaGuanAll;
struct ZevQunXiongXiaoGuanInfo;
struct ZevGuoGuanInfo;
struct ZevGuoGuanGuanQiaInfo;
struct ZevGuoGuanEnemy;
struct GuoGuanPlayerInfo;
struct ZevBaZhenTuLayer;
struct ZevBaZhenTuArray;
struct BaZhenTuOppWuJiang;
struct BuffOrDebuffEffect;
struct ZevBaGuaItem;
struct ZevBaGuaYaoShui;

/// The kinds of a ba-zhen-tu gate's condition.
enum class ZevBaZhenTuBuffType : int32_t
{
    ATTACK = 0,
    PHISICAL_DEFENCE = 1,
    MAGIC_DEFENCE = 2,
    LIFE = 3,
    AGERYSPEED = 4,
    REMOTE_ATTACK = 5,
    MAGIC_ATTACK = 6,
    PHICAL_ATTACK = 7,
    CLOSE_ATTACK = 8,
    WUJIANG_INTENSIFY = 9,
    WUJIANG_WEAK = 10,
};

/// The items of the ba-gua yin-yang training.
enum class ZevBaGuaHexagramType : int32_t
{
    Qian = 0,
    Dui = 1,
    Li = 2,
    Zhen = 3,
    Kun = 4,
    Gen = 5,
    Kan = 6,
    Xun = 7,
    YinYang = 8,
};

/// The state of a hengsao chapter.
struct ZevHengSaoDaGuanInfo final : MessageBase
{
    int32_t id = 0;
    bool islocked = false;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();

    static const MessageInfo& Info();
    /// `formation` filled in place.
    void CopyFrom(const Ref<ZevHengSaoDaGuanInfo>& sou);
};

/// One hengsao chapter with its stages.
struct ZevHengSaoDaGuanAll final : MessageBase
{
    Ref<ZevHengSaoDaGuanInfo> info = MakeRef<ZevHengSaoDaGuanInfo>();
    List<Ref<ZevHengSaoXiaoGuanInfo>> xiaoguans = List<Ref<ZevHengSaoXiaoGuanInfo>>::New();

    static const MessageInfo& Info();
    /// `info` filled in place, `xiaoguans` cloned.
    void CopyFrom(const Ref<ZevHengSaoDaGuanAll>& sou);
};

/// The hengsao state of the main data reply: its two chapters.
struct ZevHengSaoInitPB final : MessageBase
{
    Ref<ZevHengSaoDaGuanAll> changbanpo = MakeRef<ZevHengSaoDaGuanAll>();
    Ref<ZevHengSaoDaGuanAll> qixingguan = MakeRef<ZevHengSaoDaGuanAll>();

    static const MessageInfo& Info();
    /// Both chapters filled in place.
    void CopyFrom(const Ref<ZevHengSaoInitPB>& pb);
};

/// One hengsao stage.
struct ZevHengSaoXiaoGuanInfo final : MessageBase
{
    int32_t daguanId = 0;
    int32_t id = 0;
    int32_t unlockLevel = 0;
    List<Text> dropItems = List<Text>::New();
    int32_t fight = 0;
    bool canSaoDang = false;

    static const MessageInfo& Info();
    /// `dropItems` refilled.
    void CopyFrom(const Ref<ZevHengSaoXiaoGuanInfo>& sou);
};

/// Request of "HengSaoBattleEnd".
struct ZevHengSaoEndPB final : MessageBase
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;
    int32_t killCount = 0;
    List<Ref<KillWuJiangItem>> killItems = List<Ref<KillWuJiangItem>>::New();

    static const MessageInfo& Info();
};

/// The outcome of a hengsao battle.
struct ZevHengSaoBattleEnd final : MessageBase
{
    int32_t killCount = 0;
    List<Ref<ZevBattleEndWuJiang>> wuJiangs = List<Ref<ZevBattleEndWuJiang>>::New();
    List<Ref<BattleDropItem>> items = List<Ref<BattleDropItem>>::New();
    int32_t rank = 0;

    static const MessageInfo& Info();
};

/// Reply of "HengSaoBattleEnd".
struct ZevHengSaoBattleEndResp final : MessageBase
{
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevHengSaoDaGuanInfo> daGuanInfo;
    Ref<ZevHengSaoXiaoGuanInfo> xiaoGuanInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevWuJiang>> wuJiangDetails = List<Ref<ZevWuJiang>>::New();
    Ref<ZevHengSaoBattleEnd> battleEnd = MakeRef<ZevHengSaoBattleEnd>();

    static const MessageInfo& Info();
};

/// Request of "HengSaoSaoDang".
struct ZevHengSaoSaoDangReq final : MessageBase
{
    int32_t daguanId = 0;
    int32_t xiaoguanId = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "HengSaoSaoDang".
struct ZevHengSaoSaoDangResp final : MessageBase
{
    Ref<ZevHengSaoDaGuanInfo> daGuanInfo;
    Ref<ZevHengSaoXiaoGuanInfo> xiaoGuanInfo;
    Ref<ZevBattleEndRespExt> battleEndResp;

    static const MessageInfo& Info();
};

/// Request of "GetHengSaoRank".
struct ZevHengSaoRankReq final : MessageBase
{
    int32_t count = 0;
    int32_t daguanId = 0;
    int32_t xiaoguanId = 0;

    static const MessageInfo& Info();
};

/// The qunxiong state of the main data reply.
struct ZevQunXiongInitPB final : MessageBase
{
    List<Ref<ZevQunXiongDaGuanAll>> daGuans = List<Ref<ZevQunXiongDaGuanAll>>::New();

    static const MessageInfo& Info();
    /// An empty receiver takes the source's list; one of the same count is filled chapter by chapter;
    /// one of another count stays as it is.
    void CopyFrom(const Ref<ZevQunXiongInitPB>& sou);
    [[nodiscard]] Ref<ZevQunXiongDaGuanAll> FindDaGuanAll(int32_t daguanID) const;
    [[nodiscard]] Ref<ZevQunXiongXiaoGuanInfo> FindXiaoGuan(int32_t daguanID, int32_t xiaoguanID) const;
    [[nodiscard]] Ref<ZevFormation> FindFormation(int32_t daguanID) const;
};

/// The state of a qunxiong chapter; its formation starts absent.
struct ZevQunXiongDaGuanInfo final : MessageBase
{
    int32_t id = 0;
    bool islocked = false;
    int32_t power = 0;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    Ref<ZevFormation> formation;

    static const MessageInfo& Info();
    /// `formation` filled in place, created first when missing.
    void CopyFrom(const Ref<ZevQunXiongDaGuanInfo>& sou);
};

/// One qunxiong chapter with its stages.
struct ZevQunXiongDaGuanAll final : MessageBase
{
    Ref<ZevQunXiongDaGuanInfo> info = MakeRef<ZevQunXiongDaGuanInfo>();
    List<Ref<ZevQunXiongXiaoGuanInfo>> xiaoguans = List<Ref<ZevQunXiongXiaoGuanInfo>>::New();

    static const MessageInfo& Info();
    /// `info` filled in place, `xiaoguans` cloned.
    void CopyFrom(const Ref<ZevQunXiongDaGuanAll>& sou);
    [[nodiscard]] Ref<ZevQunXiongXiaoGuanInfo> FindXiaoGuan(int32_t xiaoguanID) const;
};

/// One qunxiong stage.
struct ZevQunXiongXiaoGuanInfo final : MessageBase
{
    int32_t daguanId = 0;
    int32_t id = 0;
    int32_t unlockLevel = 0;
    List<Text> dropItems = List<Text>::New();
    int32_t star = 0;
    int32_t fight = 0;

    static const MessageInfo& Info();
    /// `dropItems` refilled.
    void CopyFrom(const Ref<ZevQunXiongXiaoGuanInfo>& sou);
};

/// Request of "QunXiongBattleEnd".
struct ZevQunXiongEndPB final : StageBattleEnd
{
    static const MessageInfo& Info();
};

/// Reply of "QunXiongBattleEnd" and "QunXiongSaoDang".
struct ZevQunXiongBattleEndResp final : MessageBase
{
    Ref<ZevBattleEndRespExt> battleEndResp;
    Ref<ZevQunXiongDaGuanInfo> daGuanInfo;
    Ref<ZevQunXiongXiaoGuanInfo> xiaoGuanInfo;

    static const MessageInfo& Info();
};

/// Request of "QunXiongSaoDang".
struct ZevQunXiongSaoDangReq final : MessageBase
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "GuoGuanInfo": the normal and the hard series.
struct ZevGuoGuanInitInfo final : MessageBase
{
    Ref<ZevGuoGuanInfo> normal;
    Ref<ZevGuoGuanInfo> hard;
    int32_t minWuJiangLevel = 0;
    bool todayRewarded = false;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    bool hardIsOpen = false;
    List<Ref<ZevPveChapterRewardResp>> guoGuanReward = List<Ref<ZevPveChapterRewardResp>>::New();

    static const MessageInfo& Info();
    /// The hard series for passes above 999, else the normal one.
    [[nodiscard]] Ref<ZevGuoGuanInfo> checkGuoGuanInfo(int32_t current) const;
    /// Keeps `hardIsOpen`; the lists and both series cloned.
    void CopyFrom(const Ref<ZevGuoGuanInitInfo>& sou);
};

/// One guoguan series; also the reply of "ResetGuoGuanInfo".
struct ZevGuoGuanInfo final : MessageBase
{
    int32_t current = 0;
    List<Text> deadWuJs = List<Text>::New();
    List<Ref<ZevGuoGuanGuanQiaInfo>> guanQias = List<Ref<ZevGuoGuanGuanQiaInfo>>::New();

    static const MessageInfo& Info();
    /// Passes below 1000 belong to the normal series.
    [[nodiscard]] bool IsNormal() const;
    [[nodiscard]] Ref<ZevGuoGuanGuanQiaInfo> CurretGuanQianInfo() const;
    [[nodiscard]] bool isDead(std::string_view wuJ) const;
    /// `deadWuJs` refilled, `guanQias` cloned.
    void CopyFrom(const Ref<ZevGuoGuanInfo>& sou);
};

/// One guoguan pass.
struct ZevGuoGuanGuanQiaInfo final : MessageBase
{
    int32_t GuanQia = 0;
    List<Ref<ZevGuoGuanEnemy>> enemies = List<Ref<ZevGuoGuanEnemy>>::New();
    List<Ref<ZevRewardItem>> drops = List<Ref<ZevRewardItem>>::New();
    Ref<GuoGuanPlayerInfo> fastestPlayer;
    Ref<GuoGuanPlayerInfo> lowestPlayer;
    int32_t debuffType = 0;
    double debuffPersent = 0;
    Text conditionDesc;

    static const MessageInfo& Info();
    /// The players shared, `enemies` and `drops` cloned.
    void CopyFrom(const Ref<ZevGuoGuanGuanQiaInfo>& sou);
};

/// One enemy general of a pass and its state.
struct ZevGuoGuanEnemy final : MessageBase
{
    Text name;
    int64_t totalBlood = 0;
    int64_t bloodLoss = 0;
    bool isDead = false;
    int32_t anger = 0;
    int32_t maxAnger = 0;
    int32_t star = 0;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGuoGuanEnemy>& sou);
};

/// A player shown with a pass.
struct GuoGuanPlayerInfo final : MessageBase
{
    Text name;
    int32_t fight = 0;

    static const MessageInfo& Info();
};

/// Request of "GuoGuanBattleEnd".
struct ZevGuoGuanBattleEndReq final : MessageBase
{
    bool isWin = false;
    List<Text> deadWuJs = List<Text>::New();
    List<Ref<ZevGuoGuanEnemy>> enemies = List<Ref<ZevGuoGuanEnemy>>::New();
    int32_t current = 0;
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();

    static const MessageInfo& Info();
};

/// Reply of "GuoGuanBattleEnd".
struct ZevGuoGuanBattleEndResp final : MessageBase
{
    bool isWin = false;
    Ref<ZevGuoGuanInfo> info;
    List<Ref<ZevRewardItem>> drops = List<Ref<ZevRewardItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevPveChapterRewardResp>> guoGuanReward = List<Ref<ZevPveChapterRewardResp>>::New();
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "ResetGuoGuanInfo".
struct ResetGuoGuanGuanQiaReq final : MessageBase
{
    int32_t current = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardGuoGuan".
struct ZevRewardGuoGuanResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevRewardItem>> drops = List<Ref<ZevRewardItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "BahZhenTuLayerReward" and "changeGateLimitInfo".
struct ZevBaZhenTuReq final : MessageBase
{
    Text layerId;

    static const MessageInfo& Info();
};

/// Reply of "initBaZhenTu" and "BaZhenTuNextLayer"; its formation starts absent.
struct ZevBaZhenTuResp final : MessageBase
{
    bool isDailyFirst = false;
    List<Ref<ZevBaZhenTuLayer>> baZhenTuLayers = List<Ref<ZevBaZhenTuLayer>>::New();
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t curPassedStorey = 0;
    Ref<ZevFormation> formation;
    int32_t price = 0;

    static const MessageInfo& Info();
    /// `formation` filled in place (created first when missing), the layers cloned.
    void CopyFrom(const Ref<ZevBaZhenTuResp>& sou);
};

/// One ba-zhen-tu layer.
struct ZevBaZhenTuLayer final : MessageBase
{
    List<Ref<ZevBaZhenTuArray>> arrayInfo = List<Ref<ZevBaZhenTuArray>>::New();
    int32_t layerId = 0;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    bool isPassLayer = false;

    static const MessageInfo& Info();
    /// `arrayInfo` and `rewards` cloned.
    void CopyFrom(const Ref<ZevBaZhenTuLayer>& sou);
};

/// One ba-zhen-tu gate and its guard.
struct ZevBaZhenTuArray final : MessageBase
{
    Text oppName;
    int32_t totalFight = 0;
    List<Ref<ZevWiseSkillData>> wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    List<Ref<BaZhenTuOppWuJiang>> formationWuJiangs = List<Ref<BaZhenTuOppWuJiang>>::New();
    int32_t gateId = 0;
    List<Ref<BuffOrDebuffEffect>> buffOrDebuffEffects = List<Ref<BuffOrDebuffEffect>>::New();
    bool isPass = false;
    int32_t id = 0;
    Text oppId;
    Text headTexture;
    Text bossID;

    static const MessageInfo& Info();
    /// The three lists emptied and filled with copies.
    void CopyFrom(const Ref<ZevBaZhenTuArray>& sou);
};

/// One general of a gate's guard.
struct BaZhenTuOppWuJiang final : MessageBase
{
    Text wjName;
    int32_t star = 0;
    int32_t level = 0;
    int32_t breakLevel = 0;
    bool isAwake = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<BaZhenTuOppWuJiang>& sou);
};

/// One condition of a gate: a ZevBaZhenTuBuffType and its attributes.
struct BuffOrDebuffEffect final : MessageBase
{
    int32_t type = 0;
    Text attributes;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<BuffOrDebuffEffect>& sou);
    /// Types 0 to 8: the change as a fraction (positive raises, negative lowers); none for other types
    /// or a text that is not a number.
    [[nodiscard]] std::optional<double> Fraction() const;
    /// Types 9 and 10: the generals named, in order; empty for other types.
    [[nodiscard]] std::vector<Text> WuJiangIds() const;
};

/// Request of "BaZhenTuFightEnd".
struct ZevBaZhenTuBattleEndReq final : MessageBase
{
    int32_t curLayer = 0;
    int32_t guanQia = 0;
    bool isWin = false;
    List<Ref<KillWuJiangItem>> killItems; // absent until a read or the battle fills it

    static const MessageInfo& Info();
};

/// Request of "BaZhenTuSaoDang".
struct ZevBaZhenTuSaoDangReq final : MessageBase
{
    int32_t curLayer = 0;
    int32_t guanQia = 0;

    static const MessageInfo& Info();
};

/// Reply of "BahZhenTuLayerReward".
struct ZevBaZhenTuRewardResp final : MessageBase
{
    List<Ref<ZevRewardItem>> rewardItems; // absent until a read fills it
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItemInfos; // absent until a read fills it
    List<Ref<WuJiangBase>> infos;                   // absent until a read fills it
    bool success = false;

    static const MessageInfo& Info();
};

/// Reply of "changeGateLimitInfo".
struct ZevChangeGateLimitInfoResp final : MessageBase
{
    Ref<ZevBaZhenTuLayer> baZhenTuLayer;
    Ref<ZevPlayerInfo> playerInfo;
    bool success = false;
    int32_t price = 0;

    static const MessageInfo& Info();
};

/// Reply of "initYybgFoster".
struct ZevBaGuaYinYangInitResp final : MessageBase
{
    List<Ref<ZevBaGuaItem>> items = List<Ref<ZevBaGuaItem>>::New();
    List<Ref<ZevBaGuaYaoShui>> yaoshuis = List<Ref<ZevBaGuaYaoShui>>::New();
    int32_t maxLevel = 0;
    int32_t BaGuaOverYinYangLevel = 0;

    static const MessageInfo& Info();
};

/// One ba-gua item, a ZevBaGuaHexagramType.
struct ZevBaGuaItem final : MessageBase
{
    int32_t type = 0;
    int32_t level = 0;
    int32_t nextLevel = 0;
    int32_t exp = 0;
    int32_t needExp = 0;
    double addVal = 0;
    double nextAddVal = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevBaGuaItem>& sou);
};

/// One ba-gua potion.
struct ZevBaGuaYaoShui final : MessageBase
{
    int32_t id = 0;
    int32_t exp = 0;
    Text name;
    int32_t type = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevBaGuaYaoShui>& sou);
};

/// Request of "yybgLevelup"; "yybgAutoLevelOnce" and "yybgAutoLevelup" fill only `id`.
struct ZevBaGuaLevelUpReq final : MessageBase
{
    int32_t id = 0;
    Text yaoshuiName;
    int32_t level = 0;

    static const MessageInfo& Info();
};

/// Reply of the three ba-gua level-up requests.
struct ZevBaGuaLevelUpResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevPackageItemInfo>> packageItemsInfo; // absent until a read fills it
    Ref<ZevBaGuaYinYangInitResp> baguaResp;

    static const MessageInfo& Info();
};

/// Request of "enterDefenceCityUi".
struct ShouChengEnterSceneReq final : MessageBase
{
    List<Text> wujiang = List<Text>::New();

    static const MessageInfo& Info();
};

/// One defending general as the server reports it.
struct ShouChengwujiangInfo final : ClimbLineupGeneral
{
    static const MessageInfo& Info();
};

/// One row of the city-defence ranking.
struct ShouChengPlayersInfo final : ClimbRankRow
{
    static const MessageInfo& Info();
};

/// Reply of "enterDefenceCityUi".
struct ShouChengEnterSceneRes final : MessageBase
{
    int32_t sliver = 0;
    List<Ref<ShouChengPlayersInfo>> playerRankInfo = List<Ref<ShouChengPlayersInfo>>::New();
    int32_t playerCurrentRank = 0;
    int32_t currentGuanQia = 0;
    int32_t sliverReward = 0;
    List<Ref<ShouChengwujiangInfo>> guanQiaWuJiangList = List<Ref<ShouChengwujiangInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "defenceCityFightEnd".
struct ShouchengBattleEndReq final : MessageBase
{
    bool isWin = false;
    int32_t kill1 = 0;
    int32_t kill2 = 0;
    int32_t kill3 = 0;

    static const MessageInfo& Info();
};

/// Reply of "defenceCityFightEnd".
struct ShouchengBattleEndResp final : MessageBase
{
    List<Ref<ShouChengwujiangInfo>> guanQiaWuJiangList = List<Ref<ShouChengwujiangInfo>>::New();
    int32_t silver = 0;
    int32_t zhanshaOne = 0;
    int32_t zhanshaTwo = 0;
    int32_t zhanshaThree = 0;
    bool isWin = false;

    static const MessageInfo& Info();
};

/// Request of "guajiSliverRewards", sent by the city-defence window.
struct XiehcengReq final : MessageBase
{
    bool isTrue = false;

    static const MessageInfo& Info();
};

/// Reply of "guajiSliverRewards".
struct XiehcengResp final : MessageBase
{
    int32_t silver = 0;

    static const MessageInfo& Info();
};

/// Request of "updateDefenceCityWuJiangLevel": one defending general raised by a step.
struct ShouchengLevelData final : ClimbLevelUp
{
    static const MessageInfo& Info();
};

/// Reply of "updateDefenceCityWuJiangLevel".
struct ShouchengPlayerData final : ClimbLineup<ShouChengwujiangInfo>
{
    static const MessageInfo& Info();
};

/// Reply of "LoadXianRenResp": the xianren mode's state, also embedded in its battle-end, sweep and buff
/// replies and in the main data.
struct XianRenResp final : BossEventState
{
    int32_t unlockLevelId = 0; // highest stage reached
    int32_t currentLevelId = 0;
    List<int32_t> unlockLevels = List<int32_t>::New(); // per stage, the player level needed

    static const MessageInfo& Info();
    /// Every member in place: `unlockLevels` shared, `formation` filled by its own copy.
    void CopyFrom(const Ref<XianRenResp>& sou);
};

/// Request of "LoadXianRenResp".
struct XianRenReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Request of "XianRenBattleEnd".
struct XianRenBattleEndReq final : MessageBase
{
    bool isWin = false;
    int64_t hurt = 0;

    static const MessageInfo& Info();
};

/// Reply of "XianRenBattleEnd" and of "XianRenSaoDang".
struct XianRenBattleEndResp final : MessageBase
{
    bool success = false;
    int64_t totalHurt = 0;
    Ref<XianRenResp> xianRenResp;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t addSilver = 0;

    static const MessageInfo& Info();
};

/// Request of "XianRenBuff".
struct XianRenBuffReq final : MessageBase
{
    int32_t buffType = 0;

    static const MessageInfo& Info();
};

/// Reply of "XianRenBuff".
struct XianRenBuffResp final : MessageBase
{
    bool success = false;
    Ref<XianRenResp> xianRenResp;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "XianRenSaoDang": every unlocked stage up to that one.
struct XianRenSaoDangReq final : MessageBase
{
    int32_t levelId = 0;

    static const MessageInfo& Info();
};
} // namespace zev
