#include "protocol/messages/login.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ConnectServer::Info()
{
    using M = ConnectServer;
    static const FieldInfo fields[] = {
        Field(1, &M::notice),      Field(2, &M::activity),  Field(3, &M::isTest),          Field(4, &M::hideChannel),
        Field(5, &M::hasPrologue), Field(6, &M::submitTag), Field(7, &M::defaultLanguage),
    };
    static const MessageInfo info = Describe<M>("ConnectServer", fields);
    return info;
}

const MessageInfo& ZoneStatus::Info()
{
    using M = ZoneStatus;
    static const FieldInfo fields[] = {
        Field(1, &M::name), Field(2, &M::chName), Field(3, &M::status), Field(4, &M::zoneId), Field(5, &M::nickName),
    };
    static const MessageInfo info = Describe<M>("ZoneStatus", fields);
    return info;
}

const MessageInfo& LoginRequest::Info()
{
    using M = LoginRequest;
    static const FieldInfo fields[] = {
        Field(1, &M::uniqueIdentifier), Field(2, &M::randomBytes),  Field(3, &M::encodeBytes), Field(4, &M::channel),
        Field(5, &M::subChannel),       Field(6, &M::platform),     Field(7, &M::idfa),        Field(8, &M::androidid),
        Field(9, &M::googleParam),      Field(10, &M::languagekey), Field(12, &M::realName),
    };
    static const MessageInfo info = Describe<M>("LoginRequest", fields);
    return info;
}

const MessageInfo& LoginRequestEncode::Info()
{
    using M = LoginRequestEncode;
    static const FieldInfo fields[] = {
        Field(1, &M::certificate),
        Field(2, &M::randomBytes),
    };
    static const MessageInfo info = Describe<M>("LoginRequestEncode", fields);
    return info;
}

const MessageInfo& LoginResponse::Info()
{
    using M = LoginResponse;
    static const FieldInfo fields[] = {
        Field(1, &M::sessionId),
        Field(2, &M::randomBytes),
        Field(3, &M::config),
    };
    static const MessageInfo info = Describe<M>("LoginResponse", fields);
    return info;
}

const MessageInfo& UserLoginRequest::Info()
{
    using M = UserLoginRequest;
    static const FieldInfo fields[] = {
        Field(1, &M::usr),  Field(2, &M::pwd),  Field(3, &M::channel),
        Field(4, &M::udid), Field(5, &M::imei), Field(6, &M::androidid),
    };
    static const MessageInfo info = Describe<M>("UserLoginRequest", fields);
    return info;
}

const MessageInfo& RealNameInfo::Info()
{
    using M = RealNameInfo;
    static const FieldInfo fields[] = {
        Field(1, &M::Status),
        Field(2, &M::IsAdult),
        Field(3, &M::IsTimeout),
        Field(4, &M::FailCount),
    };
    static const MessageInfo info = Describe<M>("RealNameInfo", fields);
    return info;
}

const MessageInfo& UserLoginResponse::Info()
{
    using M = UserLoginResponse;
    static const FieldInfo fields[] = {
        Field(1, &M::zones),       Field(2, &M::playerId), Field(3, &M::ip),           Field(4, &M::lastZone),
        Field(5, &M::isNewPlayer), Field(6, &M::guid),     Field(7, &M::RealNameInfo),
    };
    static const MessageInfo info = Describe<M>("UserLoginResponse", fields);
    return info;
}
namespace
{
const MessageRegistrar registrar{&ConnectServer::Info,      &ZoneStatus::Info,       &LoginRequest::Info,
                                 &LoginRequestEncode::Info, &LoginResponse::Info,    &UserLoginRequest::Info,
                                 &RealNameInfo::Info,       &UserLoginResponse::Info};
} // namespace
} // namespace zev
