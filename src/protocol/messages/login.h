#pragma once

#include "protocol/message_fwd.h"


namespace zev
{
/// The state of a real-name registration (RealNameInfo::Status).
enum class ERealNameStatus : int32_t
{
    UnAuthorized = 0,
    InAuthentication = 1,
    Authorized = 2,
};

/// The start-up switches that the first connect returns.
struct ConnectServer final : MessageBase
{
    Text notice;
    Text activity;
    bool isTest = false;
    bool hideChannel = false;
    bool hasPrologue = false;
    int32_t submitTag = 0; // review tag
    Text defaultLanguage;

    static const MessageInfo& Info();
};

/// A zone with the player's status in it.
struct ZoneStatus final : MessageBase
{
    Text name;
    Text chName;
    int32_t status = 0;
    int32_t zoneId = 0;
    Text nickName;

    static const MessageInfo& Info();
};

/// Value record: the first-connect request. There is no tag 11.
struct LoginRequest final : MessageBase
{
    Text uniqueIdentifier; // the device identifier
    ByteArray randomBytes; // the session IV
    ByteArray encodeBytes; // the enciphered LoginRequestEncode
    Text channel;
    Text subChannel;
    Text platform;
    Text idfa;
    Text androidid;
    Text googleParam;
    Text languagekey;
    bool realName = false;

    static const MessageInfo& Info();
};

/// Value record: the enciphered part of the first-connect request.
struct LoginRequestEncode final : MessageBase
{
    ByteArray certificate;
    ByteArray randomBytes; // the session key

    static const MessageInfo& Info();
};

/// Reply of the first connect.
struct LoginResponse final : MessageBase
{
    Text sessionId;
    ByteArray randomBytes; // the echo of the session IV
    Ref<ConnectServer> config;

    static const MessageInfo& Info();
};

/// The account login.
struct UserLoginRequest final : MessageBase
{
    Text usr;
    ByteArray pwd; // the Base64 text bytes of the password digest
    Text channel;
    Text udid;
    Text imei; // the advertising identifier
    Text androidid;

    static const MessageInfo& Info();
};

/// State of the player's real-name registration; also the reply of "realNameAuth".
struct RealNameInfo final : MessageBase
{
    int32_t Status = 0; // an ERealNameStatus
    bool IsAdult = false;
    bool IsTimeout = false; // a minor's play time is used up
    int32_t FailCount = 0;

    static const MessageInfo& Info();
};

/// Reply of every account login and of registration.
struct UserLoginResponse final : MessageBase
{
    List<Ref<ZoneStatus>> zones = List<Ref<ZoneStatus>>::New();
    Text playerId;
    Text ip;
    Text lastZone;
    bool isNewPlayer = false;
    Text guid;
    Ref<::zev::RealNameInfo> RealNameInfo;

    static const MessageInfo& Info();
};
} // namespace zev
