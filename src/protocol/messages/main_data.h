/*
 * Declares the messages that ask for and carry the main data, along with the replies for a
 * level-up and for using or selling items. Each is a plain record with public members and a static
 * Info that describes them by tag. The main data reply nests the player two levels down, through
 * resp and then playerInfo, and FormatMainSummary follows that path. In a fresh record every list
 * exists and is empty while every single nested record is null, so lists can be walked at once but
 * nested records need a test first.
 */
#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/zone.h"

#include <string>

namespace zev
{

/// Request of "syncMainInfo".
struct ZevMainPBReq final : MessageBase
{
    Text channel;
    Text sub_channel;
    Text plat;
    Text udid;
    Text languagekey;
    Text area;

    // Static because the description belongs to the class: all objects share one table, and no
    // object is needed to ask for it.
    static const MessageInfo& Info();
};

/// The player and his main team, member 1 of the main data reply.
struct ZevMainPBResponse final : MessageBase
{
    // May be null even when the enclosing record exists; FormatMainSummary then writes "(no
    // player)" and leaves out level, gold and silver.
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevFormation> formation;
    int32_t backDownShowLimitLevel = 0;

    static const MessageInfo& Info();
};

/// A feature that a new player level unlocks.
struct ZevLevelUpUnlock final : MessageBase
{
    Text unlockId;

    static const MessageInfo& Info();
};

/// The figures of a player level-up: the new level and what it gave.
struct ZevPlayerLevelUpInfo final : MessageBase
{
    int32_t level = 0;
    int32_t yuanbaoReward = 0; // gold
    int32_t powerReward = 0;
    int32_t yinbiReward = 0; // silver
    // The table marks this field as optional, unlike the other lists in this header.
    List<Ref<ZevLevelUpUnlock>> unlocks = List<Ref<ZevLevelUpUnlock>>::New();

    static const MessageInfo& Info();
};

/// Reply of "getPlayerLevelUp".
struct ZevPlayerLevelupInfoExt final : MessageBase
{
    // The figures sit in a record of their own, so null has to be ruled out before the level or a
    // reward is read.
    Ref<ZevPlayerLevelUpInfo> levelupInfo;
    Ref<ZevPlayerInfo> playerInfo;
    // The mail attachment replies carry playerInfo, infos and packageItems with these same types,
    // though under other tags.
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    bool hasNewDaGuanUnlock = false;
    Ref<LevelUpGuanQiaInfo> levelUpGuanQiaInfo;

    static const MessageInfo& Info();
};

/// Reply of "useItem", "sellItem" and "sellItems".
struct ZevPackageResp final : MessageBase
{
    // Starts as false, so a reply in which this field does not arrive reads as a failure, not as a
    // success.
    bool success = false;
    // Has the type that the level-up and main data replies call packageItems; only the name
    // differs.
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    // Same record type as fightSouls in the main data reply.
    List<Ref<FightSoulItem>> fightSoulItems = List<Ref<FightSoulItem>>::New();
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    Ref<ZevHorseTalentCustom> horseTalentCustom;

