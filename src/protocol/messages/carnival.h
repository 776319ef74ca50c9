#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/record_shapes.h"
#include "protocol/messages/shared_records.h"

namespace zev
{

// The status of the donation and target-reward replies of the three donation events; a refusal shows
// the localized message "SnowmanStatus_" followed by the value.
struct SnowmanStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t TimeOut = 1;
    static constexpr int32_t Received = 2;
    static constexpr int32_t NotEnough = 3;
};

using DaYanSanJunStatus = SnowmanStatus;
using CaoChuanJieJianStatus = SnowmanStatus;

// The records of the three donation events (snowman, armed forces, arrows): each event names its own
// classes over these members, which travel alike.
namespace donation
{
/// A donation and what it gives.
struct DonateReward : MessageBase
{
    Text donateItem;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    int32_t donateScore = 0;
};

/// A target reward; status 1 can be claimed.
struct RewardItem : MessageBase
{
    int32_t id = 0;
    int32_t status = 0;
    int32_t needCount = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
};

/// The event's state as its window opens.
template <class Donate, class Item> struct InitResp : MessageBase
{
    List<Ref<Donate>> singleReward = List<Ref<Donate>>::New();
    int32_t needCount = 0;
    int32_t curCount = 0;
    List<Ref<Item>> rewards = List<Ref<Item>>::New();
    bool timesup = false; // true while the event is open
    int32_t activityID = 0;
    int32_t myBuildCount = 0;
    int64_t leaveTime = 0; // optional
    Text activityDes;      // optional
    int32_t myRank = 0;    // optional
    List<Ref<ZevRewardRecord>> rankRewards = List<Ref<ZevRewardRecord>>::New();
};

/// The reply to a donation.
template <class Item> struct BuildResp : MessageBase
{
    int32_t status = 0;
    int32_t curCount = 0;
    List<Ref<Item>> rewardsItem = List<Ref<Item>>::New();
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();                      // optional
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New(); // optional
    int32_t myBuildCount = 0;                                                          // optional
    int64_t leaveTime = 0;                                                             // optional
};

/// The claim of one target reward.
struct TargetRewardReq : MessageBase
{
    int32_t activityID = 0;
    int32_t id = 0;
};

/// The reply to a target-reward claim.
template <class Item> struct TargetRewardResp : MessageBase
{
    int32_t status = 0;
    int32_t curCount = 0;
    List<Ref<Item>> rewards = List<Ref<Item>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();                      // optional
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New(); // optional
    int32_t myBuildCount = 0;                                                          // optional
    int64_t leaveTime = 0;                                                             // optional
};
} // namespace donation

/// One activity of the carnival list.
struct LeftSingledata final : MessageBase
{
    Text iconName;
    Text iconBackground;
    Text activityTitle;
    Text activityIntro;
    Text activityContent;
    int64_t endTime = 0;
    int32_t activityID = 0;
    int32_t activityType = 0;
    Text topBackground;
    bool isShowRule = false;
    Text activityRule;
    int32_t paixu = 0;
    bool isNotShow = false;
    bool IsGet = false; // client-only: some reward of the activity can be claimed now

    static const MessageInfo& Info();
};

/// One goal row of a goal activity.
struct FirstSingleActivity final : MessageBase
{
    Text activityTarget;
    int32_t havaCount = 0;
    int32_t needCount = 0;
    int32_t ReceivedStatus = 0;
    int32_t giftID = 0;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    bool isSlider = true; // client-only: the row's reward cells pass drags to the list

    static const MessageInfo& Info();
    /// Claimable now.
    [[nodiscard]] bool IsGet() const;
};

/// A goal activity (recharge, spend and login goals).
struct FirstActivity final : MessageBase
{
    int32_t activityID = 0;
    List<Ref<FirstSingleActivity>> firstsinglelist = List<Ref<FirstSingleActivity>>::New();

    static const MessageInfo& Info();
    /// The first row with that id, or none.
    [[nodiscard]] Ref<FirstSingleActivity> FindFirstSingleActivity(int32_t giftID) const;
    /// Some row is claimable.
    [[nodiscard]] bool IsGet() const;
};

/// One row of a ranking activity.
struct SecondSingleActivity final : MessageBase
{
    int32_t rank = 0;
    Text nickName;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    Text head;
    Ref<ZevPlayerBaseInfo> playerBaseInfo;
    bool isSlider = true; // client-only

