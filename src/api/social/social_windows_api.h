#pragma once

// The friend and legion windows' own requests through the facade. Each is the generic request with encipher,
// decipher, busy indicator and retry on; the player records that a reply carries are folded into the player
// record (while the facade lives) before the caller hears the reply, a null one too. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ServerAccept;
struct ZevGainResp;
struct ZevInitFriendResp;
struct ZevLegionBattleResp;
struct ZevLegionWarRewardResp;
struct ZevPlayerBaseInfo;
struct ZevRewardResp;

template <class T> using SocialReply = std::function<void(const Ref<T>&)>;
using SocialError = std::function<void()>;

/// "CheckFriends": the friend page's list, asked for the window itself (the facade's own list is apart).
void ZevCheckFriends(ZevHttpWrapper& facade, SocialReply<ZevInitFriendResp> onFinished, SocialError onError = nullptr);
/// "SingleGain": the power a friend sent; the reply's player record is copied into the player's.
void ZevSingleGain(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevGainResp> onFinished,
                   SocialError onError = nullptr);
/// "GainAll": the power every friend sent; the reply's player record is copied into the player's.
void ZevGainAll(ZevHttpWrapper& facade, SocialReply<ZevGainResp> onFinished, SocialError onError = nullptr);
/// "SingleReward": power sent to one friend.
void ZevSingleReward(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevRewardResp> onFinished,
                     SocialError onError = nullptr);
/// "RewardAll": power sent to every friend.
void ZevRewardAll(ZevHttpWrapper& facade, SocialReply<ZevRewardResp> onFinished, SocialError onError = nullptr);
/// "DeleteFriend" for those ids.
void ZevDeleteFriends(ZevHttpWrapper& facade, const List<Text>& ids, SocialReply<ServerAccept> onFinished,
                      SocialError onError = nullptr);
/// "FriendDetail": another player's profile.
void ZevFriendDetail(ZevHttpWrapper& facade, const Text& playerId, SocialReply<ZevPlayerBaseInfo> onFinished,
                     SocialError onError = nullptr);

/// "LegionBattle" against that member; on success the reply's player record is copied into the player's.
void ZevLegionBattle(ZevHttpWrapper& facade, const Text& oppId, SocialReply<ZevLegionBattleResp> onFinished,
                     SocialError onError = nullptr);
/// "LegionWarReward": the legion war's rewards of that legion.
void ZevLegionWarReward(ZevHttpWrapper& facade, int32_t legionId, SocialReply<ZevLegionWarRewardResp> onFinished,
                        SocialError onError = nullptr);
} // namespace zev
