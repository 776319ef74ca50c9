#pragma once

// The carnival and donation windows' own requests through the facade. Each is the generic request with
// encipher, decipher, busy indicator and retry on; the windows fold the replies into their activity records
// themselves. Main thread only.

#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct BuildCaoChuanJieJianResp;
struct BuildDaYanSanJunResp;
struct BuildSnowManResp;
struct CaoChuanJieJianTarfgerRewardResp;
struct CaoChuanJieJianTargertRewardReq;
struct DaYanSanJunTarfgerRewardResp;
struct DaYanSanJunTargertRewardReq;
struct DuiHuanGiftResp;
struct GetHuoDongTaskGiftReq;
struct QiangGouGiftResp;
struct SigleActivityResp;
struct SnowManTarfgerRewardResp;
struct SnowManTargertRewardReq;
struct ZevGetHuoDongGiftResp;
struct rightActivityClickReq;

template <class T> using CarnivalReply = std::function<void(const Ref<T>&)>;
using CarnivalError = std::function<void()>;

/// "getSigleActivity": a script-drawn activity's payload.
void ZevGetSigleActivity(ZevHttpWrapper& facade, int32_t type, CarnivalReply<SigleActivityResp> onFinished,
                         CarnivalError onError = nullptr);
/// "GetDailyTaskGift": a task activity's gift.
void ZevGetDailyTaskGift(ZevHttpWrapper& facade, Ref<GetHuoDongTaskGiftReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetDuiHuanGift": an exchange.
void ZevGetDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                       CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetAccDuiHuanGift": an accumulated exchange.
void ZevGetAccDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                          CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError = nullptr);
/// "arrowByGrasShipDonate" for the player (his id in `accStr`).
void ZevArrowByGrasShipDonate(ZevHttpWrapper& facade, CarnivalReply<BuildCaoChuanJieJianResp> onFinished,
                              CarnivalError onError = nullptr);
/// "arrowByGrasShipActivityReward": a target box.
void ZevArrowByGrasShipActivityReward(ZevHttpWrapper& facade, Ref<CaoChuanJieJianTargertRewardReq> req,
                                      CarnivalReply<CaoChuanJieJianTarfgerRewardResp> onFinished,
                                      CarnivalError onError = nullptr);

// The accumulation and limited-offer panels' claims and the donation events' builds and boxes: the reply goes to
// the caller unchanged, a null one too, while the facade lives.
/// "GetNewDailyPayGift": a day's top-up gift.
void ZevGetNewDailyPayGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                           CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetNewSpendGoldGift": a day's spending gift.
void ZevGetNewSpendGoldGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                            CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetNewAccConsumptionGift": an accumulated spending gift.
void ZevGetNewAccConsumptionGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                                 CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetNewAccPayGift": an accumulated top-up gift.
void ZevGetNewAccPayGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetNewAccLoginGift": an accumulated login gift.
void ZevGetNewAccLoginGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                           CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetNewLianXuGift": a consecutive top-up gift.
void ZevGetNewLianXuGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetPlayerLimitTimeGift": a limited offer bought.
void ZevGetPlayerLimitTimeGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                               CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetPlayerLimitTimeDailyGift": a daily limited offer bought.
void ZevGetPlayerLimitTimeDailyGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                                    CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetLimitTimeZoneGift": a zone-wide limited offer bought.
void ZevGetLimitTimeZoneGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                             CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError = nullptr);
/// "GetLimitTimeZoneAccGift": a zone-wide accumulated offer bought.
void ZevGetLimitTimeZoneAccGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                                CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError = nullptr);
/// "allOfTheArmedForcesActivityReward": a target box.
void ZevAllOfTheArmedForcesActivityReward(ZevHttpWrapper& facade, Ref<DaYanSanJunTargertRewardReq> req,
                                          CarnivalReply<DaYanSanJunTarfgerRewardResp> onFinished,
                                          CarnivalError onError = nullptr);
/// "RewardSnowMan": a target box.
void ZevRewardSnowMan(ZevHttpWrapper& facade, Ref<SnowManTargertRewardReq> req,
                      CarnivalReply<SnowManTarfgerRewardResp> onFinished, CarnivalError onError = nullptr);
/// "allOfTheArmedForcesDonate" for the player (his id in `accStr`).
void ZevAllOfTheArmedForcesDonate(ZevHttpWrapper& facade, CarnivalReply<BuildDaYanSanJunResp> onFinished,
                                  CarnivalError onError = nullptr);
/// "BuildSnowMan" for the player (his id in `accStr`).
void ZevBuildSnowMan(ZevHttpWrapper& facade, CarnivalReply<BuildSnowManResp> onFinished,
                     CarnivalError onError = nullptr);
} // namespace zev
