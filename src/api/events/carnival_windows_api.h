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
struct CaoChuanJieJianTarfgerRewardResp;
struct CaoChuanJieJianTargertRewardReq;
struct DuiHuanGiftResp;
struct GetHuoDongTaskGiftReq;
struct rightActivityClickReq;
struct SigleActivityResp;
struct ZevGetHuoDongGiftResp;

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
} // namespace zev
