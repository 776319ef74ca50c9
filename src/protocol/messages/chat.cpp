#include "protocol/messages/chat.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevNewBlockPlayer::Info()
{
    using M = ZevNewBlockPlayer;
    static const MessageInfo info = Describe<M>("ZevNewBlockPlayer", {
        {1, &M::playerID},
        {2, &M::serverId},
        {3, &M::nickName},
        {4, &M::head},
    });
    return info;
}

const MessageInfo& ZevChatInitInfo::Info()
{
    using M = ZevChatInitInfo;
    static const MessageInfo info = Describe<M>("ZevChatInitInfo", {
        {1, &M::isInLegion},
        {2, &M::legionId},
        {3, &M::playerInfo},
        {4, &M::blockPlayers},
        {5, &M::callOutGiftResp},
        {6, &M::friends},
        {7, &M::limitVipLevel},
    });
    return info;
}

const MessageInfo& ZevSysChatReq::Info()
{
    using M = ZevSysChatReq;
    static const MessageInfo info = Describe<M>("ZevSysChatReq", {
        {1, &M::time},
        {2, &M::chatType},
    });
    return info;
}

const MessageInfo& ZevSysSingleChatReq::Info()
{
    using M = ZevSysSingleChatReq;
    static const MessageInfo info = Describe<M>("ZevSysSingleChatReq", {
        {1, &M::time},
        {2, &M::friendId},
    });
    return info;
}

const MessageInfo& ZevDoChatReq::Info()
{
    using M = ZevDoChatReq;
    static const MessageInfo info = Describe<M>("ZevDoChatReq", {
        {1, &M::time},
        {2, &M::content},
        {3, &M::chatType},
    });
    return info;
}

const MessageInfo& ZevSingleChatReq::Info()
{
    using M = ZevSingleChatReq;
    static const MessageInfo info = Describe<M>("ZevSingleChatReq", {
        {1, &M::time},
        {2, &M::friendId},
        {3, &M::content},
    });
    return info;
}

const MessageInfo& ZevBlockPlayerResp::Info()
{
    using M = ZevBlockPlayerResp;
    static const MessageInfo info = Describe<M>("ZevBlockPlayerResp", {
        {1, &M::blockPlayers},
    });
    return info;
}

const MessageInfo& ZevMainChatReq::Info()
{
    using M = ZevMainChatReq;
    static const MessageInfo info = Describe<M>("ZevMainChatReq", {
        {1, &M::requireOne},
    });
    return info;
}

const MessageInfo& ZevMainChatDetail::Info()
{
    using M = ZevMainChatDetail;
    static const MessageInfo info = Describe<M>("ZevMainChatDetail", {
        {1, &M::sender},
        {2, &M::context},
        {3, &M::time},
    });
    return info;
}

const MessageInfo& ZevMainChatInfo::Info()
{
    using M = ZevMainChatInfo;
    static const MessageInfo info = Describe<M>("ZevMainChatInfo", {
        {1, &M::detailList},
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &ZevNewBlockPlayer::Info, &ZevChatInitInfo::Info, &ZevSysChatReq::Info, &ZevSysSingleChatReq::Info,
    &ZevDoChatReq::Info, &ZevSingleChatReq::Info, &ZevBlockPlayerResp::Info, &ZevMainChatReq::Info,
    &ZevMainChatDetail::Info, &ZevMainChatInfo::Info};
} // namespace
} // namespace zev
