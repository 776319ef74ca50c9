#include "protocol/messages/social.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevPlayerRecord::Info()
{
    using M = ZevPlayerRecord;
    static const MessageInfo info = Describe<M>("ZevPlayerRecord", {
        {1, &M::playerId},
        {2, &M::nickName},
        {3, &M::headTexture},
        {4, &M::level},
        {5, &M::vipLevel},
        {6, &M::fight},
        {7, &M::loginTime},
    });
    return info;
}

const MessageInfo& ZevFriendRecord::Info()
{
    using M = ZevFriendRecord;
    static const MessageInfo info = Describe<M>("ZevFriendRecord", {
        {1, &M::playerId},
        {2, &M::nickName},
        {3, &M::headTexture},
        {4, &M::level},
        {5, &M::vipLevel},
        {6, &M::fight},
        {7, &M::hasPower},
        {8, &M::canReward},
        {9, &M::loginTime},
        {10, &M::hasChat},
    });
    return info;
}

const MessageInfo& ZevSingleReq::Info()
{
    using M = ZevSingleReq;
    static const MessageInfo info = Describe<M>("ZevSingleReq", {
        {1, &M::playerId},
    });
    return info;
}

const MessageInfo& ZevInitFriendResp::Info()
{
    using M = ZevInitFriendResp;
    static const MessageInfo info = Describe<M>("ZevInitFriendResp", {
        {1, &M::friends},
        {2, &M::hasApply},
        {3, &M::myInfo},
        {4, &M::maxCount},
    });
    return info;
}

const MessageInfo& ZevRefreshFriendResp::Info()
{
    using M = ZevRefreshFriendResp;
    static const MessageInfo info = Describe<M>("ZevRefreshFriendResp", {
        {1, &M::players},
    });
    return info;
}

const MessageInfo& ZevSearchResult::Info()
{
    using M = ZevSearchResult;
    static const MessageInfo info = Describe<M>("ZevSearchResult", {
        {1, &M::status},
        {2, &M::record},
    });
    return info;
}

const MessageInfo& ZevSingleApplyResp::Info()
{
    using M = ZevSingleApplyResp;
    static const MessageInfo info = Describe<M>("ZevSingleApplyResp", {
        {1, &M::status},
    });
    return info;
}

const MessageInfo& ZevMultApply::Info()
{
    using M = ZevMultApply;
    static const MessageInfo info = Describe<M>("ZevMultApply", {
        {1, &M::targetIds},
    });
    return info;
}

const MessageInfo& ZevMultApplyResp::Info()
{
    using M = ZevMultApplyResp;
    static const MessageInfo info = Describe<M>("ZevMultApplyResp", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevInitApplyResp::Info()
{
    using M = ZevInitApplyResp;
    static const MessageInfo info = Describe<M>("ZevInitApplyResp", {
        {1, &M::applies},
        {2, &M::canInviteFriend},
    });
    return info;
}

const MessageInfo& ZevSingleAgreeResp::Info()
{
    using M = ZevSingleAgreeResp;
    static const MessageInfo info = Describe<M>("ZevSingleAgreeResp", {
        {1, &M::friend_},
    });
    return info;
}

const MessageInfo& ZevAllAgreeResp::Info()
{
    using M = ZevAllAgreeResp;
    static const MessageInfo info = Describe<M>("ZevAllAgreeResp", {
        {1, &M::friends},
    });
    return info;
}

const MessageInfo& ZevDeleteFriendReq::Info()
{
    using M = ZevDeleteFriendReq;
    static const MessageInfo info = Describe<M>("ZevDeleteFriendReq", {
        {1, &M::ids},
    });
    return info;
}

const MessageInfo& ZevGainResp::Info()
{
    using M = ZevGainResp;
    static const MessageInfo info = Describe<M>("ZevGainResp", {
        {1, &M::count},
        {2, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevRewardResp::Info()
{
    using M = ZevRewardResp;
    static const MessageInfo info = Describe<M>("ZevRewardResp", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevInviteFriendReq::Info()
{
    using M = ZevInviteFriendReq;
    static const MessageInfo info = Describe<M>("ZevInviteFriendReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevInviteFriendResp::Info()
{
    using M = ZevInviteFriendResp;
    static const MessageInfo info = Describe<M>("ZevInviteFriendResp", {
        {1, &M::status},
        {2, &M::power},
        {3, &M::canInviteFriend},
        {4, &M::playerInfo},
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &ZevPlayerRecord::Info, &ZevFriendRecord::Info, &ZevSingleReq::Info, &ZevInitFriendResp::Info,
    &ZevRefreshFriendResp::Info, &ZevSearchResult::Info, &ZevSingleApplyResp::Info, &ZevMultApply::Info,
    &ZevMultApplyResp::Info, &ZevInitApplyResp::Info, &ZevSingleAgreeResp::Info, &ZevAllAgreeResp::Info,
    &ZevDeleteFriendReq::Info, &ZevGainResp::Info, &ZevRewardResp::Info, &ZevInviteFriendReq::Info,
    &ZevInviteFriendResp::Info};
} // namespace
} // namespace zev
