/*
 * Sends the cross-server PVP requests, which differ in where their message comes from. Requests
 * without input carry the message PlayerAccept makes from the facade, the formation calls pass on
 * the caller's record, and the revenge call wraps a time stamp. The two purchases share
 * SendPurchase, the one path here that writes to the facade's state before the caller is answered.
 */
#include "api/modes/cross_pvp_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/player_accept.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/melee_pvp.h"

#include <utility>

namespace zev
{
namespace
{
// Shared body of both purchases, which differ only in their descriptor. FoldWhileAlive joins the
// two steps below into one finished handler, fold first and answer second, so a caller that reads
// the player's gold in onFinished finds the reply's value there.
void SendPurchase(ZevHttpWrapper& facade, const RequestDescriptor<ServerAccept, ZevCrossPvpBuyResp>& request,
                  CrossPvpAnswer<ZevCrossPvpBuyResp> onFinished, CrossPvpAction onError)
{
    // The facade arrives as a parameter and is not captured, so the step itself keeps no reference
    // to it. The status is not read: with 100 gold held and a refusal that carries 40, the record
    // still ends at 40.
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevCrossPvpBuyResp>& reply)
    { FoldPlayer(FacadeState(f), reply->playerInfo); };
    // onFinished is moved into the closure because the reply comes after SendPurchase has returned
    // and its parameters are gone.
    auto then = [onFinished = std::move(onFinished)](const Ref<ZevCrossPvpBuyResp>& reply)
    { api::Answer(onFinished, reply); };
    facade.ZevHttpRequest(request, PlayerAccept(facade),
                          FoldWhileAlive<ZevCrossPvpBuyResp>(facade, fold, std::move(then)), std::move(onError));
}
} // namespace

void ZevInitCrossPvp(ZevHttpWrapper& facade, CrossPvpAnswer<ZevInitCrossPvpInfo> onFinished, CrossPvpAction onError)
{
    facade.ZevHttpRequest(Requests::InitCrossPvp, PlayerAccept(facade), std::move(onFinished), std::move(onError));
}

void ZevSelectCrossPvpOpp(ZevHttpWrapper& facade, CrossPvpAnswer<ZevSelectCrossPvpOppResp> onFinished,
                          CrossPvpAction onError)
{
    facade.ZevHttpRequest(Requests::SelectCrossPvpOpp, PlayerAccept(facade), std::move(onFinished), std::move(onError));
}

void ZevGetRevengeCrossPvpOpp(ZevHttpWrapper& facade, int64_t time, CrossPvpAnswer<ZevSelectCrossPvpOppResp> onFinished,
                              CrossPvpAction onError)
{
    // The time stamp is the whole input: unlike the requests made with PlayerAccept, no player id
    // is set on this message.
    auto req = MakeRef<ZevCrossRevengeReq>();
    req->time = time;
    facade.ZevHttpRequest(Requests::GetRevengeCrossPvpOpp, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevChangeCrossFormation(ZevHttpWrapper& facade, Ref<ZevCrossFormationPB> req,
                             CrossPvpAnswer<ZevCrossFormationResp> onFinished, CrossPvpAction onError)
{
    facade.ZevHttpRequest(Requests::ChangeCrossFormation, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevStartCrossPvpBattle(ZevHttpWrapper& facade, Ref<ZevCrossFormationPB> req,
                            CrossPvpAnswer<ZevBattleResp> onFinished, CrossPvpAction onError)
{
    facade.ZevHttpRequest(Requests::StartCrossPvpBattle, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevCheckCrossPvpReward(ZevHttpWrapper& facade, CrossPvpAnswer<ZevCrossPvpRewardResp> onFinished,
                            CrossPvpAction onError)
{
    facade.ZevHttpRequest(Requests::CheckCrossPvpReward, PlayerAccept(facade), std::move(onFinished),
                          std::move(onError));
}

void ZevCrossPvpBuyCount(ZevHttpWrapper& facade, CrossPvpAnswer<ZevCrossPvpBuyResp> onFinished, CrossPvpAction onError)
{
    SendPurchase(facade, Requests::CrossPvpBuyCount, std::move(onFinished), std::move(onError));
}

void ZevCrossPvpResetCD(ZevHttpWrapper& facade, CrossPvpAnswer<ZevCrossPvpBuyResp> onFinished, CrossPvpAction onError)
{
    SendPurchase(facade, Requests::CrossPvpResetCD, std::move(onFinished), std::move(onError));
}
} // namespace zev
