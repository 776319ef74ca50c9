/*
 * Turns calls from the carnival and donation windows into server requests. A function pairs one
 * descriptor from Requests with a request object and two callbacks, and hands them to the facade.
 * Some go straight to ZevHttpRequest, the others through mode_request::PassThrough. Nothing here
 * looks at a reply or writes to a cache, so a window must store what it needs in its own
 * onFinished. The functions share no state and need no order among themselves; the donation calls
 * do read the player held by the facade when they are called.
 */
#include "api/events/carnival_windows_api.h"

#include "api/mode_request.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/carnival.h"
#include "protocol/requests/recharge.h"

#include <utility>

namespace zev
{
namespace
{
// Builds the request for the two donations sent through PassThrough. With no player loaded it
// still returns a request, with accStr left as constructed, so the result is never null and the
// donation is still sent.
Ref<ServerAccept> DonorAccept(const ZevHttpWrapper& facade)
{
    // A new object per call, so two donations under way at once don't share a request.
    auto request = MakeRef<ServerAccept>();
    // The handle is tested before playerId is read, since there may be no player yet.
    if (const Ref<ZevPlayerInfo>& player = facade.ZevPlayerInfo())
        request->accStr = player->playerId;
    return request;
}
} // namespace

// Takes the bare type and builds the request itself, unlike the gift claims below, which expect a
// finished request. The type goes out as given, with no range check.
void ZevGetSigleActivity(ZevHttpWrapper& facade, int32_t type, CarnivalReply<SigleActivityResp> onFinished,
                         CarnivalError onError)
{
    auto request = MakeRef<SigleActivityReq>();
    request->type = type;
    // The type must be set before this line, because the move gives the request away and the local
    // handle must not be used afterwards.
    facade.ZevHttpRequest(Requests::GetSigleActivity, std::move(request), std::move(onFinished), std::move(onError));
}

// The caller fills the request completely; no field is added or changed on the way to the facade.
void ZevGetDailyTaskGift(ZevHttpWrapper& facade, Ref<GetHuoDongTaskGiftReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::GetDailyTaskGift, std::move(req), std::move(onFinished), std::move(onError));
}

// Shares its request and reply types with ZevGetAccDuiHuanGift, so the descriptor alone decides
// which exchange is claimed. The compiler would not notice if the two were swapped.
void ZevGetDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                       CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::GetDuiHuanGift, std::move(req), std::move(onFinished), std::move(onError));
}

// Differs from ZevGetDuiHuanGift in the descriptor alone; a change to how one is sent probably
// belongs in both.
void ZevGetAccDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                          CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::GetAccDuiHuanGift, std::move(req), std::move(onFinished), std::move(onError));
}

// Fills in the player as DonorAccept does, but sends through ZevHttpRequest directly instead of
// PassThrough.
void ZevArrowByGrasShipDonate(ZevHttpWrapper& facade, CarnivalReply<BuildCaoChuanJieJianResp> onFinished,
                              CarnivalError onError)
{
    auto request = MakeRef<ServerAccept>();
    // Without a player the request still goes out, with accStr as constructed.
    if (const Ref<ZevPlayerInfo>& player = facade.ZevPlayerInfo())
        request->accStr = player->playerId;
    facade.ZevHttpRequest(Requests::ArrowByGrasShipDonate, std::move(request), std::move(onFinished),
                          std::move(onError));
}

// The counterpart to the donation above: here the caller supplies the request, and the player's id
// is not filled in for him.
void ZevArrowByGrasShipActivityReward(ZevHttpWrapper& facade, Ref<CaoChuanJieJianTargertRewardReq> req,
                                      CarnivalReply<CaoChuanJieJianTarfgerRewardResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::ArrowByGrasShipActivityReward, std::move(req), std::move(onFinished),
                          std::move(onError));
}

// First of six claims, down to ZevGetNewLianXuGift, with the same request and reply types. When
// adding or copying one, check the descriptor by eye, because a wrong one still compiles.
void ZevGetNewDailyPayGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                           CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    // The callbacks were taken by value, so moving them on avoids copying whatever they captured.
    // They are empty or unspecified after this call and must not be used again.
    mode_request::PassThrough(facade, Requests::GetNewDailyPayGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetNewSpendGoldGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                            CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetNewSpendGoldGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetNewAccConsumptionGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                                 CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetNewAccConsumptionGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetNewAccPayGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetNewAccPayGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetNewAccLoginGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                           CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetNewAccLoginGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetNewLianXuGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetNewLianXuGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// First of four limited-offer claims that share rightActivityClickReq with the claims above but
// answer with QiangGouGiftResp, so a reply handler written for those does not fit here.
void ZevGetPlayerLimitTimeGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                               CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetPlayerLimitTimeGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetPlayerLimitTimeDailyGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                                    CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetPlayerLimitTimeDailyGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// The signature matches the two player offers above; the zone descriptor is the sole difference.
void ZevGetLimitTimeZoneGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                             CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetLimitTimeZoneGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevGetLimitTimeZoneAccGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                                CarnivalReply<QiangGouGiftResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::GetLimitTimeZoneAccGift, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// Has request and reply types of its own, so its callback can't be shared with the snowman's box
// below.
void ZevAllOfTheArmedForcesActivityReward(ZevHttpWrapper& facade, Ref<DaYanSanJunTargertRewardReq> req,
                                          CarnivalReply<DaYanSanJunTarfgerRewardResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::AllOfTheArmedForcesActivityReward, std::move(req),
                              std::move(onFinished), std::move(onError));
}

void ZevRewardSnowMan(ZevHttpWrapper& facade, Ref<SnowManTargertRewardReq> req,
                      CarnivalReply<SnowManTarfgerRewardResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::RewardSnowMan, std::move(req), std::move(onFinished),
                              std::move(onError));
}
// Takes no request from the caller, since the player's id is the one field set.
void ZevAllOfTheArmedForcesDonate(ZevHttpWrapper& facade, CarnivalReply<BuildDaYanSanJunResp> onFinished,
                                  CarnivalError onError)
{
    // DonorAccept runs while the arguments are built, so the id is that of the player loaded at
    // the time of the call, not when the reply arrives.
    mode_request::PassThrough(facade, Requests::AllOfTheArmedForcesDonate, DonorAccept(facade), std::move(onFinished),
                              std::move(onError));
}

// Same steps as ZevAllOfTheArmedForcesDonate, with its own descriptor and reply type.
void ZevBuildSnowMan(ZevHttpWrapper& facade, CarnivalReply<BuildSnowManResp> onFinished, CarnivalError onError)
{
    mode_request::PassThrough(facade, Requests::BuildSnowMan, DonorAccept(facade), std::move(onFinished),
                              std::move(onError));
}
} // namespace zev
