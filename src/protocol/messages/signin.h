#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/zone.h"


namespace zev
{

/// Values of the sign-in entries' signStatus.
struct ESignStatus final
{
    static constexpr int32_t CANNOT_SIGN = 0;
    static constexpr int32_t CAN_SIGN = 1;
    static constexpr int32_t SIGNED = 2;
};

/// Values of ZevGoalTaskItem.status; there is no 2.
struct ZevEGoalTaskStatus final
{
    static constexpr int32_t UnFinished = 0;
    static constexpr int32_t Completed = 1;
    static constexpr int32_t Received = 3;
};

/// Values of ZevGiftCodeResp.status; a refusal shows the localized message "giftcode_" followed by the value.
struct ZevEGiftCodeStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t NotExist = 1;
    static constexpr int32_t ReceivedSameType = 2;
    static constexpr int32_t NoCount = 3;
    static constexpr int32_t WrongChannel = 4;
    static constexpr int32_t InvalidDate = 5;
    static constexpr int32_t NotOpen = 6;
};

/// Values of freePowerType: 1 opens "ui_win_eatwatermelon", 2 "ui_win_freepower".
struct ZevEFreePowerType final
{
    static constexpr int32_t EatWaterMelon = 1;
    static constexpr int32_t Sleep = 2;
};

/// Values of ZevLeiJiLoginTab.tabType, sent back as ZevLeiJiLoginGiftReq.type.
struct ZevLeiJiLoginGiftRewardType final
{
    static constexpr int32_t Normal = 0;
    static constexpr int32_t Vip = 1;
};

/// The status of a vitality box.
struct EDailyTaskBoxType final
{
    static constexpr int32_t CAN_RECEIVE = 1;
    static constexpr int32_t CAN_NOT_RECEIVE = 2;
    static constexpr int32_t RECEIVED = 3;
};

/// The entries of the activity-guide list: the "id" column of table "huodongguide".
struct ZevHuoDongGuideType final
{
    static constexpr int32_t Sign = 1;
    static constexpr int32_t levelup = 2;
    static constexpr int32_t login = 3;
    static constexpr int32_t caishen = 4;
    static constexpr int32_t fight = 5;
    static constexpr int32_t PVP = 6;
    static constexpr int32_t goal = 7;
    static constexpr int32_t PVEStar = 8;
    static constexpr int32_t PVE = 9;
    static constexpr int32_t task = 10;
};

/// The state of an entry of the activity-guide list.
struct ZevHuoDongGuideStatus final
{
    static constexpr int32_t CanGo = 1;
    static constexpr int32_t Locked = 2;
    static constexpr int32_t End = 3;
};

/// The monthly total sign-in reward.
struct TotalSignReward final : MessageBase
{
    int32_t currentDay = 0;
    int32_t needDay = 0;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> rewarItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<TotalSignReward>& sou);
};

/// Carried in SignInitResp.signRewards.
struct SignReward final : MessageBase
{
    int32_t day = 0;
    int32_t vipLevel = 0;
    int32_t signStatus = 0;
    Ref<ZevRewardItem> rewardItem = MakeRef<ZevRewardItem>();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<SignReward>& sou);
};

/// Carried in ZevMainPBRespExt.signInitResp.
struct SignInitResp final : MessageBase
{
    int32_t monthSignTotal = 0;
    int32_t month = 0;
    List<Ref<SignReward>> signRewards = List<Ref<SignReward>>::New();
    Ref<TotalSignReward> totalSignReward;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<SignInitResp>& sou);
    /// The entry of the day to sign today, or of the last signed day once today is signed.
    [[nodiscard]] Ref<SignReward> TodaySignReward() const;
};

/// Request of "SignToday".
struct SignReq final : MessageBase
{
    int32_t day = 0;

    static const MessageInfo& Info();
};

/// Reply of "SignToday".
struct SignResp final : MessageBase
{
    bool success = false;
    int32_t signStatus = 0;
    int32_t monthSignTotal = 0;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<WuJiangBase> info;
    Ref<ZevPackageItemInfo> packageItem;
    Ref<TotalSignReward> totalSignReward;

    static const MessageInfo& Info();
};

/// Reply of "GetTotalSignReward".
struct GetTotalSignRewardResp final : MessageBase
{
    bool success = false;
    Ref<TotalSignReward> totalSignReward;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevLoginGiftResp.items, ZevRewardLoginGiftResp.item.
struct ZevLoginGiftItem final : MessageBase
{
    int32_t day = 0;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLoginGiftItem>& sou); // an empty source reward list leaves the receiver's
};

/// Carried in ZevMainPBRespExt.loginGiftResp.
struct ZevLoginGiftResp final : MessageBase
{
    List<Ref<ZevLoginGiftItem>> items = List<Ref<ZevLoginGiftItem>>::New();
    bool allReceived = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLoginGiftResp>& sou); // once all are received the receiver keeps its items
};

/// Request of "RewardLoginGift".
struct ZevRewardLoginGiftReq final : MessageBase
{
    int32_t day = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardLoginGift".
struct ZevRewardLoginGiftResp final : RewardRowClaim<ZevLoginGiftItem>
{
    bool success = false;

