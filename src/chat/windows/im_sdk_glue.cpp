/*
 * Keeps the chat session's identity, message histories and callbacks, and turns raw texts into the
 * IMMessage records the chat windows show. OnLogin stores the identity and fetches the friends;
 * Logout drops the histories, callbacks and friends. A message of the player's own is built by
 * OwnMessage, stored and then handed to the send callback, while earlier server lines arrive
 * through GetChannelHistoryMsg. Both ways pass through TransMessage, with the sender's details
 * travelling as the JSON that AttachInfo writes. Private messages are filed a second time under
 * the partner's id.
 */
#include "chat/windows/im_sdk_glue.h"

#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/bridge/java_bridge.h"
#include "engine/type_registry.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social.h"
#include "resources/audio_manager.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace zev
{
namespace
{
// A null text becomes JSON null instead of an empty string, so the two stay distinct in the
// output.
nlohmann::ordered_json TextOrNullImSdkGlue(const Text& text)
{
    return text.IsNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text.str());
}

// A missing key and a value that is not a string, JSON null included, both give a default Text, so
// callers need no checks of their own.
Text TextOf(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? Text(it->get<std::string>()) : Text();
}

// The server's time as text, or "0" while there is no facade.
Text ServerClock()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return Text(std::to_string(facade ? facade->ZevServerTime() : 0));
}
} // namespace

// The keys are a contract with TransMessage, which reads the same names back; renaming one here
// alone would lose that field. The ordered JSON type keeps them in the order written.
std::string AttachInfo::ToJson() const
{
    nlohmann::ordered_json json;
    json["playerId"] = TextOrNullImSdkGlue(playerId);
    json["nickname"] = TextOrNullImSdkGlue(nickname);
    json["headTexture"] = TextOrNullImSdkGlue(headTexture);
    json["vipLevel"] = vipLevel;
    json["sendTime"] = TextOrNullImSdkGlue(sendTime);
    json["serverId"] = TextOrNullImSdkGlue(serverId);
    return json.dump();
}

Text GenIMSDKHelper::Channel()
{
    return Text(JavaBridge::CallStatic(JavaBridge::ActivityClass, "channel").AsString());
}

Text GenIMSDKHelper::ChatChannel()
{
    return Text(Settings::GetString("chatChannel", ""));
}

// Replaces the whole identity that RegenAttachMessage later puts into outgoing messages.
void GenIMSDKHelper::OnLogin(const Text& zone, const Text& user, const Text& playerId, const Text& nick,
                             const Text& head, int32_t vip, const Text& army, std::function<void()>)
{
    serverId = zone;
    userId = user;
    myPlayerId = playerId;
    nickName = nick;
    headTexture = head;
    vipLevel = vip;
    armyId = army;
    InitFriendIdList();
}

void GenIMSDKHelper::InitFriendIdList()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // A list with entries is kept and not asked for again. An empty one is fetched again on the
    // next call, which is how a login after Logout gets fresh friends.
    if (FriendsList && FriendsList.Count() > 0)
        return;
    // The reply comes later, so the callback is tied to this object's lifetime. A null reply is
    // stored as an empty list.
    ZevGetFriends(*facade, WhileAlive(*this, [this](const List<Ref<ZevFriendRecord>>& friends)
                                      { FriendsList = friends ? friends : List<Ref<ZevFriendRecord>>::New(); }));
}

// Callbacks are dropped along with the data, so windows of the old session are not called with
// messages of the next one.
void GenIMSDKHelper::Logout()
{
    _chatHistoryMessage.clear();
    _friendsChatMessage.clear();
    OnReceiveChannelMsgAction = nullptr;
    OnSendMsgRespAction = nullptr;
    OnReceiveSystemMsgAction = nullptr;
    OnReceiveStrangersChatMessageAction = nullptr;
    OnGetFriendChatHistoryAction = nullptr;
    IsGotChatWindowHistoryMsgs = false;
    FriendsList = List<Ref<ZevFriendRecord>>::New();
    onReceiveFriendMsgActionList.clear();
}

void GenIMSDKHelper::StopBgMusic()
{
    if (AudioManager* audio = AudioManager::instance())
        audio->HaltAll();
}

