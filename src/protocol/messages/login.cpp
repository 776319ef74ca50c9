#include "protocol/messages/login.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ConnectServer::Info()
{
    using M = ConnectServer;
    static const MessageInfo info = Describe<M>("ConnectServer", {
        Field(1, &M::notice),
        Field(2, &M::activity),
        Field(3, &M::isTest),
        Field(4, &M::hideChannel),
        Field(5, &M::hasPrologue),
        Field(6, &M::submitTag),
        Field(7, &M::defaultLanguage),
    });
    return info;
}

const MessageInfo& ZoneStatus::Info()
{
    using M = ZoneStatus;
    static const MessageInfo info = Describe<M>("ZoneStatus", {
        Field(1, &M::name),
        Field(2, &M::chName),
        Field(3, &M::status),
        Field(4, &M::zoneId),
        Field(5, &M::nickName),
    });
    return info;
}

const MessageInfo& LoginRequest::Info()
{
    using M = LoginRequest;
    static const MessageInfo info = Describe<M>("LoginRequest", {
        Field(1, &M::uniqueIdentifier),
        Field(2, &M::randomBytes),
        Field(3, &M::encodeBytes),
        Field(4, &M::channel),
        Field(5, &M::subChannel),
        Field(6, &M::platform),
        Field(7, &M::idfa),
        Field(8, &M::androidid),
        Field(9, &M::googleParam),
        Field(10, &M::languagekey),
        Field(12, &M::realName),
    });
    return info;
}

const MessageInfo& LoginRequestEncode::Info()
{
    using M = LoginRequestEncode;
    static const MessageInfo info = Describe<M>("LoginRequestEncode", {
        Field(1, &M::certificate),
        Field(2, &M::randomBytes),
    });
    return info;
}

const MessageInfo& LoginResponse::Info()
{
    using M = LoginResponse;
    static const MessageInfo info = Describe<M>("LoginResponse", {
        Field(1, &M::sessionId),
        Field(2, &M::randomBytes),
        Field(3, &M::config),
    });
    return info;
}

const MessageInfo& UserLoginRequest::Info()
{
    using M = UserLoginRequest;
    static const MessageInfo info = Describe<M>("UserLoginRequest", {
        Field(1, &M::usr),
        Field(2, &M::pwd),
        Field(3, &M::channel),
        Field(4, &M::udid),
        Field(5, &M::imei),
        Field(6, &M::androidid),
    });
    return info;
}

const MessageInfo& RealNameInfo::Info()
{
    using M = RealNameInfo;
    static const MessageInfo info = Describe<M>("RealNameInfo", {
        Field(1, &M::Status),
        Field(2, &M::IsAdult),
        Field(3, &M::IsTimeout),
        Field(4, &M::FailCount),
    });
    return info;
}

const MessageInfo& UserLoginResponse::Info()
{
    using M = UserLoginResponse;
    static const MessageInfo info = Describe<M>("UserLoginResponse", {
        Field(1, &M::zones),
        Field(2, &M::playerId),
        Field(3, &M::ip),
        Field(4, &M::lastZone),
        Field(5, &M::isNewPlayer),
        Field(6, &M::guid),
        Field(7, &M::RealNameInfo),
    });
    return info;
}
namespace
{
const MessageRegistrar registrar{&ConnectServer::Info,      &ZoneStatus::Info,   &LoginRequest::Info,
                                 &LoginRequestEncode::Info, &LoginResponse::Info, &UserLoginRequest::Info,
                                 &RealNameInfo::Info,       &UserLoginResponse::Info};
} // namespace
} // namespace zev
