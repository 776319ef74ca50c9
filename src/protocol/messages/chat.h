#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"


namespace zev
{

/// A player whom the player has blocked in the chat.
struct ZevNewBlockPlayer final : MessageBase
{
    Text playerID;
    Text serverId;
    Text nickName;
    Text head;

    static const MessageInfo& Info();
};

/// What the chat needs at start-up.
struct ZevChatInitInfo final : MessageBase
{
    bool isInLegion = false;
    int32_t legionId = 0;
    Ref<ZevPlayerBaseInfo> playerInfo;
    List<Ref<ZevNewBlockPlayer>> blockPlayers = List<Ref<ZevNewBlockPlayer>>::New();
    Ref<ZevCallOutGiftResp> callOutGiftResp;
    List<Ref<ZevFriendRecord>> friends = List<Ref<ZevFriendRecord>>::New();
    int32_t limitVipLevel = 0;

    static const MessageInfo& Info();
};

/// Request of "syncChatInfo".
struct ZevSysChatReq final : MessageBase
{
    Text time;
    int32_t chatType = 0;

    static const MessageInfo& Info();
};

/// Request of "SysSingleChat".
struct ZevSysSingleChatReq final : MessageBase
{
    int32_t time = 0;
    Text friendId;

    static const MessageInfo& Info();
};

/// Request of "DoNewChat" and "doChat".
struct ZevDoChatReq final : MessageBase
{
    Text time;
    Text content;
    int32_t chatType = 0;

    static const MessageInfo& Info();
};

/// Request of "DoSingleChat".
struct ZevSingleChatReq final : MessageBase
{
    int32_t time = 0;
    Text friendId;
    Text content;

    static const MessageInfo& Info();
};

/// Reply of "BlockPlayer" and "UnBlockPlayer".
struct ZevBlockPlayerResp final : MessageBase
{
    List<Ref<ZevNewBlockPlayer>> blockPlayers = List<Ref<ZevNewBlockPlayer>>::New();

    static const MessageInfo& Info();
};

/// Request of "syncMainChatInfo".
struct ZevMainChatReq final : MessageBase
{
    bool requireOne = false;

    static const MessageInfo& Info();
};

/// One line of the main city's chat summary.
struct ZevMainChatDetail final : MessageBase
{
    Text sender;
    Text context;
    Text time;

    static const MessageInfo& Info();
};

/// Reply of "syncMainChatInfo".
struct ZevMainChatInfo final : MessageBase
{
    List<Ref<ZevMainChatDetail>> detailList = List<Ref<ZevMainChatDetail>>::New();

    static const MessageInfo& Info();
};

/// One chat line as the server-side chat requests return it.
struct ZevChatDetail final : MessageBase
{
    Text sender;
    Text context;
    int32_t vip = 0;
    Text time;
    bool isMy = false;
    Text textureName;
    Text senderId;
    bool isFriend = false;

    static const MessageInfo& Info();
};

/// Reply of the server-side chat requests and of "chooseChatHead".
struct ZevChatInfo final : MessageBase
{
    List<Ref<ZevChatDetail>> detailList = List<Ref<ZevChatDetail>>::New();
    Text time;
    int32_t num_xiaolaba = 0;
    Text headTex; // the chosen head picture
    bool silenced = false;
    int32_t silenceHour = 0;
    int32_t num_dalaba = 0;
    int32_t num_jinlaba = 0;
    bool success = false;
    int64_t serverTime = 0;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> wujiangsList = List<Ref<WuJiangBase>>::New();
    int32_t status = 0;
    List<Ref<ZevRewardItem>> rewardItems; // absent until a reply fills it

    static const MessageInfo& Info();
};

/// The generals whose heads may be the player's picture; built by the facade, never sent.
struct ZevChatHeadsInfo final : MessageBase
{
    List<Text> wujiangIds = List<Text>::New();

    static const MessageInfo& Info();
};

} // namespace zev