void GenIMSDKHelper::PlayBgMusic()
{
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

// The first match wins, with legion tested before world, native server and vip. A wildcard that
// matches none of the four counts as private chat and is logged.
ZevNewChatType GenIMSDKHelper::GetChatTypeByWildcard(const Text& wildcard) const
{
    if (wildcard == armyWildcard)
        return ZevNewChatType::Legion;
    if (wildcard == worldWildcard)
        return ZevNewChatType::World;
    if (wildcard == nativeServerWildcard)
        return ZevNewChatType::NativeServer;
    if (wildcard == vipWildcard)
        return ZevNewChatType::Vip;
    LogInfo("the left wildcard = " + wildcard.str());
    return ZevNewChatType::PrivateChat;
}

// The reverse holds for the four channels only: PrivateChat has no wildcard, so it lands in the
// default branch, which logs it and returns an empty text.
Text GenIMSDKHelper::GetWildcardByChatType(ZevNewChatType type) const
{
    switch (type)
    {
    case ZevNewChatType::NativeServer:
        return nativeServerWildcard;
    case ZevNewChatType::Legion:
        return armyWildcard;
    case ZevNewChatType::Vip:
        return vipWildcard;
    case ZevNewChatType::World:
        return worldWildcard;
    default:
        LogInfo("Wrong input!!!! type = " + std::to_string(static_cast<int32_t>(type)));
        return Text("");
    }
}

Text GenIMSDKHelper::RegenAttachMessage() const
{
    AttachInfo info;
    info.playerId = myPlayerId;
    info.nickname = nickName;
    info.headTexture = headTexture;
    info.vipLevel = vipLevel;
    info.serverId = serverId;
    info.sendTime = ServerClock();
    return Text(info.ToJson());
}

// Builds a message from its raw parts. A push has no sender, so ext is not read and the time is
// the server clock's; for other types ext holds the sender's details as JSON. If it cannot be
// read, the message is still returned, with its text but with default sender details.
IMMessage GenIMSDKHelper::TransMessage(const Text& msg, const Text& attach, const Text& ext, int32_t type,
                                       uint32_t audioTime, int32_t index, ZevNewChatType chatType,
                                       const Text& targetNickname)
{
    IMMessage message;
    if (type == IMMessageType::type_push)
    {
        message.info.sendTime = ServerClock();
        message.msg = msg;
    }
    else
    {
        // With exceptions turned off, malformed text yields a discarded value, which is not an
        // object and so ends in the warning below.
        const nlohmann::json json = nlohmann::json::parse(ext.str(), nullptr, false);
        if (json.is_object())
        {
            message.info.playerId = TextOf(json, "playerId");
            message.info.nickname = TextOf(json, "nickname");
            message.info.headTexture = TextOf(json, "headTexture");
            // Taken only when it is a JSON integer; a level written as text or a fraction leaves
            // the default in place.
            if (const auto vip = json.find("vipLevel"); vip != json.end() && vip->is_number_integer())
                message.info.vipLevel = vip->get<int32_t>();
            message.info.sendTime = TextOf(json, "sendTime");
            message.info.serverId = TextOf(json, "serverId");
        }
        else
            LogWarning("GenIMSDKHelper: the attach text is not a JSON object");
        // For voice the two texts swap roles: msg carries the address of the recording, and attach
        // the text to show.
        if (type == IMMessageType::type_voiceDuration)
        {
            message.msg = attach;
            message.url = msg;
        }
        else
            message.msg = msg;
    }
    message.totalTime = audioTime;
    message.type = type;
    message.index = index;
    message.chatType = chatType;
    message.targetNickname = targetNickname;
    return message;
}

// Starts from the identity stored at login, then overwrites it with the facade's player record
// when there is one, so a nick name, head or level changed since login is current.
IMMessage GenIMSDKHelper::OwnMessage(const Text& text, int32_t type, ZevNewChatType chatType,
                                     const Text& targetNickname) const
{
    IMMessage message = TransMessage(text, Text(""), RegenAttachMessage(), type, 0, 0, chatType, targetNickname);
    const ZevHttpWrapper* facade = kit::Facade();
    if (facade && facade->ZevPlayerInfo())
    {
        const ZevPlayerInfo& me = *facade->ZevPlayerInfo();
        message.info.playerId = me.playerId;
        message.info.nickname = me.nickName;
        message.info.headTexture = me.headTexture;
        message.info.vipLevel = me.VipLevel;
        message.info.serverId = facade->ZevServerDbName();
    }
    message.info.sendTime = ServerClock();
    return message;
}

// Stored before the callback runs, so a listener that reads the history already finds the message
// in it.
void GenIMSDKHelper::SendChannelChatMsg(ZevNewChatType chatType, int32_t sentType, const Text& sendMsg)
{
    _currentChatType = chatType;
    _currentWildcard = GetWildcardByChatType(chatType);
    LogInfo("SendChannelChatMsg!!");
    const IMMessage message = OwnMessage(sendMsg, sentType, chatType, Text(""));
    _chatHistoryMessage.push_back(message);
    if (OnSendMsgRespAction)
        OnSendMsgRespAction(message);
}

void GenIMSDKHelper::SendPrivateChatMsg(const Text& playerId, int32_t type, const Text& msg, const Text& targetNickname,
                                        const Text&)
{
    _currentChatType = GetChatTypeByWildcard(Text(""));
    // Must be set before AddFriendMsg, which files the player's own messages under this id.
    // Sending to "p9" thus lands in the history of "p9", where that player's messages go as well.
    _currentPrivatChatPlayerId = playerId;
    _currentPrivatChatNickname = targetNickname;
    const IMMessage message = OwnMessage(msg, type, ZevNewChatType::PrivateChat, targetNickname);
    AddFriendMsg(message);
    if (OnSendMsgRespAction)
        OnSendMsgRespAction(message);
}

// Adds to the common history and to the one kept per partner. The partner is the current private
// chat's player for an own message and the sender otherwise; without a facade or player record, a
// message counts as the sender's.
void GenIMSDKHelper::AddFriendMsg(const IMMessage& message)
{
    _chatHistoryMessage.push_back(message);
    const ZevHttpWrapper* facade = kit::Facade();
    const bool mine = facade && facade->ZevPlayerInfo() && message.info.playerId == facade->ZevPlayerInfo()->playerId;
    const std::string partner = (mine ? _currentPrivatChatPlayerId : message.info.playerId).str();
    std::vector<IMMessage>& history = _friendsChatMessage[partner];
    // The oldest entry goes first, so a full history drops to one below the limit and the push
    // brings it back to the limit exactly.
    if (history.size() >= MaxFriendMessages)
        history.erase(history.begin());
    history.push_back(message);
}

void GenIMSDKHelper::InitFriendChatHistoryMsg(const Text& playerId, MessageAction onReceivedMsg)
{
    if (_GettingFriendChatHistoryMsg)
        return;
    _GettingFriendChatHistoryMsg = true;
    _currentChatFriendId = playerId;
    _currentPrivatChatPlayerId = playerId;
    // Keeps an action already registered for this player; a new one takes effect only after
    // RemoveFriend, ClearFriendInfo or Logout has removed the old.
    onReceiveFriendMsgActionList.try_emplace(playerId.str(), std::move(onReceivedMsg));
    // Lowered before the callback, so a listener may open another friend's history from inside it.
    _GettingFriendChatHistoryMsg = false;
    if (OnGetFriendChatHistoryAction)
        OnGetFriendChatHistoryAction(GetFriendHistoryMsgList(playerId));
}

// Returns the stored history itself, not a copy, so changes by the caller stay. Asking for an
// unknown player creates an empty entry.
std::vector<IMMessage>& GenIMSDKHelper::GetFriendHistoryMsgList(const Text& playerId)
{
    return _friendsChatMessage[playerId.str()];
}

// Appended in the order given, behind whatever is already stored, without sorting by time or
// dropping duplicates.
void GenIMSDKHelper::AddMsgToChatHistoryMsgList(const std::vector<IMMessage>& messages)
{
    _chatHistoryMessage.insert(_chatHistoryMessage.end(), messages.begin(), messages.end());
}

// Removes the listeners only; the stored messages stay.
void GenIMSDKHelper::ClearFriendInfo()
{
    OnGetFriendChatHistoryAction = nullptr;
    onReceiveFriendMsgActionList.clear();
}

// Clears the shared history callback whichever friend is removed, but of the per-player actions
// only this friend's. Stored messages are kept.
void GenIMSDKHelper::RemoveFriend(const Text& friendPlayerId)
{
    OnGetFriendChatHistoryAction = nullptr;
    onReceiveFriendMsgActionList.erase(friendPlayerId.str());
}

void GenIMSDKHelper::GetChannelHistoryMsg(std::function<void()> onFinish)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ZevSysChatReq>();
    req->time = Text("");
    req->chatType = static_cast<int32_t>(ZevNewChatType::NativeServer);
    ZevsyncChatInfo(*facade, req,
                    WhileAlive(*this,
                               [this, onFinish = std::move(onFinish)](const Ref<ZevChatInfo>& reply)
                               {
                                   // Without a reply nothing is added and onFinish does not run,
                                   // so a caller cannot count on it being called.
                                   if (!reply)
                                       return;
                                   std::vector<IMMessage> messages;
                                   for (const Ref<ZevChatDetail>& line : *reply->detailList)
                                   {
                                       if (!line)
                                           continue;
                                       // The sender's details are written to JSON and read back by
                                       // TransMessage, so server lines take the same form as the
                                       // player's own messages.
                                       AttachInfo info;
                                       info.playerId = line->senderId;
                                       info.nickname = line->sender;
                                       info.headTexture = line->textureName;
                                       info.vipLevel = line->vip;
                                       info.sendTime = line->time;
                                       messages.push_back(TransMessage(line->context, Text(""), Text(info.ToJson()),
                                                                       IMMessageType::type_text, 0, 0,
                                                                       ZevNewChatType::NativeServer, Text("")));
                                   }
                                   // Added as one batch before onFinish, which can therefore read
                                   // the complete history.
                                   AddMsgToChatHistoryMsgList(messages);
                                   if (onFinish)
                                       onFinish();
                               }),
                    nullptr);
}

ZEV_REGISTER_TYPE(GenIMSDKHelper);
} // namespace zev
