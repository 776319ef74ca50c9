#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ZevGetFightRewardReq;
struct ZevGetFightRewardResp;
struct ZevRewardLevelGiftReq;
struct ZevRewardLevelGiftResp;
struct ZevRewardVIPLevelGiftReq;
struct ZevRewardVIPLevelGiftResp;

namespace Requests
{
ZEV_REQUEST(GetFightReward, "GetFightReward", ZevGetFightRewardReq, ZevGetFightRewardResp);
ZEV_REQUEST(RewardLevelGift, "RewardLevelGift", ZevRewardLevelGiftReq, ZevRewardLevelGiftResp);
ZEV_REQUEST(RewardVIPLevelGift, "RewardVIPLevelGift", ZevRewardVIPLevelGiftReq, ZevRewardVIPLevelGiftResp);
} // namespace Requests
} // namespace zev
