#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/record_shapes.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <optional>
#include <string_view>

namespace zev
{

struct ZevTongTianInfo;
struct ZevTongTianFloorItem;
struct ZevZevTongTianGuardWuJiang;
struct ZevTongTianResultWuJiang;
struct ZevAlwaysAttackInfo;
struct ZevAlwaysAttackDaGuanItem;
struct ZevAlwaysAttackResultWuJiang;
struct ZevAlwaysAttackResultEnemy;
struct ZevAlwaysAttackWuJiang;
struct ZevLimitBossTime;
struct ZevTherionBossSimple;
struct ZevTherionBossActiveTips;

/// The daily attempts that the server rule record grants at the player's current VIP level; the
/// facade fills it from the rule record, tests use a stand-in. No value: the record has no entry
/// for that level, which grants no attempts.
class VipCountSource
{
public:
    virtual ~VipCountSource() = default;
    [[nodiscard]] virtual std::optional<int32_t> tongTianCount() const = 0;
    [[nodiscard]] virtual std::optional<int32_t> alwaysAttackCount() const = 0;
};

/// The tower state of the main data reply.
struct ZevTongTianInitResp final : MessageBase
{
    Ref<ZevTongTianInfo> info;
    List<Ref<ZevTongTianFloorItem>> floorItems = List<Ref<ZevTongTianFloorItem>>::New();

    static const MessageInfo& Info();
};

/// The player's tower state.
struct ZevTongTianInfo final : MessageBase
{
    int32_t todayCount = 0; // attempts used today
    int32_t totalCount = 0;
    int32_t currentFloor = 0;
    int32_t minWuJiangLevel = 0;
    bool isStarted = false;
    bool isGameOver = false;
    bool passed = false;
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();
    List<Ref<ZevTongTianWuJiangItem>> wuJiangs = List<Ref<ZevTongTianWuJiangItem>>::New();
    bool canChongFeng = false;

    static const MessageInfo& Info();
    [[nodiscard]] int32_t LeaveCount(const VipCountSource& vip) const;
    [[nodiscard]] bool CanFight(const VipCountSource& vip) const;
    [[nodiscard]] bool CanSaoDang(const VipCountSource& vip) const;
    [[nodiscard]] bool CanRestart(const VipCountSource& vip) const;
    [[nodiscard]] bool isDead(std::string_view wuJiangName) const;
    /// `formation` and `wuJiangs` cloned.
    void CopyFrom(const Ref<ZevTongTianInfo>& sou);
};

/// One floor of the tower and its guard.
struct ZevTongTianFloorItem final : MessageBase
{
    int32_t floorId = 0;
    Text guarderName;
    Text guarderNickName;
    Text headTexture;
    int32_t fight = 0;
    List<Ref<ZevZevTongTianGuardWuJiang>> wuJiangs = List<Ref<ZevZevTongTianGuardWuJiang>>::New();
    List<Text> dropItems = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();
    Text bossID;

    static const MessageInfo& Info();
    /// Keeps the receiver's strategist skill lists; `wuJiangs` cloned, `dropItems` refilled.
    void CopyFrom(const Ref<ZevTongTianFloorItem>& sou);
};

/// One guarding general of a floor.
struct ZevZevTongTianGuardWuJiang final : MessageBase
{
    Text wuJiangName;
    int32_t star = 0;
    int32_t level = 0;
    int32_t breakLevel = 0;
    bool isDead = false;
    bool isAwake = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevZevTongTianGuardWuJiang>& sou);
};

/// Request of "TongTianBattleEnd".
struct ZevTongTianBattleEndReq final : MessageBase
{
    bool isWin = false;
    List<Ref<ZevTongTianResultWuJiang>> wuJiangs = List<Ref<ZevTongTianResultWuJiang>>::New();
    List<Ref<ZevTongTianResultWuJiang>> enemies = List<Ref<ZevTongTianResultWuJiang>>::New();

    static const MessageInfo& Info();
};

/// A general's state after a tower battle.
struct ZevTongTianResultWuJiang final : MessageBase
{
    Text name;
    bool isDead = false;

    static const MessageInfo& Info();
};

