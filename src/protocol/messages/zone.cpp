#include "protocol/messages/zone.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevLoginZoneRequest::Info()
{
    using M = ZevLoginZoneRequest;
    static const MessageInfo info = Describe<M>("ZevLoginZoneRequest", {
        Field(1, &M::zone),
    });
    return info;
}

const MessageInfo& ZevLoginZoneResponse::Info()
{
    using M = ZevLoginZoneResponse;
    static const MessageInfo info = Describe<M>("ZevLoginZoneResponse", {
        Field(1, &M::needNickName),
        Field(2, &M::url),
    });
    return info;
}

const MessageInfo& QovtPLayerZoneLoginResponse::Info()
{
    using M = QovtPLayerZoneLoginResponse;
    static const MessageInfo info = Describe<M>("QovtPLayerZoneLoginResponse", {
        Field(1, &M::status),
        Field(2, &M::userId),
    });
    return info;
}

const MessageInfo& ZevZoneInfo::Info()
{
    using M = ZevZoneInfo;
    static const MessageInfo info = Describe<M>("ZevZoneInfo", {
        Field(1, &M::zoneId),
        Field(2, &M::zoneDbName),
        Field(3, &M::zoneChName),
        Field(4, &M::zoneStatus),
    });
    return info;
}

const MessageInfo& ZevEnterCreateRoleReq::Info()
{
    using M = ZevEnterCreateRoleReq;
    static const MessageInfo info = Describe<M>("ZevEnterCreateRoleReq", {
        Field(1, &M::channel),
        Field(2, &M::zone),
    });
    return info;
}

const MessageInfo& ZevSetNicknameRequest::Info()
{
    using M = ZevSetNicknameRequest;
    static const MessageInfo info = Describe<M>("ZevSetNicknameRequest", {
        Field(1, &M::nickname),
        Field(2, &M::channel),
        Field(3, &M::sub_channel),
        Field(4, &M::plat),
        Field(5, &M::udid),
        Field(6, &M::imei),
        Field(7, &M::androidid),
    });
    return info;
}

const MessageInfo& ZevSetNicknameResponse::Info()
{
    using M = ZevSetNicknameResponse;
    static const MessageInfo info = Describe<M>("ZevSetNicknameResponse", {
        Field(1, &M::nicknameUsed),
        Field(2, &M::regTime),
    });
    return info;
}

const MessageInfo& CreateRoleRewardResp::Info()
{
    using M = CreateRoleRewardResp;
    static const MessageInfo info = Describe<M>("CreateRoleRewardResp", {
        Field(1, &M::allRecieved),
        Field(2, &M::rewarItemList),
        Field(3, &M::nextTime),
    });
    return info;
}

const MessageInfo& ZevChangeNickNameReq::Info()
{
    using M = ZevChangeNickNameReq;
    static const MessageInfo info = Describe<M>("ZevChangeNickNameReq", {
        Field(1, &M::modifiedname),
    });
    return info;
}

const MessageInfo& ZevChangeNicknameResp::Info()
{
    using M = ZevChangeNicknameResp;
    static const MessageInfo info = Describe<M>("ZevChangeNicknameResp", {
        Field(1, &M::playerinfo),
        Field(2, &M::changenameStatus),
    });
    return info;
}

const MessageInfo& ZevChooseHeadReq::Info()
{
    using M = ZevChooseHeadReq;
    static const MessageInfo info = Describe<M>("ZevChooseHeadReq", {
        Field(1, &M::wuJiangId),
        Field(2, &M::time),
        Field(3, &M::chatType),
    });
    return info;
}

const MessageInfo& ZevGuideStepFinishResp::Info()
{
    using M = ZevGuideStepFinishResp;
    static const MessageInfo info = Describe<M>("ZevGuideStepFinishResp", {
        Field(1, &M::packageItems),
        Field(2, &M::wuJiangs),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevBlockPlayerReq::Info()
{
    using M = ZevBlockPlayerReq;
    static const MessageInfo info = Describe<M>("ZevBlockPlayerReq", {
        Field(1, &M::playerId),
        Field(2, &M::serverId),
    });
    return info;
}
void CreateRoleRewardResp::CopyFrom(const Ref<CreateRoleRewardResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "CreateRoleRewardResp"))
        return;
    allRecieved = sou->allRecieved;
    rewarItemList = sou->rewarItemList;
    nextTime = sou->nextTime;
}

namespace
{
const MessageRegistrar registrar{
    &ZevLoginZoneRequest::Info,   &ZevLoginZoneResponse::Info,  &QovtPLayerZoneLoginResponse::Info,
    &ZevZoneInfo::Info,           &ZevEnterCreateRoleReq::Info, &ZevSetNicknameRequest::Info,
    &ZevSetNicknameResponse::Info, &CreateRoleRewardResp::Info, &ZevChangeNickNameReq::Info,
    &ZevChangeNicknameResp::Info, &ZevChooseHeadReq::Info,      &ZevGuideStepFinishResp::Info,
    &ZevBlockPlayerReq::Info};
} // namespace
} // namespace zev
