#pragma once

#include "chat/net/vertx_behaviour.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "protocol/messages/chat_bus.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace Client::Library
{
/// The game's chat client on the object "chatManager": logs the player into the chat bridge,
/// loads the backlog, listens on one address per chat group, keeps the recent messages and sends
/// on the five channels. It lives until the process ends, across logouts. Main thread only.
class ChatManager final : public SingletonBehaviour<ChatManager>
{
public:
    static constexpr int32_t maxChatCount = 120;
    static constexpr int32_t BufferSize = 4096;
    static constexpr int32_t TimeoutMilliSec = 10000;
    static constexpr int32_t IdleMilliSec = 100;
    static constexpr int32_t RetryCount = 5;
    /// Private records are otherwise never evicted, so any sender could grow the list without end.
    static constexpr int32_t DefaultMaxPrivateRecords = 500;
    /// A kept line's text, and each of its names and ids, in UTF-8 bytes: a frame may carry a
    /// megabyte, and the list keeps hundreds of lines for the whole run.
    static constexpr std::size_t MaxLineBytes = 2048;
    static constexpr std::size_t MaxNameBytes = 128;

    void AfterAwake() override;

    /// Where every later enterGame connects instead of "chatHost" and "chatPort" (the program points the
    /// chat at its in-process development server's bridge this way); nothing restores the keys.
    static void SetBridgeOverride(std::optional<std::pair<std::string, int32_t>> hostAndPort);

    void enterGame(const Text& zone, const Text& legionId, const Text& playerId, const Text& nickName,
                   int32_t vipLevel);
    void startChat();
    void chatZone(int32_t chatType, const Text& content);
    void chatAll(int32_t chatType, const Text& content);
    void chatVip(int32_t chatType, const Text& content);
    void chatLegion(int32_t chatType, const Text& content);
    void chatFriend(int32_t chatType, const Text& friendZone, const Text& friendId, const Text& friendNickName,
                    const Text& content);
    void resetLegion(const Text& legionId);
    void clear();
    void UpdateNickName(const Text& name) { nickName = name; }
    void init() {}

    [[nodiscard]] bool hasNewChatInfo(int32_t groupId, int64_t time) const;
    [[nodiscard]] std::vector<Ref<ChatRecord>> checkAllItems(int64_t time) const;
    [[nodiscard]] std::vector<Ref<ChatRecord>> checkChatItems(int32_t groupId, int64_t time) const;

    [[nodiscard]] std::string zoneKey() const;
    [[nodiscard]] std::string allKey() const;
    [[nodiscard]] std::string vipKey() const;
    [[nodiscard]] std::string legionKey() const;
    [[nodiscard]] std::string privateKey() const;
    [[nodiscard]] std::string systemZoneKey() const;
    [[nodiscard]] std::string systemAllKey() const;

    bool hasNewChat = false;
    bool isFirst = true;
    std::vector<Ref<ChatRecord>> chatItems;
    std::function<void(const Ref<ChatRecord>&)> _onReceivedMessage;
    std::function<void(const Ref<ChatRecord>&)> _onPrivateReceivedMessage;
    std::function<void()> _onFinished;

    [[nodiscard]] const Text& uid() const { return uidText; }
    [[nodiscard]] const std::optional<VertxBehaviour::Headers>& headers() const { return headerMap; }
    [[nodiscard]] VertxBehaviour* eventBus() const { return bus.Get(); }
    [[nodiscard]] const std::string& host() const { return hostText; }
    [[nodiscard]] int32_t port() const { return portNumber; }
    [[nodiscard]] const Text& legionId() const { return legionIdText; }

    /// Keeps one record under the eviction rule (the backlog and every received message go here); its
    /// texts are cut to MaxLineBytes and MaxNameBytes at a character boundary.
    void addChatItem(const Ref<ChatRecord>& record);
    /// A received payload of a group: decoded, kept and reported; a bad payload is dropped.
    void onReceivedMessage(int32_t group, const Text& payload);

private:
    Routine StartChatRoutine();
    /// A reconnect's new connection knows nothing of the old one's login: log in again, then ask for
    /// what was missed.
    void OnNewConnection();
    /// The request to "firstChat"; records already kept are skipped when `onlyMissed` (after a reconnect).
    void RequestBacklog(bool onlyMissed);
    [[nodiscard]] bool IsKept(const Ref<ChatRecord>& record) const;
    void loginChat(std::function<void(const Text& error)> done);
    void regiterLegion();
    [[nodiscard]] VertxBehaviour::Headers checkHeader() const;
    VertxBehaviour::Handler GroupHandler(int32_t group);
    void SendOn(const char* address, const Text& payload);

    Text chatChannel = Text("chat");
    Text zone, legionIdText, playerId, nickName;
    int32_t vipLevel = 0;
    std::string hostText;
    int32_t portNumber = 0;
    Text uidText;
    std::optional<VertxBehaviour::Headers> headerMap;
    std::map<int32_t, int64_t> timeMap;
    int32_t maxPrivateRecords = DefaultMaxPrivateRecords;
    Handle<VertxBehaviour> bus;
    bool hostLogged = false;
};
} // namespace Client::Library
using Client::Library::ChatManager;

/// Whether a legion id names a legion: a positive whole number in decimal.
[[nodiscard]] bool IsLegionId(const Text& legionId);
} // namespace zev