    static const MessageInfo& Info();
};

/// Reply of "syncMainInfo": the whole player state after a zone login.
struct ZevMainPBRespExt final : MessageBase
{
    // Needs its own null test before playerInfo is tested, because the player is reached through
    // it.
    Ref<ZevMainPBResponse> resp;
    // The generals that FormatMainSummary counts and names. wuJiangDetails below is a separate
    // list of another type, and nothing in this record ties the two together by position or
    // length.
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevWuJiang>> wuJiangDetails = List<Ref<ZevWuJiang>>::New();
    List<Ref<ZevLieZhuanItem>> lieZhuans = List<Ref<ZevLieZhuanItem>>::New();
    List<Ref<ZevDaGuanIndex>> pveDaGuanIndex = List<Ref<ZevDaGuanIndex>>::New();
    List<Ref<ZevDaGuanDetail>> pveDaGuanDetails = List<Ref<ZevDaGuanDetail>>::New();
    List<Ref<StoreRefreshItem>> storeRefreshItems = List<Ref<StoreRefreshItem>>::New();
    List<Ref<ZevYaoShuiItem>> yaoShuis = List<Ref<ZevYaoShuiItem>>::New();
    int32_t currentDaGuanID = 0;
    int32_t currentXiaoGuanID = 0;
    List<Ref<ZevGiftItem>> gifts = List<Ref<ZevGiftItem>>::New();
    // Many features below have a record of their own. A null one means that no data was set, which
    // differs from a record that is there with all its members at their defaults.
    Ref<ZevPayGiftResp> payGiftResp;
    Ref<ZevBuySilver> buySilver;
    Ref<BuyResp> buyPower;
    Ref<ZevMonthCardResp> monthCard;
    Ref<ZevFirstPayGiftResp> firstPayGift;
    Ref<ZevLookForInitResp> lookForInit;
    int32_t refreshTime = 0;
    // The type that "RefreshMail" also answers with, so a later reply can be copied onto this box
    // with its CopyFrom. That call needs an existing box to copy onto, so null has to be handled
    // first.
    Ref<ZevPlayerMailInfo> mails;
    Ref<ZevPVPInfo> pvpInfo;
    // rewards, mowangRewards and xianrenRewards share one type and are told apart by their tags
    // alone, 22, 34 and 42. Mixing them up in the table would compile and fill the wrong list.
    List<Ref<ZevRewardRecord>> rewards = List<Ref<ZevRewardRecord>>::New();
    Ref<ZevAlwaysAttackInfo> alwaysAttackInfo;
    List<Ref<ZevAlwaysAttackDaGuanItem>> alwaysAttackDaGuans = List<Ref<ZevAlwaysAttackDaGuanItem>>::New();
    List<Ref<ZevAlwaysAttackWuJiang>> alwaysAttackWuJiangs = List<Ref<ZevAlwaysAttackWuJiang>>::New();
    Ref<SignInitResp> signInitResp;
    Ref<ZevVIPGiftResp> vipGiftResp;
    Ref<ZevFreePowerResp> freePowerResp;
    Ref<ZevSysInfo> sysInfo;
    Ref<ZevHengSaoInitPB> hengSaoInitPb;
    Ref<ZevQunXiongInitPB> qunxiong;
    Ref<ZevMoWangResp> mowang;
    List<Ref<FightSoulItem>> fightSouls = List<Ref<FightSoulItem>>::New();
    List<Ref<ZevRewardRecord>> mowangRewards = List<Ref<ZevRewardRecord>>::New();
    Ref<ZevInitHuBaoResp> initHuBaoResp;
    Ref<ZevTongTianInitResp> tongTianInitResp;
    Ref<ZevWangZhePB> wangZheInfo;
    Ref<ZevVIPLevelGiftResp> vipLevelGiftResp;
    // A list, whereas the gift replies next to it are single records, so having no entries shows
    // as a count of 0 and not as null.
    List<Ref<ZevGrowthFundResp>> growthFundResps = List<Ref<ZevGrowthFundResp>>::New();
    Ref<XianRenResp> xianren;
    List<Ref<ZevRewardRecord>> xianrenRewards = List<Ref<ZevRewardRecord>>::New();
    Ref<ZevLevelGiftResp> levelGiftResp;
    Ref<ZevLoginGiftResp> loginGiftResp;
    bool showGoalTask = false;
    bool showGiftCode = false;
    Ref<ZevInitExploreResp> initExploreResp;
    Ref<ZevLookForGiftResp> lookForGiftResp;
    Ref<ZevPayDayGiftResp> payDayGiftResp;
    Ref<ZevOnlineGiftResp> onlineGiftResp;
    Ref<ZevCaiShenResp> caiShenResp;
    Ref<ZevFightRewardResp> fightRewardResp;
    // Uses the same item type as yaoShuis but travels under tag 53 instead of 9, so the two lists
    // stay separate.
    List<Ref<ZevYaoShuiItem>> wuJiangKillItems = List<Ref<ZevYaoShuiItem>>::New();
    Ref<ZevDailyPayGiftResp> dailyPayGiftResp;
    // Holds bare values rather than references, so entries cannot be null. Only the position tells
    // one flag from another, so the order has to be kept.
    List<bool> weekActivities = List<bool>::New();
    bool showMainHuoDong = false;
    bool showMainWuJiang = false;
    int32_t showMainWuJiangType = 0;
    Text showMainWuJiangName;
    Ref<ZevSpendGoldGiftResp> spendGoldGiftResp;
    // A list in spite of its singular name, as is fxsName further down; check the count before
    // taking an entry.
    List<int32_t> nextPassRewardLevelId = List<int32_t>::New();
    List<bool> newActivities = List<bool>::New();
    Ref<ZevHuntSoulGiftResp> huntSoulGiftResp;
    // Both ends of the period are 64-bit, as is serverTime, while refreshTime is 32-bit. Storing
    // one of them in an int32_t would lose values above 2147483647.
    int64_t secretStoreStartTime = 0;
    int64_t secretStoreEndTime = 0;
    Text secretStoreMoneyId;
    Text secretStoreMoneyIcon;
    Ref<ZevLimitBossResp> limitBossResp;
    // Declared before isMSPay although its tag, 75, is higher than 71. The order here does not
    // affect the wire format, because the table names each member with its tag.
    bool isTest = false;
    bool isMSPay = false;
    bool showBuyGift = false;
    Ref<LifeTimeCardResp> lifeTimeCardResp;
    int64_t serverTime = 0;
    List<Ref<LegionTechInfo>> legionInfos = List<Ref<LegionTechInfo>>::New();
    Ref<ZevInitTaskVitalityBox> boxInfo;
    int32_t payType = 0;
    int32_t chatType = 0;
    Ref<ZevCallOutGiftResp> callOutGiftResp;
    Ref<CreateRoleRewardResp> createRoleGiftResp;
    Ref<SnowmanInitResp> snowmanInitResp;
    Text activityPveTitle;
    List<Text> fxsName = List<Text>::New();
    bool isBaZhenTuDailyFirst = false;
    List<Ref<ZevPveChapterRewardResp>> pvePassRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();
    List<Ref<ZevConditionGiftResp>> conditionGiftResps = List<Ref<ZevConditionGiftResp>>::New();
    List<Ref<GradeFightDicInfo>> gradeFightDicInfos = List<Ref<GradeFightDicInfo>>::New();
    Ref<ZevDayPayLittleResp> dayPayLittleResp;
    bool isGongGaoDailyFirst = false;
    Ref<ZevHuntHorseInitResp> huntHorseInitResp;
    Ref<ZevHuntSoulInitResp> huntSoulInitResp;
    Ref<ZevLeiJiLoginGiftResp> leiJiLoginGiftResp;
    Ref<CaoChuanJieJianInitResp> caoChuanJieJianInitResp;
    Ref<DaYanSanJunInitResp> daYanSanJunInitResp;
    Text regTime;
    // Kept as plain text; this record does not look inside it, so taking it apart is left to the
    // code that reads it.
    Text luaPbInfo;
    Text goodIdMap;
    bool hasActivityJump = false;
    Ref<ZevTherionBossHintInfo> therionBossHintInfo;
    // Like isOpenDescendant below, this is off unless the reply turns it on.
    bool isOpenPayment = false;
    List<Ref<SubmitTypeInfo>> submitTypeInfos = List<Ref<SubmitTypeInfo>>::New();
    bool isOpenDescendant = false;
    // Has the highest tag in the table, 111.
    int32_t microsoftPayMoneyLimit = 0;

    // A member added above also needs a row with an unused tag in this table; without one it is
    // not part of the message's description.
    static const MessageInfo& Info();
};

/// One line on the player of a main data reply: name, level, gold, silver and the generals, for the log of a session.
[[nodiscard]] std::string FormatMainSummary(const ZevMainPBRespExt& ext);
} // namespace zev
