#include "protocol/messages/signin.h"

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
    {"SignInitResp", {{1, "monthSignTotal", WireKind::Int32, false, false, false, false}, {2, "month", WireKind::Int32, false, false, false, false}, {3, "signRewards", WireKind::Message, true, false, false, false}, {4, "totalSignReward", WireKind::Message, false, false, false, false}}},
    {"SignReward", {{1, "day", WireKind::Int32, false, false, false, false}, {2, "vipLevel", WireKind::Int32, false, false, false, false}, {3, "signStatus", WireKind::Int32, false, false, false, false}, {4, "rewardItem", WireKind::Message, false, false, false, true}}},
    {"SignReq", {{1, "day", WireKind::Int32, false, false, false, false}}},
    {"SignResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "signStatus", WireKind::Int32, false, false, false, false}, {3, "monthSignTotal", WireKind::Int32, false, false, false, false}, {4, "playerInfo", WireKind::Message, false, false, false, false}, {5, "info", WireKind::Message, false, false, false, false}, {6, "packageItem", WireKind::Message, false, false, false, false}, {7, "totalSignReward", WireKind::Message, false, false, false, false}}},
    {"GetTotalSignRewardResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "totalSignReward", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevLoginGiftResp", {{1, "items", WireKind::Message, true, false, false, false}, {2, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevLoginGiftItem", {{1, "day", WireKind::Int32, false, false, false, false}, {2, "status", WireKind::Int32, false, false, false, false}, {3, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"ZevRewardLoginGiftReq", {{1, "day", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardLoginGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "item", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "infos", WireKind::Message, true, false, false, false}, {6, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevLeiJiLoginGiftResp", {{1, "tabs", WireKind::Message, true, false, false, false}}},
    {"ZevLeiJiLoginTab", {{1, "tabType", WireKind::Int32, false, false, false, false}, {2, "title", WireKind::Text, false, false, false, false}, {3, "desc", WireKind::Text, false, false, false, false}, {4, "tabTitle", WireKind::Text, false, false, false, false}, {5, "leiJiItems", WireKind::Message, true, false, false, false}, {6, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevLeiJiLoginGiftItem", {{1, "status", WireKind::Int32, false, false, false, false}, {2, "id", WireKind::Int32, false, false, false, false}, {3, "curDays", WireKind::Int32, false, false, false, false}, {4, "totalDays", WireKind::Int32, false, false, false, false}, {5, "loginDesc", WireKind::Text, false, false, false, false}, {6, "rewardItems", WireKind::Message, true, false, false, false}, {7, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevLeiJiLoginGiftReq", {{1, "type", WireKind::Int32, false, false, false, false}, {2, "id", WireKind::Int32, false, false, false, false}}},
    {"LeiJiLoginGiftRewardResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "playerInfo", WireKind::Message, false, false, false, false}, {3, "infos", WireKind::Message, true, false, true, false}, {4, "packageItems", WireKind::Message, true, false, true, false}, {5, "vipLevelGiftResp", WireKind::Message, false, false, false, false}}},
    {"ZevOnlineGiftResp", {{1, "allRecieved", WireKind::Bool, false, false, false, false}, {2, "nextTime", WireKind::Int64, false, false, false, false}, {3, "rewarItemList", WireKind::Message, true, false, false, false}}},
    {"ZevGetOnlineGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "resp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "infos", WireKind::Message, true, false, false, false}}},
    {"ZevLevelGiftResp", {{1, "items", WireKind::Message, true, false, false, false}, {2, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"GetCreateRoleRewardResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "resp", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "wujiangInfo", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevGiftCodeReq", {{1, "code", WireKind::Text, false, false, false, false}}},
    {"ZevGiftCodeResp", {{1, "status", WireKind::Int32, false, false, false, false}, {2, "items", WireKind::Message, true, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"DailyTaskInfo", {{1, "tasks", WireKind::Message, true, true, false, false}}},
    {"DailyTaskResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "levelup", WireKind::Bool, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "infos", WireKind::Message, true, false, false, false}, {5, "packageItems", WireKind::Message, true, false, false, false}, {6, "activityPower", WireKind::Int32, false, false, false, false}, {7, "dailyTaskVitalityBoxes", WireKind::Message, true, false, false, false}}},
    {"ZevInitTaskVitalityBox", {{1, "dailyTaskVitalityBoxes", WireKind::Message, true, false, false, false}, {2, "curVitality", WireKind::Int32, false, false, false, false}}},
    {"ZevDailyTaskVitalityRewardResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "items", WireKind::Message, true, false, false, false}, {3, "infos", WireKind::Message, true, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "playerInfo", WireKind::Message, false, false, false, false}, {6, "dailyTaskVitalityBoxes", WireKind::Message, true, false, false, false}}},
    {"ZevGoalTaskResp", {{1, "tasks", WireKind::Message, true, false, false, false}, {2, "currentDay", WireKind::Int32, false, false, false, false}, {3, "totalDay", WireKind::Int32, false, false, false, false}, {4, "expireTime", WireKind::Text, false, false, false, false}, {5, "todayExpireTime", WireKind::Int64, false, false, false, false}, {6, "total", WireKind::Int32, false, false, false, false}, {7, "totalReceived", WireKind::Bool, false, false, false, false}, {8, "totalRewards", WireKind::Message, true, false, false, false}, {9, "onSaleItems", WireKind::Message, true, false, false, false}, {10, "isGoalTaskGet", WireKind::Bool, false, false, false, false}}},
    {"ZevGoalTaskItem", {{1, "day", WireKind::Int32, false, false, false, false}, {2, "taskId", WireKind::Text, false, false, false, false}, {3, "taskType", WireKind::Text, false, false, false, false}, {4, "needCount", WireKind::Int32, false, false, false, false}, {5, "currentCount", WireKind::Int32, false, false, false, false}, {6, "status", WireKind::Int32, false, false, false, false}, {7, "rewards", WireKind::Message, true, true, false, false}, {8, "val", WireKind::Int32, false, true, false, false}}},
    {"ZevGoalTaskLimitBuyItem", {{1, "day", WireKind::Int32, false, false, false, false}, {2, "itemId", WireKind::Text, false, false, false, false}, {3, "count", WireKind::Int32, false, false, false, false}, {4, "price", WireKind::Int32, false, false, false, false}, {5, "canBuyTimes", WireKind::Int32, false, false, false, false}, {6, "discount", WireKind::Int32, false, false, false, false}, {7, "taskId", WireKind::Text, false, false, false, false}, {8, "status", WireKind::Int32, false, false, false, false}, {9, "maxTimes", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGoalTaskReq", {{1, "taskId", WireKind::Text, false, false, false, false}}},
    {"ZevRewardGoalTaskResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "playerInfo", WireKind::Message, false, false, false, false}, {3, "infos", WireKind::Message, true, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "fightSoulItems", WireKind::Message, true, false, false, false}, {6, "item", WireKind::Message, false, false, false, false}, {7, "total", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardGoalTaskTotalResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "playerInfo", WireKind::Message, false, false, false, false}, {3, "infos", WireKind::Message, true, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "totalReceived", WireKind::Bool, false, false, false, false}, {6, "rewardItem", WireKind::Message, false, false, false, false}, {7, "isCloseInterFace", WireKind::Bool, false, false, false, false}}},
    {"ZevBuyOnSaleItemReq", {{1, "taskId", WireKind::Text, false, false, false, false}}},
    {"ZevRewardGoalTaskLimitTimeBuy", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "playerInfo", WireKind::Message, false, false, false, false}, {3, "infos", WireKind::Message, true, false, false, false}, {4, "items", WireKind::Message, true, false, false, false}, {5, "item", WireKind::Message, false, false, false, false}}},
    {"ZevFreePowerResp", {{1, "id", WireKind::Int32, false, false, false, false}, {2, "timesup", WireKind::Bool, false, false, false, false}, {3, "times", WireKind::Message, true, false, false, false}, {4, "freePowerType", WireKind::Int32, false, false, false, false}}},
    {"ZevFreePowerTime", {{1, "id", WireKind::Int32, false, false, false, false}, {2, "received", WireKind::Bool, false, false, false, false}, {3, "startTime", WireKind::Int64, false, false, false, false}, {4, "endTime", WireKind::Int64, false, false, false, false}, {5, "freePowerType", WireKind::Int32, false, false, false, false}}},
    {"ZevGetFreePowerReq", {{1, "id", WireKind::Int32, false, false, false, false}, {2, "wuJiangName", WireKind::Text, false, false, false, false}, {3, "clickCount", WireKind::Int32, false, false, false, false}}},
    {"ZevGetFreePowerResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "addPower", WireKind::Int32, false, false, false, false}, {3, "freePowerResp", WireKind::Message, false, false, false, false}, {4, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevGuideListPB", {{1, "guides", WireKind::Message, true, false, false, false}}},
    {"GuidePB", {{1, "index", WireKind::Int32, false, false, false, false}, {2, "unlockLevel", WireKind::Int32, false, false, false, false}, {3, "unlockLevelId", WireKind::Int32, false, false, false, false}, {4, "finished", WireKind::Bool, false, false, false, false}, {5, "steps", WireKind::Message, true, false, false, false}}},
    {"GuideItemPB", {{1, "step", WireKind::Int32, false, false, false, false}, {2, "finished", WireKind::Bool, false, false, false, false}}},
    {"ZevDailyTaskVitalityBox", {{1, "boxId", WireKind::Text, false, false, false, false}, {2, "status", WireKind::Int32, false, false, false, false}, {3, "items", WireKind::Message, true, false, false, false}, {4, "vitality", WireKind::Int32, false, false, false, false}}},
    {"SkipGuideReq", {{1, "guide", WireKind::Message, false, false, false, false}, {2, "skipStep", WireKind::Int32, false, false, false, false}, {3, "level", WireKind::Int32, false, false, false, false}, {4, "levelId", WireKind::Int32, false, false, false, false}}},
};

TEST(SignInAndTaskMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::CheckFieldTables(Catalogue);
}

TEST(SignInAndTaskMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(Catalogue);
}

TEST(SignInAndTaskMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(Catalogue);
}

} // namespace
} // namespace zev
