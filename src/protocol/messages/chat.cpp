/*
 * Describes the chat messages to the protocol layer. Each Info() pairs field numbers with the
 * members of its struct, builds that description on the first call and returns the same object
 * from then on. The registrar at the end collects the addresses of these functions, so a message
 * takes part only if it has both an Info() and an entry there. The code keeps no other state.
 */
#include "protocol/messages/chat.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevNewBlockPlayer::Info()
{
    using M = ZevNewBlockPlayer;
    static const MessageInfo info = Describe<M>("ZevNewBlockPlayer", {
        {1, ZEV_MEMBER(playerID)},
        {2, ZEV_MEMBER(serverId)},
        {3, ZEV_MEMBER(nickName)},
        {4, ZEV_MEMBER(head)},
    });
    return info;
}

const MessageInfo& ZevChatInitInfo::Info()
{
    using M = ZevChatInitInfo;
    // A function-local static is initialised once, even when several threads make the first call
    // together, and lives until the program ends, so callers may keep the returned reference.
    static const MessageInfo info = Describe<M>("ZevChatInitInfo", {
        {1, ZEV_MEMBER(isInLegion)},
        {2, ZEV_MEMBER(legionId)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(blockPlayers)},
        {5, ZEV_MEMBER(callOutGiftResp)},
        {6, ZEV_MEMBER(friends)},
        {7, ZEV_MEMBER(limitVipLevel)},
    });
    return info;
}

const MessageInfo& ZevSysChatReq::Info()
{
    using M = ZevSysChatReq;
    static const MessageInfo info = Describe<M>("ZevSysChatReq", {
        {1, ZEV_MEMBER(time)},
        {2, ZEV_MEMBER(chatType)},
    });
    return info;
}

const MessageInfo& ZevSysSingleChatReq::Info()
{
    using M = ZevSysSingleChatReq;
    // Here time is an int32_t, as in ZevSingleChatReq, whereas ZevSysChatReq and ZevDoChatReq
    // carry it as Text; code cannot be moved between the two pairs unchanged.
    static const MessageInfo info = Describe<M>("ZevSysSingleChatReq", {
        {1, ZEV_MEMBER(time)},
        {2, ZEV_MEMBER(friendId)},
    });
    return info;
}

const MessageInfo& ZevDoChatReq::Info()
{
    using M = ZevDoChatReq;
    static const MessageInfo info = Describe<M>("ZevDoChatReq", {
        {1, ZEV_MEMBER(time)},
        {2, ZEV_MEMBER(content)},
        {3, ZEV_MEMBER(chatType)},
    });
    return info;
}

const MessageInfo& ZevSingleChatReq::Info()
{
    using M = ZevSingleChatReq;
    static const MessageInfo info = Describe<M>("ZevSingleChatReq", {
        {1, ZEV_MEMBER(time)},
        {2, ZEV_MEMBER(friendId)},
        {3, ZEV_MEMBER(content)},
    });
    return info;
}

const MessageInfo& ZevBlockPlayerResp::Info()
{
    using M = ZevBlockPlayerResp;
    static const MessageInfo info = Describe<M>("ZevBlockPlayerResp", {
        {1, ZEV_MEMBER(blockPlayers)},
    });
    return info;
}

const MessageInfo& ZevMainChatReq::Info()
{
    using M = ZevMainChatReq;
    static const MessageInfo info = Describe<M>("ZevMainChatReq", {
        {1, ZEV_MEMBER(requireOne)},
    });
    return info;
}

const MessageInfo& ZevMainChatDetail::Info()
{
    using M = ZevMainChatDetail;
    static const MessageInfo info = Describe<M>("ZevMainChatDetail", {
        {1, ZEV_MEMBER(sender)},
        {2, ZEV_MEMBER(context)},
        {3, ZEV_MEMBER(time)},
    });
    return info;
}

const MessageInfo& ZevMainChatInfo::Info()
{
    using M = ZevMainChatInfo;
    static const MessageInfo info = Describe<M>("ZevMainChatInfo", {
        {1, ZEV_MEMBER(detailList)},
    });
    return info;
}

const MessageInfo& ZevChatDetail::Info()
{
    using M = ZevChatDetail;
    // The numbering agrees with ZevMainChatDetail only for 1 and 2: number 3 is time there but vip
    // here, where time is 4.
    static const MessageInfo info = Describe<M>("ZevChatDetail", {
        {1, ZEV_MEMBER(sender)},
        {2, ZEV_MEMBER(context)},
        {3, ZEV_MEMBER(vip)},
        {4, ZEV_MEMBER(time)},
        {5, ZEV_MEMBER(isMy)},
        {6, ZEV_MEMBER(textureName)},
        {7, ZEV_MEMBER(senderId)},
        {8, ZEV_MEMBER(isFriend)},
    });
    return info;
}

const MessageInfo& ZevChatInfo::Info()
{
    using M = ZevChatInfo;
    // The list numbered 15 is marked Absent because its member, unlike the other lists here,
    // starts without a list object. Readers have to tell "no list" from "empty list" before using
    // it, and the mark must stay in step with the member's initialiser.
    static const MessageInfo info = Describe<M>("ZevChatInfo", {
        {1, ZEV_MEMBER(detailList)},
        {2, ZEV_MEMBER(time)},
        {3, ZEV_MEMBER(num_xiaolaba)},
        {4, ZEV_MEMBER(headTex)},
        {5, ZEV_MEMBER(silenced)},
        {6, ZEV_MEMBER(silenceHour)},
        {7, ZEV_MEMBER(num_dalaba)},
        {8, ZEV_MEMBER(num_jinlaba)},
        {9, ZEV_MEMBER(success)},
        {10, ZEV_MEMBER(serverTime)},
        {11, ZEV_MEMBER(packageItems)},
        {12, ZEV_MEMBER(playerInfo)},
        {13, ZEV_MEMBER(wujiangsList)},
        {14, ZEV_MEMBER(status)},
        {15, ZEV_MEMBER(rewardItems), field::Absent},
    });
    return info;
}

const MessageInfo& ZevChatHeadsInfo::Info()
{
    using M = ZevChatHeadsInfo;
    static const MessageInfo info = Describe<M>("ZevChatHeadsInfo", {
        {1, ZEV_MEMBER(wujiangIds)},
    });
    return info;
}

namespace chat_records
{
// Holds function addresses, not finished descriptions, so naming a message here does not depend on
// its description having been built. A new message must be added by hand; leaving it out still
// compiles.
const MessageRegistrar registrar{
    &ZevNewBlockPlayer::Info, &ZevChatInitInfo::Info, &ZevSysChatReq::Info, &ZevSysSingleChatReq::Info,
    &ZevDoChatReq::Info, &ZevSingleChatReq::Info, &ZevBlockPlayerResp::Info, &ZevMainChatReq::Info,
    &ZevMainChatDetail::Info, &ZevMainChatInfo::Info, &ZevChatDetail::Info, &ZevChatInfo::Info,
    &ZevChatHeadsInfo::Info};
} // namespace chat_records
} // namespace zev