    static const MessageInfo& Info();
};

/// A ranking activity.
struct SecondActivity final : MessageBase
{
    int32_t activityID = 0;
    Text consume;
    List<Ref<SecondSingleActivity>> secondsinglelist = List<Ref<SecondSingleActivity>>::New();
    int64_t myRank = 0;

    static const MessageInfo& Info();
};

/// One exchange row: the materials first, the item obtained last.
struct ThirdSingleActivity final : MessageBase
{
    Text itemWord;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    bool isCan = false;
    int32_t giftID = 0;
    bool isSlider = true; // client-only

    static const MessageInfo& Info();
    /// Every member, `rewardItemList` shared.
    void CopyFrom(const Ref<ThirdSingleActivity>& source);
};

/// An exchange activity.
struct ThirdActivity final : MessageBase
{
    int32_t activityID = 0;
    List<Ref<ThirdSingleActivity>> thirdsinglelist = List<Ref<ThirdSingleActivity>>::New();

    static const MessageInfo& Info();
    [[nodiscard]] Ref<ThirdSingleActivity> FindThirdSingleActivity(int32_t giftID) const;
    /// Some row may be exchanged now.
    [[nodiscard]] bool IsGet() const;
    /// `activityID`, then the rows in place when the counts agree, else new copies.
    void CopyFrom(const Ref<ThirdActivity>& source);
};

/// One offer row of a limited-offer activity.
struct FourthSingleActivity final : MessageBase
{
    Text yuanjia;
    Text xianjia;
    Text cishu;
    Text quanfu;
    int32_t giftID = 0;
    int32_t yuanbao = 0;
    bool isBuy = false;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    bool isSlider = true; // client-only

    static const MessageInfo& Info();
};

/// A limited-offer activity.
struct FourthActivity final : MessageBase
{
    int32_t activityID = 0;
    List<Ref<FourthSingleActivity>> fourthsinglelist = List<Ref<FourthSingleActivity>>::New();

    static const MessageInfo& Info();
    [[nodiscard]] Ref<FourthSingleActivity> FindFourthSingleActivity(int32_t giftID) const;
    /// Some offer can still be bought.
    [[nodiscard]] bool IsBuy() const;
};

/// One task row of a task activity.
struct FifthSingleActivity final : MessageBase
{
    Text activityTarget;
    int32_t havaCount = 0;
    int32_t needCount = 0;
    int32_t ReceivedStatus = 0;
    int32_t taskType = 0;
    int32_t subTaskType = 0;
    List<Ref<ZevRewardItem>> rewarItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    [[nodiscard]] bool IsGet() const;
};

/// A task activity.
struct FifthActivity final : MessageBase
{
    int32_t activityID = 0;
    List<Ref<FifthSingleActivity>> fifthSinglelist = List<Ref<FifthSingleActivity>>::New();

    static const MessageInfo& Info();
    /// Task type and sub-type both match: one task type spans several rows.
    [[nodiscard]] Ref<FifthSingleActivity> FindFifthSingleActivity(int32_t giftID, int32_t subGift) const;
};

/// A horse or horse food offered in an exchange.
struct DuiHuanHorse final : MessageBase
{
    Text name;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// One exchange offer.
struct DuiHuanGift final : MessageBase
{
    int32_t id = 0;
    Text itemWord;
    bool status = false;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    /// The four members, `rewardItemList` shared.
    void CopyFrom(const Ref<DuiHuanGift>& gift);
};

/// The left half of the carnival activity list.
struct LeftData final : MessageBase
{
    List<Ref<LeftSingledata>> leftsingledata = List<Ref<LeftSingledata>>::New();

    static const MessageInfo& Info();
};

/// Carried in RightData.sixthActivity.
struct SixthActivity final : MessageBase
{
    int32_t activityID = 0;
    Text activityDescption;

