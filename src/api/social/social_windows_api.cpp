/*
 * Sends the friend and legion windows' requests and hands each reply to the caller's callback. A
 * public function builds its request message, an empty ServerAccept where there is nothing to say,
 * and passes it to SendSocial with the descriptor that fixes the request and reply types. Replies
 * go straight to the caller, except that power gains and legion battles first pass through
 * FoldWhileAlive, which brings the reply's player record into the facade's state. Nothing is kept
 * here between calls: the callbacks are moved into the request.
 */
#include "api/social/social_windows_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/requests/common.h"
#include "protocol/requests/legion.h"
#include "protocol/requests/legion_war.h"
#include "protocol/requests/social.h"

#include <type_traits>
#include <utility>

namespace zev
{
namespace
{
// Req and Resp are deduced from the descriptor alone. type_identity_t keeps the other arguments
// out of deduction, so a wrapped handler converts to SocialReply<Resp> and a request message of
// the wrong type does not compile.
template <class Req, class Resp>
void SendSocial(ZevHttpWrapper& facade, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<Ref<Req>> req,
                std::type_identity_t<SocialReply<Resp>> onFinished, SocialError onError)
{
    facade.ZevHttpRequest(request, std::move(req), std::move(onFinished), std::move(onError));
}

// Serves the requests that name just one player: gaining from a friend, rewarding one and viewing
// a profile.
Ref<ZevSingleReq> Single(const Text& playerId)
{
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = playerId;
    return req;
}

// The caller always hears the reply, after its player record was copied in.
template <class Resp> SocialReply<Resp> FoldingPlayer(ZevHttpWrapper& facade, SocialReply<Resp> onFinished)
{
    // The work is split in two steps: the fold, which needs the facade, and the caller's step,
    // which gets only the reply. The split lets a null reply reach the caller even though the fold
    // reads reply->playerInfo.
    return FoldWhileAlive<Resp>(
        facade, [](ZevHttpWrapper& f, const Ref<Resp>& reply) { FoldPlayer(FacadeState(f), reply->playerInfo); },
        [onFinished = std::move(onFinished)](const Ref<Resp>& reply)
        {
            // Calling an empty std::function throws, so a caller that passed nullptr is skipped
            // here.
            if (onFinished)
                onFinished(reply);
        });
}
} // namespace

void ZevCheckFriends(ZevHttpWrapper& facade, SocialReply<ZevInitFriendResp> onFinished, SocialError onError)
{
    SendSocial(facade, Requests::CheckFriends, MakeRef<ServerAccept>(), std::move(onFinished), std::move(onError));
}

void ZevSingleGain(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevGainResp> onFinished,
                   SocialError onError)
{
    SendSocial(facade, Requests::SingleGain, Single(playerId), FoldingPlayer(facade, std::move(onFinished)),
               std::move(onError));
}

void ZevGainAll(ZevHttpWrapper& facade, SocialReply<ZevGainResp> onFinished, SocialError onError)
{
    SendSocial(facade, Requests::GainAll, MakeRef<ServerAccept>(), FoldingPlayer(facade, std::move(onFinished)),
               std::move(onError));
}

void ZevSingleReward(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevRewardResp> onFinished,
                     SocialError onError)
{
    SendSocial(facade, Requests::SingleReward, Single(playerId), std::move(onFinished), std::move(onError));
}

void ZevRewardAll(ZevHttpWrapper& facade, SocialReply<ZevRewardResp> onFinished, SocialError onError)
{
    SendSocial(facade, Requests::RewardAll, MakeRef<ServerAccept>(), std::move(onFinished), std::move(onError));
}

void ZevDeleteFriends(ZevHttpWrapper& facade, const List<Text>& ids, SocialReply<ServerAccept> onFinished,
                      SocialError onError)
{
    auto req = MakeRef<ZevDeleteFriendReq>();
    req->ids = ids;
    SendSocial(facade, Requests::DeleteFriend, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevFriendDetail(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevPlayerBaseInfo> onFinished,
                     SocialError onError)
{
    SendSocial(facade, Requests::FriendDetail, Single(playerId), std::move(onFinished), std::move(onError));
}

void ZevLegionBattle(ZevHttpWrapper& facade, const Text& oppId, SocialReply<ZevLegionBattleResp> onFinished,
                     SocialError onError)
{
    auto req = MakeRef<ZevLegionBattleReq>();
    req->oppId = oppId;
    // Only status_success may change the player. With gold 1 held and 40 in the reply, success
    // leaves 40 and status_NoCount leaves 1. FoldingPlayer has no such test, which is why this
    // request brings its own fold.
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevLegionBattleResp>& reply)
    {
        if (reply->status == ZevLegionBattleStatus::status_success)
            FoldPlayer(FacadeState(f), reply->playerInfo);
    };
    // This step stands outside the status test, so the caller also hears of a battle that did not
    // succeed and can read its status.
    auto then = [onFinished = std::move(onFinished)](const Ref<ZevLegionBattleResp>& reply)
    {
        if (onFinished)
            onFinished(reply);
    };
    SendSocial(facade, Requests::LegionBattle, std::move(req),
               FoldWhileAlive<ZevLegionBattleResp>(facade, std::move(fold), std::move(then)), std::move(onError));
}

void ZevLegionWarReward(ZevHttpWrapper& facade, int32_t legionId, SocialReply<ZevLegionWarRewardResp> onFinished,
                        SocialError onError)
{
    auto req = MakeRef<ZevLegionWarReq>();
    req->legionId = legionId;
    SendSocial(facade, Requests::LegionWarReward, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
