/*
 * Describes the calls that load country tasks and collect their rewards. Every entry sends
 * ServerAccept, so the request type says nothing about which reward is meant; the name does that,
 * and each call has its own response type. Retry is off for all of them.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct CountryDailyTaskResp;
struct ServerAccept;
struct ZevCountryDailyTaskVitalityRewardResp;
struct ZevCountryTaskRewardResp;
struct ZevInitCountryDailyTask;
struct ZevInitCountryTaskVitalityBox;
struct ZevSingleTaskRewardResp;

namespace Requests
{
ZEV_REQUEST(GetCountryTaskPersonalReward, "getCountryTaskPersonalReward", ServerAccept, ZevSingleTaskRewardResp,
            .retry = false);
ZEV_REQUEST(GetCountryTaskReward, "getCountryTaskReward", ServerAccept, ZevCountryTaskRewardResp, .retry = false);
ZEV_REQUEST(GetCWDailyBoxReward, "getCWDailyBoxReward", ServerAccept, ZevCountryDailyTaskVitalityRewardResp,
            .retry = false);
// The answer is CountryDailyTaskResp, without the prefix the other responses in this group carry.
ZEV_REQUEST(GetCWDailyTaskReward, "getCWDailyTaskReward", ServerAccept, CountryDailyTaskResp, .retry = false);
ZEV_REQUEST(InitCountryTask, "initCountryTask", ServerAccept, ZevInitCountryTaskVitalityBox, .retry = false);
ZEV_REQUEST(InitCWDailyTask, "initCWDailyTask", ServerAccept, ZevInitCountryDailyTask, .retry = false);
} // namespace Requests
} // namespace zev
