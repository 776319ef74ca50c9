#include "protocol/messages/recharge.h"

#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as the catalogue lists them: tag, name, kind, list, optional,
// list left absent by the constructor, record made by the constructor.
const std::vector<ExpectedMessage> Catalogue = {
    {"ZevFirstPayGiftResp", {{1, "ReceivedStatus", WireKind::Int32, false, false, false, false}, {2, "rewardItemList", WireKind::Message, true, false, true, false}}},
    {"ZevRewardFirstPayGiftReq", {{1, "val", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardFirstPayGiftResp", {{1, "status", WireKind::Bool, false, false, false, false}, {2, "firstPayGift", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevMonthCardResp", {{1, "id", WireKind::Text, false, false, false, false}, {2, "received", WireKind::Bool, false, false, false, false}, {3, "remainDays", WireKind::Int32, false, false, false, false}, {4, "rewardItemList", WireKind::Message, true, false, false, false}, {5, "monthCardGiftStatus", WireKind::Int32, false, false, false, false}, {6, "buyItemList", WireKind::Message, true, false, false, false}, {7, "count", WireKind::Int32, false, false, false, false}, {8, "items", WireKind::Message, true, false, false, false}}},
    {"ZevRewardMonthCardResp", {{1, "status", WireKind::Bool, false, false, false, false}, {2, "monthCard", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevRewardMonthCardGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "monthCardResp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}, {6, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"RewardWelfareReq", {{1, "id", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardWelfareResp", {{1, "status", WireKind::Bool, false, false, false, false}, {2, "monthCard", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"LifeTimeCardResp", {{1, "received", WireKind::Bool, false, false, false, false}, {2, "isbuy", WireKind::Bool, false, false, false, false}, {3, "rewardItemList", WireKind::Message, true, false, false, false}, {4, "lifeTimeCardGiftStatus", WireKind::Int32, false, false, false, false}, {5, "buyItemList", WireKind::Message, true, false, false, false}}},
    {"RewardLifeTimeCardResp", {{1, "status", WireKind::Bool, false, false, false, false}, {2, "lifeTimeCard", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"RewardLifeTimeCardGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "lifeTimeCardResp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}, {6, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"ZevVIPGiftResp", {{1, "received", WireKind::Bool, false, false, false, false}, {2, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"ZevRewardVIPGiftResp", {{1, "status", WireKind::Bool, false, false, false, false}, {2, "vipGiftResp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevGrowthFundResp", {{1, "id", WireKind::Text, false, false, false, false}, {2, "isBought", WireKind::Bool, false, false, false, false}, {3, "levelItems", WireKind::Message, true, false, false, false}}},
    {"ZevGrowthFundLevelItem", {{1, "status", WireKind::Int32, false, false, false, false}, {2, "level", WireKind::Int32, false, false, false, false}, {3, "gold", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGrowthFundReq", {{1, "id", WireKind::Text, false, false, false, false}, {2, "level", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGrowthFundResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "resp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevHuoDongGift", {{1, "id", WireKind::Int32, false, false, false, false}, {2, "count", WireKind::Int32, false, false, false, false}, {3, "needCount", WireKind::Int32, false, false, false, false}, {4, "ReceivedStatus", WireKind::Int32, false, false, false, false}, {5, "rewarItemList", WireKind::Message, true, false, false, false}, {6, "subTaskId", WireKind::Int32, false, false, false, false}}},
    {"ZevPayGiftResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevPayDayGiftResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "huoDongGifts", WireKind::Message, true, false, false, false}, {8, "totalGift", WireKind::Message, false, false, false, false}}},
    {"ZevDailyPayGiftResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevSpendGoldGiftResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevHuntSoulGiftResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevLookForGiftResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "huoDongGifts", WireKind::Message, true, false, false, false}}},
    {"ZevGetHuoDongGiftReq", {{1, "activityID", WireKind::Int32, false, false, false, false}, {2, "giftID", WireKind::Int32, false, false, false, false}}},
    {"ZevGetHuoDongGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "gift", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevConditionGiftReq", {{1, "itemId", WireKind::Text, false, false, false, false}}},
    {"ConditionalRewardResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "conditionGiftResps", WireKind::Message, true, false, true, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, true, false}, {5, "packageItems", WireKind::Message, true, false, true, false}}},
    {"ZevCheckBuyGiftResp", {{1, "hasShowItem", WireKind::Bool, false, false, false, false}, {2, "showItem", WireKind::Message, false, false, false, false}, {3, "hasRewardItem", WireKind::Bool, false, false, false, false}, {4, "buyGiftResp", WireKind::Message, false, false, false, false}}},
    {"ZevBuyGiftShowItem", {{1, "id", WireKind::Int32, false, false, false, false}, {2, "itemId", WireKind::Text, false, false, false, false}, {3, "price", WireKind::Int32, false, false, false, false}, {4, "point", WireKind::Int32, false, false, false, false}, {5, "items", WireKind::Message, true, false, false, false}}},
    {"ZevBuyGiftResp", {{1, "playerInfo", WireKind::Message, false, false, false, false}, {2, "wuJiangs", WireKind::Message, true, false, false, false}, {3, "items", WireKind::Message, true, false, false, false}, {4, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"ZevDayPayLittleItem", {{1, "status", WireKind::Int32, false, false, false, false}, {2, "id", WireKind::Int32, false, false, false, false}, {3, "accMoney", WireKind::Int32, false, false, false, false}, {4, "rewardItems", WireKind::Message, true, false, false, false}, {5, "title1", WireKind::Text, false, false, false, false}, {6, "title2", WireKind::Text, false, false, false, false}, {7, "desc", WireKind::Text, false, false, false, false}}},
    {"ZevDayPayLittleReq", {{1, "id", WireKind::Int32, false, false, false, false}}},
    {"ZevDayPayLittleResp", {{1, "items", WireKind::Message, true, false, false, false}, {2, "isShow", WireKind::Bool, false, false, false, false}}},
    {"DayPayLittleRewardResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "playerInfo", WireKind::Message, false, false, false, false}, {3, "infos", WireKind::Message, true, false, true, false}, {4, "packageItems", WireKind::Message, true, false, true, false}}},
    {"ZevCaiShenResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "allRecieved", WireKind::Bool, false, false, false, false}, {8, "needGold", WireKind::Int32, false, false, false, false}, {9, "rewardItemList", WireKind::Message, false, false, false, false}, {10, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevCaiShenRewardItemList", {{1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevCaiShenRewardItem", {{1, "playerName", WireKind::Text, false, false, false, false}, {2, "useGold", WireKind::Int32, false, false, false, false}, {3, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardCaiShenResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "resp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevJuBaoPenResp", {{1, "timesup", WireKind::Bool, false, false, false, false}, {2, "activityID", WireKind::Int32, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "allRecieved", WireKind::Bool, false, false, false, false}, {8, "needGold", WireKind::Int32, false, false, false, false}, {9, "rewardItemList", WireKind::Message, false, false, false, false}, {10, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevJuBaoPenRewardItemList", {{1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevJuBaoPenRewardItem", {{1, "playerName", WireKind::Text, false, false, false, false}, {2, "useGold", WireKind::Int32, false, false, false, false}, {3, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardJuBaoPenResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "resp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "rewardGold", WireKind::Int32, false, false, false, false}}},
    {"ZevCallOutGiftResp", {{1, "giftId", WireKind::Int32, false, false, false, false}, {2, "description", WireKind::Text, false, false, false, false}, {3, "ruleContent", WireKind::Text, false, false, false, false}, {4, "content", WireKind::Text, false, false, false, false}, {5, "startTimeString", WireKind::Text, false, false, false, false}, {6, "endTimeString", WireKind::Text, false, false, false, false}, {7, "rewardItemList", WireKind::Message, true, false, false, false}, {8, "status", WireKind::Int32, false, false, false, false}, {9, "reminTime", WireKind::Int64, false, false, false, false}, {10, "timesup", WireKind::Bool, false, false, false, false}}},
    {"CallOutGiftRewardsReq", {{1, "giftId", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardCallOutGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "packageItems", WireKind::Message, true, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "status", WireKind::Int32, false, false, false, false}}},
};

TEST(RechargeMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::CheckFieldTables(Catalogue);
}

TEST(RechargeMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(Catalogue);
}

TEST(RechargeMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(Catalogue);
}

} // namespace
} // namespace zev
