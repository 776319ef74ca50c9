#include "protocol/messages/zone.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& ZevLoginZoneRequest::Info()
{
    using M = ZevLoginZoneRequest;
    static const FieldOf<M> fields[] = {
        {1, &M::zone},
    };
    static const MessageInfo info = Describe<M>("ZevLoginZoneRequest", fields);
    return info;
}

const MessageInfo& ZevLoginZoneResponse::Info()
{
    using M = ZevLoginZoneResponse;
    static const FieldOf<M> fields[] = {
        {1, &M::needNickName},
        {2, &M::url},
    };
    static const MessageInfo info = Describe<M>("ZevLoginZoneResponse", fields);
    return info;
}

const MessageInfo& QovtPLayerZoneLoginResponse::Info()
{
    using M = QovtPLayerZoneLoginResponse;
    static const FieldOf<M> fields[] = {
        {1, &M::status},
        {2, &M::userId},
    };
    static const MessageInfo info = Describe<M>("QovtPLayerZoneLoginResponse", fields);
    return info;
}

const MessageInfo& ZevZoneInfo::Info()
{
    using M = ZevZoneInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::zoneId},
        {2, &M::zoneDbName},
        {3, &M::zoneChName},
        {4, &M::zoneStatus},
    };
    static const MessageInfo info = Describe<M>("ZevZoneInfo", fields);
    return info;
}

const MessageInfo& ZevEnterCreateRoleReq::Info()
{
    using M = ZevEnterCreateRoleReq;
    static const FieldOf<M> fields[] = {
        {1, &M::channel},
        {2, &M::zone},
    };
    static const MessageInfo info = Describe<M>("ZevEnterCreateRoleReq", fields);
    return info;
}

const MessageInfo& ZevSetNicknameRequest::Info()
{
    using M = ZevSetNicknameRequest;
    static const FieldOf<M> fields[] = {
        {1, &M::nickname}, {2, &M::channel}, {3, &M::sub_channel}, {4, &M::plat},
        {5, &M::udid},     {6, &M::imei},    {7, &M::androidid},
    };
    static const MessageInfo info = Describe<M>("ZevSetNicknameRequest", fields);
    return info;
}

const MessageInfo& ZevSetNicknameResponse::Info()
{
    using M = ZevSetNicknameResponse;
    static const FieldOf<M> fields[] = {
        {1, &M::nicknameUsed},
        {2, &M::regTime},
    };
    static const MessageInfo info = Describe<M>("ZevSetNicknameResponse", fields);
    return info;
}

const MessageInfo& CreateRoleRewardResp::Info()
{
    using M = CreateRoleRewardResp;
    static const FieldOf<M> fields[] = {
        {1, &M::allRecieved},
        {2, &M::rewarItemList},
        {3, &M::nextTime},
    };
    static const MessageInfo info = Describe<M>("CreateRoleRewardResp", fields);
    return info;
}

const MessageInfo& ZevChangeNickNameReq::Info()
{
    using M = ZevChangeNickNameReq;
    static const FieldOf<M> fields[] = {
        {1, &M::modifiedname},
    };
    static const MessageInfo info = Describe<M>("ZevChangeNickNameReq", fields);
    return info;
}

const MessageInfo& ZevChangeNicknameResp::Info()
{
    using M = ZevChangeNicknameResp;
    static const FieldOf<M> fields[] = {
        {1, &M::playerinfo},
        {2, &M::changenameStatus},
    };
    static const MessageInfo info = Describe<M>("ZevChangeNicknameResp", fields);
    return info;
}

const MessageInfo& ZevChooseHeadReq::Info()
{
    using M = ZevChooseHeadReq;
    static const FieldOf<M> fields[] = {
        {1, &M::wuJiangId},
        {2, &M::time},
        {3, &M::chatType},
    };
    static const MessageInfo info = Describe<M>("ZevChooseHeadReq", fields);
    return info;
}

const MessageInfo& ZevGuideStepFinishResp::Info()
{
    using M = ZevGuideStepFinishResp;
    static const FieldOf<M> fields[] = {
        {1, &M::packageItems},
        {2, &M::wuJiangs},
        {3, &M::playerInfo},
    };
    static const MessageInfo info = Describe<M>("ZevGuideStepFinishResp", fields);
    return info;
}

const MessageInfo& ZevBlockPlayerReq::Info()
{
    using M = ZevBlockPlayerReq;
    static const FieldOf<M> fields[] = {
        {1, &M::playerId},
        {2, &M::serverId},
    };
    static const MessageInfo info = Describe<M>("ZevBlockPlayerReq", fields);
    return info;
}
void CreateRoleRewardResp::CopyFrom(const Ref<CreateRoleRewardResp>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
const MessageRegistrar registrar{&ZevLoginZoneRequest::Info,
                                 &ZevLoginZoneResponse::Info,
                                 &QovtPLayerZoneLoginResponse::Info,
                                 &ZevZoneInfo::Info,
                                 &ZevEnterCreateRoleReq::Info,
                                 &ZevSetNicknameRequest::Info,
                                 &ZevSetNicknameResponse::Info,
                                 &CreateRoleRewardResp::Info,
                                 &ZevChangeNickNameReq::Info,
                                 &ZevChangeNicknameResp::Info,
                                 &ZevChooseHeadReq::Info,
                                 &ZevGuideStepFinishResp::Info,
                                 &ZevBlockPlayerReq::Info};
} // namespace
} // namespace zev