    static const MessageInfo& Info();
};

/// Carried in ZevLeiJiLoginTab.leiJiItems.
struct ZevLeiJiLoginGiftItem final : MessageBase
{
    int32_t status = 0;
    int32_t id = 0;
    int32_t curDays = 0;
    int32_t totalDays = 0;
    Text loginDesc;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLeiJiLoginGiftItem>& sou);
};

/// Carried in ZevLeiJiLoginGiftResp.tabs.
struct ZevLeiJiLoginTab final : MessageBase
{
    int32_t tabType = 0;
    Text title;
    Text desc;
    Text tabTitle;
    List<Ref<ZevLeiJiLoginGiftItem>> leiJiItems = List<Ref<ZevLeiJiLoginGiftItem>>::New();
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLeiJiLoginTab>& sou);
};

/// Carried in ZevMainPBRespExt.leiJiLoginGiftResp.
struct ZevLeiJiLoginGiftResp final : MessageBase
{
    List<Ref<ZevLeiJiLoginTab>> tabs = List<Ref<ZevLeiJiLoginTab>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLeiJiLoginGiftResp>& sou);
};

/// Request of "getAccLoginGift".
struct ZevLeiJiLoginGiftReq final : MessageBase
{
    int32_t type = 0;
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// Reply of "getAccLoginGift".
struct LeiJiLoginGiftRewardResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos;               // absent until a read or the sender fills it
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read or the sender fills it
    Ref<ZevVIPLevelGiftResp> vipLevelGiftResp;

    static const MessageInfo& Info();
};

/// Carried in ZevMainPBRespExt.onlineGiftResp, ZevGetOnlineGiftResp.resp.
struct ZevOnlineGiftResp final : MessageBase
{
    bool allRecieved = false;
    int64_t nextTime = 0;
    List<Ref<ZevRewardItem>> rewarItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevOnlineGiftResp>& sou);
};

/// Reply of "GetOnlineGift".
struct ZevGetOnlineGiftResp final : MessageBase
{
    bool success = false;
    Ref<ZevOnlineGiftResp> resp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevMainPBRespExt.levelGiftResp.
struct ZevLevelGiftResp final : MessageBase
{
    List<Ref<ZevLevelGiftItem>> items = List<Ref<ZevLevelGiftItem>>::New();
    bool allReceived = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLevelGiftResp>& sou); // once all are received the receiver keeps its items
};

/// Reply of "GetCreateRoleGift".
struct GetCreateRoleRewardResp final : MessageBase
{
    bool success = false;
    Ref<CreateRoleRewardResp> resp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> wujiangInfo = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "RewardGiftCode".
struct ZevGiftCodeReq final : MessageBase
{
    Text code;

    static const MessageInfo& Info();
};

/// Reply of "RewardGiftCode".
struct ZevGiftCodeResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Built by the client from the cached tasks of one task type, never sent or received.
struct DailyTaskInfo final : MessageBase
{
    List<Ref<ZevTaskContent>> tasks = List<Ref<ZevTaskContent>>::New(); // optional

    static const MessageInfo& Info();
    /// The first task with this id, or null.
    [[nodiscard]] Ref<ZevTaskContent> FindTask(const Text& taskId) const;
};

/// Record in ZevDailyTaskVitalityRewardResp, ZevInitTaskVitalityBox, DailyTaskResp.
struct ZevDailyTaskVitalityBox final : MessageBase
{
    Text boxId;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    int32_t vitality = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevDailyTaskVitalityBox>& sou);
};

/// Reply of "clickReward".
struct DailyTaskResp final : MessageBase
{
    bool success = false;
    bool levelup = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    int32_t activityPower = 0;
    List<Ref<ZevDailyTaskVitalityBox>> dailyTaskVitalityBoxes = List<Ref<ZevDailyTaskVitalityBox>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevInitCountryDailyTask.myBoxInfo, ZevCountryDailyTaskVitalityRewardResp.boxInfo,
/// ZevMainPBRespExt.boxInfo.
struct ZevInitTaskVitalityBox final : MessageBase
{
    List<Ref<ZevDailyTaskVitalityBox>> dailyTaskVitalityBoxes = List<Ref<ZevDailyTaskVitalityBox>>::New();
    int32_t curVitality = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevInitTaskVitalityBox>& sou);
    void UpdateVitality(const Ref<ZevTaskContent>& val);
    /// Takes boxId and status position by position; boxes beyond the receiver's list are refused.
    void UpdatedailyTaskVitalityBoxes(const List<Ref<ZevDailyTaskVitalityBox>>& val);
};

/// Reply of "getVitalityBoxreWard".
struct ZevDailyTaskVitalityRewardResp final : MessageBase
{
    bool success = false;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevDailyTaskVitalityBox>> dailyTaskVitalityBoxes = List<Ref<ZevDailyTaskVitalityBox>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevGoalTaskResp.tasks, ZevRewardGoalTaskResp.item.
struct ZevGoalTaskItem final : MessageBase
{
    int32_t day = 0;
    Text taskId;
    Text taskType;
    int32_t needCount = 0;
    int32_t currentCount = 0;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New(); // optional
    int32_t val = 0;                                                    // optional

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGoalTaskItem>& sou);
};