    static const MessageInfo& Info();
};

/// The right half of the carnival activity list.
struct RightData final : MessageBase
{
    List<Ref<FirstActivity>> firstactivitylist = List<Ref<FirstActivity>>::New();
    List<Ref<SecondActivity>> secondactivitylist = List<Ref<SecondActivity>>::New();
    List<Ref<ThirdActivity>> thirdactivitylist = List<Ref<ThirdActivity>>::New();
    List<Ref<FourthActivity>> fourthactivitylist = List<Ref<FourthActivity>>::New();
    List<Ref<DuiHuanHorse>> horses = List<Ref<DuiHuanHorse>>::New();
    List<Ref<DuiHuanHorse>> horsesFood = List<Ref<DuiHuanHorse>>::New();
    List<Ref<FifthActivity>> fifthSingleActivity = List<Ref<FifthActivity>>::New();
    List<Ref<SixthActivity>> sixthActivity = List<Ref<SixthActivity>>::New();

    static const MessageInfo& Info();
    // The first record of that kind with the activity id, or none.
    [[nodiscard]] Ref<FirstActivity> FindFirstActivity(int32_t activityId) const;
    [[nodiscard]] Ref<SecondActivity> FindSecondActivity(int32_t activityId) const;
    [[nodiscard]] Ref<ThirdActivity> FindThirdActivity(int32_t activityId) const;
    [[nodiscard]] Ref<FourthActivity> FindFourthActivity(int32_t activityId) const;
    [[nodiscard]] Ref<FifthActivity> FindFifthActivity(int32_t activityId) const;
    /// The player's horse, respectively forage item, of that item id, or none.
    [[nodiscard]] Ref<DuiHuanHorse> FindHorse(const Text& name) const;
    [[nodiscard]] Ref<DuiHuanHorse> FindFood(const Text& name) const;
};

/// A donation of the arrow event and what it gives.
struct CaoChuanJieJianDonateReward final : donation::DonateReward
{
    static const MessageInfo& Info();
};

/// A target reward of the arrow event; status 1 can be claimed.
struct CaoChuanJieJianRewardItem final : donation::RewardItem
{
    static const MessageInfo& Info();
};

/// Request of "getActivityList".
struct firstJiaNianHuaReq final : MessageBase
{
    bool timesup = false; // every sender sets false

    static const MessageInfo& Info();
};

/// Reply of "getActivityList".
struct TotalDataResp final : MessageBase
{
    Ref<LeftData> leftdata;
    Ref<RightData> rightdata;

    static const MessageInfo& Info();
};

/// Request of "GetPlayerLimitTimeGift", "GetNewAccPayGift", "GetNewAccLoginGift", "GetAccDuiHuanGift",
/// "GetNewAccConsumptionGift", "GetNewLianXuGift", "GetNewDailyPayGift", "GetLimitTimeZoneGift",
/// "GetPlayerLimitTimeDailyGift", "GetNewSpendGoldGift", "GetLimitTimeZoneAccGift", "GetDuiHuanGift".
struct rightActivityClickReq final : MessageBase
{
    int32_t activityID = 0;
    int32_t giftID = 0;

    static const MessageInfo& Info();
};

/// Carried in QiangGouGiftResp.gift.
struct QiangGouGift final : MessageBase
{
    int32_t id = 0;
    Text cishuWord;
    Text quanfuWord;
    bool status = false;
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<QiangGouGift>& sou);
};

/// Reply of "GetPlayerLimitTimeGift", "GetLimitTimeZoneGift", "GetPlayerLimitTimeDailyGift", "GetLimitTimeZoneAccGift".
struct QiangGouGiftResp final : GiftClaimReply<QiangGouGift>
{
    static const MessageInfo& Info();
};

/// Reply of "GetAccDuiHuanGift", "GetDuiHuanGift".
struct DuiHuanGiftResp final : GiftClaimReply<DuiHuanGift>
{
    List<Ref<DuiHuanHorse>> horses = List<Ref<DuiHuanHorse>>::New();
    List<Ref<DuiHuanHorse>> horsesFood = List<Ref<DuiHuanHorse>>::New();

    static const MessageInfo& Info();
};

/// Request of "getSigleActivity".
struct SigleActivityReq final : MessageBase
{
    int32_t type = 0;

    static const MessageInfo& Info();
};

/// Reply of "getSigleActivity".
struct SigleActivityResp final : MessageBase
{
    int32_t type = 0;
    Text datas;

    static const MessageInfo& Info();
};

