/*
 * Gives each login message the table that ties its members to their wire tags, and announces those
 * tables at start-up. Each Info() builds its field rows and description on the first call and
 * returns the same object afterwards. The registrar at the end receives the functions themselves,
 * so a class needs both a table and an entry there.
 */
#include "protocol/messages/login.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ConnectServer::Info()
{
    using M = ConnectServer;
    // Function-local statics are initialised once, even when several threads make the first call
    // together, and they live until the program ends, so the returned reference stays valid.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(notice)},      {2, ZEV_MEMBER(activity)},  {3, ZEV_MEMBER(isTest)},          {4, ZEV_MEMBER(hideChannel)},
        {5, ZEV_MEMBER(hasPrologue)}, {6, ZEV_MEMBER(submitTag)}, {7, ZEV_MEMBER(defaultLanguage)},
    };
    static const MessageInfo info = Describe<M>("ConnectServer", fields);
    return info;
}

const MessageInfo& ZoneStatus::Info()
{
    using M = ZoneStatus;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(name)}, {2, ZEV_MEMBER(chName)}, {3, ZEV_MEMBER(status)}, {4, ZEV_MEMBER(zoneId)}, {5, ZEV_MEMBER(nickName)},
    };
    static const MessageInfo info = Describe<M>("ZoneStatus", fields);
    return info;
}

const MessageInfo& LoginRequest::Info()
{
    using M = LoginRequest;
    // The tag is given explicitly and does not follow from the row's position: realName is the
    // eleventh row but carries tag 12.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(uniqueIdentifier)}, {2, ZEV_MEMBER(randomBytes)},  {3, ZEV_MEMBER(encodeBytes)}, {4, ZEV_MEMBER(channel)},
        {5, ZEV_MEMBER(subChannel)},       {6, ZEV_MEMBER(platform)},     {7, ZEV_MEMBER(idfa)},        {8, ZEV_MEMBER(androidid)},
        {9, ZEV_MEMBER(googleParam)},      {10, ZEV_MEMBER(languagekey)}, {12, ZEV_MEMBER(realName)},
    };
    static const MessageInfo info = Describe<M>("LoginRequest", fields);
    return info;
}

const MessageInfo& LoginRequestEncode::Info()
{
    using M = LoginRequestEncode;
    // Tag 2 is called randomBytes here and in LoginRequest, but the contents differ: the session
    // key here, the IV there.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(certificate)},
        {2, ZEV_MEMBER(randomBytes)},
    };
    static const MessageInfo info = Describe<M>("LoginRequestEncode", fields);
    return info;
}

const MessageInfo& LoginResponse::Info()
{
    using M = LoginResponse;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(sessionId)},
        {2, ZEV_MEMBER(randomBytes)},
        {3, ZEV_MEMBER(config)},
    };
    static const MessageInfo info = Describe<M>("LoginResponse", fields);
    return info;
}

const MessageInfo& UserLoginRequest::Info()
{
    using M = UserLoginRequest;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(usr)}, {2, ZEV_MEMBER(pwd)}, {3, ZEV_MEMBER(channel)}, {4, ZEV_MEMBER(udid)}, {5, ZEV_MEMBER(imei)}, {6, ZEV_MEMBER(androidid)},
    };
    static const MessageInfo info = Describe<M>("UserLoginRequest", fields);
    return info;
}

const MessageInfo& RealNameInfo::Info()
{
    using M = RealNameInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(Status)},
        {2, ZEV_MEMBER(IsAdult)},
        {3, ZEV_MEMBER(IsTimeout)},
        {4, ZEV_MEMBER(FailCount)},
    };
    static const MessageInfo info = Describe<M>("RealNameInfo", fields);
    return info;
}

const MessageInfo& UserLoginResponse::Info()
{
    using M = UserLoginResponse;
    // In tag 7 RealNameInfo means the member, which hides the type of the same name inside this
    // class.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(zones)},       {2, ZEV_MEMBER(playerId)}, {3, ZEV_MEMBER(ip)},           {4, ZEV_MEMBER(lastZone)},
        {5, ZEV_MEMBER(isNewPlayer)}, {6, ZEV_MEMBER(guid)},     {7, ZEV_MEMBER(RealNameInfo)},
    };
    static const MessageInfo info = Describe<M>("UserLoginResponse", fields);
    return info;
}
namespace login_records
{
// Runs during static initialisation. Since the tables are local to their functions, an Info()
// called that early still returns a finished description.
const MessageRegistrar registrar{&ConnectServer::Info,      &ZoneStatus::Info,       &LoginRequest::Info,
                                 &LoginRequestEncode::Info, &LoginResponse::Info,    &UserLoginRequest::Info,
                                 &RealNameInfo::Info,       &UserLoginResponse::Info};
} // namespace login_records
} // namespace zev
