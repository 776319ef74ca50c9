/*
 * Keeps the player's chat going over a message bus: it connects, logs in, fetches the backlog,
 * subscribes to one address per chat group and stores the lines that arrive. enterGame fills in
 * the identity and starts a routine that does these steps in order, since the private address and
 * the request headers depend on the uid from the login. Later connections log in again through
 * OnNewConnection. Incoming lines, backlog and private answers all end in addChatItem, which trims
 * and limits the list. clear ends the session, after which enterGame can start the next.
 */
#include "chat/net/chat_manager.h"

#include "core/crypto/base64.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "protocol/codec.h"

#include <algorithm>
#include <memory>

namespace zev
{
namespace
{
// Every send carries the sender's name and VIP level beside the line; the bridge replaces them from its records.
template <class T> T LineRequest(const Text& nickName, int32_t vipLevel, int32_t chatType, const Text& content)
{
    // chatType here says what kind of content the line holds. The group is not part of it: that
    // follows from the address the request is sent to.
    T req;
    req.nickName = nickName;
    req.contentType = chatType;
    req.content = content;
    req.vipLevel = vipLevel;
    return req;
}

// Messages are serialized to bytes and then put in Base64, so that they can travel as text;
// FromPayload undoes both steps in reverse.
template <class T> Text ToPayload(const T& msg)
{
    return Text(Base64Encode(Serialize(msg)));
}

// A null payload, bad Base64 and bytes that do not parse all give a null reference, so callers
// need a single test.
template <class T> Ref<T> FromPayload(const Text& payload)
{
    if (payload.IsNull())
        return nullptr;
    auto bytes = Base64Decode(payload.view());
    if (!bytes)
        return nullptr;
    auto msg = Parse<T>(*bytes);
    if (!msg)
        return nullptr;
    return *msg;
}

// One value for all managers, created at first use. enterGame reads it, so a change takes effect
// at the next enterGame.
std::optional<std::pair<std::string, int32_t>>& BridgeOverride()
{
    static std::optional<std::pair<std::string, int32_t>> value;
    return value;
}

// Cut to at most max bytes, never inside a UTF-8 sequence.
void CutText(Text& text, std::size_t max)
{
    if (text.IsNull() || text.str().size() <= max)
        return;
    // Steps back while the first byte to be dropped is a continuation byte. With max 4 and "abc"
    // followed by a two-byte letter, byte 4 is the letter's second half, so end becomes 3 and
    // "abc" remains. The index is in range because the text is longer than max.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text.str()[end]) & 0xC0) == 0x80)
        --end;
    text = Text(text.str().substr(0, end));
}

std::string Language()
{
    auto* localization = Localization::instance();
    return localization ? localization->currentLanguage().str() : std::string();
}
} // namespace

// Accepts 1 to 18 decimal digits that are not all zero: "007" passes, while "", "000" and "12a" do
// not. Eighteen digits always fit a signed 64-bit integer.
bool IsLegionId(const Text& legionId)
{
    const auto& s = legionId.str();
    if (s.empty() || s.size() > 18)
        return false;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::any_of(s.begin(), s.end(), [](char c) { return c != '0'; });
}

namespace Client::Library
{
// Passing an empty optional makes enterGame use the configured host and port again.
void ChatManager::SetBridgeOverride(std::optional<std::pair<std::string, int32_t>> hostAndPort)
{
    BridgeOverride() = std::move(hostAndPort);
}

void ChatManager::AfterAwake()
{
    // A bridge already on the game object is reused, so that no second one is added beside it.
    auto* existing = gameObject().GetComponent<VertxBehaviour>();
    bus = existing ? Handle<VertxBehaviour>(*existing)
                   : Handle<VertxBehaviour>(gameObject().AddComponent<VertxBehaviour>());
    bus.Get()->onNewConnection = WhileAlive(*this, [this] { OnNewConnection(); });
}

void ChatManager::OnNewConnection()
{
    // Before the first login has succeeded, the start routine's own retry logs in.
    if (isFirst)
        return;
    loginChat(WhileAlive(*this,
                         [this](const Text& error)
                         {
                             if (!error.IsNull()) // replaced again: that connection logs in in turn
                                 return;
                             // The login may have brought a new uid, so the headers are rebuilt
                             // before the backlog request uses them.
                             headerMap = checkHeader();
                             RequestBacklog(true);
                         }));
}

// Asks for the backlog and adds its lines when the answer comes. With onlyMissed, lines already in
// the list are skipped; a reconnection uses this because the list still holds the lines from
// before. A failed or unreadable answer adds nothing and does not call _onFinished.
void ChatManager::RequestBacklog(bool onlyMissed)
{
    auto* b = bus.Get();
    if (!b)
        return;
    CheckChatContentReq backlog;
    backlog.time = 0;
    backlog.legionId = legionIdText;
    auto onBacklog = WhileAlive(*this,
                                [this, onlyMissed](const Text& error, const Text& payload)
                                {
                                    if (!error.IsNull())
                                        return;
                                    auto resp = FromPayload<CheckChatContentResp>(payload);
                                    if (!resp)
                                        return;
                                    for (const auto& record : resp->contents)
                                        if (record && !(onlyMissed && IsKept(record)))
                                            addChatItem(record);
                                    if (_onFinished)
                                        _onFinished();
                                });
    const VertxBehaviour::Headers none;
    b->Request(ChatAddress::Backlog, headerMap ? &*headerMap : &none, ToPayload(backlog), std::move(onBacklog));
}

// Two records count as the same line when group, time, sender and text all agree. A record without
// content matches nothing.
bool ChatManager::IsKept(const Ref<ChatRecord>& record) const
{
    const ChatContent* line = record->content.get();
    return std::any_of(chatItems.begin(), chatItems.end(),
                       [&](const Ref<ChatRecord>& kept)
                       {
                           const ChatContent* k = kept->content.get();
                           return kept->chatType == record->chatType && k && line && k->time == line->time &&
                                  k->playerId == line->playerId && k->content == line->content;
                       });
}

// The key functions build their text from the current fields, at registration and again at
// removal. A field that is part of a key must therefore keep its value until the old key has been
// unregistered.
std::string ChatManager::zoneKey() const
{
    return std::string(ChatAddress::Zone) + "." + chatChannel.str() + "." + zone.str();
}
std::string ChatManager::allKey() const
{
    return std::string(ChatAddress::All) + "." + chatChannel.str();
}
std::string ChatManager::vipKey() const
{
    return std::string(ChatAddress::Vip) + "." + chatChannel.str();
}
std::string ChatManager::legionKey() const
{
    return std::string(ChatAddress::Legion) + "." + chatChannel.str() + "." + zone.str() + "." + legionIdText.str();
}
// Contains the uid, which only a login supplies, so this key is of use only after one.
std::string ChatManager::privateKey() const
{
    return std::string(ChatAddress::Private) + "." + chatChannel.str() + "." + uidText.str();
}
std::string ChatManager::systemZoneKey() const
{
    return std::string(ChatAddress::SystemZone) + "." + chatChannel.str() + "." + zone.str() + "." + Language();
}
std::string ChatManager::systemAllKey() const
{
    return std::string(ChatAddress::SystemAll) + "." + chatChannel.str() + "." + Language();
}

// Stores who is playing and where to connect, then starts the routine. The fields must be set
// first, because the login request and the keys are built from them.
void ChatManager::enterGame(const Text& zoneName, const Text& legion, const Text& player, const Text& nick, int32_t vip)
{
    zone = zoneName;
    legionIdText = legion;
    playerId = player;
    nickName = nick;
    vipLevel = vip;
    chatChannel = Text(Settings::GetString("chatChannel", "chat"));
    hostText = Settings::GetString("chatHost", "127.0.0.1");
    portNumber = Settings::GetInt("chatPort", 8090);
    // An override replaces the host and the port together, never one alone.
    if (const auto& bridge = BridgeOverride())
    {
        hostText = bridge->first;
        portNumber = bridge->second;
    }
    maxPrivateRecords = Settings::GetInt("chatMaxPrivateRecords", DefaultMaxPrivateRecords);
    // Set before the routine connects, so the limit is in place for the first frame.
    if (auto* b = bus.Get())
        b->SetMaxBodyLength(Settings::GetInt("chatMaxFrameBytes", RawTCP::DefaultMaxBodyLength));
    startChat();
}

void ChatManager::startChat()
{
    // Stops an earlier run, so that two routines never log in and register side by side.
    StopRoutine("startChat");
    Behaviour::StartRoutine("startChat", StartChatRoutine());
}

// Connects, logs in until it succeeds, then loads the backlog and registers the handlers. It gives
// up quietly when the bridge component is gone at one of its checks.
Routine ChatManager::StartChatRoutine()
{
    auto* b = bus.Get();
    if (!b)
        co_return;
    auto result = b->Connect(hostText, portNumber, BufferSize, TimeoutMilliSec, IdleMilliSec, RetryCount,
                             [](int32_t, std::function<void()> reconnect) { reconnect(); });
    // Logged once per manager, however often enterGame is called. The routine does not stop here
    // but goes on to wait for a connection.
    if (result == VertxBehaviour::ConnectResult::networkError && !hostLogged)
    {
        hostLogged = true;
        LogError("chat: cannot connect to \"chatHost\" = \"" + hostText + "\" (a numeric IP address is expected)");
    }
    auto connected = [this] { return bus.Get() && bus.Get()->isConnected(); };
    co_await WaitUntil(connected);

    for (;;)
    {
        // Shared with the reply: a restarted routine leaves its pending answer behind.
        struct Answer
        {
            bool answered = false;
            Text error;
        };
        auto answer = std::make_shared<Answer>();
        // The callback holds only the shared answer and not the manager, so it may come late
        // without harm.
        loginChat(
            [answer](const Text& e)
            {
                answer->answered = true;
                answer->error = e;
            });
        auto done = [answer] { return answer->answered; };
        co_await WaitUntil(done);
        // Any error leads to another login attempt. The bridge is tested before the next round,
        // since without one loginChat would fail at once each time.
        if (answer->error.IsNull())
            break;
        if (!bus.Get())
            co_return;
    }
    // From here on OnNewConnection takes over the logins; until now it left them to this loop.
    isFirst = false;
    headerMap = checkHeader();
    if (!bus.Get())
        co_return;
    RequestBacklog(false);

    // Registration comes after the login because the private key contains the uid.
    auto* eventBus = bus.Get();
    eventBus->Register(zoneKey(), GroupHandler(ChatGroup::ChatGroup_Zone));
    eventBus->Register(allKey(), GroupHandler(ChatGroup::ChatGroup_AllZone));
    eventBus->Register(vipKey(), GroupHandler(ChatGroup::ChatGroup_Vip));
    regiterLegion();
    eventBus->Register(privateKey(), GroupHandler(ChatGroup::ChatGroup_Private));
    eventBus->Register(systemZoneKey(), GroupHandler(ChatGroup::ChatGroup_SystemZone));
    eventBus->Register(systemAllKey(), GroupHandler(ChatGroup::ChatGroup_SystemAll));
}

// The payload does not name its group, so the handler carries it along. Wrapped in WhileAlive, it
// does nothing once the manager is gone.
VertxBehaviour::Handler ChatManager::GroupHandler(int32_t group)
{
    return VertxBehaviour::MakeHandler(
        WhileAlive(*this, [this, group](const Text& payload) { onReceivedMessage(group, payload); }));
}

// Before the first login there is no uid and only the language is sent. A login after a
// reconnection carries the uid of the earlier one.
VertxBehaviour::Headers ChatManager::checkHeader() const
{
    VertxBehaviour::Headers h{{"lan", "zh-hans"}};
    if (!uidText.IsNullOrEmpty())
        h.emplace_back("uid", uidText.str());
    return h;
}

// Reports the outcome through done: null text for success, otherwise an error. Without a bridge
// done runs before this function returns, so callers must be ready for that.
void ChatManager::loginChat(std::function<void(const Text& error)> done)
{
    if (!bus.Get())
        return done(Text("no bridge"));
    LoginChatReq req;
    req.channel = chatChannel;
    req.playerId = playerId;
    req.zone = zone;
    auto h = checkHeader();
    // The answer is reported whether the manager lives or not; only the uid needs it.
    auto keepUid = WhileAlive(*this, [this](const Text& uid) { uidText = uid; });
    bus.Get()->Request(ChatAddress::Login, &h, ToPayload(req),
                       [keepUid, done](const Text& error, const Text& payload)
                       {
                           if (!error.IsNull())
                               return done(error);
                           auto resp = FromPayload<LoginChatResp>(payload);
                           if (!resp)
                               return done(Text("bad login answer"));
                           // The uid is stored before done runs, because the callers build their
                           // headers from it there.
                           keepUid(resp->uid);
                           done(Text());
                       });
}

// An id that IsLegionId refuses, such as an empty one or "0", gets no subscription.
void ChatManager::regiterLegion()
{
    if (!IsLegionId(legionIdText))
        return;
    if (auto* b = bus.Get())
        b->Register(legionKey(), GroupHandler(ChatGroup::ChatGroup_Legion));
}

// Handles pushed lines of every group and also the answer to a private line sent by chatFriend.
// The record is stored before the listeners run, so they already find it in the list. A private
// line reaches both the general and the private listener.
void ChatManager::onReceivedMessage(int32_t group, const Text& payload)
{
    auto content = FromPayload<ChatContent>(payload);
    if (!content)
        return;
    auto record = MakeRef<ChatRecord>();
    record->chatType = group;
    record->content = content;
    addChatItem(record);
    if (_onReceivedMessage)
        _onReceivedMessage(record);
    if (group == ChatGroup::ChatGroup_Private && _onPrivateReceivedMessage)
        _onPrivateReceivedMessage(record);
}

// Every line enters the list here. Its texts are cut first, then room is made, and last the
// group's newest time is brought up to date.
void ChatManager::addChatItem(const Ref<ChatRecord>& record)
{
    if (ChatContent* line = record->content.get())
    {
        CutText(line->content, MaxLineBytes);
        for (Text* name : {&line->playerId, &line->nickName, &line->friendNickName, &line->friendPlayerId,
                           &line->friendZone, &line->zone})
            CutText(*name, MaxNameBytes);
    }
    auto isPrivate = [](const Ref<ChatRecord>& r) { return r->chatType == ChatGroup::ChatGroup_Private; };
    // Drops the oldest line that is not private. Private lines are passed over, as they have their
    // own limit below; if there are no others, nothing is removed here.
    if (static_cast<int32_t>(chatItems.size()) > maxChatCount)
    {
        auto it = std::find_if_not(chatItems.begin(), chatItems.end(), isPrivate);
        if (it != chatItems.end())
            chatItems.erase(it);
    }
    chatItems.push_back(record);
    // With a limit of 2, a third private line brings the count to 3 and the oldest goes. A
    // negative setting counts as 0, and then the line just added is removed again.
    if (isPrivate(record) &&
        std::count_if(chatItems.begin(), chatItems.end(), isPrivate) > std::max(maxPrivateRecords, 0))
        chatItems.erase(std::find_if(chatItems.begin(), chatItems.end(), isPrivate));
    const int64_t time = record->content ? record->content->time : 0;
    // Keeps the latest time per group: after 50, a line of time 40 changes nothing and one of 60
    // raises it. Backlog lines may therefore come in any order.
    auto [entry, added] = timeMap.emplace(record->chatType, time);
    if (!added && time > entry->second)
        entry->second = time;
    hasNewChat = true;
}

// True only for a time strictly later than the given one, and false for a group without lines so
// far. The recorded time stays when its line is dropped from the list, so this can be true while
// checkChatItems finds nothing.
bool ChatManager::hasNewChatInfo(int32_t groupId, int64_t time) const
{
    auto it = timeMap.find(groupId);
    return it != timeMap.end() && it->second > time;
}

// Returns lines in the order they were added, not sorted by time; records without content are left
// out.
std::vector<Ref<ChatRecord>> ChatManager::checkAllItems(int64_t time) const
{
    std::vector<Ref<ChatRecord>> out;
    for (const auto& r : chatItems)
        if (r->content && r->content->time > time)
            out.push_back(r);
    return out;
}

std::vector<Ref<ChatRecord>> ChatManager::checkChatItems(int32_t groupId, int64_t time) const
{
    std::vector<Ref<ChatRecord>> out;
    for (const auto& r : chatItems)
        if (r->chatType == groupId && r->content && r->content->time > time)
            out.push_back(r);
    return out;
}

// Sends without waiting for an answer, and drops the line silently when there is no bridge. Until
// a login has filled the header map, an empty list goes in its place.
void ChatManager::SendOn(const char* address, const Text& payload)
{
    auto* b = bus.Get();
    if (!b)
        return;
    const VertxBehaviour::Headers none;
    b->Send(address, headerMap ? &*headerMap : &none, payload);
}

void ChatManager::chatZone(int32_t chatType, const Text& content)
{
    SendOn(ChatAddress::Zone, ToPayload(LineRequest<ChatZoneReq>(nickName, vipLevel, chatType, content)));
}

void ChatManager::chatAll(int32_t chatType, const Text& content)
{
    SendOn(ChatAddress::All, ToPayload(LineRequest<ChatAllReq>(nickName, vipLevel, chatType, content)));
}

void ChatManager::chatVip(int32_t chatType, const Text& content)
{
    SendOn(ChatAddress::Vip, ToPayload(LineRequest<ChatVipReq>(nickName, vipLevel, chatType, content)));
}

// The legion id comes from the current field, so after resetLegion lines go out under the new id.
void ChatManager::chatLegion(int32_t chatType, const Text& content)
{
    auto req = LineRequest<ChatLegionReq>(nickName, vipLevel, chatType, content);
    req.legionId = legionIdText;
    SendOn(ChatAddress::Legion, ToPayload(req));
}

// Unlike the group sends this is a request: the answer carries the line itself, which is then
// stored and shown like a received one. When it fails, nothing is added to the list.
void ChatManager::chatFriend(int32_t chatType, const Text& friendZone, const Text& friendId, const Text& friendNickName,
                             const Text& content)
{
    auto* b = bus.Get();
    if (!b)
        return;
    auto req = LineRequest<ChatPrivateReq>(nickName, vipLevel, chatType, content);
    req.friendZone = friendZone;
    req.friendPlayerId = friendId;
    req.friendNickName = friendNickName;
    const VertxBehaviour::Headers none;
    b->Request(ChatAddress::Private, headerMap ? &*headerMap : &none, ToPayload(req),
               WhileAlive(*this,
                          [this](const Text& error, const Text& payload)
                          {
                              if (error.IsNull())
                                  onReceivedMessage(ChatGroup::ChatGroup_Private, payload);
                          }));
}

void ChatManager::resetLegion(const Text& newLegionId)
{
    // Must come before legionIdText changes, because legionKey would otherwise name the new legion
    // and leave the old subscription in place.
    if (auto* b = bus.Get())
        b->Unregister(legionKey());
    // Only a real change of legion discards the old lines; a reset to the same id just renews the
    // subscription.
    if (newLegionId != legionIdText)
        std::erase_if(chatItems, [](const Ref<ChatRecord>& r) { return r->chatType == ChatGroup::ChatGroup_Legion; });
    legionIdText = newLegionId;
    regiterLegion();
}

// Ends the session of the current account: lines, times, listeners, the start routine and the
// subscriptions. The bridge component stays and its connection is not closed here. With isFirst
// set again, a new connection does not log in by itself but waits for the next start routine.
void ChatManager::clear()
{
    chatItems.clear();
    timeMap.clear();
    hasNewChat = false;
    isFirst = true;
    _onReceivedMessage = nullptr;
    _onPrivateReceivedMessage = nullptr;
    _onFinished = nullptr;
    StopRoutine("startChat");
    if (auto* b = bus.Get())
    {
        // Done while uidText still has its value, since privateKey is built from it.
        for (const auto& key : {zoneKey(), allKey(), vipKey(), privateKey(), systemZoneKey(), systemAllKey()})
            b->Unregister(key);
        if (!legionIdText.IsNullOrEmpty())
            b->Unregister(legionKey());
    }
    // The next account must not log in, or send, under this one's chat identity.
    uidText = Text();
    headerMap.reset();
}
} // namespace Client::Library

// The scene set-up adds the component by this name, and the binder that fills the chat hooks is
// registered under the same one.
ZEV_REGISTER_TYPE_AS(Client::Library::ChatManager, "ChatManager");
} // namespace zev