/// The outcome of a tower battle.
struct ZevTongTianBattleEndResp final : MessageBase
{
    bool isWin = false;
    bool isGameOver = false;
    List<Ref<BattleDropItem>> rewardItems = List<Ref<BattleDropItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "TongTianBattleEnd".
struct TongTianBattleEndRespEx final : MessageBase
{
    Ref<ZevTongTianBattleEndResp> resp;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevTongTianInfo> info;
    List<Ref<ZevTongTianFloorItem>> floors = List<Ref<ZevTongTianFloorItem>>::New();
    List<Ref<FightSoulItem>> fightSoulItems = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "TongTianSaoDang".
struct ZevTongTianSaoDangReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// What a run up the tower that fights no battle (a sweep, a charge) answers with.
struct TowerRunReply : MessageBase
{
    bool success = false;
    Ref<ZevTongTianInfo> info;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<FightSoulItem>> fightSoulItems = List<Ref<FightSoulItem>>::New();
    List<Ref<BattleDropItem>> rewardItems = List<Ref<BattleDropItem>>::New();
};

/// Reply of "TongTianSaoDang".
struct ZevTongTianSaoDangResp final : TowerRunReply
{
    static const MessageInfo& Info();
};

/// Reply of "TongTianChongFeng".
struct ZevTongTianChongFengResp final : TowerRunReply
{
    static const MessageInfo& Info();
};

/// Reply of "ResetTongTian".
struct ZevTongTianResetResp final : MessageBase
{
    bool success = false;
    Ref<ZevTongTianInfo> info;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// What the always-attack window shows, filled from its cache.
struct ZevAlwaysAttackInitResp final : MessageBase
{
    Ref<ZevAlwaysAttackInfo> alwaysAttackInfo;
    List<Ref<ZevAlwaysAttackDaGuanItem>> daguans = List<Ref<ZevAlwaysAttackDaGuanItem>>::New();

    static const MessageInfo& Info();
};

/// The player's always-attack state.
struct ZevAlwaysAttackInfo final : MessageBase
{
    int32_t currentDaGuan = 0;
    int32_t status = 0; // 1 while a run is under way, 0 otherwise
    bool passed = false;
    int32_t todayCount = 0;
    int32_t totalCount = 0;
    int32_t minWuJiangLevel = 0;
    List<Text> wuJiangs = List<Text>::New();
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();
    int32_t chongFengCount = 0;

    static const MessageInfo& Info();
    [[nodiscard]] int32_t LeaveCount(const VipCountSource& vip) const;
    [[nodiscard]] bool CanFight(const VipCountSource& vip) const;
    [[nodiscard]] bool CanSaoDang(const VipCountSource& vip) const;
    [[nodiscard]] bool CanRestart(const VipCountSource& vip) const;
    [[nodiscard]] bool CanChongFeng(const VipCountSource& vip) const;
    /// Every member; the lists shared.
    void CopyFrom(const Ref<ZevAlwaysAttackInfo>& sou);
};

/// One chapter of the always-attack mode.
struct ZevAlwaysAttackDaGuanItem final : MessageBase
{
    int32_t id = 0;
    int32_t silver = 0;
    List<Ref<BattleDropItem>> rewards = List<Ref<BattleDropItem>>::New();

    static const MessageInfo& Info();
    /// A reward name holding "[" stands for a random reward: a random general or a common material.
    [[nodiscard]] static Text ConvertDropItem(const Text& rewardName);
};

/// Request of "AlwaysAttackBattleEnd".
struct ZevAlwaysAttackBattleEndReq final : MessageBase
{
    bool isWin = false;
    List<Ref<ZevAlwaysAttackResultWuJiang>> wuJiangs = List<Ref<ZevAlwaysAttackResultWuJiang>>::New();
    List<Ref<ZevAlwaysAttackResultEnemy>> enemies = List<Ref<ZevAlwaysAttackResultEnemy>>::New();
    List<Ref<KillWuJiangItem>> killItems = List<Ref<KillWuJiangItem>>::New();

    static const MessageInfo& Info();
};

/// One of the player's generals after the battle.
struct ZevAlwaysAttackResultWuJiang final : MessageBase
{
    Text name;
    bool isDead = false;
    int32_t bloodLoss = 0;
    float anger = 0;

    static const MessageInfo& Info();
};

/// One enemy unit after the battle, named by its place.
struct ZevAlwaysAttackResultEnemy final : MessageBase
{
    int32_t armyFormatID = 0;
    int32_t rowID = 0;
    int32_t posID = 0;
    bool isDead = false;
    int32_t bloodLoss = 0;

    static const MessageInfo& Info();
};

/// The outcome of an always-attack battle.
struct ZevAlwaysAttackBattleEndResp final : MessageBase
{
    bool isWin = false;
    int32_t silver = 0;
    bool isGameOver = false;
    List<Ref<BattleDropItem>> rewardItems = List<Ref<BattleDropItem>>::New();
    List<Ref<ZevAlwaysAttackWuJiang>> wuJiangs = List<Ref<ZevAlwaysAttackWuJiang>>::New();

    static const MessageInfo& Info();
};

/// One general's state in the always-attack mode.
struct ZevAlwaysAttackWuJiang final : MessageBase
{
    Text name;
    bool isDead = false;
    int32_t bloodLoss = 0;
    int32_t killNum = 0;
    int32_t addNum = 0;
    int32_t killLevel = 0;
    bool isAwake = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevAlwaysAttackWuJiang>& sou);
};

/// Reply of "AlwaysAttackBattleEnd".
struct ZevAlwaysAttackBattleEndRespEx final : MessageBase
{
    Ref<ZevAlwaysAttackBattleEndResp> resp;
    Ref<ZevAlwaysAttackInfo> alwaysAttackInfo;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "AlwaysAttackSaoDang" and "AlwaysAttackChongFeng" (both send 0).
struct ZevAlwaysAttackSaoDangReq final : MessageBase
{
    int32_t val = 0;

