#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/rewards.h"

namespace zev
{
/// The settings of one VIP level.
struct ZevVIPLevelInfo final : MessageBase
{
    int32_t vip = 0;
    int32_t payMoney = 0;
    int32_t pvpCount = 0;
    int32_t alwaysAttackCount = 0;
    int32_t tongTianCount = 0;
    int32_t vipFightSoulNum = 0;
    int32_t legionHuntCount = 0;

    static const MessageInfo& Info();
};

/// The prices of one lock count of the horse-talent refresh; the rows come one per lock count, ascending.
struct HorseTalentLockInfo final : MessageBase
{
    int32_t lockNum = 0;
    int32_t refreshCost = 0; ///< the window reads the first row's only
    int32_t lockCost = 0;    ///< extra gold per refresh while `lockNum` talents are locked
    int32_t VIPLimit = 0;    ///< lowest VIP level that may reach this row

    static const MessageInfo& Info();
};

/// The gold that one more sweep purchase costs.
struct BuySaodangCountCost final : MessageBase
{
    int32_t hasbuyCount = 0;
    int32_t num = 0;
    int32_t needCostGold = 0;

    static const MessageInfo& Info();
};

/// A consumable that the rules let the player buy.
struct BuyConsumeGoodInfo final : MessageBase
{
    Text itemId;
    int32_t itemPrice = 0;
    int32_t itemMaxBuyCount = 0;

    static const MessageInfo& Info();
};

/// A horse talent as the talent list shows it.
struct HorseTalentShowInfo final : MessageBase
{
    int32_t talentId = 0;
    Text talentName;
    Text attribute;
    int32_t talentLevel = 0;

    static const MessageInfo& Info();
};

/// One purchase step of one kind (type): its count, price and the VIP level and level it needs.
struct BuyCountLimit final : MessageBase
{
    int32_t type = 0;
    int32_t buyCount = 0;
    int32_t needGold = 0;
    int32_t needVipLevel = 0;
    int32_t needLevel = 0;

