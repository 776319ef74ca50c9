/*
 * Holds the message record and the component that files messages into histories. A message arrives
 * as text plus a JSON sender record; TransMessage joins them into one IMMessage, and AddFriendMsg
 * files it under the partner as well as in the shared history. The wildcard fields and the chat
 * types map onto each other in both directions. The component's state is public, so outside code
 * can change it without going through the methods.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "protocol/messages/chat_bus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev
{
struct ZevFriendRecord;

// These plain integers go into IMMessage::type, whose default of 0 equals type_image, so a message
// whose type was not set reads as an image.
struct IMMessageType final
{
    static constexpr int32_t type_image = 0;
    static constexpr int32_t type_voiceDuration = 1;
    static constexpr int32_t type_text = 2;
    static constexpr int32_t type_push = 3;
};

enum class IMWindowType : int32_t
{
    Chat = 0,
    Friend = 1,
};

/// The sender record that travels with a message as JSON text; an unset text is written as null.
struct AttachInfo
{
    Text playerId, nickname, headTexture;
    int32_t vipLevel = 0;
    Text sendTime, serverId;

    [[nodiscard]] std::string ToJson() const;
};

struct IMMessage
{
    AttachInfo info;
    // For voice, msg holds the attached text and url the first argument of TransMessage; for text,
    // msg is the line itself.
    Text msg, url;
    uint32_t totalTime = 0;
    int32_t type = 0;
    int32_t index = 0;
    ZevNewChatType chatType = ZevNewChatType::PrivateChat;
    Text targetNickname;
    bool isPlayed = false;
};

/// The layer between the game and an instant-messaging SDK. No SDK is attached in this client: what would
/// reach it does nothing, and the rest keeps its bookkeeping here (wildcard mapping, the sender record, the
/// channel history and one history per partner, the zone channel's lines fetched over the game server).
class GenIMSDKHelper final : public SingletonBehaviour<GenIMSDKHelper>
{
public:
    static constexpr size_t MaxFriendMessages = 30;
    using MessageAction = std::function<void(const IMMessage&)>;

    MessageAction OnReceiveChannelMsgAction, OnSendMsgRespAction, OnReceiveSystemMsgAction,
        OnReceiveStrangersChatMessageAction;
    std::function<void(const std::vector<IMMessage>&)> OnGetFriendChatHistoryAction;
    bool IsGotChatWindowHistoryMsgs = false;
    List<Ref<ZevFriendRecord>> FriendsList = List<Ref<ZevFriendRecord>>::New();
    Text worldWildcard = Text("0x001"), nativeServerWildcard = Text("0x002"), vipWildcard = Text("0x003"),
         armyWildcard = Text("army_");
    std::map<std::string, MessageAction> onReceiveFriendMsgActionList;
    std::vector<IMMessage> _chatHistoryMessage;
    // Keyed by the partner's player id, also for lines the player sent.
    std::map<std::string, std::vector<IMMessage>> _friendsChatMessage;
    Text serverId, userId, myPlayerId, nickName, headTexture;
    int32_t vipLevel = 0;
    Text armyId;
    bool _GettingFriendChatHistoryMsg = false;
    Text _currentChatFriendId;
    IMWindowType _currentIMWindowType = IMWindowType::Chat;
    ZevNewChatType _currentChatType = ZevNewChatType::NativeServer;
    Text _currentPrivatChatPlayerId, _currentPrivatChatNickname, _currentWildcard = Text("");

    [[nodiscard]] static Text Channel();
    [[nodiscard]] static Text ChatChannel();
    void SetHeadTexture(const Text& value) { headTexture = value; }
    void SetVIPLevel(int32_t value) { vipLevel = value; }
    void SetCurrentIMWindowType(IMWindowType type) { _currentIMWindowType = type; }

    // Apart from playerId and onFinished, the parameters bear the names of fields and hide them,
    // so a body that keeps these names reaches the fields only through this.
    void OnLogin(const Text& serverId, const Text& userId, const Text& playerId, const Text& nickName,
                 const Text& headTexture, int32_t vipLevel, const Text& armyId, std::function<void()> onFinished);
    void InitFriendIdList();
    void Logout();
    void JoinOrCreateArmy(const Text& id) { armyId = id; }
    void QuitArmy(const Text&) {}
    void RegisterCallback() {}
    void DoInit() {}
    void TerminateVoice() {}
    void PlayVoice(const IMMessage&, std::function<void()>) {}
    void StopPlayVoice() {}
    static void StopBgMusic();
    static void PlayBgMusic();

    // Compares the whole wildcard: army_ gives Legion, but army_12 matches nothing, is logged and
    // comes back as PrivateChat.
    [[nodiscard]] ZevNewChatType GetChatTypeByWildcard(const Text& wildcard) const;
    // Gives an empty text for a type without a wildcard, such as System.
    [[nodiscard]] Text GetWildcardByChatType(ZevNewChatType type) const;
    void SendChannelChatMsg(ZevNewChatType chatType, int32_t sentType, const Text& sendMsg);
    void SendPrivateChatMsg(const Text& playerId, int32_t type, const Text& msg, const Text& targetNickname,
                            const Text& targetServerId);
    void GetChannelHistoryMsg(std::function<void()> onFinish);
    void InitFriendChatHistoryMsg(const Text& playerId, MessageAction onReceivedMsg);
    std::vector<IMMessage>& GetFriendHistoryMsgList(const Text& playerId);
    // This refers to the live vector: a later add may reallocate it, so keep no iterator or
    // element reference across one.
    [[nodiscard]] const std::vector<IMMessage>& GetChatHistoryMsgList() const { return _chatHistoryMessage; }
    void AddMsgToChatHistoryMsgList(const IMMessage& message) { _chatHistoryMessage.push_back(message); }
    void AddMsgToChatHistoryMsgList(const std::vector<IMMessage>& messages);
    void AddFriendMsg(const IMMessage& message);
    void ClearFriendInfo();
    void RemoveFriend(const Text& friendPlayerId);
    [[nodiscard]] Text RegenAttachMessage() const;
    [[nodiscard]] static IMMessage TransMessage(const Text& msg, const Text& attach, const Text& ext, int32_t type,
                                                uint32_t audioTime, int32_t index, ZevNewChatType chatType,
                                                const Text& targetNickname);

private:
    [[nodiscard]] IMMessage OwnMessage(const Text& text, int32_t type, ZevNewChatType chatType,
                                       const Text& targetNickname) const;
};
} // namespace zev
