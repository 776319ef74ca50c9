#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct DailyTaskResp;
struct GetCreateRoleRewardResp;
struct GetTotalSignRewardResp;
struct LeiJiLoginGiftRewardResp;
struct ServerAccept;
struct SignReq;
struct SignResp;
struct ZevBuyOnSaleItemReq;
struct ZevDailyTaskVitalityRewardResp;
struct ZevGetFreePowerReq;
struct ZevGetFreePowerResp;
struct ZevGetOnlineGiftResp;
struct ZevGiftCodeReq;
struct ZevGiftCodeResp;
struct ZevGoalTaskResp;
struct ZevGuideListPB;
struct ZevLeiJiLoginGiftReq;
struct ZevRewardGoalTaskLimitTimeBuy;
struct ZevRewardGoalTaskReq;
struct ZevRewardGoalTaskResp;
struct ZevRewardGoalTaskTotalResp;
struct ZevRewardLoginGiftReq;
struct ZevRewardLoginGiftResp;

namespace Requests
{
ZEV_REQUEST(CheckGuide, "CheckGuide", ZevGuideListPB, ZevGuideListPB, .retry = false);
ZEV_REQUEST(ClickReward, "clickReward", ServerAccept, DailyTaskResp, .retry = false);
ZEV_REQUEST(GetAccLoginGift, "getAccLoginGift", ZevLeiJiLoginGiftReq, LeiJiLoginGiftRewardResp, .retry = false);
ZEV_REQUEST(GetCreateRoleGift, "GetCreateRoleGift", ServerAccept, GetCreateRoleRewardResp);
ZEV_REQUEST(GetFreePower, "GetFreePower", ZevGetFreePowerReq, ZevGetFreePowerResp);
ZEV_REQUEST(GetOnlineGift, "GetOnlineGift", ServerAccept, ZevGetOnlineGiftResp);
ZEV_REQUEST(GetTotalSignReward, "GetTotalSignReward", ServerAccept, GetTotalSignRewardResp);
ZEV_REQUEST(GetVitalityBoxreWard, "getVitalityBoxreWard", ServerAccept, ZevDailyTaskVitalityRewardResp, .retry = false);
ZEV_REQUEST(InitGoalTask, "InitGoalTask", ServerAccept, ZevGoalTaskResp, .retry = false);
ZEV_REQUEST(RewardGiftCode, "RewardGiftCode", ZevGiftCodeReq, ZevGiftCodeResp);
ZEV_REQUEST(RewardGoalTask, "RewardGoalTask", ZevRewardGoalTaskReq, ZevRewardGoalTaskResp, .retry = false);
ZEV_REQUEST(RewardGoalTaskLimitTimeBuy, "RewardGoalTaskLimitTimeBuy ", ZevBuyOnSaleItemReq,
            ZevRewardGoalTaskLimitTimeBuy, .retry = false);
ZEV_REQUEST(RewardGoalTaskTotal, "RewardGoalTaskTotal", ServerAccept, ZevRewardGoalTaskTotalResp, .retry = false);
ZEV_REQUEST(RewardLoginGift, "RewardLoginGift", ZevRewardLoginGiftReq, ZevRewardLoginGiftResp);
ZEV_REQUEST(SignToday, "SignToday", SignReq, SignResp);
} // namespace Requests
} // namespace zev