    static const MessageInfo& Info();
    /// The purchase at n or a later one of this row, and the VIP level reaches it.
    [[nodiscard]] bool IsAdatpeForBuyCount(int32_t n, int32_t vipLevel) const
    {
        return buyCount >= n && vipLevel >= needVipLevel;
    }
    /// Exactly the purchase at n, and the VIP level reaches it.
    [[nodiscard]] bool IsAdatpeOnceBuyCount(int32_t n, int32_t vipLevel) const
    {
        return buyCount == n && vipLevel >= needVipLevel;
    }
    /// The row of the purchase at n; the caller compares needLevel with the player's level.
    [[nodiscard]] bool CheckLevelEnough(int32_t n) const { return buyCount == n; }
};

/// The server's rules: unlock levels and stages, caps, purchase counts and prices, stage-clear rewards.
struct ZevSysInfo final : MessageBase
{
    int32_t maxVipLevel = 0;
    int32_t pveLevel = 0;
    int32_t equipupLevel = 0;
    int32_t weaponupLevel = 0;
    int32_t unlockLiezhuanLevel = 0;
    int32_t starupLevel = 0;
    int32_t unlockPvpLadderLevel = 0;
    int32_t unlockLilianLevel = 0;
    int32_t skillupLevel = 0;
    int32_t levelupLevel = 0;
    int32_t cashcowLevel = 0;
    int32_t lookForLevel = 0;
    int32_t wujiangDetailLevel = 0;
    int32_t huodongLevel = 0;
    int32_t zhaoxiangLevel = 0;
    int32_t dailyTaskLevel = 0;
    int32_t maxWuJiangLevel = 0;
    int32_t maxWuJiangStar = 0;
    int32_t maxEquipStar = 0;
    int32_t maxEquipLevel = 0;
    int32_t maxSkillBreakLevel = 0;
    int32_t otherLevel = 0;
    List<Ref<ZevBuyCount>> buyCountList = List<Ref<ZevBuyCount>>::New();
    int32_t unlockFightSoulLevel = 0;
    int32_t fightSoul0Level = 0;
    int32_t fightSoul1Level = 0;
    int32_t fightSoul2Level = 0;
    int32_t fightSoul3Level = 0;
    int32_t fightSoul4Level = 0;
    int32_t fightSoulMaxLevel = 0;
    int32_t maxFightSoulNum = 0;
    int32_t unLockQunXiongLevel = 0;
    int32_t unlockMoWangLevel = 0;
    int32_t unLockHuBaoLevel = 0;
    int32_t unlockTongTianLevel = 0;
    int32_t unlockWangZheLevel = 0;
    List<Ref<ZevDaGuanReward>> daGuanRewards = List<Ref<ZevDaGuanReward>>::New();
    List<Ref<ZevVIPLevelInfo>> vipLevelInfos = List<Ref<ZevVIPLevelInfo>>::New();
    int32_t saodanglingPrice = 0;
    int32_t saodanglingMaxBuyCount = 0;
    int32_t unlockJiangliLevel = 0;
    int32_t unlockSkill0 = 0;
    int32_t unlockSkill1 = 0;
    int32_t unlockSkill2 = 0;
    int32_t maxKillLevel = 0;
    int32_t unlockXianRenLevel = 0;
    int32_t unlockRankLevel = 0;
    int32_t unlockKillLevel = 0;
    int32_t pveLevelId = -1;
    int32_t equipupLevelId = -1;
    int32_t weaponupLevelId = -1;
    int32_t unlockLiezhuanLevelId = -1;
    int32_t starupLevelId = -1;
    int32_t unlockPvpLadderLevelId = -1;
    int32_t unlockLilianLevelId = -1;
    int32_t skillupLevelId = -1;
    int32_t levelupLevelId = -1;
    int32_t cashcowLevelId = -1;
    int32_t lookForLevelId = -1;
    int32_t wujiangDetailLevelId = -1;
    int32_t huodongLevelId = -1;
    int32_t zhaoxiangLevelId = -1;
    int32_t dailyTaskLevelId = -1;
    int32_t otherLevelId = -1;
    int32_t unlockFightSoulLevelId = -1;
    int32_t unLockQunXiongLevelId = -1;
    int32_t unlockMoWangLevelId = -1;
    int32_t unlockXianRenLevelId = -1;
    int32_t unlockRankLevelId = -1;
    int32_t unLockHuBaoLevelId = -1;
    int32_t unlockTongTianLevelId = -1;
    int32_t unlockWangZheLevelId = -1;
    int32_t unlockJiangliLevelId = -1;
    int32_t unlockKillLevelId = -1;
    int32_t saodangVIPLevel = 0;
    int32_t maxSkillLevel = 0;
    int32_t unlockExploreLevel = 0;
    int32_t unlockExploreLevelId = -1;
    int32_t mainHuoDongLevel = 0;
    int32_t unlockJTLevel = 0;
    int32_t unlockJTLevelId = -1;
    int32_t unlockChat = 0;
    List<Ref<ZevPassReward>> passRewards = List<Ref<ZevPassReward>>::New();
    int32_t unlockGuoGuan = 0;
    int32_t unlockCrossPVP = 0;
    int32_t unlockHorseLevel = 0;
    int32_t unlockHorseLevelId = 0;
    int32_t unlockLegionBossLevel = 0;
    int32_t unlockBookTechLevel = 0;
    int32_t unlockExclusiveForgeLevel = 0;
    int32_t unlockMeleeLevel = 0;
    List<Text> showWuJiangs = List<Text>::New();
    int32_t unlockWiseskillLevel = 0;
    int32_t unlockWiseskillLevelId = 0;
    List<Ref<ZevDestiny>> destinyItems = List<Ref<ZevDestiny>>::New();
    int32_t unlockconquerLevel = 0;
    int32_t unlockconquerLevelId = 0;
    int32_t zlzyWuJiangMaxTitle = 0;
    int32_t zlzyCityMaxLevel = 0;
    int32_t unlockFriendLevel = 0;
    int32_t unlockSwornLevel = 0;
    int32_t unlockSwornLevelId = -1;
    int32_t unlockBaGuaLevel = 0;
    int32_t unlockBaGuaLevelId = 0;
    int32_t unlockTalentHorseLevel = 0;
    List<Ref<HorseTalentLockInfo>> horseLockInfos = List<Ref<HorseTalentLockInfo>>::New();
    int32_t destinyMaxLevel = 0;
    List<Ref<BuySaodangCountCost>> saodangCost = List<Ref<BuySaodangCountCost>>::New();
    int32_t unlockFastSaoDangLevel = 0;
    int32_t unlockFastSaoDangVIPLv = 0;
    List<Ref<RankNeedScore>> rankNeedScoreList = List<Ref<RankNeedScore>>::New();
    int32_t unlockTalentPlayerLevel = 0;
    int32_t unlockSkipBtnLevel = 0;
    bool showLeiJiLogin = false;
    Text inheritItemId;
    List<int32_t> wuJiangInheritCostArr = List<int32_t>::New();
    int32_t unlockWujiangInhertVIPLv = 0;
    int32_t unlockWujiangInhertLevel = 0;
    int32_t unlockWujiangInhertLevelId = 0;
    List<int32_t> vipLimitShow = List<int32_t>::New();
    int32_t unLockOptimize = 0;
    int32_t showRechargeBattleLose = 0;
    List<Ref<BuyConsumeGoodInfo>> consumeGoodInfos = List<Ref<BuyConsumeGoodInfo>>::New();
    int32_t unLockFactionSkill = 0;
    int32_t unlockTherionBossLevel = 0;
    int32_t unlockWorldBossLevel = 0;
    float searchFightLimit = 0;
    int32_t hostingFightLimitLevel = 0;
    float searchOppWaitTime = 0;
    int32_t crossPvpSearchCount = 0;
    int32_t unLockMagicWeaponLevel = 0;
    int32_t unLockMagicWeaponLevelId = 0;
    int32_t unLockWeaponDisplayLevel = 0;
    List<Ref<HorseTalentShowInfo>> horseTalentShowInfoList = List<Ref<HorseTalentShowInfo>>::New();
    List<Ref<BuyCountLimit>> buyCountLimit = List<Ref<BuyCountLimit>>::New();
    int32_t unlockCountryWarLevel = 0;

    static const MessageInfo& Info();
};

} // namespace zev
