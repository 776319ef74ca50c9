#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/record_shapes.h"
#include "protocol/messages/shared_records.h"

namespace zev
{

struct ZevFirstPayGiftStatus final
{
    static constexpr int32_t CanNotReceive = 0;
    static constexpr int32_t CanReceive = 1;
    static constexpr int32_t Received = 2;
};

struct ZevEMonthCardGiftStatus final
{
    static constexpr int32_t CanNotBuy = 0;
    static constexpr int32_t CanBuy = 1;
    static constexpr int32_t CanReceive = 2;
};

struct ELifeTimeCardGiftStatus final
{
    static constexpr int32_t CanNotBuy = 0;
    static constexpr int32_t CanBuy = 1;
    static constexpr int32_t CanReceive = 2;
};

struct ZevEGrowthFundStatus final
{
    static constexpr int32_t NotBought = 0;
    static constexpr int32_t CanReceive = 1;
    static constexpr int32_t Received = 2;
};

/// Values of ZevHuoDongGift.ReceivedStatus.
struct EReceiveStatus final
{
    static constexpr int32_t CANNOT_RECEIVE = 0;
    static constexpr int32_t CAN_RECEIVE = 1;
    static constexpr int32_t RECEIVED = 2;
};

struct ZevDayPayLittleStatus final
{
    static constexpr int32_t CanNotReceive = 0;
    static constexpr int32_t CanReceive = 1;
    static constexpr int32_t Received = 2;
};

struct ZevCallOutGiftStatus final
{
    static constexpr int32_t CanNotReceive = 0;
    static constexpr int32_t Received = 2;
};

/// The status of a month-card welfare entry.
struct ZevWelfareRewardStatus final
{
    static constexpr int32_t CanNotReceive = 0;
    static constexpr int32_t CanReceive = 1;
    static constexpr int32_t Received = 2;
};

/// One daily welfare entry of the month card.
struct ZevWelfareItem final : MessageBase
{
    int32_t status = 0;
    int32_t curCount = 0;
    int32_t needCount = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    int32_t id = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevWelfareItem>& sou);
};

/// Carried in ZevMainPBRespExt.firstPayGift, ZevCheckOrderResp.firstPay, ZevBuyGiftItemResp.firstPay,
/// ZevRewardFirstPayGiftResp.firstPayGift.
struct ZevFirstPayGiftResp final : MessageBase
{
    int32_t ReceivedStatus = 0;
    List<Ref<ZevRewardItem>> rewardItemList; // absent until a read or the sender fills it

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevFirstPayGiftResp>& sou);
};