/// Carried in ZevGoalTaskResp.onSaleItems, ZevRewardGoalTaskLimitTimeBuy.item.
struct ZevGoalTaskLimitBuyItem final : MessageBase
{
    int32_t day = 0;
    Text itemId;
    int32_t count = 0;
    int32_t price = 0;
    int32_t canBuyTimes = 0;
    int32_t discount = 0;
    Text taskId;
    int32_t status = 0;
    int32_t maxTimes = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGoalTaskLimitBuyItem>& sou);
};

/// Reply of "InitGoalTask".
struct ZevGoalTaskResp final : MessageBase
{
    List<Ref<ZevGoalTaskItem>> tasks = List<Ref<ZevGoalTaskItem>>::New();
    int32_t currentDay = 0;
    int32_t totalDay = 0;
    Text expireTime;
    int64_t todayExpireTime = 0;
    int32_t total = 0;
    bool totalReceived = false;
    List<Ref<ZevRewardItem>> totalRewards = List<Ref<ZevRewardItem>>::New();
    List<Ref<ZevGoalTaskLimitBuyItem>> onSaleItems = List<Ref<ZevGoalTaskLimitBuyItem>>::New();
    bool isGoalTaskGet = false;

    static const MessageInfo& Info();
    void UpdateGoalTaskItem(const Ref<ZevGoalTaskItem>& item);
    void UpdateOnSaleItem(const Ref<ZevGoalTaskLimitBuyItem>& item);
};

/// Request of "RewardGoalTask".
struct ZevRewardGoalTaskReq final : MessageBase
{
    Text taskId;

    static const MessageInfo& Info();
};

/// Reply of "RewardGoalTask".
struct ZevRewardGoalTaskResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<FightSoulItem>> fightSoulItems = List<Ref<FightSoulItem>>::New();
    Ref<ZevGoalTaskItem> item;
    int32_t total = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardGoalTaskTotal".
struct ZevRewardGoalTaskTotalResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    bool totalReceived = false;
    Ref<ZevRewardItem> rewardItem;
    bool isCloseInterFace = false;

    static const MessageInfo& Info();
};

/// Request of "RewardGoalTaskLimitTimeBuy ".
struct ZevBuyOnSaleItemReq final : MessageBase
{
    Text taskId;

    static const MessageInfo& Info();
};

/// Reply of "RewardGoalTaskLimitTimeBuy ".
struct ZevRewardGoalTaskLimitTimeBuy final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevGoalTaskLimitBuyItem> item;

    static const MessageInfo& Info();
};

/// Carried in ZevFreePowerResp.times, ZevLoadTimeResp.freePowerTimes.
struct ZevFreePowerTime final : MessageBase
{
    int32_t id = 0;
    bool received = false;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t freePowerType = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevFreePowerTime>& sou);
};

/// Carried in ZevGetFreePowerResp.freePowerResp, ZevMainPBRespExt.freePowerResp.
struct ZevFreePowerResp final : MessageBase
{
    int32_t id = 0;
    bool timesup = false; // true while the event is open
    List<Ref<ZevFreePowerTime>> times = List<Ref<ZevFreePowerTime>>::New();
    int32_t freePowerType = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevFreePowerResp>& sou);
};

/// Request of "GetFreePower".
struct ZevGetFreePowerReq final : MessageBase
{
    int32_t id = 0;
    Text wuJiangName;
    int32_t clickCount = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetFreePower".
struct ZevGetFreePowerResp final : MessageBase
{
    bool success = false;
    int32_t addPower = 0;
    Ref<ZevFreePowerResp> freePowerResp;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Carried in GuidePB.steps.
struct GuideItemPB final : MessageBase
{
    int32_t step = 0;
    bool finished = false;

    static const MessageInfo& Info();
};

/// Carried in ZevGuideListPB.guides.
struct GuidePB final : MessageBase
{
    int32_t index = 0;
    int32_t unlockLevel = 0;
    int32_t unlockLevelId = 0;
    bool finished = false;
    List<Ref<GuideItemPB>> steps = List<Ref<GuideItemPB>>::New();

    static const MessageInfo& Info();
};

/// Request of "CheckGuide", "GuideStepFinished"; reply of "CheckGuide"; carried in SkipGuideReq.guide.
struct ZevGuideListPB final : MessageBase
{
    List<Ref<GuidePB>> guides = List<Ref<GuidePB>>::New();

    static const MessageInfo& Info();
};

/// Request; no request of the client sends it.
struct SkipGuideReq final : MessageBase
{
    Ref<ZevGuideListPB> guide;
    int32_t skipStep = 0;
    int32_t level = 0;
    int32_t levelId = 0;

    static const MessageInfo& Info();
};

} // namespace zev
