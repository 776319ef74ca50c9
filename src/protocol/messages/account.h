#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/login.h"


namespace zev
{
/// Outcome of binding a guest account (ZevBindUserResp::status).
enum class BindAnonStatus : int32_t
{
    Success = 0,
    NoAnon = 1,
    UserHasBind = 2,
    AnonHasBind = 3,
    UserUsed = 4,
};

enum class ZevChangePasswordStatus : int32_t
{
    SUCCESS = 0,
    PASSWORD_ERROR = 1,
};

/// Request of "newRegister". account and pwd are declared last but carry tags 1 and 2.
struct RegisterRequest final : MessageBase
{
    Text channel;
    Text udid;
    Text imei; // the advertising identifier
    Text androidid;
    Text account;
    ByteArray pwd; // the Base64 text bytes of the password digest

    static const MessageInfo& Info();
};

/// Request of "newAnonLogin": the guest login.
struct ZevAnonLoginReq final : MessageBase
{
    Text udid; // the device identifier kept for guest logins
    Text channel;
    Text imei; // the advertising identifier
    Text androidid;

    static const MessageInfo& Info();
};

/// Reply of the guest login.
struct ZevAnonLoginResp final : MessageBase
{
    Ref<UserLoginResponse> resp;
    Text userId; // the guest account's name
    ByteArray pwd;
    bool isAnnoLogin = false; // a guest account

    static const MessageInfo& Info();
};

/// Publisher login whose request name the platform bridge supplies.
struct ZevGenLoginReq final : MessageBase
{
    Text msg; // the platform's login answer
    Text udid;
    Text channel;
    Text subChannel;
    Text platform;
    Text imei;
    Text androidid;

    static const MessageInfo& Info();
};

/// Request of "hobbinLogin".
struct ZevHobbinLoginRequest final : MessageBase
{
    Text token;
    Text udid;
    Text channel;
    Text subChannel;
    Text platform;

    static const MessageInfo& Info();
};

/// Request of "jovLogin".
struct ZevJOVLoginReq final : MessageBase
{
    Text userId;
    Text token;
    Text loginTime;

    static const MessageInfo& Info();
};

/// Request of "CorvaleLogin", "QuessaLogin", "MardleLogin" and "OstrelLogin": one message for four platforms.
struct ZevCorvaleLoginRequest final : MessageBase
{
    Text uid;
    Text token;
    Text platform;
    Text udid;

    static const MessageInfo& Info();
};

/// Request of "TolveyLogin".
struct ZevLindupLoginReq final : MessageBase
{
    Text uid;
    Text token;
    Text platform;
    Text udid;

    static const MessageInfo& Info();
};

/// Request of "newBindUser": binds the guest account to a named one.
struct ZevBindUserReq final : MessageBase
{
    Text user;
    ByteArray pwd;

    static const MessageInfo& Info();
};

/// Reply of the binding.
struct ZevBindUserResp final : MessageBase
{
    int32_t status = 0; // a BindAnonStatus

    static const MessageInfo& Info();
};

/// Request of "realNameAuth"; the reply is a RealNameInfo.
struct RealNameReq final : MessageBase
{
    Text Name;  // the legal name
    Text IDNum; // the identity document number

    static const MessageInfo& Info();
};

/// Request of "repassword".
struct ZevChangePasswordReq final : MessageBase
{
    Text userName;
    ByteArray oldPassword;
    ByteArray changePassword;

    static const MessageInfo& Info();
};

/// Reply of the password change.
struct ZevChangePasswordResp final : MessageBase
{
    bool success = false;

    static const MessageInfo& Info();
};
} // namespace zev
