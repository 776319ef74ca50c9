#include "protocol/messages/login.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ConnectServer::Info()
{
    using M = ConnectServer;
    static const FieldOf<M> fields[] = {
        {1, &M::notice},      {2, &M::activity},  {3, &M::isTest},          {4, &M::hideChannel},
        {5, &M::hasPrologue}, {6, &M::submitTag}, {7, &M::defaultLanguage},
    };
    static const MessageInfo info = Describe<M>("ConnectServer", fields);
    return info;
}

const MessageInfo& ZoneStatus::Info()
{
    using M = ZoneStatus;
    static const FieldOf<M> fields[] = {
        {1, &M::name}, {2, &M::chName}, {3, &M::status}, {4, &M::zoneId}, {5, &M::nickName},
    };
    static const MessageInfo info = Describe<M>("ZoneStatus", fields);
    return info;
}

const MessageInfo& LoginRequest::Info()
{
    using M = LoginRequest;
    static const FieldOf<M> fields[] = {
        {1, &M::uniqueIdentifier}, {2, &M::randomBytes},  {3, &M::encodeBytes}, {4, &M::channel},
        {5, &M::subChannel},       {6, &M::platform},     {7, &M::idfa},        {8, &M::androidid},
        {9, &M::googleParam},      {10, &M::languagekey}, {12, &M::realName},
    };
    static const MessageInfo info = Describe<M>("LoginRequest", fields);
    return info;
}

const MessageInfo& LoginRequestEncode::Info()
{
    using M = LoginRequestEncode;
    static const FieldOf<M> fields[] = {
        {1, &M::certificate},
        {2, &M::randomBytes},
    };
    static const MessageInfo info = Describe<M>("LoginRequestEncode", fields);
    return info;
}

const MessageInfo& LoginResponse::Info()
{
    using M = LoginResponse;
    static const FieldOf<M> fields[] = {
        {1, &M::sessionId},
        {2, &M::randomBytes},
        {3, &M::config},
    };
    static const MessageInfo info = Describe<M>("LoginResponse", fields);
    return info;
}

const MessageInfo& UserLoginRequest::Info()
{
    using M = UserLoginRequest;
    static const FieldOf<M> fields[] = {
        {1, &M::usr}, {2, &M::pwd}, {3, &M::channel}, {4, &M::udid}, {5, &M::imei}, {6, &M::androidid},
    };
    static const MessageInfo info = Describe<M>("UserLoginRequest", fields);
    return info;
}

const MessageInfo& RealNameInfo::Info()
{
    using M = RealNameInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::Status},
        {2, &M::IsAdult},
        {3, &M::IsTimeout},
        {4, &M::FailCount},
    };
    static const MessageInfo info = Describe<M>("RealNameInfo", fields);
    return info;
}

const MessageInfo& UserLoginResponse::Info()
{
    using M = UserLoginResponse;
    static const FieldOf<M> fields[] = {
        {1, &M::zones},       {2, &M::playerId}, {3, &M::ip},           {4, &M::lastZone},
        {5, &M::isNewPlayer}, {6, &M::guid},     {7, &M::RealNameInfo},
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
