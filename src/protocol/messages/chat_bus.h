#pragma once

#include "protocol/message_fwd.h"

#include <cstdint>

namespace zev
{
/// The chat bridge's event-bus addresses, which the client sends to and the development server's bridge answers at.
/// A group's listening address is its sending address, then ".", the channel and the group's own parts.
struct ChatAddress final
{
    static constexpr const char* Login = "registerChat";
    static constexpr const char* Backlog = "firstChat";
    static constexpr const char* Zone = "chatZone";
    static constexpr const char* All = "chatAll";
    static constexpr const char* Vip = "chatVip";
    static constexpr const char* Legion = "chatLegion";
    static constexpr const char* Private = "chatPrivate";
    static constexpr const char* SystemZone = "chatSystemZone";
    static constexpr const char* SystemAll = "chatSystemAll";
};

/// The chat groups of the bridge's messages (the value kept in ChatRecord.chatType).
struct ChatGroup final
{
    static constexpr int32_t ChatGroup_None = 0;
    static constexpr int32_t ChatGroup_Zone = 1;
    static constexpr int32_t ChatGroup_AllZone = 2;
    static constexpr int32_t ChatGroup_Legion = 3;
    static constexpr int32_t ChatGroup_Private = 4;
    static constexpr int32_t ChatGroup_Vip = 5;
    static constexpr int32_t ChatGroup_SystemZone = 6;
    static constexpr int32_t ChatGroup_SystemAll = 7;
};

/// What a message carries (ChatContent.contentType); the windows choose it and the manager passes it on.
struct ChatType final
{
    static constexpr int32_t chatType_msg = 1;
    static constexpr int32_t chatType_hero = 2;
    static constexpr int32_t chatType_Equip = 3;
};

/// The channel numbers of the game server's own chat requests; they differ from ChatGroup.
enum class ZevNewChatType : int32_t
{
    NativeServer = 1,
    Legion = 2,
    Vip = 3,
    World = 4,
    PrivateChat = 5,
    System = 6,
};

/// The two chat kinds of the polled chat screen.
struct ZevChatType final
{
    static constexpr int32_t chat_general = 1;
    static constexpr int32_t chat_legion = 2;
};

/// One chat message as the bridge describes it.
struct ChatContent final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t contentType = 0;
    Text content;
    int64_t time = 0;
    Text friendNickName;
    Text friendPlayerId;
    Text friendZone;
    Text zone;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

/// One kept message: its chat group and its content.
struct ChatRecord final : MessageBase
{
    int32_t chatType = 0;
    Ref<ChatContent> content = MakeRef<ChatContent>();

    static const MessageInfo& Info();
};

/// The login at ChatAddress::Login.
struct LoginChatReq final : MessageBase
{
    Text channel;
    Text zone;
    Text playerId;

    static const MessageInfo& Info();
};

struct LoginChatResp final : MessageBase
{
    Text uid;

    static const MessageInfo& Info();
};

/// The backlog request at ChatAddress::Backlog.
struct CheckChatContentReq final : MessageBase
{
    int64_t time = 0;
    Text legionId;

    static const MessageInfo& Info();
};

struct CheckChatContentResp final : MessageBase
{
    int64_t time = 0;
    List<Ref<ChatRecord>> contents = List<Ref<ChatRecord>>::New();

    static const MessageInfo& Info();
};

struct ChatZoneReq final : MessageBase
{
    int32_t contentType = 0;
    Text nickName;
    Text content;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

struct ChatAllReq final : MessageBase
{
    Text nickName;
    int32_t contentType = 0;
    Text content;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

struct ChatVipReq final : MessageBase
{
    Text nickName;
    int32_t contentType = 0;
    Text content;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

struct ChatLegionReq final : MessageBase
{
    int32_t contentType = 0;
    Text nickName;
    Text legionId;
    Text content;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

struct ChatPrivateReq final : MessageBase
{
    Text nickName;
    Text friendZone;
    Text friendPlayerId;
    int32_t contentType = 0;
    Text content;
    Text friendNickName;
    int32_t vipLevel = 0;

    static const MessageInfo& Info();
};

/// Defined by the bridge's message set; the client sends and reads neither.
struct CheckChatReq final : MessageBase
{
    int64_t time = 0;
    Text legionId;

    static const MessageInfo& Info();
};

struct CheckChatResp final : MessageBase
{
    int64_t time = 0;
    bool hasNewChat = false;

    static const MessageInfo& Info();
};
} // namespace zev