/// Request of "GetFirstPayGift".
struct ZevRewardFirstPayGiftReq final : MessageBase
{
    int32_t val = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetFirstPayGift".
struct ZevRewardFirstPayGiftResp final : MessageBase
{
    bool status = false;
    Ref<ZevFirstPayGiftResp> firstPayGift;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Reply of "InitMonthCard"; carried in ZevMainPBRespExt.monthCard, ZevCheckOrderResp.monthCard,
/// ZevBuyGiftItemResp.monthCard, ZevRewardMonthCardResp.monthCard, ZevRewardWelfareResp.monthCard,
/// ZevRewardMonthCardGiftResp.monthCardResp.
struct ZevMonthCardResp final : MessageBase
{
    Text id;
    bool received = false;
    int32_t remainDays = 0;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    int32_t monthCardGiftStatus = 0;
    List<Ref<ZevRewardItem>> buyItemList = List<Ref<ZevRewardItem>>::New();
    int32_t count = 0;
    List<Ref<ZevWelfareItem>> items = List<Ref<ZevWelfareItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevMonthCardResp>& sou);
};

/// What the month card's claims answer with.
struct MonthCardReply : MessageBase
{
    bool status = false;
    Ref<ZevMonthCardResp> monthCard;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
};

/// Reply of "GetMonthCard".
struct ZevRewardMonthCardResp final : MonthCardReply
{
    static const MessageInfo& Info();
};

/// Reply of "GetMonthCardGift".
struct ZevRewardMonthCardGiftResp final : MessageBase
{
    bool success = false;
    Ref<ZevMonthCardResp> monthCardResp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "RewardMonthCardWelfare".
struct RewardWelfareReq final : MessageBase
{
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardMonthCardWelfare".
struct ZevRewardWelfareResp final : MonthCardReply
{
    static const MessageInfo& Info();
};

/// Reply of "InitLifeTimeCard"; carried in ZevMainPBRespExt.lifeTimeCardResp, ZevCheckOrderResp.lifeTimeCardResp,
/// ZevBuyGiftItemResp.lifeTimeCardResp, RewardLifeTimeCardResp.lifeTimeCard,
/// RewardLifeTimeCardGiftResp.lifeTimeCardResp.
struct LifeTimeCardResp final : MessageBase
{
    bool received = false;
    bool isbuy = false;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    int32_t lifeTimeCardGiftStatus = 0;
    List<Ref<ZevRewardItem>> buyItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<LifeTimeCardResp>& sou);
};

/// Reply of "GetLifeTimeCard".
struct RewardLifeTimeCardResp final : MessageBase
{
    bool status = false;
    Ref<LifeTimeCardResp> lifeTimeCard;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Reply of "GetLifeTimeCardGift".
struct RewardLifeTimeCardGiftResp final : MessageBase
{
    bool success = false;
    Ref<LifeTimeCardResp> lifeTimeCardResp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevMainPBRespExt.vipGiftResp, ZevCheckOrderResp.vipGiftResp, ZevBuyGiftItemResp.vipGiftResp,
/// ZevRewardVIPGiftResp.vipGiftResp.
struct ZevVIPGiftResp final : MessageBase
{
    bool received = false;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevVIPGiftResp>& sou);
};

/// Reply of "RewardVIPGift".
struct ZevRewardVIPGiftResp final : MessageBase
{
    bool status = false;
    Ref<ZevVIPGiftResp> vipGiftResp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevGrowthFundResp.levelItems.
struct ZevGrowthFundLevelItem final : MessageBase
{
    int32_t status = 0;
    int32_t level = 0;
    int32_t gold = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGrowthFundLevelItem>& sou);
};

/// Carried in ZevMainPBRespExt.growthFundResps, ZevCheckOrderResp.growthFundResp, ZevBuyGiftItemResp.growthFundResp,
/// ZevRewardGrowthFundResp.resp.
struct ZevGrowthFundResp final : MessageBase
{
    Text id;
    bool isBought = false;
    List<Ref<ZevGrowthFundLevelItem>> levelItems = List<Ref<ZevGrowthFundLevelItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGrowthFundResp>& sou); // levelItems refilled unless both hold the same list
};

/// Request of "RewardGrowthFund".
struct ZevRewardGrowthFundReq final : MessageBase
{
    Text id;
    int32_t level = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardGrowthFund".
struct ZevRewardGrowthFundResp final : MessageBase
{
    bool success = false;
    Ref<ZevGrowthFundResp> resp;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Carried in ZevDailyPayGiftResp.huoDongGifts, ZevHuntSoulGiftResp.huoDongGifts, ZevPayGiftResp.huoDongGifts,
/// ZevGetHuoDongGiftResp.gift, ZevLookForGiftResp.huoDongGifts, ZevPayDayGiftResp.huoDongGifts,
/// ZevPayDayGiftResp.totalGift, ZevSpendGoldGiftResp.huoDongGifts.
struct ZevHuoDongGift final : MessageBase
{
    int32_t id = 0;
    int32_t count = 0;
    int32_t needCount = 0;
    int32_t ReceivedStatus = 0;
    List<Ref<ZevRewardItem>> rewarItemList = List<Ref<ZevRewardItem>>::New();
    int32_t subTaskId = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHuoDongGift>& sou); // keeps subTaskId
};

/// The members that the states of the gift and gold-pot events start with.
struct TimedEvent : MessageBase
{
    bool timesup = false; // true while the event is open
    int32_t activityID = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    Text startTimeString;
    Text endTimeString;
};

/// The members of the gift events' states (pay, pay-day, daily pay, spend gold, hunt soul, look for): each event
/// names its own class over them.
struct HuoDongGiftEvent : TimedEvent
{
    List<Ref<ZevHuoDongGift>> huoDongGifts = List<Ref<ZevHuoDongGift>>::New();
};

/// Carried in ZevMainPBRespExt.payGiftResp, ZevCheckOrderResp.payGiftResp, ZevBuyGiftItemResp.payGiftResp.
struct ZevPayGiftResp final : HuoDongGiftEvent
{

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevPayGiftResp>& sou);
};

/// Carried in ZevMainPBRespExt.payDayGiftResp, ZevCheckOrderResp.payDayGiftResp, ZevBuyGiftItemResp.payDayGiftResp.
struct ZevPayDayGiftResp final : HuoDongGiftEvent
{
    Ref<ZevHuoDongGift> totalGift;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevPayDayGiftResp>& sou); // totalGift is filled only when both sides hold one
};

/// Carried in ZevMainPBRespExt.dailyPayGiftResp, ZevCheckOrderResp.dailyPayGiftResp,
/// ZevBuyGiftItemResp.dailyPayGiftResp.
struct ZevDailyPayGiftResp final : HuoDongGiftEvent
{

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevDailyPayGiftResp>& sou);
};

