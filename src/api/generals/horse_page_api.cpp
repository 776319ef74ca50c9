/*
 * Forwards the horse page's operations to the server, one function for each. The caller fills in
 * the request object, and the function only pairs it with its descriptor and gives both, with the
 * two callbacks, to the shared PassThrough helper. Nothing is stored or merged here, so a caller
 * that needs the caches to reflect a change has to apply the reply itself.
 */
#include "api/generals/horse_page_api.h"

#include "api/mode_request.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/horses.h"

#include <utility>

namespace zev
{
void ZevInitHorse(ZevHttpWrapper& facade, Ref<ServerAccept> req, HorsePageReply<ZevInitHorseResp> onFinished,
                  HorsePageError onError)
{
    // The request and both callbacks arrive by value and are moved on, so this function keeps no
    // hold on them after the call. The functions below follow the same pattern.
    mode_request::PassThrough(facade, Requests::InitHorse, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevHorseDetail(ZevHttpWrapper& facade, Ref<ZevHorseDetailReq> req, HorsePageReply<ZevHorseDetailPB> onFinished,
                    HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::HorseDetail, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevEquipHorse(ZevHttpWrapper& facade, Ref<ZevEquipHorseReq> req, HorsePageReply<ZevEquipHorseResp> onFinished,
                   HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::EquipHorse, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevUnloadHorse(ZevHttpWrapper& facade, Ref<ZevUnloadHorseReq> req, HorsePageReply<ZevUnloadHorseResp> onFinished,
                    HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::UnloadHorse, std::move(req), std::move(onFinished), std::move(onError));
}

// Takes the same request type as ZevEquipHorse; the descriptor and the reply type are what tell a
// swap from a first equip. Passing the wrong descriptor would therefore not show in the request
// object.
void ZevChangeHorse(ZevHttpWrapper& facade, Ref<ZevEquipHorseReq> req, HorsePageReply<ZevChangeHorseResp> onFinished,
                    HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::ChangeHorse, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevEatFodder(ZevHttpWrapper& facade, Ref<ZevEatFodderReq> req, HorsePageReply<ZevEatFodderResp> onFinished,
                  HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::EatFodder, std::move(req), std::move(onFinished), std::move(onError));
}

// Separate from ZevEatFodder down to the request and reply types, so a caller cannot reuse one
// feeding request for the other.
void ZevAutoEatFodder(ZevHttpWrapper& facade, Ref<ZevAutoEatFodderReq> req,
                      HorsePageReply<ZevAutoEatFodderResp> onFinished, HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::AutoEatFodder, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevHorseBreakup(ZevHttpWrapper& facade, Ref<ZevHorseBreakupReq> req,
                     HorsePageReply<ZevHorseBreakupResp> onFinished, HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::HorseBreakup, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevHorseConcise(ZevHttpWrapper& facade, Ref<ZevHorseConciseReq> req,
                     HorsePageReply<ZevHorseConciseResp> onFinished, HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::HorseConcise, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// A separate request from ZevHorseConcise. Nothing here links the two or remembers the reroll, so
// the caller has to send this one itself, with whatever SaveConciseReq needs.
void ZevSaveConcise(ZevHttpWrapper& facade, Ref<SaveConciseReq> req, HorsePageReply<SaveConciseResp> onFinished,
                    HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::SaveConcise, std::move(req), std::move(onFinished), std::move(onError));
}

// Sends the refresh alone. The choice is confirmed by a second request, ZevHorsePageSureTalent,
// and this function does not trigger it.
void ZevHorsePageRefreshTalent(ZevHttpWrapper& facade, Ref<ZevHorseTalentRefreshReq> req,
                               HorsePageReply<ZevHorseTalentRefreshResp> onFinished, HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::RefreshHorseTalent, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevHorsePageSureTalent(ZevHttpWrapper& facade, Ref<ZevHorseTalentRefreshSureReq> req,
                            HorsePageReply<ZevHorseTalentRefreshSureResp> onFinished, HorsePageError onError)
{
    mode_request::PassThrough(facade, Requests::SureTalent, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
