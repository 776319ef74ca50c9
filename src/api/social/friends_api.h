#pragma once

// The friend windows' requests for applications and candidates through the facade. Each is the generic request
// with its descriptor's flags; the reply goes to the caller unchanged, a null one too, while the facade lives.
// Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ServerAccept;
struct ZevAllAgreeResp;
struct ZevInitApplyResp;
struct ZevMultApply;
struct ZevMultApplyResp;
struct ZevRefreshFriendResp;
struct ZevSearchResult;
struct ZevSingleAgreeResp;

template <class T> using FriendReply = std::function<void(const Ref<T>&)>;
using FriendError = std::function<void()>;

/// "CheckApplies": the applications waiting for the player.
void ZevCheckApplies(ZevHttpWrapper& facade, FriendReply<ZevInitApplyResp> onFinished, FriendError onError = nullptr);
/// "SingleAgree": that player's application agreed.
void ZevSingleAgree(ZevHttpWrapper& facade, const Text& playerId, FriendReply<ZevSingleAgreeResp> onFinished,
                    FriendError onError = nullptr);
/// "RefuseOnce": that player's application refused.
void ZevRefuseOnce(ZevHttpWrapper& facade, const Text& playerId, FriendReply<ServerAccept> onFinished,
                   FriendError onError = nullptr);
/// "AgreeAll": every application agreed.
void ZevAgreeAll(ZevHttpWrapper& facade, FriendReply<ZevAllAgreeResp> onFinished, FriendError onError = nullptr);
/// "RefuseOnce" without a player (an empty body): every application refused.
void ZevRefuseAll(ZevHttpWrapper& facade, FriendReply<ServerAccept> onFinished, FriendError onError = nullptr);
/// "RefreshFriend": new candidates.
void ZevRefreshFriend(ZevHttpWrapper& facade, FriendReply<ZevRefreshFriendResp> onFinished,
                      FriendError onError = nullptr);
/// "SearchFriend": a player by name.
void ZevSearchFriend(ZevHttpWrapper& facade, const Text& name, FriendReply<ZevSearchResult> onFinished,
                     FriendError onError = nullptr);
/// "MultApply": applications to several players.
void ZevMultApplyFriends(ZevHttpWrapper& facade, Ref<ZevMultApply> req, FriendReply<ZevMultApplyResp> onFinished,
                         FriendError onError = nullptr);
} // namespace zev
