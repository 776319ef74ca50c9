/*
 * Sends the friend windows' requests by handing a descriptor, a request body and the two callbacks
 * to mode_request::PassThrough. Calls aimed at one player or one name build their body through
 * FriendSingle, calls with no parameters send a fresh ServerAccept, and the multiple application
 * takes a body the caller has filled. No state is kept here between calls, so what a reply changes
 * is up to the onFinished handler.
 */
#include "api/social/friends_api.h"

#include "api/mode_request.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"
#include "protocol/requests/social.h"

#include <utility>

namespace zev
{
namespace
{
// Builds a new body per call, so two requests in flight never share one. Only playerId is set;
// other fields stay as constructed. The reference is read here, before PassThrough is entered, and
// is not kept.
Ref<ZevSingleReq> FriendSingle(const Text& playerId)
{
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = playerId;
    return req;
}
} // namespace

void ZevCheckApplies(ZevHttpWrapper& facade, FriendReply<ZevInitApplyResp> onFinished, FriendError onError)
{
    mode_request::PassThrough(facade, Requests::CheckApplies, MakeRef<ServerAccept>(), std::move(onFinished),
                              std::move(onError));
}

void ZevSingleAgree(ZevHttpWrapper& facade, const Text& playerId, FriendReply<ZevSingleAgreeResp> onFinished,
                    FriendError onError)
{
    mode_request::PassThrough(facade, Requests::SingleAgree, FriendSingle(playerId), std::move(onFinished),
                              std::move(onError));
}

void ZevRefuseOnce(ZevHttpWrapper& facade, const Text& playerId, FriendReply<ServerAccept> onFinished,
                   FriendError onError)
{
    mode_request::PassThrough(facade, Requests::RefuseOnce, FriendSingle(playerId), std::move(onFinished),
                              std::move(onError));
}

void ZevAgreeAll(ZevHttpWrapper& facade, FriendReply<ZevAllAgreeResp> onFinished, FriendError onError)
{
    mode_request::PassThrough(facade, Requests::AgreeAll, MakeRef<ServerAccept>(), std::move(onFinished),
                              std::move(onError));
}

void ZevRefuseAll(ZevHttpWrapper& facade, FriendReply<ServerAccept> onFinished, FriendError onError)
{
    // Shares the RefuseOnce descriptor with ZevRefuseOnce; the unset playerId alone makes it mean
    // everyone. Filling that field here would narrow the refusal to one player.
    mode_request::PassThrough(facade, Requests::RefuseOnce, MakeRef<ZevSingleReq>(), std::move(onFinished),
                              std::move(onError));
}

void ZevRefreshFriend(ZevHttpWrapper& facade, FriendReply<ZevRefreshFriendResp> onFinished, FriendError onError)
{
    mode_request::PassThrough(facade, Requests::RefreshFriend, MakeRef<ServerAccept>(), std::move(onFinished),
                              std::move(onError));
}

void ZevSearchFriend(ZevHttpWrapper& facade, const Text& name, FriendReply<ZevSearchResult> onFinished,
                     FriendError onError)
{
    // The search text travels in the playerId field, since the search reuses the single-player
    // body: searching for "Ann" sends playerId = "Ann".
    mode_request::PassThrough(facade, Requests::SearchFriend, FriendSingle(name), std::move(onFinished),
                              std::move(onError));
}

void ZevMultApplyFriends(ZevHttpWrapper& facade, Ref<ZevMultApply> req, FriendReply<ZevMultApplyResp> onFinished,
                         FriendError onError)
{
    mode_request::PassThrough(facade, Requests::MultApply, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