/// Request of "GetDailyTaskGift".
struct GetHuoDongTaskGiftReq final : MessageBase
{
    int32_t activityID = 0;
    int32_t giftID = 0;
    int32_t subTaskId = 0;
    int32_t receivedType = 0; // 2 for activity type 19, else 1

    static const MessageInfo& Info();
};

/// Carried in ZevSysInfo.rankNeedScoreList.
struct RankNeedScore final : MessageBase
{
    int32_t rankType = 0;
    int32_t needScore = 0;

    static const MessageInfo& Info();
};

/// Reply of "LoadLadder".
struct ZevRankResp final : MessageBase
{
    List<Ref<ZevRankPlayerInfo>> infos = List<Ref<ZevRankPlayerInfo>>::New();
    int32_t myRank = 0;
    int64_t myVal = 0;

    static const MessageInfo& Info();
};

/// Carried in SnowmanInitResp.singleReward.
struct SnowManDonateReward final : donation::DonateReward
{
    static const MessageInfo& Info();
};

/// Carried in SnowmanInitResp.rewards, SnowManTarfgerRewardResp.rewards, BuildSnowManResp.rewardsItem.
struct SnowManRewardItem final : donation::RewardItem
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<SnowManRewardItem>& sou);
};

/// Reply of "SnowManInit"; carried in ZevMainPBRespExt.snowmanInitResp.
struct SnowmanInitResp final : donation::InitResp<SnowManDonateReward, SnowManRewardItem>
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<SnowmanInitResp>& sou); // keeps the rank rewards of the copy it was first made from
};

/// Reply of "BuildSnowMan".
struct BuildSnowManResp final : donation::BuildResp<SnowManRewardItem>
{
    static const MessageInfo& Info();
};

/// Request of "RewardSnowMan".
struct SnowManTargertRewardReq final : donation::TargetRewardReq
{
    static const MessageInfo& Info();
};

/// Reply of "RewardSnowMan".
struct SnowManTarfgerRewardResp final : donation::TargetRewardResp<SnowManRewardItem>
{
    static const MessageInfo& Info();
};

/// Carried in DaYanSanJunInitResp.singleReward.
struct DaYanSanJunDonateReward final : donation::DonateReward
{
    static const MessageInfo& Info();
};

/// Carried in DaYanSanJunInitResp.rewards, DaYanSanJunTarfgerRewardResp.rewards, BuildDaYanSanJunResp.rewardsItem.
struct DaYanSanJunRewardItem final : donation::RewardItem
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<DaYanSanJunRewardItem>& sou);
};

/// Reply of "allOfTheArmedForcesInit"; carried in ZevMainPBRespExt.daYanSanJunInitResp.
struct DaYanSanJunInitResp final : donation::InitResp<DaYanSanJunDonateReward, DaYanSanJunRewardItem>
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<DaYanSanJunInitResp>& sou); // keeps the rank rewards of the copy it was first made from
};

/// Reply of "allOfTheArmedForcesDonate".
struct BuildDaYanSanJunResp final : donation::BuildResp<DaYanSanJunRewardItem>
{
    static const MessageInfo& Info();
};

/// Request of "allOfTheArmedForcesActivityReward".
struct DaYanSanJunTargertRewardReq final : donation::TargetRewardReq
{
    static const MessageInfo& Info();
};

/// Reply of "allOfTheArmedForcesActivityReward".
struct DaYanSanJunTarfgerRewardResp final : donation::TargetRewardResp<DaYanSanJunRewardItem>
{
    static const MessageInfo& Info();
};

/// Reply of "arrowByGrasShipInit"; carried in ZevMainPBRespExt.caoChuanJieJianInitResp.
struct CaoChuanJieJianInitResp final : donation::InitResp<CaoChuanJieJianDonateReward, CaoChuanJieJianRewardItem>
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<CaoChuanJieJianInitResp>& sou); // keeps the rank rewards of the copy it was first made from
};

/// Reply of "arrowByGrasShipDonate".
struct BuildCaoChuanJieJianResp final : donation::BuildResp<CaoChuanJieJianRewardItem>
{
    static const MessageInfo& Info();
};

/// Request of "arrowByGrasShipActivityReward".
struct CaoChuanJieJianTargertRewardReq final : donation::TargetRewardReq
{
    static const MessageInfo& Info();
};