/// Carried in ZevMainPBRespExt.spendGoldGiftResp.
struct ZevSpendGoldGiftResp final : HuoDongGiftEvent
{

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSpendGoldGiftResp>& sou); // keeps its own start and end times
};

/// Reply of "LoadHuntSoulGift"; carried in ZevMainPBRespExt.huntSoulGiftResp.
struct ZevHuntSoulGiftResp final : HuoDongGiftEvent
{

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHuntSoulGiftResp>& sou);
};

/// Reply of "LoadLookForGift"; carried in ZevMainPBRespExt.lookForGiftResp.
struct ZevLookForGiftResp final : HuoDongGiftEvent
{

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLookForGiftResp>& sou);
};

/// Request of "GetPayGift", "GetLookForGift", "GetHuntSoulGift", "GetPayDayGift", "GetDailyPayGift",
/// "GetSpendGoldGift".
struct ZevGetHuoDongGiftReq final : MessageBase
{
    int32_t activityID = 0;
    int32_t giftID = 0; // the claimed gift's id

    static const MessageInfo& Info();
};

/// Reply of "GetPayGift", "GetLookForGift", "GetHuntSoulGift", "GetPayDayGift", "GetDailyPayGift", "GetSpendGoldGift",
/// "GetNewAccPayGift", "GetNewAccLoginGift", "GetNewAccConsumptionGift", "GetNewLianXuGift", "GetDailyTaskGift",
/// "GetNewDailyPayGift", "GetNewSpendGoldGift".
struct ZevGetHuoDongGiftResp final : GiftClaimReply<ZevHuoDongGift>
{
    static const MessageInfo& Info();
};

/// Request of "getConditionalReward".
struct ZevConditionGiftReq final : MessageBase
{
    Text itemId;

    static const MessageInfo& Info();
};

/// Reply of "getConditionalReward".
struct ConditionalRewardResp final : MessageBase
{
    bool success = false;
    List<Ref<ZevConditionGiftResp>> conditionGiftResps; // absent until a read or the sender fills it
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos;               // absent until a read or the sender fills it
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Carried in ZevCheckBuyGiftResp.showItem.
struct ZevBuyGiftShowItem final : MessageBase
{
    int32_t id = 0;
    Text itemId;
    int32_t price = 0;
    int32_t point = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Carried in ZevCheckBuyGiftResp.buyGiftResp.
struct ZevBuyGiftResp final : MessageBase
{
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "checkBuyGift".
struct ZevCheckBuyGiftResp final : MessageBase
{
    bool hasShowItem = false;
    Ref<ZevBuyGiftShowItem> showItem;
    bool hasRewardItem = false;
    Ref<ZevBuyGiftResp> buyGiftResp;