    static const MessageInfo& Info();
};

/// Reply of "AlwaysAttackSaoDang" and "AlwaysAttackChongFeng".
struct ZevAlwaysAttackSaoDangResp final : MessageBase
{
    bool success = false;
    Ref<ZevAlwaysAttackInfo> info;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<BattleDropItem>> rewardItems = List<Ref<BattleDropItem>>::New();
    List<Ref<ZevBattleEndWuJiang>> wuJiangs = List<Ref<ZevBattleEndWuJiang>>::New();
    int32_t silver = 0;

    static const MessageInfo& Info();
};

/// Reply of "AlwaysAttackRestart".
struct ZevAlwaysAttackRestartResp final : MessageBase
{
    bool success = false;
    Ref<ZevAlwaysAttackInfo> info;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Reply of "LoadLimitBossResp": the limited boss event.
struct ZevLimitBossResp final : MessageBase
{
    int64_t startTime = 0;
    int64_t endTime = 0;
    Text bossName;
    int32_t myRank = 0;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();
    Text startTimeStr;
    Text endTimeStr;
    List<Ref<ZevLimitBossTime>> times = List<Ref<ZevLimitBossTime>>::New(); // the fight windows
    int32_t maxWuJiangCount = 0;

    static const MessageInfo& Info();
    /// The event is open and one of its fight windows is.
    [[nodiscard]] bool ZevTimesUp() const;
    /// The id of the first open fight window of an open event, or -1.
    [[nodiscard]] int32_t ZevTimesUpId() const;
    /// `formation` cloned, `times` shared.
    void CopyFrom(const Ref<ZevLimitBossResp>& sou);
};

/// One fight window of the limited boss.
struct ZevLimitBossTime final : MessageBase
{
    int32_t id = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    Text startTimeStr;
    Text endTimeStr;

    static const MessageInfo& Info();
    /// The window has begun and not yet ended: the times count down to its start and end.
    [[nodiscard]] bool TimesUp() const;
};

/// Request of "LimitBossBattleEnd".
struct ZevLimitBossBattleEndReq final : MessageBase
{
    int32_t hurt = 0;

    static const MessageInfo& Info();
};

/// Reply of "LimitBossBattleEnd".
struct ZevLimitBossBattleEndResp final : MessageBase
{
    bool success = false;
    int32_t totalHurt = 0;
    Ref<ZevLimitBossResp> limitBossResp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "LoadMoWangResp".
struct ZevMoWangReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Reply of "LoadMoWangResp": the demon king event.
struct ZevMoWangResp final : BossEventState
{
    int64_t secondStartTime = 0;
    int64_t secondEndTime = 0;
    Text secondStartTimeStr;
    Text secondEndTimeStr;
    double buffValueLife = 0;
    double buffValueAttack = 0;

    static const MessageInfo& Info();
    /// `formation` cloned.
    void CopyFrom(const Ref<ZevMoWangResp>& sou);
};

/// Request of "MoWangBuff".
struct ZevMoWangBuffReq final : MessageBase
{
    int32_t buffType = 0;

    static const MessageInfo& Info();
};

/// Reply of "MoWangBuff".
struct ZevMoWangBuffResp final : MessageBase
{
    bool success = false;
    Ref<ZevMoWangResp> moWangResp;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "MoWangBattleEnd".
struct ZevMoWangBattleEndReq final : MessageBase
{
    int64_t hurt = 0;

    static const MessageInfo& Info();
};

/// Reply of "MoWangBattleEnd".
struct ZevMoWangBattleEndResp final : MessageBase
{
    bool success = false;
    int64_t totalHurt = 0;
    Ref<ZevMoWangResp> moWangResp;

    static const MessageInfo& Info();
};

/// The beast boss hints of the main data reply.
struct ZevTherionBossHintInfo final : MessageBase
{
    List<Ref<ZevTherionBossSimple>> simpleInfo = List<Ref<ZevTherionBossSimple>>::New();
    int32_t feedNum = 0;

    static const MessageInfo& Info();
};

/// One beast boss hint.
struct ZevTherionBossSimple final : MessageBase
{
    Text name;
    int32_t status = 0;
    Ref<ZevTherionBossActiveTips> activeTip;

    static const MessageInfo& Info();
};

/// How a beast boss is woken.
struct ZevTherionBossActiveTips final : MessageBase
{
    Text trigger;
    Ref<ZevUseMaterial> activeMat;
    Text activeTips;

    static const MessageInfo& Info();
};

} // namespace zev
