#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"


namespace zev
{

/// Who another player is, as the friend windows list him.
struct PlayerCard : MessageBase
{
    Text playerId;
    Text nickName;
    Text headTexture;
    int32_t level = 0;
    int32_t vipLevel = 0;
    int32_t fight = 0;
};

/// Another player as the friend search and the applications show him.
struct ZevPlayerRecord final : PlayerCard
{
    Text loginTime;

    static const MessageInfo& Info();
};

/// One friend of the player.
struct ZevFriendRecord final : PlayerCard
{
    bool hasPower = false;
    bool canReward = false;
    Text loginTime;
    bool hasChat = false;
    bool isSelected = false; // client-only: chosen in the friend list windows
    bool isDeleted = false;  // client-only: marked for deletion there

    static const MessageInfo& Info();
};

/// Request of the single-friend operations ("FriendDetail", "SingleGain", "SingleReward", "SingleApply",
/// "SearchFriend", "SingleAgree", "RefuseOnce") and of the battle "FriendBattle".
struct ZevSingleReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Reply of "CheckFriends".
struct ZevInitFriendResp final : MessageBase
{
    List<Ref<ZevFriendRecord>> friends = List<Ref<ZevFriendRecord>>::New();
    bool hasApply = false;
    Ref<ZevPlayerBaseInfo> myInfo;
    int32_t maxCount = 0;

    static const MessageInfo& Info();
};

/// Reply of "RefreshFriend".
struct ZevRefreshFriendResp final : MessageBase
{
    List<Ref<ZevPlayerRecord>> players = List<Ref<ZevPlayerRecord>>::New();

    static const MessageInfo& Info();
};

/// Reply of "SearchFriend"; a status other than 0 names the text "FriendStatus_" + status.
struct ZevSearchResult final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPlayerRecord> record;

    static const MessageInfo& Info();
};

/// Reply of "SingleApply".
struct ZevSingleApplyResp final : MessageBase
{
    int32_t status = 0;

    static const MessageInfo& Info();
};

/// Request "MultApply".
struct ZevMultApply final : MessageBase
{
    List<Text> targetIds = List<Text>::New();

    static const MessageInfo& Info();
};

/// Reply of "MultApply".
struct ZevMultApplyResp final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "CheckApplies".
struct ZevInitApplyResp final : MessageBase
{
    List<Ref<ZevPlayerRecord>> applies = List<Ref<ZevPlayerRecord>>::New();
    bool canInviteFriend = false;

    static const MessageInfo& Info();
};

/// Reply of "SingleAgree".
struct ZevSingleAgreeResp final : MessageBase
{
    Ref<ZevFriendRecord> friend_; // the reply's "friend", a keyword in C++

    static const MessageInfo& Info();
};

/// Reply of "AgreeAll".
struct ZevAllAgreeResp final : MessageBase
{
    List<Ref<ZevFriendRecord>> friends = List<Ref<ZevFriendRecord>>::New();

    static const MessageInfo& Info();
};

/// Request "DeleteFriend".
struct ZevDeleteFriendReq final : MessageBase
{
    List<Text> ids = List<Text>::New();

    static const MessageInfo& Info();
};

/// Reply of "SingleGain" and "GainAll".
struct ZevGainResp final : MessageBase
{
    int32_t count = 0;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Reply of "SingleReward".
struct ZevRewardResp final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Friend invitation request; no request of the client sends it.
struct ZevInviteFriendReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Friend invitation reply; no request of the client receives it.
struct ZevInviteFriendResp final : MessageBase
{
    int32_t status = 0;
    int32_t power = 0;
    bool canInviteFriend = false;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};
} // namespace zev
