/*
 * Describes the calls for payments, cards, welfare and event gifts. The event gifts share one
 * response type while their requests come in three kinds, so the entry has to be consulted for
 * what to send. The cards and the remaining rewards mostly have response types of their own. No
 * flag is overridden, so reward calls here use the default retry setting, unlike those in the mail
 * or task groups.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct CallOutGiftRewardsReq;
struct ConditionalRewardResp;
struct DayPayLittleRewardResp;
struct GetHuoDongTaskGiftReq;
struct LifeTimeCardResp;
struct RewardLifeTimeCardGiftResp;
struct RewardLifeTimeCardResp;
struct RewardWelfareReq;
struct ServerAccept;
struct ZevCaiShenResp;
struct ZevCallOutGiftResp;
struct ZevCheckBuyGiftResp;
struct ZevConditionGiftReq;
struct ZevDayPayLittleReq;
struct ZevGetHuoDongGiftReq;
struct ZevGetHuoDongGiftResp;
struct ZevHuntSoulGiftResp;
struct ZevJuBaoPenResp;
struct ZevLookForGiftResp;
struct ZevMonthCardResp;
struct ZevRewardCaiShenResp;
struct ZevRewardCallOutGiftResp;
struct ZevRewardFirstPayGiftReq;
struct ZevRewardFirstPayGiftResp;
struct ZevRewardGrowthFundReq;
struct ZevRewardGrowthFundResp;
struct ZevRewardJuBaoPenResp;
struct ZevRewardMonthCardGiftResp;
struct ZevRewardMonthCardResp;
struct ZevRewardVIPGiftResp;
struct ZevRewardWelfareResp;
// The small first letter belongs to the type name and puts it last in the ASCII-sorted list.
struct rightActivityClickReq;

namespace Requests
{
// The messages are named after DayPayLittle, so a search for the call's name will not find their
// fields.
ZEV_REQUEST(ChaoZhiGiftReward, "chaoZhiGiftReward", ZevDayPayLittleReq, DayPayLittleRewardResp);
ZEV_REQUEST(CheckBuyGift, "checkBuyGift", ServerAccept, ZevCheckBuyGiftResp);
ZEV_REQUEST(GetConditionalReward, "getConditionalReward", ZevConditionGiftReq, ConditionalRewardResp);
ZEV_REQUEST(GetDailyPayGift, "GetDailyPayGift", ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp);
// Alone among the gift calls in sending GetHuoDongTaskGiftReq, though the answer is the common
// ZevGetHuoDongGiftResp.
ZEV_REQUEST(GetDailyTaskGift, "GetDailyTaskGift", GetHuoDongTaskGiftReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetFirstPayGift, "GetFirstPayGift", ZevRewardFirstPayGiftReq, ZevRewardFirstPayGiftResp);
ZEV_REQUEST(GetHuntSoulGift, "GetHuntSoulGift", ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp);
// Collecting the card and collecting its gift are two calls with different answers, and
// InitLifeTimeCard has a third; the month card is split in the same way.
ZEV_REQUEST(GetLifeTimeCard, "GetLifeTimeCard", ServerAccept, RewardLifeTimeCardResp);
ZEV_REQUEST(GetLifeTimeCardGift, "GetLifeTimeCardGift", ServerAccept, RewardLifeTimeCardGiftResp);
ZEV_REQUEST(GetLookForGift, "GetLookForGift", ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetMonthCard, "GetMonthCard", ServerAccept, ZevRewardMonthCardResp);
ZEV_REQUEST(GetMonthCardGift, "GetMonthCardGift", ServerAccept, ZevRewardMonthCardGiftResp);
ZEV_REQUEST(GetNewAccConsumptionGift, "GetNewAccConsumptionGift", rightActivityClickReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetNewAccLoginGift, "GetNewAccLoginGift", rightActivityClickReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetNewAccPayGift, "GetNewAccPayGift", rightActivityClickReq, ZevGetHuoDongGiftResp);
// Close in name to GetDailyPayGift but sends rightActivityClickReq in place of
// ZevGetHuoDongGiftReq. GetNewSpendGoldGift and GetSpendGoldGift differ in the same way, so the
// request cannot be reused when switching between them.
ZEV_REQUEST(GetNewDailyPayGift, "GetNewDailyPayGift", rightActivityClickReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetNewLianXuGift, "GetNewLianXuGift", rightActivityClickReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetNewSpendGoldGift, "GetNewSpendGoldGift", rightActivityClickReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetPayDayGift, "GetPayDayGift", ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetPayGift, "GetPayGift", ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(GetSpendGoldGift, "GetSpendGoldGift", ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp);
ZEV_REQUEST(HanHuaInit, "hanHuaInit", CallOutGiftRewardsReq, ZevCallOutGiftResp);
// Shares CallOutGiftRewardsReq with HanHuaInit, so only the name separates loading from collecting
// on the request side. The small r is in the identifier and in the string.
ZEV_REQUEST(HanHuarewards, "hanHuarewards", CallOutGiftRewardsReq, ZevRewardCallOutGiftResp);
ZEV_REQUEST(InitLifeTimeCard, "InitLifeTimeCard", ServerAccept, LifeTimeCardResp);
ZEV_REQUEST(InitMonthCard, "InitMonthCard", ServerAccept, ZevMonthCardResp);
ZEV_REQUEST(LoadHuntSoulGift, "LoadHuntSoulGift", ServerAccept, ZevHuntSoulGiftResp);
ZEV_REQUEST(LoadLookForGift, "LoadLookForGift", ServerAccept, ZevLookForGiftResp);
ZEV_REQUEST(RefreshCaiShen, "RefreshCaiShen", ServerAccept, ZevCaiShenResp);
ZEV_REQUEST(RefreshJuBaoPen, "RefreshJuBaoPen", ServerAccept, ZevJuBaoPenResp);
// Same ServerAccept request as RefreshCaiShen, but a different answer; the JuBaoPen calls follow
// the same split between Refresh and Reward.
ZEV_REQUEST(RewardCaiShen, "RewardCaiShen", ServerAccept, ZevRewardCaiShenResp);
ZEV_REQUEST(RewardGrowthFund, "RewardGrowthFund", ZevRewardGrowthFundReq, ZevRewardGrowthFundResp);
ZEV_REQUEST(RewardJuBaoPen, "RewardJuBaoPen", ServerAccept, ZevRewardJuBaoPenResp);
ZEV_REQUEST(RewardMonthCardWelfare, "RewardMonthCardWelfare", RewardWelfareReq, ZevRewardWelfareResp);
ZEV_REQUEST(RewardVIPGift, "RewardVIPGift", ServerAccept, ZevRewardVIPGiftResp);
} // namespace Requests
} // namespace zev