    static const MessageInfo& Info();
};

/// Carried in ZevDayPayLittleResp.items.
struct ZevDayPayLittleItem final : MessageBase
{
    int32_t status = 0;
    int32_t id = 0;
    int32_t accMoney = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    Text title1;
    Text title2;
    Text desc;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevDayPayLittleItem>& sou);
};

/// Request of "chaoZhiGiftReward".
struct ZevDayPayLittleReq final : MessageBase
{
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// Carried in ZevMainPBRespExt.dayPayLittleResp, ZevCheckOrderResp.dayPayLittleResp,
/// ZevBuyGiftItemResp.dayPayLittleResp.
struct ZevDayPayLittleResp final : MessageBase
{
    List<Ref<ZevDayPayLittleItem>> items = List<Ref<ZevDayPayLittleItem>>::New();
    bool isShow = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevDayPayLittleResp>& sou);
};

/// Reply of "chaoZhiGiftReward".
struct DayPayLittleRewardResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos;               // absent until a read or the sender fills it
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

// The records of the two gold-pot events (cai shen, ju bao pen): each event names its own classes over
// these members, which travel alike.
namespace goldpot
{
/// One player's win.
struct RewardItem : MessageBase
{
    Text playerName;
    int32_t useGold = 0;
    int32_t rewardGold = 0;
};

template <class Item> struct RewardItemList : MessageBase
{
    List<Ref<Item>> items = List<Ref<Item>>::New();
};

/// The event's state.
template <class ItemList> struct Resp : TimedEvent
{
    bool allRecieved = false;
    int32_t needGold = 0;
    Ref<ItemList> rewardItemList;
    int32_t vipLevel = 0;
};

/// The reply to a draw.
template <class State> struct RewardResp : MessageBase
{
    bool success = false;
    Ref<State> resp;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t rewardGold = 0;
};
} // namespace goldpot

/// Carried in ZevCaiShenRewardItemList.items.
struct ZevCaiShenRewardItem final : goldpot::RewardItem
{
    static const MessageInfo& Info();
};

/// Carried in ZevCaiShenResp.rewardItemList.
struct ZevCaiShenRewardItemList final : goldpot::RewardItemList<ZevCaiShenRewardItem>
{
    static const MessageInfo& Info();
};

/// Reply of "RefreshCaiShen"; carried in ZevMainPBRespExt.caiShenResp, ZevRewardCaiShenResp.resp.
struct ZevCaiShenResp final : goldpot::Resp<ZevCaiShenRewardItemList>
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevCaiShenResp>& sou);
};

/// Reply of "RewardCaiShen".
struct ZevRewardCaiShenResp final : goldpot::RewardResp<ZevCaiShenResp>
{
    static const MessageInfo& Info();
};

/// Carried in ZevJuBaoPenRewardItemList.items.
struct ZevJuBaoPenRewardItem final : goldpot::RewardItem
{
    static const MessageInfo& Info();
};

/// Carried in ZevJuBaoPenResp.rewardItemList.
struct ZevJuBaoPenRewardItemList final : goldpot::RewardItemList<ZevJuBaoPenRewardItem>
{
    static const MessageInfo& Info();
};

/// Reply of "RefreshJuBaoPen"; carried in ZevRewardJuBaoPenResp.resp.
struct ZevJuBaoPenResp final : goldpot::Resp<ZevJuBaoPenRewardItemList>
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevJuBaoPenResp>& sou);
};

/// Reply of "RewardJuBaoPen".
struct ZevRewardJuBaoPenResp final : goldpot::RewardResp<ZevJuBaoPenResp>
{
    static const MessageInfo& Info();
};

/// Reply of "hanHuaInit"; carried in ZevChatInitInfo.callOutGiftResp, ZevMainPBRespExt.callOutGiftResp.
struct ZevCallOutGiftResp final : MessageBase
{
    int32_t giftId = 0;
    Text description;
    Text ruleContent;
    Text content;
    Text startTimeString;
    Text endTimeString;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    int32_t status = 0;
    int64_t reminTime = 0;
    bool timesup = false; // true while the event is open

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevCallOutGiftResp>& sou); // keeps its own description, ruleContent and content
};

/// Request of "hanHuaInit", "hanHuarewards".
struct CallOutGiftRewardsReq final : MessageBase
{
    int32_t giftId = 0;

    static const MessageInfo& Info();
};

/// Reply of "hanHuarewards".
struct ZevRewardCallOutGiftResp final : MessageBase
{
    bool success = false;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    int32_t status = 0;

    static const MessageInfo& Info();
};

} // namespace zev