/// Reply of "arrowByGrasShipActivityReward".
struct CaoChuanJieJianTarfgerRewardResp final : donation::TargetRewardResp<CaoChuanJieJianRewardItem>
{
    static const MessageInfo& Info();
};

/// Carried in ZevDiceResp.items, ZevStartDiceResp.resultItems.
struct ZevZevDiceItem final : MessageBase
{
    int32_t id = 0;
    Text itemName;
    int32_t count = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevZevDiceItem>& sou);
};

/// Carried in ZevDiceResp.lapRewardItem, ZevRewardDiceResp.item, ZevLimitWuJiangResp.rewards,
/// ZevRewardLimitWuJiangResp.item, ZevRouletteResp.rewards, ZevRewardRouletteResp.item.
struct ZevBoxRewardItem final : MessageBase
{
    int32_t status = 0;
    int32_t count = 0;
    int32_t needCount = 0;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevBoxRewardItem>& sou);
};

/// What a draw (a dice throw, a roulette spin) answers with: the event's new state and what came out.
template <class State, class Item> struct DrawReply : MessageBase
{
    bool success = false;
    Ref<State> resp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<Item>> resultItems = List<Ref<Item>>::New();
};

/// Reply of "InitDice"; carried in ZevStartDiceResp.resp.
struct ZevDiceResp final : MessageBase
{
    bool timesup = false; // true while the event is open
    int64_t leaveTime = 0;
    Text startTimeString;
    Text endTimeString;
    int32_t laps = 0;
    int32_t pos = 0;
    int32_t sixCount = 0;
    int32_t diceCount = 0;
    List<Ref<ZevZevDiceItem>> items = List<Ref<ZevZevDiceItem>>::New();
    Ref<ZevBoxRewardItem> lapRewardItem;
    int32_t sixRewardMaxCount = 0;
    Ref<ZevSingleRankResp> singleRankResp = MakeRef<ZevSingleRankResp>();
    int32_t myRank = 0;
    int32_t useGold = 0;
    int32_t unlockLevel = 0;
    int32_t diceNeedGold = 0;
    int32_t progressCur = 0;
    int32_t progressNeed = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevDiceResp>& sou);
};

/// Reply of "StartDice", "StartTenDices".
struct ZevStartDiceResp final : DrawReply<ZevDiceResp, ZevZevDiceItem>
{
    int32_t steps = 0;
    List<Ref<ZevRewardItem>> sixRewardItems; // absent until a read or the sender fills it
    List<int32_t> stepsList;                 // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

/// Reply of "RewardDiceLap".
struct ZevRewardDiceResp final : BoxClaimReply
{
    static const MessageInfo& Info();
};

/// Carried in ZevRouletteResp.items, ZevStartRouletteResp.resultItems.
struct ZevRouletteItem final : MessageBase
{
    int32_t id = 0;
    Text itemName;
    int32_t count = 0;
    bool isSenior = false;

    static const MessageInfo& Info();
};

/// Reply of "InitRoulette"; carried in ZevRouletteRefreshResp.resp, ZevStartRouletteResp.resp.
struct ZevRouletteResp final : PaidDrawEvent
{
    int32_t refreshCount = 0;
    int32_t refreshMoney = 0;
    int64_t autoRefreshTime = 0;
    Text refreshTimeString;
    int32_t rouletteCount = 0;
    List<Ref<ZevRouletteItem>> items = List<Ref<ZevRouletteItem>>::New();
    List<Ref<ZevBoxRewardItem>> rewards = List<Ref<ZevBoxRewardItem>>::New();
    Ref<ZevSingleRankResp> singleRankResp;
    int32_t myRank = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevRouletteResp>& sou); // rewards by the reward-box rule
};

/// Reply of "StartRoulette".
struct ZevStartRouletteResp final : DrawReply<ZevRouletteResp, ZevRouletteItem>
{
    static const MessageInfo& Info();
};

/// Reply of "RefreshRoulette".
struct ZevRouletteRefreshResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevRouletteResp> resp;

    static const MessageInfo& Info();
};

/// Request of "RewardRoulette".
struct ZevRewardRouletteReq final : MessageBase
{
    int32_t rouletteCount = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardRoulette".
struct ZevRewardRouletteResp final : BoxClaimReply
{
    static const MessageInfo& Info();
};

} // namespace zev
